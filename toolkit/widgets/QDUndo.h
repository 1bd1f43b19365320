// Single-level undo: the main frame holds at most one current undo item and
// the Undo command calls its Undo. A group bundles the items of one command;
// undoing the group again redoes the command.
#pragma once

class QDUndoThing {
public:
    QDUndoThing() = default;
    QDUndoThing(const QDUndoThing&) = delete;
    QDUndoThing& operator=(const QDUndoThing&) = delete;

    virtual void Undo() = 0;
    // An item without owner is deleted by whoever drops it.
    virtual bool HasOwner() { return true; }
    // Called when the item stops being the current undo item.
    virtual void Release() {}
    // Makes the item the main frame's current undo item.
    virtual void ActivateUndo();
    // Forgets the item in the main frame. The frame's calls then reach this
    // base's Release and HasOwner, which delete nothing.
    virtual ~QDUndoThing();
};

class QDUndoGroup : public QDUndoThing {
public:
    QDUndoGroup() = default;
    // Deletes the items that report no owner.
    ~QDUndoGroup() override;

    // A null item is ignored; the newest item is undone first.
    void Add(QDUndoThing* item);
    int Length() const;
    void Reverse();

    // Undoes every item, newest first, then reverses the order so that the
    // next Undo redoes. While it runs the group reports an owner, and a
    // Release asked for meanwhile waits for the walk to end.
    void Undo() override;
    bool HasOwner() override { return undoing; }
    // Releases the items, oldest first, deleting those without owner; the
    // group is empty afterwards.
    void Release() override;

private:
    struct Node {
        QDUndoThing* item;
        Node* next;
    };
    void releaseNow();

    Node* items = nullptr;
    bool undoing = false;
    bool releasePending = false;
};
