// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#include "labels/UnreadableLabels.h"

#include <gtest/gtest.h>

#include "ExtractionMaker.h"
#include "FakeSurface.h"
#include "labels/LabelJob.h"

namespace {

// Metrics of about a real face at 600 dots per inch: with the initial sheet
// a line of 35 bytes still fits at 6 points, one of 40 needs 5, and one of
// 210 passes the label's right edge at 1 point.
class Unreadable : public testing::Test {
protected:
    void SetUp() override {
        surface.heightPerPoint = 600.0 / 72 * 1.15;
        surface.widthPerPoint = 600.0 / 72 * 0.5;
    }
    void Add(const std::string& name, const std::string& line2, const std::string& line3) {
        Record& row = extraction.PersonTable.emplace_back();
        row[0] = name;
        row[1] = "p";
        row[2] = line2;
        row[3] = line3;
    }
    int32_t PersonCount() const { return extraction.PersonCount(); }
    std::vector<UnreadableLabel> Find(const LineSettings& lines = {}) {
        std::vector<int32_t> rows;
        for (int32_t i = 0; i < PersonCount(); ++i) {
            rows.push_back(i);
        }
        PrintSetup settings;
        settings.Lines = lines;
        return PrepareLabelJob(extraction, rows, settings, surface,
                               WorkingValuesAt(600, 600, settings.Layout))
            .Unreadable();
    }
    Extraction extraction = MakeExtraction({0, 1, 2, 3, -1}, {});
    FakeSurface surface;
};

TEST_F(Unreadable, LinesThatFitAreNotNamedThoseShrunkOrCutAre) {
    const std::string fits(35, 'a');
    const std::string small(40, 'b');
    const std::string cut(210, 'c');
    const struct {
        std::string line2, line3;
        LabelOutcome expected; // of an unreadable label; all not Drawn when it reads
    } cases[] = {
        {"court", "59000 LILLE", LabelOutcome(3)},
        {fits, fits, LabelOutcome(3)},
        {small, "59000 LILLE", {LineOutcome{}, {true, 5, false}, LineOutcome{}}},
        {"court", cut, {LineOutcome{}, LineOutcome{}, {true, 1, true}}},
        {cut, small, {LineOutcome{}, {true, 1, true}, {true, 5, false}}},
    };
    std::vector<UnreadableLabel> expected;
    for (const auto& c : cases) {
        if (c.expected[1].Drawn || c.expected[2].Drawn) {
            expected.push_back({{0, PersonCount(), PersonCount()},
                                c.expected,
                                "NOM" + std::to_string(PersonCount()) + " p"});
        }
        Add("NOM" + std::to_string(PersonCount()), c.line2, c.line3);
    }
    EXPECT_EQ(Find(), expected);
    // Nothing is drawn while measuring.
    EXPECT_TRUE(surface.drawn.empty());

    EXPECT_EQ(UnreadableLabelsMessage(Find()),
              "3 étiquettes ont un texte trop long :\n"
              "– NOM2 p : ligne 2 réduite à 5 points\n"
              "– NOM3 p : ligne 3 coupée au bord de l'étiquette\n"
              "– NOM4 p : ligne 2 coupée au bord de l'étiquette, ligne 3 réduite à 5 points");

    // A line that is not printed is not measured.
    LineSettings withoutLine3;
    withoutLine3.ShowLine3 = false;
    const std::vector<UnreadableLabel> found = Find(withoutLine3);
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0].Place.Row, 2);
    EXPECT_EQ(found[1].Place.Row, 4);
}

TEST_F(Unreadable, TenLabelsAreNamedAndTheOthersCounted) {
    EXPECT_EQ(UnreadableLabelsMessage(Find()), std::nullopt);
    Add("SEUL", std::string(40, 'b'), "x");
    EXPECT_EQ(UnreadableLabelsMessage(Find()),
              "1 étiquette a un texte trop long :\n– SEUL p : ligne 2 réduite à 5 points");
    for (int i = 0; i < 11; ++i) {
        Add("N" + std::to_string(i), std::string(40, 'b'), "x");
    }
    const std::string message = *UnreadableLabelsMessage(Find());
    EXPECT_EQ(message.rfind("12 étiquettes ont un texte trop long :\n– SEUL p", 0), 0u) << message;
    EXPECT_NE(message.find("– N8 p : ligne 2"), std::string::npos);
    EXPECT_EQ(message.find("N9 p"), std::string::npos);
    EXPECT_EQ(message.substr(message.rfind('\n')), "\net 2 autres étiquettes.");
    Add("N11", std::string(40, 'b'), "x");
    Add("N12", "court", "x");
    EXPECT_EQ(UnreadableLabelsMessage(Find())->substr(UnreadableLabelsMessage(Find())->rfind('\n')),
              "\net 3 autres étiquettes.");
}

// A name as long as a field may be is cut in the message, so that ten of
// them still make a message that reads.
TEST_F(Unreadable, LongNamesAreCutInTheMessage) {
    Add(std::string(kMaxLabelFieldLength, 'N'), std::string(40, 'b'), "x");
    Add(std::string(58, 'M'), std::string(40, 'b'), "x");
    const std::string message = *UnreadableLabelsMessage(Find());
    EXPECT_NE(message.find("\n– " + std::string(60, 'N') + "… : ligne 1 "), std::string::npos)
        << message;
    EXPECT_EQ(message.find(std::string(61, 'N')), std::string::npos) << message;
    EXPECT_NE(message.find("\n– " + std::string(58, 'M') + " p : ligne 1 "), std::string::npos)
        << message;
}

// A household's label is named by its first person and its address, with
// how many names line 1 cannot hold, never by its civilities.
TEST_F(Unreadable, AHouseholdIsNamedByItsFirstPersonAndItsAddress) {
    extraction = MakeExtraction({0, 1, 2, 3, 4}, {}, kGuardians);
    extraction.CivilityColumn = 5;
    const char* const firstNames[] = {"Jean", "Anne", "Paul", "Rose", "Luc", "Lea"};
    for (std::size_t i = 0; i < std::size(firstNames); ++i) {
        Record& row = extraction.PersonTable.emplace_back();
        row[0] = "MARTIN" + std::to_string(i);
        row[1] = firstNames[i];
        row[2] = "1 rue Neuve";
        row[3] = "59000";
        row[4] = "LILLE";
        row[5] = i % 2 == 0 ? "M." : "Mme";
    }
    PrintSetup settings;
    settings.Households = {.ByHousehold = true, .WithCivility = true};
    const LabelJob job = PrepareLabelJob(extraction, {0, 1, 2, 3, 4, 5}, settings, surface,
                                         WorkingValuesAt(600, 600, settings.Layout));
    ASSERT_EQ(job.Unreadable().size(), 1u);
    const UnreadableLabel& label = job.Unreadable()[0];
    EXPECT_EQ(label.Name, "MARTIN0 Jean");
    EXPECT_EQ(label.Names, 6);
    // "M. MARTIN0 Jean et Mme MARTIN1 Anne" holds 35 bytes: two names read.
    EXPECT_EQ(label.NamesOver, 4);
    const std::string message = *UnreadableLabelsMessage(job.Unreadable());
    EXPECT_NE(message.find("– MARTIN0 Jean et 5 autres personnes, 1 rue Neuve 59000 LILLE : "
                           "ligne 1 "),
              std::string::npos)
        << message;
    EXPECT_NE(message.find("(4 des 6 noms n'y tiennent pas)"), std::string::npos) << message;
    EXPECT_EQ(message.find("M., Mme"), std::string::npos) << message;
}

} // namespace
