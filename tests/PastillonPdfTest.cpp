// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
// pastillon-pdf end to end: the program run as a user runs it.

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <regex>
#include <sstream>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "KindTitles.h"
#include "PdfCatalog.h"
#include "PdfProgramTest.h"
#include "PdfText.h"
#include "SmallDisk.h"
#include "platform/core/Cp1252.h"

namespace {

// Returns the whole file as raw bytes. Binary mode and the stream buffer copy keep line ends and
// Windows-1252 bytes as they are, which the byte-for-byte comparisons below need. A file that
// cannot be opened gives an empty string, not an error, so a comparison with expected text fails
// while one with an empty string would pass.
std::string ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// GoogleTest builds a new fixture object for each test, so tests share no state through it. Tests
// follow one pattern: write inputs, run the program with a list of arguments, then compare status,
// standard output, standard error and the words or lines found in the PDF. Names given to Write,
// In and the program's arguments meet in the same folder, so a relative name in an argument is the
// file that In names.
class PastillonPdf : public PdfProgramTest {
protected:
    // The Hidden flag matters: a leftover temporary file whose name starts with a dot would appear
    // in the list and break the comparison. Without the System flag, QDir leaves out named pipes
    // on Unix, and folders are left out too, so a test that makes a pipe does not expect it here.
    // QDir sorts by name by default, so expected lists are written in that order.
    std::vector<std::string> FilesInFolder() const {
        std::vector<std::string> names;
        for (const QString& n : QDir(folder.path()).entryList(QDir::Files | QDir::Hidden)) {
            names.push_back(n.toStdString());
        }
        return names;
    }

    // Both examples hold duplicate lines, so a run that reads one of them and succeeds still
    // writes a warning to standard error. A test that needs an empty standard error has to write
    // an input of its own.
    const std::string pupils = PASTILLON_EXAMPLES "/eleves.csv";
    const std::string guardians = PASTILLON_EXAMPLES "/responsables.csv";
};

TEST_F(PastillonPdf, ListingOfTheExamplesByteForByteInEitherEncoding) {
    // The duplicates named, each a person already read.
    const struct {
        // The stem of two files: the extraction (name + ".csv") and its reference listing (name +
        // "-liste.txt"). Its first letter also picks the word expected in the warning further
        // down, so a new row whose stem starts with 'e' would be treated as a pupils file.
        const char* name;
        const char* duplicates;
        const char* summary;
    } examples[] = {
        {"eleves", "– LEFÈVRE Zoé\n– ARCELIN Jérôme\n", "13 élèves, 2 doublons, 0 ligne non lue\n"},
        {"responsables", "– LEFÈVRE Céline\n– ARCELIN Maëlle\n",
         "13 responsables, 2 doublons, 0 ligne non lue\n"}};
    // The two converted copies keep the same names on both passes, so the second example
    // overwrites the first one's files before they are read again.
    for (const auto& example : examples) {
        const std::string cp1252 =
            ReadText(std::string(PASTILLON_EXAMPLES "/") + example.name + ".csv");
        Write("utf8.csv", Cp1252ToUtf8(cp1252));
        Write("bom.csv", "\xEF\xBB\xBF" + Cp1252ToUtf8(cp1252));
        // One reference serves the three encodings of an example. The listing must come out
        // identical from the Windows-1252 original, plain UTF-8 and UTF-8 with a byte-order mark;
        // a mark taken as part of the first title would show here.
        const std::string listing =
            ReadText(std::string(PASTILLON_TEST_DATA "/") + example.name + "-liste.txt");
        for (const std::string& input :
             {std::string(PASTILLON_EXAMPLES "/") + example.name + ".csv", std::string("utf8.csv"),
              std::string("bom.csv")}) {
            const ProcessResult r = Run({"--liste", input});
            EXPECT_EQ(r.status, 0) << r.err;
            EXPECT_EQ(r.out, listing) << input;
            // The whole of standard error is compared, so the order is checked as well: the
            // warning, the names of the duplicates, then the summary. Pupils are duplicates by
            // class and guardians by address, hence "classe" for "eleves" and "adresse" for
            // "responsables".
            EXPECT_EQ(r.err, std::string("pastillon-pdf : attention : 2 lignes en double ont été "
                                         "écartées : même nom, même prénom et même ") +
                                 (example.name[0] == 'e' ? "classe" : "adresse") +
                                 " qu'une personne déjà lue.\n" + example.duplicates +
                                 example.summary)
                << input;
        }
    }
}

TEST_F(PastillonPdf, SameLabelsFromWindows1252AndUtf8) {
    // œ Œ € ’ « » “ ” – É in Windows-1252, and the same saved as UTF-8.
    const std::string cp1252 = ReadText(PASTILLON_TEST_DATA "/typographie.csv");
    Write("utf8.csv", Cp1252ToUtf8(cp1252));
    Write("bom.csv", "\xEF\xBB\xBF" + Cp1252ToUtf8(cp1252));
    // This listing is the reference for the two UTF-8 copies below. Comparing runs with one
    // another would not notice three listings wrong in the same way, so the next check first pins
    // real characters in it: the ligature, the guillemets and the curved apostrophe.
    const ProcessResult listing = Run({"--liste", PASTILLON_TEST_DATA "/typographie.csv"});
    ASSERT_NE(listing.out.find("CŒURDEROY Zoé\t« Les Tilleuls » 3 rue de l’Œuvre\t59000 LILLE"),
              std::string::npos)
        << listing.out;
    // One label across keeps each text line alone on its row of the page. With several labels side
    // by side, PdfLines joins their texts into one line, as the tests on the default sheet show,
    // and labels[1] would no longer be a single address.
    Write("colonne.pst", "[Etiquettes]\r\nHorizontales=1\r\nVerticales=8\r\n");
    ASSERT_EQ(Run({"-p", "colonne.pst", "-o", "cp1252.pdf", PASTILLON_TEST_DATA "/typographie.csv"})
                  .status,
              0);
    const std::vector<std::string> labels = PdfLines(In("cp1252.pdf"), 1);
    // A fatal check, because labels[1] is read just after it: with a shorter list the test has to
    // stop here rather than read past the end.
    ASSERT_EQ(labels.size(), 9u);
    EXPECT_EQ(labels[1], "« Les Tilleuls » 3 rue de l’Œuvre");
    // The braces hold plain character pointers, so the loop variable is a std::string by value:
    // each pass builds one, and input + ".pdf" needs it. The output name differs on each pass, so
    // neither PDF overwrites the other.
    for (const std::string input : {"utf8.csv", "bom.csv"}) {
        EXPECT_EQ(Run({"--liste", input}).out, listing.out) << input;
        const ProcessResult r = Run({"-p", "colonne.pst", "-o", input + ".pdf", input});
        ASSERT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(r.err, "") << input;
        EXPECT_EQ(PdfLines(In(input + ".pdf"), 1), labels) << input;
    }
}

TEST_F(PastillonPdf, NameAndClassColumnsBeyondTheTwentyFirst) {
    // Name at column 21 (the 22nd), first name at 0, class at 32 (the 33rd).
    std::string header;
    // Builds 33 titles, numbered from 0 to 32. The separator follows columns 0 to 31 and the line
    // end follows column 32, so no empty 34th column appears.
    for (int c = 0; c < 33; ++c) {
        header += c == 0 ? "Prénom élève" : c == 21 ? "Nom élève" : c == 32 ? "Classe" : "Autre";
        header += c < 32 ? ";" : "\r\n";
    }
    // Builds a data row that matches the header. Column 0 is the first name, then each column from
    // 1 to 32 adds its own separator in front: the name at 21, the class at 32 and a filler "x"
    // elsewhere.
    const auto line = [](const std::string& first, const std::string& name,
                         const std::string& classe) {
        std::string l = first;
        for (int c = 1; c < 33; ++c) {
            l += ";" + (c == 21 ? name : c == 32 ? classe : std::string("x"));
        }
        return l + "\r\n";
    };
    // The MARTIN row is written twice with the same name, first name and class, so three rows make
    // two pupils and one duplicate. DURAND comes last in the file but first in the listing, which
    // shows that persons are sorted by name.
    Write("large.csv",
          Utf8ToCp1252(header + line("Zoé", "MARTIN", "CP A") + line("Zoé", "MARTIN", "CP A") +
                       line("Léo", "DURAND", "CE1 B")));
    const ProcessResult r = Run({"--liste", "large.csv"});
    EXPECT_EQ(r.status, 0) << r.err;
    // The "colonnes" line counts from 0 and gives -1 for a title the header lacks: 21 for the
    // name, 0 for the first name, 32 for the class. Classes stay in the order the file first names
    // them, CP A before CE1 B, unlike the persons. The two tabs in a row enclose the empty level.
    EXPECT_EQ(r.out, "type: élèves\ncolonnes: 21 0 -1 32 -1\nclasses: 2\nCP A\nCE1 B\n"
                     "personnes: 2\nDURAND Léo\t\tCE1 B\nMARTIN Zoé\t\tCP A\n");
    // The leading line break ties the count to the start of a line, so a summary such as "12
    // élèves" could not pass for "2 élèves".
    EXPECT_NE(r.err.find("\n2 élèves, 1 doublon, 0 ligne non lue\n"), std::string::npos) << r.err;

    ASSERT_EQ(Run({"-o", "ce1.pdf", "-c", "CE1 B", "large.csv"}).status, 0);
    // The label has two lines instead of three, because this header has no level column and an
    // empty line leaves no text in the PDF.
    EXPECT_EQ(PdfLines(In("ce1.pdf"), 1), (std::vector<std::string>{"DURAND Léo", "CE1 B"}));
}

TEST_F(PastillonPdf, DefaultRunWritesEveryPersonIntoEtiquettesPdf) {
    // No -o is given, so the name etiquettes.pdf checked below is the program's own default.
    // Standard error is compared whole: the duplicates are told, but the summary line seen with
    // --liste does not follow when labels are written.
    const ProcessResult r = Run({guardians});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "pastillon-pdf : attention : 2 lignes en double ont été écartées : même nom, "
                     "même prénom et même adresse qu'une personne déjà lue.\n– LEFÈVRE "
                     "Céline\n– ARCELIN Maëlle\n");
    const std::string pdf = In("etiquettes.pdf");
    EXPECT_EQ(PdfPages(pdf), 1);
    EXPECT_EQ(PdfTitle(pdf), "Étiquettes – responsables.csv");
    EXPECT_EQ(PdfPrintScaling(pdf), "/None"); // printed at its own size
    const std::vector<PdfWord> words = PdfWords(pdf);
    // A count over the whole page guards against labels lost or printed twice, which a look at the
    // first label alone would miss.
    EXPECT_EQ(std::count_if(words.begin(), words.end(),
                            [](const PdfWord& w) { return w.text == "LILLE"; }),
              7);
    // The first label is the first person of the sorted table, at 15 mm from
    // the left and 10 mm plus slot 4 (119 dots) from the top.
    const auto first =
        std::min_element(words.begin(), words.end(), [](const PdfWord& a, const PdfWord& b) {
            return a.yMin + a.xMin < b.yMin + b.xMin;
        });
    // With no words, min_element returns end(), which must not be dereferenced, so the test stops
    // here. The word sought is the one with the smallest sum of x and y, the nearest to the top
    // left corner by that measure, so the result does not depend on the order in which the words
    // are extracted.
    ASSERT_NE(first, words.end());
    EXPECT_EQ(first->text, "ARCELIN");
    // 354 dots at 600 per inch are 354 * 72 / 600 = 42.48 points, or 15 mm: the left margin of 10
    // mm plus an inset of 5 mm inside the label. The tolerance of 0.05 point is less than half a
    // dot, so a shift of one dot would fail.
    EXPECT_NEAR(first->xMin, 354 * 72.0 / 600, 0.05);
    const ProcessResult fonts = RunProcess("pdffonts", {pdf});
    EXPECT_NE(fonts.out.find(" yes "), std::string::npos) << fonts.out; // embedded
    // Besides the default name, this shows that nothing else remains in the folder, hidden
    // temporary files included.
    EXPECT_EQ(FilesInFolder(), std::vector<std::string>{"etiquettes.pdf"});
}

