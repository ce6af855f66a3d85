// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
// pastillon-pdf writing letters: the postal norm, the country, the pupils'
// homes and the teachers' file, read back from the PDF with their places.

#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

#include "PdfProgramTest.h"
#include "PdfText.h"

namespace {

// Each test writes its own CSV, runs the program and reads the PDF back. Lines groups the words
// into printed rows and Text joins one row, so a test can compare whole lines and still use the
// word boxes for places and heights.
class Letters : public PdfProgramTest {
protected:
    // The words of page 1 in lines, top to bottom: a sheet of one column.
    std::vector<std::vector<PdfWord>> Lines(const std::string& pdf) const {
        std::vector<PdfWord> words = PdfWords(pdf);
        // The grouping below compares a word only with the last row, so the words must come in
        // rising yMin. The order across a row is settled later, by xMin.
        std::stable_sort(words.begin(), words.end(),
                         [](const PdfWord& a, const PdfWord& b) { return a.yMin < b.yMin; });
        std::vector<std::vector<PdfWord>> lines;
        for (const PdfWord& word : words) {
            // The first word of the row is the reference, so small differences cannot add up: tops
            // at 100.0, 100.3 and 100.6 give two rows, since 0.6 exceeds 0.5 though each step is
            // 0.3. Testing for empty first keeps back() off an empty vector.
            if (lines.empty() || word.yMin - lines.back().front().yMin > 0.5) {
                lines.emplace_back();
            }
            lines.back().push_back(word);
        }
        for (std::vector<PdfWord>& line : lines) {
            // Rows are told apart by height alone, so labels side by side would merge into one row
            // here. Hence the profile of one label a row.
            std::sort(line.begin(), line.end(),
                      [](const PdfWord& a, const PdfWord& b) { return a.xMin < b.xMin; });
        }
        return lines;
    }

