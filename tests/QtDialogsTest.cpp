// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/widgets/QtDialogs.h"

#include <algorithm>
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QDialogButtonBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QPrinter>
#include <QProxyStyle>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>

#include "WhenModal.h"
#include "platform/widgets/CalibrationDialog.h"
#include "platform/widgets/CalibrationTab.h"
#include "platform/widgets/FontColorDialog.h"

namespace {

// Reads the patterns in the parentheses that end a Qt name filter, so parentheses earlier in the
// label do no harm: "Tous (*.a *.b)" gives two patterns. Without such an ending the capture is
// empty and so is the list.
QStringList PatternsOf(const QString& nameFilter) {
    const QRegularExpression inParentheses(QStringLiteral("\\(([^)]*)\\)$"));
    return inParentheses.match(nameFilter).captured(1).split(u' ', Qt::SkipEmptyParts);
}

// Creates an empty file, or empties one that exists; the QFile closes it on leaving. A failed
// ASSERT returns from this helper alone, and the calling test goes on.
void Touch(const QString& path) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
}

const char* const kExtractions = "Extractions Base-El\xC3\xA8ves|*.csv";

} // namespace

TEST(QtDialogsTest, FilterNamesItsChoiceAndMatchesTheExtensionInAnyCase) {
    const QStringList filters = QtNameFilters(kExtractions);
    ASSERT_EQ(filters.size(), 1);
    EXPECT_TRUE(filters[0].startsWith(QString::fromUtf8("Extractions Base-El\xC3\xA8ves (")));

    QTemporaryDir folder;
    for (const char* name : {"eleves.csv", "ELEVES.CSV", "Resp.CsV", "notes.txt", "a.csv.bak"}) {
        Touch(folder.filePath(QString::fromUtf8(name)));
    }
    QDir dir(folder.path());
    dir.setNameFilters(PatternsOf(filters[0]));
    // QDir ignores case in name filters unless told otherwise. With CaseSensitive the patterns
    // themselves have to cover every mix of capitals, which a plain "*.csv" would not do.
    dir.setFilter(QDir::Files | QDir::CaseSensitive);
    // Sorting by name without IgnoreCase puts capitals first, hence ELEVES, Resp, eleves.
    // notes.txt and a.csv.bak must be missing from the list.
    dir.setSorting(QDir::Name);
    EXPECT_EQ(dir.entryList(),
              (QStringList{QStringLiteral("ELEVES.CSV"), QStringLiteral("Resp.CsV"),
                           QStringLiteral("eleves.csv")}));

    // Labels and patterns alternate between the bars, so four fields make two filters. In the
    // second, "*.a;*.b" must stay two patterns: covering both cases may not add further ones.
    EXPECT_EQ(QtNameFilters("Profils|*.pst|Tous|*.a;*.b").size(), 2);
    EXPECT_EQ(PatternsOf(QtNameFilters("Profils|*.pst|Tous|*.a;*.b")[1]).size(), 2);
}

TEST(QtDialogsTest, OpenTakesANameThatDoesNotExistAndCancelGivesNothing) {
    QTemporaryDir folder;
    const QString missing = folder.filePath(QStringLiteral("absent.csv"));
    QtDialogs dialogs;
    QString title;
    QStringList filters;
    WhenModal typeName([&](QWidget& modal) {
        auto* dialog = qobject_cast<QFileDialog*>(&modal);
        ASSERT_NE(dialog, nullptr);
        title = dialog->windowTitle();
        filters = dialog->nameFilters();
        // The file is not created anywhere in this test, so the dialog has to accept a name with
        // nothing behind it.
        dialog->selectFile(missing);
        // accept() is protected in QFileDialog but public in QDialog. Being virtual, it still runs
        // the file dialog's own version, with its checks of the name.
        static_cast<QDialog*>(dialog)->accept();
    });
    const auto chosen = dialogs.OpenFile(nullptr, {kExtractions, folder.path().toStdString(), ""});
    ASSERT_TRUE(chosen.has_value());
    EXPECT_EQ(*chosen, missing.toStdString());
    EXPECT_EQ(title, QStringLiteral("Ouvrir"));
    EXPECT_EQ(filters, QtNameFilters(kExtractions));

    WhenModal cancel([](QWidget& modal) { qobject_cast<QDialog*>(&modal)->reject(); });
    EXPECT_FALSE(dialogs.OpenFile(nullptr, {kExtractions, folder.path().toStdString(), ""}));
}