TEST_F(PastillonPdf, ClassesStartLabelAlignmentAndLineSwitches) {
    // Two classes are given, one by the short option and one by the long one, and their pupils are
    // joined. With the first label at 40 on a sheet of 40, six pupils take one place on the first
    // sheet and five on the second.
    const ProcessResult r =
        Run({"-o", "cp.pdf", "-c", "CP Mme Bécourt", "--classe", "CM2 M. Gonçalves", "-d", "40",
             "-a", "droite", "--sans-ligne2", pupils});
    ASSERT_EQ(r.status, 0) << r.err;
    const std::string pdf = In("cp.pdf");
    EXPECT_EQ(PdfPages(pdf), 2); // the last label of the first sheet, then a new one
    const std::vector<PdfWord> words = PdfWords(pdf);
    // Fatal, because words[0] and words.back() are read below. An empty list would make both
    // accesses undefined.
    ASSERT_GE(words.size(), 2u);
    EXPECT_EQ(words[0].page, 1);
    EXPECT_EQ(words[0].text, "BRAQUEMONT"); // CM2, first in table order
    EXPECT_GT(words[0].xMin, 400);          // label 40 is bottom right, right-aligned
    EXPECT_GT(words[0].yMin, 740);
    int names = 0;
    for (const PdfWord& w : words) {
        EXPECT_NE(w.text, "CE1"); // no other class, and no line 2 (the level)
        // "Mme" comes from "CP Mme Bécourt" and "M." from "CM2 M. Gonçalves", and the class is
        // printed once on a label. The sum is therefore the number of labels over the two pages.
        names += w.text == "Mme" || w.text == "M." ? 1 : 0;
    }
    EXPECT_EQ(names, 6); // three CP pupils, three CM2 pupils
    EXPECT_EQ(words.back().page, 2);
}

// The export's layout: six guardians, AUBRIOT Mickaël and Valérie at one
// address written two ways, VARNIER Christiane twice at hers.
const std::string kExport = PASTILLON_TEST_DATA "/responsables-export.csv";

// The PDF's bytes without what changes from one run to the next: the dates,
// the file identifier, and the document and instance ids of the XMP metadata
// (random uuids from Qt 6.8 on). Everything else, to the byte.
std::string PdfWithoutDatesAndIds(const std::string& path) {
    // Compiled once and shared by later calls, since building a std::regex is slow. The three
    // alternatives match a date in the information dictionary, the file identifier array, and an
    // XMP entry written either as an element (>value) or as an attribute (="value"). Group 1 holds
    // the name of a dictionary date, group 2 that of an XMP entry, and the identifier has no
    // group.
    static const std::regex changing(
        R"(/(CreationDate|ModDate) \([^)]*\)|/ID \[[^\]]*\])"
        R"(|(xmpMM:DocumentID|xmpMM:InstanceID|xmp:CreateDate|xmp:ModifyDate|xmp:MetadataDate))"
        R"((>[^<]*|="[^"]*"))");
    // Groups that took no part in a match are replaced by nothing. "/ModDate (x)" becomes
    // "ModDate", an XMP date keeps its name without its value, and the /ID array vanishes. Because
    // the names stay, a date entry present in one PDF and absent from the other still counts as a
    // difference.
    return std::regex_replace(ReadText(path), changing, "$1$2");
}

TEST_F(PastillonPdf, GuardiansOfAClassThroughTheirChildren) {
    const ProcessResult r = Run({"-c", "CM1", "-o", "cm1.pdf", kExport});
    ASSERT_EQ(r.status, 0) << r.err;
    // VARNIER is not among the guardians of CM1, and no label is printed for her, yet her
    // duplicate line is named: duplicates are told for the whole file, whatever classes are
    // chosen.
    EXPECT_NE(r.err.find("– VARNIER Christiane\n"), std::string::npos) << r.err;
    EXPECT_EQ(r.out, "4 étiquettes sur 1 page : cm1.pdf\n");
    // The four labels stand side by side on the default sheet, so the first text line of the page
    // holds the four names, in table order.
    EXPECT_EQ(PdfLines(In("cm1.pdf"), 1).front(),
              "AUBRIOT Mickaël AUBRIOT Valérie ROCHARD Marc ROCHARD Sophie");

    // Several -c options add up: CE2 brings in BERTIN beside the four guardians of CM1. The
    // "classes" part still lists the five classes of the file, while "personnes" counts the
    // guardians chosen.
    const ProcessResult list = Run({"--liste", "-c", "CM1", "-c", "CE2", kExport});
    ASSERT_EQ(list.status, 0) << list.err;
    EXPECT_EQ(list.out, "type: responsables\ncolonnes: 2 3 4 5 6\nclasses: 5\nCM1\nCP\nCM2\n"
                        "CE1\nCE2\npersonnes: 5\n"
                        "AUBRIOT Mickaël\t12 rue des Lilas\t75013 PARIS\n"
                        "AUBRIOT Valérie\t12, rue des lilas\t75013 Paris\n"
                        "BERTIN Louis\t12 rue des Lilas\t69003 LYON\n"
                        "ROCHARD Marc\t3 place Foch\t59000 LILLE\n"
                        "ROCHARD Sophie\t40 avenue Jean Jaurès\t59000 LILLE\n");
    EXPECT_NE(Run({"-c", "CM3", kExport}).err.find("Classes du fichier : « CM1 », « CP »"),
              std::string::npos);
}

TEST_F(PastillonPdf, OneLabelPerHouseholdWithTheCivilityFromTheCommandLineOrTheProfile) {
    const ProcessResult r = Run({"--par-foyer", "--civilite", "-o", "foyers.pdf", kExport});
    ASSERT_EQ(r.status, 0) << r.err;
    // Six guardians give five labels. The AUBRIOT addresses differ by a comma and by capitals and
    // still count as one. BERTIN has the same street but another town, and the two ROCHARD have
    // the same name but different addresses, so they keep labels of their own.
    EXPECT_NE(r.err.find("pastillon-pdf : 1 étiquette en moins : même adresse\n"),
              std::string::npos)
        << r.err;
    EXPECT_EQ(r.out, "5 étiquettes sur 1 page : foyers.pdf\n");
    const std::vector<std::string> lines = PdfLines(In("foyers.pdf"), 1);
    ASSERT_GE(lines.size(), 4u);
    // Four labels across fill the first row, so this single line holds four names. VARNIER, the
    // fifth, begins the second row, which is why at least four text lines are required: three for
    // the first row and one more.
    EXPECT_EQ(lines[0], "M. et Mme AUBRIOT Mickaël et Valérie M. BERTIN Louis M. ROCHARD Marc "
                        "Mme ROCHARD Sophie");

    // With --par-foyer the listing counts the persons and then, on a line of its own, the labels:
    // 6 and 5. The couple's label shows the address as Mickaël's row writes it, not the variant in
    // Valérie's row.
    const std::string listed = "type: responsables\ncolonnes: 2 3 4 5 6\nclasses: 5\nCM1\nCP\n"
                               "CM2\nCE1\nCE2\npersonnes: 6\nétiquettes: 5\n"
                               "M. et Mme AUBRIOT Mickaël et Valérie\t12 rue des Lilas\t75013 "
                               "PARIS\n"
                               "M. BERTIN Louis\t12 rue des Lilas\t69003 LYON\n"
                               "M. ROCHARD Marc\t3 place Foch\t59000 LILLE\n"
                               "Mme ROCHARD Sophie\t40 avenue Jean Jaurès\t59000 LILLE\n"
                               "Mme VARNIER Christiane\t18 rue du Disque\t75013 PARIS\n";
    EXPECT_EQ(Run({"--liste", "--par-foyer", "--civilite", kExport}).out, listed);
    // The same from a profile that keeps both options.
    Write("foyers.pst", "[Responsables]\r\nUneEtiquetteParFoyer=1\r\nCivilit\xE9=1\r\n");
    // The strings "listed" and "lines" come from the command-line runs, so the profile has to give
    // the same listing and the same printed text. In the profile the accented key is written as
    // the single Windows-1252 byte E9.
    EXPECT_EQ(Run({"--liste", "-p", "foyers.pst", kExport}).out, listed);
    ASSERT_EQ(Run({"-p", "foyers.pst", "-o", "profil.pdf", kExport}).status, 0);
    EXPECT_EQ(PdfLines(In("profil.pdf"), 1), lines);
}

TEST_F(PastillonPdf, TheCouplesOrderFromTheCommandLineOrTheProfile) {
    const std::string womenFirst = "Mme et M. AUBRIOT Valérie et Mickaël\t12 rue des Lilas\t75013 "
                                   "PARIS\n";
    const std::string menFirst = "M. et Mme AUBRIOT Mickaël et Valérie\t12 rue des Lilas\t75013 "
                                 "PARIS\n";
    Write("mme.pst", "[Responsables]\r\nUneEtiquetteParFoyer=1\r\nCivilit\xE9=1\r\n"
                     "MadameEnPremier=1\r\n");
    const struct {
        std::vector<std::string> arguments;
        // A reference to one of the two strings declared above, which outlive the table. A new row
        // should name such a variable as well, which also keeps the table to the two possible
        // answers.
        const std::string& couple;
    } cases[] = {
        {{"--par-foyer", "--civilite"}, menFirst},
        {{"--par-foyer", "--civilite", "--ordre-civilite", "mme"}, womenFirst},
        {{"--par-foyer", "--civilite", "--ordre-civilite", "m"}, menFirst},
        {{"-p", "mme.pst"}, womenFirst},
        {{"-p", "mme.pst", "--ordre-civilite", "m"}, menFirst}, // the command line wins
    };
    for (const auto& c : cases) {
        std::vector<std::string> arguments = c.arguments;
        // The table is const, so the arguments are copied before "--liste" goes in front and the
        // file goes last. Put there, neither comes between an option of the row and its value,
        // such as "--ordre-civilite" and "mme".
        arguments.insert(arguments.begin(), "--liste");
        arguments.push_back(kExport);
        const ProcessResult r = Run(arguments);
        ASSERT_EQ(r.status, 0) << r.err;
        EXPECT_NE(r.out.find(c.couple), std::string::npos) << r.out;
    }
    const ProcessResult refused = Run({"--ordre-civilite", "madame", kExport});
    // An unknown order ends with status 2, like an unknown option, whereas a bad value for -a or
    // -r ends with status 1 in the table of errors further down. Scripts can tell these statuses
    // apart, so they are pinned.
    EXPECT_EQ(refused.status, 2);
    EXPECT_NE(refused.err.find("--ordre-civilite : « madame » n'est ni m (« M. et Mme ») ni mme "
                               "(« Mme et M. »)."),
              std::string::npos)
        << refused.err;
}

