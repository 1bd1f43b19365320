/*
 * Holds the text, mark, undo copy and painting of a one-line field, and routes messages to the pen
 * and key handlers. Positions are byte offsets into text: cursorIndex, firstVisible where the view
 * begins, and markStart with an exclusive markEnd. State between messages lives in editFlags.
 * Gaining the focus marks the text whole and takes over the text cursor that fields share; losing
 * it signals a change, gives the cursor up and clears the state. DataSet resets flags, cursor and
 * view, so code that replaces the text while editing sets them again afterwards.
 */
#include "toolkit/kit/KitString.h"

#include <cstring>
#include <string>

#include "core/SystemHooks.h"
#include "core/QDString.h"
#include "toolkit/kit/KitInputCursor.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/kit/KitScreen.h"

namespace {
const char* const kFieldLetter = "A";
constexpr unsigned short kSelectAllSignal = 16616;  // signal 8 of the "Select All" command 1030

// Returns a new[] copy including the terminator, which the caller must delete[]. Null stays null,
// so a field without text gets a null undo text.
char* copyText(const char* s) {
    if (!s) return nullptr;
    const std::size_t n = std::strlen(s);
    char* c = new char[n + 1];
    std::memcpy(c, s, n + 1);
    return c;
}
}

// ---- construction ------------------------------------------------------------------

KitString::KitString(const KitRect& rect, const char* s, unsigned short idValue, unsigned short styleValue,
                     short maxLen, int bytes)
    : KitThing(rect, idValue, styleValue),
      KitTextThing(s, styleValue & (StyleEditable | StyleCopyText), 7),
      byteMode(bytes),
      maxLength(maxLen) {
    Init(s);
}

KitString::KitString(short x, short y, const char* s, unsigned short idValue, unsigned short styleValue, short maxLen,
                     int bytes)
    : KitThing(idValue, styleValue),
      KitTextThing(s, styleValue & (StyleEditable | StyleCopyText), 7),
      byteMode(bytes),
      maxLength(maxLen) {
    // The base was built without a rectangle, so both rectangles are filled in here, before Init
    // derives clientRect from fullRect. With a null text there is nothing to measure and no size
    // is added.
    fullRect = KitRect(x, y, 0, 0);
    if (s) {
        fullRect.right = (short)(x + KitTextThing::TextWidth(s, font) + 5);
        fullRect.bottom = (short)(y + 25);
    }
    clipRect = fullRect;
    Init(s);
}

// The right edge is inclusive: x 10 and width 100 give columns 10 to 109.
KitString::KitString(short x, short y, short width, const char* s, unsigned short idValue, unsigned short styleValue,
                     short maxLen, int bytes)
    : KitThing(KitRect(x, y, (short)(x + width - 1), (short)(y + 25)), idValue, styleValue),
      KitTextThing(s, styleValue & (StyleEditable | StyleCopyText), 7),
      byteMode(bytes),
      maxLength(maxLen) {
    Init(s);
}

void KitString::Init(const char* s) {
    type = TypeString;
    shadowMode = 0;
    if (IsEditable()) {
        status |= StatusWindow;
        // 0x3C00 sets bits 10 to 13, so Signal drops 8 and 9 until the mask is widened.
        signalMask = 0x3C00;
    } else {
        status &= (unsigned short)~(StatusSelectable | StatusAcceptsFocus);
        signalMask = 0;
    }
    SetDefaultColor(style);
    editFlags = 0;
    // clientRect must stand before GetLastVisibleChar below measures the text against it.
    InitClient();
    textHeight = KitTextThing::TextHeight(kFieldLetter, font);
    KitTextInputCursor::IncrementRefCount();
    lastVisible = GetLastVisibleChar(0);
    // The base constructor has already taken the text, so it is stored again just when it exceeds
    // the maximum and has to be cut.
    if (s && maxLength != -1 && IsStringPastMaxLen(s)) DataSet(s);
}

KitString::~KitString() {
    delete[] undoText;
    // The shared cursor must not go on naming a destroyed field as its owner. The count dropped
    // next is the one Init took.
    KitInputCursor::ReleaseCursorOwner(this);
    KitTextInputCursor::DecrementRefCount();
}

