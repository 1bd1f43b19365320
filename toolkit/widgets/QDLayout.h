// A group of widgets that belong to one parent but are not always shown,
// such as the key layouts of a soft keyboard, swapped in and out of it as
// a whole. Swapped out, the group owns its widgets; swapped in, the parent
// holds them as children.
#pragma once

class KitThing;

class QDLayout {
public:
    // 0 puts the members in front of the parent's children, any other
    // value behind them.
    enum eSwapInMode { SwapInFront = 0, SwapInBehind = 1 };

    explicit QDLayout(KitThing* parent) : parent(parent) {}
    // Deletes the members while swapped out; swapped in, they are left to
    // the parent.
    virtual ~QDLayout();
    QDLayout(const QDLayout&) = delete;
    QDLayout& operator=(const QDLayout&) = delete;

    virtual void SwapIn(eSwapInMode mode, int draw);
    virtual void SwapOut(int draw);

    // At the head: members are visited in the reverse order of adding. The
    // widget is not added to the parent; null is ignored.
    void Add(KitThing* widget);
    void AddChildrenToParent(int draw);
    void AddChildrenToParentEnd(int draw);
    void RemoveChildrenFromParent(int draw);
    // Moves every member, only while swapped out.
    void Shift(short dx, short dy);

    struct Node {
        KitThing* widget;
        Node* next;
    };
    KitThing* parent;
    Node* head = nullptr;
    int swappedIn = 0;
};
