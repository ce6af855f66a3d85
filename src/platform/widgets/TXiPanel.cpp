// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/widgets/TXiPanel.h"

#include <QEvent>
#include <QLinearGradient>
#include <QPainter>

namespace {

XiPanelColors SchemeColors(XiColorScheme scheme) {
    if (scheme == XiColorScheme::csDesert) {
        return {Qt::white, QColor(0xFFE1A4), QColor(0xD58F00), QColor(0x9B6900)};
    }
    return {Qt::white, QColor(0xC1E0FF), QColor(0x4D96F0), QColor(0x0059B3)};
}

} // namespace

TXiPanel::TXiPanel(QWidget* parent) : QWidget(parent), colors_(SchemeColors(scheme_)) {}

void TXiPanel::SetColorScheme(XiColorScheme scheme) {
    scheme_ = scheme;
    colors_ = SchemeColors(scheme);
    update();
}

void TXiPanel::SetColors(const XiPanelColors& colors) {
    colors_ = colors;
    update();
}

void TXiPanel::SetFillParent(bool on) {
    fillParent_ = on;
    QWidget* parent = parentWidget();
    if (parent == nullptr) {
        return;
    }
    if (on) {
        parent->installEventFilter(this);
        setGeometry(parent->rect());
    } else {
        parent->removeEventFilter(this);
    }
}

void TXiPanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect area = rect();
    // The colour runs from the top-left to the bottom-right corner and stays
    // the same along every parallel of the other diagonal, so the other two
    // corners get the colour halfway.
    const qreal w = area.width();
    const qreal h = area.height();
    const qreal scale = w > 0 && h > 0 ? 2 * w * h / (w * w + h * h) : 0;
    QLinearGradient fill(QPointF(0, 0), QPointF(scale * h, scale * w));
    fill.setColorAt(0, colors_.Face);
    fill.setColorAt(1, colors_.Gradient);
    painter.fillRect(area, fill);

    // A raised bevel one pixel wide: light on the top and left edges, dark on
    // the bottom and right edges.
    const int right = area.right();
    const int bottom = area.bottom();
    painter.setPen(colors_.Light);
    painter.drawLine(0, 0, right - 1, 0);
    painter.drawLine(0, 0, 0, bottom - 1);
    painter.setPen(colors_.Dark);
    painter.drawLine(right, 0, right, bottom);
    painter.drawLine(0, bottom, right, bottom);
}

bool TXiPanel::eventFilter(QObject* watched, QEvent* event) {
    if (fillParent_ && watched == parentWidget() && event->type() == QEvent::Resize) {
        setGeometry(parentWidget()->rect());
    }
    return QWidget::eventFilter(watched, event);
}
