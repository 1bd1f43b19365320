/*
 * Turns clicks on text keys into typed strings and clicks on latch keys into changes of the
 * keyboard's state. SendSignal asks GetAlpha for the text and hands it to SendString; shift-aware
 * keys override both, so the text follows the latch and typing then releases it. The latches live
 * in the ShiftKeyboard and not in the keys, and so all keys of a board see the same state.
 */
#include "mathedit/keyboard/QDTextKey.h"

#include "core/QDString.h"
#include "mathedit/keyboard/QDKeyboard.h"
#include "toolkit/kit/KitScreen.h"

namespace {

const char kShiftCaption[] = "\xEE\x9D";
const char kCapsLockCaption[] = "\xEE\x9C";
const char kLineCaption[] = "Line";

} // namespace

QDTextKey::QDTextKey(const KitRect& rect, const char* text, const char* alpha, unsigned short widgetId,
                     unsigned short styleBits)
    : QDKey(rect, text, widgetId, styleBits), alphaText(QDCopyKeyText(alpha)) {}

void QDTextKey::SendSignal(unsigned char) {
    // A null text types nothing.
    if (const char* text = GetAlpha())
        SendString(QDString(text));
}

// Assigning frees the previous copy, so a pointer obtained earlier from GetAlpha must not be kept
// across this call.
void QDTextKey::SetAlphaMemKey(const char* text, const char*) { alphaText = QDCopyKeyText(text); }

void QDListKey::Draw() {
    KitScreen* screen = Screen();
    // Leaves before BeginDraw, which keeps the begin and end calls paired.
    if ((style & StyleEmptyKey) || !screen)
        return;
    screen->BeginDraw(this);
    const KitRect savedClip = clipRect;
    // Confines drawing to the row, so a long text cannot run over its neighbours; the saved clip
    // is put back at the end.
    clipRect &= clientRect;
    if (bitmap) {
        // Centres vertically: a height of 21 with a bitmap 13 high gives an offset of 4.
        const short y = static_cast<short>(clientRect.top + (clientRect.Height() - bitmap->height) / 2);
        screen->Bitmap(this, KitPoint(clientRect.left, y), bitmap, 0, 0);
    } else {
        const bool inverted = IsShownPressed() || keyDownShown || IsStuckDown();
        // Pressed and latched rows swap the two colours instead of using a separate pair.
        const unsigned short paper = colors[inverted ? 1 : 0];
        const unsigned short ink = colors[inverted ? 0 : 1];
        screen->Rectangle(this, clientRect, KitColor(paper, paper, KitColor::Fill), 0, 0, 0);
        if (const char* text = GetCaption()) {
            // Text taller than the row starts at its top, since centring would give a negative
            // offset and cut off the upper part.
            const short height = screen->TextHeight(text, font);
            const short y = height > clientRect.Height()
                                ? clientRect.top
                                : static_cast<short>(clientRect.top + (clientRect.Height() - height) / 2);
            KitColor colour(ink, 0, 0);
            SetShadow(0);
            KitThing::DrawText(KitPoint(clientRect.left, y), text, colour, font, -1);
        }
    }
    clipRect = savedClip;
    screen->EndDraw();
}

QDShiftTextKey::QDShiftTextKey(ShiftKeyboard* board, const KitRect& rect, const char* text, const char* shifted,
                               unsigned short widgetId, unsigned short styleBits)
    : QDTextKey(rect, text, nullptr, widgetId, styleBits), keyboard(board), shiftedCaption(QDCopyKeyText(shifted)) {}

// Without a keyboard the three getters return 0, so the key behaves as unshifted.
int QDShiftTextKey::GetShift() { return keyboard ? keyboard->shift : 0; }
int QDShiftTextKey::GetCapsLock() { return keyboard ? keyboard->capsLock : 0; }
int QDShiftTextKey::GetLine() { return keyboard ? keyboard->GetLine() : 0; }

const char* QDShiftTextKey::GetCaption() {
    // A key without a shifted caption keeps its plain one while shift is on.
    if (GetShift() && shiftedCaption)
        return shiftedCaption.get();
    return caption.get();
}

const char* QDShiftTextKey::GetAlpha() {
    // The caption stands in for a missing text in either state: a key captioned "a" and "A" with
    // no separate texts types "a", or "A" under shift. If shift is on and both shifted texts are
    // missing, the result is null and nothing is typed.
    if (GetShift())
        return shiftedAlpha ? shiftedAlpha.get() : shiftedCaption.get();
    return alphaText ? alphaText.get() : caption.get();
}

void QDShiftTextKey::SetCaption(const char* text, const char* shifted) {
    // The two-argument overload hides the base method, hence the qualified call. The typed texts
    // are not changed here.
    QDKey::SetCaption(text);
    shiftedCaption = QDCopyKeyText(shifted);
}

void QDShiftTextKey::SendString(const QDString& s) {
    QDKey::SendString(s);
    if (keyboard)
        keyboard->ReleaseShift(); // shift holds for one text only
}

QDShiftKey::QDShiftKey(ShiftKeyboard* board, const KitRect& rect, const char* text, unsigned short widgetId,
                       unsigned short styleBits)
    : QDShiftTextKey(board, rect, text, nullptr, widgetId, styleBits) {}

QDShiftKey::QDShiftKey(ShiftKeyboard* board, const KitRect& rect, unsigned short widgetId, unsigned short styleBits)
    : QDShiftKey(board, rect, kShiftCaption, widgetId, styleBits) {}

void QDShiftKey::SendSignal(unsigned char) {
    if (!keyboard)
        return;
    // Does not go through SendString, so pressing shift does not release the latch it has just
    // set. The whole keyboard is redrawn because other keys' captions depend on it.
    keyboard->shift = keyboard->shift ? 0 : 1;
    keyboard->Redraw();
}

int QDShiftKey::IsStuckDown() { return GetShift(); }

QDCapsLockKey::QDCapsLockKey(ShiftKeyboard* board, const KitRect& rect, unsigned short widgetId,
                             unsigned short styleBits)
    : QDShiftKey(board, rect, kCapsLockCaption, widgetId, styleBits) {}

void QDCapsLockKey::SendSignal(unsigned char) {
    if (!keyboard)
        return;
    // Independent of shift, which keeps its value.
    keyboard->capsLock = keyboard->capsLock ? 0 : 1;
    keyboard->Redraw();
}

int QDCapsLockKey::IsStuckDown() { return GetCapsLock(); }

QDLineKey::QDLineKey(ShiftKeyboard* board, const KitRect& rect, unsigned short widgetId, unsigned short styleBits)
    : QDShiftKey(board, rect, kLineCaption, widgetId, styleBits) {}

void QDLineKey::SendSignal(unsigned char) {
    // The keyboard performs the switch itself; this key neither stores the mode nor asks for a
    // redraw.
    if (keyboard)
        keyboard->ToggleLine();
}

int QDLineKey::IsStuckDown() { return GetLine(); }