    static std::string Text(const std::vector<PdfWord>& line) {
        std::string text;
        for (const PdfWord& word : line) {
            // The blank goes before every word but the first, so the joined line has none at its
            // ends.
            text += (text.empty() ? "" : " ") + word.text;
        }
        return text;
    }
};

// One label a row of 190 x 49.5 mm: each label's lines stand apart.
const char* const kOneColumn = "[Marges]\r\ngauche=10\r\ndroite=10\r\nhaut=0\r\nbas=0\r\n"
                               "[Etiquettes]\r\nHorizontales=1\r\nVerticales=6\r\n";

// One person for each behaviour: ADAM conforms, DUVAL has a usage name and lives abroad, and the
// other four each break the norm. A quoted address holds its own line breaks, so one record spans
// several lines of the file. Literals are cut after \xE9 where a letter from a to f follows, which
// the compiler would otherwise take into the hexadecimal escape.
const std::string kGuardians =
    "Civilit\xE9 Responsable;Nom usage responsable;Nom responsable;Pr\xE9nom responsable;"
    "Adresse responsable;CP responsable;Commune responsable;Pays\r\n"
    "M.;;ADAM;Paul;\"B\xE2timent C escalier 4\r\n18, rue du Disque\";59650;"
    "Villeneuve-d'Ascq;FRANCE\r\n"
    "Mme;DUVAL;BRUN;Marie;27, avenue Louise;1050;Bruxelles;Belgique\r\n"
    "M.;;CARON;Luc;12 avenue du Mar\xE9"
    "chal de Lattre de Tassigny prolong\xE9"
    "e;"
    "91250;Saint-Germain-l\xE8s-Corbeil;\r\n"
    "Mme;;DENIS;Eve;\"Appt 1\r\nEtage 2\r\nEscalier 3\r\nEntr\xE9"
    "e 4\r\n5 rue Haute\";"
    "59000;LILLE;\r\n"
    "M.;;EMERY;Jean;1 rue Basse;5900;LILLE;\r\n"
    "Mme;;FABRE;Anne;2 rue Basse;59000;Saint-Remy-en-Bouzemont-Saint-Genest;\r\n";

TEST_F(Letters, ToThePostalNormEachLineFollowsItsRulesAndEachFaultIsTold) {
    Write("courrier.csv", kGuardians);
    Write("colonne.pst", kOneColumn);
    const ProcessResult r =
        Run({"--norme-postale", "-p", "colonne.pst", "-o", "norme.pdf", "courrier.csv"});
    // Faults against the norm are warnings: the run succeeds and the faulty labels are printed all
    // the same.
    ASSERT_EQ(r.status, 0) << r.err;
    // Characters are counted, not bytes: CARON's street has 53 with each é as one. DENIS has a
    // name, five address lines and the town, so 7. FABRE's commune of 36 follows a five-digit code
    // and a blank, so 42. DUVAL's four-digit 1050 is not reported, as the address is in Belgium,
    // while EMERY's 5900 without a country is.
    EXPECT_EQ(r.err, "pastillon-pdf : attention : 4 étiquettes ne suivent pas la norme postale :\n"
                     "– CARON Luc : ligne 2 de 53 caractères (38 au plus)\n"
                     "– DENIS Eve : 7 lignes (6 au plus)\n"
                     "– EMERY Jean : code postal « 5900 » qui n'a pas cinq chiffres\n"
                     "– FABRE Anne : ligne 3 de 42 caractères (38 au plus), nom de commune de 36 "
                     "caractères (32 au plus)\n");

    const std::vector<std::vector<PdfWord>> lines = Lines(In("norme.pdf"));
    std::vector<std::string> texts;
    for (const std::vector<PdfWord>& line : lines) {
        texts.push_back(Text(line));
    }
    // The norm drops the comma after the street number and puts the commune in capitals without
    // accent, hyphen or apostrophe. Street lines keep their case and accents, and an over-long
    // line is neither cut nor split. FRANCE is not printed.
    const std::vector<std::string> expected{
        "ADAM Paul", "Bâtiment C escalier 4", "18 rue du Disque", "59650 VILLENEUVE D ASCQ",
        "CARON Luc", "12 avenue du Maréchal de Lattre de Tassigny prolongée",
        "91250 SAINT GERMAIN LES CORBEIL", "DENIS Eve", "Appt 1", "Etage 2", "Escalier 3",
        "Entrée 4", "5 rue Haute", "59000 LILLE",
        // Sorted by the usage name; the country last.
        "DUVAL Marie", "27 avenue Louise", "1050 BRUXELLES", "BELGIQUE", "EMERY Jean",
        "1 rue Basse", "5900 LILLE", "FABRE Anne", "2 rue Basse",
        "59000 SAINT REMY EN BOUZEMONT SAINT GENEST"};
    // Stops the test on a difference, because the indices below count on exactly these 24 lines.
    ASSERT_EQ(texts, expected);

    // Each label's lines begin at its left inset, 15 mm from the paper's
    // edge, and share one size from 9 to 12 points: words of one height.
    const std::size_t firsts[] = {0, 4, 7, 14, 18, 21, 24};
    // Label n runs from firsts[n] up to, not including, firsts[n + 1]. The final 24 is only the
    // end of the last label, so seven entries describe six labels.
    for (std::size_t label = 0; label + 1 < std::size(firsts); ++label) {
        const double height = lines[firsts[label]].front().yMax - lines[firsts[label]].front().yMin;
        for (std::size_t i = firsts[label]; i < firsts[label + 1]; ++i) {
            // The 15 mm are the profile's left margin of 10 and an inset of 5, about 42.5 points.
            EXPECT_NEAR(lines[i].front().xMin, 15 * 72 / 25.4, 0.6) << texts[i];
            for (const PdfWord& word : lines[i]) {
                EXPECT_NEAR(word.yMax - word.yMin, height, 0.05) << word.text;
            }
        }
        // A word's box is taller than its font size. With a cell of 1.15 times the size, 9 points
        // give 10.35 and 12 give 13.8, both within the bounds of 9.45 and 14.4.
        EXPECT_GE(height, 9 * 1.05) << texts[firsts[label]];
        EXPECT_LE(height, 12 * 1.2) << texts[firsts[label]];
    }
    // Lines follow each other down the label.
    for (std::size_t i = 1; i < lines.size(); ++i) {
        EXPECT_GT(lines[i].front().yMin, lines[i - 1].front().yMin);
    }
}

TEST_F(Letters, WithoutTheNormTheAddressPrintsAsTypedOnItsLinesWithItsCountry) {
    Write("courrier.csv", kGuardians);
    Write("colonne.pst", kOneColumn);
    const ProcessResult r = Run({"-p", "colonne.pst", "-o", "tel.pdf", "courrier.csv"});
    ASSERT_EQ(r.status, 0) << r.err;
    // The same faulty addresses raise no warning when the norm is not asked for.
    EXPECT_EQ(r.err.find("norme postale"), std::string::npos) << r.err;
    const std::vector<std::string> lines = PdfLines(In("tel.pdf"), 1);
    // The ranges below reach begin() + 18, so a shorter page must stop the test here.
    ASSERT_GE(lines.size(), 18u);
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 4),
              (std::vector<std::string>{"ADAM Paul", "Bâtiment C escalier 4", "18, rue du Disque",
                                        "59650 Villeneuve-d'Ascq"}));
    // DUVAL begins at index 14, after the 4 lines of ADAM, 3 of CARON and 7 of DENIS. The country
    // is put in capitals even without the norm, while the commune stays as typed.
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 14, lines.begin() + 18),
              (std::vector<std::string>{"DUVAL Marie", "27, avenue Louise", "1050 Bruxelles",
                                        "BELGIQUE"}));
    // The family name on request.
    const ProcessResult family = Run({"--liste", "--nom-de-famille", "courrier.csv"});
    // The option replaces the usage name DUVAL by BRUN. In the list, tabs part the lines of the
    // label and the country joins the commune's line after a slash.
    EXPECT_NE(family.out.find("BRUN Marie\t27, avenue Louise\t1050 Bruxelles / BELGIQUE\n"),
              std::string::npos)
        << family.out;
}

