// An older math window for plain text: it takes only text from the
// clipboard and handles no template commands.
#pragma once

#include "mathedit/windows/MathWindow.h"

class TextMathWindow : public MathWindow {
public:
    using MathWindow::MathWindow;

    int OnCommandEvent(SCEvent&) override { return 0; }
    bool GetClipboardContents(QDClipboard* c, CLinearMathObject& out) override;
};
