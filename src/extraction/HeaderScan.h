#pragma once

// Recognises the kind of an extraction and its label columns from the header
// line. It sets ExtractionKind and ColumnMap and tells kindRecognised, if set.

#include "extraction/ExtractionTables.h"
#include "platform/core/Text.h"

// header already ends with ";".
void ScanHeader(const Text& header, const KindListener& kindRecognised);
