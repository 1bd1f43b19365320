/*
 * Shows a tree of lines in which a folder line holds a second list and takes it as a child widget
 * only while expanded. A press or key reaches a line, which works out the action, then asks the
 * outermost list, the root, to select or signals the list it stands in. The root keeps the chosen
 * line. A handler of the selection signal may rebuild the tree; this comes back as result 2, after
 * which the old lines must not be touched. Mode 0 is the tree; in other modes presses and keys
 * don't open folders in place.
 */
#include "apps/storage/QDFileList.h"

#include <cstdio>
#include <cstring>

#include "apps/storage/LineItemVisitor.h"
#include "apps/storage/StringMatch.h"
#include "system/Messages.h"
#include "toolkit/kit/KitButtonArt.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/kit/KitScreen.h"

namespace {
constexpr unsigned short kNameColour = 0x5ACB;
// The lock glyph of locked files.
const char kLockGlyph[] = "\xEE\x7B";

// Names of different byte length never match, even as prefixes.
bool sameName(const char* a, const char* b, bool ignoreCase) {
    return std::strlen(a) == std::strlen(b) && StringMatch(a, b, ignoreCase);
}

QDLineItem* asLine(KitThing* t) { return QDFileList::IsLine(t) ? static_cast<QDLineItem*>(t) : nullptr; }

// Lines of a list only: scroll bars and other non-client children are skipped.
QDLineItem* firstLine(KitThing* list) {
    for (KitThing* c = list ? list->first : nullptr; c; c = c->next)
        if (QDLineItem* l = asLine(c)) return l;
    return nullptr;
}
QDLineItem* nextLine(KitThing* t) {
    for (KitThing* c = t->next; c; c = c->next)
        if (QDLineItem* l = asLine(c)) return l;
    return nullptr;
}
QDLineItem* previousLine(KitThing* t) {
    for (KitThing* c = t->prev; c; c = c->prev)
        if (QDLineItem* l = asLine(c)) return l;
    return nullptr;
}
QDLineItem* lastLine(KitThing* list) {
    QDLineItem* last = nullptr;
    for (QDLineItem* l = firstLine(list); l; l = nextLine(l)) last = l;
    return last;
}
} // namespace

bool QDFileList::IsLine(const KitThing* t) { return t && t->type == QDLineItem::TypeLine; }

QDFileList::QDFileList(const KitRect& rect, KitThing* ownerThing, unsigned short id, unsigned short style)
    : KitVertList(rect, id, style), owner(ownerThing) {
    type = TypeFileList;
    RemoveStatus(StatusViewport | StatusWindow);
    signalMask = (unsigned short)(signalMask & ~0x2000);
}

QDFileWindow::QDFileWindow(const KitRect& rect, KitThing* ownerThing, unsigned short id, unsigned short style)
    : QDFileList(rect, ownerThing, id, style) {
    AddStatus(StatusViewport);
}

// Climbs from list to holding line to that line's list until a list no longer hangs in a line.
// Gives null when a line stands in something other than a list, so callers test the result.
QDFileList* QDFileList::GetRoot() {
    QDFileList* list = this;
    while (list->parent && IsLine(list->parent)) {
        KitThing* up = list->parent->parent;
        if (!IsList(up)) return nullptr;
        list = static_cast<QDFileList*>(up);
    }
    return list;
}

KitThing* QDFileList::GetSelected() {
    QDFileList* root = GetRoot();
    return root ? root->selected : nullptr;
}

// Records the line and moves the focus before signalling, so handlers already see the new choice.
// A handler that sets marker to MarkerRebuilt makes this return 2, and the marker is used up; 0
// means the argument was no line.
int QDFileList::SetSelectItem(KitThing* thing) {
    QDLineItem* line = asLine(thing);
    if (!line) return 0;
    selected = line;
    MoveFocusTree(line);
    KitMessage m(QDLineItem::MsgSelected, this, line, line->id);
    Message(m);
    if (marker == MarkerRebuilt) {
        marker = 0;
        return 2;
    }
    return 1;
}

