// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/widgets/TFindEdit.h"

#include <QAbstractItemView>
#include <QAbstractProxyModel>
#include <QCompleter>
#include <QStringListModel>

// Offers the owner's entries in a completer popup and reports the chosen row. ShowFound replaces
// the string list and opens or hides the popup; a choice there comes back through the completer's
// activated signal and leaves as Chosen.
TFindEdit::TFindEdit(QWidget* parent)
    : QLineEdit(parent), completer_(new QCompleter(this)), found_(new QStringListModel(this)) {
    completer_->setModel(found_);
    // The owner finds the entries: the list shows them all, unfiltered.
    completer_->setCompletionMode(QCompleter::UnfilteredPopupCompletion);
    completer_->setMaxVisibleItems(8);
    // Attached by setWidget and not QLineEdit::setCompleter, so typing does not open the popup by
    // itself; ShowFound does.
    completer_->setWidget(this);
    connect(completer_, qOverload<const QModelIndex&>(&QCompleter::activated), this,
            [this](const QModelIndex& index) {
                // The index belongs to the completer's own proxy model, so it is mapped back to a
                // row of found_.
                const auto* proxy =
                    qobject_cast<const QAbstractProxyModel*>(completer_->completionModel());
                emit Chosen((proxy ? proxy->mapToSource(index) : index).row());
            });
}

void TFindEdit::ShowFound(const QStringList& entries) {
    found_->setStringList(entries);
    if (entries.isEmpty()) {
        completer_->popup()->hide();
        return;
    }
    if (hasFocus()) {
        // The rectangle sets the popup's place and width: an edit 200 wide gets a list 300 wide.
        completer_->complete(QRect(0, 0, width() * 3 / 2, height()));
        // With no current entry, Return chooses nothing until an arrow key has picked one.
        completer_->popup()->setCurrentIndex(QModelIndex());
    }
}

QAbstractItemView* TFindEdit::FoundList() const {
    return completer_->popup();
}
