#pragma once

// Recognises the kind of an extraction and its label columns from the header
// line. It sets the extraction's ExtractionKind and ColumnMap, of guardians
// also the civility's and the children's classes' columns, and tells
// kindRecognised, if set.

#include "extraction/Extraction.h"
#include "platform/core/Text.h"

// header already ends with ";"; extraction has no kind yet and no columns.
void ScanHeader(const Text& header, Extraction& extraction, const KindListener& kindRecognised);
