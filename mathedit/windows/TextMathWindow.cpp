/*
 * Hands clipboard reading to ReadMathClipboard, with false as last argument.
 */
#include "mathedit/windows/TextMathWindow.h"

bool TextMathWindow::GetClipboardContents(QDClipboard* c, CLinearMathObject& out) {
    return ReadMathClipboard(c, out, false);
}
