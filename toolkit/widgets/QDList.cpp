/*
 * Keeps untyped pointers in a singly linked ring entered through last, whose next is the first
 * node, so both ends are reached without a walk. LinkAfter and Unlink do the linking and carry
 * last and count along; Unlink also needs the node before, which FindNode supplies. An empty list
 * has a null last and a count of 0. The iterator walks the same ring and clears its current node
 * once the last element has been handed out.
 */
#include "toolkit/widgets/QDList.h"

QDList::QDList(void* p) {
    last = new slink{nullptr, p};
    last->next = last;
    count = 1;
}

QDList::~QDList() { Clear(); }

void QDList::Clear() {
    if (!last) return;
    slink* node = last;
    do {
        // Read before the delete, as the node's own link is gone afterwards.
        slink* next = node->next;
        delete node;
        node = next;
    } while (node != last);
    last = nullptr;
    count = 0;
}

void QDList::LinkAfter(slink* node, void* p) {
    auto* fresh = new slink{nullptr, p};
    if (!last) {
        fresh->next = fresh;
        last = fresh;
    } else {
        fresh->next = node->next;
        node->next = fresh;
        // Only a node put behind the last one becomes the new last; this is how Append grows the
        // list.
        if (node == last) last = fresh;
    }
    ++count;
}

int QDList::Insert(void* p) {
    if (!p) return 0;
    if (!last) {
        LinkAfter(nullptr, p);
        return 0;
    }
    // The front lies behind last in the ring, but last must not move here, so LinkAfter(last, p)
    // would not do.
    auto* fresh = new slink{last->next, p};
    last->next = fresh;
    ++count;
    return 0;
}

int QDList::Append(void* p) {
    if (p) LinkAfter(last, p);
    return 0;
}

void* QDList::Head() const { return last ? last->next->data : nullptr; }

void* QDList::Tail() const { return last ? last->data : nullptr; }

slink* QDList::FindNode(void* p, slink** before) const {
    if (!last) return nullptr;
    slink* previous = last;
    for (slink* node = last->next;; node = node->next) {
        if (node->data == p) {
            if (before) *before = previous;
            return node;
        }
        if (node == last) return nullptr;
        previous = node;
    }
}

void QDList::Unlink(slink* node, slink* before) {
    // A node that is its own predecessor is the only element.
    if (node == before) {
        last = nullptr;
    } else {
        before->next = node->next;
        if (node == last) last = before;
    }
    delete node;
    --count;
}

void* QDList::Get() {
    if (!last) return nullptr;
    slink* node = last->next;
    void* p = node->data;
    Unlink(node, last);
    return p;
}

void* QDList::Pop() {
    if (!last) return nullptr;
    void* p = last->data;
    slink* before = nullptr;
    // The search starts at the front: for A, B, A this unlinks the first A and leaves B, A.
    if (slink* node = FindNode(p, &before)) Unlink(node, before);
    return p;
}

void QDList::Remove(void* p) {
    slink* before = nullptr;
    if (slink* node = FindNode(p, &before)) Unlink(node, before);
}

void QDList::InsertBefore(void* before, void* p) {
    if (!p) return;
    if (!before) {
        Append(p);
        return;
    }
    slink* previous = nullptr;
    if (FindNode(before, &previous)) LinkAfter(previous, p);
    else Insert(p);
}

void QDList::InsertAfter(slink* node, void* p) {
    if (!p) return;
    LinkAfter(node && last ? node : last, p);
}

bool QDList::InsertAfter(void* after, void* p) {
    if (!p) return false;
    if (!after) {
        Insert(p);
        return false;
    }
    // The walk stops short of the last node; a match there ends in the append below, which is the
    // same place, and gives true.
    for (slink* node = First(); node && node != last; node = node->next)
        if (node->data == after) {
            LinkAfter(node, p);
            return false;
        }
    LinkAfter(last, p);
    return true;
}

bool QDList::Replace(void* old, void* p) {
    if (!old || !p || !last) return false;
    slink* node = last->data == old ? last : FindNode(old, nullptr);
    if (!node) return false;
    node->data = p;
    return true;
}

bool QDList::Contains(void* p) const { return FindNode(p, nullptr) != nullptr; }

void* QDList::operator[](int i) const {
    if (!last || i >= count) return nullptr;
    slink* node = last->next;
    for (int k = 0; k < i; ++k) node = node->next;
    return node->data;
}

void* QDListIterator::Head() {
    // A null current means an empty list at construction or a finished pass, so a second pass
    // needs a new iterator.
    if (!list || !current || !list->last) return nullptr;
    current = list->last->next;
    void* p = current->data;
    if (current == list->last) current = nullptr;
    return p;
}

void* QDListIterator::Next() {
    if (!current) return nullptr;
    current = current->next;
    void* p = current->data;
    if (!list || current == list->last) current = nullptr;
    return p;
}
