// The picture-plot graph window's status bar: the message field 1 and,
// while the graph functions' variable slider is put away, a field 6 that
// brings it back when tapped.
#pragma once

#include "core/QDString.h"
#include "toolkit/widgets/KitStatusBar.h"
#include "toolkit/kit/KitSignal.h"

class PicturePlotStatusBar : public KitButtonStatusBar {
public:
    static constexpr short kMessageWidth = 202, kSliderWidth = 60;
    static constexpr unsigned short kMessageField = 1, kSliderField = 6;
    // The slider field's tap.
    static constexpr unsigned short kSliderSignal = SignalType(kSliderField, 8);
    // The slider field's text: one character of the calculator's set.
    static constexpr const char kSliderText[] = "\xEE\xC0";

    PicturePlotStatusBar();

    unsigned short Message(const KitMessage& m) override;
    void UpdateStatus();
    // show: the fields become field 1 with text and the slider field;
    // otherwise the slider field is emptied.
    void SliderStatusBar(int show, QDString text);
};

// "@PPMODE" of "@APLWORK": the graph the picture plot shows (0 x-y, 1 t-x,
// 2 t-y).
void UpdateCurrentMode(int mode);
