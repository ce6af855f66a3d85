#pragma once

// The font choice over Qt's own font dialog, which knows no colour: the colour
// and the character set come back as they went in.

#include <optional>

#include "Font.h"

class QWidget;

std::optional<FontDescription> ChooseFontWithQtDialog(QWidget* parent,
                                                      const FontDescription& initial);
