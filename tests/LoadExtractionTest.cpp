// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#include "extraction/LoadExtraction.h"

#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <vector>

#include "FailingLineSource.h"
#include "KindTitles.h"
#include "extraction/Extraction.h"
#include "extraction/LoadReport.h"
#include "extraction/Selection.h"
#include "platform/core/Cp1252.h"
#include "platform/core/IoError.h"
#include "platform/core/TextFileReader.h"

namespace {

struct Columns {
    int32_t name, first, line2, line3, suffix;
    bool operator==(const Columns&) const = default;
};

Columns ColumnsOf(const ColumnMapRecord& map) {
    return {map.NameColumn, map.FirstNameColumn, map.Line2Column, map.Line3Column,
            map.Line3SuffixColumn};
}

void PrintTo(const Columns& c, std::ostream* os) {
    *os << "{" << c.name << "," << c.first << "," << c.line2 << "," << c.line3 << "," << c.suffix
        << "}";
}

class Reader : public testing::Test {
protected:
    void SetUp() override { notified.clear(); }

    // What a load gave becomes the extraction the test reads; a failed one
    // leaves it as it was.
    LoadReport Keep(::Extraction extraction) {
        loaded = std::move(extraction);
        return loaded.Report;
    }

    int32_t PersonCount() const { return loaded.PersonCount(); }
    int32_t ClassCount() const { return loaded.ClassCount(); }

    ::Extraction loaded;
    const std::vector<Record>& RawTable = loaded.RawTable;
    const std::vector<Record>& PersonTable = loaded.PersonTable;
    const ColumnMapRecord& ColumnMap = loaded.ColumnMap;
    const int32_t& ExtractionKind = loaded.ExtractionKind;
    const std::vector<Text>& ClassList = loaded.ClassList;

    LoadReport Load(const std::string& bytes) {
        TextBufferReader reader(bytes);
        return Keep(LoadExtraction(reader, [this](int32_t kind) { notified.push_back(kind); }));
    }

    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (int32_t i = 0; i < PersonCount(); ++i) {
            names.push_back(PersonName(loaded, i));
        }
        return names;
    }

    std::vector<std::string> Classes() const {
        return {ClassList.begin(), ClassList.begin() + ClassCount()};
    }

    std::vector<int32_t> notified;
};

const std::string kGuardianHeader =
    "Nom responsable;Pr\xE9nom responsable;Adresse responsable;CP responsable;Commune responsable";
const std::string kPupilHeader = "Nom \xE9l\xE8ve;Pr\xE9nom \xE9l\xE8ve;Niveau;Classe";

struct HeaderCase {
    const char* name;
    std::string header;
    int32_t kind;
    Columns columns;
};

void PrintTo(const HeaderCase& c, std::ostream* os) {
    *os << c.name;
}

class HeaderRecognition : public Reader, public testing::WithParamInterface<HeaderCase> {};

// A header that names no name title is no extraction: the load is refused
// and leaves the previous one as it was.
TEST_P(HeaderRecognition, SetsKindAndColumns) {
    if (GetParam().kind == 0) {
        Load(kPupilHeader + "\nA;a;CP;CP-A\n");
        notified.clear();
        EXPECT_THROW(Load(GetParam().header + "\r\n"), NotAnExtraction);
        EXPECT_TRUE(notified.empty());
        EXPECT_EQ(ExtractionKind, kPupils);
        EXPECT_EQ(ColumnsOf(ColumnMap), (Columns{0, 1, 2, 3, -1}));
        EXPECT_EQ(PersonCount(), 1);
        return;
    }
    Load(GetParam().header + "\r\n");
    EXPECT_EQ(ExtractionKind, GetParam().kind);
    EXPECT_EQ(ColumnsOf(ColumnMap), GetParam().columns);
    EXPECT_EQ(notified, std::vector<int32_t>{GetParam().kind});
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HeaderRecognition,
    testing::Values(
        HeaderCase{"Guardians", kGuardianHeader, 1, {0, 1, 2, 3, 4}},
        HeaderCase{"GuardiansFinalSemicolon", kGuardianHeader + ";", 1, {0, 1, 2, 3, 4}},
        HeaderCase{"GuardiansAccentedName",
                   "NOM R\xC9SPONSABLE;Nom r\xE9sponsable",
                   1,
                   {0, -1, -1, -1, -1}},
        HeaderCase{"PupilsPlain", "NOM ELEVE;PRENOM ELEVE;NIVEAU;CLASSE;", 2, {0, 1, 2, 3, -1}},
        HeaderCase{"PupilsCurrentExport",
                   "Nom \xE9l\xE8ve;Pr\xE9nom \xE9l\xE8ve;Niveau;Libell\xE9 classe",
                   2,
                   {0, 1, 2, 3, -1}},
        HeaderCase{
            "PrenomEleveLowerAccents", "Nom El\xE8ve;Pr\xE9nom El\xE8ve", 2, {0, 1, -1, -1, -1}},
        // Titles in capitals keep their accents capital too.
        HeaderCase{"UpperCaseAccents",
                   "NOM ELEVE;PR\xC9NOM \xC9L\xC8VE;NIVEAU;LIBELL\xC9 CLASSE",
                   2,
                   {0, 1, 2, 3, -1}},
        HeaderCase{"UpperCaseAccentedName", "NOM \xC9L\xC8VE;PRENOM ELEVE", 2, {0, 1, -1, -1, -1}},
        HeaderCase{"UpperCaseAccentedGuardians",
                   "NOM RESPONSABLE;PR\xC9NOM RESPONSABLE",
                   1,
                   {0, 1, -1, -1, -1}},
        HeaderCase{"TitlesLeftOfNameTitle",
                   "Classe;Niveau;Pr\xE9nom \xE9l\xE8ve;x;Nom \xE9l\xE8ve",
                   2,
                   {4, 2, 1, 0, -1}},
        HeaderCase{"LeftmostNameTitleDecidesPupils",
                   "Nom eleve;Nom responsable;Prenom responsable;Adresse responsable;Niveau",
                   2,
                   {0, -1, 4, -1, -1}},
        HeaderCase{"LeftmostNameTitleDecidesGuardians",
                   "Classe;Nom responsable;Nom eleve;Prenom eleve;CP responsable",
                   1,
                   {1, -1, -1, 4, -1}},
        HeaderCase{"RightmostDuplicatesLeftmostName",
                   "Nom eleve;Classe;Prenom eleve;Nom eleve;Classe;Libell\xE9 classe;Prenom eleve",
                   2,
                   {0, 6, -1, 5, -1}},
        HeaderCase{"ClassRightmostOfEitherSpelling",
                   "Nom eleve;Libell\xE9 classe;Classe",
                   2,
                   {0, -1, -1, 2, -1}},
        HeaderCase{
            "CaseMix", "nOm ReSpOnSaBlE;pReNoM rEsPoNsAbLe;cp RESPONSABLE", 1, {0, 1, -1, 2, -1}},
        HeaderCase{
            "QuotesRemoved", "\"Nom eleve\";\"Pre\"nom eleve\";\"Niveau\"", 2, {0, 1, 2, -1, -1}},
        HeaderCase{"ByteOrderMarkBeforeWindows1252IsDropped",
                   "\xEF\xBB\xBFNom responsable;Pr\xE9nom responsable",
                   1,
                   {0, 1, -1, -1, -1}},
        // Blanks, tabs and no-break spaces around a title, as a spreadsheet
        // may leave them.
        HeaderCase{"BlanksAroundTitlesTrimmed",
                   "Nom eleve; Prenom eleve;Niveau ;\tClasse\xA0",
                   2,
                   {0, 1, 2, 3, -1}},
        HeaderCase{"BlanksAroundGuardianTitlesTrimmed",
                   " Nom responsable ;Pr\xE9nom responsable;Adresse responsable;CP "
                   "responsable;Commune responsable ",
                   1,
                   {0, 1, 2, 3, 4}},
        HeaderCase{"BlanksInsideATitleStay",
                   "Nom  responsable;Nom responsable;Prenom\xA0responsable",
                   1,
                   {1, -1, -1, -1, -1}},
        HeaderCase{
            "NoNameTitle", "Prenom eleve;Classe;Adresse responsable", 0, {-1, -1, -1, -1, -1}},
        HeaderCase{"EmptyHeader", "", 0, {-1, -1, -1, -1, -1}}),
    [](const testing::TestParamInfo<HeaderCase>& info) { return info.param.name; });

