// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/widgets/QtDialogs.h"

#include <algorithm>
#include <functional>

#include <QApplication>
#include <QComboBox>
#include <QDateTime>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QLocale>
#include <QMessageBox>
#include <QPageLayout>
#include <QPageSize>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QShowEvent>
#include <QSplitter>
#include <QTreeView>
#include <QUrl>

#include "platform/qt/QtText.h"
#include "platform/widgets/CalibrationDialog.h"
#include "platform/widgets/CalibrationTab.h"
#include "platform/widgets/FontColorDialog.h"
#include "platform/widgets/ScreenFit.h"
#include "platform/widgets/WindowSetup.h"

namespace {

// QMessageBox sizes itself only while it is being shown, so it is centred
// then, on the screen rather than over its parent.
class CentredMessageBox final : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    // The base handler runs first because it gives the box the size that the centring measures.
    void showEvent(QShowEvent* event) override {
        QMessageBox::showEvent(event);
        CentreOnScreen(*this);
    }
};

// Rewrites a pattern so that each ASCII letter outside brackets matches in both cases: "*.csv"
// becomes "*.[cC][sS][vV]". A class already in the pattern, such as "[ab]", is copied unchanged,
// as are digits, signs and accented letters.
QString EitherCase(const QString& pattern) {
    QString result;
    bool inClass = false;
    for (const QChar c : pattern) {
        if (c == u'[') {
            inClass = true;
        } else if (c == u']') {
            inClass = false;
        }
        const char16_t unit = c.unicode();
        const bool asciiLetter = (unit >= u'a' && unit <= u'z') || (unit >= u'A' && unit <= u'Z');
        if (asciiLetter && !inClass) {
            result += u'[';
            result += c.toLower();
            result += c.toUpper();
            result += u']';
        } else {
            result += c;
        }
    }
    return result;
}

QString ChooseTitle(const FileDialogRequest& request, const char* otherwise) {
    return Utf8(request.Title.empty() ? std::string(otherwise) : request.Title);
}

// The file dialog's sizes and dates as the program's locale writes them
// ("1,2 Kio", "25/12/2026 14:05"): Qt writes them in the system's, English
// on a desktop set to C.
class FileDetailsInProgramLocale final : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    // Rewrites only the displayed text of the size and date columns. Other roles and columns, and
    // a source model that is not a QFileSystemModel, get the base answer.
    QVariant data(const QModelIndex& index, int role) const override {
        const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
        if (role != Qt::DisplayRole || files == nullptr ||
            (index.column() != kSizeColumn && index.column() != kDateColumn)) {
            return QIdentityProxyModel::data(index, role);
        }
        // The index received belongs to this proxy; the file model can only be asked with an index
        // of its own.
        const QModelIndex file = mapToSource(index);
        if (index.column() == kSizeColumn) {
            // A folder keeps the text the base gives, as only a file has a size to format here.
            return files->isDir(file) ? QIdentityProxyModel::data(index, role)
                                      : QLocale().formattedDataSize(files->size(file));
        }
        return QLocale().toString(files->lastModified(file), QLocale::ShortFormat);
    }

private:
    // Column numbers of QFileSystemModel, where 0 is the name and 2 the type.
    static constexpr int kSizeColumn = 1;
    static constexpr int kDateColumn = 3;
};

