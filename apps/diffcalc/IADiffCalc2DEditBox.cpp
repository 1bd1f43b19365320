/*
 * Keeps three prompts and a one-line math window in step with a stored text. A content change
 * updates the relation prompt, and a change of the math window's height resizes the box and
 * carries the prompts along by offsets measured in the constructor. The EXE key and the three box
 * signals go through Store, which saves, checks and then passes a key on to the parent.
 * SetVariable must have named the folder and key before that, since loading and saving both use
 * them.
 */
#include "apps/diffcalc/IADiffCalc2DEditBox.h"

#include <string>
#include <vector>

#include "apps/diffcalc/IADiffCalcMcs.h"
#include "apps/diffcalc/IADiffCalcMisc.h"
#include "apps/diffcalc/IADiffCalcModules.h"
#include "mathedit/intermediate/InterMediateConvert.h"
#include "mathedit/windows/MathWindowQD.h"
#include "mathedit/windows/TabArrowMathWindowQD.h"
#include "runtime/ErrWin.h"
#include "toolkit/kit/KitMessage.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/kit/KitPrompt.h"
#include "toolkit/kit/KitScreen.h"
#include "toolkit/kit/KitSignal.h"

namespace {
constexpr unsigned short kPromptStyle = 8321;
constexpr unsigned short kBoxRemovedStatus = 64;
constexpr unsigned short kGraphKind = 3123;
constexpr int kCodeBuffer = 30720;
constexpr unsigned short kBoxResize = 4;
constexpr unsigned short kBoxShow = 8;
constexpr unsigned short kMsgSwallowed = 24;
constexpr unsigned short kMsgMathResized = 3848;
constexpr unsigned short kMsgContentChanged = 3849;
constexpr unsigned short kBoxKeyExe = 13;
constexpr unsigned short kBoxKeyDown = 607;

// x and y count from the box's top left corner; a null text gives an empty prompt.
KitPrompt* MakePrompt(const KitRect& box, short x, short y, const char* text, uint16_t colour, uint16_t background) {
    KitColor c(colour, background);
    auto* p = new KitPrompt(static_cast<short>(box.left + x), static_cast<short>(box.top + y), text ? text : "", 0,
                            kPromptStyle, KitTextThing::GetBasicFont(), &c);
    p->status &= static_cast<unsigned short>(~kBoxRemovedStatus);
    return p;
}

// Moves t vertically with its height kept, and skips the Resize when it is already in place.
void ShiftTop(KitThing* t, short top) {
    KitRect r = t->fullRect;
    const short height = static_cast<short>(r.bottom - r.top);
    r.top = top;
    r.bottom = static_cast<short>(top + height);
    if (r != t->fullRect)
        t->Resize(r);
}
} // namespace

IADiffCalc2DEditBox::IADiffCalc2DEditBox(const KitRect& rect, unsigned short boxId, TS_IADC_2DEDITBOX_INFO info)
    : QDWindow(rect, 0) {
    id = boxId;
    status &= static_cast<unsigned short>(~kBoxRemovedStatus);
    graphType.type = kGraphKind;
    graphType.lineType = 0;
    graphType.checked = 1;
    graphType.color = 0;
    titleFixed = info.titleFixed != 0;
    title = MakePrompt(rect, info.titleX, info.titleY, info.titleText, info.titleColour, info.titleBackground);
    name = MakePrompt(rect, info.nameX, info.nameY, info.nameText, info.nameColour, info.nameBackground);
    relation = MakePrompt(rect, info.relationX, info.relationY, info.relationText, info.relationColour,
                          info.relationBackground);
    Add(title, 0);
    Add(name, 0);
    Add(relation, 0);
    const short top = static_cast<short>(rect.top + info.mathY);
    // With mathBottom 0 the input starts 24 high; a later height message then fits the box to it.
    const KitRect mathRect(static_cast<short>(rect.left + info.mathX), top, static_cast<short>(rect.right - kMathInset),
                           info.mathBottom ? static_cast<short>(rect.top + info.mathBottom) : static_cast<short>(top + 24));
    math = new TabArrowMathWindowQD(mathRect, TabArrowMathWindowQD::JustifyLeft, info.mathId, BorderNone, false,
                                    MathWindowSingleLine, 500, 500, 0, 0, 0);
    Add(math, 0);
    if (MathWindowQD* inner = math->GetMathWindow()) {
        inner->colors[2] = info.mathText;
        inner->colors[0] = info.mathBackground;
    }
    math->colors[0] = info.mathFrameBackground;
    // Offsets are taken once, after the prompts and the input have their places. With the input at
    // 10 to 34 the centre is 22, so a prompt at 14 gets -8; if the input grows to 50 the centre is
    // 30 and the prompt moves to 22.
    const short centre = MathCentre();
    titleOffset = static_cast<short>(title->fullRect.top - centre);
    nameOffset = static_cast<short>(name->fullRect.top - centre);
    relationOffset = static_cast<short>(relation->fullRect.top - centre);
}

short IADiffCalc2DEditBox::MathCentre() const {
    return static_cast<short>((math->fullRect.top + math->fullRect.bottom) / 2);
}

MathWindowQD* IADiffCalc2DEditBox::GetMathWindow() { return math->GetMathWindow(); }

// The input follows the right edge alone; its left edge and height, like the prompts, stay as they
// are.
void IADiffCalc2DEditBox::Resize(KitRect r) {
    QDWindow::Resize(r);
    KitRect m = math->fullRect;
    m.right = static_cast<short>(r.right - kMathInset);
    if (m != math->fullRect)
        math->Resize(m);
}

