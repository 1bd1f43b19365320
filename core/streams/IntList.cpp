/*
 * Appending reaches the tail through last without walking the list; the destructor frees each
 * node, reading next before the delete.
 */
#include "core/streams/IntList.h"

IntList::~IntList() {
    while (first) {
        Node* node = first;
        first = node->next;
        delete node;
    }
}

IntList::Node* IntList::Append(int value) {
    Node* node = new Node{value, nullptr};
    if (last)
        last->next = node;
    else
        first = node;
    last = node;
    ++count;
    return node;
}