TEST(QtDialogsTest, SaveAddsTheSuffixAndAsksNothingWhenTheFileExists) {
    QTemporaryDir folder;
    const QString existing = folder.filePath(QStringLiteral("planche.pst"));
    // The file has to be there for the second half: saving over it must return its path straight
    // away. The lambda there answers a file dialog and has no reply for a question about replacing
    // the file.
    Touch(existing);
    QtDialogs dialogs;
    const FileDialogRequest request{"Profils|*.pst", folder.path().toStdString(), "pst"};

    WhenModal typeBareName([&](QWidget& modal) {
        auto* dialog = qobject_cast<QFileDialog*>(&modal);
        ASSERT_NE(dialog, nullptr);
        dialog->selectFile(folder.filePath(QStringLiteral("profil")));
        static_cast<QDialog*>(dialog)->accept();
    });
    // The bare name "profil" comes back as "profil.pst", with the suffix from the request's third
    // field. An empty optional would compare unequal to the path, so a cancelled dialog fails here
    // as well.
    EXPECT_EQ(dialogs.SaveFile(nullptr, request),
              folder.filePath(QStringLiteral("profil.pst")).toStdString());

    WhenModal chooseExisting([&](QWidget& modal) {
        auto* dialog = qobject_cast<QFileDialog*>(&modal);
        ASSERT_NE(dialog, nullptr);
        dialog->selectFile(existing);
        static_cast<QDialog*>(dialog)->accept();
    });
    EXPECT_EQ(dialogs.SaveFile(nullptr, request), existing.toStdString());
}

TEST(QtDialogsTest, FileDetailsReadWholeInTheProgramsLocale) {
    // The system's locale is C (LC_ALL=C.UTF-8); the program's is French.
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    QTemporaryDir folder;
    {
        // The inner block closes the file before its date is read, so its 903 bytes are written by
        // then and the date no longer moves. So small a size is shown in plain bytes, without
        // rounding to a larger unit.
        QFile file(folder.filePath(QStringLiteral("eleves.csv")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(903, 'x'));
    }
    const QDateTime modified =
        QFileInfo(folder.filePath(QStringLiteral("eleves.csv"))).lastModified();
    QtDialogs dialogs;
    QStringList row;
    QStringList cut;
    WhenModal read([&](QWidget& modal) {
        // "treeView" is the object name of the detail list inside Qt's own file dialog.
        auto* details = modal.findChild<QTreeView*>(QStringLiteral("treeView"));
        ASSERT_NE(details, nullptr);
        QAbstractItemModel* files = details->model();
        const QModelIndex root = details->rootIndex();
        // The file model reads the folder in the background, so the row appears some time after
        // the dialog does.
        ASSERT_TRUE(QTest::qWaitFor([&] { return files->rowCount(root) == 1; }));
        for (int column = 0; column < files->columnCount(root); ++column) {
            row << files->index(0, column, root).data().toString();
        }
        // Lets any resizing of columns set off by the new row happen before the widths are
        // measured.
        QApplication::processEvents();
        // Every column as wide as its title and its texts need.
        const QHeaderView* header = details->header();
        for (int column = 0; column < header->count(); ++column) {
            // A column is cut when it is narrower than the wider of its title and its texts. The
            // cast is needed because sizeHintForColumn is protected in QTreeView and public in its
            // base class.
            if (header->sectionSize(column) <
                std::max(header->sectionSizeHint(column),
                         static_cast<QAbstractItemView*>(details)->sizeHintForColumn(column))) {
                cut << files->headerData(column, Qt::Horizontal).toString();
            }
        }
        // ... and all of them in sight, without scrolling.
        if (header->length() > details->viewport()->width()) {
            cut << QStringLiteral("width %1 > %2")
                       .arg(header->length())
                       .arg(details->viewport()->width());
        }
        qobject_cast<QDialog*>(&modal)->reject();
    });
    dialogs.OpenFile(nullptr, {kExtractions, folder.path().toStdString(), ""});
    // Put back before the assertions that follow, since a failing ASSERT would return and leave
    // the French locale to later tests. The expected date names its locale itself and does not
    // depend on the default.
    QLocale::setDefault(QLocale::c());
    ASSERT_EQ(row.size(), 4);
    EXPECT_EQ(row[0], QStringLiteral("eleves.csv"));
    EXPECT_EQ(row[1], QStringLiteral("903 octets"));
    EXPECT_EQ(row[3],
              QLocale(QLocale::French, QLocale::France).toString(modified, QLocale::ShortFormat));
    EXPECT_TRUE(cut.isEmpty()) << cut.join(u',').toStdString();
}

// A style that puts icons on the standard buttons of dialogs, as the desktops'
// own themes do.
class ButtonIconsStyle final : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* data) const override {
        // Answers one hint and passes the rest to the base style, so that nothing but the button
        // icons differs.
        return hint == SH_DialogButtonBox_ButtonsHaveIcons
                   ? 1
                   : QProxyStyle::styleHint(hint, option, widget, data);
    }
};

