// Visitors that act on the document lines a drag covers. A document walks
// its lines top to bottom and hands each one to Apply; the visitor sorts
// them into lines above the range, in it and below it, and calls one of
// three actions. The base selects the covered part of each line; derived
// visitors unselect, delete or change the font by overriding the actions.
// A visitor owns none of the lines or windows it is shown.
#pragma once

#include "toolkit/kit/KitRect.h"

class KitThing;
class MathWindowQD;

class SelectVisitor {
public:
    // The range's start is the point with the smaller y (on equal y, b).
    SelectVisitor(const KitPoint& a, const KitPoint& b);
    virtual ~SelectVisitor() = default;

    // 1 stops the walk, 0 goes on.
    virtual int Apply(KitThing* line);
    virtual void ActionBefore(MathWindowQD*) {}
    // Selects the part of the window that lies in the range.
    virtual void Action(MathWindowQD* w);
    virtual void ActionAfter(MathWindowQD*) {}

    // Hands the lines (children of a container, top to bottom) to Apply
    // until it asks to stop; answers how many were visited.
    int Walk(KitThing* const* lines, int count);

    // A line window's inner math window (the line itself when it is one).
    static MathWindowQD* MathWindowOf(KitThing* line);

    KitPoint start;
    KitPoint end;
    MathWindowQD* firstWindow = nullptr;
    KitThing* lineBefore = nullptr;
    bool singleLine = false;
};

// Finds the first and last line of the range without acting on any.
class SelectRangeVisitor : public SelectVisitor {
public:
    using SelectVisitor::SelectVisitor;
    int Apply(KitThing* line) override;

    KitThing* FirstLine() const { return lineBefore; }
    KitThing* LastLine() const { return lastLine; }

    KitThing* lastLine = nullptr;
};