// A field that begins with a double quote reads as a spreadsheet writes it;
// every other field as the plain rule reads it: quotes removed, and the
// text after the last ";" kept as it is.
TEST_F(Reader, DataLinesFollowTheQuoteRule) {
    const struct {
        const char* name;
        std::string line;
        std::vector<std::string> fields;
        bool badlyQuoted = false; // told: a quoted field not closed, or closed amiss
    } cases[] = {
        {"Mixed",
         "\"DUPONT\";Jo\"\"e;\" 3 rue\";; ;\"Paris\"",
         {"DUPONT", "Joe", " 3 rue", "", " ", "Paris", ""}},
        {"EveryTextQuoted",
         "\"DUPONT\";\"Jean\";\"1 rue\";\"59000\";\"LILLE\"",
         {"DUPONT", "Jean", "1 rue", "59000", "LILLE", ""}},
        {"SemicolonInsideQuotes", "\"Paul; dit Polo\";Jean;x", {"Paul; dit Polo", "Jean", "x", ""}},
        {"DoubledQuotes", "\"Paul \"\"Polo\"\"\";\"\"\"\"", {"Paul \"Polo\"", "\"", ""}},
        {"EmptyQuoted", "\"\";B;\"\"", {"", "B", ""}},
        {"TextAfterTheClosingQuote", "\"A\"b\"c;d", {"Abc", "d", ""}, true},
        // The closing quote is followed by something else than ";": the
        // field reads by the plain rule and keeps the fields after it.
        {"QuoteClosedAmissSwallowsNothing",
         "\"DUPONT;Jean;12 rue \"du\" port;75001;PARIS",
         {"DUPONT", "Jean", "12 rue du port", "75001", "PARIS", ""},
         true},
        {"QuoteClosedAmissWithSemicolonInside", "\"A;B\" x;C", {"A", "B x", "C", ""}, true},
        {"SemicolonInsideClosedQuotesStays",
         "\"B\xE2t. B; esc. 2\";59000",
         {"B\xE2t. B; esc. 2", "59000", ""}},
        {"UnclosedQuoteReadsAsBefore", "\"Paul;Jean", {"Paul", "Jean", ""}, true},
        {"UnclosedLastQuoteKept", "A;\"Jean", {"A", "\"Jean", ""}, true},
        {"UnquotedLastFieldKeepsItsQuotes", "A;B;x \"y\"", {"A", "B", "x \"y\"", ""}},
        {"QuoteNotFirstIsPlain", "A; \"B;C\";D", {"A", " B", "C", "D", ""}},
        {"FinalSemicolonAfterQuoted", "A;\"B\";", {"A", "B", ""}},
    };
    for (const auto& c : cases) {
        const LoadReport report = Load(kGuardianHeader + "\n" + c.line + "\n");
        ASSERT_EQ(PersonCount(), 1) << c.name;
        for (std::size_t f = 0; f < c.fields.size(); ++f) {
            EXPECT_EQ(PersonTable[0][f], c.fields[f]) << c.name << " field " << f;
        }
        EXPECT_EQ(report.linesBadlyQuoted, c.badlyQuoted ? 1 : 0) << c.name;
        EXPECT_EQ(report.firstLineBadlyQuoted, c.badlyQuoted ? 2 : 0) << c.name;
    }
}

// A cell of a spreadsheet that holds a line break: the quoted field goes on
// on the next lines, when one of the next few lines closes it. An address
// cell keeps each line (trimmed) as a line of its own; the others are
// joined with a blank (LetterTitlesTest).
TEST_F(Reader, AQuotedFieldGoesOnOverTheLinesThatCloseIt) {
    const struct {
        const char* name;
        std::string lines;
        std::vector<std::string> names;
        // In name order; a field left open stands last on its line and keeps
        // its quote, as the text after the last ";" does.
        std::vector<std::string> addresses;
        int32_t endLine, badlyQuoted;
        std::pair<int32_t, int32_t> longCell{0, 0}; // the lines of a cell too long
    } cases[] = {
        {"TwoLines",
         "DUPONT;Jean;\"12 rue du Port\r\nB\xE2t. B\";75001;PARIS\r\nMARTIN;L\xE9"
         "a;1 rue;69001;LYON\r\n\r\n",
         {"DUPONT Jean", "MARTIN L\xE9"
                         "a"},
         {"12 rue du Port\nB\xE2t. B", "1 rue"},
         5,
         0},
        {"ThreeLinesAndBlanks",
         "DUPONT;Jean;\"12 rue\n  esc. 2 \n\tB\xE2t. B\";75001;PARIS\n\n",
         {"DUPONT Jean"},
         {"12 rue\nesc. 2\nB\xE2t. B"},
         5,
         0},
        {"NoLineClosesIt",
         "DUPONT;Jean;\"12 rue\nA;a;1;2;3\nB;b;1;2;3\nC;c;1;2;3\nD;d;1;2;3\nE;e;1;2;3\nF\";f\n\n",
         {"A a", "B b", "C c", "D d", "DUPONT Jean", "E e", "F f"},
         {"1", "1", "1", "1", "\"12 rue", "1", ""},
         9,
         0,
         {2, 8}},
        {"NoLineEverClosesIt",
         "DUPONT;Jean;\"12 rue\nA;a;1;2;3\nB;b;1;2;3\nC;c;1;2;3\nD;d;1;2;3\nE;e;1;2;3\nF;f\n\n",
         {"A a", "B b", "C c", "D d", "DUPONT Jean", "E e", "F f"},
         {"1", "1", "1", "1", "\"12 rue", "1", ""},
         9,
         1},
        {"ABlankLineEndsTheRecordsAllTheSame",
         "DUPONT;Jean;\"12 rue\n\nB\xE2t. B\";75001\n",
         {"DUPONT Jean"},
         {"\"12 rue"},
         3,
         1},
    };
    for (const auto& c : cases) {
        const LoadReport report = Load(kGuardianHeader + "\n" + c.lines);
        EXPECT_EQ(Names(), c.names) << c.name;
        std::vector<std::string> addresses;
        for (const Record& person : PersonTable) {
            addresses.push_back(person[2]);
        }
        EXPECT_EQ(addresses, c.addresses) << c.name;
        EXPECT_EQ(report.endLine, c.endLine) << c.name;
        EXPECT_EQ(report.linesBadlyQuoted, c.badlyQuoted) << c.name;
        EXPECT_EQ(report.firstLongCell, c.longCell) << c.name;
        if (c.longCell.first > 0) {
            const std::vector<std::string> warnings = LoadWarnings(report);
            EXPECT_NE(std::find(warnings.begin(), warnings.end(),
                                "La ligne n° 2 ouvre un champ entre guillemets qui ne se ferme "
                                "qu'à la ligne n° 8 : une cellule de plus de 5 lignes n'est pas "
                                "lue comme une seule, et les lignes n° 2 à 8 ont été lues "
                                "chacune comme une personne."),
                      warnings.end())
                << c.name;
        }
    }
    Load(kGuardianHeader + "\nDUPONT;Jean;\"12 rue\r\nB\xE2t. B\";75001;PARIS\r\n");
    EXPECT_EQ(PersonTable[0][3], "75001");
    EXPECT_EQ(PersonTable[0][4], "PARIS");
}

