// The Function tab's page: the boxes of f(x), the predicted and the
// regression function stacked under each other. They are loaded from main
// memory when the page opens (and again after the Deriv tab changed them),
// stored when it closes, hides or quits, and checked before the tab may be
// left; Clear All empties them after asking.
#pragma once

#include <cstdint>

#include "apps/diffcalc/IADiffCalcBaseWindow.h"
#include "core/QDString.h"

class IADiffCalc2DEditBox;
class IADiffCalcDocument;

class IADiffCalcEquationWindow : public IADiffCalcBaseWindow {
public:
    static constexpr int kBoxes = 3;
    static constexpr short kBoxHeight = 54;
    static constexpr short kBoxGap = 4;
    static constexpr short kRightMargin = 26;
    // The result of a check that found no f(x).
    static constexpr short kNoFunction = -1;

    IADiffCalcEquationWindow(const KitRect& rect, IADiffCalcDocument* document, unsigned short id);
    ~IADiffCalcEquationWindow() override;

    unsigned short Message(const KitMessage& m) override;
    void Resize(KitRect r) override;
    bool IsComplete(short* index) override;
    void ErrFunction(short index) override;
    int ShowNoCompleteMessage() override;

    void LoadMcsData();
    // 0, or the first failed write's error as a full memory shows it.
    int SaveMcsData();
    QDString GetFormulaFx();
    IADiffCalc2DEditBox* Box(int i) const { return boxes[i]; }
    int CurrentBox() const { return current; }

    short checkResult = 0;
    int8_t completion = -1;

private:
    void MoveFocus(int to, bool select);
    void Layout(KitThing* sender);
    void ClearAllBoxes();

    IADiffCalc2DEditBox* boxes[kBoxes] = {};
    short leftOffset[kBoxes] = {};
    short rightMargin[kBoxes] = {};
    int current = 0;
    IADiffCalcDocument* document = nullptr;
};
