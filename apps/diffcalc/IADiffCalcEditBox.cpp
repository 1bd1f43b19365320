/*
 * Builds a prompt and a one-line field into one box and passes outwards what the field does not
 * keep for itself. Keys and message 49 go from the field to its parent, the box, which puts itself
 * in as the source and hands them to the window around it, so that window sees which box spoke and
 * can move the focus. Editable and read-only are two styles of the same field, and its draw method
 * picks the colours from the current one.
 */
#include "apps/diffcalc/IADiffCalcEditBox.h"

#include "apps/diffcalc/IADiffCalcModules.h"
#include "toolkit/kit/KitMessage.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/kit/KitPrompt.h"
#include "toolkit/kit/KitScreen.h"

namespace {
constexpr unsigned short kKeyExe = 13;
constexpr unsigned short kKeyUp = 606;
constexpr unsigned short kKeyDown = 607;
constexpr unsigned short kKeyLeft = 608;
constexpr unsigned short kKeyRight = 609;
constexpr unsigned short kMsgHandOn = 49;
constexpr unsigned short kEditableStyle = 0x8108;
constexpr unsigned short kReadOnlyStyle = 0xA008;
constexpr unsigned short kReadOnlyStatus = 68;
constexpr unsigned short kBoxStatusRemoved = 64;
} // namespace

// ---- the field -----------------------------------------------------------------

unsigned short IADiffCalcString::ToParent(const KitMessage& m) {
    // Answers 0, the same as "not accepted", while the field sits in no window.
    if (!parent)
        return 0;
    KitMessage copy = m;
    copy.source = this;
    return parent->Message(copy);
}

unsigned short IADiffCalcString::Message(const KitMessage& m) {
    // The flag covers a single pen down: it is cleared here, so the next tap reaches the field as
    // usual.
    if (m.type == MsgPointerDown && swallowPenDown) {
        swallowPenDown = false;
        return 0;
    }
    if (m.type == kMsgHandOn) {
        const unsigned short answer = ToParent(m);
        auto* target = static_cast<KitThing*>(m.pointer);
        // The flag is set on the field being tapped, not on this one, and only an answer of 1 sets
        // it; any other answer clears a flag left from before.
        if (target && target->type == KitString::TypeString)
            if (auto* other = dynamic_cast<IADiffCalcString*>(target))
                other->swallowPenDown = answer == 1;
        return answer;
    }
    if (m.type != MsgKeyDown)
        return KitString::Message(m);
    const unsigned short key = m.data;
    // A read-only field turns EXE, up and down into signals 13, 11 and 12 and gives left and right
    // straight to the parent, without the end-of-text test that an editable field makes.
    if (!IsEditable()) {
        switch (key) {
        case kKeyExe: SendSignal(13); return 0;
        case kKeyUp: SendSignal(11); return 0;
        case kKeyDown: SendSignal(12); return 0;
        case kKeyLeft:
        case kKeyRight: ToParent(m); return 0;
        default: return KitString::Message(m);
        }
    }
    // Judged before the key moves the cursor: only a key that cannot move
    // it any further leaves the field.
    const bool atEnd = key == kKeyRight && cursorIndex >= Length() && NoSelection();
    // With "12" and nothing selected, a right key at cursor 1 only moves to 2; the next one,
    // judged at 2, is passed on. While there is a selection the key stays in the field.
    const bool atStart = key == kKeyLeft && cursorIndex <= 0 && NoSelection();
    const unsigned short answer = KitString::Message(m);
    if (atEnd || atStart)
        ToParent(m);
    return answer;
}

void IADiffCalcString::Draw() {
    KitScreen* screen = Screen();
    if (screen)
        screen->BeginDraw(this);
    const bool editable = IsEditable();
    // Both colours are rewritten before each base draw, so after a change of state a redraw is
    // enough to show it.
    colors[0] = editable ? editBackground : readOnlyBackground;
    colors[2] = editable ? editText : readOnlyText;
    KitString::Draw();
    if (screen)
        screen->EndDraw();
}

// ---- the box -------------------------------------------------------------------

IADiffCalcEditBox::IADiffCalcEditBox(const KitRect& rect, TS_IADC_EDITBOX_INFO info) : QDWindow(rect, 0) {
    id = info.boxId;
    status &= static_cast<unsigned short>(~kBoxStatusRemoved);
    KitColor promptColour(info.promptColour, info.promptBackground);
    prompt = new KitPrompt(static_cast<short>(rect.left + info.promptX), static_cast<short>(rect.top + info.promptY),
                           info.promptText ? info.promptText : "", 0, 0, KitTextThing::GetBasicFont(), &promptColour);
    Add(prompt, 0);
    // The bottom row is inclusive: a fieldY of 24 gives rows 24 to 48, which is kFieldHeight (25)
    // rows.
    const KitRect fieldRect(static_cast<short>(rect.left + info.fieldX), static_cast<short>(rect.top + info.fieldY),
                            static_cast<short>(rect.right - kFieldInset),
                            static_cast<short>(rect.top + info.fieldY + kFieldHeight - 1));
    field = new IADiffCalcString(fieldRect, "", info.fieldId, kEditableStyle, -1, 1);
    field->SetEditColors(info.fieldBackground, info.fieldText);
    field->SetReadOnlyColors(kReadOnlyBackground, 0x0000);
    Add(field, 0);
    if (info.readOnly)
        ReadOnly(true);
}

void IADiffCalcEditBox::Resize(KitRect r) {
    QDWindow::Resize(r);
    if (field) {
        KitRect f = field->fullRect;
        // Only the right edge is taken from the new rectangle; left, top and bottom stay as they
        // were.
        f.right = static_cast<short>(r.right - kFieldInset);
        field->Resize(f);
    }
}

unsigned short IADiffCalcEditBox::Message(const KitMessage& m) {
    if ((m.type == MsgKeyDown || m.type == kMsgHandOn) && parent) {
        KitMessage copy = m;
        // The field named itself as the source; the box replaces that, since the outer window
        // knows boxes rather than their fields.
        copy.source = this;
        return parent->Message(copy);
    }
    return QDWindow::Message(m);
}

// A missing field and a null text both come back as "", so callers need no null test.
const char* IADiffCalcEditBox::GetText() const { return field && field->GetText() ? field->GetText() : ""; }

void IADiffCalcEditBox::SetText(const char* text) { field->DataSet(text ? text : ""); }

void IADiffCalcEditBox::ClearText() {
    field->DataSet("");
    RedrawNow(this);
}

void IADiffCalcEditBox::ReadOnly(bool on) {
    if (on) {
        field->Style(kReadOnlyStyle);
        // The value 68 is two bits, 64 and 4, which are set and cleared together; the style has to
        // change with them.
        field->status |= kReadOnlyStatus;
    } else {
        // Editable again (a point let go): focusable and drawn as such.
        field->Style(kEditableStyle);
        field->status &= static_cast<unsigned short>(~kReadOnlyStatus);
    }
    // A hidden field is not drawn here; its next draw picks the right colours anyway.
    if (field->IsVisible()) {
        if (KitScreen* screen = Screen())
            screen->Invalidate(field->fullRect);
        field->Draw();
    }
}

void IADiffCalcEditBox::SetFocus(bool select) {
    if (KitPresentationManager* pm = Presentation())
        pm->MoveFocusTree(field);
    // An empty field only gets the focus, as it has nothing to select.
    if (select && field->Length() > 0)
        field->SelectAll();
}
