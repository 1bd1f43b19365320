#include "toolkit/kit/KitThingRef.h"

#include "toolkit/kit/KitThing.h"

// The refs to a widget form a list that starts at the widget's refs field.

void KitThingRef::Set(KitThing* t) {
    if (t == thing) return;
    Detach();
    Attach(t);
}

void KitThingRef::Attach(KitThing* t) {
    thing = t;
    if (!t) return;
    prevRef = nullptr;
    nextRef = t->refs;
    if (nextRef) nextRef->prevRef = this;
    t->refs = this;
}

void KitThingRef::Detach() {
    if (!thing) return;
    if (prevRef) prevRef->nextRef = nextRef;
    else thing->refs = nextRef;
    if (nextRef) nextRef->prevRef = prevRef;
    thing = nullptr;
    prevRef = nextRef = nullptr;
}

void KitThingRef::Clear(KitThing* t) {
    while (t && t->refs) t->refs->Detach();
}