int QDFileList::SelectItem(KitThing* thing) {
    // Fetched before SetSelectItem overwrites the root's pointer, since the old line still has to
    // lose its highlight.
    KitThing* old = GetSelected();
    marker = 0;
    QDLineItem* line = asLine(thing);
    if (!line) return 0;
    // After a rebuild both the old and the new line may be gone, so nothing more is drawn.
    if (SetSelectItem(line) == 2) return 2;
    marker = 1;
    KitScreen* scr = Screen();
    if (scr) scr->BeginDraw(this);
    if (QDLineItem* was = asLine(old); was && was != line) {
        was->SetSelected(0);
        if (scr) scr->Invalidate(clientRect);
        was->Draw();
    }
    // The bit is set directly because SetSelected(1) would go through SetSelectItem again and send
    // the selection signal a second time.
    line->style |= QDLineItem::StyleSelected;
    if (scr) scr->Invalidate(clientRect);
    line->Draw();
    ScrollRectOnScreen(line->fullRect);
    if (scr) scr->EndDraw();
    marker = 0;
    return 1;
}

void QDFileList::UnSelectItem(KitThing* thing) {
    QDLineItem* line = asLine(thing);
    if (!line) return;
    line->SetSelected(0);
    if (KitScreen* scr = Screen()) scr->Invalidate(clientRect);
    line->Draw();
}

// Unlike UnSelectItem, this also empties the root's pointer, and does so even when thing is null
// or no line.
void QDFileList::ClearSelectItem(KitThing* thing) {
    if (QDLineItem* line = asLine(thing)) {
        line->SetSelected(0);
        if (KitScreen* scr = Screen()) scr->Invalidate(clientRect);
        line->Draw();
    }
    if (QDFileList* root = GetRoot()) root->selected = nullptr;
}

// Moves in display order: into an open folder, else to the next line beside it, else to the line
// after the enclosing folder. Returns 0 at the end, which the key handler uses to pass the key on.
int QDFileList::SelectNext() {
    QDLineItem* current = asLine(GetSelected());
    QDFileList* root = GetRoot();
    if (!current || !root) return 0;
    QDLineItem* to = IsOpenDirectory(current) ? firstLine(current->subList) : nextLine(current);
    if (!to)
        if (QDLineItem* folder = current->GetFolder()) to = nextLine(folder);
    return to ? root->SelectItem(to) : 0;
}

int QDFileList::SelectPrevious() {
    QDLineItem* current = asLine(GetSelected());
    QDFileList* root = GetRoot();
    if (!current || !root) return 0;
    QDLineItem* to = previousLine(current);
    // The line shown just above an entry that follows an open folder is the last one inside that
    // folder, not the folder itself.
    if (to && IsOpenDirectory(to))
        if (QDLineItem* inner = lastLine(to->subList)) to = inner;
    if (!to) to = current->GetFolder();
    return to ? root->SelectItem(to) : 0;
}

int QDFileList::SelectParent() {
    QDLineItem* current = asLine(GetSelected());
    QDFileList* root = GetRoot();
    if (!current || !root) return 0;
    // A line at the top level has no folder; SelectItem then gets null, returns 0 and leaves the
    // selection alone.
    return root->SelectItem(current->GetFolder());
}

int QDFileList::SelectLast() {
    QDFileList* root = GetRoot();
    if (!root) return 0;
    QDLineItem* to = lastLine(this);
    if (to && IsOpenDirectory(to))
        if (QDLineItem* inner = lastLine(to->subList)) to = inner;
    return root->SelectItem(to);
}

bool QDFileList::IsOpenDirectory(KitThing* thing) {
    QDLineItem* line = asLine(thing);
    return line && line->IsDirectory() && line->IsExpanded() && !line->IsEmptyDirectory();
}

