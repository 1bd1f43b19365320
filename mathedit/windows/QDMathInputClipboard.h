// The clipboard item of 2D math input, and the math forms of every item
// (its text, its picture, its stored form), which the clipboard in core/
// reaches through core/CoreHooks.h.
#pragma once

#include "core/QDClipboard.h"
#include "mathedit/LinearMathObject.h"

class QDMathInputClipboard : public QDClipboard {
public:
    // Shares the object.
    explicit QDMathInputClipboard(const CLinearMathObject& object);

    bool FormatIsAvailable(int format) override;
    bool AsString(QDString& out) override;
    void AsMathInput(CLinearMathObject& out) override;

    CLinearMathObject math;
};
