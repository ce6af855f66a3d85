// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
// pastillon-pdf on the sheets of the catalogue: each label's text in its
// real rectangle, gaps left empty, whatever the resolution; listing and
// choosing sheets; a profile that names one; the calibration page's outlines.

#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

#include <QTemporaryDir>

#include "PdfText.h"

namespace {

// PDF places are in points, 72 to the inch of 25.4 mm.
constexpr double kMmPerPoint = 25.4 / 72;

// A sheet of the catalogue as the list gives it, in mm.
struct Sheet {
    const char* reference;
    int columns;
    int rows;
    double width;
    double height;
    // The first label's left and top edges, measured from the paper's edges.
    double left;
    double top;
    // The pitch goes from one label's edge to the same edge of the next, so the gap is pitch less
    // size: 66.04 - 63.5 = 2.54 mm across on the L7160.
    double pitchX;
    double pitchY;
};

const Sheet kL7160{"L7160", 3, 7, 63.5, 38.1, 7.2, 15.15, 66.04, 38.1};
// The opposite case to the L7160: labels that touch and start at the paper's edge, three of 70 mm
// filling the 210 mm width.
const Sheet k3474{"3474", 3, 8, 70, 37.1, 0, 0, 70, 37.1};

// Every test gets a fresh temporary folder that already holds the list of 21 persons. Run starts
// the program with that folder, so bare file names in the arguments are the files that In, Write
// and Bytes reach.
class PastillonPdfSheets : public testing::Test {
protected:
    void SetUp() override {
        // 21 guardians, sorted by name as the reader sorts them; one street
        // long enough to be fitted to the label's width.
        std::string csv = "Nom responsable;Pr\xE9nom responsable;Adresse responsable;"
                          "CP responsable;Commune responsable\r\n";
        for (int i = 0; i < 21; ++i) {
            // Two digits keep the order by name equal to the order by number; unpadded, NOM10
            // would sort before NOM2 and the labels could not be matched to their index.
            const std::string name = "NOM" + std::string(i < 10 ? "0" : "") + std::to_string(i);
            const std::string street = i == 4 ? "12 avenue du Mar\xE9"
                                                "chal de Lattre de Tassigny prolong\xE9"
                                                "e"
                                              : std::to_string(i + 1) + " rue de la Paix";
            csv += name + ";Jean;" + street + ";59000;LILLE\r\n";
        }
        Write("vingt-et-un.csv", csv);
    }
    ProcessResult Run(std::vector<std::string> arguments) {
        return RunProcess(PASTILLON_PDF, arguments, folder.path().toStdString());
    }
    std::string In(const std::string& name) const {
        return folder.path().toStdString() + "/" + name;
    }
    void Write(const std::string& name, const std::string& bytes) const {
        // Binary mode keeps the line ends and accented bytes as given. The temporary stream closes
        // at the end of the statement, so the file is complete before the program runs.
        std::ofstream(In(name), std::ios::binary) << bytes;
    }
    // A file that cannot be opened gives an empty string, not an error.
    std::string Bytes(const std::string& name) const {
        std::ifstream in(In(name), std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }

    QTemporaryDir folder;
};

// Every word of label i lies within its label, the inset of 5 mm kept on
// both sides: none lies in a gap, and none passes the label's own edge.
void ExpectWordsInsideTheirLabels(const std::string& pdf, const Sheet& sheet, int dpi) {
    const double dot = 25.4 / dpi;
    // Places may be off by one device dot, plus a little for rounding: about 0.095 mm at 300 dpi
    // and 0.052 at 600.
    const double tolerance = dot + 0.01;
    const std::vector<PdfWord> words = PdfWords(pdf);
    // Without a word the loop would check nothing.
    ASSERT_FALSE(words.empty());
    int labels = 0;
    for (const PdfWord& word : words) {
        const double x0 = word.xMin * kMmPerPoint;
        const double x1 = word.xMax * kMmPerPoint;
        const double y = word.yMin * kMmPerPoint;
        // The cast drops the fraction: on the L7160 a word at 78.24 mm gives 71.04 / 66.04, so
        // column 1. A word starting in a gap is counted to the label on its left and then fails
        // the check of the right edge.
        const int column = static_cast<int>((x0 - sheet.left) / sheet.pitchX);
        const int row = static_cast<int>((y - sheet.top) / sheet.pitchY);
        ASSERT_TRUE(column >= 0 && column < sheet.columns && row >= 0 && row < sheet.rows)
            << word.text << " at " << x0 << ", " << y;
        const double left = sheet.left + column * sheet.pitchX;
        const double top = sheet.top + row * sheet.pitchY;
        EXPECT_GE(x0, left + 5 - tolerance) << word.text;
        // Across, the inset of 5 mm is checked on both sides. Down the label, only the word's top
        // is checked, and against the label's edges.
        EXPECT_LE(x1, left + sheet.width - 5 + tolerance) << word.text;
        EXPECT_GE(y, top) << word.text;
        EXPECT_LT(y, top + sheet.height) << word.text;
        // Only names begin with NOM, one a label, so they count the labels.
        if (word.text.rfind("NOM", 0) == 0) {
            // Label i holds the i-th person, left-aligned at the inset.
            EXPECT_EQ(word.text,
                      "NOM" + std::string(labels < 10 ? "0" : "") + std::to_string(labels));
            // Labels fill row by row: on three columns, label 4 is at column 1 of row 1, since 1 +
            // 1 * 3 = 4. The words must therefore come in label order.
            EXPECT_EQ(column + row * sheet.columns, labels) << word.text;
            EXPECT_NEAR(x0, left + 5, tolerance) << word.text;
            ++labels;
        }
    }
    EXPECT_EQ(labels, 21);
}

TEST_F(PastillonPdfSheets, EachLabelsTextLiesInsideTheRealLabel) {
    for (const Sheet& sheet : {kL7160, k3474}) {
        for (int dpi : {300, 600}) {
            SCOPED_TRACE(std::string(sheet.reference) + " at " + std::to_string(dpi));
            const std::string pdf =
                std::string(sheet.reference) + "-" + std::to_string(dpi) + ".pdf";
            const ProcessResult r = Run({"--planche", sheet.reference, "-r", std::to_string(dpi),
                                         "-o", pdf, "vingt-et-un.csv"});
            ASSERT_EQ(r.status, 0) << r.err;
            // Both sheets hold the 21 persons on one page: the L7160 exactly, the 3474 with its
            // last row empty.
            EXPECT_EQ(PdfPages(In(pdf)), 1);
            ExpectWordsInsideTheirLabels(In(pdf), sheet, dpi);
        }
    }
}

TEST_F(PastillonPdfSheets, ListsTheCatalogueOrWhatATextFinds) {
    const ProcessResult all = Run({"--planches"});
    EXPECT_EQ(all.status, 0);
    // One line a sheet, so 20 line ends stand for 20 sheets.
    EXPECT_EQ(std::count(all.out.begin(), all.out.end(), '\n'), 20);
    EXPECT_NE(all.out.find("Avery L7160 – 21 étiquettes 63,5 × 38,1 mm (aussi : Avery J8160, "
                           "Herma 4677, Herma 5074)\n"),
              std::string::npos);

    const ProcessResult of24 = Run({"--planches", "24"});
    EXPECT_EQ(of24.status, 0);
    for (const char* sheet :
         {"Avery L7159 – 24 étiquettes", "Avery Zweckform 3422 – 24 étiquettes",
          "Avery Zweckform 3474 – 24 étiquettes", "Avery Zweckform 3475 – 24 étiquettes"}) {
        // The name must start a line, as other names also appear in the lists of equivalents. The
        // line break put before the output lets its first line match too.
        EXPECT_NE(("\n" + of24.out).find(std::string("\n") + sheet), std::string::npos) << sheet;
    }
    // The text is sought in the measures as well as the names, written with a decimal comma.
    EXPECT_EQ(Run({"--planches", "63,5"}).out,
              "Avery L7160 – 21 étiquettes 63,5 × 38,1 mm (aussi : Avery J8160, Herma 4677, "
              "Herma 5074)\n"
              "Avery L7161 – 18 étiquettes 63,5 × 46,56 mm (aussi : Avery J8161, Herma 4203, "
              "Avery Zweckform 6025)\n");
    // Words given apart are one text.
    EXPECT_EQ(Run({"--planches", "70", "x", "37"}).out, Run({"--planches", "70×37"}).out);
    const ProcessResult none = Run({"--planches", "L7164"});
    // Finding nothing is no error when listing: the status is 0 and the message goes to the error
    // output. Naming an unknown sheet for printing gives 2.
    EXPECT_EQ(none.status, 0);
    EXPECT_EQ(none.out, "");
    EXPECT_EQ(none.err, "pastillon-pdf : aucune planche du catalogue ne répond à « L7164 ».\n");
}

TEST_F(PastillonPdfSheets, ASheetIsNamedByAnyPartThatNamesItAlone) {
    // Part of a reference, a full name and an equivalent from another brand in lower case must all
    // lead to the same sheet.
    ASSERT_EQ(Run({"--planche", "7160", "-o", "a.pdf", "vingt-et-un.csv"}).status, 0);
    ASSERT_EQ(Run({"--planche", "Avery L7160", "-o", "b.pdf", "vingt-et-un.csv"}).status, 0);
    ASSERT_EQ(Run({"--planche", "herma 4677", "-o", "c.pdf", "vingt-et-un.csv"}).status, 0);
    // What the pages show is compared, not the bytes, since a PDF also records things such as its
    // creation time.
    const PdfSeen a = SeenInPdf(QByteArray::fromStdString(Bytes("a.pdf")), 50);
    EXPECT_EQ(SeenInPdf(QByteArray::fromStdString(Bytes("b.pdf")), 50), a);
    EXPECT_EQ(SeenInPdf(QByteArray::fromStdString(Bytes("c.pdf")), 50), a);

    const ProcessResult ambiguous = Run({"--planche", "L71", "-o", "d.pdf", "vingt-et-un.csv"});
    EXPECT_EQ(ambiguous.status, 2);
    EXPECT_EQ(ambiguous.err,
              "pastillon-pdf : --planche : « L71 » désigne 7 planches du catalogue : Avery L7159, "
              "Avery L7160, Avery L7161, Avery L7162, Avery L7163, Avery L7165, Avery L7173. "
              "Donnez la référence de l'une d'elles.\n");
    const ProcessResult unknown = Run({"--planche", "L7164", "-o", "d.pdf", "vingt-et-un.csv"});
    EXPECT_EQ(unknown.status, 2);
    EXPECT_EQ(unknown.err, "pastillon-pdf : --planche : aucune planche du catalogue ne répond à "
                           "« L7164 » ; « pastillon-pdf --planches » les liste toutes.\n");
    // Neither refused run leaves a file behind.
    EXPECT_FALSE(std::ifstream(In("d.pdf")).good());
}

// What the print window saves with L7160 chosen.
const std::string kL7160Profile =
    "[Marges]\r\ngauche=7\r\ndroite=7\r\nhaut=15\r\nbas=15\r\n"
    "[Etiquettes]\r\nHorizontales=3\r\nVerticales=7\r\n"
    "[Planche]\r\nGauche=7.2\r\nDroite=7.22\r\nHaut=15.15\r\nBas=15.15\r\n"
    "EspaceHorizontal=2.54\r\nEspaceVertical=0\r\n";

TEST_F(PastillonPdfSheets, AProfileOfACatalogueSheetPrintsOnIt) {
    // The profile text ends inside its [Planche] section, so the appended Reference belongs there.
    // Its measures add up to the paper's width: 7.2 + 3 * 63.5 + 2 * 2.54 + 7.22 = 210 mm.
    Write("l7160.pst", kL7160Profile + "Reference=Avery L7160\r\n");
    ASSERT_EQ(Run({"--planche", "L7160", "-o", "planche.pdf", "vingt-et-un.csv"}).status, 0);
    const ProcessResult r = Run({"-p", "l7160.pst", "-o", "profil.pdf", "vingt-et-un.csv"});
    ASSERT_EQ(r.status, 0);
    EXPECT_EQ(r.err, "");
    // The profile's [Marges] are whole millimetres, 7 and 15, so equal pages show that the sheet's
    // finer measures were used.
    EXPECT_EQ(SeenInPdf(QByteArray::fromStdString(Bytes("profil.pdf")), 50),
              SeenInPdf(QByteArray::fromStdString(Bytes("planche.pdf")), 50));

    // A reference the catalogue does not know: said, and the file's
    // measures print.
    Write("inconnue.pst", kL7160Profile + "Reference=Avery L9999\r\n");
    const ProcessResult unknown =
        Run({"-p", "inconnue.pst", "-o", "inconnue.pdf", "vingt-et-un.csv"});
    ASSERT_EQ(unknown.status, 0);
    EXPECT_EQ(unknown.err, "pastillon-pdf : attention : Dans le profil « inconnue.pst », la "
                           "planche « Avery L9999 » n'est pas au catalogue : les mesures du "
                           "profil sont prises.\n");
    // The measures in this profile are those of the L7160, so the page equals the one printed by
    // reference even though the name is unknown.
    EXPECT_EQ(SeenInPdf(QByteArray::fromStdString(Bytes("inconnue.pdf")), 50),
              SeenInPdf(QByteArray::fromStdString(Bytes("planche.pdf")), 50));
}

TEST_F(PastillonPdfSheets, TheCalibrationPageDrawsTheRealOutlines) {
    // The calibration page needs no list of persons.
    ASSERT_EQ(Run({"--planche", "L7160", "--page-reglage", "-o", "reglage.pdf"}).status, 0);
    // 10 dots a mm: the first label's right edge at 70.7 mm, the next
    // one's left at 73.24 mm; between them, at 30 mm down, the gap is blank.
    const QImage page = PdfPageImage(In("reglage.pdf"), 1, 254);
    // Lines may be smoothed to grey, so anything darker than the middle counts as ink.
    const auto dark = [&](int x, int y) { return qGray(page.pixel(x, y)) < 128; };
    bool rightEdge = false;
    bool leftEdge = false;
    // The edge is expected at pixel 707 and the next label's at 732; one dark pixel in each window
    // is enough, whatever the line's width. Row 300 is inside the first row of labels, which spans
    // 15.15 to 53.25 mm, so no horizontal outline is met.
    for (int x = 700; x <= 710; ++x) {
        rightEdge = rightEdge || dark(x, 300);
    }
    for (int x = 729; x <= 736; ++x) {
        leftEdge = leftEdge || dark(x, 300);
    }
    EXPECT_TRUE(rightEdge);
    EXPECT_TRUE(leftEdge);
    // Here every pixel counts: a single dark one means that something is drawn in the gap.
    for (int x = 712; x <= 728; ++x) {
        EXPECT_FALSE(dark(x, 300)) << x;
    }
}

} // namespace
