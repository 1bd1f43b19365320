// The math window's messages, keys and characters, cursor movement by
// arrow keys, and deletion with the two-step rule for two-dimensional
// objects (a delete next to one selects it first).
#include "mathedit/VectoredCompoundLinearMathObject.h"
#include "mathedit/windows/ChangeMathFunctionQD.h"
#include "mathedit/windows/MathWindowHooks.h"
#include "mathedit/windows/MathWindowQD.h"
#include "toolkit/kit/KitInputCursor.h"
#include "toolkit/kit/KitInputState.h"
#include "toolkit/kit/KitMessageQueue.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/kit/KitScreen.h"
#include "toolkit/kit/KitTextThing.h"
#include "toolkit/kit/QDGeometry.h"
#include "toolkit/widgets/QDFrameMessages.h"

namespace {

// MathExtendSelectionModeQD::OnExtendedKeyEvent uses 606 to 609 as plain numbers, so a change here
// has to be made there too.
constexpr unsigned short KeyBackSpace = 8;
constexpr unsigned short KeyDelete = 600;
constexpr unsigned short KeyLineStart = 602;
constexpr unsigned short KeyLineEnd = 603;
constexpr unsigned short KeyUp = 606;
constexpr unsigned short KeyDown = 607;
constexpr unsigned short KeyLeft = 608;
constexpr unsigned short KeyRight = 609;

// The edit commands as control signals (128 + id x 16 + 8).
constexpr unsigned short SignalCut = 16552;
// By the rule above, id 1027 gives 128 + 16432 + 8 = 16568. Cut has id 1026, paste 1028 and select
// all 1030.
constexpr unsigned short SignalCopy = 16568;
constexpr unsigned short SignalPaste = 16584;
constexpr unsigned short SignalSelectAll = 16616;

constexpr unsigned short MsgClear = 47;
constexpr unsigned short MsgCaptureLost = 65;

// The codes that "ans" is put before in an empty entry line.
bool echoesAnswer(unsigned short code, uint32_t word) {
    switch (code) {
    case '*': case '+': case '/': case '^': case '|': case 0xEE10: case 0xEE15: case 0xEE92:
        return true;
    case '-':
        // A minus typed as a sign is not an operation on the answer.
        if (!(word & 3))
            return word == 0 || (word >> 16) == 0x002D;
        return word != 0 && (word >> 16) != 0x002D;
    default:
        return false;
    }
}

bool echoSettingOn() {
    int (*setting)() = mathWindowHooks().echoAnswer;
    return setting ? setting() != 0 : true;
}

} // namespace

void MathWindowQD::postKeyToParent(unsigned short key, bool withLine) {
    PostMathKeyToParent(this, key, withLine ? &cursorLine : nullptr);
}

// One ReleasePointer may not end the capture, so it is repeated while the window still captures,
// with 64 rounds as the bound. Mode destructors come here through MathReleasePen.
void MathWindowQD::ReleasePen() {
    for (int i = 0; i < 64 && IsCapturing(); ++i)
        ReleasePointer();
    StopScrolling();
    flags = static_cast<unsigned short>(flags & ~(FlagScrollLeft | FlagScrollRight));
}

