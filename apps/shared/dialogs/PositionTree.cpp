/*
 * Lays out a tree of rectangles by running small visitors over a group's direct children.
 * Distribute measures and stretches, Order moves, and each child's own Position then carries on
 * one level down, until a leaf hands the result to its widget. The steps share the nodes' current
 * rectangles, while nominal is the size from which stretching starts afresh in each layout. A
 * group's current must therefore be set before Position is called on it.
 */
#include "apps/shared/dialogs/PositionTree.h"

#include <algorithm>
#include <cstdint>

#include "toolkit/kit/KitThing.h"

namespace {

// Sums are made in int and narrowed here; a value outside -32768 to 32767 does not survive.
short s16(int v) { return static_cast<short>(v); }

// Moves r so that its top-left corner is at (x, y).
void MoveTo(KitRect& r, short x, short y) { r.Shift(s16(x - r.left), s16(y - r.top)); }

// Every layout pass walks one group's children in list order; each pass is
// a visitor so that the walk is written once.
class PositionGroupVisitor {
public:
    virtual ~PositionGroupVisitor() = default;
    // The children need no null check, since PositionList::Append drops null nodes.
    void Apply(PositionGroup& group) {
        for (PositionRect* child : group.children.Nodes())
            Visit(child);
    }
    virtual void Visit(PositionRect* child) = 0;
};

// Lets every child place itself.
class PositionVisitor : public PositionGroupVisitor {
public:
    void Visit(PositionRect* child) override { child->Position(); }
};

// Adds up the children's nominal sizes, fixed and flexible apart.
class DimensionVisitor : public PositionGroupVisitor {
public:
    void Visit(PositionRect* child) override {
        if (child->Fixed()) {
            fixedWidth = s16(fixedWidth + child->nominal.Width());
            fixedHeight = s16(fixedHeight + child->nominal.Height());
        } else {
            flexibleWidth = s16(flexibleWidth + child->nominal.Width());
            flexibleHeight = s16(flexibleHeight + child->nominal.Height());
        }
    }

    short fixedWidth = 0, fixedHeight = 0, flexibleWidth = 0, flexibleHeight = 0;
};

// Moves the children one after another from the group's first corner; the
// cursor never passes the far corner.
class OrderVisitor : public PositionGroupVisitor {
public:
    // Copies the group's rectangle and spacing once, so the group must already be in place.
    // InitRemaining is left to the derived constructors, because a virtual call made here would
    // not reach their overrides.
    explicit OrderVisitor(const PositionGroup& group)
        : cursorX(group.current.left), cursorY(group.current.top), limitX(group.current.right),
          limitY(group.current.bottom), spacing(group.spacing) {}

    void Visit(PositionRect* child) override {
        MoveTo(child->current, cursorX, cursorY);
        UpdateRemaining(child);
    }
    virtual void InitRemaining() = 0;
    virtual void UpdateRemaining(PositionRect*) {}

protected:
    short cursorX, cursorY, limitX, limitY;
    unsigned char spacing;
};

class OrderRowVisitor : public OrderVisitor {
public:
    explicit OrderRowVisitor(const PositionGroup& row) : OrderVisitor(row) { InitRemaining(); }
    // With left 10, right 200 and spacing 8 the first child starts at 18.
    void InitRemaining() override { cursorX = std::min<short>(limitX, s16(cursorX + spacing)); }
    void UpdateRemaining(PositionRect* child) override {
        // Reads the child's right edge after its move: 68 puts the next child at 76, while 195
        // puts it at the limit 200 instead of 203.
        cursorX = std::min<short>(limitX, s16(child->current.right + spacing));
    }
};

class OrderColumnVisitor : public OrderVisitor {
public:
    explicit OrderColumnVisitor(const PositionGroup& column) : OrderVisitor(column) { InitRemaining(); }
    void InitRemaining() override { cursorY = std::min<short>(limitY, s16(cursorY + spacing)); }
    void UpdateRemaining(PositionRect* child) override {
        cursorY = std::min<short>(limitY, s16(child->current.bottom + spacing));
    }
};

// Widens the flexible children of a row in proportion to their nominal
// widths so that together they take the width the fixed ones and the
// spacing leave.
class DistributeRowVisitor : public PositionGroupVisitor {
public:
    DistributeRowVisitor(const PositionGroup& row, const DimensionVisitor& dimensions)
        : flexibleTotal(dimensions.flexibleWidth) {
        const int32_t count = static_cast<int32_t>(row.children.Nodes().size());
        // Counts one spacing before each child and one after the last: width 200, three children,
        // spacing 8 and a fixed width of 60 leave 200 - 32 - 60 = 108.
        freeWidth = row.current.Width() - (count + 1) * row.spacing - dimensions.fixedWidth;
        // A row too narrow for its fixed children gives the flexible ones no width rather than a
        // negative one.
        if (freeWidth < 0)
            freeWidth = 0;
    }

