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