// A case that returns has dealt with the message completely; one that breaks also passes it on to
// the base class, as both focus cases do.
unsigned short MathWindowQD::Message(const KitMessage& m) {
    switch (m.type) {
    case MsgPointerMove:
        // The flag works once: it swallows a single pointer move and clears itself.
        if (skipPointerMove) {
            skipPointerMove = 0;
            return 0;
        }
        break;
    case MsgGainFocus:
        ClearPendingFormat();
        caretUser.InitCursor(this);
        // Hiding comes before hasSelection is cleared, because the flag still tells what is on the
        // screen. Losing the focus keeps the same order.
        HideSelectionOrCursor(false);
        hasSelection = 0;
        SetMode(new MathSelectModeQD(this, 0));
        GainingFocus();
        if (parent) {
            KitMessage note(MathMsgFocusGained, parent, this);
            parent->Message(note);
        }
        break;
    case MsgLoseFocus:
        ClearPendingFormat();
        HideSelectionOrCursor(false);
        cursorShown = 0;
        hasSelection = 0;
        // Without the focus the window can still take a drop, so it rests in this mode until
        // MsgGainFocus sets the select mode again.
        SetMode(new MathWaitForDropModeQD(this));
        if (parent) {
            KitMessage note(MathMsgFocusLost, parent, this);
            parent->Message(note);
        }
        if (KitTextInputCursor::CursorExists())
            KitTextInputCursor::Instance()->DeactivateCursor();
        break;
    case MsgPointerEnter:
    case MsgPointerExit: {
        // A mode left by SetNextMode is put in place first, so that the crossing reaches the new
        // mode and not the old one.
        TakePendingMode();
        SCEvent e = MathPenCrossing(this, m);
        if (m.type == MsgPointerEnter)
            OnMouseEnterEvent(e);
        else
            OnMouseExitEvent(e);
        return 0;
    }
    case MsgTimer:
        Scroll();
        return 0;
    case MsgCut:
    case SignalCut:
        OnCut();
        return 0;
    case MsgCopy:
    case SignalCopy:
        OnCopy();
        return 0;
    case MsgPaste:
    case SignalPaste:
        // A paste that was not carried out goes on to the base class.
        if (OnPaste())
            return 0;
        break;
    case MsgClear: {
        if (IsReadOnly())
            return 0;
        KitScreen* screen = Screen();
        if (screen)
            screen->BeginDraw(this);
        SaveUndoState();
        // A multi-line window loses its selection or else the cursor's line. A single-line window
        // without a selection is selected whole first, so clearing empties it.
        if (IsMultiLine()) {
            DeleteSelectionOrClearLines(DeleteSelectionOrLine);
        } else {
            if (!hasSelection)
                SelectAll();
            DeleteSelectionOrClearLines(DeleteSelectionOnly);
        }
        if (screen)
            screen->EndDraw();
        return 0;
    }
    case MsgSaveInputState:
        if (m.pointer)
            StoreInputState(m.pointer, new MathInputStateQD(this));
        return 0;
    case MsgCursorRect:
        // Answers 1 only when the caller's rectangle has been filled in, which needs a shown
        // cursor and this window as the target. With a selection it is the rectangle of the
        // selection's edge.
        if (m.target == this && cursorShown && m.pointer) {
            *static_cast<KitRect*>(m.pointer) = hasSelection ? GetSelectionEdgeRect() : GetCursorRect();
            return 1;
        }
        return 0;
    case MsgCaptureLost:
        // Nothing happens if the window no longer captures, so a late message does not take away
        // the cursor.
        if (IsCapturing()) {
            for (int i = 0; i < 64 && IsCapturing(); ++i)
                ReleasePointer();
            StopScrolling();
            flags = static_cast<unsigned short>(flags & ~(FlagScrollLeft | FlagScrollRight));
            if (cursorShown) {
                cursorShown = 0;
                switchCaretOff();
            }
        }
        return 0;
    case MathMsgDragObject: {
        KitPresentationManager* pm = Presentation();
        if (pm && pm->GetDragObject() == this) {
            TakePendingMode();
            // The local handle keeps the mode alive during the call, even if the call makes the
            // window change modes.
            if (PSCMode held = mode)
                held->OnGetDragObject(static_cast<QDDragAndDropObject*>(m.pointer));
        }
        return 0;
    }
    case SignalSelectAll:
        SelectAll();
        return 0;
    default:
        break;
    }
    return SCWindowWithPMode::Message(m);
}

