// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#include "labels/LetterLabels.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "ExtractionMaker.h"
#include "FakeSurface.h"
#include "labels/JobWarnings.h"
#include "labels/LabelJob.h"
#include "labels/LabelPlan.h"
#include "labels/LetterTexts.h"
#include "labels/PupilHomes.h"

namespace {

// Civility, usage name, name, first name, address, postcode, town, country.
Extraction Guardians(const std::vector<std::vector<std::string>>& rows) {
    // The five slots hold name, first name, address, postcode and town, so the row's columns 2 to
    // 6 fill them in order. Civility, usage name and country are set by hand because the list does
    // not cover them. Rows passed in must keep this order, or each expected label shifts.
    ColumnMapRecord columns{2, 3, 4, 5, 6};
    columns.UsageNameColumn = 1;
    Extraction extraction = MakeExtraction(columns, rows, kGuardians);
    extraction.CivilityColumn = 0;
    extraction.CountryColumn = 7;
    return extraction;
}

// The country shares the third text with the postcode and town, after a line break, so callers
// still find three texts. France is left out whatever its case or surrounding blanks, and so is an
// empty cell. The plain label keeps the accents in its capitals, while the norm drops them:
// Sénégal gives SÉNÉGAL, then SENEGAL.
TEST(CountryLine, AnAddressAbroadEndsWithItsCountryInCapitals) {
    const struct {
        Text country;
        Text line3;     // as printed
        Text normLine3; // to the postal norm
    } cases[] = {
        {"", "59000 Lille", "59000 LILLE"},
        {"FRANCE", "59000 Lille", "59000 LILLE"},
        {"France", "59000 Lille", "59000 LILLE"},
        {" france ", "59000 Lille", "59000 LILLE"},
        {"Belgique", "59000 Lille\nBELGIQUE", "59000 LILLE\nBELGIQUE"},
        {"S\xE9n\xE9gal", "59000 Lille\nS\xC9N\xC9GAL", "59000 LILLE\nSENEGAL"},
    };
    for (const auto& c : cases) {
        const Extraction extraction =
            Guardians({{"M.", "", "DUPONT", "Jean", "1 rue", "59000", "Lille", c.country}});
        EXPECT_EQ(LabelTexts(extraction, 0)[2], c.line3) << c.country;
        // The three flags are, in order, the postal norm, the family name in place of the usage
        // name, and the labels to the pupils' homes. The later cases set them by position too, so
        // a change of order in the struct would silently change what they test.
        EXPECT_EQ(LetterTexts(extraction, 0, {true, false, false})[2], c.normLine3) << c.country;
    }
    // A pupil's label is its name, level and class, whatever the options.
    Extraction pupils = MakeExtraction({0, 1, 2, 3, -1}, {{"MARTIN",
                                                           "L\xE9"
                                                           "a",
                                                           "CP", "CP A"}});
    // Column 4 lies past the four cells given. The norm and the family name are both asked for
    // below, yet the accent and the small letters of the first name stay.
    pupils.CountryColumn = 4;
    EXPECT_EQ(LetterTexts(pupils, 0, {true, true, false}), (LabelLines{"MARTIN L\xE9"
                                                                       "a",
                                                                       "CP", "CP A"}));
}

TEST(UsageName, IsPrintedWhereGivenAndTheFamilyNameOnRequest) {
    // The two addresses differ by a comma and by the case of the town, and still count as one
    // household. Sophie's usage name equals Julien's family name, so the option decides whether
    // the couple shares one name or shows two. Sophie is row 0, but the household line puts
    // Monsieur first.
    const Extraction extraction =
        Guardians({{"Mme", "PERRAUDIN", "LEBRETON", "Sophie", "8 rue", "59000", "LILLE", ""},
                   {"M.", "", "PERRAUDIN", "Julien", "8, rue", "59000", "Lille", ""}});
    const struct {
        bool familyName;
        Text line0;
        Text household;
    } cases[] = {
        {false, "PERRAUDIN Sophie", "M. et Mme PERRAUDIN Julien et Sophie"},
        {true, "LEBRETON Sophie", "M. PERRAUDIN Julien et Mme LEBRETON Sophie"},
    };
    for (const auto& c : cases) {
        const LetterOptions letters{false, c.familyName, false};
        EXPECT_EQ(LetterTexts(extraction, 0, letters)[0], c.line0);
        EXPECT_EQ(LetterTexts(extraction, 1, letters)[0], "PERRAUDIN Julien"); // no usage name
        // The first household flag merges the people at one address, the second prints the
        // civility. Both rows go in and one label must come out; the assertion on the count stops
        // the test before Labels[0] is read from an empty list.
        const ComposedLabels labels = ComposeLabels(extraction, {0, 1}, {true, true}, letters);
        ASSERT_EQ(labels.Labels.size(), 1u);
        EXPECT_EQ(labels.Labels[0].Lines[0], c.household);
    }
}

// Name, usage name, first name, level, class, then two homes of address,
// postcode, town and country.
Extraction Pupils(const std::vector<std::vector<std::string>>& rows) {
    // For pupils the slots used elsewhere for address and postcode carry the level and the class,
    // and -1 means there is no town column. The addresses live in Homes instead, each entry giving
    // address, postcode, town and country columns.
    ColumnMapRecord columns{0, 2, 3, 4, -1};
    columns.UsageNameColumn = 1;
    Extraction extraction = MakeExtraction(columns, rows, kPupils);
    // Rows may be shorter than these 13 columns: a pupil given only the first five cells has no
    // home, and one given nine has a first home only.
    extraction.Homes = {{5, 6, 7, 8}, {9, 10, 11, 12}};
    return extraction;
}

// The first pupil's first name settles the elision, not the family name: Inès ROUSSEL gives
// "d'Inès". An accented capital counts as its vowel and a y counts as one, in small letters too.
// Pupils who share a family name have it printed once, after the last first name.
TEST(PupilHomes, TheParentsLineElidesBeforeAVowel) {
    const struct {
        std::vector<NameParts> pupils;
        Text line;
    } cases[] = {
        {{{"", "ROUSSEL", "In\xE8s"}}, "Aux parents d'In\xE8s ROUSSEL"},
        {{{"", "MARTIN", "\xC9loi"}, {"", "MARTIN", "L\xE9"
                                                      "a"}},
         "Aux parents d'\xC9loi et L\xE9"
         "a MARTIN"},
        {{{"", "GARNIER", "yanis"}}, "Aux parents d'yanis GARNIER"},
        // An h may be aspirated: de stays whole, as before a consonant.
        {{{"", "MARTIN", "Hugo"}}, "Aux parents de Hugo MARTIN"},
        {{{"", "PETIT", "Zo\xE9"}}, "Aux parents de Zo\xE9 PETIT"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ParentsLine(c.pupils), c.line);
    }
}

TEST(PupilHomes, OneLabelPerHomeToTheParents) {
    // The literal is cut after \xE9 because a hexadecimal escape takes every hex digit that
    // follows: written in one piece, the a of Léa would be read as part of the escape. The other
    // accented names need the cut only when a digit or a letter from a to f comes next.
    const std::vector<std::string> lea{"MARTIN",
                                       "",
                                       "L\xE9"
                                       "a",
                                       "CP",
                                       "CP A",
                                       "3 rue Basse",
                                       "59000",
                                       "LILLE",
                                       "FRANCE"};
    // Same home as Léa's, though written with a comma, a small b and another case for the town,
    // and without the country. Grouped, the label takes the address as Léa's row writes it;
    // ungrouped, Hugo's keeps his own spelling.
    const std::vector<std::string> hugo{"MARTIN",       "",      "Hugo",  "CM1", "CM1",
                                        "3, rue basse", "59000", "Lille", ""};
    std::vector<std::string> twoHomes = lea;
    // Léa's nine cells fill columns 0 to 8, so the four added here land exactly on the second
    // home, columns 9 to 12. A cell added to or removed from lea would shift them.
    twoHomes.insert(twoHomes.end(), {"27 av. Louise", "1050", "Bruxelles", "Belgique"});
    std::vector<std::string> sameHomeTwice = lea;
    // The country is FRANCE in the first home and empty in the second. They are still one home, so
    // a single label is expected even without grouping by household.
    sameHomeTwice.insert(sameHomeTwice.end(), {"3 rue Basse", "59000", "LILLE", ""});
    const std::vector<std::string> noAddress{"PETIT", "", "Zo\xE9", "CP", "CP A"};
    const std::vector<std::string> stepBrother{"DURAND",      "",      "Tom",   "CE1", "CE1",
                                               "3 rue Basse", "59000", "LILLE", ""};
    std::vector<std::string> usageName = hugo;
    usageName[1] = "ROUX";
    const struct {
        const char* what;
        std::vector<std::vector<std::string>> pupils;
        bool byHousehold;
        std::vector<LabelLines> labels;
        // Row indexes of the pupils who get no label because they have no address. In the last
        // case Zoé is row 1, hence {1}, and the other pupil's label is still made.
        std::vector<int32_t> homeless;
    } cases[] = {
        {"one home",
         {lea},
         false,
         {{"Aux parents de L\xE9"
           "a MARTIN",
           "3 rue Basse", "59000 LILLE"}},
         {}},
        {"two homes",
         {twoHomes},
         false,
         {{"Aux parents de L\xE9"
           "a MARTIN",
           "3 rue Basse", "59000 LILLE"},
          {"Aux parents de L\xE9"
           "a MARTIN",
           "27 av. Louise", "1050 Bruxelles\nBELGIQUE"}},
         {}},
        {"the same home twice",
         {sameHomeTwice},
         false,
         {{"Aux parents de L\xE9"
           "a MARTIN",
           "3 rue Basse", "59000 LILLE"}},
         {}},
        {"brothers and sisters, a label each",
         {lea, hugo},
         false,
         {{"Aux parents de L\xE9"
           "a MARTIN",
           "3 rue Basse", "59000 LILLE"},
          {"Aux parents de Hugo MARTIN", "3, rue basse", "59000 Lille"}},
         {}},
        {"brothers and sisters, one label per household",
         {lea, hugo},
         true,
         {{"Aux parents de L\xE9"
           "a et Hugo MARTIN",
           "3 rue Basse", "59000 LILLE"}},
         {}},
        {"half-brothers",
         {lea, stepBrother},
         true,
         {{"Aux parents de L\xE9"
           "a MARTIN et Tom DURAND",
           "3 rue Basse", "59000 LILLE"}},
         {}},
        {"the usage name",
         {usageName},
         false,
         {{"Aux parents de Hugo ROUX", "3, rue basse", "59000 Lille"}},
         {}},
        {"no address",
         {lea, noAddress},
         true,
         {{"Aux parents de L\xE9"
           "a MARTIN",
           "3 rue Basse", "59000 LILLE"}},
         {1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Extraction extraction = Pupils(c.pupils);
        std::vector<int32_t> rows;
        for (int32_t row = 0; row < extraction.PersonCount(); ++row) {
            rows.push_back(row);
        }
        const LetterOptions letters{false, false, true};
        // Civility stays off here, and only the grouping varies from case to case. The lines are
        // then gathered into one list, so the comparison checks the number and order of the labels
        // as well as their text.
        const ComposedLabels composed =
            ComposeLabels(extraction, rows, {c.byHousehold, false}, letters);
        std::vector<LabelLines> labels;
        for (const HouseholdLabel& label : composed.Labels) {
            labels.push_back(label.Lines);
        }
        EXPECT_EQ(labels, c.labels);
        EXPECT_EQ(composed.Homeless, c.homeless);
    }
    // The message is UTF-8 while the extraction holds Windows-1252, so the é of Zoé goes in as the
    // byte E9 and comes out as C3 A9. The function words the names it is handed without looking at
    // addresses: Léa has one and is listed all the same.
    EXPECT_EQ(HomelessMessage(PupilNames(Pupils({noAddress, lea}), {0, 1})),
              "2 élèves sans adresse, sans étiquette : PETIT Zo\xC3\xA9, MARTIN L\xC3\xA9"
              "a.");
}

TEST(OptionsUnused, SaysWhatDoesNothingWithTheExtraction) {
    const Extraction guardians = Guardians({{"M.", "", "A", "a", "1 rue", "59000", "L", ""}});
    Extraction withoutHomes = Pupils({{"A", "", "a", "CP", "CP"}});
    // Clearing the homes and setting the usage name column to -1 stands for a file without those
    // titles. Each option on this extraction then has its own reason to do nothing, and the
    // sentences come in a fixed order: homes, norm, family name.
    withoutHomes.Homes.clear();
    withoutHomes.ColumnMap.UsageNameColumn = -1;
    const struct {
        const Extraction* extraction;
        HouseholdOptions households;
        LetterOptions letters;
        std::vector<std::string> unused;
    } cases[] = {
        {&guardians, {true, true}, {true, true, false}, {}},
        {&guardians,
         {},
         {false, false, true},
         {"Adresses des familles : sans effet hors d'une extraction d'élèves."}},
        {&withoutHomes,
         {},
         {true, true, true},
         {"Adresses des familles : sans effet, pas de colonne « Adresse1 » ni « Adresse2 ».",
          "Norme postale : sans effet sur des étiquettes de noms d'élèves.",
          "Nom de famille : sans effet, pas de colonne de nom d'usage."}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(OptionsUnused(*c.extraction, c.households, c.letters), c.unused);
    }
    // With homes present, grouping and the norm both act on the labels, so neither is mentioned.
    // Only the civility is, as the line to the parents has no place for it.
    const Extraction homes = Pupils({{"A", "", "a", "CP", "CP", "1 rue", "59000", "L", ""}});
    EXPECT_EQ(OptionsUnused(homes, {true, true}, {true, false, true}),
              std::vector<std::string>{
                  "Civilité : sans effet sur les étiquettes aux familles des élèves."});
}

// Unlike the check above, these notes also count what the plan holds, and they are split between
// the household options and the letter options. Two guardians at one address make one label
// instead of two, hence one fewer.
TEST(NotesOfOptions, SayWhatTheOptionsDoWithTheLabelsPlanned) {
    const Extraction guardians = Guardians({{"M.", "", "A", "a", "1 rue", "59000", "L", ""},
                                            {"Mme", "", "A", "b", "1 rue", "59000", "L", ""}});
    Extraction teachers = guardians;
    teachers.ExtractionKind = kTeachers;
    // The first pupil has two homes and the second none. The plan thus has two labels, and the
    // note counts both pupils, including the one without an address, who is then told apart in a
    // sentence of its own.
    const Extraction pupils =
        Pupils({{"A", "", "a", "CP", "CP", "1 rue", "59000", "L", "", "2 rue", "59000", "L", ""},
                {"B", "", "b", "CP", "CP"}});
    const struct {
        const char* what;
        const Extraction* extraction;
        HouseholdOptions households;
        LetterOptions letters;
        OptionsNotes notes;
    } cases[] = {
        {"guardians by household", &guardians, {true, false}, {}, {{"1 étiquette en moins : même adresse"}, {}}},
        {"teachers by household", &teachers, {true, false}, {}, {{"1 étiquette en moins : même adresse"}, {}}},
        {"the norm on guardians", &guardians, {}, {true, false, false}, {}},
        {"homes, civility and a pupil without an address",
         &pupils,
         {true, true},
         {false, true, true},
         {{"Civilité : sans effet sur les étiquettes aux familles des élèves."},
          {"2 étiquettes aux familles de 2 élèves.", "1 élève sans adresse, sans étiquette."}}},
        {"pupils' names",
         &pupils,
         {true, false},
         {true, false, false},
         {{"Une étiquette par foyer : sans effet sur une extraction d'élèves."},
          {"Norme postale : sans effet sur des étiquettes de noms d'élèves."}}},
        {"homes of guardians",
         &guardians,
         {},
         {false, false, true},
         {{}, {"Adresses des familles : sans effet hors d'une extraction d'élèves."}}},
    };
    for (const auto& c : cases) {
        const LabelPlan plan = PlanLabels(*c.extraction, {0, 1}, c.households,
                                          MakeLabelLayout(5, 5, 10, 10, 2, 10), 0, c.letters);
        const OptionsNotes notes = NotesOfOptions(*c.extraction, plan, c.households, c.letters);
        EXPECT_EQ(notes.Households, c.notes.Households) << c.what;
        EXPECT_EQ(notes.Letters, c.notes.Letters) << c.what;
    }
}

// Holds the settings and the fake printer that the norm tests share. A test changes the settings
// first and then calls Job, which reads them at that moment; a job already made has to be prepared
// again to follow a later change.
class NormJob : public testing::Test {
protected:
    // Printer dots at 600 dpi, Arial-like metrics.
    void SetUp() override {
        measuring.canvas.heightPerPoint = 600.0 / 72 * 1.15;
        measuring.canvas.widthPerPoint = 600.0 / 72 * 0.5;
        // On an A4 sheet, 210 mm less two margins of 5 leaves 200 for 2 columns, and 297 less two
        // margins of 10 leaves 277 for 10 rows.
        settings.Layout = MakeLabelLayout(5, 5, 10, 10, 2, 10); // 100 x 27.7 mm
        settings.Letters.PostalNorm = true;
    }
    LabelJob Job(const Extraction& extraction, const std::vector<int32_t>& rows) {
        return PrepareLabelJob(extraction, rows, settings, measuring);
    }
    FakePrinter measuring;
    PrintSetup settings;
};

TEST_F(NormJob, OneSizeLeftAlignedWithoutStyleAndTheFaultsNamed) {
    // Right alignment, bold and italic are asked for on purpose: the norm has to override all
    // three, which the drawn lines confirm further down.
    settings.Lines.Alignment = kAlignRight;
    settings.Lines.LineFont[0].bold = true;
    settings.Lines.LineFont[2].italic = true;
    // The break inside the first address makes four printed lines out of three texts. The norm
    // removes the comma after the number and turns the hyphen and apostrophe of the town into
    // blanks. In the second row the street of 39 characters is the one fault expected: the
    // four-digit postcode raises none on this address in Belgium.
    const Extraction extraction = Guardians(
        {{"M.", "", "DUPONT", "Jean", "B\xE2t. C\n18, rue du Disque", "59650", "Villeneuve-d'Ascq",
          ""},
         {"Mme", "", "DURAND", "Anne", std::string(39, 'a'), "5900", "Lille", "Belgique"}});
    const LabelJob job = Job(extraction, {0, 1});
    ASSERT_EQ(job.Labels().size(), 2u);
    const JobLabel& first = job.Labels()[0];
    EXPECT_EQ(first.Texts, (LabelLines{"DUPONT Jean", "B\xE2t. C\n18 rue du Disque",
                                       "59650 VILLENEUVE D ASCQ"}));
    ASSERT_EQ(first.Fitted.size(), 4u);
    for (const FittedLine& line : first.Fitted) {
        EXPECT_EQ(line.Size, first.Fitted[0].Size);
    }
    EXPECT_LE(first.Fitted[0].Size, kNormLargestSize);
    EXPECT_GE(first.Fitted[0].Size, kNormSmallestSize);
    EXPECT_EQ(job.Notes().NormFaults,
              (std::vector<NormFaultyLabel>{
                  {1, "DURAND Anne", {"ligne 2 de 39 caractères (38 au plus)"}}}));

    // The copy brings the same metrics as the printer used for measuring, so the sizes chosen
    // during preparation hold when the lines are drawn.
    FakePrinter printer = measuring;
    job.Print(printer);
    const std::vector<FakeSurface::Drawn>& drawn = printer.canvas.drawn;
    ASSERT_EQ(drawn.size(), 8u);
    // Each label draws four lines, so indexes 0 to 3 belong to the first and 4 to 7 to the second.
    // Each line is compared with the first of its own label.
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        EXPECT_EQ(drawn[i].x, drawn[i < 4 ? 0 : 4].x) << i; // flush left, though asked right
        EXPECT_FALSE(drawn[i].styled) << i;
    }
    // At 600 dots an inch, 100 mm is 100 / 25.4 x 600, about 2362 dots.
    EXPECT_EQ(drawn[4].x - drawn[0].x, 2362); // one label's width: 100 mm
}

TEST_F(NormJob, NeverUnderNinePointsWhileTheLinesFitAcross) {
    // Seven lines on a label 27.7 mm high would need less than 9 points.
    const Extraction extraction =
        Guardians({{"M.", "", "DUPONT", "Jean", "1\n2\n3\n4", "59000", "LILLE", "Belgique"}});
    // The seven lines are the name, four lines of address, the postcode with the town, and the
    // country. Height alone does not push the size below the smallest one of the norm.
    const LabelJob job = Job(extraction, {0});
    ASSERT_EQ(job.Labels()[0].Fitted.size(), 7u);
    EXPECT_EQ(job.Labels()[0].Fitted[0].Size, kNormSmallestSize);
    // A line that does not fit across at 9 points takes the label under it.
    const Extraction wide =
        Guardians({{"M.", "", "DUPONT", "Jean", std::string(80, 'a'), "59000", "LILLE", ""}});
    // With characters half as wide as the size, 80 of them at 9 points take 360 points, or 127 mm,
    // on a label 100 mm wide. Width wins over the smallest size, as a line must not be cut.
    EXPECT_LT(Job(wide, {0}).Labels()[0].Fitted[0].Size, kNormSmallestSize);
}

TEST_F(NormJob, WhatIsToldBeforePrintingIsOneMessage) {
    settings.Layout = InitialLabelLayout(); // 47.5 mm: the long street shrinks
    const Extraction guardians =
        Guardians({{"M.", "", "DUPONT", "Jean", std::string(39, 'a'), "59000", "LILLE", ""}});
    // One long line brings all three down to 5 points, because the norm keeps a single size per
    // label. The shrunk texts come first and the faults against the norm second, with a blank line
    // between the two parts.
    EXPECT_EQ(JobWarningsMessage(Job(guardians, {0})),
              "1 étiquette a un texte trop long :\n– DUPONT Jean : ligne 1 réduite à 5 points, "
              "ligne 2 réduite à 5 points, ligne 3 réduite à 5 points\n\n"
              "1 étiquette ne suit pas la norme postale :\n"
              "– DUPONT Jean : ligne 2 de 39 caractères (38 au plus)");
    settings.Letters.PupilHomes = true;
    const Extraction pupils = Pupils({{"PETIT", "", "Zo\xE9", "CP", "CP A"},
                                      {"MARTIN", "",
                                       "L\xE9"
                                       "a",
                                       "CP", "CP A", "1 rue", "59000", "LILLE"}});
    EXPECT_EQ(JobWarningsMessage(Job(pupils, {0, 1})),
              "1 élève sans adresse, sans étiquette : PETIT Zoé.");
    // Nothing to tell gives no message at all rather than an empty one, so a caller can test for
    // its presence. Léa's row stops before the country, which is no reason for a warning.
    EXPECT_EQ(JobWarningsMessage(Job(pupils, {1})), std::nullopt);
}

TEST_F(NormJob, PupilsNameLabelsAreLeftAsTheyAre) {
    const Extraction pupils = Pupils({{"MARTIN", "",
                                       "L\xE9"
                                       "a",
                                       "CP", "CP A"}});
    // The fixture asks for the norm, but PupilHomes is off, so these labels carry names and no
    // address. The job's own settings then have the norm turned off, and no fault is looked for in
    // a level or a class.
    const LabelJob job = Job(pupils, {0});
    EXPECT_FALSE(job.Settings().Lines.PostalNorm);
    EXPECT_TRUE(job.Notes().NormFaults.empty());
}

} // namespace