// Wide enough for its columns to read whole, the longest French header
// ("Dernière modification") and "Ordinateur" in the side bar among them.
void SizeForItsColumns(QFileDialog& dialog) {
    const QFontMetrics metrics = dialog.fontMetrics();
    // The parts of Qt's dialog are found by their object names; one that is not found is simply
    // left as it is.
    if (auto* places = dialog.findChild<QSplitter*>(QStringLiteral("splitter"))) {
        const int side = metrics.horizontalAdvance(QStringLiteral("Ordinateur")) + 64;
        // The splitter shares out the width it has in proportion to these two numbers, so 800 is a
        // weight for the file list rather than a final width.
        places->setSizes({side, 800});
    }
    if (auto* details = dialog.findChild<QTreeView*>(QStringLiteral("treeView"))) {
        QHeaderView* header = details->header();
        // The name column takes the width left over while the others follow their contents; a
        // stretched last column would compete with it for that width.
        header->setStretchLastSection(false);
        header->setSectionResizeMode(0, QHeaderView::Stretch);
        for (int column = 1; column < header->count(); ++column) {
            header->setSectionResizeMode(column, QHeaderView::ResizeToContents);
        }
    }
    // Only ever enlarges the dialog: with characters 8 pixels wide on average, it becomes at least
    // 60 * 8 + 380 = 860 wide. A small screen is dealt with afterwards by FitOnScreen, which caps
    // the size.
    dialog.resize(std::max(dialog.width(), 60 * metrics.averageCharWidth() + 380),
                  std::max(dialog.height(), 28 * metrics.height()));
}

// The part that OpenFile and SaveFile share: they set the title, the accept mode and the suffix,
// then this fills in the rest, runs the dialog and returns one local path, or nothing when the
// user cancelled.
std::optional<std::string> RunFileDialog(QFileDialog& dialog, const FileDialogRequest& request) {
    // Qt's own dialog everywhere: the desktop's may insist that an opened file
    // exists, and it would not take the patterns in either case.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    // Keeps the bracketed patterns that EitherCase produces out of the filter list, which shows
    // only the labels.
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    // The dialog is the proxy's parent and deletes it.
    dialog.setProxyModel(new FileDetailsInProgramLocale(&dialog));
    SizeForItsColumns(dialog);
    FitOnScreen(dialog);
    // Accepts a name that does not exist yet, for opening as well as saving, so a returned path is
    // no proof that there is a file.
    dialog.setFileMode(QFileDialog::AnyFile);
    const QStringList filters = QtNameFilters(request.Filter);
    if (!filters.isEmpty()) {
        dialog.setNameFilters(filters);
    }
    if (!request.InitialFolder.empty()) {
        dialog.setDirectory(Utf8(request.InitialFolder));
    }
    if (!request.Shortcuts.empty()) {
        // setSidebarUrls replaces the whole list, so the present places are read first and the
        // shortcuts added after them.
        QList<QUrl> places = dialog.sidebarUrls();
        for (const std::string& folder : request.Shortcuts) {
            places << QUrl::fromLocalFile(Utf8(folder));
        }
        dialog.setSidebarUrls(places);
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    return LocalPath(dialog.selectedFiles().constFirst());
}

// Qt's print dialog opens the printer's properties on the paper the printer
// takes by default, whatever paper the job has: they are shown on A4, with
// the margins the printer leaves on it, as the job prints.
class PropertiesOnA4 final : public QObject {
public:
    // The printer's name comes through a function because the user can select another printer
    // while the dialog is open; it is asked for at the moment a properties window is shown.
    PropertiesOnA4(QDialog& printDialog, std::function<QString()> printer)
        : printDialog_(printDialog), printer_(std::move(printer)) {
        // Filters the whole application, since the print dialog creates the properties window
        // itself and no pointer to it is at hand here.
        qApp->installEventFilter(this);
    }
    ~PropertiesOnA4() override { qApp->removeEventFilter(this); }
    PropertiesOnA4(const PropertiesOnA4&) = delete;
    PropertiesOnA4& operator=(const PropertiesOnA4&) = delete;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Any top-level dialog other than the print dialog gets through; ShowA4 then leaves alone
        // those without a paper size list.
        if (event->type() == QEvent::Show && watched != &printDialog_) {
            if (auto* properties = qobject_cast<QDialog*>(watched);
                properties != nullptr && properties->isWindow()) {
                ShowA4(*properties);
            }
        }
        // The event is only observed and goes on to its receiver.
        return false;
    }

private:
    void ShowA4(QDialog& properties) {
        auto* sizes = properties.findChild<QComboBox*>(QStringLiteral("pageSizeCombo"));
        if (sizes == nullptr) {
            return;
        }
        // The entry is looked up by the paper's displayed name. A list without A4 gives -1 and is
        // left alone, and so are the margins when A4 is already selected.
        const int a4 = sizes->findText(QPageSize(QPageSize::A4).name());
        if (a4 < 0 || a4 == sizes->currentIndex()) {
            return;
        }
        // The paper is changed before the margins, so that the values written below come last,
        // after anything the dialog does in answer to the new paper.
        sizes->setCurrentIndex(a4);
        // A separate QPrinter is asked for the margins, which leaves the job's own printer
        // untouched.
        QPrinter probe;
        probe.setPrinterName(printer_());
        probe.setPageSize(QPageSize(QPageSize::A4));
        auto* units = properties.findChild<QComboBox*>(QStringLiteral("unitCombo"));
        // The margins are read in the unit the boxes show, as the boxes take bare numbers: 10
        // millimetres must be written as about 28.3 when the unit is points. Without a usable
        // unit, millimetres are assumed.
        const QVariant unit = units != nullptr ? units->currentData() : QVariant();
        const QMarginsF margins = probe.pageLayout().margins(unit.canConvert<QPageLayout::Unit>()
                                                                 ? unit.value<QPageLayout::Unit>()
                                                                 : QPageLayout::Millimeter);
        const struct {
            const char* name;
            qreal value;
        } edges[] = {{"leftMargin", margins.left()},
                     {"topMargin", margins.top()},
                     {"rightMargin", margins.right()},
                     {"bottomMargin", margins.bottom()}};
        for (const auto& edge : edges) {
            if (auto* box = properties.findChild<QDoubleSpinBox*>(QString::fromLatin1(edge.name))) {
                box->setValue(edge.value);
            }
        }
    }

    QDialog& printDialog_;
    std::function<QString()> printer_;
};

} // namespace