// Stacks the lines without gaps from the client's top and fits the list's bottom to the last one:
// two lines of height 20 from 100 take 100 to 119 and 120 to 139, so the bottom is 139. Without
// lines the bottom falls on the client's top.
void QDFileList::PositionAndSize() {
    short y = clientRect.top;
    QDLineItem* last = nullptr;
    for (QDLineItem* l = firstLine(this); l; l = nextLine(l)) {
        const short h = l->fullRect.Height();
        l->Resize(KitRect(clientRect.left, y, clientRect.right, (short)(y + h - 1)));
        y = (short)(y + h);
        last = l;
    }
    KitRect r = fullRect;
    r.bottom = last ? last->fullRect.bottom : clientRect.top;
    KitVertList::Resize(r);
}

void QDFileList::RePositionChildren() {
    QDLineItem* l = firstLine(this);
    if (!l) return;
    // Starts from where the first line stands now rather than from the client's top, so a scrolled
    // list keeps its offset when heights change.
    short y = l->fullRect.top;
    for (; l; l = nextLine(l)) {
        const short h = l->fullRect.Height();
        l->Resize(KitRect(l->fullRect.left, y, l->fullRect.right, (short)(y + h - 1)));
        y = (short)(y + h + spacing);
    }
}

// Finds a line by whole name, a folder's contents before its next sibling. Kind 0 takes any line
// and descends only with recurse; kind 1 takes folders of this list alone, whatever recurse says;
// kind 2 takes files and descends regardless. Lines whose mode isn't 0 are compared by their
// second name unless kind is 0. Null or empty text finds nothing.
QDLineItem* QDFileList::FindString(const char* text, bool recurse, bool ignoreCase, int kind) {
    if (!text || !*text) return nullptr;
    for (QDLineItem* l = firstLine(this); l; l = nextLine(l)) {
        const char* name = l->mode != 0 && kind != 0 ? l->secondName : l->GetName();
        const bool folder = l->IsDirectory();
        if (sameName(name, text, ignoreCase) && (kind == 0 || (kind == 1) == folder) && !(kind == 2 && folder))
            return l;
        if (kind == 2 && folder && !l->IsEmptyDirectory())
            if (QDLineItem* inner = l->subList->FindString(text, recurse, ignoreCase, kind)) return inner;
        if (recurse && kind != 1 && kind != 2 && folder && !l->IsEmptyDirectory())
            if (QDLineItem* inner = l->subList->FindString(text, recurse, ignoreCase, kind)) return inner;
    }
    return nullptr;
}

unsigned short QDFileList::Message(const KitMessage& m) {
    switch (m.type) {
    case MsgClose:
        return parent ? parent->Message(m) : 0;
    case MsgShow: {
        // The plain list selects its first entry when shown; a tree has no
        // chosen line until the user picks one.
        KitThing* before = selected;
        const unsigned short r = KitVertList::Message(m);
        if (!before) selected = nullptr;
        return r;
    }
    case MsgGainFocus: {
        // The base list may pick an entry of its own while it takes the focus; the saved line is
        // put back.
        KitThing* keep = selected;
        const unsigned short r = KitVertList::Message(m);
        selected = keep;
        return r;
    }
    case MsgKeyDown:
        // Keys skip the base list's handling, since the lines do the navigation themselves.
        return KitWindow::Message(m);
    case QDLineItem::MsgExpanded:
    // The line has already changed its own height; here the lines below it are moved to match. The
    // signal ends here and isn't passed to the parent.
    case QDLineItem::MsgCollapsed: {
        KitScreen* scr = Screen();
        if (scr) scr->BeginDraw(this);
        RePositionChildren();
        CheckAutoScroll();
        Draw();
        if (scr) scr->EndDraw();
        return 0;
    }
    case QDLineItem::MsgUnchecked:
    case QDLineItem::MsgChecked:
    case QDLineItem::MsgSelected:
    case QDLineItem::MsgParentFolder:
        // The tree's notifications travel up to the owner.
        return parent ? parent->Message(m) : 0;
    default:
        return KitVertList::Message(m);
    }
}

