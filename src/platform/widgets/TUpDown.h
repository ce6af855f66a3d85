// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A pair of arrow buttons that steps a whole number shown in a paired edit.
// The position is read from the edit's text whenever it is asked for (a
// whole number within the range, else the last position), stepping moves it
// by one without wrapping, and every step or setting writes it back into the
// edit, which then reports its own text change. It never takes the focus:
// the keyboard steps by the edit's Up and Down keys. Placing the control
// beside its edit is left to the window.

#include <cstdint>
#include <functional>
#include <optional>

#include <QString>
#include <QToolButton>
#include <QWidget>

class TEdit;

class TUpDown : public QWidget {
    Q_OBJECT
public:
    explicit TUpDown(QWidget* parent = nullptr);

    // The edit whose text the position follows; its Up and Down keys step.
    // Its text is left as it is until the next step or setting.
    void SetAssociate(TEdit* edit);
    void SetRange(int32_t min, int32_t max);
    int32_t Position();
    // Brought into the range, then written into the edit.
    void SetPosition(int32_t value);
    void StepUp();
    void StepDown();
    // What a step of delta makes of the edit's text, where the text is one
    // the owner steps itself (a number with decimals); nothing leaves the
    // step to the whole position.
    using TextStep = std::function<std::optional<QString>(const QString& text, int32_t delta)>;
    void SetTextStep(TextStep step) { textStep_ = std::move(step); }

    QToolButton* Up;
    QToolButton* Down;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void Step(int32_t delta);
    void WriteAssociate();

    TEdit* associate_ = nullptr;
    TextStep textStep_;
    int32_t min_ = 0;
    int32_t max_ = 100;
    int32_t position_ = 0;
};
