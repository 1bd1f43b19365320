/*
 * Lets a math line take part in a hot link. The window keeps its linkable content as text in a
 * linked string, which it shares with the clients it hands out; a client compares that string with
 * the clipboard of its server and takes over new data. Dragging first copies the window's text
 * into the string and attaches a client to the clipboard, and dropping a link of another type
 * pairs the two clients in a server. The row at the end puts such a window beside a link symbol
 * and keeps both heights equal.
 */
#include "apps/main/LinkableMathWindow.h"

#include "apps/main/DrawBracket.h"
#include "apps/shared/TextToMath.h"
#include "cas/kernel/QDExpression.h"
#include "core/QDClipboard.h"
#include "core/streams/QDDocument.h"
#include "core/streams/QDHotLinkServer.h"
#include "core/streams/QDWriteFile.h"
#include "mathedit/windows/MathWindowModes.h"
#include "mathedit/windows/SCWMode.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/kit/KitScreen.h"
#include "toolkit/widgets/QDMainFrame.h"
#include "toolkit/widgets/QDWindow.h"

namespace {

// The link symbol before a hot-link row's line.
constexpr short kLinkSymbolWidth = 16;
constexpr unsigned short kLinkInk = 0x0000;
constexpr unsigned short kStatusCurrentWindow = 0x0002;
// Geometry objects: nothing of them drops into a line.
constexpr int kFormatGeometryObjects = 4;

// Two interlocked rings of the link symbol at p.
void drawLinkSymbol(KitThing* on, KitPoint p) {
    // Both rings are 8 by 6 and overlap by 2 columns. For p = (10, 20) they span 10..18 by 23..29
    // and 16..24 by 25..31, so the symbol is 14 wide and fits the 16 reserved for it.
    KitScreen* scr = KitThing::Screen();
    if (!scr) return;
    const KitColor ink(kLinkInk, kLinkInk);
    scr->Rectangle(on, KitRect(p.x, static_cast<short>(p.y + 3), static_cast<short>(p.x + 8), static_cast<short>(p.y + 9)),
                   ink, 1, 0, 0);
    scr->Rectangle(on,
                   KitRect(static_cast<short>(p.x + 6), static_cast<short>(p.y + 5), static_cast<short>(p.x + 14),
                           static_cast<short>(p.y + 11)),
                   ink, 1, 0, 0);
}

} // namespace

// ---- the linked string -------------------------------------------------------

void LinkableMathString::Write(QDWriteFile& file) {
    // The type goes first so that a reader can choose the class; Read expects it to be consumed
    // already and takes only the text.
    file.WriteInt(kType);
    text.Write(file);
}

void LinkableMathString::Read(QDReadFile& file) { text.Read(file); }

void LinkableMathString::SetLinkedExpression(const QDExpression& e) { text = e.AsString(); }

// Only text is stored, so each call parses it again into a new expression.
QDExpression LinkableMathString::GetLinkedExpression() const { return QDExpression(text, 0); }

// ---- the math client -------------------------------------------------------

LinkableMathString* QDHotLinkMathClient::linkedString() const {
    // The type tag guards the static cast; a client whose object is missing or of another kind
    // gets null, which the callers handle.
    return linkedObject && linkedObject->Type() == LinkableMathString::kType
               ? static_cast<LinkableMathString*>(linkedObject)
               : nullptr;
}

// Math input is preferred to plain text. An invalid math object still counts as data and yields an
// empty string, whereas false means that there is no remote or neither format.
bool QDHotLinkMathClient::remoteText(QDString& out) {
    QDClipboard* remote = server ? server->current : nullptr;
    if (!remote) return false;
    if (remote->FormatIsAvailable(QDClipboard::FormatMathInput)) {
        CLinearMathObject math;
        remote->AsMathInput(math);
        out = math.IsValidObject() ? math->ConvertToText() : QDString("");
        return true;
    }
    if (remote->FormatIsAvailable(QDClipboard::FormatText)) return remote->AsString(out);
    return false;
}

// Returns 0 when the linked string took new data, 1 when there is nothing to read or no string to
// fill, and 2 when the remote equals what is stored. The comparison works on expressions, not on
// the raw characters.
int QDHotLinkMathClient::GetRemoteData() {
    LinkableMathString* linked = linkedString();
    QDString text;
    if (!linked || !remoteText(text)) return 1;
    const QDExpression remote(text, 0);
    if (remote.Compare(linked->GetLinkedExpression()) == 0) return 2;
    linked->SetLinkedExpression(remote);
    return 0;
}

QDClipboard* QDHotLinkMathClient::GetLocalData() {
    LinkableMathString* linked = linkedString();
    // The caller receives a new clipboard, of which no pointer is kept here.
    return new QDTextClipboard(linked ? linked->GetString() : QDString(""));
}

