/*
 * Queues messages in records that are allocated in blocks and reused through a free list.
 * Appending takes a free record, fills it and links it at the tail; popping copies the head out
 * and frees its record. One mutex guards the queue, the free list, the blocks and the timers. The
 * methods ending in Locked, TakeFreeRecord and ReleaseRecord expect it to be held, and since it is
 * not recursive, code that holds it must not call the public methods. TimerTick counts the timers
 * down and queues their messages.
 */
#include "toolkit/kit/KitMessageQueue.h"

#include <new>
#include <vector>

#include "core/SystemHooks.h"
#include "toolkit/kit/KitGlobals.h"
#include "toolkit/kit/ToolkitHostServices.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/kit/KitThing.h"

namespace {
// Copies the message fields but not the queue link.
void copyMessageBody(KitMessage* dst, const KitMessage& src) {
    KitMessage* keep = dst->next;
    *dst = src;
    dst->next = keep;
}
}

// As the oldest block, this first one is the one ShrinkLocked keeps.
KitMessageQueue::KitMessageQueue() { ExpandQueue(BlockRecords); }

KitMessageQueue::~KitMessageQueue() {
    // Queued and free records alike live in the blocks, so neither list needs a walk of its own.
    while (blocks) {
        KitMessageBlock* b = blocks;
        blocks = b->next;
        delete[] b->records;
        delete b;
    }
    while (timers) {
        KitTimer* t = timers;
        timers = t->next;
        delete t;
    }
}

void KitMessageQueue::ExpandQueue(short n) {
    std::lock_guard<std::mutex> g(lock);
    ExpandLocked(n);
}

void KitMessageQueue::ExpandLocked(short n) {
    if (n <= 0) return;
    auto* b = new (std::nothrow) KitMessageBlock;
    if (!b) return;
    b->records = new (std::nothrow) KitMessage[n];
    if (!b->records) {
        delete b;
        return;
    }
    b->count = n;
    b->next = blocks;
    blocks = b;
    InitBlockLocked(b);
}

void KitMessageQueue::InitMessageBlock(KitMessageBlock* block) {
    std::lock_guard<std::mutex> g(lock);
    InitBlockLocked(block);
}

void KitMessageQueue::InitBlockLocked(KitMessageBlock* block) {
    for (short i = 0; i < block->count; ++i) {
        KitMessage* r = &block->records[i];
        r->next = nullptr;
        if (freeTail) freeTail->next = r;
        else freeHead = r;
        freeTail = r;
    }
}

void KitMessageQueue::ShrinkQueue() {
    std::lock_guard<std::mutex> g(lock);
    ShrinkLocked();
}

// Only while nothing is queued: records of freed blocks must not be in use.
void KitMessageQueue::ShrinkLocked() {
    if (head || !blocks) return;
    KitMessageBlock* oldest = blocks;
    while (oldest->next) oldest = oldest->next;
    while (blocks != oldest) {
        KitMessageBlock* b = blocks;
        blocks = b->next;
        delete[] b->records;
        delete b;
    }
    // The free list mixes records of all blocks, some of them just deleted, so it is rebuilt from
    // the block that is left.
    freeHead = freeTail = nullptr;
    InitBlockLocked(oldest);
}

// Grows the pool by one block when no record is free. The answer is null when memory has run out,
// and AppendLocked then drops the message.
KitMessage* KitMessageQueue::TakeFreeRecord() {
    if (!freeHead) ExpandLocked(BlockRecords);
    KitMessage* r = freeHead;
    if (!r) return nullptr;
    freeHead = r->next;
    if (!freeHead) freeTail = nullptr;
    r->next = nullptr;
    return r;
}

void KitMessageQueue::ReleaseRecord(KitMessage* r) {
    r->next = nullptr;
    if (freeTail) freeTail->next = r;
    else freeHead = r;
    freeTail = r;
}

void KitMessageQueue::AppendLocked(const KitMessage& m) {
    KitMessage* r = TakeFreeRecord();
    if (!r) return;
    copyMessageBody(r, m);
    r->next = nullptr;
    // Set after the copy, which brought along whatever serial the caller's message had.
    r->serial = ++lastSerial;
    if (tail) tail->next = r;
    else head = r;
    tail = r;
    anyQueued.store(true, std::memory_order_relaxed);
}

void KitMessageQueue::Push(KitMessage* m) {
    if (!m) return;
    std::lock_guard<std::mutex> g(lock);
    AppendLocked(*m);
}