QDLineItem::QDLineItem(const char* name, unsigned short id, unsigned short style)
    : KitWindow(style), KitTextThing((unsigned short)(style & 0x2000), 6) {
    Init(name, id, style);
}

QDLineItem::QDLineItem(const char* name, unsigned short id, long long bytes, unsigned short style,
                       unsigned char flags)
    : KitWindow(style), KitTextThing((unsigned short)(style & 0x2000), 6), size(bytes), displayFlags(flags) {
    Init(name, id, style);
}

QDLineItem::QDLineItem(const char* name, unsigned short id, long long bytes, unsigned short style,
                       const char* second, int lineMode, int, unsigned char flags)
    : KitWindow(style), KitTextThing((unsigned short)(style & 0x2000), 6), size(bytes), mode(lineMode),
      displayFlags(flags) {
    Init(name, id, style);
    if (second) std::snprintf(secondName, sizeof secondName, "%s", second);
    SetFileSize(bytes);
}

void QDLineItem::Init(const char* name, unsigned short lineId, unsigned short lineStyle) {
    id = lineId;
    type = TypeLine;
    RemoveStatus(StatusViewport | StatusWindow);
    // A line keeps the focus it is given: an open folder would otherwise
    // pass it on to the first line of its list.
    status |= StatusKeepsChildFocus;
    style = lineStyle;
    // The text must be set before the height and width below are measured from it.
    DataSet(name ? name : "");
    const short h = RowHeight();
    fullRect = KitRect(0, 0, (short)(TextWidth(GetName(), GetFont()) + 2), (short)(h - 1));
    InitClient();
}

QDLineItem::~QDLineItem() {
    // An expanded folder holds its list as a child; the toolkit deletes it
    // with the children.
    if (subList && subList->parent != this) delete subList;
}

// Text height plus 8 pixels of margin. Without text the present height stands, at least 1, so a
// row never has zero height.
short QDLineItem::RowHeight() const {
    const char* t = GetText();
    if (!t || !*t) return (short)std::max<int>(fullRect.Height(), 1);
    return (short)(TextHeight(t, const_cast<QDLineItem*>(this)->GetFont()) + 8);
}

short QDLineItem::DefaultHeight() const {
    const char* t = GetText();
    return (short)(t && *t ? RowHeight() - 9 : 0);
}

// The line's own row. For an expanded folder fullRect also covers the nested list, so drawing and
// hit tests use this instead.
KitRect QDLineItem::DefaultRect() const {
    KitRect r = fullRect;
    r.bottom = (short)(r.top + RowHeight() - 1);
    return r;
}

short QDLineItem::TextLeft() const {
    // With a check box, an expander and indent 1, text starts at 30 + 2 * Unit from the left edge;
    // without both and at indent 0, at 6.
    return (short)(fullRect.left + ((displayFlags & NoCheckBox) ? 6 : 30) + ((displayFlags & NoExpander) ? 0 : Unit) +
                   Unit * indent);
}

void QDLineItem::SetLocked(int on) {
    // The lock shares its byte with the press state, so code that resets a press must keep
    // LockedMark.
    pressFlags = (unsigned char)((on & 1) ? (pressFlags | LockedMark) : (pressFlags & ~LockedMark));
}

void QDLineItem::SetChecked(int on) {
    style = (unsigned short)(on ? (style | StyleChecked) : (style & ~StyleChecked));
}

int QDLineItem::IsDirectoryChecked() {
    if (!subList) return 0;
    IsCheckedVisitor v(subList);
    return v.GetCheckFlag();
}

// In mode 0 a folder passes its check down to every line below it, collapsed ones included; in
// other modes only the line itself changes. Nothing is drawn or signalled here, which is left to
// the caller.
void QDLineItem::SetItemChecked(int on) {
    SetChecked(on);
    if (!subList || mode != 0) return;
    if (on) {
        CheckAllVisitor v(subList);
        v.ApplyToContainer(subList);
    } else {
        UnCheckAllVisitor v(subList);
        v.ApplyToContainer(subList);
    }
}

