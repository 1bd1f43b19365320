#include "apps/financial/SolveQDOBCDEdit.h"

#include "toolkit/kit/KitMessageQueue.h"
#include "toolkit/kit/KitSignal.h"

namespace {

constexpr unsigned short kSeKeyMessage = 31;
constexpr unsigned short kSeEqualsKey = 61;

} // namespace

bool PostSolveClick(const KitThing* edit, const KitMessage& m) {
    if (m.type != kSeKeyMessage || m.data != kSeEqualsKey)
        return false;
    // Without a target the click reaches the focused widget, this edit,
    // which passes it up to the page.
    KitMessage click(SignalType(static_cast<unsigned short>(edit->id + 100), 8));
    if (KitMessageQueue* q = KitThing::MessageQueue())
        q->Push(&click);
    return true;
}

unsigned short SolveQDOBCDEdit::Message(const KitMessage& m) {
    if (PostSolveClick(this, m))
        return 0;
    return QDOBCDEdit::Message(m);
}

unsigned short SolveQDIntEdit::Message(const KitMessage& m) {
    if (PostSolveClick(this, m))
        return 0;
    return QDIntEdit::Message(m);
}