// The entries are used in pairs when painting: 2 on 0 for plain text, 3 on 1 for marked text.
// Entry 2 is the one that differs between editable and read-only fields.
void KitString::SetDefaultColor(unsigned short s) {
    colors[0] = 0xFFFF;
    colors[1] = 0x45BC;
    colors[2] = (s & StyleEditable) ? 0x0000 : 0x5ACB;
    colors[3] = 0xFFFF;
}

void KitString::Style(unsigned short bits) {
    KitThing::Style(bits);
    if (bits & StyleEditable) AddStatus(StatusSelectable);
    else RemoveStatus(StatusSelectable);
}

void KitString::InitClient() {
    // The client leaves out the border: in a field of rows 0 to 25 it covers rows 4 to 23.
    clientRect = KitRect((short)(fullRect.left + 2), (short)(fullRect.top + 4), (short)(fullRect.right - 2),
                         (short)(fullRect.bottom - 2));
}

void KitString::Resize(KitRect r) {
    KitThing::Resize(r);
    if (editFlags & EditEditing) UpdateCursorPos();
}

// ---- small helpers ---------------------------------------------------------------------

void KitString::EnableCursor(bool on) {
    // A field that does not own the shared cursor must leave it alone, or it would switch the
    // cursor of another field.
    if (KitInputCursor::GetCursorOwner() != this) return;
    if (KitTextInputCursor* c = KitTextInputCursor::mpKitTextInputCursor) c->enabled = on ? 1 : 0;
}

void KitString::HideCursor() {
    if (KitInputCursor::GetCursorOwner() != this) return;
    if (KitTextInputCursor* c = KitTextInputCursor::mpKitTextInputCursor) c->ShowCursor(0);
}

void KitString::GiveUpCursor() {
    // Hidden only, the cursor would come back on its next blink: a dialog
    // that takes the focus without a field of its own leaves it owned here.
    KitInputCursor::ReleaseCursorOwner(this);
}

void KitString::Signal(unsigned char n) {
    // Bit n of the mask admits signal n, so 10 needs 0x0400. A field with id 0 stays silent, and
    // so does one whose parent is hidden.
    if (parent && id && (signalMask & (1u << n)) && parent->IsVisible()) SendSignal(n);
}

void KitString::DrawNow() {
    if (KitScreen* scr = Screen()) scr->Invalidate(clientRect);
    Draw();
}

// ---- text ------------------------------------------------------------------------------

void KitString::StoreLine(const char* s, int n) {
    // A borrowed text is kept as it is when it is whole.
    if (!s || (!copyMode && s[n] == 0)) KitTextThing::DataSet(s);
    else DataSetOwned(s, (std::size_t)n);
}

void KitString::DoDataSetNoCRLF(const char* s) { StoreLine(s, s ? strlen_CRLF(s) : 0); }

bool KitString::IsStringPastMaxLen(const char* s) {
    if (maxLength == -1 || !s) return false;
    const int count = byteMode ? (int)std::strlen(s) : MBCSStrLength(s);
    // A text of exactly maxLength passes here but counts as full in IsStringAtMaxLen.
    return count > maxLength;
}

bool KitString::IsStringAtMaxLen(const char* s) {
    if (maxLength == -1 || !s) return false;
    const int count = byteMode ? (int)std::strlen(s) : MBCSStrLength(s);
    return count >= maxLength;
}

