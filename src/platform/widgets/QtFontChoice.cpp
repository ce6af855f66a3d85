/*
 * Converts the font for Qt's dialog and copies the choice over the initial description, so fields
 * that the dialog does not set survive.
 */
#include "QtFontChoice.h"

#include <QFontDialog>

#include "PainterSurface.h"
#include "QtText.h"

std::optional<FontDescription> ChooseFontWithQtDialog(QWidget* parent,
                                                      const FontDescription& initial) {
    bool confirmed = false;
    const QFont chosen = QFontDialog::getFont(&confirmed, ToQFont(initial), parent, Utf8("Police"));
    if (!confirmed) {
        return std::nullopt;
    }
    FontDescription font = initial;
    font.face = FromQString(chosen.family());
    // pointSize() is -1 for a font sized in pixels; the initial size is kept then.
    font.size = chosen.pointSize() > 0 ? chosen.pointSize() : initial.size;
    font.bold = chosen.bold();
    font.italic = chosen.italic();
    font.underline = chosen.underline();
    font.strikeOut = chosen.strikeOut();
    return font;
}
