/*
 * Draws the sheet a user lays against a label sheet to measure a printer's offset and scale, and
 * prints it as a one-page document. PaperPen turns millimetres from the paper's corner into canvas
 * dots; DrawCalibrationPage uses it for the label outlines, two crosses and two rulers, then
 * covers the middle with a white band that carries the instructions. The order counts, since later
 * drawing covers earlier drawing and the surface keeps one brush and one font. The drawing takes
 * no calibration: PrintCalibrationPage hands that to PrintDocument.
 */
#include "labels/CalibrationPage.h"

#include <algorithm>
#include <string>
#include <vector>

#include "platform/core/Numbers.h"
#include "labels/PagedPrinting.h"
#include "platform/core/Cp1252.h"

// UTF-8 text; each line feed ends a paragraph, which DrawCalibrationPage splits off and wraps on
// its own.
const char* const kCalibrationInstructions =
    "Page de réglage : imprimez-la sur une feuille blanche, posez dessus une planche "
    "d'étiquettes bords contre bords et regardez à contre-jour.\n"
    "Décalage : l'écart en mm entre le centre de la première étiquette de la planche et la "
    "croix imprimée, positif si la croix est à gauche ou au-dessus, négatif sinon.\n"
    "Échelle : mesurez en largeur, puis en hauteur, la distance entre les centres des deux "
    "étiquettes marquées d'une croix sur la planche, et la distance entre les deux croix sur "
    "cette page.\n"
    "Tapez ces mesures dans « Réglage » (le bouton de la fenêtre d'impression, ou l'onglet du "
    "même nom de la fenêtre de l'imprimante) : l'échelle est calculée. Imprimez de nouveau "
    "cette page : les contours doivent tomber sur les étiquettes. Les règles en haut et à "
    "gauche sont graduées en mm depuis le bord de la feuille.";

namespace {

// Draws on the canvas in millimetres from the paper's corner.
class PaperPen {
public:
    // Lines are 0.2 mm thick but never under one dot, so they do not vanish at a low resolution: 8
    // dots per mm gives 1.6, rounded to 2. The black brush set here serves every line until the
    // caller changes it.
    PaperPen(DrawingSurface& surface, const PrintWorkingValues& values)
        : surface_(surface), values_(values),
          thickness_(std::max<int32_t>(1, Round(Ratio(2, 10) * values.DotsPerMmX))) {
        surface_.SetBrushColor(0);
    }
    // The canvas starts at the printable area's corner, hence the offset taken off: with 8 dots
    // per mm and an offset of 34, 10 mm is dot 46, and 0 mm is dot -34, outside the printable
    // area.
    int32_t X(Extended mm) const { return Round(mm * values_.DotsPerMmX) - values_.OffsetX; }
    int32_t Y(Extended mm) const { return Round(mm * values_.DotsPerMmY) - values_.OffsetY; }

    // A line across from x0 to x1 mm at y mm, or down from y0 to y1 at x.
    void Across(Extended x0, Extended x1, Extended y) {
        // The second edge is computed from the first, so an odd thickness is kept whole: 5 dots
        // run from Y - 2 to Y + 3.
        surface_.FillRect(X(x0), Y(y) - thickness_ / 2, X(x1), Y(y) - thickness_ / 2 + thickness_);
    }
    void Down(Extended x, Extended y0, Extended y1) {
        surface_.FillRect(X(x) - thickness_ / 2, Y(y0), X(x) - thickness_ / 2 + thickness_, Y(y1));
    }
    // An outline along the dots of a label's cell.
    void Outline(const TextFrame& f) {
        const int32_t t = thickness_;
        surface_.FillRect(f.CellLeft, f.CellTop, f.CellRight, f.CellTop + t);
        surface_.FillRect(f.CellLeft, f.CellBottom - t, f.CellRight, f.CellBottom);
        surface_.FillRect(f.CellLeft, f.CellTop, f.CellLeft + t, f.CellBottom);
        surface_.FillRect(f.CellRight - t, f.CellTop, f.CellRight, f.CellBottom);
    }
    // Turns the cell's centre back from dots to paper millimetres, the inverse of X and Y, so that
    // the arms measure 5 mm each way. A cell from 46 to 606, with an offset of 34 and 8 dots per
    // mm, is centred at (326 + 34) / 8 = 45 mm.
    void Cross(const TextFrame& f) {
        const Extended cx =
            (Extended(f.CellLeft + f.CellRight) / 2 + values_.OffsetX) / values_.DotsPerMmX;
        const Extended cy =
            (Extended(f.CellTop + f.CellBottom) / 2 + values_.OffsetY) / values_.DotsPerMmY;
        Across(cx - 5, cx + 5, cy);
        Down(cx, cy - 5, cy + 5);
    }
    void Write(Extended x, Extended y, const std::string& utf8) {
        surface_.TextOut(X(x), Y(y), Utf8ToCp1252(utf8));
    }

private:
    DrawingSurface& surface_;
    const PrintWorkingValues& values_;
    int32_t thickness_;
};

const Extended kRulerEdge = 6; // mm from the paper's edge to the ruler's line

// A tick every millimetre, longer every 5 and 10, numbered every 10.
Extended TickLength(int32_t mm) {
    return mm % 10 == 0 ? Extended(4) : mm % 5 == 0 ? Ratio(5, 2) : Ratio(3, 2);
}

} // namespace

