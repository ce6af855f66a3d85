#include "app/LabelSetup.h"

#include <QLabel>
#include <QPalette>

void SetUpLabel(QLabel& label, const QRect& place, const QString& text, const QFont& font) {
    label.setGeometry(place);
    label.setText(text);
    label.setTextFormat(Qt::PlainText);
    label.setFont(font);
    label.setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label.setAutoFillBackground(false);
}

void SetTextColor(QLabel& label, const QColor& color) {
    QPalette palette = label.palette();
    palette.setColor(QPalette::WindowText, color);
    label.setPalette(palette);
}
