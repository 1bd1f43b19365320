// The user of a modal message window in the launcher tests: set the button
// to press, install Press as the toolkit's idle handler, and the next open
// message window gets a tap on that button.
#pragma once

#include "toolkit/kit/KitMessageQueue.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/kit/KitTestSupport.h"

namespace launchertest {

struct MessageWindowUser {
    static inline unsigned short button = 1002;
    static inline int answered = 0;

    static void Press() {
        KitThing* box = nullptr;
        for (KitThing* c = KitThing::Presentation()->first; c; c = c->next)
            if (c->type == KitThing::TypeMessageWindow)
                box = c;
        KitThing* b = box ? box->Find(button, 1) : nullptr;
        if (!b)
            kittest::failOnIdle();
        ++answered;
        const KitPoint c = b->fullRect.Center();
        for (unsigned short type : {static_cast<unsigned short>(MsgPointerDown), static_cast<unsigned short>(MsgPointerUp)}) {
            KitMessage m(type);
            m.point = c;
            KitThing::MessageQueue()->Push(&m);
        }
    }
};

} // namespace launchertest
