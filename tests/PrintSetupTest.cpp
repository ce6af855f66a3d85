// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#include "labels/PrintSetup.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <unistd.h>
#include <vector>

#include "platform/core/IoError.h"
#include "platform/core/ReadFile.h"
#ifdef __linux__
#include "SmallDisk.h"
#endif

namespace {

// A case's name for the test's, from what it says.
template <typename Case>
std::string CaseName(const testing::TestParamInfo<Case>& info) {
    std::string name;
    for (const char c : std::string(info.param.what)) {
        name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    }
    return name;
}

// The initial sheet with label chosen.
PrintSetup StartingAt(int32_t label) {
    PrintSetup setup;
    setup.StartLabel = label;
    return setup;
}

struct EditCase {
    const char* what;
    LabelLayoutRecord layout;
    int32_t startBefore;
    int32_t startAfter;
    std::optional<std::string> note;
    HouseholdOptions households = {true, true};
};

class SheetEdit : public testing::TestWithParam<EditCase> {};

TEST_P(SheetEdit, KeepsTheStartLabelUnlessTheGridChanges) {
    const EditCase& c = GetParam();
    const SetupChange change = SheetEdited(StartingAt(c.startBefore), c.layout);
    EXPECT_EQ(change.Setup.Layout.LabelWidth, c.layout.LabelWidth) << c.what;
    EXPECT_EQ(change.Setup.Layout.MarginLeft, c.layout.MarginLeft) << c.what;
    EXPECT_EQ(change.Setup.StartLabel, c.startAfter) << c.what;
    EXPECT_EQ(change.Note, c.note) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Numbers, SheetEdit,
    testing::Values(
        // A margin moves every label but uses none of them.
        EditCase{"margin", MakeLabelLayout(12, 10, 8, 10, 4, 10), 7, 7, std::nullopt},
        EditCase{"nothing", InitialLabelLayout(), 7, 7, std::nullopt},
        EditCase{"columns", MakeLabelLayout(10, 10, 10, 10, 3, 10), 7, 0, kStartLabelResetText},
        EditCase{"rows", MakeLabelLayout(10, 10, 10, 10, 4, 8), 7, 0, kStartLabelResetText},
        // Nothing to say when it was at the first label already.
        EditCase{"columns from 0", MakeLabelLayout(10, 10, 10, 10, 3, 10), 0, 0, std::nullopt},
        // Margins that leave no room change no grid.
        EditCase{"no room", MakeLabelLayout(110, 100, 10, 10, 4, 10), 7, 7, std::nullopt}),
    CaseName<EditCase>);

TEST(StartLabelClick, ChoosesTheLabelUnderThePointAndClearsTheNote) {
    const SetupChange inside = StartLabelClicked(StartingAt(17), 60, 40);
    EXPECT_EQ(inside.Setup.StartLabel, 5);
    EXPECT_EQ(inside.Note, "");
    // Outside the grid the choice stays, and is said as it stands.
    const SetupChange outside = StartLabelClicked(StartingAt(17), 200, 100);
    EXPECT_EQ(outside.Setup.StartLabel, 17);
    EXPECT_EQ(outside.Note, "");
}

struct KeyCase {
    int32_t cursor;
    SheetKey key;
    int32_t cursorAfter;
    int32_t startAfter; // with 3 before
};

class SheetKeys : public testing::TestWithParam<KeyCase> {};

TEST_P(SheetKeys, MoveWithinTheInitialGrid) {
    const KeyCase& c = GetParam();
    const std::optional<SheetKeyResult> result = SheetKeyPressed(StartingAt(3), c.cursor, c.key);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->Cursor, c.cursorAfter) << c.cursor;
    EXPECT_EQ(result->Change.Setup.StartLabel, c.startAfter) << c.cursor;
    EXPECT_EQ(result->Change.Note.has_value(), c.key == SheetKey::Choose) << c.cursor;
}