// Decides in which mode the key is handled, then passes it to the base class. It works on a copy,
// because up and down become line start and line end when one of the low two bits is set.
void MathWindowQD::OnChar(const KitMessage& original) {
    KitMessage m = original;
    const uint32_t word = static_cast<uint32_t>(m.number);
    bool extend = false;
    if (word & 3) {
        if (m.data == KeyUp)
            m.data = KeyLineStart;
        else if (m.data == KeyDown)
            m.data = KeyLineEnd;
        if (hasSelection) {
            extend = true;
        } else if (cursorShown && (m.data == KeyLeft || m.data == KeyRight)) {
            // Left or right with no selection yet begins one at the cursor. Only if that leaves a
            // selection is the key treated as an extension; otherwise it goes on as a plain key.
            SetNextMode(new MathExtendSelectionModeQD(this));
            ComputeSelection(cursor, selection);
            if (!selection.IsTrivial() && selection.m_start != selection.m_end)
                AfterMovedSelection();
            activeEdge = cursor;
            // While this flag is set, an arrow in the extend mode jumps to an end of the content
            // instead of extending by a step.
            flags = static_cast<unsigned short>(flags & ~FlagSelectAll);
            extend = hasSelection != 0;
        }
    } else {
        extend = hasSelection != 0;
    }
    if (extend) {
        cursorShown = 1;
        // Done before the key is delivered, so that the extend mode works from the active edge.
        // SetMode is used instead of SetNextMode because this same key has to reach that mode.
        RecoverCursorFromActiveEdge();
        SetMode(new MathExtendSelectionModeQD(this));
    } else if ((flags & FlagAnswerEcho) && !IsReadOnly() && cursorShown && content.IsValidObject() &&
               content->m_length == 0 && mode && mode->Id() == 0 && echoesAnswer(m.data, word) && echoSettingOn()) {
        QDString text("ans");
        // Two bytes and a closing zero: 0xEE10 becomes EE 10 00 and '+' becomes 2B 00 00.
        char one[3] = {};
        if (m.data > 0xFF) {
            one[0] = static_cast<char>(m.data >> 8);
            one[1] = static_cast<char>(m.data & 0xFF);
        } else {
            one[0] = static_cast<char>(m.data);
        }
        // "ans" and the sign go in as one text, so they share one undo state: '+' in an empty line
        // gives "ans+". The return keeps the sign from being added a second time.
        AddText(QDString((std::string("ans") + one).c_str()));
        return;
    }
    SCWindowWithPMode::OnChar(m);
}

void MathWindowQD::AddCharacter(unsigned short code) {
    if (IsReadOnly())
        return;
    // 13 is let through although it is no drawable character: AddText keeps it as a line break in
    // a multi-line window and strips it in a single-line one.
    if (code != 13 && !KitTextThing::IsDrawableChar(code))
        return;
    char one[3] = {};
    if (code > 0xFF) {
        one[0] = static_cast<char>(code >> 8);
        one[1] = static_cast<char>(code & 0xFF);
    } else {
        one[0] = static_cast<char>(code);
    }
    AddText(QDString(one));
}

void MathWindowQD::AddText(QDString text) {
    bool outside = false;
    if (text.Text() && VectoredCompoundLinearMathObject::ContainsLineBreakChars(text.Text())) {
        if (IsMultiLine()) {
            const int kind = content.IsValidObject() ? content->Type() : LinearMathObject::KindText;
            // Set when a text with line breaks meets a content that cannot hold lines itself, such
            // as a lone matrix. The flag is handed to the function object, which does the
            // insertion.
            outside = content.IsValidObject() && kind != LinearMathObject::KindVectoredRow &&
                      kind != LinearMathObject::KindMultiLineText && kind != LinearMathObject::KindText;
        } else {
            VectoredCompoundLinearMathObject::StripLineBreakChars(text);
        }
    }
    // Enter in a single-line window ends here, since stripping has left nothing; no undo state is
    // saved.
    if (!text.Text() || !*text.Text())
        return;
    // InsertFunction clears the pending format on its way, so the bits are kept aside and put
    // back, and the next character typed has the same format. The second clearing covers the early
    // returns, where old bits may still be set.
    const unsigned short pending = static_cast<unsigned short>(flags & FlagFormatMask);
    InsertTextFunctionQD insert(text, outside);
    InsertFunction(insert);
    ClearPendingFormat();
    flags |= pending;
}