// Applies the maximum first and the line end second, then resets cursor, view and flags. A
// negative maxLength means no limit. Callers that want to keep the cursor use
// DataSetPreserveCursor.
void KitString::DataSet(const char* s) {
    if (maxLength < 0 || !s) {
        DoDataSetNoCRLF(s);
    } else {
        const int count = byteMode ? (int)std::strlen(s) : MBCSStrLength(s);
        int n = (int)std::strlen(s);
        if (count > maxLength) {
            if (byteMode) {
                n = maxLength;
                // A cut between the two bytes of a character would leave a lone first byte, so
                // that byte goes too: with a maximum of 5 and a two-byte character at offsets 4
                // and 5, 4 bytes are kept.
                if (n > 0 && IsMBCSChar(s + n - 1)) --n;
            } else {
                // Counted in characters the cut falls between two of them.
                n = GetMBCSCharOffset(s, maxLength);
            }
        }
        const int line = strlen_CRLF(s);
        // The nearer limit wins: a line end at 3 and a maximum of 8 keep 3 bytes.
        StoreLine(s, line < n ? line : n);
    }
    if (KitInputCursor::GetCursorOwner() == this)
        if (KitTextInputCursor* c = KitTextInputCursor::mpKitTextInputCursor) c->EmptyCapturedBackground();
    cursorIndex = 0;
    cursorPos = KitPoint((short)(clientRect.left + 1), clientRect.top);
    if (text) {
        // A field still pending, as it is right after getting the focus, shows the new text marked
        // whole as well, so that the next key replaces it.
        if (s && (editFlags & EditPending)) {
            markStart = 0;
            markEnd = Length();
            editFlags = (unsigned char)((editFlags | EditMarked) & ~EditEditing);
        } else {
            editFlags &= (unsigned char)~(EditMarked | EditPending);
            // Without a pending mark the field that has the focus goes straight back to editing.
            if (status & StatusCurrent) {
                editFlags |= EditEditing;
                EnableCursor(true);
            }
        }
        firstVisible = 0;
        // A text set from outside is no user change. Editing code therefore sets EditModified
        // after its call, not before.
        editFlags &= (unsigned char)~EditModified;
        if (IsVisible() && Screen()) Screen()->Invalidate(fullRect);
        return;
    }
    editFlags &= (unsigned char)~(EditMarked | EditPending);
    if (status & StatusCurrent) {
        editFlags |= EditEditing;
        EnableCursor(true);
    }
    markStart = markEnd = -1;
    firstVisible = 0;
    editFlags &= (unsigned char)~EditModified;
    if (Screen()) Screen()->Invalidate(fullRect);
}

void KitString::DataSetPreserveCursor(const char* s) {
    // DataSet puts cursor and view back to the start, so they are saved first and written back
    // after it.
    const short index = cursorIndex, first = firstVisible;
    const KitPoint at = cursorPos;
    std::string line = s ? std::string(s, (std::size_t)strlen_CRLF(s)) : std::string();
    DataSet(s ? line.c_str() : nullptr);
    cursorIndex = index;
    cursorPos = at;
    firstVisible = first;
    // A text cut shorter (at its maximum or a line end) takes the cursor
    // and the view back into it.
    const short length = Length();
    // A cursor at 8 in a text cut to 5 goes to 5, and a view starting behind the cursor is pulled
    // back to it. The x is then measured anew, because the saved one belongs to the old text.
    if (index > length || first > length) {
        cursorIndex = index > length ? length : index;
        firstVisible = first > cursorIndex ? cursorIndex : first;
        AdjustVisibleString();
        cursorPos.x = (short)(clientRect.left + 1 + WidthOf(firstVisible, cursorIndex));
    }
}

void KitString::DataSetUsingID(int idValue) {
    messageId = idValue;
    // An id of -1 stands for no text.
    DataSet(idValue == -1 ? nullptr : systemHooks().GetLang(idValue));
}

const char* KitString::DataGetUsingID(int idValue) { return idValue == -1 ? nullptr : systemHooks().GetLang(idValue); }

void KitString::SetFont(KitFont* f) {
    KitTextThing::SetFont(f);
    // The cursor takes its height from textHeight when the field next gets the focus, so it has to
    // follow the font.
    textHeight = KitTextThing::TextHeight(kFieldLetter, font);
    if (IsVisible() && Screen()) Screen()->Invalidate(fullRect);
}

// ---- editing state -------------------------------------------------------------------

void KitString::SetEditModeState(int mode) {
    if (mode & 1) editFlags |= EditEditing;
    else editFlags &= (unsigned char)~EditEditing;
    // The cursor receives mode as a whole, while the field's own flag follows bit 0 alone.
    if (KitInputCursor::GetCursorOwner() == this)
        if (KitTextInputCursor* c = KitTextInputCursor::mpKitTextInputCursor) c->enabled = mode;
}

// Ends marking, editing and pen selection together and forgets that the text was modified. A
// caller that still needs EditModified must read it first, as the loss of focus does.
void KitString::ClearState() {
    editFlags &= (unsigned char)~EditEditing;
    EnableCursor(false);
    editFlags &= (unsigned char)~(EditMarked | EditPending | EditPenSelect | EditModified);
}

void KitString::UpdateCursorPos() {
    // While text is marked no cursor is shown, so its position is left as it is until editing
    // resumes.
    if (!(editFlags & EditEditing)) return;
    cursorPos = KitPoint((short)(clientRect.left + 1 + WidthOf(firstVisible, cursorIndex)), clientRect.top);
}