// A byte 00 is dropped from its field, so that the listing, the messages and
// the label show the same text; a label field longer than a label can ever
// show is cut, and both are told.
TEST_F(Reader, NulBytesAndOverlongLabelFields) {
    const std::string longName(300, 'N');
    const std::string longRemark(1000, 'r');
    const LoadReport report =
        Load(kGuardianHeader + ";Remarque\nDUP" + std::string(1, '\0') + "ONT;Je" +
             std::string(1, '\0') + "an;1 rue;59000;LILLE;x\n" + longName + ";a;" + longName +
             ";59000;LILLE;" + longRemark + "\n");
    ASSERT_EQ(PersonCount(), 2);
    EXPECT_EQ(PersonTable[0][0], "DUPONT");
    EXPECT_EQ(PersonTable[0][1], "Jean");
    EXPECT_EQ(report.nulBytesDropped, 2);
    EXPECT_EQ(PersonTable[1][0], std::string(kMaxLabelFieldLength, 'N'));
    EXPECT_EQ(PersonTable[1][2], std::string(kMaxLabelFieldLength, 'N'));
    EXPECT_EQ(PersonTable[1][5], longRemark);
    EXPECT_EQ(report.fieldsCut, 2);
}

// A header that names the kind but lacks a label title prints labels with
// that line empty: the report names the titles as a header writes them.
TEST_F(Reader, MissingLabelTitlesAreNamed) {
    const struct {
        std::string header;
        std::vector<std::string> missing;
    } cases[] = {
        {kGuardianHeader, {}},
        {kPupilHeader, {}},
        {"Nom responsable",
         {"Prénom responsable", "Adresse responsable", "CP responsable", "Commune responsable"}},
        {"Nom responsable;Pr\xE9nom responsable;Adresse responsable",
         {"CP responsable", "Commune responsable"}},
        {"Nom \xE9l\xE8ve;Classe", {"Prénom élève", "Niveau"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Load(c.header + "\nA;a;b;c;d\n").missingTitles, c.missing) << c.header;
    }
}

// Which lines were read in the other encoding than the file's, by line.
TEST_F(Reader, LinesReadInTheOtherEncodingAreCounted) {
    const LoadReport utf8Line = Load(kGuardianHeader + "\nL\xC9ON;L\xE9o\nCAF\xC3\x89;Z\n");
    EXPECT_FALSE(utf8Line.readAsUtf8);
    EXPECT_EQ(utf8Line.linesFromUtf8, 1);
    EXPECT_EQ(utf8Line.linesFromCp1252, 0);
    EXPECT_EQ(Names()[0], "CAF\xC9 Z");

    const LoadReport alsoUtf8 = Load(kGuardianHeader + "\nL\xC9ON;L\xE9o\n\xC9\xA0LOISE;Z\n");
    EXPECT_FALSE(alsoUtf8.readAsUtf8);
    EXPECT_EQ(alsoUtf8.linesAlsoUtf8, 1);
    EXPECT_EQ(alsoUtf8.firstLineAlsoUtf8, 3);
    EXPECT_EQ(alsoUtf8.charactersReplaced, 0);
    EXPECT_EQ(Names()[0], "\xC9\xA0LOISE Z");
}

TEST_F(Reader, LineEndsAndEndOfFileMark) {
    Load(kPupilHeader + "\r\nA;a;CP;c1\nB;b;CE1;c2\r\n\x1A"
                        "C;c;CM2;c3\n");
    EXPECT_EQ(Names(), (std::vector<std::string>{"A a", "B b"}));
    // Lone CRs, as older spreadsheets end their lines.
    const LoadReport cr = Load(kPupilHeader + "\rB;b;CE1;c2\rA;a;CP;c1\r\rC;c;CM2;c3\r");
    EXPECT_EQ(Names(), (std::vector<std::string>{"A a", "B b"}));
    EXPECT_EQ(ColumnsOf(ColumnMap), (Columns{0, 1, 2, 3, -1}));
    EXPECT_EQ(cr.endLine, 4);
    EXPECT_EQ(cr.linesAfterEnd, 1);
    // Line ends that other tools write: CR CR LF and LF CR, each one line end.
    for (const std::string end : {"\r\r\n", "\n\r"}) {
        const LoadReport report = Load(kPupilHeader + end + "B;b;CE1;c2" + end + "A;a;CP;c1" + end +
                                       end + "C;c;CM2;c3" + end);
        EXPECT_EQ(Names(), (std::vector<std::string>{"A a", "B b"}));
        EXPECT_EQ(report.endLine, 4);
        EXPECT_EQ(report.linesAfterEnd, 1);
    }
    // A mark inside a line ends the reading there: the line's text before it
    // is read, the rest is told.
    const LoadReport cut = Load(kPupilHeader + "\nA;a;CP;c1\x1A;ignored\nB;b;CE1;c2");
    EXPECT_EQ(PersonTable[0][3], "c1");
    EXPECT_EQ(PersonTable[0][4], "");
    EXPECT_EQ(PersonCount(), 1);
    EXPECT_EQ(cut.endLine, 2);
    EXPECT_TRUE(cut.restOfLineNotRead);
    EXPECT_EQ(cut.linesAfterEnd, 1);
}

TEST_F(Reader, RecordsEndAtBlankOrSemicolonOnlyLine) {
    for (const std::string ending : {"\r\n", " \t \r\n", ";;;\r\n", " ;;\t\r\n"}) {
        Load(kGuardianHeader + "\r\nA;a\r\n" + ending + "B;b\r\n");
        EXPECT_EQ(Names(), std::vector<std::string>{"A a"}) << ending;
    }
    Load(kGuardianHeader + "\r\nA;a\r\n; ;\r\n"); // a blank between two ";" is no end
    EXPECT_EQ(PersonCount(), 2);
    Load(kGuardianHeader + "\r\nA;a\r\n;x\r\n");
    EXPECT_EQ(PersonCount(), 2);
}

TEST_F(Reader, ShortLineLeavesNoFieldOfAnEarlierLoad) {
    Load(kGuardianHeader + "\nA;a;1 rue;75001;PARIS;extra\n");
    Load(kGuardianHeader + "\nB;b\n");
    ASSERT_EQ(PersonCount(), 1);
    for (int f = 2; f < kFieldsPerRecord; ++f) {
        EXPECT_EQ(PersonTable[0][static_cast<std::size_t>(f)], "") << f;
    }
}

TEST_F(Reader, DuplicatesKeepTheFirstAndClassesOfBoth) {
    Load(kPupilHeader + "\nMARTIN;L\xE9o;CP;CP-A\nMARTIN;L\xE9o;CE1;CE1-B\nmartin;L\xE9o;CP;CP-A\n"
                        "MARTIN;Leo;CP;CP-A\nMARTIN;L\xE9o;CP;CP-A\n");
    // Names compare byte for byte, though the French order holds them close;
    // the MARTIN Léo of CE1-B is a namesake of the one of CP-A, kept, and the
    // last line is the first one again. The classes keep the order of the file.
    EXPECT_EQ(Names(), (std::vector<std::string>{"MARTIN Leo", "martin L\xE9o", "MARTIN L\xE9o",
                                                 "MARTIN L\xE9o"}));
    EXPECT_EQ(PersonTable[2][3], "CP-A");
    EXPECT_EQ(PersonTable[3][3], "CE1-B");
    EXPECT_EQ(loaded.Report.duplicatesRemoved, 1);
    EXPECT_EQ(loaded.Report.namesakesKept, 2);
    EXPECT_EQ(Classes(), (std::vector<std::string>{"CP-A", "CE1-B"}));
}

TEST_F(Reader, ADuplicateIsTheSamePersonAndANamesakeIsKept) {
    const std::string pupilsWithBirthDates = "Nom \xE9l\xE8ve;Pr\xE9nom \xE9l\xE8ve;Date naissance;"
                                             "Niveau;Classe\n";
    const struct {
        const char* name;
        std::string file;
        int32_t persons, duplicates, namesakes, childRepeats;
    } cases[] = {
        {"two mothers of one name in two towns",
         kGuardianHeader + "\nMARTIN;Aur\xE9lie;3 rue Haute;59000;LILLE"
                           "\nMARTIN;Aur\xE9lie;8 rue Basse;62200;BOULOGNE\n",
         2, 0, 2, 0},
        {"the same mother twice, her address written another way",
         kGuardianHeader + "\nMARTIN;Aur\xE9lie;3 rue Haute;59000;LILLE"
                           "\nMARTIN;Aur\xE9lie;3, RUE HAUTE;59000;Lille\n",
         1, 1, 0, 0},
        {"a namesake and a duplicate of the first",
         kGuardianHeader + "\nMARTIN;Aur\xE9lie;3 rue Haute;59000;LILLE"
                           "\nMARTIN;Aur\xE9lie;8 rue Basse;62200;BOULOGNE"
                           "\nMARTIN;Aur\xE9lie;3 rue Haute;59000;LILLE\n",
         2, 1, 2, 0},
        {"pupils of one name in two classes",
         kPupilHeader + "\nMARTIN;Hugo;CP;CP-A\nMARTIN;Hugo;CE1;CE1-B\n", 2, 0, 2, 0},
        {"pupils of one name, class and birth date",
         pupilsWithBirthDates + "MARTIN;Hugo;03/02/2019;CP;CP-A\nMARTIN;Hugo;03/02/2019;CP;CP-A\n",
         1, 1, 0, 0},
        {"pupils of one name and class, born apart",
         pupilsWithBirthDates + "MARTIN;Hugo;03/02/2019;CP;CP-A\nMARTIN;Hugo;11/09/2019;CP;CP-A\n",
         2, 0, 2, 0},
        {"a guardian on one line a child, and one line twice",
         "Nom responsable;Pr\xE9nom responsable;Adresse responsable;CP responsable;"
         "Commune responsable;Nom \xE9l\xE8ve;Pr\xE9nom \xE9l\xE8ve;Classe\n"
         "AUBRIOT;Mick;12 rue des Lilas;75013;PARIS;AUBRIOT;L\xE9o;CM1\n"
         "AUBRIOT;Mick;12 rue des Lilas;75013;PARIS;AUBRIOT;Jade;CP\n"
         "AUBRIOT;Mick;12 rue des Lilas;75013;PARIS;AUBRIOT;Jade;CP\n",
         1, 1, 0, 1},
    };
    for (const auto& c : cases) {
        const LoadReport report = Load(c.file);
        EXPECT_EQ(PersonCount(), c.persons) << c.name;
        EXPECT_EQ(report.duplicatesRemoved, c.duplicates) << c.name;
        EXPECT_EQ(report.namesakesKept, c.namesakes) << c.name;
        EXPECT_EQ(report.childRepeats, c.childRepeats) << c.name;
        EXPECT_EQ(report.linesRead, c.persons + c.duplicates + c.childRepeats) << c.name;
    }
}

// Names and first names in the French order that the list must read, with
// why each stands where it does.
struct OrderedName {
    const char* name;
    const char* firstName;
};
// clang-format off
const OrderedName kFrenchOrder[] = {
    {"COTE", "Ana"},          // the letters first, unaccented before accented
    {"COT\xC9", "Ana"},       // the last accent weighs least
    {"C\xD4TE", "Ana"},
    {"C\xD4T\xC9", "Ana"},
    {"d'ARGENSON", "Paul"},   // under D: the apostrophe before every letter
    {"D'ARGENSON", "Paul"},   // lower case first when only the case differs
    {"DA SILVA", "Ana"},      // a blank before every letter
    {"DARGENT", "Luc"},
    {"DE GAULLE", "Yves"},
    {"DEGAS", "Edgar"},
    {"DUPON", "Zo\xE9"},      // a prefix first, whatever the first name
    {"DUPONT", ""},
    {"DUPONT", "Anne"},
    {"emile", "Anne"},        // É and é under E, after the plain letters
    {"EMILE", "Anne"},
    {"\xE9mile", "Anne"},
    {"\xC9MILE", "Anne"},
    {"JEAN PAUL", "Marc"},    // a blank, then a hyphen, then the letters
    {"JEAN-PIERRE", "Paul"},
    {"JEANNE", "Anna"},
    {"ODIN", "Zo\xE9"},       // Œ as O and E
    {"\x8CUVRAY", "L\xE9" "a"},
    {"OEUVRE", "Abel"},
    {"OFFENBACH", "Jacques"},
    {"ZO\xC9", "Anne"},
    {"zola", "Anne"},
    {"ZOLA", "Anne"},
};
// clang-format on

TEST_F(Reader, SortIsInFrenchOrderOfNameBlankFirstName) {
    // The file holds the names from last to first, and each one's byte order
    // is not its French order (\xC9MILE after ZOLA, d'ARGENSON after ZOLA).
    std::string file = kGuardianHeader + "\n";
    std::vector<std::string> expected;
    for (const OrderedName& entry : kFrenchOrder) {
        expected.push_back(std::string(entry.name) + " " + entry.firstName);
    }
    for (auto entry = std::rbegin(kFrenchOrder); entry != std::rend(kFrenchOrder); ++entry) {
        file += std::string(entry->name) + ";" + entry->firstName + "\n";
    }
    Load(file);
    EXPECT_EQ(Names(), expected);
}

TEST_F(Reader, EqualKeysEndInTheOrderOfTheExchangeProcedure) {
    // "X Y" with "1" and "X" with "Y 1" are two persons with the same key
    // "X Y 1". The exchange of the first with A moves it behind the second,
    // where a stable sort would keep it first.
    Load(kGuardianHeader + "\nX Y;1;first\nX;Y 1;second\nA;a;third\n");
    ASSERT_EQ(PersonCount(), 3);
    EXPECT_EQ(PersonTable[0][2], "third");
    EXPECT_EQ(PersonTable[1][2], "second");
    EXPECT_EQ(PersonTable[2][2], "first");
}

TEST_F(Reader, MissingColumnsReadAsEmptyFields) {
    Load("Nom eleve;Classe\nB;CM1\nA;CP\nA;CP\n");
    EXPECT_EQ(ColumnMap.FirstNameColumn, -1);
    EXPECT_EQ(Names(), (std::vector<std::string>{"A ", "B "})); // the second A is a duplicate
    EXPECT_EQ(Classes(), (std::vector<std::string>{"CM1", "CP"}));

    Load("Nom eleve;Prenom eleve\nB;b\n"); // no class column: one empty class
    EXPECT_EQ(Classes(), std::vector<std::string>{""});
}

TEST_F(Reader, LimitsOfTheTables) {
    std::string lines = kPupilHeader + "\n";
    for (int i = 0; i < 603; ++i) {
        lines += "N" + std::to_string(1000 + i) + ";p;CP;C" + std::to_string(i % 33) + "\n";
    }
    const LoadReport report = Load(lines);
    EXPECT_EQ(PersonCount(), kMaxRecords);
    EXPECT_EQ(report.linesRead, kMaxRecords);
    EXPECT_EQ(report.linesNotRead, 3);
    EXPECT_EQ(ClassCount(), kMaxClasses);
    EXPECT_EQ(report.classesNotListed, 2);
    EXPECT_EQ(ClassList[30], "C30");
    EXPECT_EQ(PersonTable[599][0], "N1599");

    std::string wide = "Nom eleve";
    std::string record = "W";
    for (int f = 1; f < 40; ++f) {
        wide += ";t";
        record += ";" + std::to_string(f);
    }
    const LoadReport clean = Load(wide + "\n" + record + ";40;41\n");
    EXPECT_EQ(clean.linesNotRead, 0);
    EXPECT_EQ(clean.classesNotListed, 0);
    EXPECT_EQ(clean.headerColumns, 40);
    EXPECT_EQ(clean.columnsBeyondLimit, 0);
    EXPECT_EQ(PersonTable[0][20], "20");
    EXPECT_EQ(PersonTable[0][32], "32");
    // As many fields as the header has titles: those beyond have no title.
    ASSERT_EQ(PersonTable[0].size(), 40u);
    EXPECT_EQ(PersonTable[0][39], "39");
    EXPECT_EQ(FieldAt(PersonTable[0], 40), "");
}

TEST_F(Reader, EmptyFileAndHeaderWithoutData) {
    Load(kPupilHeader + "\n");
    try {
        Load("");
        FAIL();
    } catch (const NotAnExtraction& e) {
        EXPECT_EQ(std::string(e.what()),
                  "Le fichier n'est pas une extraction Base-Elèves : " + kNoKindTitles);
    }
    EXPECT_EQ(ExtractionKind, kPupils); // the previous load, kept
    EXPECT_EQ(PersonCount(), 0);
    EXPECT_EQ(ClassCount(), 0);
    EXPECT_EQ(notified, std::vector<int32_t>{2}); // only from the first load

    Load(kGuardianHeader);
    EXPECT_EQ(ExtractionKind, 1);
    EXPECT_EQ(ColumnsOf(ColumnMap), (Columns{0, 1, 2, 3, 4}));
    EXPECT_EQ(PersonCount(), 0);
}

TEST_F(Reader, GuardiansHaveNoClasses) {
    Load(kPupilHeader + "\nA;a;CP;CP-A\n");
    Load(kGuardianHeader + "\nB;b;CP\n");
    EXPECT_EQ(ClassCount(), 0);
}

// A read that fails at any step, the close after the last line included, is
// told with the file's name, and gives no extraction of the lines read
// before it. That the previous extraction stays is the window's to show
// (FouvertureTest), since a load that throws gives nothing to keep.
TEST(LoadExtraction, AReadThatFailsAtAnyStepIsToldAndGivesNoExtraction) {
    const std::string file = kGuardianHeader + "\nX;x\nY;y\nZ;z\n";
    const struct {
        FailingLineSource::Step step;
        int n;
    } failures[] = {{FailingLineSource::Step::ReadLine, 1}, // the header
                    {FailingLineSource::Step::ReadLine, 3},
                    {FailingLineSource::Step::ReadLine, 4}, // the last line
                    {FailingLineSource::Step::AtEnd, 2},
                    {FailingLineSource::Step::Close, 0}};
    for (const auto& failure : failures) {
        FailingLineSource source(file, failure.step, failure.n);
        try {
            LoadExtraction(source);
            ADD_FAILURE() << "no failure told at step " << static_cast<int>(failure.step) << " "
                          << failure.n;
        } catch (const IoError& e) {
            EXPECT_EQ(std::string(e.what()),
                      "« source.csv » : erreur d'entrée-sortie " + std::to_string(EIO) + ".");
        }
    }
}

TEST_F(Reader, MissingFileIsToldInFrenchWithItsName) {
    Load(kGuardianHeader + "\nA;a\n");
    try {
        Keep(LoadExtraction(std::string("/nonexistent/eleves.csv")));
        FAIL();
    } catch (const IoError& e) {
        EXPECT_STREQ(e.what(), "« /nonexistent/eleves.csv » : fichier introuvable.");
        EXPECT_EQ(e.Error(), ENOENT);
    }
    EXPECT_EQ(PersonCount(), 1);
}

TEST_F(Reader, BundledExamplesLoad) {
    const KindListener listener = [this](int32_t kind) { notified.push_back(kind); };
    Keep(LoadExtraction(std::string(PASTILLON_EXAMPLES "/eleves.csv"), listener));
    EXPECT_EQ(ExtractionKind, 2);
    EXPECT_GT(ClassCount(), 2);
    const int32_t pupils = PersonCount();
    Keep(LoadExtraction(std::string(PASTILLON_EXAMPLES "/responsables.csv"), listener));
    EXPECT_EQ(ExtractionKind, 1);
    EXPECT_EQ(notified, (std::vector<int32_t>{2, 1}));
    // The extraction names the file it came from.
    EXPECT_EQ(loaded.Path, PASTILLON_EXAMPLES "/responsables.csv");
    EXPECT_GT(PersonCount(), 5);
    EXPECT_GT(pupils, 5);
}

std::string FileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Everything a load gives the rest of the program.
struct Tables {
    int32_t kind;
    Columns columns;
    std::vector<std::string> classes;
    std::vector<Record> persons;
    bool operator==(const Tables&) const = default;
};

class Utf8Extraction : public Reader {
protected:
    Tables CurrentTables() const {
        return {ExtractionKind, ColumnsOf(ColumnMap), Classes(), PersonTable};
    }

    LoadReport LoadFile(const std::string& bytes) {
        // One file per test: the tests run in parallel processes.
        const std::string path = testing::TempDir() +
                                 testing::UnitTest::GetInstance()->current_test_info()->name() +
                                 ".csv";
        {
            std::ofstream out(path, std::ios::binary);
            out << bytes;
        }
        return Keep(LoadExtraction(path));
    }
};

TEST_F(Utf8Extraction, SameTablesFromWindows1252AndUtf8) {
    for (const std::string path :
         {PASTILLON_EXAMPLES "/eleves.csv", PASTILLON_EXAMPLES "/responsables.csv",
          PASTILLON_TEST_DATA "/typographie.csv"}) {
        const std::string cp1252 = FileBytes(path);
        const LoadReport plain = LoadFile(cp1252);
        const Tables expected = CurrentTables();
        EXPECT_FALSE(plain.readAsUtf8) << path;
        EXPECT_GE(expected.persons.size(), 3u) << path;
        for (const std::string& utf8 :
             {Cp1252ToUtf8(cp1252), "\xEF\xBB\xBF" + Cp1252ToUtf8(cp1252)}) {
            ASSERT_NE(utf8, cp1252);
            const LoadReport report = LoadFile(utf8);
            EXPECT_TRUE(report.readAsUtf8) << path;
            EXPECT_EQ(report.charactersReplaced, 0) << path;
            EXPECT_EQ(report.duplicatesRemoved, plain.duplicatesRemoved) << path;
            EXPECT_TRUE(CurrentTables() == expected) << path;
        }
    }
}

TEST_F(Utf8Extraction, EachLineIsReadInItsOwnEncoding) {
    // A UTF-8 file with one line pasted from a Windows-1252 file: the UTF-8
    // lines read as UTF-8, the other as Windows-1252, and the report says so.
    const LoadReport mixed =
        LoadFile("Nom responsable;Pr\xC3\xA9nom responsable;Adresse responsable\n"
                 "BO\xC3\x8BL;Ana\xC3\xAFs;caf\xC3\xA9\n"
                 "MARTIN;L\xE9"
                 "a;caf\xE9\n"
                 "ZOLA;\xC3\x89mile;1 rue\n");
    EXPECT_TRUE(mixed.readAsUtf8);
    EXPECT_EQ(mixed.linesFromCp1252, 1);
    EXPECT_EQ(ColumnsOf(ColumnMap), (Columns{0, 1, 2, -1, -1}));
    EXPECT_EQ(Names(), (std::vector<std::string>{"BO\xCBL Ana\xEFs",
                                                 "MARTIN L\xE9"
                                                 "a",
                                                 "ZOLA \xC9mile"}));
    EXPECT_EQ(PersonTable[0][2], "caf\xE9");
    EXPECT_EQ(PersonTable[1][2], "caf\xE9");
    EXPECT_EQ(LoadWarnings(mixed).back(),
              "1 ligne n'est pas écrite en UTF-8 comme le reste du fichier : elle a été lue en "
              "Windows-1252.");

    // Without a single UTF-8 line, the file is Windows-1252 as a whole, even
    // where two of its bytes would make a UTF-8 letter amid others that do not.
    const LoadReport plain = LoadFile("Nom responsable;Pr\xE9nom responsable\n"
                                      "BO\xC3\x8BL \xE9;Ana\n");
    EXPECT_FALSE(plain.readAsUtf8);
    EXPECT_EQ(plain.linesFromCp1252, 0);
    EXPECT_EQ(ColumnsOf(ColumnMap), (Columns{0, 1, -1, -1, -1}));
    EXPECT_EQ(PersonTable[0][0], "BO\xC3\x8BL \xE9");
}

TEST_F(Utf8Extraction, CharactersOutsideWindows1252BecomeQuestionMarks) {
    const LoadReport report = LoadFile("Nom responsable;Prénom responsable;Adresse responsable\r\n"
                                       "NGUYỄN;Thị;12 rue de Huế 日本\r\n");
    EXPECT_TRUE(report.readAsUtf8);
    EXPECT_EQ(report.charactersReplaced, 5); // ễ ị ế 日 本
    ASSERT_EQ(PersonCount(), 1);
    EXPECT_EQ(PersonTable[0][0], "NGUY?N");
    EXPECT_EQ(PersonTable[0][1], "Th?");
    EXPECT_EQ(PersonTable[0][2], "12 rue de Hu? ??");
    EXPECT_EQ(LoadWarnings(report).back(),
              "5 caractères ne peuvent pas être imprimés : ils ont été remplacés par « ? ».");

    // Only the records count: not the header, nor what follows a byte 1A
    // on its line, nor the lines after the end of the records.
    const LoadReport cut = LoadFile("Nom responsable;Prénom responsable;Rôle ☎\n"
                                    "NGUYỄN;Thị\x1A☎☎\nLÊ;Ánh\n\nHUỲNH;Ḿ\n");
    EXPECT_EQ(cut.charactersReplaced, 2);
    EXPECT_EQ(cut.linesAfterEnd, 2);
    EXPECT_EQ(PersonCount(), 1);

    // Nor a column that no label prints, nor a duplicate that is dropped.
    const LoadReport kept = LoadFile("Nom responsable;Remarque;Prénom responsable\n"
                                     "NGUYỄN;☎☎;Thị\nNGUYỄN;;Thị\nLÊ;☎;Ḿ\n");
    EXPECT_EQ(kept.charactersReplaced, 3);
    EXPECT_EQ(kept.duplicatesRemoved, 1);
}

TEST_F(Reader, EndOfRecordsIsReported) {
    const struct {
        const char* name;
        std::string lines;
        int32_t persons, endLine, linesAfterEnd;
        bool byMark = false;
        bool restNotRead = false;
    } cases[] = {
        {"NoEndLine", "A;a\nB;b", 2, 0, 0},
        {"BlankAtTheEnd", "A;a\r\nB;b\r\n\r\n", 2, 4, 0},
        {"OnlyEndLinesAfter", "A;a\n\n \t\n;;;\n\n", 1, 3, 0},
        {"LinesAfterTheEnd", "A;a\n;;\nB;b\n\nC;c\n ;x\n", 1, 3, 3},
        {"LinesPastAMarkAfterTheEnd",
         "A;a\n\nB;b\n\x1A"
         "C;c\nD;d\n",
         1, 3, 3},
        {"BlankRightAfterHeader", "\nA;a\n", 0, 2, 1},
        {"MarkEndsTheRecords",
         "A;a\n\x1A"
         "B;b\nC;c\n",
         1, 3, 2, true},
        {"MarkAtTheVeryEnd", "A;a\r\nB;b\r\n\x1A", 2, 4, 0, true},
        {"MarkRightAfterHeader",
         "\x1A"
         "A;a\n\x1A\x1A"
         "B;b",
         0, 2, 2, true},
        {"MarkInsideALineEndsTheRecords", "A;a\x1A;x\nB;b\n", 1, 2, 1, true, true},
        {"MarkInsideALineWithNothingAfterIt", "A;a\x1A\r\nB;b\n", 1, 2, 1, true},
        {"MarkAfterTheLastLineWithoutLineEnd", "A;a\nB;b\x1A", 2, 3, 0, true},
        {"MarkInsideABlankLine",
         "A;a\n \x1A"
         "B;b\n",
         1, 3, 0, true, true},
    };
    for (const auto& c : cases) {
        const LoadReport report = Load(kGuardianHeader + "\n" + c.lines);
        EXPECT_EQ(PersonCount(), c.persons) << c.name;
        EXPECT_EQ(report.linesRead, c.persons) << c.name;
        EXPECT_EQ(report.endLine, c.endLine) << c.name;
        EXPECT_EQ(report.linesAfterEnd, c.linesAfterEnd) << c.name;
        EXPECT_EQ(report.endedByMark, c.byMark) << c.name;
        EXPECT_EQ(report.restOfLineNotRead, c.restNotRead) << c.name;
    }
}

// A mark in the header is on line 1; a line that marks cut counts once
// among the lines not read, whatever holds something.
TEST_F(Reader, MarksAreToldWhereTheyStandAndLinesCountedOnce) {
    const struct {
        const char* name;
        std::string file;
        int32_t endLine, linesAfterEnd;
        bool restNotRead;
    } cases[] = {
        {"MarkInsideTheHeader", "Nom responsable;Pr\xE9nom\x1A;x\nA;a\nB;b\n", 1, 2, true},
        {"MarkEndingTheHeader", "Nom responsable;Pr\xE9nom\x1A\nA;a\nB;b\n", 1, 2, false},
        {"TwoMarksInALineAfterTheEnd",
         kGuardianHeader + "\nA;a\n\nB;b\x1A;c\x1A;d\nC;c\n", 3, 2, false},
        {"TwoMarksInTheLineThatEnds", kGuardianHeader + "\nA;a\x1A;x\x1A;y\nB;b\n", 2, 1, true},
        {"APartAfterABlankPart", kGuardianHeader + "\nA;a\n\n \x1A;d\n", 3, 1, false},
    };
    for (const auto& c : cases) {
        const LoadReport report = Load(c.file);
        EXPECT_EQ(report.endLine, c.endLine) << c.name;
        EXPECT_TRUE(report.endedByMark || c.endLine == 3) << c.name;
        EXPECT_EQ(report.linesAfterEnd, c.linesAfterEnd) << c.name;
        EXPECT_EQ(report.restOfLineNotRead, c.restNotRead) << c.name;
    }
}

// Past the bound, a record whose cell spans lines counts once, as the
// records read do.
TEST_F(Reader, RecordsNotReadAreCountedAsTheRecordsRead) {
    std::string lines = kPupilHeader + "\n";
    for (int i = 0; i < 600; ++i) {
        lines += "N" + std::to_string(1000 + i) + ";p;CP;C\n";
    }
    const struct {
        const char* name;
        std::string after;
        int32_t notRead;
    } cases[] = {
        {"OneLine", "X;x;CP;C\n", 1},
        {"ACellOfThreeLines", "X;\"x\ny\nz\";CP;C\n", 1},
        {"TwoRecordsOfTwoLines", "X;\"x\ny\";CP;C\nY;\"x\ny\";CP;C\n", 2},
    };
    for (const auto& c : cases) {
        const LoadReport report = Load(lines + c.after);
        EXPECT_EQ(report.linesRead, 600) << c.name;
        EXPECT_EQ(report.linesNotRead, c.notRead) << c.name;
    }
}

// An exact title (trimmed, in any case) always wins; a title that matches
// only once its accents are set aside is read when no exact one is there,
// and said.
TEST_F(Reader, TitlesOfOtherAccentsAreReadOnlyWithoutAnExactOne) {
    using ReadAs = std::vector<std::pair<std::string, std::string>>;
    const struct {
        const char* name;
        std::string header;
        int32_t kind;
        Columns columns;
        ReadAs readAs;
    } cases[] = {
        {"NearMissesAlone", "Nom El\xE9ve;Pr\xE9nom \xE9l\xE8ve;Niv\xE9\x61u;Class\xE9", 2,
         {0, 1, 2, 3, -1},
         {{"Nom Eléve", "Nom élève"}, {"Nivéau", "Niveau"}, {"Classé", "Classe"}}},
        {"ExactBesideNearMisses",
         "Nom \xE9l\xE8ve;Pr\xE9nom \xE9l\xE8ve;Niveau;Niv\xE9\x61u;Classe;Class\xE9", 2,
         {0, 1, 2, 4, -1}, {}},
        {"ExactNameAfterANearOne", "Nom El\xE9ve;Nom \xE9l\xE8ve;Pr\xE9nom \xE9l\xE8ve", 2,
         {1, 2, -1, -1, -1}, {}},
        {"ExactFirstNameLeftOfANearOne",
         "Nom responsable;Pr\xE9nom responsable;Pr\xE9nom R\xE9sponsable", 1,
         {0, 1, -1, -1, -1}, {}},
        {"AnExactKindBeforeANearOne", "Nom R\xE8sponsable;Nom \xE9l\xE8ve", 2,
         {1, -1, -1, -1, -1}, {}},
        {"TheDatabasesOwnSpellingIsExact", "NOM R\xC9SPONSABLE;Pr\xE9nom responsable", 1,
         {0, 1, -1, -1, -1}, {}},
    };
    for (const auto& c : cases) {
        const LoadReport report = Load(c.header + "\r\n");
        EXPECT_EQ(ExtractionKind, c.kind) << c.name;
        EXPECT_EQ(ColumnsOf(ColumnMap), c.columns) << c.name;
        EXPECT_EQ(report.titlesReadAs, c.readAs) << c.name;
    }
    const LoadReport report = Load("Nom \xE9l\xE8ve;Pr\xE9nom \xE9l\xE8ve;Niv\xE9\x61u\r\n");
    const std::vector<std::string> warnings = LoadWarnings(report);
    EXPECT_NE(std::find(warnings.begin(), warnings.end(),
                        "Le titre « Nivéau » a été lu comme « Niveau », dont il n'a pas les "
                        "accents."),
              warnings.end());
}

// A class between no-break spaces is the class without them, for the list
// and the choice by class; the report says which titles and classes lost
// them.
TEST_F(Reader, NoBreakSpacesAroundClassesAndTitlesAreTakenOffAndSaid) {
    const LoadReport report =
        Load("Nom \xE9l\xE8ve;Pr\xE9nom \xE9l\xE8ve;Niveau;Classe\xA0\r\n"
             "A;a;CM2;\xA0" "CM2\xA0\r\nB;b;CM2;CM2\r\nC;c;CP; CP\r\n");
    EXPECT_EQ(Classes(), (std::vector<std::string>{"CM2", "CP"}));
    for (int32_t row = 0; row < 2; ++row) {
        EXPECT_TRUE(RowIsInClass(loaded, row, "CM2")) << row;
    }
    EXPECT_TRUE(RowIsInClass(loaded, 2, "CP"));
    EXPECT_EQ(report.noBreakSpacesTrimmed,
              (std::vector<std::string>{"le titre « Classe »", "la classe « CM2 »"}));
    const std::vector<std::string> warnings = LoadWarnings(report);
    EXPECT_NE(std::find(warnings.begin(), warnings.end(),
                        "Des espaces insécables entouraient le titre « Classe » et la classe « "
                        "CM2 » : ils ont été ôtés."),
              warnings.end());

    Load(kGuardianHeader + ";Nom \xE9l\xE8ve;Classe\r\nA;a;1 rue;59000;L;Z;\xA0" "CE1\r\n");
    EXPECT_EQ(Classes(), (std::vector<std::string>{"CE1"}));
}

TEST_F(Reader, DuplicatesAreCounted) {
    const LoadReport report =
        Keep(LoadExtraction(std::string(PASTILLON_EXAMPLES "/responsables.csv")));
    EXPECT_EQ(report.linesRead, 15);
    // LEFÈVRE Céline and ARCELIN Maëlle, twice each at one address.
    EXPECT_EQ(report.duplicatesRemoved, 2);
    EXPECT_EQ(report.namesakesKept, 0);
    EXPECT_EQ(report.personsKept, 13);
    EXPECT_EQ(PersonCount(), 13);
    EXPECT_EQ(report.linesAfterEnd, 0);
    EXPECT_EQ(report.linesNotRead, 0);
}

TEST_F(Reader, FilesSavedWithCommasOrTabsReadAsTheirColumnsSay) {
    const struct {
        const char* name;
        std::string file;
        std::vector<std::string> street; // line 2 of each person, in name order
        char separator;
    } cases[] = {
        {"commas, a quoted comma and a semicolon",
         "Nom responsable,Pr\xE9nom responsable,Adresse responsable,CP responsable,"
         "Commune responsable\nB,b,\"3, rue Haute\",59000,LILLE\nA,a,1 rue; bis,59000,LILLE\n",
         {"1 rue; bis", "3, rue Haute"},
         ','},
        {"commas, an address on two lines",
         "Nom responsable,Pr\xE9nom responsable,Adresse responsable,CP responsable,"
         "Commune responsable\nA,a,\"B\xE2timent C\n18, rue du Disque\",75013,PARIS\n",
         {"B\xE2timent C\n18, rue du Disque"}, // an address keeps its lines
         ','},
        {"tabs, the first cell empty",
         "Civilit\xE9 Responsable\tNom responsable\tPr\xE9nom responsable\tAdresse responsable\t"
         "CP responsable\tCommune responsable\n\tA\ta\t2 rue Basse\t59000\tLILLE\t\n",
         {"2 rue Basse"},
         '\t'},
        {"semicolons with commas in the cells",
         kGuardianHeader + "\nA;a;4, rue Haute;59000;LILLE\n",
         {"4, rue Haute"},
         0},
    };
    for (const auto& c : cases) {
        const LoadReport report = Load(c.file);
        ASSERT_EQ(ExtractionKind, kGuardians) << c.name;
        std::vector<std::string> streets;
        for (const Record& person : PersonTable) {
            streets.push_back(FieldAt(person, ColumnMap.Line2Column));
        }
        EXPECT_EQ(streets, c.street) << c.name;
        EXPECT_EQ(report.separator, c.separator) << c.name;
        const std::vector<std::string> warnings = LoadWarnings(report);
        const auto said = std::count_if(warnings.begin(), warnings.end(), [](const std::string& w) {
            return w.find("et non par des points-virgules") != std::string::npos;
        });
        EXPECT_EQ(said, c.separator != 0 ? 1 : 0) << c.name;
    }
    // Commas without the export's titles are still no extraction.
    EXPECT_THROW(Load("Nom,Pr\xE9nom,Adresse\nA,a,1 rue\n"), NotAnExtraction);
}

TEST_F(Reader, ASpreadsheetWorkbookIsRefusedWithHowToSaveIt) {
    for (const std::string& bytes : {std::string("PK\x03\x04\x14\x00\x06\x00rest", 12),
                                     std::string("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1rest", 12)}) {
        Load(kPupilHeader + "\nA;a;CP;CP-A\n");
        TextBufferReader reader(bytes);
        try {
            Keep(LoadExtraction(reader, {}, "classe.xlsx"));
            FAIL();
        } catch (const SpreadsheetWorkbook& e) {
            EXPECT_STREQ(e.what(), "« classe.xlsx » est un classeur de tableur, pas un fichier "
                                   "CSV : ouvrez-le dans le tableur, enregistrez-le au format "
                                   "CSV, séparateur point-virgule, puis ouvrez ce fichier-là.");
        }
        EXPECT_EQ(PersonCount(), 1); // the load before stays
    }
}

TEST_F(Reader, DuplicatesAndNamesakesAreNamed) {
    const LoadReport report =
        Load(kGuardianHeader + "\nVARNIER;Christiane;18 rue du Disque;75013;PARIS"
                               "\nAUBRIOT;Val\xE9rie;12 rue des Lilas;75013;PARIS"
                               "\nVARNIER;Christiane;5 place Foch;75013;PARIS"
                               "\nAUBRIOT;Val\xE9rie;12, RUE DES LILAS;75013;Paris\n");
    // The same address written another way.
    EXPECT_EQ(report.duplicates, (std::vector<DroppedDuplicate>{{"AUBRIOT Val\xE9rie", "", ""}}));
    EXPECT_EQ(LoadWarnings(report),
              (std::vector<std::string>{
                  "1 ligne en double a été écartée : même nom, même prénom et même adresse "
                  "qu'une personne déjà lue.\n– AUBRIOT Valérie",
                  "2 homonymes gardés : même nom et même prénom, mais pas la même adresse ; "
                  "chacun a son étiquette.\n– VARNIER Christiane"}));
    // Pupils are named without an address.
    Load(kPupilHeader + "\nDUPONT;L\xE9"
                        "a;CM1;CM1 A\nDUPONT;L\xE9"
                        "a;CM1;CM1 A\n");
    EXPECT_EQ(loaded.Report.duplicates, (std::vector<DroppedDuplicate>{{"DUPONT L\xE9"
                                                                        "a",
                                                                        "", ""}}));
}

TEST_F(Reader, TheGuardiansCivilityColumn) {
    Load("Civilit\xE9 Responsable;" + kGuardianHeader + "\nMme;VARNIER;Christiane;;;\n");
    EXPECT_EQ(loaded.CivilityColumn, 0);
    EXPECT_EQ(ColumnsOf(ColumnMap), (Columns{1, 2, 3, 4, 5}));
    Load(kGuardianHeader + "\nVARNIER;Christiane;;;\n");
    EXPECT_EQ(loaded.CivilityColumn, -1);
    Load("Civilit\xE9 Responsable;" + kPupilHeader +
         "\nM.;DUPONT;L\xE9"
         "a;CM1;CM1 A\n");
    EXPECT_EQ(loaded.CivilityColumn, -1); // a pupils extraction has none
}

TEST_F(Reader, LimitCountsLinesWithTheirDuplicates) {
    // 760 lines of 560 persons: the first 600 lines hold 500 persons and 100
    // duplicates; lines 601 to 760 hold the other 60 persons and 100 more
    // duplicates, and are not read. Then a blank line and two more lines.
    std::string lines;
    const auto line = [&](int person) { lines += "P" + std::to_string(person) + ";p\n"; };
    for (int p = 0; p < 500; ++p) {
        line(p);
    }
    for (int p = 0; p < 100; ++p) {
        line(p);
    }
    for (int p = 500; p < 560; ++p) {
        line(p);
    }
    for (int p = 100; p < 200; ++p) {
        line(p);
    }
    const LoadReport report = Load(kGuardianHeader + "\n" + lines + "\nX;x\nY;y\n");
    EXPECT_EQ(report.linesRead, 600);
    EXPECT_EQ(report.linesNotRead, 160);
    EXPECT_EQ(report.duplicatesRemoved, 100);
    EXPECT_EQ(report.personsKept, 500);
    EXPECT_EQ(PersonCount(), 500);
    EXPECT_EQ(report.endLine, 762);
    EXPECT_EQ(report.linesAfterEnd, 2);
    EXPECT_EQ(LoadWarnings(report).at(1),
              "Le fichier dépasse 600 lignes : 600 lignes lues, 160 lignes non lues ; 500 "
              "personnes retenues après suppression des doublons.");
}

// A pupils header of 33 titles with the name, first-name, level and class
// titles at the given columns, and a record line that holds value at each.
struct WideLayout {
    int32_t name = 1, first = 2, level = 3, classe = 4;
};

std::string WideLine(const WideLayout& at, const std::string& name, const std::string& first,
                     const std::string& level, const std::string& classe,
                     int32_t width = kFieldsPerRecord) {
    std::string line;
    for (int32_t f = 0; f < width; ++f) {
        line += f == at.name     ? name
                : f == at.first  ? first
                : f == at.level  ? level
                : f == at.classe ? classe
                                 : "f" + std::to_string(f);
        line += ";";
    }
    return line + "\n";
}

TEST_F(Reader, MappedColumnsAnywhereInTheRecord) {
    for (const int32_t column : {0, 20, 21, 32}) {
        for (int role = 0; role < 4; ++role) {
            WideLayout at;
            int32_t* roles[] = {&at.name, &at.first, &at.level, &at.classe};
            *roles[role] = column;
            const std::string header =
                WideLine(at, "Nom eleve", "Prenom eleve", "Niveau", "Classe");
            const LoadReport report = Load(header + WideLine(at, "MARTIN", "L\xE9o", "CP", "CP-A") +
                                           WideLine(at, "MARTIN", "L\xE9o", "CE1", "CP-A") +
                                           WideLine(at, "DURAND", "Ana", "CE1", "CE1-B"));
            const std::string where =
                "role " + std::to_string(role) + " at " + std::to_string(column);
            ASSERT_EQ(ColumnsOf(ColumnMap), (Columns{at.name, at.first, at.level, at.classe, -1}))
                << where;
            EXPECT_EQ(report.duplicatesRemoved, 1) << where;
            EXPECT_EQ(Names(), (std::vector<std::string>{"DURAND Ana", "MARTIN L\xE9o"})) << where;
            EXPECT_EQ(FieldAt(PersonTable[1], ColumnMap.Line2Column), "CP") << where;
            EXPECT_EQ(FieldAt(PersonTable[1], ColumnMap.Line3Column), "CP-A") << where;
            EXPECT_EQ(Classes(), (std::vector<std::string>{"CP-A", "CE1-B"})) << where;
            EXPECT_EQ(PersonTable[0][32], at.classe == 32  ? "CE1-B"
                                          : at.level == 32 ? "CE1"
                                          : at.first == 32 ? "Ana"
                                          : at.name == 32  ? "DURAND"
                                                           : "f32")
                << where;
        }
    }
}

// A header wider than 33 columns gives records as wide as itself, up to the
// bound; a label column beyond the bound is told and reads as empty.
TEST_F(Reader, EveryTitleOfAWideHeaderIsRead) {
    const struct {
        int32_t width;
        WideLayout at;
        int32_t beyond;
    } cases[] = {
        {34, {33, 2, 3, 4}, 0},
        {60, {40, 41, 59, 33}, 0},
        {kMaxFieldsPerRecord, {0, 1, 2, kMaxFieldsPerRecord - 1}, 0},
        {kMaxFieldsPerRecord + 30, {1, 2, kMaxFieldsPerRecord + 3, 4}, 1},
        {kMaxFieldsPerRecord + 30, {1, kMaxFieldsPerRecord, kMaxFieldsPerRecord + 3, 4}, 2},
    };
    for (const auto& c : cases) {
        const std::string where =
            "width " + std::to_string(c.width) + ", name at " + std::to_string(c.at.name);
        const LoadReport report =
            Load(WideLine(c.at, "Nom eleve", "Prenom eleve", "Niveau", "Classe", c.width) +
                 WideLine(c.at, "MARTIN", "L\xE9o", "CP", "CP-A", c.width) +
                 WideLine(c.at, "DURAND", "Ana", "CE1", "CE1-B", c.width));
        ASSERT_EQ(ColumnsOf(ColumnMap),
                  (Columns{c.at.name, c.at.first, c.at.level, c.at.classe, -1}))
            << where;
        EXPECT_EQ(report.headerColumns, c.width) << where;
        EXPECT_EQ(report.columnsBeyondLimit, c.beyond) << where;
        const auto read = [&](int32_t column, const char* text) {
            return column < kMaxFieldsPerRecord ? std::string(text) : std::string();
        };
        ASSERT_EQ(PersonCount(), 2) << where;
        EXPECT_EQ(Names()[1], "MARTIN " + read(c.at.first, "L\xE9o")) << where;
        EXPECT_EQ(FieldAt(PersonTable[1], ColumnMap.Line2Column), read(c.at.level, "CP")) << where;
        EXPECT_EQ(Classes(), (std::vector<std::string>{"CP-A", "CE1-B"})) << where;
        EXPECT_EQ(PersonTable[0].size(),
                  static_cast<std::size_t>(std::min(c.width, kMaxFieldsPerRecord)))
            << where;
        if (c.beyond > 0) {
            EXPECT_EQ(LoadWarnings(report).at(0),
                      "L'en-tête compte " + std::to_string(c.width) +
                          " colonnes et Pastillon n'en lit que 500 : " + std::to_string(c.beyond) +
                          (c.beyond > 1
                               ? " colonnes utiles aux étiquettes sont au-delà et restent vides."
                               : " colonne utile aux étiquettes est au-delà et reste vide."));
        } else {
            EXPECT_TRUE(LoadWarnings(report).empty()) << where;
        }
    }
}

} // namespace
