// The one message queue of the calculator side: pooled records, folding,
// purging, flushing and the tick-driven timers. The desktop thread posts
// and ticks while the calculator thread pops, so every list operation runs
// under one lock; the lock is never held while a message is dispatched or
// while the idle function waits.
#pragma once

#include <atomic>
#include <mutex>

#include "toolkit/kit/KitMessage.h"

struct KitMessageBlock {
    short count = 0;
    KitMessage* records = nullptr;
    KitMessageBlock* next = nullptr;
};

struct KitTimer {
    KitTimer* next = nullptr;
    KitThing* thing = nullptr;
    int count = 0;
    int reload = 0;
    unsigned short id = 0;
};

// Apply answers non-zero to remove the message. It runs under the queue's
// lock and must not call back into the queue.
class KitMessageVisitor {
public:
    virtual ~KitMessageVisitor() = default;
    virtual int Apply(KitMessage* m) = 0;
};

class KitFoldMessageVisitor : public KitMessageVisitor {
public:
    explicit KitFoldMessageVisitor(const KitMessage& m) : message(m) {}
    int Apply(KitMessage* m) override { return m->type == message.type && m->target == message.target; }
    KitMessage message;
};

class KitMessageTypeVisitor : public KitMessageVisitor {
public:
    explicit KitMessageTypeVisitor(unsigned short t) : type(t) {}
    int Apply(KitMessage* m) override { return m->type == type; }
    unsigned short type;
};

class KitMessageQueue {
public:
    static constexpr short BlockRecords = 40;

    KitMessageQueue();
    virtual ~KitMessageQueue();
    KitMessageQueue(const KitMessageQueue&) = delete;
    KitMessageQueue& operator=(const KitMessageQueue&) = delete;

    void ExpandQueue(short n);
    void ShrinkQueue();
    void InitMessageBlock(KitMessageBlock* block);

    void Push(KitMessage* m);
    void Pop(KitMessage* m);
    int PopNoIdle(KitMessage* m);
    int Peek(KitMessage* m);
    KitMessage* PeekLast();
    // The stamp of the last message appended so far; every later append
    // gets a later one.
    uint32_t LastSerial();
    void Fold(KitMessage* m);
    void FoldEnd(KitMessage* m);
    int Purge(KitMessageVisitor& visitor);
    // Whether the visitor answers non-zero for a queued message; nothing
    // is removed.
    int Contains(KitMessageVisitor& visitor);
    int Purge(KitThing* thing);
    int Purge(unsigned short type);
    // Dispatches what is queued; with nothing queued no lock is taken (a
    // message queued meanwhile waits for the next flush, as one queued a
    // moment later would).
    int Flush() { return anyQueued.load(std::memory_order_relaxed) ? FlushQueued() : 0; }

    void SetTimer(KitThing* thing, unsigned short id, int count, int reload);
    void KillTimer(KitThing* thing, unsigned short id);
    void TimerTick();

    int IsStopped();
    void SetStopped(int on);

    // Pool and timer figures, for diagnostics.
    int BlockCount();
    int QueuedCount();
    int FreeCount();
    int TimerCount();

private:
    KitMessage* TakeFreeRecord();
    void ReleaseRecord(KitMessage* r);
    void AppendLocked(const KitMessage& m);
    int PopLocked(KitMessage* m);
    void ExpandLocked(short n);
    void InitBlockLocked(KitMessageBlock* block);
    void ShrinkLocked();
    int FlushQueued();

    std::mutex lock;
    KitMessageBlock* blocks = nullptr;
    KitMessage* head = nullptr;
    KitMessage* tail = nullptr;
    // Whether head is set, readable without the lock: a running program
    // flushes between statements, nearly always with nothing queued.
    std::atomic<bool> anyQueued{false};
    KitMessage* freeHead = nullptr;
    KitMessage* freeTail = nullptr;
    KitTimer* timers = nullptr;
    int stopped = 0;
    uint32_t lastSerial = 0;
};

// Dispatches the queued messages of the running toolkit at once (nothing
// without a queue); the program runner calls it between statements so that
// its windows stay responsive.
void MessageFlush();
