// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#include "labels/PrintableArea.h"

#include <cmath>

#include "labels/CalibrationRules.h"
#include "platform/core/Cp1252.h"
#include "platform/core/Numbers.h"

namespace {

// Bounds the list in OutsideAreaMessage; the labels beyond it are counted but not named.
constexpr std::size_t kNamedAtMost = 10;

// Maps a canvas box to millimetres on the paper through the calibration.
struct PaperMap {
    PageTransform transform;
    // A reference: the working values must outlive the map, which here lives no longer than one
    // call of FindLabelsOutsideArea.
    const PrintWorkingValues& values;

    // Two opposite corners are enough because the transform scales and shifts each axis separately
    // and turns nothing. A box that just touches the edge of the area is inside.
    bool Inside(const PrintableArea& area, int32_t left, int32_t top, int32_t right,
                int32_t bottom) const {
        const PaperPoint topLeft = PrintedOnPaper(transform, values, left, top);
        const PaperPoint bottomRight = PrintedOnPaper(transform, values, right, bottom);
        return topLeft.X >= area.Left && topLeft.Y >= area.Top && bottomRight.X <= area.Right &&
               bottomRight.Y <= area.Bottom;
    }
};

// "4,2" mm, one decimal.
std::string Millimetres(double mm) {
    // Rounds to tenths before splitting, so that a carry reaches the whole part: 3.96 becomes 40
    // tenths and shows "4,0". A negative margin shows as "0,0".
    const long long tenths = std::llround(std::max(0.0, mm) * 10);
    return std::to_string(tenths / 10) + "," + std::to_string(tenths % 10);
}

} // namespace

PaperPoint PrintedOnPaper(const PageTransform& transform, const PrintWorkingValues& values,
                          int32_t x, int32_t y) {
    const auto mm = [](int32_t canvas, double scale, double shift, int32_t offset,
                       float dotsPerMm) {
        // Scale and shift apply in canvas dots, then the offset moves the origin to the paper's
        // corner, and the division turns dots into mm. With scale 1, shift 0, an offset of 20 and
        // 10 dots per mm, x = 100 is printed at 12 mm.
        return static_cast<double>(
            (Extended(canvas) * Extended(scale) + Extended(shift) + Extended(offset)) /
            Extended(dotsPerMm));
    };
    return {mm(x, transform.ScaleX, transform.DX, values.OffsetX, values.DotsPerMmX),
            mm(y, transform.ScaleY, transform.DY, values.OffsetY, values.DotsPerMmY)};
}

std::vector<LabelOutsideArea> FindLabelsOutsideArea(const LabelJob& job,
                                                    const PrintWorkingValues& values,
                                                    const PrinterCalibration& calibration,
                                                    const PrintableArea& area,
                                                    DrawingSurface& measuring) {
    const LabelLayoutRecord& layout = job.Settings().Layout;
    const LineSettings& lines = job.Settings().Lines;
    // One answer for the whole job, as every label shares these working values.
    const bool fitted = job.MeasuredAt(values);
    const PaperMap paper{IsUncalibrated(calibration) ? PageTransform{}
                                                     : CalibrationTransform(calibration, values),
                         values};
    std::vector<LabelOutsideArea> found;
    for (const JobLabel& label : job.Labels()) {
        const TextFrame frame = PrintedLabelFrame(values, layout, label.Place.Position);
        // Nothing of a label is drawn outside its cell: a cell within the
        // area needs no measuring.
        if (paper.Inside(area, frame.CellLeft, frame.CellTop, frame.CellRight, frame.CellBottom)) {
            continue;
        }
        // The sizes already fitted are reused when they hold at this resolution; measuring is
        // touched only in the other case.
        const LabelBoxes boxes = fitted ? FittedLineBoxes(frame, lines, label.Fitted)
                                        : MeasureLineBoxes(measuring, frame, label.Texts, lines);
        // Laid out by the same settings as the boxes, because the test below reads both with the
        // same line index.
        const std::vector<Text> texts = LaidOutTexts(label.Texts, lines);
        LabelOutsideArea outside{label.Place.Page, label.Place.Position, label.Texts[0],
                                 std::vector<bool>(boxes.size(), false)};
        bool any = false;
        for (std::size_t line = 0; line < boxes.size(); ++line) {
            const std::optional<LineBox>& box = boxes[line];
            // A line without a box, with a box of no width or with an empty text puts no ink on
            // the paper, so it cannot be cut off.
            if (box && box->Right > box->Left && !texts[line].empty() &&
                !paper.Inside(area, box->Left, box->Top, box->Right, box->Bottom)) {
                outside.Lines[line] = true;
                any = true;
            }
        }
        if (any) {
            found.push_back(outside);
        }
    }
    return found;
}

std::optional<std::string> OutsideAreaMessage(const std::vector<LabelOutsideArea>& labels,
                                              const PrintableArea& area) {
    if (labels.empty()) {
        return std::nullopt;
    }
    const std::size_t count = labels.size();
    std::string message =
        (count > 1 ? std::to_string(count) + " étiquettes ont" : std::string("1 étiquette a")) +
        " du texte là où l'imprimante ne peut pas imprimer : elle laisse blancs " +
        Millimetres(area.Left) + " mm à gauche, " + Millimetres(kSheetWidthMm - area.Right) +
        " mm à droite, " + Millimetres(area.Top) + " mm en haut et " +
        Millimetres(kSheetHeightMm - area.Bottom) + " mm en bas de la feuille.";
    for (std::size_t i = 0; i < count && i < kNamedAtMost; ++i) {
        const LabelOutsideArea& label = labels[i];
        std::string which;
        int32_t named = 0;
        for (std::size_t line = 0; line < label.Lines.size(); ++line) {
            if (label.Lines[line]) {
                which += (named++ == 0 ? "" : ", ") + std::to_string(line + 1);
            }
        }
        // Pages and positions count from 0 and are shown from 1: page 0, position 4 reads "planche
        // 1, étiquette 5".
        message += "\n– " + Cp1252ToUtf8(label.Name) + " (planche " +
                   std::to_string(label.Page + 1) + ", étiquette " +
                   std::to_string(label.Position + 1) +
                   ") : " + (named > 1 ? "lignes " : "ligne ") + which;
    }
    if (count > kNamedAtMost) {
        // Above 0 here, so the subtraction cannot wrap. Twelve labels give "et 2 autres
        // étiquettes.", eleven "et 1 autre étiquette.".
        const std::size_t more = count - kNamedAtMost;
        message += "\net " + std::to_string(more) + " autre" + (more > 1 ? "s" : "") +
                   " étiquette" + (more > 1 ? "s" : "") + ".";
    }
    return message;
}