TEST_F(PastillonPdf, OptionsThatDoNothingSaySoAndPrintAsWithout) {
    // A guardians file without a civility column, a pupils file: the labels
    // as without the options, to the byte but for the dates and ids.
    for (const std::string& input : {guardians, pupils}) {
        // "sans.pdf" is written again on each pass, and pupils has to stay last: the household
        // check after the loop compares its own PDF with the "sans.pdf" that the last pass leaves.
        ASSERT_EQ(Run({"-o", "sans.pdf", input}).status, 0);
        const ProcessResult r = Run({"--civilite", "-o", "avec.pdf", input});
        ASSERT_EQ(r.status, 0) << r.err;
        EXPECT_NE(r.err.find("pastillon-pdf : attention : Civilité : sans effet"),
                  std::string::npos)
            << r.err;
        EXPECT_EQ(PdfWithoutDatesAndIds(In("avec.pdf")), PdfWithoutDatesAndIds(In("sans.pdf")))
            << input;
    }
    const ProcessResult r = Run({"--par-foyer", "-o", "avec.pdf", pupils});
    EXPECT_NE(r.err.find("Une étiquette par foyer : sans effet sur une extraction d'élèves."),
              std::string::npos)
        << r.err;
    // Compares with the pupils' "sans.pdf" left by the loop above. If the loop ended on the
    // guardians file, the two PDFs would show different persons.
    EXPECT_EQ(PdfWithoutDatesAndIds(In("avec.pdf")), PdfWithoutDatesAndIds(In("sans.pdf")));
}

TEST_F(PastillonPdf, AProfileSetsTheSheet) {
    // One label across and twenty down hold the 13 pupils on one sheet, with each text line alone
    // on its row. The left margin of 0 and the bold serif face both differ from the default, so
    // the checks below fail if the profile is ignored.
    Write("planche.pst", "[Marges]\r\ngauche=0\r\n[Etiquettes]\r\nHorizontales=1\r\n"
                         "Verticales=20\r\n[Police1]\r\nNom=Liberation Serif\r\nGras=1\r\n");
    const ProcessResult r = Run({"-p", "planche.pst", "-o", "p.pdf", pupils});
    ASSERT_EQ(r.status, 0) << r.err;
    const std::string pdf = In("p.pdf");
    EXPECT_EQ(PdfPages(pdf), 1);
    const std::vector<std::string> lines = PdfLines(pdf, 1);
    // 13 pupils with three lines each make 39 text lines. Fatal, since lines[0] to lines[2] are
    // read next.
    ASSERT_EQ(lines.size(), 13u * 3);
    EXPECT_EQ(lines[0], "ARCELIN Jérôme");
    EXPECT_EQ(lines[1], "CE1");
    EXPECT_EQ(lines[2], "CE1 M. Œillet");
    EXPECT_NE(RunProcess("pdffonts", {pdf}).out.find("LiberationSerif-Bold"), std::string::npos);
    const std::vector<PdfWord> words = PdfWords(pdf);
    // 118 dots at 600 per inch are 14.16 points, the 5 mm inset alone. With the default margin the
    // same word stands at 354 dots, 236 dots (10 mm) further right.
    EXPECT_NEAR(words[0].xMin, 118 * 72.0 / 600, 0.05); // margin 0, inset 5 mm

    const ProcessResult bundled =
        Run({"-p", PASTILLON_EXAMPLES "/planche-3x8.pst", "-o", "b.pdf", guardians});
    EXPECT_EQ(bundled.status, 0) << bundled.err;
}

TEST_F(PastillonPdf, ErrorsSayWhatAndWhereWithTheirStatus) {
    Write("vide.csv", "");
    Write("titres.csv", "Nom responsable;Prénom responsable\r\n");
    // The explicit length of 10 is needed: the bytes begin with a zero, and a std::string built
    // from the literal alone would stop there and be empty, making this the same case as
    // "vide.csv".
    Write("binaire.bin", std::string("\x00\x01\x02\xFF\xFE;;\n\x1A\x00", 10));
    Write("aucun.csv", "Nom;Prénom\r\nDUPONT;Jean\r\n");
    // A named pipe with no writer: opening it to read would wait without end. The row that gives
    // it to -p therefore also shows that the program looks at the kind of file before it reads.
    ASSERT_EQ(::mkfifo(In("tube.pst").c_str(), 0600), 0);
    const struct {
        std::vector<std::string> arguments;
        // Status 2 marks a command line that cannot be understood: no file, two files, an unknown
        // option, a missing value, or a file beside --page-reglage. Status 1 marks a file or a
        // value refused. The row with "a.csv" and "b.csv" gets 2 although neither exists, so the
        // number of files is judged before they are opened.
        int status;
        // A part of the expected message, not the whole. The row "100.05,100" expects the wording
        // for a badly written value, not the one for a value out of range, since 100.05 lies
        // between 98.0 and 102.0.
        const char* message;
    } cases[] = {
        {{}, 2, "indiquez le fichier d'extraction"},
        {{"a.csv", "b.csv"}, 2, "un seul fichier"},
        {{"--inconnue", pupils}, 2, "Option inconnue « inconnue »"},
        {{"-o"}, 2, "Valeur manquante après « -o »"},
        {{"absent.csv"}, 1, "« absent.csv » : fichier introuvable."},
        {{"vide.csv"}, 1, "« vide.csv » n'est pas une extraction Base-Elèves"},
        {{"binaire.bin"}, 1, "« binaire.bin » n'est pas une extraction Base-Elèves"},
        {{"aucun.csv"}, 1, "n'est pas une extraction Base-Elèves"},
        {{"titres.csv"}, 1, "« titres.csv » ne contient aucune personne"},
        {{"-c", "CP", pupils},
         1,
         "classe inconnue « CP ». Classes du fichier : « CP Mme Bécourt », « CE1"},
        {{"-c", "CP", guardians},
         1,
         "est une extraction de responsables sans les classes de leurs enfants"},
        {{"-d", "0", pupils},
         1,
         "--depart : la première étiquette libre doit être comprise entre 1 et 40"},
        {{"-d", "41", pupils}, 1, "entre 1 et 40"},
        {{"-d", "x", pupils}, 1, "--depart : « x » n'est pas un nombre entier."},
        {{"-a", "milieu", pupils},
         1,
         "--alignement : « milieu » n'est pas gauche, centre ou droite."},
        {{"-r", "10", pupils},
         1,
         "--resolution : la résolution doit être comprise entre 72 et 2400"},
        {{"-p", "absent.pst", pupils}, 1, "--profil : « absent.pst » : fichier introuvable."},
        {{"-p", "/dev/zero", pupils},
         1,
         "--profil : « /dev/zero » n'est pas un fichier ordinaire mais un périphérique ou un "
         "tube : il n'a pas été lu."},
        {{"-p", "tube.pst", pupils}, 1, "--profil : « tube.pst » n'est pas un fichier ordinaire"},
        {{"-p", ".", pupils}, 1, "--profil : « . » : c'est un dossier."},
        {{"-o", "", pupils}, 1, "--sortie : indiquez le nom du fichier PDF à écrire."},
        {{"-p", "", pupils}, 1, "--profil : indiquez le nom du profil d'impression à lire."},
        {{"--decalage", "1.5", pupils},
         1,
         "--decalage : « 1.5 » n'est pas deux nombres séparés par une virgule"},
        {{"--decalage", "1,5,2", pupils}, 1, "n'est pas deux nombres"},
        {{"--decalage", "10.1,0", pupils},
         1,
         "--decalage : chaque valeur doit être comprise entre -10.0 et 10.0 mm."},
        {{"--echelle", "100,97.9", pupils},
         1,
         "--echelle : chaque valeur doit être comprise entre 98.0 et 102.0 %."},
        {{"--echelle", "100.05,100", pupils}, 1, "--echelle : « 100.05,100 » n'est pas"},
        {{"--page-reglage", pupils}, 2, "--page-reglage : la page de réglage ne lit aucune"},
        {{"-o", "/nonexistent/dir/x.pdf", pupils},
         1,
         "Impossible d'enregistrer le fichier « /nonexistent/dir/x.pdf » : dossier introuvable."},
    };
    for (const auto& c : cases) {
        const ProcessResult r = Run(c.arguments);
        std::string call;
        for (const std::string& a : c.arguments) {
            call += a + " ";
        }
        EXPECT_EQ(r.status, c.status) << call << r.err;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << call << "\n" << r.err;
        // rfind with position 0 can match only at the very start, so this reads as "starts with".
        // Each refusal in the table must open with the program's name.
        EXPECT_EQ(r.err.rfind("pastillon-pdf : ", 0), 0u) << r.err;
    }
    // Nothing was written by any of them.
    EXPECT_EQ(FilesInFolder(),
              (std::vector<std::string>{"aucun.csv", "binaire.bin", "titres.csv", "vide.csv"}));
}

