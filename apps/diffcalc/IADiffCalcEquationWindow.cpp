/*
 * Runs the entry page of three function boxes and keeps them in step with main memory. Texts are
 * loaded when the page is built or when the document's reload flag is set, and written back on
 * close, hide and quit as well as by the completeness check. Whenever f differs from its stored
 * text, the data that depends on f is removed, so the stored text has to be read before it is
 * overwritten. The index of the current box follows the focus and decides where the up and down
 * keys lead.
 */
#include "apps/diffcalc/IADiffCalcEquationWindow.h"

#include <string>

#include "apps/diffcalc/IADiffCalc2DEditBox.h"
#include "apps/diffcalc/IADiffCalcDocument.h"
#include "apps/diffcalc/IADiffCalcMcs.h"
#include "apps/diffcalc/IADiffCalcMisc.h"
#include "apps/diffcalc/IADiffCalcModules.h"
#include "apps/graph/ViewWindow.h"
#include "core/storage/MCSStore.h"
#include "mathedit/windows/MathWindowQD.h"
#include "mathedit/windows/TabArrowMathWindowQD.h"
#include "runtime/ErrWin.h"
#include "system/Messages.h"
#include "toolkit/kit/KitMessage.h"
#include "toolkit/kit/KitScreen.h"
#include "toolkit/widgets/ClearAll.h"
#include "toolkit/widgets/KitMessageWindow.h"
#include "toolkit/widgets/QDModuleWindow.h"

namespace {
constexpr unsigned short kMsgClose = 6;
constexpr unsigned short kMsgHide = 7;
constexpr unsigned short kMsgFocus = 16;
constexpr unsigned short kMsgQuit = 44;
constexpr unsigned short kMsgFocusedChild = 50;
constexpr unsigned short kMsgBoxResized = 3848;
constexpr unsigned short kClearAllSignal = 16632;
constexpr unsigned short kUp = 606;
constexpr unsigned short kDown = 607;
constexpr unsigned short kRemovedStatus = 64;

struct BoxSpec {
    unsigned short title;
    uint16_t colour;
    unsigned short mathId;
    const char* key;
    const char* leftHandSide;
};
// The row order is the order of boxes[]. Row 0 must stay f: GetFormulaFx, the completeness check
// and the removal of dependent data all go by index 0.
constexpr BoxSpec kSpecs[IADiffCalcEquationWindow::kBoxes] = {
    {3175, 0x633F, IADiffCalc2DEditBox::kFunctionId, "iadcfunc", "iadcfncx"},
    {2804, 0xF986, IADiffCalc2DEditBox::kPredictedId, "iadcdete", "iadcfncd"},
    {2805, 0xFD40, IADiffCalc2DEditBox::kRegressionId, "iadcregr", "iadcfncr"},
};
// Gives f as main memory holds it, which differs from the box while an edit is not yet saved.
std::string StoredF() {
    std::string f;
    IADiffCalcMcs::LoadString("system", "iadcfunc", f);
    return f;
}
} // namespace

IADiffCalcEquationWindow::IADiffCalcEquationWindow(const KitRect& rect, IADiffCalcDocument* doc, unsigned short idValue)
    : IADiffCalcBaseWindow(rect, 0), document(doc) {
    id = idValue;
    for (int i = 0; i < kBoxes; ++i) {
        const BoxSpec& s = kSpecs[i];
        // The tops lie 54 + 4 = 58 apart, so the boxes start 0, 58 and 116 below the page's top.
        const short top = static_cast<short>(rect.top + i * (kBoxHeight + kBoxGap));
        const KitRect r(rect.left, top, static_cast<short>(rect.right - kRightMargin), static_cast<short>(top + kBoxHeight));
        TS_IADC_2DEDITBOX_INFO info{1,      1,        4,      4,      GetLangText(s.title), s.colour, 0xFFFF, 14, 29, "y",
                                    s.colour, 0xFFFF, 28,     29,     ":",                  s.colour, 0xFFFF, s.mathId,
                                    42,     24,       0,      s.colour, 0xFFFF,             0xFFFF};
        auto* box = new IADiffCalc2DEditBox(r, static_cast<unsigned short>(i + 1), info);
        _GRAPHTYPE record;
        record.type = 3123;
        record.checked = 1;
        record.color = s.colour;
        box->SetGraphType(record);
        box->SetLeftHandSide(s.leftHandSide);
        box->SetVariable("system", s.key);
        Add(box, 0);
        boxes[i] = box;
        leftOffset[i] = 0;
        // Resize works out the box's edges from these two distances, so they must match the
        // rectangle used above.
        rightMargin[i] = kRightMargin;
    }
    SetShowMessageStatus(true);
    LoadMcsData();
}