int KitMessageQueue::PopLocked(KitMessage* m) {
    KitMessage* r = head;
    if (!r) return 0;
    head = r->next;
    if (!head) {
        tail = nullptr;
        anyQueued.store(false, std::memory_order_relaxed);
    }
    *m = *r;
    // The copy carries the record's link into the queue, which the caller must not get.
    m->next = nullptr;
    ReleaseRecord(r);
    return 1;
}

// Waits until there is a message. Those still queued are delivered even after a stop; once the
// queue is empty, a stopped queue answers MsgQueueStopped each time. An empty queue also gives
// back its extra blocks here.
void KitMessageQueue::Pop(KitMessage* m) {
    for (;;) {
        {
            // The lock ends with this scope, before the idle call, so that messages can be pushed
            // while this one waits.
            std::lock_guard<std::mutex> g(lock);
            if (PopLocked(m)) return;
            ShrinkLocked();
            if (stopped) {
                m->type = MsgQueueStopped;
                m->data = 0;
                m->target = m->source = nullptr;
                m->next = nullptr;
                return;
            }
        }
        // Waiting for the next message is not being busy: the indicator
        // goes off first, or the desktop would take the keys that end the
        // wait (Esc) for a break of a calculation that is not running.
        systemHooks().CalcBusyDispOFF();
        KitIdleFunction();
    }
}

int KitMessageQueue::PopNoIdle(KitMessage* m) {
    std::lock_guard<std::mutex> g(lock);
    return PopLocked(m);
}

int KitMessageQueue::Peek(KitMessage* m) {
    std::lock_guard<std::mutex> g(lock);
    if (!head) return 0;
    *m = *head;
    m->next = nullptr;
    return 1;
}

KitMessage* KitMessageQueue::PeekLast() {
    std::lock_guard<std::mutex> g(lock);
    return tail;
}

uint32_t KitMessageQueue::LastSerial() {
    std::lock_guard<std::mutex> g(lock);
    return lastSerial;
}

// Updates the first record with the same type, target and data in place: it gets the new argument
// but keeps its position, source and serial. Without a match the message is appended.
void KitMessageQueue::Fold(KitMessage* m) {
    if (!m) return;
    std::lock_guard<std::mutex> g(lock);
    for (KitMessage* r = head; r; r = r->next) {
        if (r->type == m->type && r->target == m->target && r->data == m->data) {
            r->raw = m->raw;
            return;
        }
    }
    AppendLocked(*m);
}

// Unlike Fold, this removes the matching records and appends the new message, which thus comes
// last and gets a new serial.
void KitMessageQueue::FoldEnd(KitMessage* m) {
    if (!m) return;
    KitFoldMessageVisitor same(*m);
    std::lock_guard<std::mutex> g(lock);
    KitMessage* prev = nullptr;
    for (KitMessage* r = head; r;) {
        KitMessage* next = r->next;
        if (same.Apply(r)) {
            if (prev) prev->next = next;
            else head = next;
            if (tail == r) tail = prev;
            ReleaseRecord(r);
        } else {
            prev = r;
        }
        r = next;
    }
    AppendLocked(*m);
}

// The visitor runs with the lock held, so it must not call the queue. The follower is read before
// a record is released, because ReleaseRecord clears its link. Answers 1 if something was removed,
// not how many.
int KitMessageQueue::Purge(KitMessageVisitor& visitor) {
    std::lock_guard<std::mutex> g(lock);
    int removed = 0;
    KitMessage* prev = nullptr;
    for (KitMessage* r = head; r;) {
        KitMessage* next = r->next;
        if (visitor.Apply(r)) {
            if (prev) prev->next = next;
            else head = next;
            if (tail == r) tail = prev;
            ReleaseRecord(r);
            removed = 1;
        } else {
            prev = r;
        }
        r = next;
    }
    anyQueued.store(head != nullptr, std::memory_order_relaxed);
    return removed;
}

int KitMessageQueue::Contains(KitMessageVisitor& visitor) {
    std::lock_guard<std::mutex> g(lock);
    for (KitMessage* r = head; r; r = r->next)
        if (visitor.Apply(r)) return 1;
    return 0;
}

namespace {
class KitThingMessageVisitor : public KitMessageVisitor {
public:
    explicit KitThingMessageVisitor(KitThing* t) : thing(t) {}
    int Apply(KitMessage* m) override {
        return (m->source && thing->IsChild(m->source)) || (m->target && thing->IsChild(m->target));
    }
    KitThing* thing;
};
}

int KitMessageQueue::Purge(KitThing* thing) {
    if (!thing) return 0;
    KitThingMessageVisitor v(thing);
    return Purge(v);
}

int KitMessageQueue::Purge(unsigned short type) {
    KitMessageTypeVisitor v(type);
    return Purge(v);
}