// Takes the parts between bars two by two, a label and its patterns: "Notes|*.csv; *.txt" gives
// "Notes (*.[cC][sS][vV] *.[tT][xX][tT])". A last label without patterns is dropped, and an empty
// text gives an empty list, on which RunFileDialog sets no filter.
QStringList QtNameFilters(const std::string& filter) {
    const QStringList parts = Utf8(filter).split(u'|');
    QStringList result;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QStringList patterns;
        for (const QString& pattern : parts[i + 1].split(u';', Qt::SkipEmptyParts)) {
            patterns << EitherCase(pattern.trimmed());
        }
        result << parts[i] + QStringLiteral(" (") + patterns.join(u' ') + u')';
    }
    return result;
}

void QtDialogs::ShowMessage(QWidget* parent, const std::string& text) {
    CentredMessageBox box(DialogOwner(parent));
    box.setWindowFlags(kMessageBoxFrame);
    box.setWindowTitle(Utf8("Pastillon"));
    box.setText(Utf8(text));
    // A message that contains "<" or "&" is shown as written instead of being read as rich text.
    box.setTextFormat(Qt::PlainText);
    box.setIcon(QMessageBox::NoIcon);
    box.setStandardButtons(QMessageBox::Ok);
    // A plain button, without the icon some styles put on it.
    box.button(QMessageBox::Ok)->setIcon(QIcon());
    box.exec();
}

std::optional<std::string> QtDialogs::OpenFile(QWidget* parent, const FileDialogRequest& request) {
    QFileDialog dialog(parent, ChooseTitle(request, "Ouvrir"));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    return RunFileDialog(dialog, request);
}