void KitString::SetCursorPosByIndex(int n) {
    // n counts characters while cursorIndex counts bytes: behind one two-byte character, n = 1
    // becomes offset 2. Without the focus just the index is stored.
    cursorIndex = (short)GetMBCSCharOffset(text, n);
    if (!(status & StatusCurrent)) return;
    AdjustVisibleString();
    tapToEdit = 0;
    editFlags = (unsigned char)((editFlags | EditEditing) & ~(EditPending | EditPenSelect | EditMarked));
    EnableCursor(true);
    // Comes after the flag and the view are set: it does nothing unless EditEditing is on, and it
    // measures from firstVisible.
    UpdateCursorPos();
    DrawNow();
}

void KitString::SetMark(short start, short end) {
    if (!text) return;
    editFlags &= (unsigned char)~(EditEditing | EditPending);
    EnableCursor(false);
    const short length = Length();
    // An empty or impossible range removes the mark. For a text of 5 bytes 0 to 5 is accepted,
    // while 2 to 2 and 3 to 6 are not. Editing stays off in either case.
    if (start < 0 || end > length || start >= end || start >= length) {
        editFlags &= (unsigned char)~(EditMarked | EditPending);
        DrawNow();
        return;
    }
    markStart = start;
    markEnd = end;
    editFlags |= EditMarked;
    DrawMarked();
}

void KitString::SetMark(char* from, char* to) {
    if (!text) return;
    const short length = Length();
    if (length <= 0) return;
    char* last = text + length - 1;
    if (length >= 2 && IsMBCSChar(text + length - 2)) last = text + length - 2;
    // Both pointers must lie in text itself. A pair that does not fit leaves the old mark and
    // flags untouched, where the overload with offsets would clear the mark.
    if (!(text <= from && from < to && to <= last)) return;
    markStart = (short)(from - text);
    markEnd = (short)(to - text);
    editFlags = (unsigned char)((editFlags | EditMarked) & ~(EditEditing | EditPending));
    EnableCursor(false);
    DrawMarked();
}

void KitString::SelectAll() {
    if (!text || !*text) return;
    HideCursor();
    markStart = 0;
    markEnd = Length();
    // The undo text becomes the present text, so a later Esc returns to this point and not to the
    // text at focus time.
    SaveUndo();
    cursorIndex = 0;
    editFlags &= (unsigned char)~(EditEditing | EditModified | EditMarked | EditPending | EditPenSelect);
    // Without the focus the mark is also pending, the same state in which FocusGained leaves a
    // text.
    editFlags |= (status & StatusCurrent) ? (unsigned char)EditMarked : (unsigned char)(EditMarked | EditPending);
    EnableCursor(false);
    DrawNow();
}

void KitString::SaveUndo() {
    // The field owns undoText, so the old copy is freed before it is replaced.
    delete[] undoText;
    undoText = copyText(text);
}

void KitString::ClearUndo() {
    delete[] undoText;
    undoText = nullptr;
}

// Esc and RevertToUndo: the undo text comes back marked whole; without one
// the field empties and edits.
void KitString::Revert(bool resetView) {
    if (undoText) {
        std::string back = undoText;
        DataSetPreserveCursor(back.c_str());
        if (resetView) firstVisible = lastVisible = cursorIndex = 0;
        // The mark is set after the text is stored, since the end comes from the length actually
        // kept, and DataSet has rewritten the flags by then.
        markStart = 0;
        markEnd = Length();
        editFlags = (unsigned char)((editFlags | EditMarked | EditPending) & ~EditEditing);
        EnableCursor(false);
    } else {
        DataSet("");
        // Esc also moves the view to the start; RevertToUndo leaves cursor and view where DataSet
        // put them.
        if (resetView) firstVisible = lastVisible = cursorIndex = 0;
        editFlags |= EditEditing;
        EnableCursor(true);
        UpdateCursorPos();
    }
    DrawNow();
}

void KitString::RevertToUndo() { Revert(false); }

// ---- scratch pad ------------------------------------------------------------------------

