// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A container that fills with a diagonal gradient (top-left face colour to
// bottom-right gradient colour) and draws a raised inner bevel in its light
// and dark colours. The stored colours of each panel are given by its window;
// the scheme names the defaults. Children are placed by their window.

#include <QColor>
#include <QWidget>

#include "platform/widgets/TXiButton.h"

struct XiPanelColors {
    QColor Face;
    QColor Gradient;
    QColor Light;
    QColor Dark;
};

class TXiPanel : public QWidget {
    Q_OBJECT
public:
    explicit TXiPanel(QWidget* parent = nullptr);

    void SetColorScheme(XiColorScheme scheme); // also sets the scheme's colours
    void SetColors(const XiPanelColors& colors);
    XiPanelColors Colors() const { return colors_; }
    // Makes the panel cover its parent's whole client area, now and on resize.
    void SetFillParent(bool on);

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    XiColorScheme scheme_ = XiColorScheme::csSky;
    XiPanelColors colors_;
    bool fillParent_ = false;
};
