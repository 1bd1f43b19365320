#include "toolkit/widgets/KitInputStateContainer.h"

#include "toolkit/kit/KitMessageQueue.h"
#include "toolkit/kit/KitThing.h"

namespace {
// Removes the messages queued after the marker. The marker is the queue's
// append stamp, not a record: the restoring may flush the queue, and a
// freed record comes back for a new message, so a pointer could name a
// message that the restoring added.
class PurgeAfterMarkerMessageVisitor : public KitMessageVisitor {
public:
    explicit PurgeAfterMarkerMessageVisitor(uint32_t last) : marker(last) {}
    int Apply(KitMessage* m) override { return static_cast<int32_t>(m->serial - marker) > 0 ? 1 : 0; }
    uint32_t marker;
};
}

void KitInputStateContainer::RestoreStateNoMessages() {
    if (!state) return;
    KitMessageQueue* q = KitThing::MessageQueue();
    const uint32_t marker = q ? q->LastSerial() : 0;
    state->Restore();
    if (!q) return;
    PurgeAfterMarkerMessageVisitor after(marker);
    q->Purge(after);
}
