#include "toolkit/widgets/SmartKitWindow.h"

#include "toolkit/kit/KitMessageQueue.h"
#include "toolkit/kit/KitPresentationManager.h"

namespace {
class SourceVisitor : public KitMessageVisitor {
public:
    explicit SourceVisitor(const KitThing* t) : thing(t) {}
    int Apply(KitMessage* m) override { return m->source == thing; }
    const KitThing* thing;
};
} // namespace

unsigned short SmartKitWindow::DoModal() { return window ? window->Execute() : 1005; }

void SmartKitWindow::Destroy() {
    if (!window) return;
    KitWindow* w = window;
    window = nullptr;
    bool queued = false;
    if (KitMessageQueue* q = KitThing::MessageQueue()) {
        SourceVisitor mine(w);
        queued = q->Purge(mine) != 0;
    }
    // A window that asked to be destroyed is deleted now rather than by the
    // request just taken out; an owned one is deleted in any case.
    if (!queued && !owning) return;
    if (KitPresentationManager* pm = KitThing::Presentation()) pm->Destroy(w);
    else delete w;
}
