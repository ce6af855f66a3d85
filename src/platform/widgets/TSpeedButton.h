#pragma once

// A button that shows a picture, centred, with its pure green (0, 255, 0)
// pixels left transparent. Flat, it shows a light frame only while the mouse
// is over it or it is pressed; otherwise it is always framed. It points with
// a hand. It takes no keyboard focus unless its window gives it a place in
// the keyboard order (a focus policy); it then shows a focus mark while it
// has the focus and the keyboard is in use (FocusCue), and Return, Enter and
// Space click it. Its click goes to the window's guarded connection
// (QAbstractButton::clicked).

#include <QAbstractButton>
#include <QImage>

#include "platform/widgets/FocusMark.h"

class TSpeedButton : public QAbstractButton {
    Q_OBJECT
public:
    explicit TSpeedButton(QWidget* parent = nullptr);

    void SetGlyph(const QImage& picture);
    // The picture as it was given, green included.
    QImage Glyph() const { return glyph_; }
    void SetFlat(bool on);
    bool Flat() const { return flat_; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QImage glyph_;
    QImage shown_; // the glyph with its green pixels transparent
    bool flat_ = false;
    bool hovered_ = false;
    FocusCue focusCue_;
};