TEST_F(Letters, PupilsHomesGiveALabelToTheParentsOfEach) {
    // Léa has two homes, Hugo one and Zoé none. Hugo's address is Léa's first one written with a
    // comma and another case, so joining them by home must look past such differences.
    Write("eleves.csv",
          "Nom \xE9l\xE8ve;Pr\xE9nom \xE9l\xE8ve;Niveau;Classe;Adresse1;Cp1;Commune1;Pays1;"
          "Adresse2;Cp2;Commune2;Pays2\r\n"
          "MARTIN;L\xE9"
          "a;CP;CP A;3 rue Basse;59000;LILLE;;27 av. Louise;1050;Bruxelles;"
          "Belgique\r\n"
          "MARTIN;Hugo;CM1;CM1;3, rue basse;59000;Lille;;;;;\r\n"
          "PETIT;Zo\xE9;CP;CP A;;;;;;;;\r\n");
    const ProcessResult r = Run({"--liste", "--adresses", "--par-foyer", "eleves.csv"});
    ASSERT_EQ(r.status, 0) << r.err;
    // Three persons give two labels: the shared home and Léa's second one. The shared label names
    // Hugo first and carries the spelling of his row, although Léa's row comes first in the file.
    EXPECT_EQ(r.out, "type: élèves\ncolonnes: 0 1 2 3 -1\nclasses: 2\nCP A\nCM1\npersonnes: 3\n"
                     "étiquettes: 2\n"
                     "Aux parents de Hugo et Léa MARTIN\t3, rue basse\t59000 Lille\n"
                     "Aux parents de Léa MARTIN\t27 av. Louise\t1050 Bruxelles / BELGIQUE\n");
    EXPECT_NE(r.err.find("pastillon-pdf : attention : 1 élève sans adresse, sans étiquette : "
                         "PETIT Zoé.\n"),
              std::string::npos)
        << r.err;
    // Léa is in CP A, so choosing CM1 leaves Hugo alone on the label of the home they share.
    const ProcessResult pdf =
        Run({"--adresses", "-c", "CM1", "--norme-postale", "-o", "cm1.pdf", "eleves.csv"});
    ASSERT_EQ(pdf.status, 0) << pdf.err;
    EXPECT_EQ(PdfLines(In("cm1.pdf"), 1), (std::vector<std::string>{"Aux parents de Hugo MARTIN",
                                                                    "3 rue basse", "59000 LILLE"}));
}

