// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What a PDF's document catalogue asks of a viewer, read with qpdf.

#include <string>

// The name under /ViewerPreferences /PrintScaling ("/None"), or empty when
// the document names none.
std::string PdfPrintScaling(const std::string& path);
