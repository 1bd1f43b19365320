/*
 * Runs the spreadsheet's one-line entry field and the window that holds it beside two buttons.
 * Keys reach the field first, which turns some into other keys or into a cancel signal queued for
 * the window. The window reports focus changes to its own parent, turns the check signal into a
 * queued Enter and hands the cancel signal upward. Undo rests on a single snapshot of text and
 * cursor, taken when focus arrives and dropped when it leaves.
 */
#include "apps/spreadsheet/QDSpreadSheetEdit.h"

#include <cstring>

#include "toolkit/kit/KitMessageQueue.h"
#include "toolkit/kit/KitScreen.h"
#include "toolkit/kit/KitTextButton.h"

namespace {

constexpr unsigned short kEntryKeyEnd = 603, kEntryKeyStart = 602, kEntryKeyUp = 606, kEntryKeyDown = 607, kEntryKeyEscape = 27;
constexpr unsigned short kEntryMsgEditOpened = 2801, kEntryMsgEditClosed = 2802;
constexpr unsigned short kEntryCheckSignal = 16168, kEntryCancelSignal = 16184;

KitMessage Key(KitThing* target, KitThing* source, unsigned short key) {
    KitMessage m(MsgKeyDown, target, source);
    m.SetKeyMessage(key);
    return m;
}

} // namespace

QDSpreadString::QDSpreadString(const KitRect& rect, unsigned short id)
    : QDKitString(rect, "", id, 0x101, kMaxLength) {}

void QDSpreadString::UpdateUndoState() {
    auto state = std::make_unique<Snapshot>();
    state->text = QDString(GetText() ? GetText() : "");
    state->cursor = cursorIndex;
    snapshot = std::move(state);
}

// Swaps the present state with the snapshot. If the field held "12" on gaining focus and now holds
// "123", the first undo shows "12" and the second shows "123" again. Without a snapshot nothing
// happens.
void QDSpreadString::Undo() {
    if (!snapshot) return;
    // The state now becomes the one the next undo goes back to.
    const std::unique_ptr<Snapshot> back = std::move(snapshot);
    // Must run after the old snapshot is moved out, since it overwrites that member, and before
    // DataSet replaces the text it records.
    UpdateUndoState();
    DataSet(back->text.Text());
    SetCursorPosByIndex(back->cursor);
    Redraw();
}

void QDSpreadString::Release() {
    QDKitString::Release();
    snapshot.reset();
}

unsigned short QDSpreadString::Message(const KitMessage& m) {
    // The base handler runs first, so the snapshot records the cursor as that handler leaves it.
    if (m.type == MsgGainFocus) {
        const unsigned short answer = QDKitString::Message(m);
        UpdateUndoState();
        return answer;
    }
    if (m.type == MsgLoseFocus) snapshot.reset();
    // In this single line, up acts as the start key and down as the end key.
    if (m.type == MsgKeyDown && (m.data == kEntryKeyUp || m.data == kEntryKeyDown))
        return QDKitString::Message(Key(this, m.source, m.data == kEntryKeyUp ? kEntryKeyStart : kEntryKeyEnd));
    // Escape never reaches the base handler. The signal is queued rather than delivered at once,
    // and is dropped when there is no queue.
    if (m.type == MsgKeyDown && m.data == kEntryKeyEscape) {
        KitMessage cancel(kEntryCancelSignal, parent, this, id);
        if (KitMessageQueue* q = MessageQueue()) q->Push(&cancel);
        return 0;
    }
    return QDKitString::Message(m);
}

// The two marks may come in either order: with five characters, marks 5 and 0 give true, while 0
// and 4 give false.
bool QDSpreadString::IsSelectAll() const {
    const size_t n = text ? std::strlen(text) : 0;
    if (!n || markStart == markEnd) return false;
    const int lo = markStart < markEnd ? markStart : markEnd;
    const int hi = markStart < markEnd ? markEnd : markStart;
    return lo == 0 && hi == static_cast<int>(n);
}

// "sin(" becomes "=sin(", while "(", "=sin(" and "sin(2" stay as they are and give false.
bool QDSpreadString::InsertFormulaChar(QDString& t) {
    const char* s = t.Text();
    const size_t n = s ? std::strlen(s) : 0;
    if (n <= 1 || s[0] == '=' || s[n - 1] != '(') return false;
    t = QDString("=") + t;
    return true;
}

// The marking test looks at the field's present text, not at s. When all of it is marked, s is
// stored without an added "=".
void QDSpreadString::AutoFormulaDataSet(const char* s) {
    QDString t(s ? s : "");
    if (!IsSelectAll()) InsertFormulaChar(t);
    DataSet(t.Text());
}

