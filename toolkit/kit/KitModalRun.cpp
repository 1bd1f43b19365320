/*
 * Modal runs form a chain through outer, and the innermost one collects the destructions that Hold
 * takes over until End hands them back to the queue.
 */
#include "toolkit/kit/KitModalRun.h"

#include <algorithm>

#include "toolkit/kit/KitMessageQueue.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/kit/KitThing.h"

namespace {
// Only the calculator thread runs modal loops and delivers destructions.
KitModalRun* innermost = nullptr;
}

KitModalRun::KitModalRun(KitThing* w) : window(w), outer(innermost) { innermost = this; }

KitModalRun::~KitModalRun() { End(); }

void KitModalRun::End() {
    if (ended) return;
    ended = true;
    if (innermost == this) innermost = outer;
    KitMessageQueue* q = KitThing::MessageQueue();
    KitThing* pm = KitThing::Presentation();
    for (KitThing* t : held) {
        // Without a queue or a presentation nothing could deliver the message, so the thing is
        // deleted here.
        if (q && pm) {
            KitMessage d(MsgDestroy, pm, t);
            q->Push(&d);
        } else {
            delete t;
        }
    }
    held.clear();
}

bool KitModalRun::Hold(KitThing* thing) {
    if (!thing) return false;
    for (KitModalRun* r = innermost; r; r = r->outer)
        if (r->window == thing) {
            // The window may belong to an outer run, so the whole chain is searched before the
            // queue's state matters.
            r->windowGone = true;
            return true;
        }
    KitModalRun* run = innermost;
    if (!run) return false;
    KitMessageQueue* q = KitThing::MessageQueue();
    if (!q || !q->IsStopped()) return false;
    if (run->window && run->window->IsChild(thing)) return false;
    // A repeated request also answers true but adds no second entry, or End would destroy the
    // thing twice.
    if (std::find(run->held.begin(), run->held.end(), thing) == run->held.end()) run->held.push_back(thing);
    return true;
}
