/*
 * Hosts an inner math window: moves it to keep the caret in view, wraps its lines to the
 * container's width, and fills it from math objects or calculator text. Text goes through a
 * conversion hook first, and only a valid result is set as math. Messages from the user go down to
 * the inner window, while its own reports of size, cursor and selection changes come back here and
 * lead to scrolling and redrawing. The inner window is fetched through a virtual getter on each
 * use and may be null.
 */
#include "mathedit/windows/AbstractMathWindowQD.h"

#include "core/QDString.h"
#include "core/storage/SystemHeap.h"
#include "mathedit/StringMathObject.h"
#include "mathedit/windows/MathStateQD.h"
#include "mathedit/windows/MathWindowHooks.h"
#include "mathedit/windows/MathWindowQD.h"
#include "toolkit/kit/KitMessageQueue.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/kit/KitScreen.h"
#include "toolkit/kit/KitThingRef.h"

AbstractMathWindowQD::AbstractMathWindowQD(const KitRect& rect, unsigned short styleBits)
    : QDFrameWindow(rect, styleBits) {
    type = TypeMathContainer;
    RemoveStatus(StatusViewport | StatusWindow);
}

AbstractMathWindowQD::AbstractMathWindowQD(unsigned short styleBits) : QDFrameWindow(styleBits) {
    type = TypeMathContainer;
    RemoveStatus(StatusViewport | StatusWindow);
}

// A client area from 10 to 150 gives 139. Null gives 0.
int MathWindowQD::GetLineWrapWidthForWindow(KitThing* t) {
    return t ? t->clientRect.right - t->clientRect.left - 1 : 0;
}

int AbstractMathWindowQD::GetLineWrapWidth() { return MathWindowQD::GetLineWrapWidthForWindow(this); }

KitRect AbstractMathWindowQD::GetMinimumRect(KitRect r) { return GetMinimumMathWindowRect(r); }

bool AbstractMathWindowQD::PutRectInView(KitRect r, int edge) {
    return PutChildRectInView(GetMathWindow(), r, edge) != 0;
}

bool AbstractMathWindowQD::PutPointInView(KitPoint p, int edge) { return PutRectInView(KitRect(p.x, p.y, p.x, p.y), edge); }

KitRect AbstractMathWindowQD::CaretRectangle() {
    MathWindowQD* w = GetMathWindow();
    return w ? w->GetCursorRect() : KitRect();
}

// True means that the caret was outside the client area, not that the inner window was seen to
// move.
bool AbstractMathWindowQD::PutCursorInView(int edge) {
    MathWindowQD* w = GetMathWindow();
    if (!w || !w->cursorShown)
        return false;
    const KitRect caret = CaretRectangle();
    if (clientRect.Contains(caret))
        return false;
    PutChildRectInView(w, caret, edge);
    return true;
}

// A window without the multi-line flag keeps its width setting, so resizing its container does not
// wrap it.
void AbstractMathWindowQD::UpdateLineWrapWidth() {
    MathWindowQD* w = GetMathWindow();
    if (!w || !(w->flags & MathWindowQD::FlagMultiLine))
        return;
    // Re-wraps, invalidates the content and reports the size change.
    w->SetLineWrapWidth(GetLineWrapWidth());
}

bool AbstractMathWindowQD::LineWrappingEnabled() {
    MathWindowQD* w = GetMathWindow();
    return w && (w->flags & MathWindowQD::FlagMultiLine);
}

void AbstractMathWindowQD::Resize(KitRect r) {
    // The base must resize first, because the wrap width is computed from the new clientRect.
    QDFrameWindow::Resize(r);
    UpdateLineWrapWidth();
}

bool AbstractMathWindowQD::SetMath(CLinearMathObject m, bool grow) {
    MathWindowQD* w = GetMathWindow();
    if (!w || !m.IsValidObject())
        return false;
    return w->SetMathObject(m, grow);
}

// Empty text, short memory and a hook that is not set all end in an invalid handle before the
// conversion starts. The two error outputs are not written then, so callers that read them should
// set them beforehand.
CLinearMathObject AbstractMathWindowQD::ConvertText(const char* text, bool allDigits, int* errorPosition,
                                                    int* errorNumber) {
    if (!text || !*text || !CheckMalloc(ConversionMemory))
        return CLinearMathObject();
    const MathWindowHooks& hooks = mathWindowHooks();
    if (!hooks.textToMath)
        return CLinearMathObject();
    return hooks.textToMath(QDString(text), allDigits, errorPosition, errorNumber);
}

