// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
// The real print and file dialogs on a desktop scaled by 2, as on a small
// laptop screen, with the private test scheduler's queues: every dialog stays
// whole within the screen, its buttons in sight, and the print dialog and the
// printer's properties show A4 also for a printer whose own paper is Letter.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QGuiApplication>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include "WhenModal.h"
#include "platform/widgets/CalibrationDialog.h"
#include "platform/widgets/CalibrationTab.h"
#include "platform/widgets/QtDialogs.h"

namespace {

// Qt gives this in device-independent pixels, so at a scale of 2 it counts half the screen's
// physical pixels each way. Widget geometry is in the same unit, which lets the two be compared
// directly.
QRect Available() {
    return QGuiApplication::primaryScreen()->availableGeometry();
}

// Whether the whole of widget lies within its window and the window within
// the screen's available area.
bool InSight(QWidget& widget) {
    QWidget& window = *widget.window();
    // mapTo climbs through the parents, so a button box nested in several layouts is still
    // measured in the window's own coordinates. That is why it is held against rect(), which
    // starts at 0,0, while geometry(), in screen coordinates, is held against the screen.
    const QRect onWindow(widget.mapTo(&window, QPoint(0, 0)), widget.size());
    return Available().contains(window.geometry()) && window.rect().contains(onWindow) &&
           widget.isVisible();
}

// Gives the first push button whose text begins with start once the mnemonic's ampersand is gone:
// "&Options >>" is found by "Options". text() returns a copy, so the button keeps its ampersand.
// The result is null when nothing matches, so it has to be checked before use.
QPushButton* ButtonNamed(QWidget& dialog, const QString& start) {
    for (QPushButton* button : dialog.findChildren<QPushButton*>()) {
        if (button->text().remove(u'&').startsWith(start)) {
            return button;
        }
    }
    return nullptr;
}

// Waits for the dialog to have taken its size and place.
void Settle() {
    // The second pass handles what the first one posted, such as a layout after a resize. Neither
    // waits for time to go by, so callers repeat this inside qWaitFor when the size may come
    // later.
    QTest::qWait(0);
    QApplication::processEvents();
}

TEST(QtDialogsOnAScaledScreen, ThePrintDialogStaysWholeWhenItsOptionsOpen) {
    // The scale comes from the environment the test runs in. At another scale the screen would
    // have a different room in these units and the checks below would prove little.
    ASSERT_EQ(QGuiApplication::primaryScreen()->devicePixelRatio(), 2);
    QtDialogs dialogs;
    QPrinter printer(QPrinter::HighResolution);
    bool checked = false;
    // Set up before SetUpPrinter is called, since that call comes back once the dialog is closed.
    WhenModal expand([&](QWidget& modal) {
        auto* dialog = qobject_cast<QPrintDialog*>(&modal);
        ASSERT_NE(dialog, nullptr);
        QPushButton* options = ButtonNamed(*dialog, QStringLiteral("Options"));
        ASSERT_NE(options, nullptr);
        options->click();
        // The options take more room than the screen has.
        ASSERT_TRUE(QTest::qWaitFor([&] {
            Settle();
            // Looked up again at each turn, because the tab widget may not exist yet when the
            // button has just been clicked.
            return dialog->findChild<QTabWidget*>() != nullptr &&
                   dialog->findChild<QTabWidget*>()->isVisible();
        }));
        Settle();
        auto* buttons = dialog->findChild<QDialogButtonBox*>();
        ASSERT_NE(buttons, nullptr);
        EXPECT_TRUE(QTest::qWaitFor([&] {
            Settle();
            return InSight(*buttons);
        })) << dialog->geometry().height()
            << " in " << Available().height();
        EXPECT_TRUE(InSight(*options));
        // A failed ASSERT inside the lambda leaves the lambda and not the test, so this flag is
        // what tells the test body that every step was reached.
        checked = true;
        dialog->reject();
    });
    EXPECT_FALSE(dialogs.SetUpPrinter(nullptr, printer, {}).has_value());
    EXPECT_TRUE(checked);
}

TEST(QtDialogsOnAScaledScreen, APrinterOnLetterPaperIsShownOnA4WithItsOwnMargins) {
    QtDialogs dialogs;
    QPrinter printer(QPrinter::HighResolution);
    printer.setPrinterName(QStringLiteral("pastillon-letter"));
    // Letter is also set on the printer handed in, so the A4 expected below cannot be what it
    // arrived with.
    printer.setPageSize(QPageSize(QPageSize::Letter));
    QString paper;
    QString shownPaper;
    bool propertiesInSight = false;
    WhenModal properties([&](QWidget& modal) {
        auto* dialog = qobject_cast<QPrintDialog*>(&modal);
        ASSERT_NE(dialog, nullptr);
        paper = dialog->printer()->pageLayout().pageSize().name();
        // "printers", "properties" and "pageSizeCombo" are object names inside Qt's own dialogs,
        // not part of its documented interface. Should Qt rename one, the checks on it fail here.
        auto* printers = dialog->findChild<QComboBox*>(QStringLiteral("printers"));
        ASSERT_NE(printers, nullptr);
        ASSERT_EQ(printers->currentText(), QStringLiteral("pastillon-letter"));
        auto* open = dialog->findChild<QPushButton*>(QStringLiteral("properties"));
        ASSERT_NE(open, nullptr);
        // Has to exist before open->click(), as the properties open on top of the print dialog.
        // They are rejected first, then the print dialog beneath them.
        WhenModal look([&](QWidget& shown) {
            auto* sizes = shown.findChild<QComboBox*>(QStringLiteral("pageSizeCombo"));
            if (sizes != nullptr) {
                shownPaper = sizes->currentText();
            }
            Settle();
            if (auto* buttons = shown.findChild<QDialogButtonBox*>()) {
                propertiesInSight = QTest::qWaitFor([&] {
                    Settle();
                    return InSight(*buttons);
                });
            }
            qobject_cast<QDialog*>(&shown)->reject();
        });
        open->click();
        dialog->reject();
    });
    dialogs.SetUpPrinter(nullptr, printer, {});
    EXPECT_EQ(paper, QStringLiteral("A4"));
    EXPECT_EQ(shownPaper, QStringLiteral("A4"));
    EXPECT_TRUE(propertiesInSight);
}

TEST(QtDialogsOnAScaledScreen, TheFileDialogStaysWholeWithItsButtons) {
    QTemporaryDir folder;
    QtDialogs dialogs;
    bool inSight = false;
    WhenModal look([&](QWidget& modal) {
        Settle();
        auto* buttons = modal.findChild<QDialogButtonBox*>();
        ASSERT_NE(buttons, nullptr);
        inSight = QTest::qWaitFor([&] {
            Settle();
            return InSight(*buttons);
        });
        qobject_cast<QDialog*>(&modal)->reject();
    });
    FileDialogRequest request;
    // A label and its pattern, parted by a bar. The escapes are the UTF-8 bytes of "è"; the second
    // ends at the "v", which is no hexadecimal digit.
    request.Filter = "Extractions Base-El\xC3\xA8ves|*.csv";
    request.InitialFolder = folder.path().toStdString();
    EXPECT_FALSE(dialogs.OpenFile(nullptr, request).has_value());
    EXPECT_TRUE(inSight) << Available().width() << " x " << Available().height();
}

TEST(QtDialogsOnAScaledScreen, ThePrintersReglageOnItsOwn) {
    QtDialogs dialogs;
    PrintSetUpRequest request;
    // Values are asked for by printer name. Offsets are in tenths of a millimetre and scales in
    // tenths of a percent: 15, -5, 1010, 995 stand for 1.5 mm, -0.5 mm, 101.0 % and 99.5 %.
    request.CalibrationOf = [](const std::string& printer) {
        return printer == "pastillon-letter" ? PrinterCalibration{15, -5, 1010, 995}
                                             : PrinterCalibration{};
    };
    QPrinter printer(QPrinter::HighResolution);
    printer.setPrinterName(QStringLiteral("pastillon-letter"));
    bool inSight = false;
    WhenModal printPage([&](QWidget& modal) {
        auto* dialog = qobject_cast<CalibrationDialog*>(&modal);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->windowTitle(), QString::fromUtf8("R\xC3\xA9glage de l'imprimante"));
        // The two queues of the test scheduler, pastillon-letter and pastillon-test.
        EXPECT_EQ(dialog->Printers->count(), 2);
        EXPECT_EQ(dialog->Printers->currentText(), QStringLiteral("pastillon-letter"));
        EXPECT_EQ(dialog->Tab->Value(), (PrinterCalibration{15, -5, 1010, 995}));
        EXPECT_FALSE(dialog->Tab->CalibrationPage->isVisible());
        inSight = QTest::qWaitFor([&] {
            Settle();
            return InSight(*dialog->PrintPage) && InSight(*dialog->Cancel);
        });
        // Another printer shows its own values.
        dialog->Printers->setCurrentText(QStringLiteral("pastillon-test"));
        EXPECT_EQ(dialog->Tab->Value(), PrinterCalibration{});
        // Set after the change of printer, which replaces all four values. The answer is then 25
        // for the 2.5 mm typed and the defaults for the rest, with nothing left of 15, -5, 1010,
        // 995.
        dialog->Tab->OffsetX->setValue(2.5);
        dialog->PrintPage->click();
    });
    const std::optional<PrintSetUpAnswer> answer =
        dialogs.CalibratePrinter(nullptr, printer, request);
    ASSERT_TRUE(answer.has_value());
    EXPECT_EQ(answer->Printer, "pastillon-test");
    EXPECT_EQ(answer->Calibration, (PrinterCalibration{25, 0, 1000, 1000}));
    EXPECT_TRUE(answer->CalibrationPage);
    // The choice is written to the QPrinter too, and the next call opens from that same object.
    EXPECT_EQ(printer.printerName(), QStringLiteral("pastillon-test"));
    EXPECT_TRUE(inSight);

    // Keep also gives an answer, but without asking for the calibration page; that flag is what
    // sets it apart from PrintPage.
    WhenModal keep([](QWidget& modal) { qobject_cast<CalibrationDialog*>(&modal)->Keep->click(); });
    const std::optional<PrintSetUpAnswer> kept =
        dialogs.CalibratePrinter(nullptr, printer, request);
    ASSERT_TRUE(kept.has_value());
    EXPECT_EQ(kept->Printer, "pastillon-test"); // the one chosen last
    EXPECT_FALSE(kept->CalibrationPage);

    WhenModal cancel([](QWidget& modal) { qobject_cast<QDialog*>(&modal)->reject(); });
    EXPECT_FALSE(dialogs.CalibratePrinter(nullptr, printer, request).has_value());
}

} // namespace
