// The user of the storage dialogs' modal runs: each time the queue runs
// dry the next step acts on the dialog on top, by the pen on its buttons
// or by posting what a control would.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "tests/toolkit/kit/KitTestSupport.h"
#include "toolkit/kit/KitMessageQueue.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/kit/KitThing.h"

namespace modalsteps {

inline std::vector<std::function<void()>> gSteps;
inline size_t gNext = 0;
inline std::vector<std::string> gErrors;

inline void Idle() {
    if (gNext >= gSteps.size()) kittest::failOnIdle();
    gSteps[gNext++]();
}

inline int RecordError(const char* title, const char* text, bool) {
    gErrors.push_back(std::string(title ? title : "") + "|" + (text ? text : ""));
    return 1002;
}

inline void Reset() {
    gSteps.clear();
    gNext = 0;
    gErrors.clear();
}

inline KitThing* TopDialog() {
    KitThing* top = nullptr;
    for (KitThing* c = KitThing::Presentation()->first; c; c = c->next)
        if (c->type == KitThing::TypeDialog) top = c;
    if (!top) kittest::failOnIdle();
    return top;
}

inline void Post(KitMessage m) { KitThing::MessageQueue()->Push(&m); }

inline void Tap(unsigned short id) {
    KitThing* b = TopDialog()->Find(id, 1);
    if (!b) kittest::failOnIdle();
    const KitPoint c = b->fullRect.Center();
    Post(kittest::Pen(MsgPointerDown, c.x, c.y));
    Post(kittest::Pen(MsgPointerUp, c.x, c.y));
}

// The dialog in front: a popup over another dialog comes first.
inline KitThing* FrontDialog() {
    for (KitThing* c = KitThing::Presentation()->first; c; c = c->next)
        if (c->type == KitThing::TypeDialog) return c;
    kittest::failOnIdle();
    return nullptr;
}

// The pen down and up in the middle of a thing.
inline void TapThing(KitThing* t) {
    if (!t) kittest::failOnIdle();
    const KitPoint c = t->fullRect.Center();
    Post(kittest::Pen(MsgPointerDown, c.x, c.y));
    Post(kittest::Pen(MsgPointerUp, c.x, c.y));
}

inline void PressFront(unsigned short id) { TapThing(FrontDialog()->Find(id, 1)); }

} // namespace modalsteps