// When the conversion fails, the content stays as it is and the answer is false.
bool AbstractMathWindowQD::SetMath(const char* text, bool grow, bool allDigits, int* errorPosition,
                                   int* errorNumber) {
    CLinearMathObject object = ConvertText(text, allDigits, errorPosition, errorNumber);
    return object.IsValidObject() && SetMath(object, grow);
}

// Drops the converted object; the caller learns the outcome only from the error outputs.
void AbstractMathWindowQD::SetMath2(const char* text, bool, bool allDigits, int* errorPosition, int* errorNumber) {
    ConvertText(text, allDigits, errorPosition, errorNumber);
}

// Text that does not convert is set as plain text, and so is text that was refused for lack of
// memory. Null or empty text skips the conversion and answers false, whatever SetMathObject
// reports.
bool AbstractMathWindowQD::SetMathOrText(const char* text, bool grow, bool allDigits) {
    MathWindowQD* w = GetMathWindow();
    if (!w)
        return false;
    if (!text || !*text) {
        w->SetMathObject(QDString(""), grow);
        return false;
    }
    CLinearMathObject object = ConvertText(text, allDigits, nullptr, nullptr);
    if (object.IsValidObject())
        return w->SetMathObject(object, grow);
    return w->SetMathObject(QDString(text), grow);
}

void AbstractMathWindowQD::CopyMathWindow(MathWindowQD* other) {
    MathWindowQD* w = GetMathWindow();
    if (!w || !other || !w->IsValid() || !other->IsValid())
        return;
    MathStateQD state;
    other->SaveState(state);
    // An unusable state skips only the restoring of content; wrap width, size and read-only
    // setting are still copied below.
    if (state.content.IsValidObject() && state.mode)
        w->RestoreMathState(state, true, true);
    // Copied without wrapping, because the last step wraps a multi-line window to this container's
    // own width anyway.
    w->CopyLineWrapWidthNoRewrap(other);
    w->ApplyBoxMode(w->content, false);
    w->Resize(other->fullRect);
    w->SetReadOnly((other->flags & MathWindowQD::FlagReadOnly) != 0);
    UpdateLineWrapWidth();
}

void AbstractMathWindowQD::DrawNow(const KitRect& area) { DrawMathAreaNow(this, area); }

// Acts only while the container itself is the input thing, so focus that has already gone
// elsewhere is not pulled back.
void PassFocusToMathWindow(KitThing* container, KitThing* inner) {
    KitPresentationManager* pm = KitThing::Presentation();
    if (inner && pm && pm->inputThing == container)
        container->MoveFocusTree(inner);
}

// The reference has to exist before the flush, as it is what tells afterwards whether this window
// survived.
bool AbstractMathWindowQD::TakeFocus(const KitMessage& m) {
    KitThing::Message(m);
    PassFocusToMathWindow(this, GetMathWindow());
    // The flushed messages may close the window that holds this one.
    KitThingRef self(this);
    if (KitMessageQueue* queue = MessageQueue())
        queue->Flush();
    return self.Get() != nullptr;
}

unsigned short AbstractMathWindowQD::Message(const KitMessage& m) {
    MathWindowQD* w = GetMathWindow();
    switch (m.type) {
    case MsgPointerDown:
        if (!w)
            return 0;
        MoveFocusTree(w);
        return w->Message(m);
    case MsgPointerMove:
    case MsgPointerUp:
    case MsgPointerEnter:
    case MsgPointerExit:
        return w ? w->Message(m) : 0;
    case MsgGainFocus:
        // On false this object is gone, so the code returns without reading a member. On true w
        // may still be stale, and PutCursorInView fetches the window again.
        if (!TakeFocus(m))
            return 0;
        if (PutCursorInView(0) && IsVisible())
            DrawNow(clientRect);
        return 0;
    case MathMsgResized:
        if (w && parent && parent->IsVisible()) {
            DrawNow(w->fullRect);
        }
        return 0;
    case MathMsgCursorMoved:
        // Redraws only when the caret had been out of view; the message then goes on to the base
        // class in either case.
        if (PutCursorInView(m.data) && IsVisible())
            DrawNow(clientRect);
        return QDFrameWindow::Message(m);
    case MathMsgSelectionMoved:
        // The cast makes large values negative: 0xFFFF becomes -1 and is ignored. Zero is ignored
        // too, so a selection never centres the view here, unlike in AbstractMathWindow.
        if (w && static_cast<short>(m.data) > 0 && !clientRect.Contains(m.point)) {
            PutChildRectInView(w, KitRect(m.point.x, m.point.y, m.point.x, m.point.y), m.data);
            if (IsVisible())
                DrawNow(clientRect);
        }
        return QDFrameWindow::Message(m);
    default:
        return QDFrameWindow::Message(m);
    }
}