TEST(QtDialogsTest, MessageBoxIsCaptionedPastillonWithOneOkAndNoIconCentred) {
    // The name is kept, not the pointer: setStyle deletes the style it replaces, and takes
    // ownership of the new one.
    const QString style = QApplication::style()->name();
    QApplication::setStyle(new ButtonIconsStyle);
    QtDialogs dialogs;
    QString title;
    QString text;
    int buttons = 0;
    // Warning here and -1 below are values the checks refuse, so a lambda that ends early cannot
    // pass for a good result.
    QMessageBox::Icon icon = QMessageBox::Warning;
    int buttonIcon = -1;
    QPoint centre;
    WhenModal read([&](QWidget& modal) {
        auto* box = qobject_cast<QMessageBox*>(&modal);
        ASSERT_NE(box, nullptr);
        title = box->windowTitle();
        text = box->text();
        buttons = static_cast<int>(box->buttons().size());
        icon = box->icon();
        buttonIcon = box->button(QMessageBox::Ok)->icon().isNull() ? 0 : 1;
        // Read before the click, while the box is still in its place on the screen.
        centre = box->frameGeometry().center();
        box->button(QMessageBox::Ok)->click();
    });
    dialogs.ShowMessage(nullptr, "Ouvrez d'abord un fichier Base-El\xC3\xA8ves...");
    EXPECT_EQ(title, QStringLiteral("Pastillon"));
    EXPECT_EQ(text, QString::fromUtf8("Ouvrez d'abord un fichier Base-El\xC3\xA8ves..."));
    EXPECT_EQ(buttons, 1);
    EXPECT_EQ(icon, QMessageBox::NoIcon);
    EXPECT_EQ(buttonIcon, 0); // a plain OK, whatever the style puts on its own buttons
    QApplication::setStyle(style);
    const QPoint screenCentre = QGuiApplication::primaryScreen()->availableGeometry().center();
    // The distances across and down are added: 2 and 2 pass, 3 and 2 do not. This leaves room for
    // rounding and for the window's frame.
    EXPECT_LE((centre - screenCentre).manhattanLength(), 4);
}

