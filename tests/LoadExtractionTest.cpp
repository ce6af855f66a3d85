#include "extraction/LoadExtraction.h"

#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <vector>

#include "FailingLineSource.h"
#include "ProgramData.h"
#include "extraction/ExtractionTables.h"
#include "extraction/LoadReport.h"
#include "platform/core/Cp1252.h"
#include "platform/core/IoError.h"
#include "platform/core/TextFileReader.h"

namespace {

struct Columns {
    int32_t name, first, line2, line3, suffix;
    bool operator==(const Columns&) const = default;
};

Columns CurrentColumns() {
    return {ColumnMap.NameColumn, ColumnMap.FirstNameColumn, ColumnMap.Line2Column,
            ColumnMap.Line3Column, ColumnMap.Line3SuffixColumn};
}

void PrintTo(const Columns& c, std::ostream* os) {
    *os << "{" << c.name << "," << c.first << "," << c.line2 << "," << c.line3 << "," << c.suffix
        << "}";
}

class Extraction : public testing::Test {
protected:
    void SetUp() override {
        BeginOpen();
        notified.clear();
    }

    LoadReport Load(const std::string& bytes) {
        BeginOpen();
        TextBufferReader reader(bytes);
        return LoadExtraction(reader, [this](int32_t kind) { notified.push_back(kind); });
    }

    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (int32_t i = 0; i < PersonCount; ++i) {
            names.push_back(PersonName(PersonTable[static_cast<std::size_t>(i)]));
        }
        return names;
    }

