// The framed box with a title in its top edge that groups related controls
// of a dialog. It hands the focus on to its first child, enables and
// disables its buttons together, and keeps its children out of the
// screen's viewport bookkeeping (they are drawn with the group).
#pragma once

#include "toolkit/kit/KitTextThing.h"
#include "toolkit/kit/KitThing.h"

class KitGroup : public KitThing, public KitTextThing {
public:
    enum : unsigned char { TypeGroup = 25 };
    enum : unsigned short { StyleCopyText = 0x2000, StyleEnabled = 0x8000 };

    KitGroup(KitRect& rect, const char* title, unsigned short style);

    unsigned short Message(const KitMessage& m) override;
    void Draw() override;
    void Add(KitThing* child, int redraw) override;
    KitThing* Remove(KitThing* child, int redraw) override;

    // The white panel over r grown by 1, with its shaded top and left edge.
    virtual void DrawBk(const KitRect& r);
    // Enables or disables the group and its buttons, check boxes and radio
    // buttons; nothing when the state stays.
    virtual void Enable(int on);

    bool IsEnabled() const { return (style & StyleEnabled) != 0; }
};