TEST_F(Letters, TheTeachersFileIsReadAndChosenByClass) {
    Write("enseignants.csv",
          "Civilit\xE9;Nom usage;Nom;Pr\xE9nom;Adresse;CP;Commune;Pays;Courriel;Directeur;"
          "Classe\r\n"
          "Mme;DURAND;MARTIN;Claire;3 rue Haute;59000;LILLE;;;;CM1\r\n"
          "M.;;PETIT;Marc;4 rue Basse;59000;LILLE;;;Oui;CP\r\n");
    const ProcessResult r = Run({"--liste", "--civilite", "-c", "CM1", "enseignants.csv"});
    ASSERT_EQ(r.status, 0) << r.err;
    // Columns are counted from zero, so 2 is Nom, although the label prints DURAND from Nom usage.
    // Both classes of the file are listed even when one is chosen; only the count of persons
    // follows the choice.
    EXPECT_EQ(r.out, "type: enseignants\ncolonnes: 2 3 4 5 6\nclasses: 2\nCM1\nCP\n"
                     "personnes: 1\nMme DURAND Claire\t3 rue Haute\t59000 LILLE\n");
    EXPECT_NE(r.err.find("2 enseignants,"), std::string::npos) << r.err;
}

// The shipped examples of the three kinds, each printed as the README shows.
TEST_F(Letters, TheExamplesPrintTheirMailings) {
    // out and err must match the program's whole output, while each entry of words need only occur
    // somewhere in the PDF.
    const struct {
        std::vector<std::string> options;
        const char* example;
        const char* out;
        const char* err;
        std::vector<const char*> words;
    } cases[] = {
        {{"--norme-postale", "--par-foyer", "--civilite"},
         "responsables-familles.csv",
         "6 étiquettes sur 1 page : courrier.pdf\n",
         "pastillon-pdf : 2 étiquettes en moins : même adresse\n",
         {"PERRAUDIN", "BELGIQUE", "VILLENEUVE", "ASCQ", "Hêtres,", "Ormes"}},
        {{"--norme-postale", "--par-foyer", "--civilite"},
         "enseignants.csv",
         "4 étiquettes sur 1 page : courrier.pdf\n",
         "pastillon-pdf : 1 étiquette en moins : même adresse\n",
         {"Thomas", "Claire", "Tilleuls", "VILLENEUVE", "KORTRIJK", "BELGIQUE"}},
        {{"--norme-postale", "--par-foyer", "--adresses"},
         "eleves-familles.csv",
         "4 étiquettes sur 1 page : courrier.pdf\n",
         "pastillon-pdf : attention : 1 élève sans adresse, sans étiquette : PETIT Zoé.\n",
         {"d'Inès", "ROUSSEL", "Hugo", "BRUXELLES", "Sauveur"}},
    };
    for (const auto& c : cases) {
        std::vector<std::string> arguments = c.options;
        // The std::string around the directory is needed, as two character pointers cannot be
        // added.
        arguments.insert(arguments.end(), {"-p", PASTILLON_SHEETS "/70x37-3x8.pst", "-o",
                                           "courrier.pdf",
                                           std::string(PASTILLON_EXAMPLES "/") + c.example});
        const ProcessResult r = Run(arguments);
        // Every case writes the same courrier.pdf, so a failed run must stop here, before the
        // words of the previous case's file are read as its own.
        ASSERT_EQ(r.status, 0) << c.example << ": " << r.err;
        EXPECT_EQ(r.out, c.out) << c.example;
        EXPECT_EQ(r.err, c.err) << c.example;
        const std::vector<PdfWord> words = PdfWords(In("courrier.pdf"));
        for (const char* word : c.words) {
            // A word must match entirely, with the punctuation attached to it, as in "Hêtres," or
            // "d'Inès".
            EXPECT_TRUE(std::any_of(words.begin(), words.end(),
                                    [&](const PdfWord& w) { return w.text == word; }))
                << c.example << ": " << word;
        }
    }
}

} // namespace