bool QDHotLinkMathClient::LocalDataSameAsRemote() {
    QDClipboard* remote = server ? server->current : nullptr;
    LinkableMathString* linked = linkedString();
    if (!remote || !linked) return false;
    // A remote that offers no text cannot be compared here and counts as the same; a missing
    // remote or string counts as different.
    if (!remote->FormatIsAvailable(QDClipboard::FormatText)) return true;
    QDString text;
    remote->AsString(text);
    return QDExpression(text, 0).Compare(linked->GetLinkedExpression()) == 0;
}

// The copy refers to the same linked object, so both clients see one string.
QDHotLinkClient* QDHotLinkMathClient::Clone() { return new QDHotLinkMathClient(document, linkedObject); }

// ---- the linkable window -------------------------------------------------------

LinkableMathWindow::LinkableMathWindow(KitRect& rect, bool autoSize, unsigned short id, bool readOnly)
    : MathWindowQD(rect, autoSize, id, readOnly, MathWindowSingleLine, 0x7800, 0x7800, 0, 0, 0) {
    type = KindLinkableMath;
    linked = new LinkableMathString();
}

LinkableMathWindow::~LinkableMathWindow() {
    // The string is marked, not deleted, because clients made by this window may still point to
    // it.
    if (linked.Get()) linked->MarkForDeletion();
}

// Cuts the window off from its old link: existing clients keep the old string, and the window goes
// on with an empty one. The old string has to be marked before the assignment, after which linked
// no longer leads to it.
void LinkableMathWindow::replaceLinkedString() {
    if (linked.Get()) linked->MarkForDeletion();
    linked = new LinkableMathString();
}

// Copies from window to string; UpdateMathWindow is the opposite direction. The string does not
// follow the window by itself, so this has to run before its text is handed out.
void LinkableMathWindow::UpdateLinkExpression() {
    LinkableMathString* s = LinkedString();
    if (!s) return;
    s->SetString(GetRawText(false));
    s->SetChangedByUser(true);
}

void LinkableMathWindow::UpdateMathWindow() {
    LinkableMathString* s = LinkedString();
    if (!s) return;
    CLinearMathObject object = QDString_to_LinearMathObject(s->GetString(), false, false, true);
    // If the text does not convert, the line keeps its present contents, but the selection is
    // cleared all the same.
    if (object.IsValidObject()) SetMathObject(object, true);
    UnSelectAll();
    if (status & kStatusCurrentWindow) SetCursorLocationToTextIndex(s->GetString().CharCount(), false);
}

// The window does not know its document and asks its parent, which answers through the message's
// pointer. Without a parent there is no document, and then neither client function makes a client.
QDDocument* LinkableMathWindow::GetLinkDocument() {
    if (!parent) return nullptr;
    PQDDocument document;
    KitMessage ask(MsgGetLinkDocument, parent, this);
    ask.pointer = &document;
    parent->Message(ask);
    return document.Get();
}

QDHotLinkClient* LinkableMathWindow::GetHotLinkClient() {
    QDDocument* document = GetLinkDocument();
    return document ? new QDHotLinkMathClient(document, linked.Get()) : nullptr;
}

QDHotLinkClient* LinkableMathWindow::NewHotLinkClient() {
    QDDocument* document = GetLinkDocument();
    if (!document) return nullptr;
    // Done only once a document is known, so that a failed call leaves the existing link intact.
    replaceLinkedString();
    return new QDHotLinkMathClient(document, linked.Get());
}

void LinkableMathWindow::DeleteHotLink() { replaceLinkedString(); }

void LinkableMathWindow::OnContentsChanged() { MathWindowQD::OnContentsChanged(); }

void LinkableMathWindow::OnGetDragObject(QDDragAndDropObject* drop) {
    // Has to come first, since the client attached below exposes the linked string and would
    // otherwise offer outdated text.
    UpdateLinkExpression();
    TakePendingMode();
    if (PSCMode held = mode) held->OnGetDragObject(drop);
    QDHotLinkClient* client = GetHotLinkClient();
    // Without a document the drag still works, but carries only what the mode supplied.
    if (!client) return;
    if (!drop->clipboard) drop->Replace(new QDClipboard());
    // The clipboard owns its linked object, so the previous one is deleted before the new client
    // takes its place.
    delete drop->clipboard->linkedObject;
    drop->clipboard->linkedObject = client;
}