IADiffCalcEquationWindow::~IADiffCalcEquationWindow() {
    // The trace table's range lives only as long as the application.
    for (const char* key : {"iadctist", "iadctied", "iadctipt"})
        IADiffCalcMcs::RemoveKey(key);
    IADiffCalcMcs::RemoveKeyToAppWork("iadctofx");
}

void IADiffCalcEquationWindow::LoadMcsData() {
    for (int i = 0; i < kBoxes; ++i) {
        std::string text;
        IADiffCalcMcs::LoadString("system", kSpecs[i].key, text);
        boxes[i]->SetText(text.c_str());
    }
}

int IADiffCalcEquationWindow::SaveMcsData() {
    const std::string f = GetFormulaFx().Text();
    // Has to come before the loop: once the new f is stored, the comparison would find no change
    // and data of the old f would stay. An empty f also removes it, whatever was stored.
    if (f.empty() || f != StoredF())
        IADiffCalcMcs::RemoveFunctionDependents();
    int first = 0;
    for (int i = 0; i < kBoxes; ++i) {
        const int e = IADiffCalcMcs::SaveString("system", kSpecs[i].key, boxes[i]->GetText().Text());
        // A failed write does not end the loop: the remaining boxes are still stored and only the
        // first error is kept for the caller.
        if (e && !first)
            first = IADiffCalcMisc::CheckMemoryError(e);
    }
    return first;
}

QDString IADiffCalcEquationWindow::GetFormulaFx() { return boxes[0]->GetText(); }

// Checks the boxes from top to bottom, stores each one that passes and stops at the first fault.
// On false, checkResult holds the error, or kNoFunction for an empty f, and index holds the box;
// boxes above it are already stored by then. ShowNoCompleteMessage and ErrFunction work from these
// two results.
bool IADiffCalcEquationWindow::IsComplete(short* index) {
    *index = 0;
    checkResult = kNoFunction;
    // Read once before the loop, because the loop overwrites the stored f before comparing it.
    const std::string stored = StoredF();
    for (int i = 0; i < kBoxes; ++i) {
        const std::string text = boxes[i]->GetText().Text();
        if (text.empty()) {
            // Only f is required; an empty predicted or regression function is passed over.
            if (i == 0)
                return false;
            continue;
        }
        // Each check runs only if those before it passed, so e is the first fault found, and a
        // text is written only after passing them all.
        int e = boxes[i]->CheckSyntax();
        if (!e)
            e = IADiffCalcMisc::CheckList(text, nullptr);
        if (!e)
            e = IADiffCalcMisc::CheckWrongArgumentType(text);
        if (!e)
            e = IADiffCalcMisc::CheckUndefine(text, "x");
        if (!e) {
            if (const int w = IADiffCalcMcs::SaveString("system", kSpecs[i].key, text))
                e = IADiffCalcMisc::CheckMemoryError(w);
        }
        if (e) {
            checkResult = static_cast<short>(e);
            *index = static_cast<short>(i);
            return false;
        }
        if (i == 0 && text != stored)
            IADiffCalcMcs::RemoveFunctionDependents();
    }
    checkResult = 0;
    completion = 1;
    return true;
}

void IADiffCalcEquationWindow::ErrFunction(short index) {
    if (index >= 0 && index < kBoxes)
        MoveFocus(index, true);
}

// Reports the result of the last IsComplete, so that has to run first. Until then checkResult is 0
// and nothing is shown.
int IADiffCalcEquationWindow::ShowNoCompleteMessage() {
    if (!GetShowMessageStatus() || checkResult == 0)
        return 0;
    if (checkResult == kNoFunction) {
        KitMessageWindow box(GetLangText(340), GetLangText(2806), 32, 0, nullptr, this);
        return box.Execute();
    }
    ErrWin(checkResult, 0);
    return 0;
}

