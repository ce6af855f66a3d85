// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/PainterSurface.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QTemporaryDir>

#include "OnePointRule.h"
#include "PdfText.h"
#include "labels/LabelRule.h"
#include "platform/qt/QtPrinter.h"
#include "platform/qt/QtText.h"

namespace {

const Text kTexts[] = {"DUPONT Jean-Fran\xE7ois",
                       "I",
                       "W",
                       "12 avenue de la R\xE9publique",
                       "59650 VILLENEUVE-D\x92"
                       "ASCQ",
                       "\x8C"
                       "uvres \xE0 l\x92\xE9"
                       "cole",
                       ""};

std::vector<FontDescription> Fonts() {
    FontDescription arial;
    FontDescription bold = arial;
    bold.bold = true;
    FontDescription serif;
    serif.face = "Liberation Serif";
    serif.italic = true;
    FontDescription mono;
    mono.face = "Liberation Mono";
    mono.underline = true;
    mono.strikeOut = true;
    return {arial, bold, serif, mono};
}

// Runs body on a surface over an image at 96 dpi and over PDF pages at 300,
// 600 and 1200 dpi.
template <typename Body> void OnEachDevice(Body body) {
    QImage image(326, 190, QImage::Format_RGB32);
    {
        QPainter painter(&image);
        PainterSurface surface(painter);
        body(surface, "image");
    }
    QTemporaryDir folder;
    for (int dpi : {300, 600, 1200}) {
        QPrinter printer(QPrinter::HighResolution);
        SetUpPdfPrinter(printer, folder.filePath(QStringLiteral("metrics.pdf")), dpi, {});
        QPainter painter(&printer);
        PainterSurface surface(painter);
        body(surface, std::to_string(dpi) + " dpi");
    }
}

TEST(PainterSurface, MetricsNeverGrowWhenTheSizeFalls) {
    OnEachDevice([](PainterSurface& surface, const std::string& device) {
        for (const FontDescription& font : Fonts()) {
            surface.AssignFont(font);
            for (const Text& text : kTexts) {
                int32_t height = INT32_MAX;
                int32_t width = INT32_MAX;
                for (int32_t size = 99; size >= 1; --size) {
                    surface.SetFontSize(size);
                    EXPECT_LE(surface.TextHeight(text), height) << device << " " << size;
                    EXPECT_LE(surface.TextWidth(text), width) << device << " " << size;
                    height = surface.TextHeight(text);
                    width = surface.TextWidth(text);
                }
            }
        }
    });
}

TEST(PainterSurface, MetricsScaleWithTheDeviceResolution) {
    OnEachDevice([](PainterSurface& surface, const std::string& device) {
        surface.AssignFont(FontDescription{});
        surface.SetFontSize(72); // one inch
        const int32_t height = surface.TextHeight("x");
        if (device == "image") {
            EXPECT_NEAR(height, 96 * 1.15, 6);
        } else {
            const double dpi = std::stod(device);
            EXPECT_NEAR(height, dpi * 1.15, dpi * 0.05) << device; // Arial's cell is 1.15 em
        }
    });
}

TEST(PainterSurface, SizeSearchMatchesTheOnePointRuleOnRealFonts) {
    OnEachDevice([](PainterSurface& surface, const std::string& device) {
        const int32_t scale = device == "image" ? 1 : std::stoi(device) / 96;
        for (const FontDescription& font : Fonts()) {
            for (const Text& text : kTexts) {
                for (int32_t heightLimit : {2, 10, 35, 59, 119}) {
                    for (int32_t widthLimit : {5, 60, 306, 443, 886}) {
                        for (int32_t start : {50, 100}) {
                            const int32_t h = heightLimit * scale / 2;
                            const int32_t w = widthLimit * scale / 2;
                            const int32_t expected =
                                FitOnePointAtATime(surface, font, text, start, h, w);
                            ASSERT_EQ(FitFontSize(surface, font, text, start, h, w).Size, expected)
                                << device << " " << font.face << " " << text << " " << h << " "
                                << w;
                            ASSERT_EQ(surface.FontSize(), expected);
                        }
                    }
                }
            }
        }
    });
}

// Beyond the shared texts: blanks at the ends, which count in the width; a
// tab and bytes that Windows-1252 leaves to control characters, which Qt's
// layouts and its one-line drawing may treat apart.
const Text kUnusualTexts[] = {"DUPONT ", " A", "A\tB", "x\x81y", "\x7F", "AV To"};

std::vector<Text> AllTexts() {
    std::vector<Text> texts(std::begin(kTexts), std::end(kTexts));
    texts.insert(texts.end(), std::begin(kUnusualTexts), std::end(kUnusualTexts));
    return texts;
}

FontDescription AtSize(FontDescription font, int32_t size) {
    font.size = size;
    return font;
}

// One surface over one painter that goes from device to device: its widths
// and heights are Qt's own for the font at that size on the device of the
// moment, whatever it measured before and wherever.
TEST(PainterSurface, MeasuresAsQtMeasuresAlsoWhenTheDeviceChanges) {
    QImage screen(326, 190, QImage::Format_RGB32);
    QImage fine(326, 190, QImage::Format_RGB32);
    fine.setDotsPerMeterX(11811); // 300 dpi
    fine.setDotsPerMeterY(11811);
    QTemporaryDir folder;
    QPrinter printer(QPrinter::HighResolution);
    SetUpPdfPrinter(printer, folder.filePath(QStringLiteral("metrics.pdf")), 600, {});
    QPainter painter;
    PainterSurface surface(painter);
    const std::vector<QPaintDevice*> devices = {&screen, &fine, &printer, &screen};
    for (std::size_t d = 0; d < devices.size(); ++d) {
        ASSERT_TRUE(painter.begin(devices[d]));
        for (const FontDescription& font : Fonts()) {
            surface.AssignFont(font);
            for (int32_t size : {99, 12, 50, 1, 12}) {
                surface.SetFontSize(size);
                const QFontMetrics metrics(ToQFont(AtSize(font, size)), devices[d]);
                for (const Text& text : AllTexts()) {
                    EXPECT_EQ(surface.TextWidth(text), metrics.horizontalAdvance(ToQString(text)))
                        << d << " " << font.face << " " << size << " " << text;
                    EXPECT_EQ(surface.TextHeight(text), metrics.height()) << d << " " << size;
                }
            }
        }
        painter.end();
    }
}

// Each text drawn in each font at two sizes, in the font's colour, its cell's
// top at y: by the surface, or by QPainter::drawText at the baseline.
void DrawTexts(QPainter& painter, PainterSurface* surface) {
    int32_t y = 0;
    for (FontDescription font : Fonts()) {
        font.color = 0x2040C0;
        for (int32_t size : {9, 30}) {
            for (const Text& text : AllTexts()) {
                if (surface != nullptr) {
                    // Measured as a size search measures, below and at the
                    // size drawn.
                    surface->AssignFont(font);
                    surface->SetFontSize(size - 1);
                    surface->TextWidth(text);
                    surface->SetFontSize(size);
                    surface->TextWidth(text);
                    surface->TextOut(7, y, text);
                } else {
                    const QFont qtFont = ToQFont(AtSize(font, size));
                    painter.setFont(qtFont);
                    painter.setPen(ToQColor(font.color));
                    painter.drawText(QPoint(7, y + QFontMetrics(qtFont, painter.device()).ascent()),
                                     ToQString(text));
                }
                y += size;
            }
        }
    }
}

QImage ImageOfTexts(bool bySurface) {
    QImage image(600, 2400, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    PainterSurface surface(painter);
    DrawTexts(painter, bySurface ? &surface : nullptr);
    painter.end();
    return image;
}

QByteArray PdfOfTexts(bool bySurface) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setResolution(600);
    QPainter painter(&writer);
    PainterSurface surface(painter);
    DrawTexts(painter, bySurface ? &surface : nullptr);
    painter.end();
    return bytes;
}

// The surface draws a text from the layout it measured it in: the same
// pixels, and the same words in the same places of a PDF, as Qt's own
// drawing of the text.
TEST(PainterSurface, TextOutDrawsWhatQPainterDrawTextDraws) {
    EXPECT_TRUE(ImageOfTexts(true) == ImageOfTexts(false));
    const QByteArray bySurface = PdfOfTexts(true);
    EXPECT_GT(bySurface.size(), 1000);
    const PdfSeen seen = SeenInPdf(bySurface, 150);
    EXPECT_GT(seen.words.size(), 100u);
    EXPECT_EQ(seen.pages.size(), 1u);
    EXPECT_TRUE(seen == SeenInPdf(PdfOfTexts(false), 150));
}

TEST(PainterSurface, TextOutPutsTheCellTopAtY) {
    QImage image(200, 100, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        PainterSurface surface(painter);
        FontDescription red;
        red.color = 0x0000FF; // 0x00BBGGRR
        surface.AssignFont(red);
        surface.SetFontSize(30);
        surface.TextOut(10, 20, "\xC9");
    }
    int top = -1;
    int left = -1;
    for (int y = 0; y < image.height() && top < 0; ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y) != QColor(Qt::white)) {
                top = y;
                break;
            }
        }
    }
    for (int x = 0; x < image.width() && left < 0; ++x) {
        for (int y = 0; y < image.height(); ++y) {
            const QColor c = image.pixelColor(x, y);
            if (c != QColor(Qt::white)) {
                left = x;
                EXPECT_GT(c.red(), c.blue());
                break;
            }
        }
    }
    // The accent of É stands a little below the top of the cell, the letter's
    // stem a little right of x.
    EXPECT_GE(top, 20);
    EXPECT_LT(top, 30);
    EXPECT_GE(left, 10);
    EXPECT_LT(left, 16);
}

