// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A list of entries with tick boxes, entries 13 pixels high, kept in the order
// they were added (never sorted). A click on an entry's box toggles its tick.
// Entry texts are Windows-1252 and read back byte for byte. An entry may carry
// a note, shown in grey at its right end and never part of its text, and may
// be hidden while keeping its place, text and tick.

#include <cstdint>

#include <QListWidget>

#include "platform/core/Text.h"

class TCheckListBox : public QListWidget {
    Q_OBJECT
public:
    explicit TCheckListBox(QWidget* parent = nullptr);

    void Add(const Text& text); // unticked, at the end
    int32_t Count() const;
    void Clear();
    bool Checked(int32_t index) const;
    void SetChecked(int32_t index, bool ticked);
    Text ItemText(int32_t index) const;

    void SetNote(int32_t index, const Text& note);
    Text Note(int32_t index) const;
    void SetShown(int32_t index, bool shown);
    bool Shown(int32_t index) const;
};
