// The message-text viewer: for one message number it shows the message in
// each of the five languages with its width in pixels in the basic or the
// bold font. A debug window; closing it makes the language of its opening
// current again.
#pragma once

#include "toolkit/kit/KitWindow.h"
#include "toolkit/kit/KitSignal.h"

struct KitFont;
class KitPrompt;
class KitRadioButton;
class KitSpinButton;
class KitString;

class LangCheck : public KitWindow {
public:
    enum : unsigned short { NoramId = 100, BoldId = 101, CalcId = 103, SpinId = 104, JumpId = 105, EscId = 1003 };
    enum : unsigned short {
        MsgNoramSelected = SignalType(NoramId, 11), // 1739
        MsgBoldSelected = SignalType(BoldId, 11),   // 1755
        MsgCalc = SignalType(CalcId, 8),            // 1784
        MsgSpinUp = SignalType(SpinId, 8),          // 1800
        MsgSpinDown = SignalType(SpinId, 9),        // 1801
        MsgJump = SignalType(JumpId, 8),            // 1816
        MsgJumpEnter = SignalType(JumpId, 13),      // 1821
    };
    static constexpr int Rows = 5;

    explicit LangCheck(KitRect rect);
    ~LangCheck() override;
    unsigned short Message(const KitMessage& m) override;

    // Fills row 1-5 with the message in the row's language.
    void PutDisp(int row);
    void PutDisp();
    void SetDotSub(const char* text, KitString* widthField);
    void SetDot();
    void SetFont(KitFont* font);

    KitRadioButton* noram = nullptr;
    KitRadioButton* bold = nullptr;
    KitSpinButton* spin = nullptr;
    KitPrompt* number = nullptr;
    KitString* jump = nullptr;
    KitString* widths[Rows] = {};
    KitString* texts[Rows] = {};
    int rowLanguage[Rows] = {1, 2, 0, 3, 4};
    int languageAtStart = 0;

private:
    void Redraw();
};