// A link of another type is paired with a new client of this window, geometry objects are ignored,
// and everything else goes to the base class. With no drag source the transfer stays empty and the
// base class decides.
void LinkableMathWindow::DragAndDrop(const QDPoint& windowPoint) {
    KitPresentationManager* pm = Presentation();
    KitThing* source = pm ? pm->GetDragObject() : nullptr;
    QDDragAndDropObject transfer;
    if (source) {
        KitMessage ask(MsgGetDragObject, source, this);
        ask.pointer = &transfer;
        source->Message(ask);
    }
    QDClipboard* item = transfer.clipboard;
    if (item && item->FormatIsAvailable(QDClipboard::FormatHotLink)) {
        if (!(status & kStatusCurrentWindow)) MoveFocusTree(this);
        QDHotLinkClient* dropped = nullptr;
        item->AsHotLink(dropped);
        // A link between two math lines would only copy text both ways:
        // the content is dropped instead.
        QDHotLinkClient* own = dropped && dropped->Type() != QDHotLinkMathClient::kType ? NewHotLinkClient() : nullptr;
        if (!own) {
            // AsHotLink left this client with us, and no server takes it over on this path.
            delete dropped;
            MathWindowQD::DragAndDrop(windowPoint);
            return;
        }
        if (QDMainFrame* frame = QDWindow::GetMainFrame()) frame->SetUndoThing(nullptr);
        QDHotLinkServer::CreateServer(dropped, own);
        // The drop is over as after any other.
        SetNextMode(new MathSelectModeQD(this, 0));
        return;
    }
    if (item && item->FormatIsAvailable(kFormatGeometryObjects)) {
        SetNextMode(new MathSelectModeQD(this, 0));
        return;
    }
    MathWindowQD::DragAndDrop(windowPoint);
}

unsigned short LinkableMathWindow::Message(const KitMessage& m) {
    // The request is answered only if this window is the one being dragged; otherwise the base
    // class gets it.
    if (m.type == MsgGetDragObject && IsDragObject()) {
        if (m.pointer) OnGetDragObject(static_cast<QDDragAndDropObject*>(m.pointer));
        return 0;
    }
    return MathWindowQD::Message(m);
}

// ---- the hot-link row ------------------------------------------------------------

EZettelHotlinkWindowQD::EZettelHotlinkWindowQD(const KitRect& rect, unsigned short id, unsigned short style)
    : AbstractMathWindowQD(rect, style) {
    type = KindHotLinkLine;
    // Kept relative to clientRect, so that Draw finds the symbol's place again after the row has
    // moved.
    symbolOffset = KitPoint(static_cast<short>(rect.left - clientRect.left),
                            static_cast<short>(rect.top - clientRect.top + 2));
    KitRect lineRect = rect;
    lineRect.left = static_cast<short>(lineRect.left + kLinkSymbolWidth);
    textLine = new EZettelTextWindowQD(lineRect, id, style);
    Add(textLine, 0);
    KitRect inner = lineRect;
    textLine->SetMathWindow(new LinkableMathWindow(inner, true, id, false));
}

LinkableMathString* EZettelHotlinkWindowQD::GetLinkableMath() {
    // The line may hold another kind of math window, hence the checked cast and a possible null.
    auto* w = dynamic_cast<LinkableMathWindow*>(GetMathWindow());
    return w ? w->LinkedString() : nullptr;
}

void EZettelHotlinkWindowQD::Draw() {
    mainapp::BeginDraw(this);
    drawLinkSymbol(this, KitPoint(static_cast<short>(clientRect.left + symbolOffset.x),
                                  static_cast<short>(clientRect.top + symbolOffset.y)));
    if (textLine) textLine->Draw();
    mainapp::EndDraw();
}

void EZettelHotlinkWindowQD::Resize(KitRect r) {
    // Saved beforehand because KitThing::Resize changes fullRect. The text line is laid out again
    // only for a new left or right edge: a row going from 0..300 to 0..280 gives it 16..280.
    const KitRect old = fullRect;
    KitThing::Resize(r);
    if (textLine && (old.left != r.left || old.right != r.right)) {
        KitRect lineRect = r;
        lineRect.left = static_cast<short>(lineRect.left + kLinkSymbolWidth);
        textLine->Resize(lineRect);
    }
}

void EZettelHotlinkWindowQD::ResizeToFit() {
    if (!textLine) return;
    textLine->ResizeToFit();
    // Equal heights end the work here, which avoids a needless redraw.
    if (fullRect.bottom - fullRect.top == textLine->fullRect.bottom - textLine->fullRect.top) return;
    KitRect next = fullRect;
    next.bottom = textLine->fullRect.bottom;
    // The base version is called on purpose: the text line already has its size and needs no
    // second layout.
    KitThing::Resize(next);
    if (IsVisible())
        if (KitScreen* scr = Screen()) {
            scr->Invalidate(fullRect);
            Draw();
        }
}

unsigned short EZettelHotlinkWindowQD::Message(const KitMessage& m) {
    if (m.type == MathMsgResized) {
        // The row adapts before the message goes up, so the parent already finds the new height.
        ResizeToFit();
        if (parent) parent->Message(m);
        return 0;
    }
    return AbstractMathWindowQD::Message(m);
}

// Yields a copy of the inner text line, not another hot-link row; it is widened to the full row,
// taking in the space of the symbol.
EZettelTextWindowQD* EZettelHotlinkWindowQD::Clone() {
    EZettelTextWindowQD* copy = textLine ? textLine->Clone() : nullptr;
    if (copy) copy->Resize(fullRect);
    return copy;
}
