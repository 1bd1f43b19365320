// Matches queued messages of one type from one source: a widget drops its
// own notice still waiting before it queues a fresh one.
#pragma once

#include "toolkit/kit/KitMessageQueue.h"

class KitTypeAndSourceVisitor : public KitMessageVisitor {
public:
    KitTypeAndSourceVisitor(unsigned short t, KitThing* s) : type(t), source(s) {}
    int Apply(KitMessage* m) override { return m->type == type && m->source == source; }
    unsigned short type;
    KitThing* source;
};

// The destroy requests of one window: a modal run takes them out to decide
// itself when the window goes.
class KitDoNotDestroyVisitor : public KitTypeAndSourceVisitor {
public:
    explicit KitDoNotDestroyVisitor(KitThing* w) : KitTypeAndSourceVisitor(MsgDestroy, w) {}
};
