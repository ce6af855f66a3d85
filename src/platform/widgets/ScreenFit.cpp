// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/widgets/ScreenFit.h"

#include <algorithm>

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QEvent>
#include <QGuiApplication>
#include <QLayout>
#include <QMessageBox>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

#include "platform/widgets/FrameMargins.h"

namespace {

// Marks a dialog that is already fitted: FitOnScreen looks for a direct child of this name and
// does not wrap the dialog a second time.
const char* const kAreaName = "ScreenFitPage";

// An empty rectangle means that there is no screen at all, on which Fit gives up.
QRect AvailableArea(QWidget& window) {
    const QScreen* screen = window.screen();
    if (screen == nullptr) {
        screen = QGuiApplication::primaryScreen();
    }
    return screen != nullptr ? screen->availableGeometry() : QRect();
}

// Sizes the dialog to its page, within the room the screen leaves it, and
// moves it back where it pokes out.
class Fitter final : public QObject {
public:
    // Belongs to the dialog and is deleted with it. It watches the dialog for being shown and the
    // page for layout changes; foot is null when no row of buttons was set apart.
    Fitter(QDialog& dialog, QScrollArea& area, QLayout* foot)
        : QObject(&dialog), dialog_(dialog), area_(area), foot_(foot) {
        dialog_.installEventFilter(this);
        area_.widget()->installEventFilter(this);
    }

    void Fit() {
        // Cleared before anything else, early returns included, so that a later layout change can
        // ask for another fit.
        fitPending_ = false;
        if (!dialog_.isVisible()) {
            return;
        }
        const QRect available = AvailableArea(dialog_);
        if (available.isEmpty()) {
            return;
        }
        const QMargins frame = ExpectedFrameMargins(dialog_);
        const QSize room = available.size().shrunkBy(frame);
        QWidget& page = *area_.widget();
        const int bar = area_.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &area_);
        QSize wanted = page.sizeHint().expandedTo(page.minimumSizeHint());
        // A page too high gets a vertical scroll bar, which takes width: in a room of 1000 by 700,
        // a page of 500 by 900 with a bar of 15 asks for 515 by 900, and the height is cut to 700
        // below.
        if (wanted.height() > room.height()) {
            wanted.rwidth() += bar;
        }
        if (wanted.width() > room.width()) {
            wanted.rheight() += bar;
        }
        if (foot_ != nullptr) {
            const QSize foot = foot_->sizeHint();
            wanted.rheight() += foot.height() + dialog_.layout()->spacing();
            wanted.setWidth(std::max(wanted.width(), foot.width()));
        }
        dialog_.setMaximumSize(room);
        // Never smaller than the dialog is now, unless the room itself is smaller.
        const QSize size = wanted.expandedTo(dialog_.size()).boundedTo(room);
        dialog_.resize(size);
        // pos() counts the window's frame and the size does not, so the frame is added before
        // comparing with the screen.
        QRect outer(dialog_.pos(), size.grownBy(frame));
        if (!available.contains(outer)) {
            // With an area from 0 to 999 and an outer width of 400, the left edge can be 600 at
            // most, so a dialog at 700 moves to 600. The inner max keeps the bounds in order, as
            // std::clamp requires, when the dialog is wider than the area.
            outer.moveLeft(
                std::clamp(outer.left(), available.left(),
                           std::max(available.left(), available.right() + 1 - outer.width())));
            outer.moveTop(
                std::clamp(outer.top(), available.top(),
                           std::max(available.top(), available.bottom() + 1 - outer.height())));
            dialog_.move(outer.topLeft());
        }
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &dialog_ && event->type() == QEvent::Show) {
            FitSoon();
        } else if (watched == area_.widget() && event->type() == QEvent::LayoutRequest &&
                   !fitPending_) {
            FitSoon();
        }
        return false;
    }

public:
    // Once the dialog has taken its place and the page has laid itself out.
    void FitSoon() {
        // Several requests before the next turn of the event loop end in a single fit.
        if (!fitPending_) {
            fitPending_ = true;
            QTimer::singleShot(0, this, [this] { Fit(); });
        }
    }

private:
    QDialog& dialog_;
    QScrollArea& area_;
    QLayout* foot_;
    bool fitPending_ = false;
};

} // namespace

void FitOnScreen(QDialog& dialog) {
    QLayout* content = dialog.layout();
    if (content == nullptr || dialog.findChild<QScrollArea*>(QString::fromLatin1(kAreaName),
                                                             Qt::FindDirectChildrenOnly)) {
        return;
    }
    // The row of buttons at the foot of a dialog laid out top to bottom stays
    // under the page, always in sight.
    QDialogButtonBox* buttons = nullptr;
    if (auto* column = qobject_cast<QBoxLayout*>(content);
        column != nullptr && column->direction() == QBoxLayout::TopToBottom &&
        column->count() > 0) {
        // Only the last item counts; one that is a spacer or a nested layout has no widget and
        // leaves buttons null.
        buttons = qobject_cast<QDialogButtonBox*>(column->itemAt(column->count() - 1)->widget());
        if (buttons != nullptr) {
            // Taken out before the page receives the layout, or the buttons would scroll away with
            // the page.
            column->removeWidget(buttons);
        }
    }
    auto* page = new QWidget;
    // Takes the layout and the controls in it off the dialog.
    page->setLayout(content);
    auto* area = new QScrollArea(&dialog);
    area->setObjectName(QString::fromLatin1(kAreaName));
    area->setFrameShape(QFrame::NoFrame);
    area->setFocusPolicy(Qt::NoFocus);
    area->setWidgetResizable(true);
    area->setWidget(page);
    // The dialog can take a new layout only because the page has taken its former one.
    auto* outer = new QVBoxLayout(&dialog);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(area);
    QVBoxLayout* foot = nullptr;
    if (buttons != nullptr) {
        const QMargins margins = content->contentsMargins();
        foot = new QVBoxLayout;
        // The bottom margin passes from the page to the foot, and the side margins are repeated so
        // that the buttons stay aligned with the controls.
        foot->setContentsMargins(margins.left(), 0, margins.right(), margins.bottom());
        foot->addWidget(buttons);
        outer->addLayout(foot);
        content->setContentsMargins(margins.left(), margins.top(), margins.right(), 0);
    }
    auto* fitter = new Fitter(dialog, *area, foot);
    // A dialog already on screen may get no further Show event to start the first fit.
    if (dialog.isVisible()) {
        fitter->FitSoon();
    }
}

FitDialogsOnScreen::FitDialogsOnScreen() {
    qApp->installEventFilter(this);
}

FitDialogsOnScreen::~FitDialogsOnScreen() {
    qApp->removeEventFilter(this);
}

bool FitDialogsOnScreen::eventFilter(QObject* watched, QEvent* event) {
    // A dialog shown again comes through here again; FitOnScreen then finds its scroll area and
    // returns.
    if (event->type() == QEvent::Show && watched->isWidgetType()) {
        auto* dialog = qobject_cast<QDialog*>(watched);
        // A message box sizes itself round its own layout.
        if (dialog != nullptr && dialog->isWindow() &&
            qobject_cast<QMessageBox*>(dialog) == nullptr) {
            FitOnScreen(*dialog);
        }
    }
    return false;
}