void QDLineItem::ToggleCheck() {
    KitScreen* scr = Screen();
    if (scr) scr->BeginDraw(this);
    SetItemChecked(!IsChecked());
    DrawLine();
    if (scr) scr->EndDraw();
}

void QDLineItem::ToggleSelect() {
    SetSelected(!IsSelected());
    KitScreen* scr = Screen();
    if (scr) scr->BeginDraw(this);
    if (scr) scr->Invalidate(clientRect);
    Draw();
    if (scr) scr->EndDraw();
}

void QDLineItem::OnSelect() {
    if (QDFileList* root = GetRoot()) root->SelectItem(this);
}

void QDLineItem::OnToggleCheck() { Notify(IsChecked() ? MsgChecked : MsgUnchecked); }

void QDLineItem::OnToggleExpand() { Notify(IsExpanded() ? MsgCollapsed : MsgExpanded); }

unsigned short QDLineItem::SendListSignal(int n) { return Notify((unsigned short)(128 + n)); }

QDFileList* QDLineItem::GetRoot() {
    QDFileList* list = GetList();
    return list ? list->GetRoot() : nullptr;
}

QDLineItem* QDLineItem::GetFolder() {
    QDFileList* list = GetList();
    // Goes through the list's owner and not its parent, so the folder is found even while it is
    // collapsed and its list is out of the widget tree.
    return list ? asLine(list->owner) : nullptr;
}

const char* QDLineItem::GetFolderName() {
    if (IsDirectory()) return "";
    QDLineItem* folder = GetFolder();
    return folder ? folder->GetName() : "";
}

// Clearing only drops the highlight bit; the root's pointer stays. Setting also records the line
// in the root and signals it, so the result can be 2.
int QDLineItem::SetSelected(int on) {
    if (!on) {
        style = (unsigned short)(style & ~StyleSelected);
        return 1;
    }
    style |= StyleSelected;
    QDFileList* root = GetRoot();
    if (!root) return 1;
    return root->SetSelectItem(this);
}

int QDLineItem::SetSelectedEx(int, int on) {
    if (!on) {
        SetSelected(0);
        return 1;
    }
    return SetSelected(1) == 2 ? 2 : 1;
}

void QDLineItem::SetDirectory(QDFileList* list) {
    subList = list;
    if (list) list->owner = this;
}

// Opens or closes the folder by changing its height, hooking or unhooking the nested list, and
// signalling the holding list so that it moves the lines below. The highlight is taken off
// meanwhile and restored at the end, which sends the selection signal again. Opening an empty
// folder sets the bit but lays it out as closed.
int QDLineItem::SetExpanded(int on) {
    style = (unsigned short)(on ? (style | StyleExpanded) : (style & ~StyleExpanded));
    const bool wasSelected = IsSelected();
    style = (unsigned short)(style & ~StyleSelected);
    if (subList && on && !IsEmptyDirectory()) {
        KitRect r = fullRect;
        r.bottom = (short)(r.top + RowHeight() - 1 + subList->fullRect.Height());
        KitWindow::Resize(r);
        if (subList->parent != this) Add(subList, 0);
        // Moves the list to just below the row. With the line's top at 50, a row height of 24 and
        // a list 40 high at top 0, dy is 74: the list covers 74 to 113, and 113 is also the line's
        // new bottom.
        const short dy = (short)(fullRect.top + RowHeight() - subList->fullRect.top);
        KitRect s = subList->fullRect;
        s.top = (short)(s.top + dy);
        s.bottom = (short)(s.bottom + dy);
        s.left = fullRect.left;
        s.right = fullRect.right;
        subList->Resize(s);
        subList->PositionAndSize();
        Notify(MsgExpanded);
    } else if (subList) {
        if (subList->parent == this) {
            if (KitPresentationManager* pm = Presentation()) pm->NullInput(subList);
            Remove(subList, 0);
        }
        KitWindow::Resize(DefaultRect());
        Notify(MsgCollapsed);
    }
    if (!wasSelected) return 0;
    if (mode != 0) return SetSelectedEx(0, 1);
    SetSelected(1);
    return 0;
}

