#include "toolkit/widgets/ProcessDestroyMessages.h"

#include "toolkit/kit/KitMessageQueue.h"
#include "toolkit/kit/KitPresentationManager.h"

namespace {
// Takes the first destroy message only, so that each is delivered outside
// the queue's lock before the next is looked for.
class FirstDestroyVisitor : public KitMessageVisitor {
public:
    int Apply(KitMessage* m) override {
        if (found || m->type != MsgDestroy || !m->source) return 0;
        found = true;
        taken = *m;
        return 1;
    }
    bool found = false;
    KitMessage taken;
};
}

int ProcessDestroyMessages() {
    KitMessageQueue* q = KitThing::MessageQueue();
    KitPresentationManager* pm = KitThing::Presentation();
    if (!q) return 0;
    int last = 0;
    for (;;) {
        FirstDestroyVisitor v;
        last = q->Purge(v);
        if (!v.found) return last;
        if (pm) pm->Message(v.taken);
        else delete v.taken.source;
    }
}
