#include "platform/widgets/WindowSetup.h"

#include <QApplication>
#include <QGuiApplication>
#include <QPalette>
#include <QScreen>
#include <QWidget>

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

void CentreOnScreen(QWidget& window) {
    const QScreen* screen = window.screen();
    if (screen == nullptr) {
        screen = QGuiApplication::primaryScreen();
    }
    if (screen == nullptr) {
        return;
    }
    // Before the first showing the frame is not known yet; the client size is
    // then the best measure of the window.
    QRect frame = window.frameGeometry();
    if (frame.size().width() < window.width() || frame.size().height() < window.height()) {
        frame.setSize(window.size());
    }
    frame.moveCenter(screen->availableGeometry().center());
    window.move(frame.topLeft());
}