std::optional<std::string> QtDialogs::SaveFile(QWidget* parent, const FileDialogRequest& request) {
    QFileDialog dialog(parent, ChooseTitle(request, "Enregistrer sous"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // Qt asks nothing when the chosen file exists already; its path is returned just like that of
    // a new file.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    QString suffix = Utf8(request.DefaultSuffix);
    // ".csv" and "csv" both give the suffix "csv", which Qt adds to a name typed without one.
    if (suffix.startsWith(u'.')) {
        suffix.remove(0, 1);
    }
    dialog.setDefaultSuffix(suffix);
    return RunFileDialog(dialog, request);
}

std::optional<FontDescription> QtDialogs::ChooseFont(QWidget* parent,
                                                     const FontDescription& initial) {
    return RunFontColorDialog(parent, initial);
}

bool QtDialogs::Ask(QWidget* parent, const std::string& text, const std::string& goOn,
                    const std::string& goBack) {
    CentredMessageBox box(parent);
    box.setWindowTitle(Utf8("Pastillon"));
    box.setText(Utf8(text));
    box.setTextFormat(Qt::PlainText);
    box.setIcon(QMessageBox::NoIcon);
    QPushButton* onward = box.addButton(Utf8(goOn), QMessageBox::AcceptRole);
    QPushButton* back = box.addButton(Utf8(goBack), QMessageBox::RejectRole);
    // Enter goes back: printing what will not read is the choice to make on purpose.
    box.setDefaultButton(back);
    // Escape and the window's close button count as going back, so that true is returned only when
    // the onward button was really clicked.
    box.setEscapeButton(back);
    box.exec();
    return box.clickedButton() == onward;
}

std::optional<PrintSetUpAnswer> QtDialogs::SetUpPrinter(QWidget* parent, QPrinter& printer,
                                                        const PrintSetUpRequest& request) {
    // The labels are laid out on A4: the dialog and its properties show it,
    // whatever paper the printer takes by default.
    if (printer.pageLayout().pageSize().id() != QPageSize::A4) {
        printer.setPageSize(QPageSize(QPageSize::A4));
    }
    QPrintDialog dialog(&printer, parent);
    FitOnScreen(dialog);
    // The printer's properties, which the dialog opens itself, too.
    const FitDialogsOnScreen fitOthers;
    auto* tab = new CalibrationTab;
    dialog.setOptionTabs({tab});
    // The printer list of Qt's own dialog names each printer; the tab follows
    // the one selected there.
    auto* printers = dialog.findChild<QComboBox*>(QStringLiteral("printers"));
    // Read anew at each call, also after the dialog has closed, so the answer names the last
    // printer selected. Where the list is not found, the name comes from the printer itself.
    const auto selected = [&]() -> std::string {
        return printers ? printers->currentText().toStdString()
                        : printer.printerName().toStdString();
    };
    // Declared after the dialog and the function it refers to, so it is destroyed, and its filter
    // removed, before either of them.
    const PropertiesOnA4 onA4(dialog, [&] { return QString::fromStdString(selected()); });
    // A request without a CalibrationOf function shows a default calibration.
    const auto showSelected = [&] {
        tab->Show(request.CalibrationOf ? request.CalibrationOf(selected()) : PrinterCalibration{});
    };
    // The signal comes only when the selection changes, so the printer selected at the start is
    // shown by a direct call.
    showSelected();
    if (printers) {
        QObject::connect(printers, &QComboBox::currentIndexChanged, tab, showSelected);
    }
    // Cancelling drops whatever was entered in the calibration tab.
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    return PrintSetUpAnswer{selected(), tab->Value(), tab->CalibrationPageChosen()};
}

std::optional<PrintSetUpAnswer> QtDialogs::CalibratePrinter(QWidget* parent, QPrinter& printer,
                                                            const PrintSetUpRequest& request) {
    CalibrationDialog dialog(parent, printer.printerName().toStdString(), request);
    FitOnScreen(dialog);
    dialog.exec();
    // The result of exec is not looked at: the dialog's Answer alone says whether there is
    // something to return.
    std::optional<PrintSetUpAnswer> answer = dialog.Answer();
    // The job's printer changes only with an answer; otherwise it keeps its name.
    if (answer) {
        printer.setPrinterName(QString::fromStdString(answer->Printer));
    }
    return answer;
}