QDString IADiffCalc2DEditBox::GetText() {
    MathWindowQD* inner = GetMathWindow();
    return inner ? inner->GetExpressionText(false) : QDString();
}

void IADiffCalc2DEditBox::SetText(const char* text) {
    math->SetMathOrText(text ? text : "", true, false);
    UpdateRelation();
}

void IADiffCalc2DEditBox::ClearText() {
    math->SetMathOrText("", true, false);
    UpdateRelation();
    RedrawNow(this);
}

void IADiffCalc2DEditBox::SetFocus(bool select) {
    MathWindowQD* inner = GetMathWindow();
    if (!inner)
        return;
    if (KitPresentationManager* pm = Presentation())
        pm->MoveFocusTree(inner);
    // The cursor goes to the end even when a selection follows, so an empty box still gets a
    // cursor position.
    inner->SetCursorLocationToTextIndex(0x7FFF, false);  // past the end: the end
    if (select && !GetText().IsEmpty())
        inner->SelectAll();
}

// The text must pass two tests: the conversion, whose code is thrown away because just its error
// counts, and then SetMath2. SetMath is reached when both succeed, and it is given the text read
// at the start.
int IADiffCalc2DEditBox::CheckSyntax() {
    const QDString text = GetText();
    std::vector<char> code(kCodeBuffer);
    int length = 0, position = 0;
    if (const int e = InterMediate_ConvertLine(text.Text(), code.data(), &length, &position, kCodeBuffer))
        return e;
    int errorPosition = 0, errorNumber = 0;
    math->SetMath2(text.Text(), true, false, &errorPosition, &errorNumber);
    if (errorNumber)
        return errorNumber;
    math->SetMath(text.Text(), true, false, &errorPosition, &errorNumber);
    UpdateRelation();
    return 0;
}

void IADiffCalc2DEditBox::UpdateRelation() {
    relation->DataSet(GetText().IsEmpty() ? ":" : "=");
}

void IADiffCalc2DEditBox::Store(unsigned short signal) {
    std::string old;
    // Read before saving, because the old text is needed both to restore the box and to tell
    // whether the function changed.
    IADiffCalcMcs::LoadString(folder.Text(), key.Text(), old);
    const std::string text = GetText().Text();
    const int saved = IADiffCalcMcs::SaveString(folder.Text(), key.Text(), text);
    if (saved != 0) {
        // After a failed save the box goes back to the old text; if there was none, what was typed
        // stays.
        ErrWin(IADiffCalcMisc::CheckMemoryError(saved), 0);
        if (!old.empty())
            SetText(old.c_str());
        return;
    }
    // The save has already happened here, so a text with a syntax error is in memory, but the
    // steps below are skipped and the parent gets no key.
    if (const int e = CheckSyntax()) {
        ErrWin(e, 0);
        return;
    }
    // Storing the same function again keeps the computed results; a different or an empty one
    // drops them. The other two boxes never do.
    if (signal == SignalType(kFunctionId) && (text.empty() || text != old))
        IADiffCalcMcs::RemoveFunctionDependents();
    if (parent) {
        // The box does not pick its successor: the parent gets a key message and decides where to
        // go.
        KitMessage down(MsgKeyDown, math, this, kBoxKeyDown);
        parent->Message(down);
    }
}

void IADiffCalc2DEditBox::FollowMathHeight() {
    KitRect box = fullRect;
    box.bottom = static_cast<short>(math->fullRect.bottom + kMathInset);
    // The base Resize is called directly, so the input that has just set its own size is not
    // fitted again. An input ending at 50 gives a box ending at 54.
    if (box != fullRect)
        QDWindow::Resize(box);
    const short centre = MathCentre();
    ShiftTop(name, static_cast<short>(centre + nameOffset));
    ShiftTop(relation, static_cast<short>(centre + relationOffset));
    if (!titleFixed)
        ShiftTop(title, static_cast<short>(centre + titleOffset));
    // The parent is told last, when the box and its prompts already have their new places.
    if (parent) {
        KitMessage resized(kMsgMathResized, parent, this);
        parent->Message(resized);
    }
}

unsigned short IADiffCalc2DEditBox::Message(const KitMessage& m) {
    switch (m.type) {
    case kBoxResize:
        Resize(m.rect);
        return 0;
    case kBoxShow: {
        // The base class handles the message first, and its answer is returned after the relation
        // has been refreshed.
        const unsigned short r = QDWindow::Message(m);
        UpdateRelation();
        RedrawNow(this);
        return r;
    }
    case kMsgSwallowed:
        return 0;
    case kMsgMathResized:
        // Acts on messages addressed to this box; the one FollowMathHeight sends names the parent
        // as target, so it is not taken for the box's own.
        if (m.target != this)
            break;
        FollowMathHeight();
        return 0;
    case kMsgContentChanged:
        UpdateRelation();
        RedrawNow(this);
        return 0;
    case MsgKeyDown:
        if (m.data != kBoxKeyExe)
            break;
        // The key carries no signal, so it is made from the box's id; a box created with
        // kFunctionId thus reaches the same test in Store as its signal does.
        Store(SignalType(id));
        return 0;
    default:
        if (m.type == SignalType(kFunctionId) || m.type == SignalType(kPredictedId) || m.type == SignalType(kRegressionId)) {
            Store(m.type);
            return 0;
        }
        break;
    }
    return QDWindow::Message(m);
}