// What the command line is told of classes, households and values says what
// happened: every class given counts, a class past the kept ones is named so
// for guardians as for pupils, a file without classes says so, persons
// without a street are kept apart and counted, a couple's civility is not
// repeated, a number too large gives its range, and a long value is cut.
TEST_F(PastillonPdf, ClassesAndValuesAreToldAsTheyAre) {
    // One class cell is empty and the other holds a single space. Both count as no class, which is
    // why the message expected below says that the class cells of all the persons are empty.
    Write("sans-classe.csv", "Nom élève;Prénom élève;Niveau;Classe\r\nDUPONT;Jean;CP;\r\n"
                             "MARTIN;Léa;CE1; \r\n");
    std::string manyClasses = "Nom responsable;Prénom responsable;Adresse responsable;"
                              "CP responsable;Commune responsable;Classes enfants\r\n";
    // Adding 100 gives each class a name of four characters, C101 to C133, so none is the
    // beginning of another. With 31 classes kept, C132 and C133 fall beyond them, and the table
    // asks for C133.
    for (int i = 1; i <= 33; ++i) {
        manyClasses += "NOM" + std::to_string(i) + ";Jean;1 rue Neuve;59000;LILLE;C" +
                       std::to_string(100 + i) + "\r\n";
    }
    Write("classes.csv", manyClasses);
    // DURAND and MARTIN have the same postcode and town but no street, so they must not be joined.
    // The two BERNARD share a full address, and Paul's civility is already "M. et Mme": the joined
    // label has to say it once rather than put Lucie's "Mme" in front. Four persons make three
    // labels.
    Write("sans-rue.csv", "Civilit\xE9 responsable;Nom responsable;Pr\xE9nom responsable;"
                          "Adresse responsable;CP responsable;Commune responsable\r\n"
                          "Mme;DURAND;Sophie;;59000;LILLE\r\nM.;MARTIN;Jean;;59000;LILLE\r\n"
                          "Mme;BERNARD;Lucie;1 rue Neuve;59000;LILLE\r\n"
                          "M. et Mme;BERNARD;Paul;1 rue Neuve;59000;LILLE\r\n");
    // One very long argument, still below the 128 KiB that Linux allows for a single argument. The
    // message must show 250 characters and an ellipsis; finding 251 in a row would mean that the
    // value was not cut there.
    const std::string longValue(100000, 'x');
    const struct {
        std::vector<std::string> arguments;
        int status;
        std::string told;     // in the messages
        std::string notTold;  // nowhere in them
    } cases[] = {
        {{"-c", "CP Mme Bécourt", "-c", "CM2 M. Gonçalves", "-o", "deux.pdf", pupils}, 0, "étiquettes",
         "est donnée"},
        {{"-c", "CM2 M. Gonçalves", "-c", "CM2 M. Gonçalves", "-o", "une.pdf", pupils},
         0,
         "attention : --classe « CM2 M. Gonçalves » est donnée 2 fois : elle ne compte qu'une fois.",
         "seule la dernière"},
        {{"-c", "C133", "classes.csv"},
         1,
         "--classe : « C133 » est au-delà des 31 classes gardées : les responsables de ses "
         "élèves ne peuvent pas être choisis par sa classe.",
         "classe inconnue"},
        {{"-c", "CP", "sans-classe.csv"},
         1,
         "--classe : « sans-classe.csv » ne nomme aucune classe : les cellules de classe de "
         "toutes ses personnes sont vides.",
         "« »"},
        {{"-d", "99999999999", pupils},
         1,
         "--depart : « 99999999999 » est hors des bornes : la valeur doit être comprise entre 1 "
         "et le nombre d'étiquettes d'une planche.",
         "nombre entier"},
        {{"-r", "-99999999999", pupils},
         1,
         "--resolution : « -99999999999 » est hors des bornes : la valeur doit être comprise "
         "entre 72 et 2400 points par pouce.",
         "nombre entier"},
        {{"--liste", "--par-foyer", "--civilite", "sans-rue.csv"},
         0,
         "pastillon-pdf : 1 étiquette en moins : même adresse. 2 personnes à l'adresse "
         "incomplète (sans rue, ou sans code postal ni commune) gardées à part.",
         "DURAND Sophie et"},
        {{"--liste", "--par-foyer", "--civilite", "sans-rue.csv"},
         0,
         "M. et Mme BERNARD Lucie et Paul\t1 rue Neuve",
         "Mme et M. et Mme"},
        {{"-a", longValue, pupils},
         1,
         "--alignement : « " + longValue.substr(0, 250) + "… » n'est pas gauche, centre ou droite.",
         longValue.substr(0, 251)},
    };
    for (const auto& c : cases) {
        const ProcessResult r = Run(c.arguments);
        // Names the row in a failure message. The cut at 20 bytes keeps the very long value out of
        // it. It reads c.arguments[1], so a new row needs at least two arguments.
        const std::string call = c.arguments[0] + " " + c.arguments[1].substr(0, 20);
        EXPECT_EQ(r.status, c.status) << call << "\n" << r.err;
        // Both outputs are searched together, because the rows look for text of either kind: the
        // joined label stands in the listing on standard output, the warnings on standard error.
        EXPECT_NE((r.out + r.err).find(c.told), std::string::npos) << call << "\n" << r.err;
        EXPECT_EQ((r.out + r.err).find(c.notTold), std::string::npos) << call << "\n" << r.err;
    }
}

TEST_F(PastillonPdf, AFailedRunLeavesAnExistingPdfUntouched) {
    Write("etiquettes.pdf", "previous");
    // The start label 99 is beyond the sheet, so the run fails before its default output, the same
    // etiquettes.pdf written above, may be touched. The check on its content comes after the
    // second run, so it covers both.
    EXPECT_EQ(Run({"-d", "99", pupils}).status, 1);
    Write("lecture-seule.pdf", "kept");
    QFile::setPermissions(QString::fromStdString(In("lecture-seule.pdf")), QFile::ReadOwner);
    const ProcessResult r = Run({"-o", "lecture-seule.pdf", pupils});
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("« lecture-seule.pdf » : accès refusé"), std::string::npos) << r.err;
    EXPECT_EQ(ReadText(In("etiquettes.pdf")), "previous");
    EXPECT_EQ(ReadText(In("lecture-seule.pdf")), "kept");
    // Neither failed run leaves a further file, hidden ones included: the folder holds what the
    // test put there and nothing more.
    EXPECT_EQ(FilesInFolder(), (std::vector<std::string>{"etiquettes.pdf", "lecture-seule.pdf"}));
}

// Each row prepares what -o names and says what must hold afterwards; the
// old bytes of whatever was there are checked in every row.
TEST_F(PastillonPdf, AnOutputThatCannotBeWrittenWholeReplacesNothing) {
    namespace fs = std::filesystem;
    const fs::path top = Folder();
    // The rows read a copy in the test's own folder, because several of them name the extraction
    // itself as the output. A program that went wrong would then damage the copy and not the
    // shipped example.
    Write("eleves.csv", ReadText(pupils));
    const std::string extraction = ReadText(pupils);
    // Begins with the signature of a PDF, because an existing file that is not empty and not a PDF
    // is refused unless --remplacer is given. The row with the symbolic link expects success and
    // depends on this.
    const std::string old = "%PDF-1.4 previous labels";
    // Keeps each SmallDisk object alive until the test ends. The files on it are read after the
    // lambda that made it has returned, by the row's run and by its final check.
    std::vector<std::unique_ptr<SmallDisk>> disks;
    // A disk with room for the old file and hardly more.
    const auto smallDisk = [&](const char* name, bool readOnly) -> std::string {
        fs::create_directory(top / name);
        auto disk = std::make_unique<SmallDisk>((top / name).string(), 8192);
        // A disk that cannot be set up is a reason to skip the row, not a failure. The text
        // returned here travels through prepare to the loop, where a non-empty string means skip.
        if (!disk->SkipReason().empty()) {
            return disk->SkipReason();
        }
        // The old file has to be written before the disk is made read-only; afterwards the write
        // would fail and the row would have nothing to protect.
        Write(std::string(name) + "/etiquettes.pdf", old);
        if (readOnly && !disk->MakeReadOnly()) {
            return "tmpfs not made read-only";
        }
        disks.push_back(std::move(disk));
        return "";
    };
    const auto isDevice = [](const std::string& path) {
        // symlink_status does not follow links, so the check holds only while the name itself is a
        // character device. A regular file or a link put in its place would be noticed.
        return fs::symlink_status(path).type() == fs::file_type::character;
    };
    const struct Case {
        const char* what;
        std::string output;
        std::function<std::string()> prepare; // the reason to skip, or ""
        int status;
        const char* message;
        // What must be true after the run, whether it was refused or not. These lambdas capture by
        // reference and are called inside this test, while the strings and helpers they use still
        // exist.
        std::function<bool()> holds;
    } cases[] = {
        {"full disk", "plein/etiquettes.pdf", [&] { return smallDisk("plein", false); }, 1,
         "« plein/etiquettes.pdf » : disque plein.",
         [&] { return ReadText(In("plein/etiquettes.pdf")) == old; }},
        {"device", ::geteuid() == 0 ? In("plein-comme-dev-full") : "/dev/full",
         [&] {
             // Root makes a node of its own rather than risk the system's.
             const std::string node = In("plein-comme-dev-full");
             // "||" binds tighter than "?:", so an ordinary user gets "" at once and goes on with
             // /dev/full itself. Root gets "" only if the node could be made, and otherwise the
             // reason to skip.
             return ::geteuid() != 0 || ::mknod(node.c_str(), S_IFCHR | 0666, makedev(1, 7)) == 0
                        ? ""
                        : "no device node";
         },
         1, "c'est un périphérique, pas un fichier.",
         [&] { return isDevice(::geteuid() == 0 ? In("plein-comme-dev-full") : "/dev/full"); }},
        {"pipe", "tube.pdf",
         [&] { return ::mkfifo(In("tube.pdf").c_str(), 0644) ? "no fifo" : ""; }, 1,
         "« tube.pdf » : c'est un tube nommé, pas un fichier.",
         [&] { return fs::is_fifo(In("tube.pdf")); }},
        {"folder", "dossier.pdf",
         [&] { return fs::create_directory(In("dossier.pdf")) ? "" : "?"; }, 1,
         "« dossier.pdf » : c'est un dossier.",
         [&] { return fs::is_directory(In("dossier.pdf")) && fs::is_empty(In("dossier.pdf")); }},
        {"read-only file", "lecture-seule.pdf",
         [&] {
             Write("lecture-seule.pdf", old);
             // The file is written first and loses its write permission after, since the reverse
             // order would stop the test's own Write. Owner read stays, for the later comparison
             // with the old bytes.
             fs::permissions(In("lecture-seule.pdf"), fs::perms::owner_read);
             return "";
         },
         1, "« lecture-seule.pdf » : accès refusé.",
         [&] { return ReadText(In("lecture-seule.pdf")) == old; }},
        {"read-only folder", "fige/etiquettes.pdf",
         [&] {
             // Permission bits do not stop root, so root gets a disk mounted read-only instead.
             // The two ways lead to different system errors, which is why the expected message
             // also depends on the user.
             if (::geteuid() == 0) {
                 return smallDisk("fige", true);
             }
             fs::create_directory(In("fige"));
             Write("fige/etiquettes.pdf", old);
             // Without owner_write no file can be created or renamed in the folder, and the old
             // file in it must survive. owner_exec stays so that the file can still be reached by
             // its path when its bytes are compared.
             fs::permissions(In("fige"), fs::perms::owner_read | fs::perms::owner_exec);
             // Written as std::string() rather than "" because the other return of this lambda
             // gives a std::string, and a lambda without a declared return type needs the same
             // type from each return.
             return std::string();
         },
         1,
         ::geteuid() == 0 ? "« fige/etiquettes.pdf » : support en lecture seule."
                          : "« fige/etiquettes.pdf » : accès refusé.",
         [&] { return ReadText(In("fige/etiquettes.pdf")) == old; }},
        {"symbolic link", "lien.pdf",
         [&] {
             // The later row with the output "./vrai/../eleves.csv" prepares nothing of its own
             // and needs this folder to exist for its path to resolve. That row has to stay after
             // this one.
             fs::create_directory(In("vrai"));
             Write("vrai/etiquettes.pdf", old);
             fs::create_symlink("vrai/etiquettes.pdf", In("lien.pdf"));
             return "";
         },
         0, "",
         [&] {
             // The link must still be a link, and the new PDF must stand where it points. Writing
             // beside the link and renaming over it would leave "lien.pdf" as a regular file and
             // the old bytes in "vrai".
             return fs::is_symlink(In("lien.pdf")) && PdfPages(In("vrai/etiquettes.pdf")) == 1 &&
                    fs::directory_iterator(In("vrai"))->path().filename() == "etiquettes.pdf";
         }},
        {"the extraction itself", "eleves.csv", [] { return ""; }, 1,
         "--sortie : « eleves.csv » est l'extraction à lire ; elle ne sera pas remplacée",
         [&] { return ReadText(In("eleves.csv")) == extraction; }},
        {"the extraction by another path", "./vrai/../eleves.csv", [] { return ""; }, 1,
         "est l'extraction à lire", [&] { return ReadText(In("eleves.csv")) == extraction; }},
        {"the extraction through a link", "lien-csv.pdf",
         [&] {
             fs::create_symlink("eleves.csv", In("lien-csv.pdf"));
             return "";
         },
         1, "est l'extraction à lire",
         [&] {
             return fs::is_symlink(In("lien-csv.pdf")) && ReadText(In("eleves.csv")) == extraction;
         }},
        {"the extraction under a second name", "meme.pdf",
         [&] {
             // A hard link is a second name for the same file, with no link to follow. Comparing
             // resolved paths would see two different files, so this row passes only if the files
             // themselves are compared.
             fs::create_hard_link(In("eleves.csv"), In("meme.pdf"));
             return "";
         },
         1, "est l'extraction à lire", [&] { return ReadText(In("eleves.csv")) == extraction; }},
    };
    for (const Case& c : cases) {
        // Runs just before the program, in table order, in a folder shared by the rows. A skipped
        // row is printed with its reason and the loop goes on, so one missing facility does not
        // hide the other results.
        const std::string skip = c.prepare();
        if (!skip.empty()) {
            std::printf("[  SKIPPED ] %s: %s\n", c.what, skip.c_str());
            continue;
        }
        const ProcessResult r = Run({"-o", c.output, "eleves.csv"});
        EXPECT_EQ(r.status, c.status) << c.what << "\n" << r.err;
        // The message and the empty standard output are checked for refusals alone. The row that
        // succeeds reports its labels on standard output and has an empty message to look for.
        if (c.status != 0) {
            EXPECT_NE(r.err.find(c.message), std::string::npos) << c.what << "\n" << r.err;
            EXPECT_EQ(r.out, "") << c.what;
        }
        EXPECT_TRUE(c.holds()) << c.what;
    }
    // No temporary file stays behind anywhere.
    for (const fs::directory_entry& e : fs::recursive_directory_iterator(top)) {
        // Walks the subfolders as well, because a temporary file would most likely stand beside
        // its output, and several outputs here lie in folders of their own.
        EXPECT_NE(e.path().filename().string().front(), '.') << e.path();
    }
    // Gives the read-only folder its permissions back, since the temporary folder could not be
    // removed while the file in it cannot be deleted. Root took the other way, with a mounted
    // disk, and has nothing to restore.
    if (::geteuid() != 0) {
        fs::permissions(top / "fige", fs::perms::owner_all);
    }
}

