// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The pastillon-pdf command: reads an extraction and prints its labels into
// a PDF file, or lists what it read. Returns the exit status: 0 done, 1 a
// file, profile or value that cannot be used, 2 a usage error.

#include <QStringList>

int RunPdfCommand(const QStringList& arguments);
