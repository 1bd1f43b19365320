// A math window that takes only plain text from the clipboard: math input
// without two-dimensional elements arrives as one line, anything else only
// through the clipboard's text.
#pragma once

#include "mathedit/windows/MathWindowQD.h"

class QDClipboard;

class TextMathWindowQD : public MathWindowQD {
public:
    using MathWindowQD::MathWindowQD;

    // The math window's command table is not used.
    int OnCommandEvent(SCEvent&) override { return 0; }
    bool GetClipboardContents(QDClipboard* clipboard, CLinearMathObject& out) override;
};
