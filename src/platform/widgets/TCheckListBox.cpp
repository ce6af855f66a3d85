// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/widgets/TCheckListBox.h"

#include <QApplication>
#include <QByteArray>
#include <QListWidgetItem>
#include <QPainter>
#include <QStyle>
#include <QStyledItemDelegate>

#include "platform/qt/QtText.h"

namespace {

// Each entry is one QListWidgetItem that holds its own state: shown text, original bytes, tick and
// note are item data, while hiding is a property of the row. Add stores the bytes that ItemText
// later returns, and SetNote stores the string that the delegate paints over the finished entry
// and that Note reads back. Indexes are row numbers, and since sorting is off and Add appends, an
// entry keeps its index until Clear. Methods that take an index check it first, so one out of
// range changes nothing and reads as unticked, empty or not shown.
constexpr int kEntryHeight = 13;
// The entry's own bytes, kept beside its shown text so that it reads back
// unchanged whatever the code page conversion does with unassigned bytes.
constexpr int kBytesRole = Qt::UserRole;
// Holds a QString, or an invalid QVariant when the entry has no note; both paint and Note read the
// latter as an empty string.
constexpr int kNoteRole = Qt::UserRole + 1;
constexpr int kNoteGap = 12; // pixels between an entry's text and its note

class EntryDelegate final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        // The width still comes from the style; the note is not counted in it, so a note can find
        // too little room.
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        size.setHeight(kEntryHeight);
        return size;
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        // The base class paints background, tick box and text first; done after the note, it would
        // cover it.
        QStyledItemDelegate::paint(painter, option, index);
        const QString note = index.data(kNoteRole).toString();
        if (note.isEmpty()) {
            return;
        }
        // In the room the entry's text leaves, at the right end.
        QStyleOptionViewItem item = option;
        // Fills in the entry's text, font and tick box, on which the text rectangle and the width
        // measured below depend.
        initStyleOption(&item, index);
        const QStyle* style = item.widget != nullptr ? item.widget->style() : QApplication::style();
        const QRect text = style->subElementRect(QStyle::SE_ItemViewItemText, &item, item.widget);
        const int used = item.fontMetrics.horizontalAdvance(item.text);
        // With a text area 200 wide and a text of 120, 132 goes on the left and 2 on the right,
        // leaving 66 for the note. A text that fills the row leaves no width, and the note is
        // dropped.
        QRect room = text.adjusted(used + kNoteGap, 0, -2, 0);
        if (room.width() <= 0) {
            return;
        }
        const bool selected = (option.state & QStyle::State_Selected) != 0;
        // The view paints its other rows with the same painter, so font and pen must be put back.
        painter->save();
        painter->setFont(item.font);
        painter->setPen(
            option.palette.color(selected ? QPalette::HighlightedText : QPalette::PlaceholderText));
        painter->drawText(room, Qt::AlignRight | Qt::AlignVCenter,
                          item.fontMetrics.elidedText(note, Qt::ElideRight, room.width()));
        painter->restore();
    }
};

} // namespace

TCheckListBox::TCheckListBox(QWidget* parent) : QListWidget(parent) {
    // A view does not own its delegate; the parent given here is what deletes it.
    setItemDelegate(new EntryDelegate(this));
    setUniformItemSizes(true);
    setSortingEnabled(false);
    setFocusPolicy(Qt::ClickFocus);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void TCheckListBox::Add(const Text& text) {
    auto* item = new QListWidgetItem(ToQString(text));
    // The explicit size keeps zero bytes inside the text, and QByteArray takes its own copy.
    item->setData(kBytesRole, QByteArray(text.data(), static_cast<qsizetype>(text.size())));
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
    item->setCheckState(Qt::Unchecked);
    // The list takes ownership of the item here, and Clear deletes it.
    addItem(item);
}

int32_t TCheckListBox::Count() const {
    return static_cast<int32_t>(count());
}

void TCheckListBox::Clear() {
    clear();
}

bool TCheckListBox::Checked(int32_t index) const {
    // item() gives null for a row that does not exist, which covers negative indexes too.
    const QListWidgetItem* entry = item(index);
    return entry != nullptr && entry->checkState() == Qt::Checked;
}

void TCheckListBox::SetChecked(int32_t index, bool ticked) {
    if (QListWidgetItem* entry = item(index)) {
        entry->setCheckState(ticked ? Qt::Checked : Qt::Unchecked);
    }
}

Text TCheckListBox::ItemText(int32_t index) const {
    const QListWidgetItem* entry = item(index);
    if (entry == nullptr) {
        return {};
    }
    const QByteArray bytes = entry->data(kBytesRole).toByteArray();
    return Text(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

void TCheckListBox::SetNote(int32_t index, const Text& note) {
    if (QListWidgetItem* entry = item(index)) {
        // An empty note clears the role rather than storing an empty string.
        entry->setData(kNoteRole, note.empty() ? QVariant() : QVariant(ToQString(note)));
    }
}

Text TCheckListBox::Note(int32_t index) const {
    const QListWidgetItem* entry = item(index);
    return entry != nullptr ? FromQString(entry->data(kNoteRole).toString()) : Text();
}

void TCheckListBox::SetShown(int32_t index, bool shown) {
    // Hidden equal to shown means the row is in the opposite state to the one asked for; otherwise
    // nothing is touched, which spares the view a new layout.
    if (index >= 0 && index < count() && isRowHidden(index) == shown) {
        setRowHidden(index, !shown);
    }
}

bool TCheckListBox::Shown(int32_t index) const {
    return index >= 0 && index < count() && !isRowHidden(index);
}