TEST(QtDialogsTest, MessageBoxIsADialogOfItsWindowWithoutMinimiseOrMaximise) {
    QtDialogs dialogs;
    QWidget window;
    auto* control = new QWidget(&window);
    window.show();
    window.activateWindow();
    // With a null asker the box can find its owner through the active window alone, so the window
    // has to be active before the loop starts.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    // Asked for by one of its controls, or by nobody while the window is
    // active: the box belongs to the window either way.
    for (QWidget* asker : {control, static_cast<QWidget*>(nullptr)}) {
        QWidget* owner = nullptr;
        Qt::WindowFlags flags;
        WhenModal read([&](QWidget& modal) {
            // The expected parent is the top-level window even when the control asks, not the
            // control itself.
            owner = modal.parentWidget();
            flags = modal.windowFlags();
            qobject_cast<QMessageBox*>(&modal)->button(QMessageBox::Ok)->click();
        });
        dialogs.ShowMessage(asker, "Profil d'impression sauvegard\xC3\xA9");
        EXPECT_EQ(owner, &window);
        // Window types share bits, and Qt::Dialog contains the bit of Qt::Window. The type is
        // therefore masked out and compared whole; testing for the bit alone would let other kinds
        // of window through.
        EXPECT_EQ(flags & Qt::WindowType_Mask, Qt::Dialog);
        EXPECT_FALSE(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
        EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    }
}

TEST(QtDialogsTest, FontChoiceOffersTheColoursAndKeepsTheCharset) {
    QtDialogs dialogs;
    FontDescription initial;
    // The dialog is given this charset and the lambda does not touch it, so finding it in the
    // answer shows it was carried through.
    initial.charset = 0;
    WhenModal chooseRed([](QWidget& modal) {
        auto* dialog = qobject_cast<FontColorDialog*>(&modal);
        ASSERT_NE(dialog, nullptr);
        // Each colour is found by the value stored with its entry, so the test depends neither on
        // the order of the list nor on the names shown.
        dialog->Color->setCurrentIndex(dialog->Color->findData(0x0000FF));
        dialog->Ok->click();
    });
    const auto chosen = dialogs.ChooseFont(nullptr, initial);
    ASSERT_TRUE(chosen.has_value());
    EXPECT_EQ(chosen->color, 0x0000FF);
    EXPECT_EQ(chosen->charset, 0);

    WhenModal cancel([](QWidget& modal) { qobject_cast<QDialog*>(&modal)->reject(); });
    EXPECT_FALSE(dialogs.ChooseFont(nullptr, initial).has_value());
}

TEST(QtDialogsTest, AQuestionGoesOnOnlyWhenItsFirstButtonIsChosen) {
    QtDialogs dialogs;
    const struct {
        const char* press; // the button's text, or nothing for Escape / Enter
        Qt::Key key;
        bool goesOn;
    } cases[] = {
        {"Imprimer quand même", Qt::Key_unknown, true},
        {"Revenir aux réglages", Qt::Key_unknown, false},
        {nullptr, Qt::Key_Escape, false},
        {nullptr, Qt::Key_Return, false}, // the safe choice is the default
    };
    for (const auto& c : cases) {
        QStringList buttons;
        QString caption;
        WhenModal answer([&](QWidget& modal) {
            caption = modal.windowTitle();
            QPushButton* chosen = nullptr;
            // The loop goes on after the wanted button is found, so that both texts are gathered
            // for the count below.
            for (QPushButton* button : modal.findChildren<QPushButton*>()) {
                buttons << button->text();
                if (c.press != nullptr && button->text() == QString::fromUtf8(c.press)) {
                    chosen = button;
                }
            }
            if (chosen != nullptr) {
                chosen->click();
                // Leaves before the key is sent: the cases that press a button carry Key_unknown.
                return;
            }
            // The key goes where a user's would, to the widget with the focus. Return then presses
            // the button that is ready by default, which must be the one that does not go on.
            // Without a focus the dialog itself receives it.
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &modal,
                            c.key);
        });
        EXPECT_EQ(dialogs.Ask(nullptr, "Texte", "Imprimer quand même", "Revenir aux réglages"),
                  c.goesOn)
            << (c.press ? c.press : "key");
        EXPECT_EQ(caption, QStringLiteral("Pastillon"));
        EXPECT_EQ(buttons.size(), 2) << buttons.join(u'|').toStdString();
    }
}

TEST(QtDialogsTest, TheReglageTabHoldsTenthsWithinTheirRanges) {
    CalibrationTab tab;
    // The second set lies far out on both sides: 10.0 mm either way, 98.0 % and 102.0 %. Values
    // pass through the boxes as decimals, 1013 as 101.3, and must come back without losing a
    // tenth.
    for (const PrinterCalibration& c :
         {PrinterCalibration{}, PrinterCalibration{-100, 100, 980, 1020},
          PrinterCalibration{15, -3, 1013, 999}}) {
        tab.Show(c);
        EXPECT_EQ(tab.Value(), c);
    }
    // 12.0 mm and 97.0 % lie beyond the limits; the boxes hold them at the nearest one instead of
    // refusing them.
    tab.OffsetX->setValue(12.0);
    tab.ScaleY->setValue(97.0);
    EXPECT_EQ(tab.Value().OffsetX, kOffsetMax);
    EXPECT_EQ(tab.Value().ScaleY, kScaleMin);
    EXPECT_FALSE(tab.CalibrationPageChosen());
}

