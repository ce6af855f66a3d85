#include "platform/widgets/TCheckListBox.h"

#include <QByteArray>
#include <QListWidgetItem>
#include <QStyledItemDelegate>

#include "platform/qt/QtText.h"

namespace {

constexpr int kEntryHeight = 13;
// The entry's own bytes, kept beside its shown text so that it reads back
// unchanged whatever the code page conversion does with unassigned bytes.
constexpr int kBytesRole = Qt::UserRole;

class EntryHeightDelegate final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        size.setHeight(kEntryHeight);
        return size;
    }
};

} // namespace

TCheckListBox::TCheckListBox(QWidget* parent) : QListWidget(parent) {
    setItemDelegate(new EntryHeightDelegate(this));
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
