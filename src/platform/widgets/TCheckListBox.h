#pragma once

// A list of entries with tick boxes, entries 13 pixels high, kept in the order
// they were added (never sorted). A click on an entry's box toggles its tick.
// Entry texts are Windows-1252 and read back byte for byte.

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
};
