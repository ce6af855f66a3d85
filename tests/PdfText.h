// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What a PDF holds, read back with poppler's command-line tools.

#include <string>
#include <vector>

#include <QByteArray>
#include <QImage>

struct PdfWord {
    int page;    // from 1
    double xMin; // points from the page's left edge
    double xMax;
    double yMin;
    std::string text; // UTF-8
    double yMax = 0;  // its height goes with its font size
    bool operator==(const PdfWord&) const = default;
};

std::vector<PdfWord> PdfWords(const std::string& path);
int PdfPages(const std::string& path);
std::string PdfTitle(const std::string& path);

// The words of each text line of a page, joined by blanks, top to bottom;
// words of equal height on the page make one line, so a sheet of one column
// gives the label lines as they were printed.
std::vector<std::string> PdfLines(const std::string& path, int page);

// One page drawn by poppler in shades of grey, at dotsPerInch.
QImage PdfPageImage(const std::string& path, int page, int dotsPerInch);

// What a reader of a PDF sees: each word in its place, and each page drawn.
// Two documents that agree here are the same to the eye, whatever the bytes
// that a version of Qt writes differently (identifiers, dates, object order).
struct PdfSeen {
    std::vector<PdfWord> words;
    std::vector<QImage> pages;
    bool operator==(const PdfSeen&) const = default;
};
PdfSeen SeenInPdf(const QByteArray& bytes, int dotsPerInch);

struct ProcessResult {
    int status;
    std::string out;
    std::string err;
};
// Runs program to its end; unset names variables taken out of its environment.
ProcessResult RunProcess(const std::string& program, const std::vector<std::string>& arguments,
                         const std::string& workingFolder = {},
                         const std::vector<std::string>& unset = {});
