/*
 * Lays out an explanation box, a math entry line and the OK and Cancel buttons, then fills the
 * entry from the text stored under gStrDeterminedKey. On the OK signal, Message runs Accept, which
 * reads the entry through Text, checks it and saves it under that same key, so the next dialog
 * opens with it. The base class gets that OK signal after a zero from Accept; any other result has
 * already been reported through ErrWin.
 */
#include "apps/diffcalc/IADiffCalcGraphDialog.h"

#include <string>

#include "apps/diffcalc/IADiffCalcMcs.h"
#include "apps/diffcalc/IADiffCalcMisc.h"
#include "apps/geometry-objects/GGraphFunctions.h"
#include "apps/geometry-objects/GeoGraphDialog.h"
#include "apps/shared/equation/LabeledMathWindow.h"
#include "apps/shared/equation/QDEquationLineControl.h"
#include "mathedit/windows/MathWindowQD.h"
#include "runtime/ErrWin.h"
#include "system/Messages.h"
#include "toolkit/kit/KitEditBox.h"
#include "toolkit/kit/KitMessage.h"
#include "toolkit/kit/KitTextThing.h"

namespace graph_dialog {

constexpr int kGdlgTitle = 2804;
constexpr int kGdlgExplanation = 3184;
constexpr unsigned short kGdlgVisible = 1;
constexpr int kGdlgMemory = 4;

} // namespace graph_dialog
using namespace graph_dialog;

IADiffCalcGraphDialog::IADiffCalcGraphDialog(int) : QDAutoFitDialog(1, 0, GetLangText(kGdlgTitle), 0) { InitWindow(); }

void IADiffCalcGraphDialog::InitWindow() {
    window->PositionItems();
    const KitRect r = clientRect;
    // The vertical layout hangs on this text height. With h = 12 the explanation runs from top + 5
    // to top + 70 and the entry window starts at top + 74, so the two keep a 4 pixel gap at any
    // font height.
    const short h = static_cast<short>(KitTextThing::TextHeight("A", KitTextThing::GetDefaultFont(31)));
    // The box is drawn long after this text is gone: it keeps its own copy.
    std::string text = GetLangText(kGdlgExplanation) ? GetLangText(kGdlgExplanation) : "";
    auto* explanation = new KitEditBox(KitRect(static_cast<short>(r.left + 5), static_cast<short>(r.top + 5),
                                               static_cast<short>(r.right - 5), static_cast<short>(r.top + 4 * h + 22)),
                                       0, 0x401 | KitTextBox::StyleCopyText, text.data(), 1000);
    QDDialog::Add(explanation, 0);
    auto* lineWindow = new ValidatingPositioningWindow(
        KitRect(static_cast<short>(r.left + 4), static_cast<short>(r.top + 4 * h + 26), static_cast<short>(r.right - 4),
                static_cast<short>(r.bottom - 40)));
    lineWindow->RemoveStatus(64);
    lineWindow->SetScrollMode(1);
    line = CreateGFunctionLineControl(nullptr, lineWindow->clientRect, 1);
    line->RemoveCheckOrRadio();
    lineWindow->Add(line, 0);
    window->AddDialogRow(0, lineWindow, 2);
    window->AddOkCancelButtons();
    std::string stored;
    // A failed load or an empty stored text leaves the entry blank.
    if (IADiffCalcMcs::LoadString("system", gStrDeterminedKey, stored) == 0 && !stored.empty())
        line->SetMath(0, "y", "", stored.c_str(), true, false);
}

KitThing* IADiffCalcGraphDialog::GetDefaultFocus() {
    KitThing* focus = line ? line->GetDefaultFocus() : nullptr;
    return focus ? focus : QDAutoFitDialog::GetDefaultFocus();
}

// Gives an empty string when the entry line or either of its math windows is absent, so Accept
// then runs its checks on empty text.
std::string IADiffCalcGraphDialog::Text() const {
    LabeledMathWindow* math = line ? line->GetMathWindow(0) : nullptr;
    MathWindowQD* inner = math ? math->GetMathWindow() : nullptr;
    if (!inner)
        return std::string();
    const QDString raw = inner->GetRawText(false);
    return IADiffCalcMisc::AsciiToDispCode(raw.Text() ? raw.Text() : "");
}

int IADiffCalcGraphDialog::Accept() {
    const std::string text = Text();
    std::string shown;
    // The checks run in turn and the first non-zero code stops the rest, so a single error is
    // shown. What gets saved is the converted entry text, not the string Make6Digit fills in.
    int e = IADiffCalcMisc::Make6Digit(shown, text);
    if (!e)
        e = IADiffCalcMisc::CheckWrongArgumentType(text);
    if (!e)
        e = IADiffCalcMisc::CheckUndefine(text, "x");
    if (e) {
        ErrWin(e, 0);
        return e;
    }
    // The stored prediction is replaced only by one that is in place: a
    // failed store keeps the old.
    if (IADiffCalcMcs::SaveString("system", gStrDeterminedKey, text) != 0) {
        ErrWin(kGdlgMemory, 0);
        return kGdlgMemory;
    }
    return 0;
}

unsigned short IADiffCalcGraphDialog::Message(const KitMessage& m) {
    // Without the visible bit or a math window, OK goes straight to the base class, with nothing
    // checked or stored.
    if (m.type == kOkSignal && (status & kGdlgVisible) && line && line->GetMathWindow(0)) {
        if (Accept() != 0)
            return 0;
    }
    return QDAutoFitDialog::Message(m);
}
