// A pointer to a widget that empties itself when the widget is deleted, for
// holders that may outlive what they point at (a dialog's Enter and Esc
// buttons, when its title loses the close button while it is shown). Reads
// like a plain pointer; calculator thread only, as the widgets are.
#pragma once

class KitThing;

class KitThingRef {
public:
    KitThingRef() = default;
    // Implicit, so that a ref is set like the pointer it replaces.
    KitThingRef(KitThing* t) { Attach(t); }
    KitThingRef(const KitThingRef& o) { Attach(o.thing); }
    KitThingRef& operator=(const KitThingRef& o) {
        if (this != &o) Set(o.thing);
        return *this;
    }
    KitThingRef& operator=(KitThing* t) {
        Set(t);
        return *this;
    }
    ~KitThingRef() { Detach(); }

    void Set(KitThing* t);
    KitThing* Get() const { return thing; }
    operator KitThing*() const { return thing; }
    KitThing* operator->() const { return thing; }

    // Empties every ref to t; the widget's destructor calls it.
    static void Clear(KitThing* t);

private:
    void Attach(KitThing* t);
    void Detach();

    KitThing* thing = nullptr;
    KitThingRef* prevRef = nullptr;
    KitThingRef* nextRef = nullptr;
};
