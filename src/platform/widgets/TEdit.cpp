/*
 * Limits the text to six characters through QLineEdit's own maximum length.
 */
#include "platform/widgets/TEdit.h"

TEdit::TEdit(QWidget* parent) : QLineEdit(parent) {
    setMaxLength(6);
}