    std::vector<std::string> Classes() const {
        return {ClassList.begin(), ClassList.begin() + ClassCount};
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

class HeaderRecognition : public Extraction, public testing::WithParamInterface<HeaderCase> {};

TEST_P(HeaderRecognition, SetsKindAndColumns) {
    Load(GetParam().header + "\r\n");
    EXPECT_EQ(ExtractionKind, GetParam().kind);
    EXPECT_EQ(CurrentColumns(), GetParam().columns);
    if (GetParam().kind == 0) {
        EXPECT_TRUE(notified.empty());
    } else {
        EXPECT_EQ(notified, std::vector<int32_t>{GetParam().kind});
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HeaderRecognition,
    testing::Values(
        HeaderCase{"Guardians", kGuardianHeader, 1, {0, 1, 2, 3, 4}},
        HeaderCase{"GuardiansFinalSemicolon", kGuardianHeader + ";", 1, {0, 1, 2, 3, 4}},
        HeaderCase{"GuardiansAccentedName",
                   "NOM R\xC9SPONSABLE;Nom r\xE9sponsable",
                   1,
                   {1, -1, -1, -1, -1}},
        HeaderCase{"PupilsPlain", "NOM ELEVE;PRENOM ELEVE;NIVEAU;CLASSE;", 2, {0, 1, 2, 3, -1}},
        HeaderCase{"PupilsCurrentExport",
                   "Nom \xE9l\xE8ve;Pr\xE9nom \xE9l\xE8ve;Niveau;Libell\xE9 classe",
                   2,
                   {0, 1, 2, 3, -1}},
        HeaderCase{
            "PrenomEleveLowerAccents", "Nom El\xE8ve;Pr\xE9nom El\xE8ve", 2, {0, 1, -1, -1, -1}},
        HeaderCase{"UpperCaseAccentsMatchNothing",
                   "NOM ELEVE;PR\xC9NOM EL\xC8VE;NIV\xC9"
                   "AU",
                   2,
                   {0, -1, -1, -1, -1}},
        HeaderCase{
            "UpperCaseAccentedNameIsNoKind", "NOM EL\xC8VE;PRENOM ELEVE", 0, {-1, -1, -1, -1, -1}},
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
        HeaderCase{"ByteOrderMarkSpoilsFirstTitle",
                   "\xEF\xBB\xBFNom responsable;Pr\xE9nom responsable",
                   0,
                   {-1, -1, -1, -1, -1}},
        HeaderCase{"BlanksAroundTitlesMatchNothing",
                   "Nom eleve; Prenom eleve;Niveau ;Classe",
                   2,
                   {0, -1, -1, 3, -1}},
        HeaderCase{
            "NoNameTitle", "Prenom eleve;Classe;Adresse responsable", 0, {-1, -1, -1, -1, -1}},
        HeaderCase{"EmptyHeader", "", 0, {-1, -1, -1, -1, -1}}),
    [](const testing::TestParamInfo<HeaderCase>& info) { return info.param.name; });

TEST_F(Extraction, DataLinesFollowTheQuoteRule) {
    Load(kGuardianHeader + "\n\"DUPONT\";Jo\"\"e;\" 3 rue\";; ;\"Paris\"\n");
    ASSERT_EQ(PersonCount, 1);
    const Record& row = PersonTable[0];
    EXPECT_EQ(row[0], "DUPONT");
    EXPECT_EQ(row[1], "Joe");
    EXPECT_EQ(row[2], " 3 rue");
    EXPECT_EQ(row[3], "");
    EXPECT_EQ(row[4], " ");
    EXPECT_EQ(row[5], "\"Paris\""); // the text after the last ";" keeps its quotes
    EXPECT_EQ(row[6], "");
}

TEST_F(Extraction, LineEndsAndEndOfFileMark) {
    Load(kPupilHeader + "\r\nA;a;CP;c1\nB;b;CE1;c2\r\n\x1A"
                        "C;c;CM2;c3\n");
    EXPECT_EQ(Names(), (std::vector<std::string>{"A a", "B b"}));
    Load(kPupilHeader + "\nA;a;CP;c1\x1A;ignored\nB;b;CE1;c2");
    EXPECT_EQ(PersonTable[0][3], "c1");
    EXPECT_EQ(PersonTable[0][4], "");
    EXPECT_EQ(PersonCount, 2);
}

TEST_F(Extraction, RecordsEndAtBlankOrSemicolonOnlyLine) {
    for (const std::string ending : {"\r\n", " \t \r\n", ";;;\r\n", " ;;\t\r\n"}) {
        Load(kGuardianHeader + "\r\nA;a\r\n" + ending + "B;b\r\n");
        EXPECT_EQ(Names(), std::vector<std::string>{"A a"}) << ending;
    }
    Load(kGuardianHeader + "\r\nA;a\r\n; ;\r\n"); // a blank between two ";" is no end
    EXPECT_EQ(PersonCount, 2);
    Load(kGuardianHeader + "\r\nA;a\r\n;x\r\n");
    EXPECT_EQ(PersonCount, 2);
}

TEST_F(Extraction, ShortLineLeavesNoFieldOfAnEarlierLoad) {
    Load(kGuardianHeader + "\nA;a;1 rue;75001;PARIS;extra\n");
    Load(kGuardianHeader + "\nB;b\n");
    ASSERT_EQ(PersonCount, 1);
    for (int f = 2; f < kFieldsPerRecord; ++f) {
        EXPECT_EQ(PersonTable[0][static_cast<std::size_t>(f)], "") << f;
    }
}

TEST_F(Extraction, DuplicatesKeepTheFirstAndClassesOfBoth) {
    Load(kPupilHeader + "\nMARTIN;L\xE9o;CP;CP-A\nMARTIN;L\xE9o;CE1;CE1-B\nmartin;L\xE9o;CP;CP-A\n"
                        "MARTIN;Leo;CP;CP-A\n");
    EXPECT_EQ(Names(), (std::vector<std::string>{"MARTIN Leo", "MARTIN L\xE9o", "martin L\xE9o"}));
    EXPECT_EQ(PersonTable[1][2], "CP");
    EXPECT_EQ(Classes(), (std::vector<std::string>{"CP-A", "CE1-B"}));
}

TEST_F(Extraction, SortIsBytewiseOnNameBlankFirstName) {
    Load(kGuardianHeader + "\n"
                           "\xC9MILE;Anne\n" // É after every ASCII letter
                           "zola;Anne\n"
                           "ZOLA;Anne\n"
                           "DUPONT;Anne\n"
                           "DUPON;Zo\xE9\n" // a prefix sorts first, whatever the first name
                           "DUPONT;\n");
    EXPECT_EQ(Names(), (std::vector<std::string>{"DUPON Zo\xE9", "DUPONT ", "DUPONT Anne",
                                                 "ZOLA Anne", "zola Anne", "\xC9MILE Anne"}));
}

TEST_F(Extraction, EqualKeysEndInTheOrderOfTheExchangeProcedure) {
    // "X Y" with "1" and "X" with "Y 1" are two persons with the same key
    // "X Y 1". The exchange of the first with A moves it behind the second,
    // where a stable sort would keep it first.
    Load(kGuardianHeader + "\nX Y;1;first\nX;Y 1;second\nA;a;third\n");
    ASSERT_EQ(PersonCount, 3);
    EXPECT_EQ(PersonTable[0][2], "third");
    EXPECT_EQ(PersonTable[1][2], "second");
    EXPECT_EQ(PersonTable[2][2], "first");
}

TEST_F(Extraction, MissingColumnsReadAsEmptyFields) {
    Load("Nom eleve;Classe\nB;CM1\nA;CP\nA;CE1\n");
    EXPECT_EQ(ColumnMap.FirstNameColumn, -1);
    EXPECT_EQ(Names(), (std::vector<std::string>{"A ", "B "})); // the second A is a duplicate
    EXPECT_EQ(Classes(), (std::vector<std::string>{"CM1", "CP", "CE1"}));

    Load("Nom eleve;Prenom eleve\nB;b\n"); // no class column: one empty class
    EXPECT_EQ(Classes(), std::vector<std::string>{""});
}

TEST_F(Extraction, LimitsOfTheTables) {
    std::string lines = kPupilHeader + "\n";
    for (int i = 0; i < 603; ++i) {
        lines += "N" + std::to_string(1000 + i) + ";p;CP;C" + std::to_string(i % 33) + "\n";
    }
    const LoadReport report = Load(lines);
    EXPECT_EQ(PersonCount, kMaxRecords);
    EXPECT_EQ(report.linesRead, kMaxRecords);
    EXPECT_EQ(report.linesNotRead, 3);
    EXPECT_EQ(ClassCount, kMaxClasses);
    EXPECT_EQ(report.classesNotListed, 2);
    EXPECT_EQ(ClassList[30], "C30");
    EXPECT_EQ(PersonTable[599][0], "N1599");

    std::string wide = "Nom eleve";
    std::string record = "W";
    for (int f = 1; f < 40; ++f) {
        wide += ";t";
        record += ";" + std::to_string(f);
    }
    const LoadReport clean = Load(wide + "\n" + record + "\n");
    EXPECT_EQ(clean.linesNotRead, 0);
    EXPECT_EQ(clean.classesNotListed, 0);
    EXPECT_EQ(PersonTable[0][20], "20");
    EXPECT_EQ(PersonTable[0][32], "32"); // the 34th field and beyond are dropped
}

TEST_F(Extraction, EmptyFileAndHeaderWithoutData) {
    Load(kPupilHeader + "\n");
    Load("");
    EXPECT_EQ(ExtractionKind, 0);
    EXPECT_EQ(PersonCount, 0);
    EXPECT_EQ(ClassCount, 0);
    EXPECT_EQ(notified, std::vector<int32_t>{2}); // only from the first load

    Load(kGuardianHeader);
    EXPECT_EQ(ExtractionKind, 1);
    EXPECT_EQ(CurrentColumns(), (Columns{0, 1, 2, 3, 4}));
    EXPECT_EQ(PersonCount, 0);
}

TEST_F(Extraction, GuardiansLeaveClassListUntouched) {
    Load(kPupilHeader + "\nA;a;CP;CP-A\n");
    BeginOpen();
    TextBufferReader reader(kGuardianHeader + "\nB;b\n");
    LoadExtraction(reader);
    EXPECT_EQ(ClassCount, 0);
    EXPECT_EQ(ClassList[0], "CP-A");
}

TEST_F(Extraction, FailedLoadLeavesThePreviousLoadWhole) {
    const std::string previous = kPupilHeader + "\nB;b;CE1;CE1-A\nA;a;CP;CP-A\n";
    const std::string next = kGuardianHeader + "\nX;x\nY;y\nZ;z\n";
    struct {
        FailingLineSource::Step step;
        int n;
    } failures[] = {{FailingLineSource::Step::ReadLine, 1}, // the header
                    {FailingLineSource::Step::ReadLine, 3},
                    {FailingLineSource::Step::AtEnd, 2},
                    {FailingLineSource::Step::Close, 0}};
    for (const auto& failure : failures) {
        Load(previous);
        BeginOpen();
        FailingLineSource source(next, failure.step, failure.n);
        EXPECT_THROW(LoadExtraction(source), IoError);
        EXPECT_EQ(Names(), (std::vector<std::string>{"A a", "B b"}));
        EXPECT_EQ(CurrentColumns(), (Columns{0, 1, 2, 3, -1}));
        EXPECT_EQ(ExtractionKind, 0);
        EXPECT_EQ(ClassCount, 0);
        EXPECT_EQ(ClassList[0], "CE1-A");
        EXPECT_EQ(ClassList[1], "CP-A");
    }
}

TEST_F(Extraction, MissingFileRaisesFileNotFound) {
    Load(kGuardianHeader + "\nA;a\n");
    try {
        LoadExtraction(std::string("/nonexistent/eleves.csv"));
        FAIL();
    } catch (const IoError& e) {
        EXPECT_STREQ(e.what(), "File not found");
    }
    EXPECT_EQ(PersonCount, 1);
}

TEST_F(Extraction, BundledExamplesLoad) {
    const KindListener listener = [this](int32_t kind) { notified.push_back(kind); };
    LoadExtraction(std::string(PASTILLON_EXAMPLES "/eleves.csv"), listener);
    EXPECT_EQ(ExtractionKind, 2);
    EXPECT_GT(ClassCount, 2);
    const int32_t pupils = PersonCount;
    BeginOpen();
    LoadExtraction(std::string(PASTILLON_EXAMPLES "/responsables.csv"), listener);
    EXPECT_EQ(ExtractionKind, 1);
    EXPECT_EQ(notified, (std::vector<int32_t>{2, 1}));
    EXPECT_GT(PersonCount, 5);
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

Tables CurrentTables() {
    return {ExtractionKind, CurrentColumns(),
            std::vector<std::string>(ClassList.begin(), ClassList.begin() + ClassCount),
            std::vector<Record>(PersonTable.begin(), PersonTable.begin() + PersonCount)};
}

class Utf8Extraction : public Extraction {
protected:
    LoadReport LoadFile(const std::string& bytes) {
        // One file per test: the tests run in parallel processes.
        const std::string path = testing::TempDir() +
                                 testing::UnitTest::GetInstance()->current_test_info()->name() +
                                 ".csv";
        {
            std::ofstream out(path, std::ios::binary);
            out << bytes;
        }
        ResetExtractionData();
        return LoadExtraction(path);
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

TEST_F(Utf8Extraction, InvalidUtf8IsReadAsWindows1252) {
    // UTF-8 titles and names, then one Windows-1252 byte: the whole file is
    // Windows-1252, so the header's "Pr\xC3\xA9nom" matches no title and the
    // UTF-8 letters stay two bytes each.
    const LoadReport report =
        LoadFile("Nom responsable;Pr\xC3\xA9nom responsable;Adresse responsable\n"
                 "BO\xC3\x8BL;Ana\xC3\xAF;caf\xE9\n");
    EXPECT_FALSE(report.readAsUtf8);
    EXPECT_EQ(CurrentColumns(), (Columns{0, -1, 2, -1, -1}));
    ASSERT_EQ(PersonCount, 1);
    EXPECT_EQ(PersonTable[0][0], "BO\xC3\x8BL");
    EXPECT_EQ(PersonTable[0][2], "caf\xE9");
}

TEST_F(Utf8Extraction, CharactersOutsideWindows1252BecomeQuestionMarks) {
    const LoadReport report = LoadFile("Nom responsable;Prénom responsable;Adresse responsable\r\n"
                                       "NGUYỄN;Thị;12 rue de Huế 日本\r\n");
    EXPECT_TRUE(report.readAsUtf8);
    EXPECT_EQ(report.charactersReplaced, 5); // ễ ị ế 日 本
    ASSERT_EQ(PersonCount, 1);
    EXPECT_EQ(PersonTable[0][0], "NGUY?N");
    EXPECT_EQ(PersonTable[0][1], "Th?");
    EXPECT_EQ(PersonTable[0][2], "12 rue de Hu? ??");
    EXPECT_EQ(LoadWarnings(report).back(),
              "5 caractères ne peuvent pas être imprimés : ils ont été remplacés par « ? ».");

    // Only the records count: not the header, nor what a byte 1A cuts off
    // a line, nor the lines after the end of the records.
    const LoadReport cut = LoadFile("Nom responsable;Prénom responsable;Rôle ☎\n"
                                    "NGUYỄN;Thị\x1A☎☎\nLÊ;Ánh\n\nHUỲNH;Ḿ\n");
    EXPECT_EQ(cut.charactersReplaced, 2);
    EXPECT_EQ(cut.linesAfterEnd, 1);
    EXPECT_EQ(PersonCount, 2);
}

TEST_F(Extraction, EndOfRecordsIsReported) {
    const struct {
        const char* name;
        std::string lines;
        int32_t persons, endLine, linesAfterEnd;
    } cases[] = {
        {"NoEndLine", "A;a\nB;b", 2, 0, 0},
        {"BlankAtTheEnd", "A;a\r\nB;b\r\n\r\n", 2, 4, 0},
        {"OnlyEndLinesAfter", "A;a\n\n \t\n;;;\n\n", 1, 3, 0},
        {"LinesAfterTheEnd", "A;a\n;;\nB;b\n\nC;c\n ;x\n", 1, 3, 3},
        {"EndOfFileMarkStopsCounting",
         "A;a\n\nB;b\n\x1A"
         "C;c\n",
         1, 3, 1},
        {"BlankRightAfterHeader", "\nA;a\n", 0, 2, 1},
    };
    for (const auto& c : cases) {
        const LoadReport report = Load(kGuardianHeader + "\n" + c.lines);
        EXPECT_EQ(PersonCount, c.persons) << c.name;
        EXPECT_EQ(report.linesRead, c.persons) << c.name;
        EXPECT_EQ(report.endLine, c.endLine) << c.name;
        EXPECT_EQ(report.linesAfterEnd, c.linesAfterEnd) << c.name;
    }
}

TEST_F(Extraction, DuplicatesAreCounted) {
    const LoadReport report = LoadExtraction(std::string(PASTILLON_EXAMPLES "/responsables.csv"));
    EXPECT_EQ(report.linesRead, 15);
    EXPECT_EQ(report.duplicatesRemoved, 2); // LEFÈVRE Céline and ARCELIN Maëlle, twice each
    EXPECT_EQ(report.personsKept, 13);
    EXPECT_EQ(PersonCount, 13);
    EXPECT_EQ(report.linesAfterEnd, 0);
    EXPECT_EQ(report.linesNotRead, 0);
}

TEST_F(Extraction, LimitCountsLinesWithTheirDuplicates) {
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
    EXPECT_EQ(PersonCount, 500);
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
                     const std::string& level, const std::string& classe) {
    std::string line;
    for (int32_t f = 0; f < kFieldsPerRecord; ++f) {
        line += f == at.name     ? name
                : f == at.first  ? first
                : f == at.level  ? level
                : f == at.classe ? classe
                                 : "f" + std::to_string(f);
        line += ";";
    }
    return line + "\n";
}

TEST_F(Extraction, MappedColumnsAnywhereInTheRecord) {
    for (const int32_t column : {0, 20, 21, 32}) {
        for (int role = 0; role < 4; ++role) {
            WideLayout at;
            int32_t* roles[] = {&at.name, &at.first, &at.level, &at.classe};
            *roles[role] = column;
            const std::string header =
                WideLine(at, "Nom eleve", "Prenom eleve", "Niveau", "Classe");
            const LoadReport report = Load(header + WideLine(at, "MARTIN", "L\xE9o", "CP", "CP-A") +
                                           WideLine(at, "MARTIN", "L\xE9o", "CE1", "CE1-B") +
                                           WideLine(at, "DURAND", "Ana", "CE1", "CE1-B"));
            const std::string where =
                "role " + std::to_string(role) + " at " + std::to_string(column);
            ASSERT_EQ(CurrentColumns(), (Columns{at.name, at.first, at.level, at.classe, -1}))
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

} // namespace