// Rectangle(X1, Y1, X2, Y2): outline on columns X1 and X2 - 1 and rows Y1 and
// Y2 - 1, inside in the brush colour, clipped to the image.
TEST(PainterSurfaceRectangle, OutlineAndInsideExactlyAlsoWhenClipped) {
    struct Case {
        int left, top, right, bottom;
    };
    const Case cases[] = {
        {2, 3, 9, 8}, {-500, 1, 12, 10}, {4, -7, 20, 6}, {5, 5, 6, 6}, {1, 1, 3, 9}};
    for (const Case& c : cases) {
        QImage image(16, 12, QImage::Format_RGB32);
        image.fill(Qt::white);
        {
            QPainter painter(&image);
            PainterSurface surface(painter);
            surface.SetPenColor(0);
            surface.SetBrushColor(0xC0C0C0);
            surface.Rectangle(c.left, c.top, c.right, c.bottom);
        }
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const bool in = x >= c.left && x < c.right && y >= c.top && y < c.bottom;
                const bool outline =
                    x == c.left || x == c.right - 1 || y == c.top || y == c.bottom - 1;
                const QColor expected = !in       ? QColor(Qt::white)
                                        : outline ? QColor(Qt::black)
                                                  : QColor(192, 192, 192);
                EXPECT_EQ(image.pixelColor(x, y), expected)
                    << c.left << " " << c.top << " " << c.right << " " << c.bottom << " at " << x
                    << ", " << y;
            }
        }
    }
}

