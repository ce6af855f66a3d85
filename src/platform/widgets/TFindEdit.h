// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A one-line edit that offers, in a list under it, the entries its owner
// found for what is typed, and tells which one the user chose: by the arrow
// keys and Return, or by a click. Finding the entries, what choosing one
// does and what the edit shows then are left to the owner.

#include <QLineEdit>
#include <QStringList>

class QAbstractItemView;
class QCompleter;
class QStringListModel;

class TFindEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit TFindEdit(QWidget* parent = nullptr);

    // The entries found for the text now typed, shown at once under the edit
    // while it has the focus; none hides the list.
    void ShowFound(const QStringList& entries);
    // The list of entries, shown or not.
    QAbstractItemView* FoundList() const;

signals:
    // index: in the entries last shown.
    void Chosen(int index);

private:
    QCompleter* completer_;
    QStringListModel* found_;
};
