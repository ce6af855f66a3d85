// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/widgets/WindowSetup.h"

#include <algorithm>
#include <memory>

#include <QApplication>
#include <QGuiApplication>
#include <QPalette>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QWidget>

#include "platform/widgets/FrameMargins.h"

namespace {

// "MS Sans Serif" is a Windows bitmap face that other systems lack; a face of
// Arial's metrics keeps accented capitals inside 13-pixel list entries, where
// the usual fallback is too tall.
void SubstituteWindowsFaces() {
    static const bool done = [] {
        QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                                   {QStringLiteral("Arial"), QStringLiteral("Liberation Sans")});
        return true;
    }();
    (void)done;
}

} // namespace

QFont PixelFont(const QString& face, int pixelHeight, bool bold) {
    SubstituteWindowsFaces();
    QFont font(face);
    // A face this system lacks falls back to a sans-serif one, as the windows
    // were drawn with sans-serif faces only.
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelHeight);
    font.setBold(bold);
    return font;
}

void SetTextColor(QWidget& widget, const QColor& color) {
    QPalette palette = widget.palette();
    palette.setColor(QPalette::WindowText, color);
    widget.setPalette(palette);
}

QWidget* DialogOwner(QWidget* parent) {
    // A hidden window (a file opened from the command line before its window
    // shows) hands the dialog on to the window it belongs to.
    for (QWidget* window = parent != nullptr ? parent->window() : nullptr; window != nullptr;
         window = window->parentWidget() != nullptr ? window->parentWidget()->window() : nullptr) {
        if (window->isVisible()) {
            return window;
        }
    }
    if (QWidget* modal = QApplication::activeModalWidget()) {
        return modal;
    }
    if (QWidget* active = QApplication::activeWindow()) {
        return active;
    }
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && window->windowType() == Qt::Window) {
            return window;
        }
    }
    return nullptr;
}

void SetUpDialogFrame(QWidget& window, const QString& caption, int clientWidth, int clientHeight) {
    window.setWindowTitle(caption);
    window.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    window.setFixedSize(clientWidth, clientHeight);
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, QApplication::palette().color(QPalette::Button));
    window.setPalette(palette);
    window.setAutoFillBackground(true);
    window.setFont(PixelFont(QStringLiteral("MS Sans Serif"), 11));
}

void SetUpBorderless(QWidget& window, int clientWidth, int clientHeight) {
    window.setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    window.setFixedSize(clientWidth, clientHeight);
}

namespace {

// Puts the controls one after the other in their window's keyboard order.
void ChainInOrder(const std::vector<QWidget*>& controls) {
    if (controls.size() < 2) {
        return;
    }
    // Qt 6.4 moves nothing after the last control of a window's chain; a
    // stand-in at the end of the chain keeps every control off that place.
    const auto tail = std::make_unique<QWidget>(controls.front()->window());
    tail->setFocusPolicy(Qt::TabFocus);
    for (std::size_t i = 1; i < controls.size(); ++i) {
        QWidget::setTabOrder(controls[i - 1], controls[i]);
    }
}

// The window's controls go into a scrolled page of the window's own size,
// keeping their places and their keyboard order; the window shrinks to the
// room it has.
void FitWithin(QWidget& window, const QSize& room) {
    if (window.width() <= room.width() && window.height() <= room.height()) {
        return;
    }
    auto* area =
        window.findChild<QScrollArea*>(QStringLiteral("ScreenFit"), Qt::FindDirectChildrenOnly);
    if (area == nullptr) {
        std::vector<QWidget*> order;
        for (QWidget* w = window.nextInFocusChain(); w != &window; w = w->nextInFocusChain()) {
            if (w->focusPolicy() & Qt::TabFocus) {
                order.push_back(w);
            }
        }
        auto* page = new QWidget;
        page->setFixedSize(window.size());
        for (QWidget* child : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (!child->isWindow()) {
                const bool hidden = child->isHidden();
                child->setParent(page);
                child->setVisible(!hidden);
            }
        }
        area = new QScrollArea(&window);
        area->setObjectName(QStringLiteral("ScreenFit"));
        area->setFrameShape(QFrame::NoFrame);
        area->setFocusPolicy(Qt::NoFocus);
        area->setWidget(page);
        area->show();
        ChainInOrder(order);
    }
    const QSize page = area->widget()->size();
    const int bar = area->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, area);
    QSize fitted = page;
    if (fitted.height() > room.height()) {
        fitted.setHeight(room.height());
        fitted.rwidth() += bar;
    }
    if (fitted.width() > room.width()) {
        fitted.setWidth(room.width());
        fitted.setHeight(std::min(room.height(), fitted.height() + bar));
    }
    window.setFixedSize(fitted);
    area->setGeometry(0, 0, fitted.width(), fitted.height());
}

} // namespace

void CentreOnScreen(QWidget& window) {
    const QScreen* screen = window.screen();
    if (screen == nullptr) {
        screen = QGuiApplication::primaryScreen();
    }
    if (screen == nullptr) {
        return;
    }
    const QRect available = screen->availableGeometry();
    const QMargins frame = ExpectedFrameMargins(window);
    FitWithin(window, available.size().shrunkBy(frame));
    QRect outer(QPoint(0, 0), window.size().grownBy(frame));
    outer.moveCenter(available.center());
    // What does not fit keeps its top-left corner, and its caption bar, on
    // the screen.
    outer.moveLeft(std::max(available.left(), outer.left()));
    outer.moveTop(std::max(available.top(), outer.top()));
    // The client's place rather than the frame's: the window manager puts the
    // client where it is asked to, framed or not yet.
    window.setGeometry(QRect(outer.topLeft() + QPoint(frame.left(), frame.top()), window.size()));
}

void TabOrderByPlace(std::vector<QWidget*> controls) {
    const auto place = [](const QWidget* control) {
        const QPoint corner = control->mapTo(control->window(), QPoint(0, 0));
        return std::pair(corner.y(), corner.x());
    };
    std::stable_sort(controls.begin(), controls.end(),
                     [&](const QWidget* a, const QWidget* b) { return place(a) < place(b); });
    ChainInOrder(controls);
}
