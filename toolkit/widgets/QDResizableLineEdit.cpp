/*
 * Resizes the base line edit first, then repositions its buttons.
 */
#include "toolkit/widgets/QDResizableLineEdit.h"

void QDResizableLineEdit::Resize(KitRect r) {
    QDLineEdit::Resize(r);
    PositionButtons();
}
