// The print configuration window on a desktop scaled by 2, as on a
// high-resolution laptop: its previews are drawn at the screen's device pixel
// ratio, by the same rules in window pixels, and the window fits the screen.

#include <gtest/gtest.h>
#include <string>

#include <QApplication>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QScreen>
#include <QTest>

#include "ScriptedDialogs.h"
#include "WhenModal.h"
#include "extraction/LoadExtraction.h"
#include "extraction/SelectionModel.h"
#include "labels/LabelLayout.h"
#include "labels/PreviewGeometry.h"
#include "labels/window/Fmarges.h"
#include "platform/qt/PainterSurface.h"
#include "platform/widgets/TImage.h"
#include "platform/widgets/TXiButton.h"

namespace {

// The sheet preview at one pixel a millimetre, as the window draws it on an
// unscaled screen.
QImage UnscaledSheet(const TFmarges& window) {
    QImage sheet(kSheetWidthMm, kSheetHeightMm, QImage::Format_RGB32);
    QPainter painter(&sheet);
    PainterSurface surface(painter);
    surface.SetBrushColor(0xFFFFFF);
    surface.FillRect(0, 0, kSheetWidthMm, kSheetHeightMm);
    surface.SetPenColor(0);
    for (const SheetCell& cell : SheetPreviewCells(window.Setup.Layout, window.Setup.StartLabel)) {
        surface.SetBrushColor(cell.Used ? 0xC0C0C0 : 0xFFFFFF);
        surface.Rectangle(cell.X1, cell.Y1, cell.X2, cell.Y2);
    }
    return sheet;
}

// Whether some 2 x 2 block of device pixels holds more than one colour: detail
// finer than a window pixel.
bool HasDetailFinerThanAWindowPixel(const QImage& picture) {
    for (int y = 0; y + 1 < picture.height(); y += 2) {
        for (int x = 0; x + 1 < picture.width(); x += 2) {
            const QRgb corner = picture.pixel(x, y);
            if (picture.pixel(x + 1, y) != corner || picture.pixel(x, y + 1) != corner ||
                picture.pixel(x + 1, y + 1) != corner) {
                return true;
            }
        }
    }
    return false;
}

class ScaledScreen : public testing::Test {
protected:
    ScriptedDialogs dialogs;
};

TEST_F(ScaledScreen, PreviewsAreSharpAndTheWindowFitsTheScreen) {
    ASSERT_EQ(qApp->devicePixelRatio(), 2.0);
    SelectionModel selection;
    selection.Load(LoadExtraction(PASTILLON_EXAMPLES "/responsables.csv"));
    TFmarges window(dialogs, selection);
    window.Setup.StartLabel = 5;
    // This platform tells a window's frame once it has been shown, where a
    // window manager tells it before.
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    window.hide();

    QImage sheet;
    QImage label;
    QSize labelSize;
    QRect frame;
    WhenModal look([&](QWidget&) {
        sheet = window.IM->Picture();
        label = window.MET->Picture();
        labelSize = window.MET->size();
        frame = window.frameGeometry();
        window.XiButton5->click();
    });
    window.ShowModal();

    // The sheet: each millimetre two device pixels across and down, each of
    // them as the unscaled preview has it.
    EXPECT_EQ(sheet.devicePixelRatio(), 2.0);
    ASSERT_EQ(sheet.size(), QSize(2 * kSheetWidthMm, 2 * kSheetHeightMm));
    const QImage unscaled = UnscaledSheet(window);
    const QImage doubled =
        unscaled.scaled(sheet.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
    EXPECT_EQ(sheet.convertToFormat(QImage::Format_RGB32), doubled);

    // The label: its place as on an unscaled screen, its text drawn at the
    // screen's own resolution.
    EXPECT_EQ(labelSize, QSize(326, 190));
    EXPECT_EQ(label.devicePixelRatio(), 2.0);
    EXPECT_EQ(label.size(), 2 * labelSize);
    EXPECT_TRUE(HasDetailFinerThanAWindowPixel(label));

    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_TRUE(available.contains(frame))
        << frame.x() << "," << frame.y() << " " << frame.width() << " x " << frame.height()
        << " in " << available.width() << " x " << available.height();
}

} // namespace
