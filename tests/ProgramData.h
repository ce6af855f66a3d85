#pragma once

// Puts the program-wide data back as they are when the program starts, for
// the fixtures that load, select or print: no extraction (empty tables, no
// columns, no kind, no class), and the sheet settings before the print
// configuration window first opens. The window pointers (Fouverture,
// Fmarges) are left to the fixtures that make the windows.

#include "extraction/ExtractionTables.h"
#include "labels/LabelLayout.h"

inline void ResetExtractionData() {
    RawTable = {};
    PersonTable = {};
    PersonCount = 0;
    ColumnMap = {};
    ExtractionKind = kNoKind;
    ClassList = {};
    ClassCount = 0;
}

inline void ResetSheetSettings() {
    LabelLayout = {};
    StartLabel = 0;
    TextAlignment = kAlignLeft;
}