// Converts millimetres to PDF points, 72 to the inch of 25.4 mm: 15 mm give about 42.52 points and
// 1.5 mm about 4.25.
double Points(double mm) {
    return mm * 72 / 25.4;
}

TEST_F(PastillonPdf, AnOffsetMovesEveryTextAndEveryOutlineByExactlyThatAndNothingElse) {
    ASSERT_EQ(Run({"-o", "droit.pdf", guardians}).status, 0);
    ASSERT_EQ(Run({"--decalage", "1.5,-2.0", "-o", "decale.pdf", guardians}).status, 0);
    const std::vector<PdfWord> plain = PdfWords(In("droit.pdf"));
    const std::vector<PdfWord> moved = PdfWords(In("decale.pdf"));
    // The words are compared by index, so both lists need the same length. The next check rules
    // out empty lists, for which the loop would pass without comparing a word.
    ASSERT_EQ(moved.size(), plain.size());
    ASSERT_FALSE(plain.empty());
    for (std::size_t i = 0; i < plain.size(); ++i) {
        EXPECT_EQ(moved[i].text, plain[i].text);
        // A positive first value moves right by 1.5 mm, about 4.25 points. The second is negative
        // and moves up, as y is measured from the top: -2 mm is about -5.67 points. xMax is
        // checked beside xMin so that a change of width would show too.
        EXPECT_NEAR(moved[i].xMin - plain[i].xMin, Points(1.5), 0.01) << plain[i].text;
        EXPECT_NEAR(moved[i].xMax - plain[i].xMax, Points(1.5), 0.01) << plain[i].text;
        EXPECT_NEAR(moved[i].yMin - plain[i].yMin, Points(-2.0), 0.01) << plain[i].text;
    }

    // The calibration page's outlines, crosses and scales, drawn at 10 dots a
    // millimetre: every dot moved by 15 across and -20 down.
    ASSERT_EQ(Run({"--page-reglage", "-o", "page.pdf"}).status, 0);
    ASSERT_EQ(Run({"--page-reglage", "--decalage", "1.5,-2", "-o", "page-decalee.pdf"}).status, 0);
    // At 254 dots per inch a millimetre is exactly 10 dots, so offsets of 1.5 and -2 mm become
    // whole numbers of pixels and the two images can be compared dot for dot.
    const QImage before = PdfPageImage(In("page.pdf"), 1, 254);
    const QImage after = PdfPageImage(In("page-decalee.pdf"), 1, 254);
    ASSERT_EQ(before.size(), after.size());
    int dark = 0;
    int differing = 0;
    int unmoved = 0;
    // The loop limits keep x + 15 and y + 20 inside the image. The dot at (x, y + 20) on the plain
    // page is expected at (x + 15, y) on the moved one: 15 to the right and 20 up.
    for (int y = 0; y + 20 < before.height(); ++y) {
        for (int x = 0; x + 15 < before.width(); ++x) {
            const int was = qGray(before.pixel(x, y + 20));
            dark += was < 128 ? 1 : 0;
            // Counts dots that differ after the shift is taken into account. The margin of 64 grey
            // levels out of 255 lets slight differences of smoothing at the edges pass.
            differing += std::abs(qGray(after.pixel(x + 15, y)) - was) > 64 ? 1 : 0;
            // Compares the same place on both pages, without the shift. If the offset were ignored
            // this count would be zero, so it proves that the drawing really moved.
            unmoved += std::abs(qGray(after.pixel(x, y + 20)) - was) > 64 ? 1 : 0;
        }
    }
    // The three limits work together. Enough dark dots show that the page is not blank; shifted
    // differences below half a percent of them show the exact move; unshifted ones above half of
    // them show that there was a move to measure.
    EXPECT_GT(dark, 10000);
    EXPECT_LT(differing, dark / 200) << dark;
    EXPECT_GT(unmoved, dark / 2) << dark;
}

TEST_F(PastillonPdf, AScaleMovesTheLastLabelAsTheFormulaSays) {
    ASSERT_EQ(Run({"-o", "droit.pdf", guardians}).status, 0);
    ASSERT_EQ(
        Run({"--echelle", "101,99.5", "--decalage", "0.5,1", "-o", "etire.pdf", guardians}).status,
        0);
    const std::vector<PdfWord> plain = PdfWords(In("droit.pdf"));
    const std::vector<PdfWord> scaled = PdfWords(In("etire.pdf"));
    ASSERT_EQ(scaled.size(), plain.size());
    ASSERT_FALSE(plain.empty());
    // The last label's words are the lowest and, among them, the rightmost.
    const auto lowest = [](const std::vector<PdfWord>& words) {
        // Compares pairs, so the height decides first and the x position only between words on the
        // same height. The result is dereferenced without a test, which is why both lists are
        // known to be non-empty before this is called.
        return *std::max_element(words.begin(), words.end(),
                                 [](const PdfWord& a, const PdfWord& b) {
                                     return std::pair(a.yMin, a.xMin) < std::pair(b.yMin, b.xMin);
                                 });
    };
    const PdfWord last = lowest(plain);
    const PdfWord moved = lowest(scaled);
    // Makes sure the word is far enough down for the scale to show. At 90 mm, about 255 points, a
    // scale of 99.5 % moves it by some 1.28 points, well above the tolerance of 0.02.
    EXPECT_GT(last.yMin, Points(90)); // on the fourth row
    // The scale is applied first, from the top left corner of the page, and the offset is added
    // after, unscaled. A word at x = 400 points would go to 404 plus 1.42. The other order would
    // scale the offset too.
    EXPECT_NEAR(moved.xMin, last.xMin * 1.01 + Points(0.5), 0.02);
    EXPECT_NEAR(moved.yMin, last.yMin * 0.995 + Points(1), 0.02);
    EXPECT_EQ(moved.text, last.text);
}

TEST_F(PastillonPdf, LabelsThatWillNotReadAreToldAndStillPrinted) {
    // As long as a label field may be, and wide letters: the line is cut
    // even at 1 point.
    constexpr std::size_t kLongestField = 250;
    const std::string header =
        "Nom responsable;Pr\xE9nom responsable;Adresse responsable;CP responsable;"
        "Commune responsable\r\n";
    // The bytes are Windows-1252. A literal is split after \xE9 where the next letter is a, c or
    // e, because these are hexadecimal digits and the compiler would take them into the escape.
    Write("longs.csv", header +
                           "LEGRAND;L\xE9"
                           "a;1 rue de la Paix;59000;LILLE\r\n" +
                           "PETIT;Jean;12 avenue du Mar\xE9"
                           "chal de Lattre de Tassigny "
                           "prolong\xE9"
                           "e;59000;LILLE\r\n" +
                           "COUPE;Marc;" + std::string(kLongestField, 'W') + ";59000;LILLE\r\n");
    const ProcessResult r = Run({"-o", "longs.pdf", "longs.csv"});
    EXPECT_EQ(r.status, 0);
    // COUPE is told before PETIT although the file has them the other way round: warnings follow
    // the sorted table. LEGRAND's label fits and is not named. Both troubled labels are still
    // printed, so the status stays 0.
    EXPECT_EQ(r.err, "pastillon-pdf : attention : 2 étiquettes ont un texte trop long :\n"
                     "– COUPE Marc : ligne 2 coupée au bord de l'étiquette\n"
                     "– PETIT Jean : ligne 2 réduite à 4 points\n");
    EXPECT_EQ(PdfPages(In("longs.pdf")), 1);
    // Labels that read say nothing.
    Write("courts.csv", header + "LEGRAND;L\xE9"
                                 "a;1 rue de la Paix;59000;LILLE\r\n");
    const ProcessResult fine = Run({"-o", "bien.pdf", "courts.csv"});
    EXPECT_EQ(fine.status, 0);
    EXPECT_EQ(fine.err, "");
}

TEST_F(PastillonPdf, AProfileIsNeverReplacedByThePdf) {
    Write("planche.pst", "[Marges]\r\ngauche=0\r\n");
    // The same file is named as profile and as output. The run must refuse it for that reason,
    // with a message that says it is the profile to be read, and leave its bytes as they were.
    const ProcessResult r = Run({"-p", "planche.pst", "-o", "planche.pst", pupils});
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("--sortie : « planche.pst » est le profil d'impression à lire"),
              std::string::npos)
        << r.err;
    EXPECT_EQ(ReadText(In("planche.pst")), "[Marges]\r\ngauche=0\r\n");
}

