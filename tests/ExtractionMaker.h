#pragma once

// Extractions made in a test, without a file: records of the cells given,
// under the columns given, and the job of some of their rows printed as the
// program prints it.

#include <string>
#include <vector>

#include "FakeSurface.h"
#include "extraction/Extraction.h"
#include "labels/LabelJob.h"

// One record per row of cells, each of at least 33 fields; the classes are
// not gathered.
inline Extraction MakeExtraction(const ColumnMapRecord& columns,
                                 const std::vector<std::vector<std::string>>& rows,
                                 int32_t kind = kPupils) {
    Extraction extraction;
    extraction.ColumnMap = columns;
    extraction.ExtractionKind = kind;
    for (const std::vector<std::string>& cells : rows) {
        Record& record = extraction.PersonTable.emplace_back();
        for (std::size_t i = 0; i < cells.size(); ++i) {
            record[i] = cells[i];
        }
    }
    extraction.RawTable = extraction.PersonTable;
    return extraction;
}

// Four guardians, the civility in column 0; three of them share one address
// written three ways, the third lives apart.
inline Extraction FourGuardians() {
    Extraction extraction =
        MakeExtraction({1, 2, 3, 4, 5},
                       {{"M.", "AUBRIOT", "Micka\xEBl", "12 rue des Lilas", "75013", "PARIS"},
                        {"Mme", "AUBRIOT", "Val\xE9rie", "12, rue des lilas", "75013", "Paris"},
                        {"Mme", "VARNIER", "Christiane", "18 rue du Disque", "75013", "PARIS"},
                        {"M.", "ROCHARD", "Marc", "12 RUE DES LILAS", "75 013", "PARIS"}},
                       kGuardians);
    extraction.CivilityColumn = 0;
    return extraction;
}

// The job of rows measured on a printer like printer, then printed on it:
// what it records is the printing alone.
inline void PrintRows(FakePrinter& printer, const Extraction& extraction,
                      const std::vector<int32_t>& rows, const PrintSetup& settings,
                      const PrinterCalibration& calibration = {}) {
    FakePrinter measuring;
    measuring.dpiX = printer.dpiX;
    measuring.dpiY = printer.dpiY;
    measuring.canvas.heightPerPoint = printer.canvas.heightPerPoint;
    measuring.canvas.widthPerPoint = printer.canvas.widthPerPoint;
    PrepareLabelJob(extraction, rows, settings, measuring).Print(printer, calibration);
}