void KitString::CopyToScratchPad() {
    if (!(editFlags & EditMarked) || !text) return;
    KitPresentationManager* pm = Presentation();
    if (!pm) return;
    const short length = Length();
    // The mark is limited to the text that is there before bytes are copied; 2 to 5 gives 3 bytes.
    const short s = markStart < 0 ? 0 : markStart, e = markEnd > length ? length : markEnd;
    if (s >= e) return;
    pm->SetScratchPad(std::string(text + s, (std::size_t)(e - s)).c_str());
}

void KitString::DeleteMarkedText() {
    if (!IsEditable() || !(editFlags & EditMarked)) return;
    cursorPos.y = clientRect.top;
    editFlags = (unsigned char)((editFlags | EditEditing) & ~EditMarked);
    EnableCursor(true);
    const short length = Length();
    // With the whole text marked, a null text is stored and the cursor goes to the start; no rest
    // has to be joined.
    if (!text || (markStart <= 0 && markEnd >= length)) {
        StoreLine(nullptr, 0);
        cursorIndex = firstVisible = 0;
        cursorPos.x = (short)(clientRect.left + 1);
        return;
    }
    const short s = markStart < 0 ? 0 : markStart, e = markEnd > length ? length : markEnd;
    std::string rest(text, (std::size_t)s);
    rest.append(text + e);
    // Cursor and view are set before the text is stored because DataSetPreserveCursor keeps what
    // it finds: "abcdef" with 2 to 4 marked becomes "abef" with the cursor at 2.
    cursorIndex = s;
    if (firstVisible > s) firstVisible = s;
    // DataSet would clear EditModified, and with EditPending set it would mark the rest whole and
    // end editing, so the flags are put back afterwards.
    const unsigned char keep = editFlags;
    DataSetPreserveCursor(rest.c_str());
    editFlags = keep;
    AdjustVisibleString();
    // Needed even after AdjustVisibleString, which touches x just when the view has moved.
    UpdateCursorPos();
}

void KitString::PasteFromScratchPad() {
    KitPresentationManager* pm = Presentation();
    if (!pm) return;
    QDString clip;
    pm->GetClipboardText(clip);
    const int pasted = strlen_CRLF(clip.Text());
    if (pasted == 0) return;
    // A pending field counts as marked, so the paste replaces the mark instead of going in at the
    // cursor.
    if (editFlags & (EditMarked | EditPending)) {
        editFlags |= EditMarked;
        DeleteMarkedText();
    }
    std::string combined;
    if (text) {
        combined.assign(text, (std::size_t)cursorIndex);
        combined.append(clip.Text());
        combined.append(text + cursorIndex);
    } else {
        combined = clip.Text();
        cursorIndex = 0;
    }
    DataSetPreserveCursor(combined.c_str());
    // The cursor goes behind the pasted bytes, but not behind a text the maximum has cut: "xyz"
    // pasted at 2 into "abcd" with a maximum of 4 gives "abxy", and 5 becomes 4.
    cursorIndex = (short)(cursorIndex + pasted);
    if (cursorIndex > Length()) cursorIndex = Length();
    AdjustVisibleString();
    editFlags = (unsigned char)((editFlags | EditEditing) & ~(EditMarked | EditPending));
    EnableCursor(true);
    UpdateCursorPos();
    KitScreen* scr = Screen();
    if (!scr) return;
    // Groups the drawing in one outer bracket; Draw opens and closes its own inside it.
    scr->BeginDraw(this);
    DrawNow();
    scr->EndDraw();
}

// ---- drawing -----------------------------------------------------------------------------

void KitString::DrawBk(const KitRect& rect) {
    KitScreen* scr = Screen();
    if (!scr) return;
    scr->Rectangle(this, rect, KitColor(0x8410, colors[0], KitColor::Fill), 1, 0, 0);
    if (!insetFlag) return;
    KitRect r = rect;
    r -= 1;
    auto row = [&](short y, unsigned short c) { scr->Line(this, r.left, y, r.right, y, KitColor(c, c, 0), 1, 0); };
    row(r.top, 0xEF3D);
    row((short)(r.top + 1), 0xEF7D);
    row((short)(r.top + 2), 0xF7BE);
    scr->Line(this, r.left, r.top, r.left, r.bottom, KitColor(0xDEFB, 0xDEFB, 0), 1, 0);
}