void QDLineItem::OnExpanded(int on) {
    KitScreen* scr = Screen();
    if (scr) scr->BeginDraw(this);
    // Result 2 means the tree was rebuilt during the reselection, so this line must not be drawn;
    // the screen was fetched beforehand for the same reason.
    if (SetExpanded(on) != 2) Draw();
    if (scr) scr->EndDraw();
}

void QDLineItem::ToggleExpanded() { OnExpanded(!IsExpanded()); }

// Makes the number and unit texts, cutting fractions off: 9999 stays 9999, 10000 becomes 9 in
// units of 1024, 1048575 becomes 1023 and 1048576 becomes 1 in the next unit. From 0x40000000 on,
// dashes are shown. The raw size is kept even when the second name hides it, so ChangeDispType can
// make the texts again.
void QDLineItem::SetFileSize(long long bytes) {
    size = bytes;
    if (displayFlags & ShowSecondName) {
        sizeText[0] = unitText[0] = 0;
        return;
    }
    const char* unit = " ";
    long long shown = bytes;
    if (bytes <= 9999) {
    } else if (bytes <= 0xFFFFF) {
        shown = bytes / 1024;
        unit = GetLangText(1026);
    } else if (bytes <= 0x3FFFFFFF) {
        shown = bytes / 1048576;
        unit = GetLangText(1027);
    } else {
        std::snprintf(sizeText, sizeof sizeText, "---");
        std::snprintf(unitText, sizeof unitText, "G");
        return;
    }
    // A negative size would not fit the text: it shows as none.
    if (bytes < 0)
        sizeText[0] = 0;
    else
        std::snprintf(sizeText, sizeof sizeText, "%lld", shown);
    std::snprintf(unitText, sizeof unitText, "%s", unit);
}

// Replaces the shown text but not the stored number, so a later ChangeDispType shows the number
// again.
void QDLineItem::SetFileSize(const char* text) {
    std::snprintf(sizeText, sizeof sizeText, "%s", text ? text : "");
    std::snprintf(unitText, sizeof unitText, " ");
}

void QDLineItem::ChangeDispType() {
    displayFlags ^= ShowSecondName;
    SetFileSize(size);
}

unsigned short QDLineItem::Notify(unsigned short t) {
    QDFileList* list = GetList();
    if (!list) return 0;
    KitMessage m(t, list, this, id);
    return list->Message(m);
}

// Draws the row alone, whereas Draw also paints the nested list of an open folder.
void QDLineItem::Redraw() {
    KitScreen* scr = Screen();
    if (scr) scr->BeginDraw(this);
    DrawLine();
    if (scr) scr->EndDraw();
}

void QDLineItem::Draw() {
    KitScreen* scr = Screen();
    if (!scr || !parent) return;
    scr->BeginDraw(this);
    DrawLine();
    DrawChildren();
    scr->EndDraw();
}

