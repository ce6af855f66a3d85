#pragma once

// Recognises the kind of an extraction and its label columns from the header
// line. It sets ExtractionKind and ColumnMap and raises KindRecognised.

#include "Text.h"

// header already ends with ";".
void ScanHeader(const Text& header);