void DrawCalibrationPage(DrawingSurface& surface, const PrintWorkingValues& values,
                         const LabelLayoutRecord& layout) {
    PaperPen pen(surface, values);
    const int32_t labels = LabelsPerSheet(layout);
    for (int32_t p = 0; p < labels; ++p) {
        pen.Outline(PrintedLabelFrame(values, layout, p));
    }
    pen.Cross(PrintedLabelFrame(values, layout, 0));
    // On a sheet of a single label both crosses fall on the same spot.
    pen.Cross(PrintedLabelFrame(values, layout, labels - 1));

    FontDescription small;
    small.size = 6;
    surface.AssignFont(small);
    pen.Across(0, kSheetWidthMm, kRulerEdge);
    for (int32_t mm = 0; mm <= kSheetWidthMm; ++mm) {
        pen.Down(mm, kRulerEdge, kRulerEdge + TickLength(mm));
        // The sheet's own width gets no number, as it would start beyond the paper's edge.
        if (mm % 10 == 0 && mm > 0 && mm < kSheetWidthMm) {
            pen.Write(mm + Ratio(1, 2), kRulerEdge + 2, std::to_string(mm));
        }
    }
    pen.Down(kRulerEdge, 0, kSheetHeightMm);
    for (int32_t mm = 0; mm <= kSheetHeightMm; ++mm) {
        pen.Across(kRulerEdge, kRulerEdge + TickLength(mm), mm);
        // Numbers start at 20 here: a 10 would stand at 7.5 mm across and 10.3 mm down, crowding
        // the top ruler's own 10.
        if (mm % 10 == 0 && mm > 10 && mm < kSheetHeightMm) {
            pen.Write(kRulerEdge + Ratio(3, 2), mm + Ratio(3, 10), std::to_string(mm));
        }
    }

    // The instructions, on a white band across the middle of the sheet.
    FontDescription text;
    text.size = 8;
    // Set before any measuring, because the widths and the line height below depend on the font in
    // use.
    surface.AssignFont(text);
    std::vector<std::string> lines;
    const std::string all = kCalibrationInstructions;
    for (std::size_t start = 0; start <= all.size();) {
        const std::size_t end = std::min(all.find('\n', start), all.size());
        lines.push_back(all.substr(start, end - start));
        start = end + 1;
    }
    // Long paragraphs are broken at blanks to fit 170 mm.
    const int32_t width = pen.X(185) - pen.X(15);
    std::vector<Text> broken;
    for (const std::string& line : lines) {
        Text rest = Utf8ToCp1252(line);
        while (!rest.empty()) {
            // Cuts back one blank at a time until the piece fits. If only "aa bb" of "aa bb cc"
            // fits, cut goes from 8 to 5, and "cc" is left for the next turn, its blank dropped. A
            // first word too wide by itself is kept whole, so each turn still shortens rest.
            std::size_t cut = rest.size();
            while (surface.TextWidth(rest.substr(0, cut)) > width) {
                const std::size_t blank = rest.rfind(' ', cut - 1);
                if (blank == Text::npos || blank == 0) {
                    break;
                }
                cut = blank;
            }
            broken.push_back(rest.substr(0, cut));
            rest = cut < rest.size() ? rest.substr(cut + 1) : Text();
        }
    }
    const int32_t lineHeight = surface.TextHeight("Ég");
    const int32_t top =
        pen.Y(Extended(kSheetHeightMm) / 2) - lineHeight * static_cast<int32_t>(broken.size()) / 2;
    // From here the brush is white, so lines drawn with the pen must come before. The band reaches
    // half a line above and below the text.
    surface.SetBrushColor(0xFFFFFF);
    surface.FillRect(pen.X(12), top - lineHeight / 2, pen.X(188),
                     top + lineHeight * static_cast<int32_t>(broken.size() + 1) - lineHeight / 2);
    for (std::size_t i = 0; i < broken.size(); ++i) {
        surface.TextOut(pen.X(15), top + lineHeight * static_cast<int32_t>(i), broken[i]);
    }
}

namespace {

// Keeps only a reference to the layout, which must outlive it; the page index is ignored as there
// is one page.
class CalibrationPage final : public PagedDocument {
public:
    explicit CalibrationPage(const LabelLayoutRecord& layout) : layout_(layout) {}
    int32_t PageCount() const override { return 1; }
    void DrawPage(DrawingSurface& surface, const PrintWorkingValues& values,
                  int32_t) const override {
        DrawCalibrationPage(surface, values, layout_);
    }

private:
    const LabelLayoutRecord& layout_;
};

} // namespace

void PrintCalibrationPage(Printer& printer, const LabelLayoutRecord& layout,
                          const PrinterCalibration& calibration) {
    PrintDocument(printer, layout, calibration, CalibrationPage(layout));
}
