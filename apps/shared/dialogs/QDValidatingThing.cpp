#include "apps/shared/dialogs/QDValidatingThing.h"

#include "cas/kernel/CasErrWin.h"
#include "toolkit/kit/KitMessage.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/kit/KitThing.h"

namespace {

void FocusOn(KitThing* control) {
    KitPresentationManager* pm = KitThing::Presentation();
    if (pm && pm->inputThing != control)
        pm->MoveFocusTree(control);
}

unsigned short Report(unsigned short r) {
    if (r != ValidReported)
        CasErrWin(r);
    return r;
}

} // namespace

unsigned short ValidateKitControl(short id, KitThing* control) {
    if (id == 0 || !control)
        return 0;
    KitMessage m(MsgValidate, control, nullptr, static_cast<unsigned short>(id));
    return control->Message(m);
}

unsigned short ValidateKitThing(KitThing* control) {
    if (!control || control->id == 0)
        return 0;
    const unsigned short r = ValidateKitControl(static_cast<short>(control->id), control);
    if (r == 0)
        return 0;
    FocusOn(control);
    return Report(r);
}

unsigned short QDValidatingThing::ValidateControl(short id, KitThing* control) {
    return ValidateKitControl(id, control);
}

unsigned short QDValidatingThing::ValidateThing(KitThing* control) {
    if (!control || !container || control->id == 0)
        return 0;
    const short id = static_cast<short>(control->id);
    unsigned short r = delegate ? delegate->ValidateControl(id, control) : 0;
    if (!delegate || r == 0)
        r = ValidateControl(id, control);
    if (r == 0)
        return 0;
    FocusOn(control);
    return Report(r);
}

unsigned short QDValidatingThing::ValidateItems() {
    if (!container)
        return 0;
    for (KitThing* c = container->first; c; c = c->next)
        if (const unsigned short r = ValidateThing(c))
            return r;
    return 0;
}