void MathWindowQD::AddExtendedCharacter(int code) {
    switch (code) {
    case KeyBackSpace: OnBackSpace(); return;
    case KeyDelete: OnDelete(); return;
    case KeyLineStart:
    case KeyLineEnd: {
        if (!content.IsValidObject())
            return;
        CursorLocation to;
        // The keys mean the ends of the line only in a multi-line window with a shown cursor. For
        // a line from 8 to 12 in a content of 20, line end goes to 12 there, but to 20 in a
        // single-line window.
        if (IsMultiLine() && cursorShown) {
            const CursorSelection line = content->GetLineOrParagraphSelection(cursor, false, 0);
            to = CursorLocation(line.m_object, code == KeyLineStart ? line.m_start : line.m_end);
        } else {
            to = CursorLocation(content, code == KeyLineStart ? 0 : content->m_length);
        }
        SetCursorLocation(to);
        OnCursorMoved(false);
        return;
    }
    case KeyUp: OnUpArrow(); return;
    case KeyDown: OnDownArrow(); return;
    case KeyLeft: OnLeftArrow(); return;
    case KeyRight: OnRightArrow(); return;
    default:
        postKeyToParent(static_cast<unsigned short>(code), false);
        return;
    }
}

namespace {

struct ArrowStep {
    CursorDirection direction;
    bool deep;
    unsigned short key;
};

} // namespace

// Moves the cursor one step; answers whether it moved.
static bool stepCursor(MathWindowQD* w, CursorDirection direction, bool deep) {
    if (!w->content.IsValidObject())
        return false;
    // The step is tried on a copy, so one that fails leaves the cursor as it was. Settling and
    // showing follow in both cases, because the cursor has been hidden.
    CursorLocation at = w->cursor;
    w->HideCursor();
    const bool moved = w->content->MoveCursorLocation(at, direction, deep) == CursorMoved;
    if (moved)
        w->cursor = at;
    w->SettleCursor();
    w->cursorLine = w->cursor.CursorLine();
    w->ShowCursor();
    return moved;
}

void MathWindowQD::OnLeftArrow() {
    // Left and right step with deep set, up and down without it. The last argument is true for the
    // other three arrows and depends on noLeftEscape here.
    if (cursorShown)
        MathArrowKey(*this, true, [this] { return stepCursor(this, CursorLeft, true); }, KeyLeft, !noLeftEscape);
}

void MathWindowQD::OnRightArrow() {
    if (cursorShown)
        MathArrowKey(*this, true, [this] { return stepCursor(this, CursorRight, true); }, KeyRight, true);
}

void MathWindowQD::OnUpArrow() {
    // With a selection or a hidden cursor the second argument is false, yet the call is still
    // made; left and right do nothing at all without a cursor.
    MathArrowKey(*this, !hasSelection && cursorShown, [this] { return stepCursor(this, CursorUp, false); }, KeyUp, true);
}

void MathWindowQD::OnDownArrow() {
    MathArrowKey(*this, !hasSelection && cursorShown, [this] { return stepCursor(this, CursorDown, false); }, KeyDown,
                 true);
}

void MathWindowQD::SendDirectionKey(short key) { postKeyToParent(static_cast<unsigned short>(key), true); }

// ---- deletion ---------------------------------------------------------------

void MathWindowQD::OnDelete() { deleteStep(CursorRight, KeyDelete); }

void MathWindowQD::OnBackSpace() { deleteStep(CursorLeft, KeyBackSpace); }

// Deletes the selection if there is one, else the single step beside the cursor. At the edge of
// the content there is no such step, and the key goes to the parent with the cursor's line.
void MathWindowQD::deleteStep(CursorDirection direction, unsigned short edgeKey) {
    if (IsReadOnly())
        return;
    SaveUndoState();
    if (hasSelection) {
        DeleteSelectionOrClearLines(DeleteSelectionOnly);
        return;
    }
    if (!cursorShown || !content.IsValidObject())
        return;
    const unsigned short pending = static_cast<unsigned short>(flags & FlagFormatMask);
    // a..b is the one step; the end that moves is the one in the direction.
    CursorLocation a = cursor, b = cursor;
    // In plain text with the cursor at 5, backspace gives a = 4 and b = 5, while delete gives a =
    // 5 and b = 6.
    if (content->MoveCursorLocation(direction == CursorLeft ? a : b, direction, false) != CursorMoved) {
        SendDirectionKey(static_cast<short>(edgeKey));
        return;
    }
    switchCaretOff();
    DeleteOrHighlight(a, b, direction);
    ClearPendingFormat();
    flags |= pending;
    if (direction == CursorLeft)
        OnCursorMoved(false);
}

void MathWindowQD::relayoutAfterEdit() {
    // The layout has to come first, as the cursor's line is taken from the newly placed boxes.
    layoutContent();
    if (cursorShown)
        updateCursorLine();
}

