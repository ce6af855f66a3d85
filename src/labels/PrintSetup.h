// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The whole print set-up as one value: the sheet, the start label, the three
// lines, the guardians' options and the letter options, with the rules that change it (a number
// of the sheet edited, the start label chosen on the sheet, a profile
// applied). The print configuration window reads its controls into it and
// shows it; the job prints it. Keeping it between runs is PrintSetupKept.h,
// the profile file Profile.h; which persons print is the selection's.

#include <cstdint>
#include <optional>
#include <string>

#include "labels/HouseholdOptions.h"
#include "labels/LabelLayout.h"
#include "labels/LabelRule.h"
#include "labels/LetterOptions.h"
#include "labels/Profile.h"
#include "labels/SheetCatalogue.h"

struct PrintSetup {
    LabelLayoutRecord Layout = InitialLabelLayout();
    int32_t StartLabel = 0; // the first free label of the first sheet, from 0
    LineSettings Lines;
    HouseholdOptions Households; // one label per address, the civility
    // The catalogued sheet chosen ("Avery L7160"), kept when its margins or
    // grid are changed since (SheetCaption.h says so); empty for none.
    std::string SheetReference;
    LetterOptions Letters;       // the postal norm, the family name, the pupils' homes
    bool operator==(const PrintSetup&) const = default;
};

// What a change does to the set-up, and what the window says of the start
// label under its preview: nothing new (no Note), a blank, or a sentence.
struct SetupChange {
    PrintSetup Setup;
    std::optional<std::string> Note; // UTF-8
};

// The sheet as read again from the controls: the start label is kept when
// the grid is the same, since the labels already used are the same ones (a
// margin moves the labels but uses none), and goes back to the first label,
// and says so, when the number of columns or rows changes.
SetupChange SheetEdited(const PrintSetup& setup, const LabelLayoutRecord& layout);

// A click at (x, y) mm on the sheet preview: the label under it becomes the
// start label (StartLabelClick.h); a click outside the grid changes nothing.
SetupChange StartLabelClicked(const PrintSetup& setup, int32_t x, int32_t y);

// The keys of the sheet preview: the arrows move the label chosen, Choose
// (Return, Enter or Space) makes it the start label.
enum class SheetKey { Left, Right, Up, Down, Choose };

struct SheetKeyResult {
    int32_t Cursor = 0; // the label the keys are on now
    SetupChange Change;
};

// A key on the sheet preview while the keys are on cursor: the arrows stop
// at the sheet's edges. Nothing when the sheet has no labels to choose.
std::optional<SheetKeyResult> SheetKeyPressed(const PrintSetup& setup, int32_t cursor,
                                              SheetKey key);

// A sheet chosen from the catalogue: its geometry and its reference. The
// start label is kept when the grid is the same, as for an edit.
SetupChange CatalogueSheetChosen(const PrintSetup& setup, const CatalogueSheet& sheet);

// The start label a job that ended inside a sheet offers for the next one.
SetupChange NextFreeLabelTaken(const PrintSetup& setup, int32_t next);

// A profile loaded ("Charger"): it gives the sheet (its six numbers brought
// into range, or its margins to the hundredth, gaps and reference), the
// three fonts and, when it holds their sections, the guardians' and the
// letter options; the alignment and the line switches stay, and so do the
// options of a profile of a sheet alone. A profile whose sheet differs from
// the one set up starts at its first label, and says so when another label
// was chosen.
SetupChange ProfileApplied(const PrintSetup& setup, const ProfileSettings& profile);

// What the user is told when the start label went back to the first label.
extern const char* const kStartLabelResetText;
extern const char* const kProfileStartResetText;

// Writes the parts of the set-up a profile holds (the sheet, the fonts, the
// guardians' and the letter options) into the profile at path; as SaveProfile.
void SaveSetupProfile(const std::string& path, const PrintSetup& setup);