void KitString::StandardBorder(unsigned short color) {
    KitScreen* scr = Screen();
    if (!scr) return;
    // The low five bits of style choose the border. Thin, raised and recessed look the same here,
    // and other values paint nothing.
    switch (style & 0x1F) {
    case BorderNone: scr->Rectangle(this, fullRect, KitColor(0xC618, color, KitColor::Fill), 0, 0, 0); break;
    case BorderThin:
    case BorderRaised:
    case BorderRecessed: DrawBk(fullRect); break;
    default: break;
    }
}

void KitString::Draw() {
    KitScreen* scr = Screen();
    if (!parent || !scr) return;
    KitColor colour(colors[2], colors[0], fillFlag ? KitColor::Fill : 0);
    scr->BeginDraw(this);
    // The cursor puts its pixels back before the field paints over them.
    HideCursor();
    scr->Rectangle(this, fullRect, colour, 0, 0, 0);
    StandardBorder(colors[0]);
    const KitRect keep = clipRect;
    // Clipping to the client keeps the sliding text off the border. The old clip must be back
    // before the children draw.
    clipRect &= clientRect;
    if (text) {
        if (editFlags & EditMarked) {
            DrawMarked();
        } else {
            scr->Rectangle(this, clientRect, colour, 0, 0, 0);
            lastVisible = GetLastVisibleChar(firstVisible);
            // lastVisible is below firstVisible when not even one character fits.
            if (lastVisible >= firstVisible) {
                // lastVisible is the offset of a character, so its size is added to reach its end:
                // 3 to 7 with one-byte characters draws 5 bytes.
                const short count = (short)(lastVisible + CharSize(lastVisible) - firstVisible);
                DrawText(KitPoint((short)(clientRect.left + 1), (short)(clientRect.top + 1)), text + firstVisible,
                         colour, font, count);
            }
        }
    }
    if ((editFlags & EditEditing) && KitInputCursor::GetCursorOwner() == this)
        if (KitTextInputCursor* c = KitTextInputCursor::mpKitTextInputCursor) {
            // The glyphs keep their blank columns before the ink, so a bar
            // right after the last letter touches it ("c" reads "d"): with
            // no letter following it stands one column on, where the field
            // has that column.
            KitPoint at = cursorPos;
            if (text && Length() > 0 && cursorIndex >= Length() && at.x < clientRect.right) ++at.x;
            c->ActivateCursor(at, 0, -1);
        }
    clipRect = keep;
    DrawChildren();
    scr->EndDraw();
}

// Paints the client in three runs: before, inside and behind the mark. It also works without Draw
// around it, as the pen and the shifted keys use it, and so sets its own clip and drawing bracket.
void KitString::DrawMarked() {
    KitScreen* scr = Screen();
    if (!scr || !text) return;
    scr->Invalidate(clientRect);
    scr->BeginDraw(this);
    const KitRect keep = clipRect;
    clipRect &= clientRect;
    HideCursor();
    KitColor normal(colors[2], colors[0], KitColor::Fill);
    KitColor selected(colors[3], colors[1], KitColor::Fill);
    scr->Rectangle(this, clientRect, normal, 0, 0, 0);
    lastVisible = GetLastVisibleChar(firstVisible);
    // When no character fits, end equals firstVisible and the three runs come out empty.
    const short end = lastVisible >= firstVisible ? (short)(lastVisible + CharSize(lastVisible)) : firstVisible;
    short x = (short)(clientRect.left + 1);
    const short y = (short)(clientRect.top + 1);
    auto run = [&](short from, short to, KitColor& c) {
        // A run is trimmed to the visible part, and x moves on by what was drawn. With 2 to 9
        // visible and 4 to 6 marked the runs are 2 to 4, 4 to 6 and 6 to 9; a mark that starts
        // left of the view leaves the first run empty.
        if (from < firstVisible) from = firstVisible;
        if (to > end) to = end;
        if (from >= to) return;
        DrawText(KitPoint(x, y), text + from, c, font, (short)(to - from));
        x = (short)(x + WidthOf(from, to));
    };
    run(firstVisible, markStart, normal);
    run(markStart, markEnd, selected);
    run(markEnd, end, normal);
    clipRect = keep;
    scr->EndDraw();
}

// ---- messages ----------------------------------------------------------------------------

