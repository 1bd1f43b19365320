// The pointer list of the whole system: a ring of nodes, each holding one
// untyped element pointer, walked with QDListIterator. The list owns its
// nodes, never its elements: it neither copies nor deletes them. The same
// pointer may stand in it more than once; searches find the first from the
// front (Replace looks at the last node first).
#pragma once

struct slink {
    slink* next;  // the last node's next is the first node
    void* data;
};

class QDList {
public:
    QDList() = default;
    // One element, also when p is null.
    explicit QDList(void* p);
    virtual ~QDList();
    QDList(const QDList&) = delete;
    QDList& operator=(const QDList&) = delete;

    // At the front; null is ignored. Always 0.
    virtual int Insert(void* p);
    // At the end; null is ignored. Always 0.
    int Append(void* p);
    void* Head() const;
    void* Tail() const;
    // Unlinks and returns the first element (a queue with Append).
    void* Get();
    // Unlinks the first node holding the last element's pointer and returns
    // that pointer (a stack with Append).
    void* Pop();
    // Unlinks the first node holding p.
    void Remove(void* p);
    void Clear();
    // Before the first node holding before; a null before appends; an
    // absent one (or an empty list) goes in through Insert.
    void InsertBefore(void* before, void* p);
    // After node; a null node appends; into an empty list p is the only
    // element.
    void InsertAfter(slink* node, void* p);
    // After the first node holding after; a null after goes in through
    // Insert. When after is not found before the last node, p is appended.
    // True when p is then the last element.
    bool InsertAfter(void* after, void* p);
    // Stores p in the first node holding old, the last node looked at
    // first. False for null arguments or an absent old.
    bool Replace(void* old, void* p);
    bool Contains(void* p) const;
    int Count() const { return count; }
    // Null past the end; a negative index gives the first element.
    void* operator[](int i) const;

    slink* last = nullptr;
    int count = 0;

private:
    slink* First() const { return last ? last->next : nullptr; }
    slink* FindNode(void* p, slink** before) const;
    void Unlink(slink* node, slink* before);
    void LinkAfter(slink* node, void* p);
};

// One pass: Head, then Next until it gives null. The element given last may
// not be unlinked before Next has been called.
class QDListIterator {
public:
    explicit QDListIterator(QDList* list) : list(list), current(list ? list->last : nullptr) {}
    explicit QDListIterator(QDList& list) : QDListIterator(&list) {}

    void* Head();
    void* Next();

    QDList* list;
    slink* current;
};
