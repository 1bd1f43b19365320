#include "apps/shared/dialogs/PositionTree.h"

#include <algorithm>
#include <cstdint>

#include "toolkit/kit/KitThing.h"

namespace {

short s16(int v) { return static_cast<short>(v); }

// Moves r so that its top-left corner is at (x, y).
void MoveTo(KitRect& r, short x, short y) { r.Shift(s16(x - r.left), s16(y - r.top)); }

} // namespace

void Position(const KitRect& cell, KitRect& r, int horizontal, int vertical) {
    short dx;
    if (horizontal == PositionAlignEnd)
        dx = s16(cell.right - r.right);
    else if (horizontal == PositionAlignCentre)
        dx = s16(cell.left + (cell.Width() - r.Width()) / 2 - r.left);
    else
        dx = s16(cell.left - r.left);
    short dy;
    if (vertical == PositionAlignEnd)
        dy = s16(cell.bottom - r.bottom);
    else if (vertical == PositionAlignCentre)
        dy = s16(cell.top + (cell.Height() - r.Height()) / 2 - r.top);
    else
        dy = s16(cell.top - r.top);
    r.Shift(dx, dy);
}

PositionRect::PositionRect(const KitRect& r) : nominal(r), current(r) {}

void PositionRect::Init() {
    spacing = 8;
    flags &= 0xE0;
    current = nominal;
}

void PositionRect::PositionRectInside(KitRect& r) const { ::Position(current, r, Horizontal(), Vertical()); }

void PositionRect::SetAlignment(int horizontal, int vertical) {
    flags = static_cast<unsigned char>((flags & ~0x0F) | (horizontal & 3) | ((vertical & 3) << 2));
}

void PositionRect::SetFixed(bool on) {
    flags = static_cast<unsigned char>(on ? flags | FixedFlag : flags & ~FixedFlag);
}

PositionThing::PositionThing(KitThing* w) : PositionRect(w ? w->fullRect : KitRect()), widget(w) {}

PositionThing::PositionThing(KitThing* w, const KitRect& r) : PositionRect(r), widget(w) {}

void PositionThing::Position() {
    if (!widget)
        return;
    KitRect r = widget->fullRect;
    PositionRectInside(r);
    widget->Resize(r);
}

void PositionList::Append(PositionRect* node) {
    if (node)
        nodes.push_back(node);
}

void PositionList::Clear() {
    std::vector<PositionRect*> gone;
    gone.swap(nodes);
    for (PositionRect* n : gone)
        delete n;
}

PositionGroup::PositionGroup(unsigned char s) { spacing = s; }

PositionGroup::PositionGroup(unsigned char s, const KitRect& r) : PositionRect(r) { spacing = s; }

void PositionGroup::Position() {
    Distribute();
    Order();
    for (PositionRect* child : children.Nodes())
        child->Position();
}

void PositionGroup::SetOriginalRectFromChildren() {
    if (children.Empty())
        return;
    Order();
    nominal = children.Nodes().front()->nominal;
}

void PositionRow::Order() {
    const short limit = current.right;
    short x = std::min<short>(limit, s16(current.left + spacing));
    for (PositionRect* child : children.Nodes()) {
        MoveTo(child->current, x, current.top);
        x = std::min<short>(limit, s16(child->current.right + spacing));
    }
}

void PositionRow::Distribute() {
    short fixedWidth = 0, flexibleWidth = 0;
    for (PositionRect* child : children.Nodes()) {
        if (child->Fixed())
            fixedWidth = s16(fixedWidth + child->nominal.Width());
        else
            flexibleWidth = s16(flexibleWidth + child->nominal.Width());
    }
    const int32_t total = flexibleWidth;
    const int32_t count = static_cast<int32_t>(children.Nodes().size());
    int32_t free = current.Width() - (count + 1) * spacing - fixedWidth;
    if (free < 0)
        free = 0;
    if (total == 0)
        return;
    for (PositionRect* child : children.Nodes()) {
        if (child->Fixed())
            continue;
        child->current = child->nominal;
        child->current.right = s16(child->nominal.left + (int32_t(child->nominal.Width()) * free) / total);
    }
}

void PositionColumn::Order() {
    const short limit = current.bottom;
    short y = std::min<short>(limit, s16(current.top + spacing));
    for (PositionRect* child : children.Nodes()) {
        MoveTo(child->current, current.left, y);
        y = std::min<short>(limit, s16(child->current.bottom + spacing));
    }
}