    void Visit(PositionRect* child) override {
        // The zero test guards the division below; fixed children keep the current they have.
        if (flexibleTotal == 0 || child->Fixed())
            return;
        // Starting from nominal keeps a second layout from stretching an already stretched child.
        child->current = child->nominal;
        // With 108 free, nominal widths 30 and 10 become 81 and 27. The product is formed in 32
        // bits before the division, which truncates, so a few units may stay unused.
        child->current.right = s16(child->nominal.left + (int32_t(child->nominal.Width()) * freeWidth) / flexibleTotal);
    }

private:
    int32_t flexibleTotal;
    int32_t freeWidth;
};

} // namespace


void Position(const KitRect& cell, KitRect& r, int horizontal, int vertical) {
    // Centring a width of 40 in a cell with left 10 and width 100 gives 10 + 30 - r.left. An r
    // wider than the cell sticks out on both sides.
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

// The leading :: is needed because the member Position hides the free function inside the class.
void PositionRect::PositionRectInside(KitRect& r) const { ::Position(current, r, Horizontal(), Vertical()); }

void PositionRect::SetAlignment(int horizontal, int vertical) {
    // Horizontal 2 with vertical 1 gives 2 | 4 = 6; the higher bits, the fixed flag among them,
    // stay.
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
    // Starts from the widget's own rectangle, so a stretched cell changes where the widget stands
    // and not how wide it is.
    KitRect r = widget->fullRect;
    PositionRectInside(r);
    widget->Resize(r);
}

void PositionList::Append(PositionRect* node) {
    // Clear deletes every entry, so a node may be in one list only, and only once.
    if (node)
        nodes.push_back(node);
}

void PositionList::Clear() {
    std::vector<PositionRect*> gone;
    // Empties the member first, so that the list holds no deleted node while the destructors run.
    gone.swap(nodes);
    for (PositionRect* n : gone)
        delete n;
}

PositionGroup::PositionGroup(unsigned char s) { spacing = s; }

PositionGroup::PositionGroup(unsigned char s, const KitRect& r) : PositionRect(r) { spacing = s; }

void PositionGroup::Position() {
    // Order reads the right edges that Distribute sets, and nested groups start from the corner
    // that Order gives them, so the three steps cannot be swapped. A column inherits the empty
    // Distribute.
    Distribute();
    Order();
    PositionVisitor().Apply(*this);
}

void PositionGroup::SetOriginalRectFromChildren() {
    if (children.Empty())
        return;
    Order();
    nominal = children.Nodes().front()->nominal;
}

void PositionRow::Order() {
    OrderRowVisitor visitor(*this);
    visitor.Apply(*this);
}

void PositionRow::Distribute() {
    // This takes two walks, because the first share already needs the total of all flexible
    // widths.
    DimensionVisitor dimensions;
    dimensions.Apply(*this);
    DistributeRowVisitor(*this, dimensions).Apply(*this);
}

void PositionColumn::Order() {
    OrderColumnVisitor visitor(*this);
    visitor.Apply(*this);
}