// More than a query: a text ending in "(" may be rewritten with "=" in front, and the end key then
// puts the cursor behind it. "=A1+" gives true untouched, "5+" gives false.
bool QDSpreadString::ShouldInsertCellText() {
    const char* s = text;
    const size_t n = s ? std::strlen(s) : 0;
    if (IsSelectAll() || n == 0) return false;
    if (s[0] == '=') return true;
    if (s[n - 1] != '(') return false;
    const QDString current(s);
    AutoFormulaDataSet(current.Text());
    QDKitString::Message(Key(this, this, kEntryKeyEnd));
    return true;
}

QDSpreadSheetEdit::QDSpreadSheetEdit(const KitRect& rect, unsigned short windowId) : QDWindow(rect, 0) {
    id = windowId;
    const KitRect c = clientRect;
    // Text buttons stand in for the check and cancel pictures.
    checkButton = new KitTextButton(KitRect(static_cast<short>(c.right - 63), static_cast<short>(c.top - 3),
                                            static_cast<short>(c.right - 31), c.bottom),
                                    "OK", kCheckId, 0, 0);
    cancelButton = new KitTextButton(KitRect(static_cast<short>(c.right - 31), static_cast<short>(c.top - 3),
                                             static_cast<short>(c.right + 1), c.bottom),
                                     "Esc", kCancelId, 0, 0);
    for (KitThing* b : {static_cast<KitThing*>(checkButton), static_cast<KitThing*>(cancelButton)}) {
        b->RemoveStatus(64);
        b->AddStatus(4096);
        Add(b, 0);
    }
    text = new QDSpreadString(KitRect(c.left, c.top, static_cast<short>(c.right - 64), c.bottom), kTextId);
    Add(text, 0);
}

// The base call comes first because the children are laid out from clientRect afterwards. With
// c.right at 200, the text ends at 136, the check button spans 137 to 169 and the cancel button
// 169 to 201.
void QDSpreadSheetEdit::Resize(KitRect r) {
    QDWindow::Resize(r);
    const KitRect c = clientRect;
    if (cancelButton)
        cancelButton->Resize(KitRect(static_cast<short>(c.right - 31), static_cast<short>(c.top - 1),
                                     static_cast<short>(c.right + 1), static_cast<short>(c.bottom + 1)));
    if (checkButton)
        checkButton->Resize(KitRect(static_cast<short>(c.right - 63), static_cast<short>(c.top - 1),
                                    static_cast<short>(c.right - 31), static_cast<short>(c.bottom + 1)));
    if (text) text->Resize(KitRect(c.left, c.top, static_cast<short>(c.right - 64), c.bottom));
}

unsigned short QDSpreadSheetEdit::Message(const KitMessage& m) {
    switch (m.type) {
    case MsgGainFocus: {
        const unsigned short r = QDWindow::Message(m);
        if (parent) parent->Message(KitMessage(kEntryMsgEditOpened, parent, this));
        return r;
    }
    case MsgLoseFocus:
        // The parent hears of the close before the base handles the loss; on gaining focus the
        // order is reversed.
        if (parent) parent->Message(KitMessage(kEntryMsgEditClosed, parent, this));
        return QDWindow::Message(m);
    case kEntryCheckSignal:
        if (text) {
            // An Enter for the focus owner: the field signals that its edit
            // is done.
            KitMessage enter(MsgKeyDown, nullptr, this);
            enter.SetKeyMessage(13);
            if (KitMessageQueue* q = MessageQueue()) q->Push(&enter);
        }
        return 0;
    case kEntryCancelSignal:
        return parent ? parent->Message(m) : 0;
    default:
        return QDWindow::Message(m);
    }
}

// Null empties the field. The undo snapshot is left alone, so a caller wanting undo to return to
// the new text must call UpdateUndoState itself.
void QDSpreadSheetEdit::DataSet(const char* t) {
    if (!text) return;
    text->DataSet(t ? t : "");
    if (KitScreen* s = Screen()) s->Invalidate(text->fullRect);
}

QDString QDSpreadSheetEdit::DataGet() const {
    return QDString(text && text->GetText() ? text->GetText() : "");
}

void QDSpreadSheetEdit::MakeFocus() {
    if (text) MoveFocusTree(text);
}

void QDSpreadSheetEdit::SetCursorPosByIndex(int index) {
    if (text) text->SetCursorPosByIndex(static_cast<short>(index));
}
