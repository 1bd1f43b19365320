// The layout tree of the settings dialogs: rows and columns whose leaves
// stand for widgets. Laying out a group shares out width (rows only), moves
// the children one after another along the group's axis and lets each child
// place itself. The tree moves widgets; it never changes their size. All
// arithmetic is 16-bit, as the rectangles are.
#pragma once

#include <vector>

#include "toolkit/kit/KitRect.h"

class KitThing;

// Alignment codes of a node's flags: bits 0-1 horizontal, 2-3 vertical.
enum PositionAlign : int { PositionAlignStart = 0, PositionAlignEnd = 1, PositionAlignCentre = 2 };

// Shifts r (size kept) into cell: horizontal 1 right, 2 centre, else left;
// vertical 1 bottom, 2 centre, else top. Halves truncate toward zero.
void Position(const KitRect& cell, KitRect& r, int horizontal, int vertical);

class PositionRect {
public:
    static constexpr unsigned char FixedFlag = 0x10;

    PositionRect() = default;
    explicit PositionRect(const KitRect& r);
    virtual ~PositionRect() = default;
    PositionRect(const PositionRect&) = delete;
    PositionRect& operator=(const PositionRect&) = delete;

    virtual void Position() {}
    virtual void Order() {}
    virtual void Distribute() {}

    // Spacing 8, alignment and fixed bits cleared, placed at its nominal size.
    void Init();
    void PositionRectInside(KitRect& r) const;

    int Horizontal() const { return flags & 3; }
    int Vertical() const { return (flags >> 2) & 3; }
    void SetAlignment(int horizontal, int vertical);
    bool Fixed() const { return flags & FixedFlag; }
    void SetFixed(bool on);

    KitRect nominal;
    KitRect current;
    unsigned char spacing = 8;
    unsigned char flags = 0;
};

// A leaf for one widget (not owned).
class PositionThing : public PositionRect {
public:
    explicit PositionThing(KitThing* widget);
    PositionThing(KitThing* widget, const KitRect& r);
    void Position() override;

    KitThing* widget = nullptr;
};

// The children of a group, in insertion order, deleted with the list.
class PositionList {
public:
    PositionList() = default;
    ~PositionList() { Clear(); }
    PositionList(const PositionList&) = delete;
    PositionList& operator=(const PositionList&) = delete;

    void Append(PositionRect* node);
    void Clear();
    const std::vector<PositionRect*>& Nodes() const { return nodes; }
    bool Empty() const { return nodes.empty(); }

private:
    std::vector<PositionRect*> nodes;
};

class PositionGroup : public PositionRect {
public:
    explicit PositionGroup(unsigned char spacing);
    PositionGroup(unsigned char spacing, const KitRect& r);

    // Distribute, Order, then every child places itself.
    void Position() override;
    // Takes ownership.
    void Add(PositionRect* child) { children.Append(child); }
    void Destroy() { children.Clear(); }
    void SetOriginalRectFromChildren();

    PositionList children;
};

// Children side by side; flexible children share the width left over.
class PositionRow : public PositionGroup {
public:
    PositionRow() : PositionGroup(8) {}
    explicit PositionRow(const KitRect& r) : PositionGroup(8, r) {}
    void Order() override;
    void Distribute() override;
};

// Children one below the other.
class PositionColumn : public PositionGroup {
public:
    PositionColumn() : PositionGroup(6) {}
    explicit PositionColumn(const KitRect& r) : PositionGroup(6, r) {}
    void Order() override;
};
