#include "toolkit/widgets/KitInputStateContainer.h"

#include "toolkit/kit/KitMessageQueue.h"
#include "toolkit/kit/KitThing.h"

namespace {
// Keeps the messages up to and including the marker and removes the rest;
// without a marker it removes everything.
class PurgeAfterMarkerMessageVisitor : public KitMessageVisitor {
public:
    explicit PurgeAfterMarkerMessageVisitor(const KitMessage* m) : marker(m), removing(m == nullptr) {}
    int Apply(KitMessage* m) override {
        if (!removing && m == marker) {
            removing = true;
            return 0;
        }
        return removing ? 1 : 0;
    }
    const KitMessage* marker;
    bool removing;
};
}

void KitInputStateContainer::RestoreStateNoMessages() {
    if (!state) return;
    KitMessageQueue* q = KitThing::MessageQueue();
    const KitMessage* marker = q ? q->PeekLast() : nullptr;
    state->Restore();
    if (!q) return;
    PurgeAfterMarkerMessageVisitor after(marker);
    q->Purge(after);
}
