/*
 * Walks trees of lines to check, clear, remove, resize or search them. A walk descends through
 * each line's subList pointer, so it reaches lists that are not hung in the widget tree, and hands
 * each child to Apply, which filters out everything but lines before calling ApplyToLine. Results
 * gather in the visitor's own fields, so a reading visitor serves for one walk.
 */
#include "apps/storage/LineItemVisitor.h"

#include "apps/storage/QDFileList.h"
#include "apps/storage/StringMatch.h"
#include "toolkit/kit/KitMessageQueue.h"

namespace {
QDLineItem* visitedLine(KitThing* t) { return QDFileList::IsLine(t) ? static_cast<QDLineItem*>(t) : nullptr; }
} // namespace

int KitContainerVisitor::ApplyToContainer(KitThing* thing) {
    for (KitThing* child = thing ? thing->first : nullptr; child;) {
        KitThing* following = child->next;
        if (child->first) ApplyToContainer(child);
        Apply(child);
        child = following;
    }
    return 0;
}

int LineItemVisitor::Apply(KitThing* thing) {
    QDLineItem* line = visitedLine(thing);
    return line ? ApplyToLine(line) : 0;
}

int LineItemVisitor::ApplyToContainer(KitThing* list) {
    for (KitThing* child = list ? list->first : nullptr; child;) {
        KitThing* following = child->next;
        if (QDLineItem* line = visitedLine(child); line && line->subList) {
            // Nested lists follow the width of the list they hang in.
            QDFileList* sub = line->subList;
            KitRect r(sub->clientRect.left, sub->clientRect.top, list->clientRect.right, sub->clientRect.bottom);
            // Only the right edge changes. The qualified call runs the plain window resize and
            // bypasses any override in the list classes.
            sub->KitWindow::Resize(r);
            ApplyToContainer(sub);
        }
        Apply(child);
        child = following;
    }
    return 0;
}

void LineItemVisitor::RemoveLineItem(KitThing* thing) {
    if (!thing) return;
    // Unlinking comes first, while the parent pointer is still valid; queued messages must go
    // before the delete or they would name a destroyed widget.
    if (thing->parent) thing->parent->Remove(thing, 0);
    if (KitMessageQueue* q = KitThing::MessageQueue()) q->Purge(thing);
    delete thing;
}

int IsCheckedVisitor::ApplyToLine(QDLineItem* line) {
    if (!firstSelected && line->IsSelected()) firstSelected = line;
    const bool checked = line->IsChecked();
    if (checked && !line->IsDirectory()) checkedFile = 1;
    // -2 means no line seen yet. The first line sets 1 or 0, a differing one turns it to -1, and
    // that sticks: checked, unchecked, checked gives 1, -1, -1.
    if (state == -2)
        state = checked ? 1 : 0;
    else if (state != -1 && state != (checked ? 1 : 0))
        state = -1;
    return 0;
}

void IsCheckedVisitor::Walk() {
    // The walk runs once and its answers are a snapshot; after checks change, a new visitor is
    // needed.
    if (walked) return;
    walked = 1;
    ApplyToContainer(container);
}

bool IsCheckedVisitor::HasCheck() {
    Walk();
    return state == 1 || state == -1;
}

int IsCheckedVisitor::GetCheckFlag() {
    Walk();
    return state == -2 ? 0 : state;
}

bool IsCheckedVisitor::HasNonDirectory() {
    Walk();
    return checkedFile != 0;
}

int CheckAllVisitor::ApplyToLine(QDLineItem* line) {
    line->SetItemChecked(1);
    return 0;
}

int UnCheckAllVisitor::ApplyToLine(QDLineItem* line) {
    line->SetItemChecked(0);
    return 0;
}

int ClearAllVisitor::ApplyToLine(QDLineItem* line) {
    RemoveLineItem(line);
    return 0;
}

int ResizeLineVisitor::ApplyToContainer(KitThing* list) {
    Apply(list);
    LineItemVisitor::ApplyToContainer(list);
    return 1;
}

int ResizeLineVisitor::ApplyToLine(QDLineItem* line) {
    if (!line->parent) return 0;
    const KitRect& c = line->parent->clientRect;
    KitRect r = line->fullRect;
    r.right = static_cast<short>(r.left + (c.right - c.left + 1));
    line->KitWindow::Resize(r);
    return 0;
}

SearchVisitor::SearchVisitor(KitThing* list, KitThing* from, const char* what, int second)
    : LineItemVisitor(list), start(from), text(what ? what : ""), useSecondName(second) {}

int SearchVisitor::ApplyToContainer(KitThing* list) {
    for (KitThing* child = list ? list->first : nullptr; child;) {
        KitThing* following = child->next;
        Apply(child);
        if (QDLineItem* line = visitedLine(child); line && line->subList) ApplyToContainer(line->subList);
        child = following;
    }
    return 0;
}

int SearchVisitor::ApplyToLine(QDLineItem* line) {
    // Lines are passed over up to and including start, so repeating a search from the last hit
    // moves on. A null start searches from the first line.
    if (start) {
        if (line == start) start = nullptr;
        return 0;
    }
    // The walk isn't cut short after a hit; this keeps the first one.
    if (hit) return 0;
    QDString name(useSecondName ? line->secondName : line->GetName());
    QDString wanted(text);
    name.LowerCase();
    wanted.LowerCase();
    if (StringPosition(name.Text(), wanted.Text(), false) < 0) return 0;
    hit = line;
    return 1;
}

void ShiftThing(KitThing* thing, short dx, short dy) {
    if (!thing) return;
    KitRect r = thing->fullRect;
    r.left = static_cast<short>(r.left + dx);
    r.right = static_cast<short>(r.right + dx);
    r.top = static_cast<short>(r.top + dy);
    r.bottom = static_cast<short>(r.bottom + dy);
    thing->Resize(r);
}