INSTANTIATE_TEST_SUITE_P(
    Keys, SheetKeys,
    testing::Values(KeyCase{5, SheetKey::Left, 4, 3}, KeyCase{0, SheetKey::Left, 0, 3},
                    KeyCase{5, SheetKey::Right, 6, 3}, KeyCase{39, SheetKey::Right, 39, 3},
                    // Left and right go on across the rows, as reading does.
                    KeyCase{3, SheetKey::Right, 4, 3}, KeyCase{4, SheetKey::Left, 3, 3},
                    KeyCase{5, SheetKey::Up, 1, 3}, KeyCase{2, SheetKey::Up, 2, 3},
                    KeyCase{5, SheetKey::Down, 9, 3}, KeyCase{37, SheetKey::Down, 37, 3},
                    KeyCase{6, SheetKey::Choose, 6, 6},
                    // A cursor left outside a sheet that shrank comes back into it.
                    KeyCase{55, SheetKey::Left, 38, 3}, KeyCase{55, SheetKey::Choose, 39, 39},
                    KeyCase{-4, SheetKey::Down, 4, 3}));

TEST(SheetKeys, ASheetWithoutRoomTakesNoKey) {
    PrintSetup setup = StartingAt(3);
    setup.Layout = MakeLabelLayout(110, 100, 10, 10, 4, 10);
    EXPECT_FALSE(SheetKeyPressed(setup, 2, SheetKey::Choose));
    EXPECT_FALSE(SheetKeyPressed(setup, 2, SheetKey::Left));
}

TEST(NextFreeLabel, BecomesTheStartLabelAndClearsTheNote) {
    const SetupChange change = NextFreeLabelTaken(StartingAt(3), 9);
    EXPECT_EQ(change.Setup.StartLabel, 9);
    EXPECT_EQ(change.Note, "");
}

ProfileSettings ProfileOf(int32_t left, int32_t columns) {
    ProfileSettings profile;
    profile.MarginLeft = left;
    profile.Columns = columns;
    profile.Fonts[0].face = "Liberation Serif";
    profile.Fonts[2].bold = true;
    profile.Options = {true, true};
    profile.HoldsOptions = true;
    return profile;
}

// A shipped sheet's profile: no guardians' section.
ProfileSettings SheetOnly(ProfileSettings profile) {
    profile.Options = {};
    profile.HoldsOptions = false;
    return profile;
}

constexpr HouseholdOptions kOptionsBefore{true, false, true};

struct ProfileCase {
    const char* what;
    ProfileSettings profile;
    int32_t startBefore;
    LabelLayoutRecord layout;
    int32_t startAfter;
    std::optional<std::string> note;
    HouseholdOptions households = {true, true};
};

class ProfileApply : public testing::TestWithParam<ProfileCase> {};

TEST_P(ProfileApply, GivesTheSheetFontsAndOptionsAndStartsAnotherSheetAtItsFirstLabel) {
    const ProfileCase& c = GetParam();
    PrintSetup before = StartingAt(c.startBefore);
    before.Lines.Alignment = kAlignRight;
    before.Lines.ShowLine2 = false;
    before.Households = kOptionsBefore;
    const SetupChange change = ProfileApplied(before, c.profile);
    EXPECT_EQ(change.Setup.Layout.MarginLeft, c.layout.MarginLeft) << c.what;
    EXPECT_EQ(change.Setup.Layout.Columns, c.layout.Columns) << c.what;
    EXPECT_EQ(change.Setup.Layout.LabelWidth, c.layout.LabelWidth) << c.what;
    EXPECT_EQ(change.Setup.StartLabel, c.startAfter) << c.what;
    EXPECT_EQ(change.Note, c.note) << c.what;
    EXPECT_EQ(change.Setup.Lines.LineFont, c.profile.Fonts) << c.what;
    EXPECT_EQ(change.Setup.Households, c.households) << c.what;
    // The alignment and the line switches are no part of a profile.
    EXPECT_EQ(change.Setup.Lines.Alignment, kAlignRight) << c.what;
    EXPECT_FALSE(change.Setup.Lines.ShowLine2) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Profiles, ProfileApply,
    testing::Values(ProfileCase{"the same sheet", ProfileOf(10, 4), 7, InitialLabelLayout(), 7,
                                std::nullopt},
                    // Unlike an edit, a margin makes another sheet of a profile.
                    ProfileCase{"another margin", ProfileOf(12, 4), 7,
                                MakeLabelLayout(12, 10, 10, 10, 4, 10), 0, kProfileStartResetText},
                    ProfileCase{"another grid", ProfileOf(10, 3), 7,
                                MakeLabelLayout(10, 10, 10, 10, 3, 10), 0, kProfileStartResetText},
                    ProfileCase{"from the first label", ProfileOf(10, 3), 0,
                                MakeLabelLayout(10, 10, 10, 10, 3, 10), 0, ""},
                    // Numbers outside their ranges are brought to the nearest bound.
                    ProfileCase{"out of range", ProfileOf(250, 0), 7,
                                MakeLabelLayout(100, 10, 10, 10, 1, 10), 0, kProfileStartResetText},
                    // A profile of a sheet alone leaves the guardians' options as set.
                    ProfileCase{"a sheet alone", SheetOnly(ProfileOf(10, 3)), 0,
                                MakeLabelLayout(10, 10, 10, 10, 3, 10), 0, "", kOptionsBefore},
                    ProfileCase{"options all off",
                                [] {
                                    ProfileSettings profile = ProfileOf(10, 4);
                                    profile.Options = {};
                                    return profile;
                                }(),
                                0, InitialLabelLayout(), 0, std::nullopt, HouseholdOptions{}}),
    CaseName<ProfileCase>);