TEST_F(PastillonPdf, LimitsAreToldOnStandardError) {
    std::string file = "Nom \xE9l\xE8ve;Pr\xE9nom \xE9l\xE8ve;Classe\n";
    // 602 different names pass the limit of 600 by two, and i % 32 gives the classes C0 to C31,
    // one more than the 31 kept. One file thus reaches both limits, without a duplicate.
    for (int i = 0; i < 602; ++i) {
        file += "N" + std::to_string(i) + ";p;C" + std::to_string(i % 32) + "\n";
    }
    Write("grand.csv", file);
    const ProcessResult r = Run({"--liste", "grand.csv"});
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(r.err.find("attention : Le fichier dépasse 600 lignes : 600 lignes lues, 2 lignes "
                         "non lues ; 600 personnes retenues après suppression des doublons."),
              std::string::npos)
        << r.err;
    EXPECT_NE(r.err.find("attention : 1 classe n'a pas été listée"), std::string::npos) << r.err;
    EXPECT_NE(r.out.find("personnes: 600\n"), std::string::npos);
    EXPECT_NE(r.err.find("\n600 élèves, 0 doublon, 2 lignes non lues\n"), std::string::npos)
        << r.err;

    Write("coupe.csv", "Nom responsable;Prénom responsable;Adresse responsable;CP "
                       "responsable;Commune responsable\r\nA;a\r\n\r\nB;b\r\nC;c\r\n\r\n");
    const ProcessResult cut = Run({"--liste", "coupe.csv"});
    EXPECT_EQ(cut.err,
              "pastillon-pdf : attention : La lecture s'est arrêtée à la ligne vide n° 3 : "
              "2 lignes suivantes n'ont pas été lues.\n"
              "1 responsable, 0 doublon, 2 lignes non lues\n");
}

TEST_F(PastillonPdf, InputsThatCannotBeReadAreRefusedAtOnce) {
    ASSERT_EQ(::mkfifo(In("tube.csv").c_str(), 0600), 0);
    Write("interdit.csv", "Nom responsable\r\nA\r\n");
    // An empty set of permissions takes away reading even from the owner. Root reads the file all
    // the same, so the loop leaves this row out for root.
    QFile::setPermissions(QString::fromStdString(In("interdit.csv")), {});
    const struct {
        std::string input;
        const char* message;
    } cases[] = {
        {"absent.csv", "« absent.csv » : fichier introuvable."},
        {"/", "« / » est un dossier : indiquez le fichier d'extraction à lire."},
        {Folder(), "est un dossier"},
        {"/dev/zero", "« /dev/zero » n'est pas un fichier ordinaire mais un périphérique ou un "
                      "tube : il n'a pas été lu."},
        {"/dev/null", "n'est pas un fichier ordinaire"},
        {"tube.csv", "« tube.csv » n'est pas un fichier ordinaire"}, // no writer: would wait
        {"interdit.csv", "« interdit.csv » : accès refusé."},
    };
    for (const auto& c : cases) {
        if (c.input == "interdit.csv" && ::geteuid() == 0) {
            continue; // the superuser reads any file
        }
        // Each input is tried once for a listing and once for printing labels, so both ways
        // through the program have to refuse it alike, with the same status and message.
        for (const char* list : {"--liste", "--sans-ligne2"}) {
            const ProcessResult r = Run({list, c.input});
            EXPECT_EQ(r.status, 1) << c.input;
            EXPECT_EQ(r.out, "") << c.input;
            EXPECT_EQ(r.err.rfind("pastillon-pdf : ", 0), 0u) << r.err;
            // Exactly one line break means that the refusal is the whole of standard error, with
            // no summary or second message after it.
            EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
            EXPECT_NE(r.err.find(c.message), std::string::npos) << c.input << "\n" << r.err;
        }
    }
    EXPECT_EQ(FilesInFolder(), (std::vector<std::string>{"interdit.csv"}));
}

TEST_F(PastillonPdf, RunsWithoutADisplay) {
    const ProcessResult r = RunProcess(PASTILLON_PDF, {"-o", "sans-ecran.pdf", pupils}, Folder(),
                                       {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err.find("pastillon-pdf : attention : 2 lignes en double"), 0u) << r.err;
    // The warning and the two persons it names, nothing else.
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 3) << r.err;
    EXPECT_EQ(PdfPages(In("sans-ecran.pdf")), 1);
}

// A file with none of a profile's sections is refused (a row of
// NothingIsReadWrongOrReplacedWithoutAWord); one with a profile's section
// but none of its entries is said, and the defaults print.
TEST_F(PastillonPdf, AFileThatIsNoProfileIsSaidAndTheDefaultsPrint) {
    // A section title is there, so the file is taken for a profile, but the line under it has no
    // "=" and gives no entry. The run therefore succeeds with a warning.
    Write("pas-un-profil.pst", "[Marges]\r\nNom responsable;Prénom responsable\r\n");
    const ProcessResult r = Run({"-p", "pas-un-profil.pst", "-o", "defauts.pdf", pupils});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.err.find("pastillon-pdf : attention : Le profil « pas-un-profil.pst » n'a pas pu "
                         "être lu : les réglages par défaut sont repris.\n"),
              std::string::npos)
        << r.err;
    EXPECT_EQ(PdfPages(In("defauts.pdf")), 1);
}