TEST(QtDialogsTest, TheReglageTabComputesEachScaleFromItsTwoDistances) {
    CalibrationTab tab;
    // The page was printed at 100.5 % across.
    tab.Show({12, -4, 1005, 1000});
    tab.LabelsAcross->setValue(142.5);
    EXPECT_EQ(tab.Value().ScaleX, 1005); // one distance is not enough
    // The second distance sets off the computation: 1005 x 142.5 / 141.8 is 1009.96, rounded to
    // 1010. The page was printed at the scale given to Show, so the correction multiplies that
    // scale and not 1000.
    tab.CrossesAcross->setValue(141.8);
    EXPECT_EQ(tab.Value(), (PrinterCalibration{12, -4, 1010, 1000})); // 1005 x 142.5 / 141.8
    EXPECT_TRUE(tab.Computed->text().contains(QString::fromUtf8("101,0 %")))
        << tab.Computed->text().toStdString();

    // Out of range: said, and the scale stays as it was.
    tab.LabelsDown->setValue(249.3);
    // 1000 x 249.3 / 200 is 1246.5, shown as 124,7 %.
    tab.CrossesDown->setValue(200);
    EXPECT_EQ(tab.Value().ScaleY, 1000);
    EXPECT_TRUE(tab.Computed->text().contains(QString::fromUtf8("124,7 %, hors des limites")))
        << tab.Computed->text().toStdString();
    // 1000 x 249.3 / 251.8 is 990.07, so 990. The refused distance before it leaves no trace in
    // the result.
    tab.CrossesDown->setValue(251.8);
    EXPECT_EQ(tab.Value().ScaleY, 990);

    // Typed with a comma or a point alike.
    tab.CrossesDown->selectAll();
    QTest::keyClicks(tab.CrossesDown, QStringLiteral("251.8"));
    // Makes the box take its typed text now, without Enter or a loss of focus. The result is again
    // 990 because it starts from the 1000 given to Show; starting from the 990 just computed would
    // give 980.
    tab.CrossesDown->interpretText();
    EXPECT_EQ(tab.Value().ScaleY, 990);

    // Another printer's values clear the distances; the scales stay its own.
    tab.Show({0, 0, 1002, 998});
    // Zero stands for a distance not measured. Clearing the boxes must not start a computation, or
    // 1002 and 998 would not survive.
    EXPECT_EQ(tab.LabelsAcross->value(), 0);
    EXPECT_EQ(tab.Value(), (PrinterCalibration{0, 0, 1002, 998}));
}

TEST(QtDialogsTest, TheReglageOnItsOwnSaysWhenNoPrinterIsInstalled) {
    QtDialogs dialogs;
    QPrinter printer;
    bool said = false;
    WhenModal look([&](QWidget& modal) {
        auto* dialog = qobject_cast<CalibrationDialog*>(&modal);
        ASSERT_NE(dialog, nullptr);
        // isVisible() is true only while the dialog itself is shown, so this is read before
        // Cancel. The test expects a system without any print queue.
        said = dialog->NoPrinter->isVisible() && !dialog->PrintPage->isEnabled() &&
               !dialog->Keep->isEnabled();
        dialog->Cancel->click();
    });
    EXPECT_FALSE(dialogs.CalibratePrinter(nullptr, printer, {}).has_value());
    EXPECT_TRUE(said);
}

// Typed as a French user types them, with a comma or a point, the values are
// those typed, and every box shows them with one same decimal mark.
TEST(QtDialogsTest, TheReglageTabTakesBothDecimalMarksAndShowsOne) {
    // The program's own locale is French, a comma its decimal mark.
    const QLocale before;
    // Set before the tab is made, because widgets take the default locale when they are
    // constructed.
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    CalibrationTab tab;
    tab.Show({});
    for (QDoubleSpinBox* box : {tab.OffsetX, tab.OffsetY, tab.ScaleX, tab.ScaleY}) {
        EXPECT_TRUE(box->text().contains(u',')) << box->text().toStdString();
        EXPECT_FALSE(box->text().contains(u'.')) << box->text().toStdString();
    }
    const struct {
        QDoubleSpinBox* box;
        const char* typed;
        // A pointer to member lets one loop check a different field for each box.
        int32_t PrinterCalibration::*field;
        int32_t tenths;
        const char* shown;
    } cases[] = {
        {tab.OffsetX, "2.5", &PrinterCalibration::OffsetX, 25, "2,5 mm"},
        {tab.OffsetY, "-1,5", &PrinterCalibration::OffsetY, -15, "-1,5 mm"},
        {tab.ScaleX, "99.5", &PrinterCalibration::ScaleX, 995, "99,5 %"},
        {tab.ScaleY, "100,7", &PrinterCalibration::ScaleY, 1007, "100,7 %"},
    };
    for (const auto& c : cases) {
        // In a spin box this leaves out the suffix, so the typing replaces the number and " mm" or
        // " %" stays.
        c.box->selectAll();
        QTest::keyClicks(c.box, QString::fromLatin1(c.typed));
        c.box->interpretText();
        EXPECT_EQ(tab.Value().*c.field, c.tenths) << c.typed;
        EXPECT_EQ(c.box->text(), QString::fromUtf8(c.shown)) << c.typed;
    }
    // The loops above use EXPECT, which does not return on failure, so the locale is put back even
    // when a value is wrong.
    QLocale::setDefault(before);
}