// Tries four outcomes in order: remove the empty object the cursor is in, move the cursor if the
// step crosses into another object, delete within a string, or select what lies between. In the
// last case the next delete finds a selection and removes it through deleteStep.
void MathWindowQD::DeleteOrHighlight(CursorLocation a, CursorLocation b, CursorDirection d) {
    activeEdge = d == CursorLeft ? a : b;
    KitScreen* screen = Screen();
    if (cursor.m_object.IsValidObject() && cursor.m_object->m_length == 0) {
        DeleteResult result = DeleteNotFound;
        // A separate handle, because Delete is also given the cursor and may move it off this
        // object.
        const CLinearMathObject emptied = cursor.m_object;
        CLinearMathObject next = content->Delete(emptied, d, cursor, result);
        if (next.IsValidObject())
            content = next;
        if (result == DeleteDone) {
            InvalidateObjectRectangle();
            relayoutAfterEdit();
            InvalidateObjectRectangle();
            InvalidateR(KitRect(0, 0, static_cast<short>(clientRect.right - clientRect.left),
                                static_cast<short>(clientRect.bottom - clientRect.top)));
            ClearPendingFormat();
            OnSizeChanged(true);
            OnContentsChanged();
            Draw();
            return;
        }
    }
    // Crossing the border of an object deletes nothing. The cursor only moves to the far end of
    // the step, and a further key press acts from there.
    if (a.m_object.Get() != b.m_object.Get()) {
        cursor = d == CursorLeft ? a : b;
        updateCursorLine();
        switchCaretOff();
        OnCursorMoved(false);
        Draw();
        return;
    }
    if (a.m_object->InSameString(a.m_index, b.m_index)) {
        if (screen)
            screen->BeginDraw(this);
        InvalidateObjectRectangle();
        content = content->Delete(CursorSelection(a.m_object, a.m_index, b.m_index), cursor);
        ReWrap();
        InvalidateObjectRectangle();
        ClearPendingFormat();
        OnSizeChanged(true);
        OnContentsChanged();
        Draw();
        if (screen)
            screen->EndDraw();
        return;
    }
    // The step covers something other than characters of one string, so it is only highlighted and
    // the content stays unchanged.
    content->GetSelection(a, b, selection);
    AfterMovedSelection();
    if (hasSelection) {
        SetNextMode(new MathExtendSelectionModeQD(this));
        ClearPendingFormat();
        if (parent && parent->IsVisible())
            postToParent(MathMsgSelectionMoved, toScreen(activeEdge.CursorCenter()), 0, true);
    }
}

// Returns false when nothing was done. No undo state is saved here; MsgClear, deleteStep and
// PopCursorToEnd each save one before calling.
bool MathWindowQD::DeleteSelectionOrClearLines(int action) {
    if (action != DeleteSelectionOrLine && !hasSelection)
        return false;
    if (!content.IsValidObject())
        return false;
    // A hidden window is edited and laid out as well, only without drawing: the null screen skips
    // the bracket and the final Draw.
    KitScreen* screen = IsVisible() ? Screen() : nullptr;
    if (screen) {
        screen->BeginDraw(this);
        InvalidateObjectRectangle();
    }
    if (hasSelection) {
        // The selection is taken off the screen while it still refers to objects in the content;
        // after Delete it no longer does.
        DrawXORSelection(screen != nullptr, false);
        content = content->Delete(selection, cursor);
    } else if (cursorShown) {
        content = content->ClearLine(cursor);
    }
    hasSelection = 0;
    // With the focus the cursor stays and typing can go on. Without it the cursor is hidden and
    // the window returns to waiting for a drop, as after MsgLoseFocus.
    if (status & StatusCurrent) {
        SetMode(new MathSelectModeQD(this, 0));
    } else {
        cursorShown = 0;
        SetMode(new MathWaitForDropModeQD(this));
    }
    relayoutAfterEdit();
    ReWrap();
    InvalidateObjectRectangle();
    ClearPendingFormat();
    OnSizeChanged(true);
    OnContentsChanged();
    if (screen) {
        Draw();
        screen->EndDraw();
    }
    return true;
}
