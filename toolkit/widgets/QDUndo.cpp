#include "toolkit/widgets/QDUndo.h"

#include "toolkit/widgets/QDMainFrame.h"
#include "toolkit/widgets/QDWindow.h"

void QDUndoThing::ActivateUndo() {
    if (QDMainFrame* frame = QDWindow::GetMainFrame())
        frame->SetUndoThing(this);
}

QDUndoThing::~QDUndoThing() {
    if (QDMainFrame* frame = QDWindow::GetMainFrame())
        frame->ReleaseUndoThing(this);
}

QDUndoGroup::~QDUndoGroup() {
    while (items) {
        Node* node = items;
        items = node->next;
        if (!node->item->HasOwner())
            delete node->item;
        delete node;
    }
}

void QDUndoGroup::Add(QDUndoThing* item) {
    if (item)
        items = new Node{item, items};
}

int QDUndoGroup::Length() const {
    int n = 0;
    for (const Node* node = items; node; node = node->next)
        ++n;
    return n;
}

void QDUndoGroup::Reverse() {
    Node* reversed = nullptr;
    while (items) {
        Node* node = items;
        items = node->next;
        node->next = reversed;
        reversed = node;
    }
    items = reversed;
}

void QDUndoGroup::Undo() {
    QDMainFrame* frame = QDWindow::GetMainFrame();
    const bool wasCurrent = frame && frame->UndoThing() == this;
    undoing = true;
    for (Node* node = items; node; node = node->next)
        node->item->Undo();
    Reverse();
    undoing = false;
    // An item may have made itself the current one while it ran; the group
    // takes its place back, which also drops that item.
    frame = QDWindow::GetMainFrame();
    if (wasCurrent && frame)
        frame->SetUndoThing(this);
    // A release that came during the walk is carried out now, unless the
    // group is current again and so still wanted.
    if (releasePending) {
        releasePending = false;
        if (!(frame && frame->UndoThing() == this))
            releaseNow();
    }
}

void QDUndoGroup::Release() {
    // Freeing the nodes under the running walk would leave it on freed
    // memory.
    if (undoing) {
        releasePending = true;
        return;
    }
    releaseNow();
}

void QDUndoGroup::releaseNow() {
    Reverse();
    while (items) {
        Node* node = items;
        items = node->next;
        node->item->Release();
        if (!node->item->HasOwner())
            delete node->item;
        delete node;
    }
}
