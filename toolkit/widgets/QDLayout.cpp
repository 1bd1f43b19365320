/*
 * Keeps widgets in a linked list and moves them in and out of the parent together, with swappedIn
 * recording who has to delete them.
 */
#include "toolkit/widgets/QDLayout.h"

#include "toolkit/kit/KitThing.h"

QDLayout::~QDLayout() {
    while (head) {
        Node* node = head;
        head = node->next;
        // The list nodes are freed in both states, the widgets just while the group still owns
        // them.
        if (!swappedIn) delete node->widget;
        delete node;
    }
}

void QDLayout::Add(KitThing* widget) {
    if (widget) head = new Node{widget, head};
}

void QDLayout::AddChildrenToParent(int draw) {
    for (Node* n = head; n && parent; n = n->next) parent->Add(n->widget, draw);
}

void QDLayout::AddChildrenToParentEnd(int draw) {
    for (Node* n = head; n && parent; n = n->next) parent->AddToEnd(n->widget, draw);
}

void QDLayout::RemoveChildrenFromParent(int draw) {
    for (Node* n = head; n && parent; n = n->next) parent->Remove(n->widget, draw);
}

void QDLayout::SwapIn(eSwapInMode mode, int draw) {
    // A repeated call is ignored, so the members are not added to the parent twice.
    if (swappedIn) return;
    if (mode == SwapInFront) AddChildrenToParent(draw);
    else AddChildrenToParentEnd(draw);
    swappedIn = 1;
}

void QDLayout::SwapOut(int draw) {
    if (!swappedIn) return;
    RemoveChildrenFromParent(draw);
    swappedIn = 0;
}

void QDLayout::Shift(short dx, short dy) {
    // Members are moved here while they are out of the parent; once swapped in, their place is
    // left alone.
    if (swappedIn) return;
    for (Node* n = head; n; n = n->next) {
        KitRect r = n->widget->fullRect;
        r.Shift(dx, dy);
        n->widget->Resize(r);
    }
}