// Paints background, highlight, check box, expander or lock, name and size, in that order, as each
// goes on top of the one before.
void QDLineItem::DrawLine() {
    KitScreen* scr = Screen();
    if (!scr) return;
    // Screen coordinates throughout: the R forms would move them by the
    // client's corner once more.
    const KitRect row = DefaultRect();
    scr->Invalidate(row);
    scr->Rectangle(this, row, KitColor(0xFFFF, 0xFFFF, KitColor::Fill), 0, 0, 0);
    const bool selectedLine = IsSelected();
    if (selectedLine) scr->InversionBkQD(this, row);
    // The check box: a folder's box follows its lines in tree mode.
    KitBitmap* box = IsChecked() ? &gbCheckBoxOnBitmap : &gbCheckBoxOffBitmap;
    if (IsDirectory() && !IsEmptyDirectory()) {
        bool c = IsChecked();
        const int s = IsDirectoryChecked();
        // Drawing also corrects state: a folder marked checked loses its mark once some line below
        // it isn't checked. With one of three files unchecked the flag is -1, so the mark goes and
        // the dimmed box shows; with none checked the plain empty box shows.
        if (c && s != 1 && mode == 0) {
            SetChecked(0);
            c = false;
        }
        box = c ? &gbCheckBoxOnBitmap : &gbCheckBoxOffBitmap;
        if (s != 0 && !c && mode == 0) box = &gbCheckBoxOnDisBitmap;
    }
    const short textHeight = (short)(RowHeight() - 8);
    const short centre = (short)(GetText() && *GetText() ? (textHeight + 7) / 2 : 4);
    const short boxX = CheckLeft();
    const short iconY = (short)(row.top + centre - box->height / 2 + ((displayFlags & NoCheckBox) ? 2 : 1));
    if (!(displayFlags & NoCheckBox)) scr->Bitmap(this, KitPoint(boxX, iconY), box, 0, 0);
    KitColor ink(selectedLine ? 0x0000 : kNameColour, 0xFFFF, 0);
    const bool withBox = !(displayFlags & NoCheckBox);
    if (!(displayFlags & NoExpander)) {
        if (IsDirectory()) {
            // The expander: a box with a minus (open) or a plus (closed).
            const short x = (short)(boxX + (withBox ? 29 : 3)), y = (short)(iconY + 6);
            KitColor frame(kNameColour, 0xFFFF, 0);
            scr->Rectangle(this, KitRect(x, y, (short)(x + 11), (short)(y + 11)), frame, 1, 0, 0);
            scr->Line(this, (short)(x + 3), (short)(y + 6), (short)(x + 8), (short)(y + 6), frame, 1, 0);
            if (!IsExpanded()) scr->Line(this, (short)(x + 6), (short)(y + 3), (short)(x + 6), (short)(y + 8), frame, 1, 0);
        } else if (IsLocked()) {
            DrawText(KitPoint((short)(boxX + (withBox ? 25 : 11)), (short)(iconY + 4)), kLockGlyph, ink, GetFont(), -1);
        }
    }
    const char* name = (displayFlags & ShowSecondName) ? secondName : GetName();
    DrawText(KitPoint(TextLeft(), (short)(row.top + 4)), name, ink, GetFont(), -1);
    if (!IsDirectory() && !(displayFlags & ShowSecondName) && sizeText[0]) {
        // Numbers end at 267 pixels from the line's left edge and units start there, which lines
        // up both columns whatever the digits.
        const short right = (short)(fullRect.left + 320 - 53);
        DrawText(KitPoint((short)(right - TextWidth(sizeText, GetFont())), (short)(row.top + 4)), sizeText, ink,
                 GetFont(), -1);
        if (unitText[0]) DrawText(KitPoint(right, (short)(row.top + 4)), unitText, ink, GetFont(), -1);
    }
}