// The colour of the most inked pixel of "M" drawn in color on white.
QColor InkOf(int32_t color) {
    QImage image(60, 60, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        PainterSurface surface(painter);
        FontDescription font;
        font.color = color;
        surface.AssignFont(font);
        surface.SetFontSize(30);
        surface.TextOut(5, 5, "M");
    }
    QColor ink(Qt::white);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.red() + c.green() + c.blue() < ink.red() + ink.green() + ink.blue()) {
                ink = c;
            }
        }
    }
    return ink;
}

TEST(PainterSurface, AColourNoFontDialogGivesIsDrawnBlack) {
    for (int32_t color : {-1, 0x1000000, INT32_MIN, INT32_MAX}) {
        EXPECT_EQ(InkOf(color), QColor(Qt::black)) << color;
    }
    EXPECT_EQ(InkOf(0x0000FF), QColor(Qt::red));
    EXPECT_EQ(InkOf(0xFFFFFF), QColor(Qt::white));
    EXPECT_EQ(ToQColor(0x123456), QColor(0x56, 0x34, 0x12));
}

TEST(PainterSurface, APreviewLabelStaysInItsArea) {
    // The preview's label drawn on a larger image: nothing may pass its
    // 120 x 60 pixels, however long a line.
    QImage image(400, 150, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        PainterSurface surface(painter);
        DrawLabel(surface, PreviewTextFrame(120, 60),
                  {"DUPONT Jean", std::string(300, 'W'), "59000 LILLE"}, LineSettings{});
    }
    int inside = 0;
    int outside = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y) != QColor(Qt::white)) {
                (x < 120 && y < 60 ? inside : outside) += 1;
            }
        }
    }
    EXPECT_GT(inside, 50);
    EXPECT_EQ(outside, 0);
}

} // namespace