TEST(SetupProfile, WhatIsSavedIsWhatALoadApplies) {
    const std::string path = (std::filesystem::path(testing::TempDir()) /
                              ("setup-" + std::to_string(::getpid()) + ".pst"))
                                 .string();
    PrintSetup saved;
    saved.Layout = MakeLabelLayout(7, 0, 12, 30, 3, 8);
    saved.Lines.LineFont[1].face = "Liberation Serif";
    saved.Lines.LineFont[1].italic = true;
    saved.Households = {true, false, true};
    SaveSetupProfile(path, saved);
    const SetupChange loaded = ProfileApplied(PrintSetup{}, LoadProfile(path, {}));
    std::filesystem::remove(path);
    EXPECT_EQ(loaded.Setup, saved);
}

// A profile folder on a disk that takes no write: the save says so, and the
// profile there stays as it was, with nothing beside it. On Linux the test
// mounts the disk itself (as root); on Windows the Wine stage gives a folder
// on such a disk, holding profil.pst (PASTILLON_READ_ONLY_FOLDER).
TEST(SetupProfile, AFolderOnADiskThatTakesNoWriteLosesNothing) {
    std::string folder;
#ifdef __linux__
    std::unique_ptr<SmallDisk> disk;
#endif
    if (const char* given = std::getenv("PASTILLON_READ_ONLY_FOLDER")) {
        folder = given;
    } else {
#ifdef __linux__
        folder = (std::filesystem::path(testing::TempDir()) /
                  ("fige-" + std::to_string(::getpid())))
                     .string();
        std::filesystem::create_directories(folder);
        disk = std::make_unique<SmallDisk>(folder, 65536);
        if (!disk->SkipReason().empty()) {
            GTEST_SKIP() << disk->SkipReason();
        }
        SaveSetupProfile(folder + "/profil.pst", PrintSetup{});
        ASSERT_TRUE(disk->MakeReadOnly());
#else
        GTEST_SKIP() << "the Wine stage gives the read-only folder";
#endif
    }
    const std::string path = folder + "/profil.pst";
    std::string before;
    ASSERT_TRUE(ReadWholeFile(path, before)) << path;
    PrintSetup changed;
    changed.Layout = MakeLabelLayout(7, 0, 12, 30, 3, 8);
    try {
        SaveSetupProfile(path, changed);
        ADD_FAILURE() << "nothing was said";
    } catch (const IoError& error) {
        // Linux names the read-only disk; Windows may tell it as a folder
        // that refuses the write, as Wine does.
        const std::string refused = "Impossible d'enregistrer le fichier « " + path + " » : ";
        const std::vector<std::string> told{refused + "support en lecture seule.",
                                            refused + "accès refusé au dossier « " + folder + " »."};
        EXPECT_NE(std::find(told.begin(), told.end(), error.what()), told.end()) << error.what();
    }
    std::string after;
    ASSERT_TRUE(ReadWholeFile(path, after));
    EXPECT_EQ(after, before);
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    EXPECT_EQ(names, std::vector<std::string>{"profil.pst"});
#ifdef __linux__
    if (disk) {
        disk.reset();
        std::filesystem::remove_all(folder);
    }
#endif
}

} // namespace
