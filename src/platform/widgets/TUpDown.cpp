// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/widgets/TUpDown.h"

#include <QKeyEvent>

#include "platform/core/UpDownReading.h"
#include "platform/qt/QtText.h"
#include "platform/widgets/TEdit.h"

namespace {

// Steps a number held as text in the associated edit. Arrow clicks and the edit's Up and Down
// keys, caught by an event filter, all end in Step, which first offers the text to the owner's
// text step and otherwise moves the whole position and writes it back. position_ is the last known
// value, refreshed from the edit by Position.
QToolButton* MakeArrow(QWidget* parent, Qt::ArrowType arrow) {
    auto* button = new QToolButton(parent);
    button->setArrowType(arrow);
    button->setFocusPolicy(Qt::NoFocus);
    button->setAutoRepeat(true);
    return button;
}

} // namespace

TUpDown::TUpDown(QWidget* parent)
    : QWidget(parent), Up(MakeArrow(this, Qt::UpArrow)), Down(MakeArrow(this, Qt::DownArrow)) {
    // The arrows are no stop of the keyboard order: the edit's own Up and
    // Down keys step.
    setFocusPolicy(Qt::NoFocus);
    connect(Up, &QToolButton::clicked, this, &TUpDown::StepUp);
    connect(Down, &QToolButton::clicked, this, &TUpDown::StepDown);
    resize(20, 24);
}

void TUpDown::SetAssociate(TEdit* edit) {
    // The former edit must lose the filter, or its key events would still pass through here.
    if (associate_ != nullptr) {
        associate_->removeEventFilter(this);
    }
    associate_ = edit;
    if (associate_ != nullptr) {
        associate_->installEventFilter(this);
    }
}

void TUpDown::SetRange(int32_t min, int32_t max) {
    min_ = min;
    max_ = max;
    // The edit's text is not rewritten here, so it can show a number outside the new range until
    // the next step or setting.
    position_ = ClampToRange(position_, min_, max_);
}

int32_t TUpDown::Position() {
    if (associate_ != nullptr) {
        // Reading also updates position_, which serves as the fallback for the next reading.
        position_ = ReadUpDownPosition(FromQString(associate_->text()), position_, min_, max_);
    }
    return position_;
}

void TUpDown::SetPosition(int32_t value) {
    position_ = ClampToRange(value, min_, max_);
    WriteAssociate();
}

void TUpDown::StepUp() {
    Step(1);
}

void TUpDown::StepDown() {
    Step(-1);
}

void TUpDown::Step(int32_t delta) {
    if (textStep_ && associate_ != nullptr) {
        // When the owner supplies the text, position_ is left as it was; the next Position reads
        // the edit anew.
        if (const std::optional<QString> stepped = textStep_(associate_->text(), delta)) {
            associate_->setText(*stepped);
            return;
        }
    }
    // Reading first makes the step start from what the user has just typed.
    const int32_t from = Position();
    // The limit is compared before adding, so nothing overflows even at the ends of int32_t. In a
    // range of 0 to 100, up from 100 stays 100. Just the sign of delta counts.
    position_ = delta > 0 ? (from < max_ ? from + 1 : max_) : (from > min_ ? from - 1 : min_);
    WriteAssociate();
}

void TUpDown::WriteAssociate() {
    if (associate_ != nullptr) {
        associate_->setText(Utf8(std::to_string(position_)));
    }
}

bool TUpDown::eventFilter(QObject* watched, QEvent* event) {
    if (watched == associate_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Up || key == Qt::Key_Down) {
            Step(key == Qt::Key_Up ? 1 : -1);
            // Consumes the key, so the edit does not handle it as well.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TUpDown::resizeEvent(QResizeEvent*) {
    const int upper = height() / 2;
    Up->setGeometry(0, 0, width(), upper);
    // The lower arrow takes the odd pixel: a height of 25 splits into 12 and 13.
    Down->setGeometry(0, upper, width(), height() - upper);
}
