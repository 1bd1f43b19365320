// A titled box with a one-line 2D math input bound to a main-memory text
// ("iadcfunc", "iadcdete" or "iadcregr" of "system"): EXE stores the
// content, checks it, and moves on to the next box; a new f(x) drops
// everything computed from the old one. The relation after the name reads
// "=" while the box holds something and ":" while it is empty.
#pragma once

#include <cstdint>

#include "apps/graph/GraphFunctionRecords.h"
#include "core/QDString.h"
#include "toolkit/widgets/QDWindow.h"

class KitPrompt;
class MathWindowQD;
class TabArrowMathWindowQD;

struct TS_IADC_2DEDITBOX_INFO {
    uint16_t boxId;
    uint16_t titleFixed;
    int16_t titleX, titleY;
    const char* titleText;
    uint16_t titleColour, titleBackground;
    int16_t nameX, nameY;
    const char* nameText;
    uint16_t nameColour, nameBackground;
    int16_t relationX, relationY;
    const char* relationText;
    uint16_t relationColour, relationBackground;
    uint16_t mathId;
    int16_t mathX, mathY;
    // 0: the input's height follows its content.
    int16_t mathBottom;
    uint16_t mathText, mathBackground, mathFrameBackground;
};

class IADiffCalc2DEditBox : public QDWindow {
public:
    static constexpr short kMathInset = 4;
    // The EXE signals of the f(x), predicted and regression boxes.
    static constexpr unsigned short kFunctionId = 3317;
    static constexpr unsigned short kPredictedId = 3318;
    static constexpr unsigned short kRegressionId = 3319;

    IADiffCalc2DEditBox(const KitRect& rect, unsigned short id, TS_IADC_2DEDITBOX_INFO info);

    unsigned short Message(const KitMessage& m) override;
    void Resize(KitRect r) override;

    QDString GetText();
    void SetText(const char* text);
    void ClearText();
    void SetFocus(bool select);
    MathWindowQD* GetMathWindow();
    TabArrowMathWindowQD* GetTabArrowWindow() const { return math; }
    void SetGraphType(const _GRAPHTYPE& record) { graphType = record; }
    void SetLeftHandSide(const char* text) { leftHandSide = QDString(text); }
    void SetVariable(const char* folderName, const char* keyName) {
        folder = QDString(folderName);
        key = QDString(keyName);
    }
    // 0, or the conversion's or the parser's error; a text that parses is
    // shown in its normalised form.
    int CheckSyntax();

    KitPrompt* title = nullptr;
    KitPrompt* name = nullptr;
    KitPrompt* relation = nullptr;
    TabArrowMathWindowQD* math = nullptr;
    short titleOffset = 0;
    short nameOffset = 0;
    short relationOffset = 0;
    bool titleFixed = false;
    _GRAPHTYPE graphType;
    QDString leftHandSide;
    QDString folder;
    QDString key;

private:
    short MathCentre() const;
    void UpdateRelation();
    void Store(unsigned short signal);
    void FollowMathHeight();
};
