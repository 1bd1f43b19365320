// The user of a modal message window in the launcher tests: set the button
// to press, install Press as the toolkit's idle handler, and the next open
// message window gets a tap on that button. What each window showed is
// noted first, with the drawing brackets open while it waited: inside one,
// its drawing stays in the frame buffer and never reaches the display.
#pragma once

#include <string>
#include <vector>

#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/kit/KitScreen.h"
#include "toolkit/kit/KitTestSupport.h"
#include "toolkit/kit/KitTextBox.h"
#include "toolkit/widgets/KitMessageWindow.h"

namespace launchertest {

struct MessageWindowUser {
    struct Seen {
        std::string text;
        int openBrackets = 0;
    };
    static inline unsigned short button = 1002;
    static inline int answered = 0;
    static inline std::vector<Seen> seen;

    static void Press() {
        KitThing* box = nullptr;
        for (KitThing* c = KitThing::Presentation()->first; c; c = c->next)
            if (c->type == KitThing::TypeMessageWindow)
                box = c;
        KitThing* b = box ? box->Find(button, 1) : nullptr;
        if (!b)
            kittest::failOnIdle();
        ++answered;
        Seen s;
        // The lower text, or the one beside the icon when there is no other.
        if (auto* w = dynamic_cast<KitMessageWindow*>(box)) {
            for (KitTextBox* t : {w->text2Box, w->text1Box})
                if (t && t->GetText()) {
                    s.text = t->GetText();
                    break;
                }
        }
        s.openBrackets = KitThing::Screen() ? KitThing::Screen()->drawNesting : -1;
        seen.push_back(s);
        kittest::QueueTap(b);
    }
};

} // namespace launchertest
