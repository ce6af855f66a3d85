// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#include "labels/PrintSetup.h"

#include <algorithm>

#include "labels/StartLabelClick.h"

namespace {

// Works on its own copy of the set-up, so the caller's value stays as it was. A note of "" is
// still a note: it blanks the sentence shown, where std::nullopt says nothing new.
SetupChange StartAt(PrintSetup setup, int32_t label, std::string note) {
    setup.StartLabel = label;
    return {setup, std::move(note)};
}

} // namespace

const char* const kStartLabelResetText =
    "Départ remis à l'étiquette 1 : la planche n'a plus la même grille.";
const char* const kProfileStartResetText = "Profil chargé : départ remis à l'étiquette 1.";

SetupChange SheetEdited(const PrintSetup& setup, const LabelLayoutRecord& layout) {
    PrintSetup edited = setup;
    edited.Layout = layout;
    // The grid is compared, not the number of labels: going from 2 x 6 to 3 x 4 keeps twelve
    // labels but moves them, so the same index would be another place on the paper.
    if (setup.Layout.Columns == layout.Columns && setup.Layout.Rows == layout.Rows) {
        return {edited, std::nullopt};
    }
    // Already at the first label: nothing goes back, so there is nothing to tell.
    if (setup.StartLabel == 0) {
        return {edited, std::nullopt};
    }
    return StartAt(edited, 0, kStartLabelResetText);
}

SetupChange StartLabelClicked(const PrintSetup& setup, int32_t x, int32_t y) {
    return StartAt(setup, StartLabelFromClick(setup.Layout, x, y, setup.StartLabel), "");
}

std::optional<SheetKeyResult> SheetKeyPressed(const PrintSetup& setup, int32_t cursor,
                                              SheetKey key) {
    const int32_t labels = LabelsPerSheet(setup.Layout);
    if (!LabelsHaveSize(setup.Layout) || labels <= 0) {
        return std::nullopt;
    }
    const int32_t across = setup.Layout.Columns;
    // The cursor may come from a larger sheet, so it is brought onto this one first. The check
    // above leaves labels at 1 or more, which std::clamp needs to have its bounds in order.
    int32_t at = std::clamp(cursor, 0, labels - 1);
    switch (key) {
    case SheetKey::Left:
        at = std::max(0, at - 1);
        break;
    case SheetKey::Right:
        at = std::min(labels - 1, at + 1);
        break;
    case SheetKey::Up:
        at = at >= across ? at - across : at;
        break;
    case SheetKey::Down:
        // A move off the grid stays put instead of changing column: with 3 columns and 12 labels,
        // Down goes from 7 to 10, and from 10 (13 is too far) stays at 10.
        at = at + across < labels ? at + across : at;
        break;
    case SheetKey::Choose:
        return SheetKeyResult{at, StartAt(setup, at, "")};
    }
    return SheetKeyResult{at, {setup, std::nullopt}};
}

SetupChange CatalogueSheetChosen(const PrintSetup& setup, const CatalogueSheet& sheet) {
    SetupChange change = SheetEdited(setup, LayoutOfLabels(sheet.Labels));
    // Set after SheetEdited, which carries the earlier reference over.
    change.Setup.SheetReference = sheet.Name();
    return change;
}

SetupChange NextFreeLabelTaken(const PrintSetup& setup, int32_t next) {
    return StartAt(setup, next, "");
}

SetupChange ProfileApplied(const PrintSetup& setup, const ProfileSettings& profile) {
    PrintSetup applied = setup;
    applied.Layout = ClampedLayout(profile);
    applied.SheetReference = profile.Sheet ? profile.Sheet->Reference : std::string();
    applied.Lines.LineFont = profile.Fonts;
    if (profile.HoldsOptions) {
        applied.Households = profile.Options;
    }
    if (profile.HoldsLetters) {
        applied.Letters = profile.Letters;
    }
    // A profile of another sheet starts at its first label.
    if (setup.Layout == applied.Layout) {
        return {applied, std::nullopt};
    }
    // The blank note clears a sentence left by an earlier change when the start label was the
    // first one anyway.
    return StartAt(applied, 0, setup.StartLabel != 0 ? kProfileStartResetText : "");
}

void SaveSetupProfile(const std::string& path, const PrintSetup& setup) {
    SaveProfile(path, setup.Layout, setup.Lines.LineFont, setup.Households, setup.SheetReference,
                setup.Letters);
}
