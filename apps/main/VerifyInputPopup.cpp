/*
 * Builds a one-field dialog, runs it modally and hands back what was typed. The constructor shows
 * the keypad first, then lays the controls out from the dialog's final frame, and last centres an
 * upright dialog. Message turns the field's closing key and the keypad's cancel into the signals
 * of the two buttons, so the base class sees one signal for each way out. A runner installed
 * beforehand takes the place of the modal loop.
 */
#include "apps/main/VerifyInputPopup.h"

#include <string>

#include "system/Messages.h"
#include "toolkit/kit/KitGlobals.h"
#include "toolkit/kit/KitPrompt.h"
#include "toolkit/kit/KitSignal.h"
#include "toolkit/kit/KitString.h"
#include "toolkit/kit/KitTextButton.h"
#include "toolkit/kit/KitTitle.h"
#include "toolkit/kit/ToolkitHostServices.h"

namespace {

VerifyInputRunner vi_g_runner = nullptr;

constexpr unsigned short kViTitleStyle = 2176, kViPromptStyle = 0x41, kViFieldStyle = 0x102, kViButtonStyle = 0x8080;
constexpr unsigned short kViKeypadCancel = 1021;
constexpr short kViButtonWidth = 97, kViButtonHeight = 34;

// The dialog's frame; sideways it is moved up and right onto the screen.
KitRect ViFrame() {
    KitRect rect;
    rect.SetSideway(3, 0, 316, 132, 1);
    return rect;
}

// A control's place, laid out in the upright frame, moved with the frame.
// (Moved on its own, each was pushed back onto the sideways screen apart:
// the field landed at the top, under the title.)
KitRect ViRect(short l, short t, short r, short b) {
    const KitRect frame = ViFrame();
    // The offset is how far the frame lies from its upright corner (3, 0). With the frame still
    // there it is 0 and the controls keep the coordinates they are given.
    const short dx = static_cast<short>(frame.left - 3), dy = frame.top;
    return KitRect(static_cast<short>(l + dx), static_cast<short>(t + dy), static_cast<short>(r + dx),
                   static_cast<short>(b + dy));
}

} // namespace

VerifyInputPopup::VerifyInputPopup(const char* title, int prompt)
    : QDDialog(ViFrame(), nullptr, nullptr, 4, KeypadLeave) {
    keypadState = KeypadPage0;
    PerhapsShowKeypad();
    // Showing the keypad may have moved the dialog above it: its own place.
    Resize(ViFrame());
    Add(new KitTitle(title ? title : "", kViTitleStyle), 0);
    // The buttons below are placed from this reduced rectangle, so its change must come before
    // they are made.
    clientRect.right = static_cast<short>(clientRect.right - 1);
    clientRect.bottom = static_cast<short>(clientRect.bottom - 1);
    const bool prompted = prompt >= 0;
    if (prompted) {
        // Left equals right and top equals bottom: the rectangle serves as a point, moved by the
        // same offset as the controls.
        const KitRect at = ViRect(24, 38, 24, 38);
        Add(new KitPrompt(at.left, at.top, GetLangText(prompt), 0, kViPromptStyle, nullptr), 0);
    }
    // The field covers 60 to 85 under a prompt and moves up to 52 to 77 without one.
    const short top = prompted ? 60 : 52;
    field = new KitString(ViRect(16, top, 298, static_cast<short>(top + 25)), "", IdField, kViFieldStyle, MaxCharacters,
                          1);
    Add(field, 0);
    const KitRect& c = clientRect;
    const short bottom = static_cast<short>(c.bottom - 40);
    auto* ok = new KitTextButton(KitRect(static_cast<short>(c.left + 5), bottom,
                                         static_cast<short>(c.left + 5 + kViButtonWidth),
                                         static_cast<short>(bottom + kViButtonHeight)),
                                 GetLangText(93), IdOK, kViButtonStyle, 0xFFFF);
    auto* cancel = new KitTextButton(KitRect(static_cast<short>(c.right - 100), bottom,
                                             static_cast<short>(c.right - 100 + kViButtonWidth),
                                             static_cast<short>(bottom + kViButtonHeight)),
                                     GetLangText(94), IdCancel, kViButtonStyle, 0xFFFF);
    // Neither button accepts the focus, so it stays with the field, which is made the default
    // below.
    ok->RemoveStatus(StatusAcceptsFocus);
    cancel->RemoveStatus(StatusAcceptsFocus);
    Add(ok, 0);
    Add(cancel, 0);
    SetDefaultFocus(field);
    // The middle of a larger upright screen; never sideways.
    if (!IsSideway()) {
        // A 400 x 640 screen gives shifts of 40 and 56. On a screen smaller than 320 x 528 the
        // halves are negative and count as 0, so the dialog is not pushed off the left or top.
        const int dx = (KIT_VIRTUAL_XSIZE - 320) / 2, dy = (KIT_VIRTUAL_YSIZE - 528) / 2;
        KitRect moved = fullRect;
        moved.Shift(static_cast<short>(dx > 0 ? dx : 0), static_cast<short>(dy > 0 ? dy : 0));
        if (!(moved == fullRect)) Resize(moved);
    }
}

unsigned short VerifyInputPopup::Message(const KitMessage& m) {
    if (m.type == SignalType(IdField, 13)) return QDDialog::Message(KitMessage(SignalType(IdOK), nullptr, nullptr, IdOK));
    if (m.type == SignalType(kViKeypadCancel)) {
        keypadState = KeypadPage0 + 1;
        PerhapsShowKeypad();
        return QDDialog::Message(KitMessage(SignalType(IdCancel), nullptr, nullptr, IdCancel));
    }
    return QDDialog::Message(m);
}

QDString VerifyInputPopup::GetString() const {
    std::string joined;
    for (KitThing* c = first; c; c = c->next) {
        // The type is compared before the cast, as the child list also holds the title, the prompt
        // and the buttons.
        if (c->type != KitString::TypeString) continue;
        const char* t = static_cast<KitString*>(c)->GetText();
        if (t && *t) joined += t;
    }
    return QDString(joined.c_str());
}

// The previous runner is returned so that the caller can put it back afterwards.
VerifyInputRunner SetVerifyInputRunner(VerifyInputRunner runner) {
    VerifyInputRunner old = vi_g_runner;
    vi_g_runner = runner;
    return old;
}

int RunVerifyInputPopup(VerifyInputPopup* popup) {
    // The runner's result is passed on unchanged, so it has to answer with IdOK or IdCancel
    // itself.
    if (vi_g_runner) return vi_g_runner(popup);
    return popup->ExecuteFlush(true, false);
}