void KitString::FocusGained(const KitMessage& m, bool takeUndo) {
    KitThing::Message(m);
    if (text) {
        markStart = 0;
        markEnd = Length();
        if (takeUndo) SaveUndo();
        cursorIndex = 0;
        // Marked and pending: the first key replaces the text, and the pen tap that brought the
        // focus does not place a cursor. An empty field has nothing to mark and edits at once.
        editFlags = (unsigned char)((editFlags | EditMarked | EditPending) & ~(EditEditing | EditModified));
    } else {
        cursorIndex = 0;
        editFlags = (unsigned char)((editFlags | EditEditing) & ~EditModified);
        cursorPos = KitPoint((short)(clientRect.left + 1), clientRect.top);
    }
    KitInputCursor::ICURinfo info;
    info.height = textHeight;
    if (KitTextInputCursor* c = KitTextInputCursor::Instance()) {
        // The cursor is set up for this field first and enabled second; it stays off while the
        // text is marked.
        c->InitCursor(this, KitInputCursor::ICURBar, info);
        c->enabled = (editFlags & EditEditing) ? 1 : 0;
    }
    DrawNow();
}

unsigned short KitString::Message(const KitMessage& m) {
    switch (m.type) {
    case MsgHide:
        KitThing::Message(m);
        HideCursor();
        ClearState();
        return 0;
    case MsgPointerMove:
        // Moves matter just during a drag that PenDown began by capturing the pointer.
        if (!(status & StatusOwnsPointer)) return KitThing::Message(m);
        PenMove(m);
        return 0;
    case MsgPointerDown: PenDown(m); return 0;
    case MsgPointerUp: PenUp(m); return 0;
    case MsgGainFocus: FocusGained(m, true); return 0;
    case MsgLoseFocus: {
        KitThing::Message(m);
        // Read before ClearState, which erases the flag.
        const bool modified = (editFlags & EditModified) != 0;
        if (modified) Signal(10);
        GiveUpCursor();
        ClearState();
        tapToEdit = 0;
        if (Screen()) Screen()->Invalidate(fullRect);
        Draw();
        ClearUndo();
        return 0;
    }
    case MsgParentResized:
        UpdateCursorPos();
        return KitThing::Message(m);
    case MsgKeyDown: KeyDown(m); return 0;
    case MsgCut:
        // The copy has to come first, because deleting ends the mark.
        CopyToScratchPad();
        DeleteMarkedText();
        editFlags |= EditModified;
        DrawNow();
        Signal(9);
        return 0;
    case MsgCopy: CopyToScratchPad(); return 0;
    case MsgPaste:
        if (!IsEditable()) return 0;
        PasteFromScratchPad();
        // Set after the paste, since storing the text clears the flag.
        editFlags |= EditModified;
        Signal(9);
        return 0;
    case MsgKeyCommand2:
        if (!IsEditable()) return 0;
        if (Screen()) Screen()->Invalidate(clientRect);
        DataSet("");
        // Runs the focus handling again on the emptied field. The call is virtual, so a
        // KitExpString takes its own branch and keeps its undo text.
        Message(KitMessage(MsgGainFocus, this, this));
        DrawNow();
        Signal(9);
        return 0;
    case MsgSaveInputState:
        if (m.pointer) {
            KitStringInputState state;
            state.SaveState(this, saveTexts != 0);
            // The local state ends with this block, so a clone is what gets stored.
            StoreInputState(m.pointer, state.Clone());
        }
        return 0;
    case MsgModalStart: ClearState(); return 0;
    case kSelectAllSignal: SelectAll(); return 0;
    default: return KitThing::Message(m);
    }
}

// ---- the variant that keeps its undo text -------------------------------------------------

unsigned short KitExpString::Message(const KitMessage& m) {
    switch (m.type) {
    case MsgGainFocus: FocusGained(m, false); break;
    case MsgLoseFocus:
        KitThing::Message(m);
        if (editFlags & EditModified) Signal(10);
        GiveUpCursor();
        ClearState();
        if (Screen()) Screen()->Invalidate(fullRect);
        Draw();
        break;
    default: KitString::Message(m); break;
    }
    return 0;
}

void KitExpString::SelectAll() {
    char* keep = undoText;
    // The undo text is taken out of the field so that SaveUndo in the base cannot free it. The
    // copy made there is deleted and the old one put back; if the base returns early, the delete
    // meets a null.
    undoText = nullptr;
    KitString::SelectAll();
    delete[] undoText;
    undoText = keep;
}