TEST_F(PastillonPdf, HelpAndVersion) {
    const ProcessResult help = Run({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_EQ(help.out.rfind("Utilisation : pastillon-pdf [options] EXTRACTION.csv\n", 0), 0u)
        << help.out;
    EXPECT_NE(help.out.find("--sortie <FICHIER.pdf>"), std::string::npos);
    EXPECT_EQ(help.out.find("help-all"), std::string::npos);
    EXPECT_EQ(Run({"--version"}).out.rfind("pastillon-pdf ", 0), 0u);
    // The option is refused with status 2 before the file matters: this test never writes an
    // "eleves.csv", yet the message speaks of the option alone. The help text above must not
    // mention it either.
    const ProcessResult all = Run({"--help-all", "eleves.csv"});
    EXPECT_EQ(all.status, 2);
    EXPECT_EQ(all.err, "pastillon-pdf : Option inconnue « help-all ».\n"
                       "Essayez « pastillon-pdf --help ».\n");
}

// What a hostile or careless user meets, row by row: each prepares its
// files, runs the tool (through sh when the row needs a redirection or a
// name that is not UTF-8) and says what must hold afterwards.
TEST_F(PastillonPdf, NothingIsReadWrongOrReplacedWithoutAWord) {
    namespace fs = std::filesystem;
    // Despite its name, this is the path of the program under test, not of a PDF. Rows that go
    // through env, sh or script pass it on as one of their arguments.
    const std::string pdf = PASTILLON_PDF;
    const std::string guardiansHeader =
        "Nom responsable;Prénom responsable;Adresse responsable;CP responsable;Commune "
        "responsable\r\n";
    std::string wideHeader;
    std::string wideLine;
    // Builds the header and one data row together so that they cannot fall out of step. The 45
    // columns run from 0 to 44, with the name at 40, the first name at 41 and the class at 44.
    for (int c = 0; c < 45; ++c) {
        wideHeader += c == 40 ? "Nom élève" : c == 41 ? "Prénom élève" : c == 44 ? "Classe" : "x";
        wideLine += c == 40 ? "MARTIN" : c == 41 ? "Zoé" : c == 44 ? "CP A" : "-";
        wideHeader += c < 44 ? ";" : "\r\n";
        wideLine += c < 44 ? ";" : "\r\n";
    }
    // Taken before any row runs, so that a later row can show that the example is unchanged after
    // an output path that goes through it as if it were a folder.
    const std::string pupilsBytes = ReadText(pupils);
    const auto endsWith = [](const std::string& text, const std::string& end) {
        // The length is tested first because the subtraction is unsigned: for a text shorter than
        // the ending it would wrap to a huge position, and compare would throw.
        return text.size() >= end.size() &&
               text.compare(text.size() - end.size(), end.size(), end) == 0;
    };
    // A refusal said in one line, with nothing read: no summary follows it.
    const auto saidInOneLine = [](const ProcessResult& r) {
        return std::count(r.err.begin(), r.err.end(), '\n') == 1;
    };
    const std::string duplicates = "attention : 2 lignes en double ont été écartées";
    std::string manyClasses = "Nom eleve;Prenom eleve;Classe\r\n";
    // Names 33 classes, C1 to C33, of which 31 are kept. C33 is therefore a real class of the file
    // that can no longer be chosen, which is a different answer from an unknown class.
    for (int c = 1; c <= 33; ++c) {
        manyClasses += "E" + std::to_string(c) + ";x;C" + std::to_string(c) + "\r\n";
    }
    const struct Case {
        const char* what;
        std::function<void()> prepare;
        // Started directly for plain cases, or replaced by env, sh or script where a row needs
        // other environment variables, a redirection, a pipe or a terminal. The program then does
        // its work inside that command.
        std::string program;
        std::vector<std::string> arguments;
        // The status of the command started, which is not always that of the program. In the pipe
        // rows it belongs to "true", and in the terminal row to the last "echo", hence 0; there
        // the program's own status is printed as "status=1" and looked for in the text.
        int status;
        std::string out; // a part of standard output, or "" for nothing at all
        std::string err; // a part of standard error, or "" for nothing at all
        std::function<bool(const ProcessResult&)> holds;
    } cases[] = {
        {"unreachable displays, help",
         [] {},
         "env",
         {"DISPLAY=:97", "WAYLAND_DISPLAY=nulle-part", "QT_QPA_PLATFORM=xcb", pdf, "--help"},
         0,
         "Utilisation :",
         "",
         [&](const ProcessResult& r) { return r.out == Run({"--help"}).out; }},
        {"unreachable displays, labels",
         [] {},
         "env",
         {"DISPLAY=:97", "WAYLAND_DISPLAY=nulle-part", pdf, "-o", "ecran.pdf", pupils},
         0,
         "13 étiquettes sur 1 page",
         duplicates,
         [&](const ProcessResult&) { return PdfPages(In("ecran.pdf")) == 1; }},
        {"titles beyond the 33rd column",
         [&] { Write("large.csv", Utf8ToCp1252(wideHeader + wideLine)); },
         pdf,
         {"--liste", "large.csv"},
         0,
         "colonnes: 40 41 -1 44 -1\n",
         "1 élève, 0 doublon, 0 ligne non lue\n",
         [&](const ProcessResult& r) {
             return endsWith(r.out, "classes: 1\nCP A\npersonnes: 1\nMARTIN Zoé\t\tCP A\n");
         }},
        {"a file larger than an extraction can be",
         [&] {
             // A valid header is written first, then the file is stretched to 65 MiB with zero
             // bytes, so nothing but its size can explain the refusal. Most file systems store
             // such a stretch as a hole, so the test hardly uses the disk.
             Write("enorme.csv", guardiansHeader);
             fs::resize_file(In("enorme.csv"), 65u << 20);
         },
         pdf,
         {"--liste", "enorme.csv"},
         1,
         "",
         "« enorme.csv » fait 65 Mo : c'est trop pour être lu, la limite est de 64 Mo.",
         saidInOneLine},
        {"a file larger than the limit by a byte",
         [&] {
             Write("juste.csv", guardiansHeader);
             // One byte above 64 MiB is 67,108,865. Rounded to megabytes, both the size and the
             // limit would read 64, so the message must give bytes in this case.
             fs::resize_file(In("juste.csv"), (64u << 20) + 1);
         },
         pdf,
         {"--liste", "juste.csv"},
         1,
         "",
         "« juste.csv » fait 67 108 865 octets : c'est trop pour être lu, la limite est de "
         "67 108 864 octets (64 Mo).",
         saidInOneLine},
        {"one Windows-1252 line in a UTF-8 file",
         [&] {
             // The first person is written in UTF-8 and the second in Windows-1252, in one file.
             // The encoding has to be decided line by line: both names must come out right, and
             // the odd line must be counted in the warning.
             Write("melange.csv", guardiansHeader + "BOËL;Anaïs;1 rue;59000;LILLE\r\n" +
                                      Utf8ToCp1252("CÔTÉ;Léa;2 rue;59000;LILLE\r\n"));
         },
         pdf,
         {"--liste", "melange.csv"},
         0,
         "personnes: 2\nBOËL Anaïs\t1 rue\t59000 LILLE\n",
         "attention : 1 ligne n'est pas écrite en UTF-8 comme le reste du fichier : elle a été "
         "lue en Windows-1252.",
         [](const ProcessResult& r) {
             return r.out.find("\nCÔTÉ Léa\t2 rue\t59000 LILLE\n") != std::string::npos;
         }},
        {"every text quoted, a ; inside quotes",
         [&] {
             // Two rules of quoted cells are tried together: a separator inside quotes belongs to
             // the text ("Paul; dit Polo"), and a doubled quote stands for one, so "CE1 ""B"""
             // reads as CE1 "B".
             Write("guillemets.csv",
                   Utf8ToCp1252("\"Nom élève\";\"Prénom élève\";\"Niveau\";\"Classe\"\r\n"
                                "\"DURAND\";\"Paul; dit Polo\";\"CP\";\"CP A\"\r\n"
                                "\"ABEL\";\"Zoé\";\"CE1\";\"CE1 \"\"B\"\"\"\r\n"));
         },
         pdf,
         {"--liste", "guillemets.csv"},
         0,
         "classes: 2\nCP A\nCE1 \"B\"\npersonnes: 2\nABEL Zoé\tCE1\tCE1 \"B\"\n",
         "2 élèves, 0 doublon, 0 ligne non lue\n",
         [](const ProcessResult& r) {
             return r.out.find("\nDURAND Paul; dit Polo\tCP\tCP A\n") != std::string::npos;
         }},
        {"a quoted class standing last is found by -c",
         [&] {
             Write("classe.csv", Utf8ToCp1252("Nom élève;Prénom élève;Classe\r\n"
                                              "DURAND;Paul;\"CP A\"\r\nABEL;Zoé;\"CE1\"\r\n"));
         },
         pdf,
         {"-c", "CP A", "-o", "cp.pdf", "classe.csv"},
         0,
         "1 étiquette sur 1 page",
         "pastillon-pdf : attention : L'en-tête n'a pas la colonne « Niveau » : elle reste vide "
         "sur les étiquettes.\n",
         [&](const ProcessResult&) {
             // Both the cell and the line end must be handled right: a closing quote left in the
             // class would make "CP A" unknown to -c. The label has two lines because this file
             // has no level column.
             return PdfLines(In("cp.pdf"), 1) == std::vector<std::string>{"DURAND Paul", "CP A"};
         }},
        {"lone CR line ends",
         [&] { Write("cr.csv", "Nom responsable;Prénom responsable\rA;a\rB;b\rC;c\r"); },
         pdf,
         {"--liste", "cr.csv"},
         0,
         "personnes: 3\n",
         "3 responsables, 0 doublon",
         [&](const ProcessResult& r) { return endsWith(r.out, "\nA a\t\t\nB b\t\t\nC c\t\t\n"); }},
        {"an end of file mark ends the reading and says so",
         [&] {
             Write("ctrlz.csv", "Nom responsable;Prénom responsable\r\nA;a\r\n\x1A"
                                "B;b\r\n");
         },
         pdf,
         {"--liste", "ctrlz.csv"},
         0,
         "personnes: 1\n",
         "attention : La lecture s'est arrêtée à la marque de fin de fichier (Ctrl-Z) de la "
         "ligne n° 3 : 1 ligne suivante n'a pas été lue.\n1 responsable, 0 doublon, 1 ligne non "
         "lue",
         [](const ProcessResult& r) { return r.out.find("B b") == std::string::npos; }},
        {"-o naming a profile",
         [&] { Write("planche.pst", "[Marges]\r\ngauche=0\r\n"); },
         pdf,
         {"-o", "planche.pst", pupils},
         1,
         "",
         "--sortie : « planche.pst » existe et n'est pas un PDF : il ne sera pas remplacé. "
         "Ajoutez --remplacer pour le remplacer quand même.",
         [&](const ProcessResult&) {
             // The next row prepares nothing: it replaces this same "planche.pst" with
             // --remplacer. The two rows belong together, in this order.
             return ReadText(In("planche.pst")) == "[Marges]\r\ngauche=0\r\n";
         }},
        {"--remplacer replaces it",
         [] {},
         pdf,
         {"--remplacer", "-o", "planche.pst", pupils},
         0,
         "13 étiquettes",
         duplicates,
         [&](const ProcessResult&) { return PdfPages(In("planche.pst")) == 1; }},
        {"an existing PDF is replaced",
         [&] { Write("ancien.pdf", "%PDF-1.4 ancien"); },
         pdf,
         {"-o", "ancien.pdf", pupils},
         0,
         "13 étiquettes",
         duplicates,
         [&](const ProcessResult&) { return PdfPages(In("ancien.pdf")) == 1; }},
        {"an empty existing output holds nothing to keep",
         [&] { Write("vide.pdf", ""); },
         pdf,
         {"-o", "vide.pdf", pupils},
         0,
         "13 étiquettes sur 1 page : vide.pdf",
         duplicates,
         [&](const ProcessResult&) { return PdfPages(In("vide.pdf")) == 1; }},
        {"-o - writes the PDF to standard output",
         [] {},
         pdf,
         {"-o", "-", pupils},
         0,
         "%PDF-",
         "13 étiquettes sur 1 page : sortie standard\n",
         [&](const ProcessResult& r) {
             // The PDF has to start at the first byte of standard output, with no message in
             // front, and "-" must not have been taken for a file name.
             return r.out.rfind("%PDF-", 0) == 0 && !fs::exists(In("-"));
         }},
        {"-o - into a terminal is refused",
         [] {},
         "script",
         {"-qec", pdf + " -o - " + pupils + "; echo status=$?", "/dev/null"},
         0,
         "la sortie standard est un terminal : le PDF n'y est pas écrit. Redirigez-la vers un "
         "fichier ou un programme (… > etiquettes.pdf), ou donnez à --sortie le nom du fichier "
         "à écrire.\r\nstatus=1",
         "",
         [&](const ProcessResult&) { return !fs::exists(In("-")); }},
        {"a file-size limit reached while writing",
         [] {},
         "sh",
         {"-c", "ulimit -f 2; exec \"$0\" -o limite.pdf \"$1\"", pdf, pupils},
         1,
         "",
         "Impossible d'enregistrer le fichier « limite.pdf » : fichier trop grand : la limite de "
         "taille des fichiers est atteinte.",
         [&](const ProcessResult&) { return !fs::exists(In("limite.pdf")); }},
        {"listing into a full disk",
         [] {},
         "sh",
         {"-c", "exec \"$0\" \"$@\" > /dev/full", pdf, "--liste", pupils},
         1,
         "",
         "pastillon-pdf : la sortie standard n'a pas pu être écrite : disque plein.",
         [&](const ProcessResult& r) { return endsWith(r.err, "disque plein.\n"); }},
        {"listing into a closed output",
         [] {},
         "sh",
         {"-c", "exec \"$0\" \"$@\" >&-", pdf, "--liste", pupils},
         1,
         "",
         "pastillon-pdf : la sortie standard n'a pas pu être écrite : elle est fermée.",
         [&](const ProcessResult& r) { return endsWith(r.err, "elle est fermée.\n"); }},
        {"-o - into a pipe whose reader went away",
         [] {},
         "sh",
         {"-c", "(\"$0\" -o - \"$1\"; echo status=$? >&2) | true", pdf, pupils},
         0,
         "",
         "pastillon-pdf : la sortie standard n'a pas pu être écrite : le programme qui la lisait "
         "s'est arrêté avant la fin ; le PDF n'y est pas entier.",
         [&](const ProcessResult& r) { return endsWith(r.err, "\nstatus=1\n"); }},
        {"listing into a pipe whose reader went away",
         [] {},
         "sh",
         {"-c", "(sleep 1; \"$0\" --liste \"$1\"; echo status=$? >&2) | true", pdf,
          pupils},
         0,
         "",
         "pastillon-pdf : la sortie standard n'a pas pu être écrite : le programme qui la lisait "
         "s'est arrêté avant la fin.",
         [&](const ProcessResult& r) { return endsWith(r.err, "\nstatus=1\n"); }},
        {"names that are not UTF-8",
         [&] { Write("\xE9l\xE8ves.csv", ReadText(pupils)); },
         "sh",
         {"-c",
          "exec \"$0\" -o \"$(printf '\\351tiquettes.pdf')\" \"$(printf '\\351l\\350ves.csv')\"",
          pdf},
         0,
         "13 étiquettes sur 1 page : \xE9tiquettes.pdf",
         duplicates,
         [&](const ProcessResult&) {
             // Read here: the poppler tools would be given the name as UTF-8.
             const bool written = ReadText(In("\xE9tiquettes.pdf")).rfind("%PDF-", 0) == 0;
             // The answer is stored before the file is removed, since it comes from reading that
             // file. Both names that are not UTF-8 are gone again before the next row.
             fs::remove(In("\xE9tiquettes.pdf"));
             fs::remove(In("\xE9l\xE8ves.csv"));
             return written;
         }},
        {"a class typed in a terminal that is not UTF-8",
         [] {},
         "sh",
         {"-c", "exec \"$0\" -c \"$(printf 'CP Mme B\\351court')\" -o cp1252.pdf \"$1\"", pdf,
          pupils},
         0,
         "3 étiquettes sur 1 page",
         duplicates,
         [&](const ProcessResult&) {
             // The three pupils of that class, side by side on the first row.
             return PdfLines(In("cp1252.pdf"), 1) ==
                    std::vector<std::string>{"CŒURDEROY Héloïse FAUCHÈRE Lætitia LEFÈVRE Zoé",
                                             "CP CP CP",
                                             "CP Mme Bécourt CP Mme Bécourt CP Mme Bécourt"};
         }},
        {"a class typed with a combining accent",
         [] {},
         pdf,
         {"-c",
          "CP Mme Be\xCC\x81"
          "court",
          "-o", "nfc.pdf", pupils},
         0,
         "3 étiquettes sur 1 page",
         duplicates,
         [&](const ProcessResult&) {
             // The class was typed as a plain e followed by a combining accent (bytes CC 81),
             // while the file has the single letter é. They look the same but differ in bytes, so
             // the match needs both brought to one form.
             return PdfLines(In("nfc.pdf"), 1) ==
                    std::vector<std::string>{"CŒURDEROY Héloïse FAUCHÈRE Lætitia LEFÈVRE Zoé",
                                             "CP CP CP",
                                             "CP Mme Bécourt CP Mme Bécourt CP Mme Bécourt"};
         }},
        {"a class beyond those kept is said to be so",
         [&] { Write("classes.csv", manyClasses); },
         pdf,
         {"-c", "C33", "-o", "c33.pdf", "classes.csv"},
         1,
         "",
         "--classe : « C33 » est au-delà des 31 classes gardées : ses élèves ne peuvent pas être "
         "choisis par leur classe. Classes gardées : « C1 », « C2 »",
         [&](const ProcessResult&) { return !fs::exists(In("c33.pdf")); }},
        {"an offset of whole numbers is said as it was read",
         [] {},
         pdf,
         {"--decalage", "1,5", "-o", "decalage.pdf", pupils},
         0,
         "13 étiquettes",
         "pastillon-pdf : décalage lu : 1 mm vers la droite, 5 mm vers le bas.\n",
         [&](const ProcessResult&) {
             // Read as said: the first line starts 10 + 5 mm from the edge, and 1 mm more.
             const std::vector<PdfWord> words = PdfWords(In("decalage.pdf"));
             // "1,5" means two numbers, 1 and 5, not one and a half. The x position is therefore
             // 10 + 5 + 1 = 16 mm, about 45.35 points; read as 1.5 it would be 1.4 points further
             // right and outside the tolerance.
             return !words.empty() && std::abs(words[0].xMin - 16 * 72 / 25.4) < 0.2;
         }},
        {"an offset of whole numbers, negative",
         [] {},
         pdf,
         {"--decalage", "-2,0", "--page-reglage", "-o", "decalage-page.pdf"},
         0,
         "page de réglage",
         "pastillon-pdf : décalage lu : 2 mm vers la gauche, 0 mm vers le bas.\n",
         [&](const ProcessResult&) {
             // Every word of the page 2 mm left of where the page without offset has it.
             RunProcess(pdf, {"--page-reglage", "-o", In("sans-decalage.pdf")});
             const std::vector<PdfWord> moved = PdfWords(In("decalage-page.pdf"));
             const std::vector<PdfWord> still = PdfWords(In("sans-decalage.pdf"));
             // Starts false when the page is empty or the numbers of words differ, and the loop
             // tests it first, so still[i] is never read past its end. The loop stops at the first
             // word that is not 2 mm, about 5.67 points, further left.
             bool shifted = !moved.empty() && moved.size() == still.size();
             for (std::size_t i = 0; shifted && i < moved.size(); ++i) {
                 shifted = std::abs(still[i].xMin - moved[i].xMin - 2 * 72 / 25.4) < 0.1;
             }
             return shifted;
         }},
        {"options that do nothing with --page-reglage",
         [] {},
         pdf,
         {"--page-reglage", "-l", "-c", "CP", "-d", "3", "-a", "centre", "-o", "page.pdf"},
         0,
         "page de réglage : page.pdf",
         "pastillon-pdf : attention : --classe, --depart, --alignement et --liste ne font rien "
         "avec --page-reglage.\n",
         [&](const ProcessResult&) { return PdfPages(In("page.pdf")) == 1; }},
        {"an option that does nothing with --liste",
         [] {},
         pdf,
         {"--liste", "-d", "2", pupils},
         0,
         "personnes: 13",
         "pastillon-pdf : attention : --depart ne fait rien avec --liste.\n",
         [&](const ProcessResult&) { return !fs::exists(In("etiquettes.pdf")); }},
        {"-o and -p given twice",
         [] {},
         pdf,
         {"-o", "a.pdf", "-p", "x.pst", "-o", "b.pdf", "-p", PASTILLON_EXAMPLES "/planche-3x8.pst",
          pupils},
         0,
         "13 étiquettes sur 1 page : b.pdf",
         "pastillon-pdf : attention : --sortie est donnée 2 fois : seule la dernière valeur, "
         "« b.pdf », est prise.\npastillon-pdf : attention : --profil est donnée 2 fois : seule "
         "la dernière valeur, « " PASTILLON_EXAMPLES "/planche-3x8.pst », est prise.\n",
         [&](const ProcessResult&) {
             // The last value wins for both options. The first profile, "x.pst", does not exist,
             // and the run still succeeds, so a value that was overridden is not even looked up.
             return !fs::exists(In("a.pdf")) && PdfPages(In("b.pdf")) == 1;
         }},
        {"profile values that do not read, and a face that is not installed",
         [&] {
             // Mixes values that must be told with ones that must not: 5.5 is not a whole number,
             // 12 is above the limit of 10, and the first face is not installed. The faces of the
             // second and third lines have to stay out of the messages.
             Write("lu.pst", "[Marges]\r\nhaut=5.5\r\n[Etiquettes]\r\nHorizontales=12\r\n"
                             "[Police1]\r\nNom=Police Absente\r\n[Police2]\r\nNom=Helvetica\r\n"
                             "[Police3]\r\nNom=Liberation Serif\r\n");
         },
         pdf,
         {"-p", "lu.pst", "-o", "lu.pdf", pupils},
         0,
         "13 étiquettes",
         "pastillon-pdf : attention : Dans le profil « lu.pst » :\n"
         "– « haut » de [Marges] vaut « 5.5 », qui n'est pas un nombre entier : 10 est pris à la "
         "place ;\n"
         "– « Horizontales » de [Etiquettes] vaut « 12 », hors des bornes 1 à 10 : 10 est pris à "
         "la place ;\n"
         "– la police « Police Absente » n'est pas installée : « ",
         [](const ProcessResult& r) {
             // Helvetica is drawn in its metric twin, as Arial is: nothing to say.
             return r.err.find("Helvetica") == std::string::npos &&
                    r.err.find("Liberation") == std::string::npos;
         }},
        {"no font installed at all",
         [&] {
             // The configuration names a cache folder and no font folder, so fontconfig finds no
             // face at all. Keeping the cache in the test's folder leaves the user's own cache
             // alone.
             Write("aucune-police.conf", "<?xml version=\"1.0\"?>\n<fontconfig><cachedir>" +
                                             Folder() + "</cachedir></fontconfig>\n");
         },
         "env",
         {"FONTCONFIG_FILE=" + In("aucune-police.conf"), pdf, "-o", "sans-police.pdf", pupils},
         1,
         "",
         "pastillon-pdf : aucune police n'est installée : les textes ne pourraient pas être lus. "
         "Aucun fichier n'a été écrit.\n",
         [&](const ProcessResult&) { return !fs::exists(In("sans-police.pdf")); }},
        {"a profile with a byte-order mark",
         [&] {
             // The mark stands directly before the first section title. If it were not skipped,
             // that title would not be recognised and the default sheet would hold 13 labels on
             // one page; eight to a sheet need two, so the page count proves the profile was read.
             Write("bom.pst", "\xEF\xBB\xBF[Etiquettes]\r\nHorizontales=1\r\nVerticales=8\r\n");
         },
         pdf,
         {"-p", "bom.pst", "-o", "bom.pdf", pupils},
         0,
         "13 étiquettes sur 2 pages",
         duplicates,
         [&](const ProcessResult&) { return PdfPages(In("bom.pdf")) == 2; }},
        {"a profile larger than a profile can be",
         [&] {
             // Begins with a real section title, so the refusal can come from the size alone and
             // not from a file that looks like no profile.
             Write("enorme.pst", "[Marges]\r\n");
             fs::resize_file(In("enorme.pst"), 3u << 20);
         },
         pdf,
         {"-p", "enorme.pst", "-o", "p.pdf", guardians},
         1,
         "",
         "--profil : « enorme.pst » fait 3 Mo : c'est trop pour être lu, la limite est de 1 Mo.",
         [&](const ProcessResult&) { return !fs::exists(In("p.pdf")); }},
        {"-p given an extraction",
         [] {},
         pdf,
         {"-p", pupils, "-o", "p.pdf", guardians},
         1,
         "",
         "n'est pas un profil d'impression : il n'a aucune des sections [Marges], [Etiquettes], "
         "[Police1], [Police2] et [Police3].",
         [&](const ProcessResult&) { return !fs::exists(In("p.pdf")); }},
        {"a pupil of one name in another class is a namesake, kept and said",
         [&] { Write("doublon.csv", "Nom eleve;Prenom eleve;Classe\r\nA;a;CP\r\nA;a;CE1\r\n"); },
         pdf,
         {"-c", "CE1", "-o", "ce1.pdf", "doublon.csv"},
         0,
         "1 étiquette sur 1 page : ce1.pdf\n",
         "2 homonymes gardés : même nom et même prénom, mais pas la même classe",
         [&](const ProcessResult&) { return fs::exists(In("ce1.pdf")); }},
        {"characters replaced outside the label columns go untold",
         [&] { Write("hors.csv", "Nom responsable;Remarque;Prénom responsable\r\nLÊ;☎;Ánh\r\n"); },
         pdf,
         {"--liste", "hors.csv"},
         0,
         "LÊ Ánh",
         "1 responsable, 0 doublon, 0 ligne non lue",
         [](const ProcessResult& r) {
             // The telephone sign cannot be written in Windows-1252, but it stands in a column
             // that is not printed. A warning about it would send the user looking for a fault
             // that no label shows.
             return r.err.find("caractère") == std::string::npos &&
                    r.err.find("remplacé") == std::string::npos;
         }},
        {"a part of the output path is a file",
         [] {},
         pdf,
         {"-o", pupils + "/x.pdf", guardians},
         1,
         "",
         "« " + pupils + "/x.pdf » : un élément du chemin est un fichier, pas un dossier.",
         [&](const ProcessResult&) {
             return fs::is_regular_file(pupils) && ReadText(pupils) == pupilsBytes;
         }},
        {"--liste on a file that is no extraction",
         [&] { Write("autre.csv", "a;b\r\n1;2\r\n"); },
         pdf,
         {"--liste", "autre.csv"},
         1,
         "",
         "pastillon-pdf : « autre.csv » n'est pas une extraction Base-Elèves : " + kNoKindTitles +
             "\n",
         saidInOneLine},
    };
    for (const Case& c : cases) {
        // Rows run in table order in one folder, and files of earlier rows stay there. A new row
        // should choose names that no earlier row has used, unless it means to build on them.
        c.prepare();
        const ProcessResult r = RunProcess(c.program, c.arguments, Folder());
        EXPECT_EQ(r.status, c.status) << c.what << "\n" << r.err;
        // An empty expectation is strict: it demands that the output be empty. Searching for ""
        // would succeed in any text, so this case needs a comparison of its own.
        if (c.out.empty()) {
            EXPECT_EQ(r.out, "") << c.what;
        } else {
            EXPECT_NE(r.out.find(c.out), std::string::npos) << c.what << "\n" << r.out;
        }
        if (c.err.empty()) {
            EXPECT_EQ(r.err, "") << c.what;
        } else {
            EXPECT_NE(r.err.find(c.err), std::string::npos) << c.what << "\n" << r.err;
        }
        EXPECT_TRUE(c.holds(r)) << c.what;
    }
    // Looks for hidden leftovers of all the rows at once, after the last. One level is enough, as
    // the outputs that get written here lie directly in the folder.
    for (const fs::directory_entry& e : fs::directory_iterator(Folder())) {
        EXPECT_NE(e.path().filename().string().front(), '.') << e.path();
    }
}

} // namespace