void IADiffCalcEquationWindow::MoveFocus(int to, bool select) {
    // Set together with the focus, because the up and down keys are accepted only from the current
    // box.
    current = to;
    boxes[to]->SetFocus(select);
}

// Closes up the page after a box changed its height. The middle box must be placed before the last
// one, which is set under the middle box's new bottom. If box 0 grows so that its bottom goes from
// 54 to 80, box 1 moves from 58 to 84 and box 2 moves down by the same 26. Any other sender only
// causes a redraw.
void IADiffCalcEquationWindow::Layout(KitThing* sender) {
    KitScreen* screen = Screen();
    if (screen)
        screen->BeginDraw(this);
    auto under = [](IADiffCalc2DEditBox* above, IADiffCalc2DEditBox* box) {
        KitRect r = box->fullRect;
        const short height = static_cast<short>(r.bottom - r.top);
        r.top = static_cast<short>(above->fullRect.bottom + kBoxGap);
        r.bottom = static_cast<short>(r.top + height);
        if (r != box->fullRect)
            box->Resize(r);
    };
    if (sender == boxes[0])
        under(boxes[0], boxes[1]);
    if (sender == boxes[0] || sender == boxes[1])
        under(boxes[1], boxes[2]);
    if (screen) {
        screen->Invalidate(fullRect);
        Draw();
        screen->EndDraw();
    }
}

void IADiffCalcEquationWindow::Resize(KitRect r) {
    IADiffCalcBaseWindow::Resize(r);
    for (int i = 0; i < kBoxes; ++i) {
        // Only left and right follow the page; top and bottom are kept, since the heights belong
        // to the boxes and Layout does the stacking.
        KitRect b = boxes[i]->fullRect;
        b.left = static_cast<short>(r.left + leftOffset[i]);
        b.right = static_cast<short>(r.right - rightMargin[i]);
        if (b != boxes[i]->fullRect)
            boxes[i]->Resize(b);
    }
}

void IADiffCalcEquationWindow::ClearAllBoxes() {
    bool any = false;
    for (auto* box : boxes)
        any = any || !box->GetText().IsEmpty();
    // With all three boxes empty the user is not asked at all; any answer but 1002 leaves
    // everything as it was.
    if (!any || ClearAll() != 1002)
        return;
    for (auto* box : boxes)
        box->ClearText();
    InitialViewWin();
    IADiffCalcMcs::RemoveFunctionDependents();
}

unsigned short IADiffCalcEquationWindow::Message(const KitMessage& m) {
    switch (m.type) {
    case kMsgClose:
    case kMsgHide:
    case kMsgQuit:
        // Saved before the base class acts on the message, while the boxes still hold their texts.
        SaveMcsData();
        break;
    case kMsgFocus:
        // The flag is cleared after one reload; left set, it would overwrite unsaved typing at the
        // next focus.
        if (document && document->GetIsLoadMcs()) {
            LoadMcsData();
            document->SetIsLoadMcs(0);
        }
        if (m.target == this && dynamic_cast<QDModuleWindow*>(m.source))
            MoveFocus(current, false);
        break;
    case MsgKeyDown:
        // Counts only when it comes from the current box's arrow window. The ends do not wrap: up
        // in box 0 and down in box 2 leave the focus alone. Either way the key stops here and does
        // not reach the base class.
        if (m.target == boxes[current]->GetTabArrowWindow()) {
            if (m.data == kDown && current < kBoxes - 1)
                MoveFocus(current + 1, true);
            else if (m.data == kUp && current > 0)
                MoveFocus(current - 1, true);
        }
        return 0;
    case kMsgFocusedChild:
        // Keeps current right when the focus arrives by another way than MoveFocus, such as a tap
        // into a box.
        for (int i = 0; i < kBoxes; ++i)
            if (m.target == boxes[i]->GetMathWindow() || m.target == boxes[i]->GetTabArrowWindow())
                current = i;
        break;
    case kMsgBoxResized:
        Layout(m.source);
        break;
    case kClearAllSignal:
        ClearAllBoxes();
        return 0;
    default:
        break;
    }
    return IADiffCalcBaseWindow::Message(m);
}