// A press selects the line and acts at once, but the owner hears of a check or expansion only on
// release. Keys act and notify in one step.
unsigned short QDLineItem::Message(const KitMessage& m) {
    switch (m.type) {
    case MsgClose:
        return parent ? parent->Message(m) : 0;
    case MsgPointerDown: {
        QDFileList* root = GetRoot();
        if (!root) return 0;
        pressFlags = (unsigned char)((pressFlags & LockedMark) | Pressed);
        const KitPoint p = m.point;
        const bool flatNoBox = mode != 0 && (displayFlags & NoCheckBox);
        const short boxLeft = CheckLeft(), boxRight = (short)(fullRect.left + Unit * (indent + 1) + 4);
        const KitRect row = DefaultRect();
        if (!flatNoBox) {
            if (p.x >= boxLeft && p.x <= boxRight && p.y >= row.top && p.y <= row.bottom) pressFlags |= PressCheck;
            const short expandRight =
                (short)(fullRect.left + 30 + ((displayFlags & NoExpander) ? 0 : Unit) + Unit * indent);
            // Without a check box, the area it would take serves as the expander, so the check hit
            // just found is read as an expander hit.
            const bool onExpander = (displayFlags & NoCheckBox)
                                        ? (pressFlags & PressCheck) != 0
                                        : p.x > boxRight && p.x <= expandRight && p.y >= row.top && p.y <= row.bottom;
            if (IsDirectory() && onExpander) pressFlags |= PressExpand;
        }
        // An expander hit outranks the check box. A press elsewhere on a line that is already
        // selected toggles its check, while the first press only selects; this must be decided
        // before SelectItem below changes the selection.
        if (mode == 0 || (!IsDirectory() && !(displayFlags & NoCheckBox))) {
            if (pressFlags & PressExpand)
                pressFlags &= (unsigned char)~PressCheck;
            else if (!(pressFlags & PressCheck) && IsSelected())
                pressFlags |= PressCheck;
        }
        if (mode != 0) {
            pressFlags &= (unsigned char)~PressExpand;
            if (displayFlags & NoCheckBox)
                pressFlags &= (unsigned char)~PressCheck;
            else if (pressFlags & PressCheck)
                suppressFolderEntry = 1;
        }
        // The line may no longer exist after a rebuild, so none of its members are touched from
        // here on.
        if (root->SelectItem(this) == 2) return 0;
        if (pressFlags & PressCheck)
            ToggleCheck();
        else if (pressFlags & PressExpand)
            ToggleExpanded();
        if (mode != 0) suppressFolderEntry = 0;
        return 0;
    }
    case MsgPointerUp:
        if (!(pressFlags & Pressed)) return 0;
        if (pressFlags & PressCheck)
            Notify(IsChecked() ? MsgChecked : MsgUnchecked);
        else if (pressFlags & PressExpand)
            Notify(IsExpanded() ? MsgExpanded : MsgCollapsed);
        pressFlags = (unsigned char)(pressFlags & LockedMark);
        return 0;
    case MsgPointerEnter:
    case MsgPointerExit:
        // Dragging off the line takes the toggle back and returning repeats it: an empty box is
        // checked on press, empty on exit and checked again on entry. Release reports whichever
        // state is left.
        if ((pressFlags & Pressed) && (pressFlags & PressCheck)) ToggleCheck();
        return 0;
    case MsgKeyDown: {
        QDFileList* root = GetRoot();
        if (!root) return 0;
        switch (m.data) {
        case 42:
            ToggleCheck();
            Notify(IsChecked() ? MsgChecked : MsgUnchecked);
            return 0;
        case 43:
        case 45:
            if (mode != 0 && (displayFlags & NoCheckBox)) return 0;
            SetItemChecked(m.data == 43);
            Redraw();
            Notify(m.data == 43 ? MsgChecked : MsgUnchecked);
            return 0;
        case 602: {
            // The first line, past a scroll bar at the front.
            KitThing* to = root->first;
            if (to && to->type == 7) to = to->next;
            root->SelectItem(to);
            return 0;
        }
        case 603:
            root->SelectLast();
            return 0;
        case 606:
            root->SelectPrevious();
            return 0;
        case 607:
            // At the last line the key goes on to the base window, unlike the upward key, which is
            // used up at the first line.
            if (root->SelectNext()) return 0;
            return KitWindow::Message(m);
        case 608:
            // In the other modes the parent folder is the owner's business; in the tree this key
            // closes a folder or moves from a file to its folder.
            if (mode != 0) return Notify(MsgParentFolder);
            if (IsDirectory())
                OnExpanded(0);
            else
                root->SelectParent();
            return 0;
        case 609:
            if (!IsDirectory()) return 0;
            if (mode == 0)
                OnExpanded(1);
            else if (IsSelected())
                root->SelectItem(this);
            return 0;
        default:
            return KitWindow::Message(m);
        }
    }
    case MsgExpanded:
    case MsgCollapsed:
        Redraw();
        return 0;
    default:
        return KitWindow::Message(m);
    }
}
