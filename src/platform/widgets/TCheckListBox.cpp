// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/widgets/TCheckListBox.h"

#include <utility>

#include <QApplication>
#include <QByteArray>
#include <QListWidgetItem>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyledItemDelegate>

#include "platform/qt/QtText.h"

namespace {

constexpr int kEntryHeight = 13;
// The entry's own bytes, kept beside its shown text so that it reads back
// unchanged whatever the code page conversion does with unassigned bytes.
constexpr int kBytesRole = Qt::UserRole;
constexpr int kNoteRole = Qt::UserRole + 1;
constexpr int kNoteGap = 12; // pixels between an entry's text and its note

class EntryDelegate final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        size.setHeight(kEntryHeight);
        return size;
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        QStyledItemDelegate::paint(painter, option, index);
        const QString note = index.data(kNoteRole).toString();
        if (note.isEmpty()) {
            return;
        }
        // In the room the entry's text leaves, at the right end.
        QStyleOptionViewItem item = option;
        initStyleOption(&item, index);
        const QStyle* style = item.widget != nullptr ? item.widget->style() : QApplication::style();
        const QRect text = style->subElementRect(QStyle::SE_ItemViewItemText, &item, item.widget);
        const int used = item.fontMetrics.horizontalAdvance(item.text);
        QRect room = text.adjusted(used + kNoteGap, 0, -2, 0);
        if (room.width() <= 0) {
            return;
        }
        const bool selected = (option.state & QStyle::State_Selected) != 0;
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
    setItemDelegate(new EntryDelegate(this));
    setUniformItemSizes(true);
    setSortingEnabled(false);
    setFocusPolicy(Qt::ClickFocus);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void TCheckListBox::Add(const Text& text) {
    auto* item = new QListWidgetItem(ToQString(text));
    item->setData(kBytesRole, QByteArray(text.data(), static_cast<qsizetype>(text.size())));
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
    item->setCheckState(Qt::Unchecked);
    addItem(item);
}

int32_t TCheckListBox::Count() const {
    return static_cast<int32_t>(count());
}

void TCheckListBox::Clear() {
    clear();
}

bool TCheckListBox::Checked(int32_t index) const {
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
        entry->setData(kNoteRole, note.empty() ? QVariant() : QVariant(ToQString(note)));
    }
}

Text TCheckListBox::Note(int32_t index) const {
    const QListWidgetItem* entry = item(index);
    return entry != nullptr ? FromQString(entry->data(kNoteRole).toString()) : Text();
}

void TCheckListBox::SetShown(int32_t index, bool shown) {
    if (index >= 0 && index < count() && isRowHidden(index) == shown) {
        setRowHidden(index, !shown);
    }
    const int32_t current = currentRow();
    if (!shown && current == index) {
        int32_t next = ShownFrom(current, 1);
        next = next >= 0 ? next : ShownFrom(current, -1);
        setCurrentIndex(next >= 0 ? model()->index(next, 0) : QModelIndex());
    }
}

int32_t TCheckListBox::ShownFrom(int32_t row, int32_t step) const {
    for (; row >= 0 && row < count(); row += step) {
        if (!isRowHidden(row)) {
            return row;
        }
    }
    return -1;
}

QModelIndex TCheckListBox::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) {
    const int32_t current = currentRow();
    int32_t row = -1;
    switch (action) {
    case MoveHome:
        row = ShownFrom(0, 1);
        break;
    case MoveEnd:
        row = ShownFrom(count() - 1, -1);
        break;
    case MoveUp:
    case MovePrevious:
        row = current < 0 ? ShownFrom(0, 1) : ShownFrom(current - 1, -1);
        break;
    case MoveDown:
    case MoveNext:
        row = ShownFrom(current + 1, 1);
        break;
    default: {
        row = QListWidget::moveCursor(action, modifiers).row();
        if (row >= 0 && isRowHidden(row)) {
            const int32_t after = ShownFrom(row, 1);
            row = after >= 0 ? after : ShownFrom(row, -1);
        }
        break;
    }
    }
    if (row < 0) {
        row = current >= 0 && !isRowHidden(current) ? current : -1;
    }
    return row >= 0 ? model()->index(row, 0) : QModelIndex();
}

void TCheckListBox::Toggle(int32_t index) {
    SetChecked(index, !Checked(index));
}

void TCheckListBox::mousePressEvent(QMouseEvent* event) {
    pressedRow_ = indexAt(event->position().toPoint()).row();
    QListWidget::mousePressEvent(event);
}

// The list toggles a tick itself, wherever on the entry the click is, and
// the entry's box does not toggle it a second time.
void TCheckListBox::mouseReleaseEvent(QMouseEvent* event) {
    const int32_t row = indexAt(event->position().toPoint()).row();
    const bool doubleClick = std::exchange(releaseOfDoubleClick_, false);
    if (event->button() != Qt::LeftButton || row < 0 || row != pressedRow_) {
        QListWidget::mouseReleaseEvent(event);
        return;
    }
    if (!doubleClick) {
        Toggle(row);
    }
    event->accept();
}

void TCheckListBox::mouseDoubleClickEvent(QMouseEvent* event) {
    releaseOfDoubleClick_ = event->button() == Qt::LeftButton;
    pressedRow_ = indexAt(event->position().toPoint()).row();
    event->accept();
}

bool TCheckListBox::Shown(int32_t index) const {
    return index >= 0 && index < count() && !isRowHidden(index);
}
