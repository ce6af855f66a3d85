// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// One extraction as a load gives it: the records read, the persons kept and
// sorted, the columns of the label, the kind, the classes, and what the load
// left out. Its owner holds it as a value; the rules that read it take it.
// Reading a file into one is LoadExtraction.h; the ticks are
// SelectionModel.h.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "extraction/DuplicateReport.h"
#include "extraction/ExtractionTables.h"
#include "extraction/HomeColumns.h"
#include "platform/core/Text.h"

// What a load left out or changed, for the user to be told. Lines are data
// lines, counted from the one after the header.
struct LoadReport {
    int32_t kind = kNoKind;   // the ExtractionKind of the load
    int32_t linesRead = 0;    // data lines read as records (at most 600)
    int32_t linesNotRead = 0; // data lines beyond the 600th record
    int32_t personsKept = 0;  // persons once duplicates were removed
    // Records of a person already read: the same name and first name, and
    // the same address (guardians) or class and birth date (pupils).
    int32_t duplicatesRemoved = 0;
    int32_t classesNotListed = 0; // distinct classes beyond the 31st
    int32_t endLine = 0;          // line number in the file of the line that ended the records
    int32_t linesAfterEnd = 0;    // lines after it that are not of its kind, not read
    bool readAsUtf8 = false;
    // Characters read from UTF-8 as "?" in the label columns of the persons kept.
    int32_t charactersReplaced = 0;
    bool endedByMark = false;       // the records ended at an end of file mark (1A), at endLine
    int32_t linesFromCp1252 = 0;    // lines of a UTF-8 file read as Windows-1252
    int32_t headerColumns = 0;      // titles of the header
    int32_t columnsBeyondLimit = 0; // label columns beyond kMaxFieldsPerRecord, read as empty
    // The label titles of its kind that the header lacks, as a header names
    // them ("CP responsable"), in UTF-8: those lines of the labels stay empty.
    std::vector<std::string> missingTitles;
    bool markInsideLine = false;    // the mark at endLine stood inside the line, after its text
    bool restOfLineNotRead = false; // and something other than blanks followed it on that line
    int32_t linesFromUtf8 = 0;      // lines of a Windows-1252 file read as UTF-8
    int32_t linesAlsoUtf8 = 0;      // lines read as Windows-1252 that also read as UTF-8
    int32_t firstLineAlsoUtf8 = 0;  // the line number of the first of them
    int32_t linesBadlyQuoted = 0;   // lines with a quoted field not closed, or closed amiss
    int32_t firstLineBadlyQuoted = 0;
    int32_t nulBytesDropped = 0; // bytes 00 inside the fields, dropped
    int32_t fieldsCut = 0;       // label fields longer than kMaxLabelFieldLength, cut
    // Titles read as a label title they match only once their accents are
    // set aside (as written, and the title they were read as), in UTF-8.
    std::vector<std::pair<std::string, std::string>> titlesReadAs;
    // The titles and classes that stood between no-break spaces, as they read
    // once those are taken off ("le titre « Classe »", "la classe « CM2 »").
    std::vector<std::string> noBreakSpacesTrimmed;
    // Quoted cells closed only past kMaxQuotedFieldLines lines, whose lines
    // were each read as a record, and the first one's first and last lines.
    int32_t longCells = 0;
    std::pair<int32_t, int32_t> firstLongCell{0, 0};
    // Every line dropped as a duplicate, in file order.
    std::vector<DroppedDuplicate> duplicates;
    // Lines that repeat a guardian already read for another of its children:
    // merged into that guardian, their children's classes added.
    int32_t childRepeats = 0;
    // Persons kept who share their name and first name with another person
    // kept (another address, class or birth date), and those names, once
    // each, in file order.
    int32_t namesakesKept = 0;
    std::vector<Text> namesakes;
    // The separator of a file whose columns are not separated by ";" (',' or
    // '\t'), read all the same; 0 for ";".
    char separator = 0;
};

struct Extraction {
    // The data lines read as records, in file order (at most kMaxRecords).
    std::vector<Record> RawTable;
    // The persons: the records left once duplicates are dropped, each whole,
    // sorted by name.
    std::vector<Record> PersonTable;
    ColumnMapRecord ColumnMap{-1, -1, -1, -1, -1};
    int32_t ExtractionKind = kNoKind;
    // The pupils' classes, or the classes of the guardians' children, in the
    // order they first appear, at most kMaxClasses.
    std::vector<Text> ClassList;
    LoadReport Report;
    // The file it was read from, as the load was told its name (a path in
    // the file system's form); empty when it was not told one.
    std::string Path;
    // Of a guardians extraction: the civility's column (-1: none), the
    // columns of the children's classes (ChildClasses.h), and for each
    // person the classes of its children, from every line it stands on.
    // Of teachers, the civility's column and their own class columns stand
    // in the same places.
    int32_t CivilityColumn = -1;
    std::vector<int32_t> ChildClassColumns;
    std::vector<int32_t> ChildNameColumns;
    // Of a pupils extraction: the birth date's column (-1: none), which tells
    // two pupils of one name and class apart.
    int32_t BirthDateColumn = -1;
    std::vector<std::vector<Text>> ChildClasses; // one per PersonTable row
    // The country's column of an address kind (-1: none).
    int32_t CountryColumn = -1;
    // Of a pupils extraction, the columns of each home the file gives
    // (HomeColumns.h), in their order: "Adresse1", then "Adresse2".
    std::vector<HomeColumns> Homes;

    int32_t PersonCount() const { return static_cast<int32_t>(PersonTable.size()); }
    int32_t ClassCount() const { return static_cast<int32_t>(ClassList.size()); }
    // Whether the persons are chosen by class through their children, or,
    // teachers, through their own classes.
    bool HasChildClasses() const {
        return IsAddressKind(ExtractionKind) && !ChildClassColumns.empty();
    }
};

// "Name, blank, first name" of the person at row.
Text PersonName(const Extraction& extraction, int32_t row);
