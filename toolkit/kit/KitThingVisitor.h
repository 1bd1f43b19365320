// A visitor over the widget tree: Apply is called for each thing a walk
// meets; what the walk is belongs to the subclass.
#pragma once

class KitThing;

class KitThingVisitor {
public:
    virtual int Apply(KitThing* thing) = 0;

protected:
    ~KitThingVisitor() = default;
};
