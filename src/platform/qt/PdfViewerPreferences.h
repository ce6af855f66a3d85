// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The viewer preferences of the PDF files the program writes: a viewer is
// asked to print them at their own size, never fitted to the page, so that
// every label lands where it was placed. Rewriting the document through qpdf
// keeps everything else of it as it was; writing it out is left to the
// callers.

#include <QByteArray>

// pdf with its catalogue's /ViewerPreferences /PrintScaling set to /None.
// Throws IoError when pdf cannot be read as a PDF.
QByteArray WithoutPrintScaling(const QByteArray& pdf);
