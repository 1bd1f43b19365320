// A singly linked list of integers that keeps its last node for appends.
#pragma once

class IntList {
public:
    struct Node {
        int value;
        Node* next;
    };

    IntList() = default;
    ~IntList();
    IntList(const IntList&) = delete;
    IntList& operator=(const IntList&) = delete;

    // The new last node.
    Node* Append(int value);

    Node* first = nullptr;
    Node* last = nullptr;
    int count = 0;
};