// Dispatches until the queue is empty, including what handlers push meanwhile, as the lock is not
// held during a dispatch. Deferred messages are set aside until the end; put back at once, they
// would keep the loop from ending.
int KitMessageQueue::FlushQueued() {
    std::vector<KitMessage> setAside;
    int result = 0;
    KitMessage m;
    while (PopNoIdle(&m)) {
        if (m.type == MsgDeferred) {
            setAside.push_back(m);
            result = 0;
            continue;
        }
        KitPresentationManager* pm = KitThing::Presentation();
        if (pm) result = pm->DispatchMessage(pm, &m);
        else result = m.target ? m.target->Message(m) : 0;
        if (result == MsgExit) return MsgExit;
    }
    if (setAside.empty()) return result;
    std::lock_guard<std::mutex> g(lock);
    // They return in their old order, but with new serials.
    for (const KitMessage& d : setAside) AppendLocked(d);
    return result;
}

// A thing has one timer per id: setting it again restarts the count and adds no second timer.
void KitMessageQueue::SetTimer(KitThing* thing, unsigned short id, int count, int reload) {
    std::lock_guard<std::mutex> g(lock);
    for (KitTimer* t = timers; t; t = t->next) {
        if (t->thing == thing && t->id == id) {
            t->count = count;
            t->reload = reload;
            return;
        }
    }
    auto* t = new (std::nothrow) KitTimer;
    if (!t) return;
    t->thing = thing;
    t->id = id;
    t->count = count;
    t->reload = reload;
    t->next = timers;
    timers = t;
}

// Id 0 removes all timers of the thing. A MsgTimer already queued is not taken back. Walking by
// link lets the first timer be unlinked like the others.
void KitMessageQueue::KillTimer(KitThing* thing, unsigned short id) {
    std::lock_guard<std::mutex> g(lock);
    KitTimer** link = &timers;
    while (*link) {
        KitTimer* t = *link;
        if (t->thing == thing && (id == 0 || t->id == id)) {
            *link = t->next;
            delete t;
            if (id != 0) return;
        } else {
            link = &t->next;
        }
    }
}

// Counts each timer down by one per call. A count of 3 with a reload of 2 fires on ticks 3, 5, 7
// and so on; with a reload of 0 it fires once and is deleted.
void KitMessageQueue::TimerTick() {
    std::lock_guard<std::mutex> g(lock);
    KitTimer** link = &timers;
    while (*link) {
        KitTimer* t = *link;
        if (t->count <= 0) {  // started at 0 or less: never fires
            link = &t->next;
            continue;
        }
        --t->count;
        if (t->count != 0) {
            link = &t->next;
            continue;
        }
        bool queued = false;
        // While the last message of this timer still waits, no second is queued, so a slow
        // receiver does not face a backlog.
        for (KitMessage* r = head; r && !queued; r = r->next)
            queued = r->type == MsgTimer && r->data == t->id && r->target == t->thing;
        if (!queued) {
            KitMessage m(MsgTimer, t->thing, nullptr, t->id);
            AppendLocked(m);
        }
        if (t->reload > 0) {
            t->count = t->reload;
            link = &t->next;
        } else {
            *link = t->next;
            delete t;
        }
    }
}

int KitMessageQueue::IsStopped() {
    std::lock_guard<std::mutex> g(lock);
    return stopped;
}

// A Pop that is already waiting sees the change when its idle call returns.
void KitMessageQueue::SetStopped(int on) {
    std::lock_guard<std::mutex> g(lock);
    stopped = on;
}

int KitMessageQueue::BlockCount() {
    std::lock_guard<std::mutex> g(lock);
    int n = 0;
    for (KitMessageBlock* b = blocks; b; b = b->next) ++n;
    return n;
}

int KitMessageQueue::QueuedCount() {
    std::lock_guard<std::mutex> g(lock);
    int n = 0;
    for (KitMessage* r = head; r; r = r->next) ++n;
    return n;
}

// Together with QueuedCount this gives the records of all blocks, since a record is either queued
// or free.
int KitMessageQueue::FreeCount() {
    std::lock_guard<std::mutex> g(lock);
    int n = 0;
    for (KitMessage* r = freeHead; r; r = r->next) ++n;
    return n;
}

int KitMessageQueue::TimerCount() {
    std::lock_guard<std::mutex> g(lock);
    int n = 0;
    for (KitTimer* t = timers; t; t = t->next) ++n;
    return n;
}

void MessageFlush() {
    // (The queue read in place: a running program flushes after every
    // statement.)
    if (KitMessageQueue* q = gKit.messageQueue) q->Flush();
}
