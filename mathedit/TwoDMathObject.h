// The base of every math object drawn in two dimensions with its parts in
// fixed slots (fractions, roots, powers, sums, integrals, limits, angles,
// matrices ...). To the row around it such an object is one unit of cursor
// length 1: index 0 just before it, 1 just after it; inside, the cursor
// lives in its slots, which are ordinary math objects.
//
// Layout: a kind computes its box and its slots' places from its local
// origin (left + 1, top); the base adds 2 pixels on the right. Editing at
// the object's own level puts new objects beside it or removes it whole.
#pragma once

#include <initializer_list>

#include "mathedit/LinearMathObject.h"

class QDRectWithBaseline;

class TwoDMathObject : public LinearMathObject {
public:
    TwoDMathObject() { m_length = 1; }

    using LinearMathObject::ConvertToText;
    using LinearMathObject::Delete;
    using LinearMathObject::Insert;
    using LinearMathObject::InsertText;

    // ---- virtual operations ----------------------------------------------
    void SetOrigin(const QDPoint& point) override;
    void ComputeBoundingBox(SCWindow* window) override;
    void ComputeBoundingBox2(SCWindow* window) override;
    // (0, 1) writes the whole object; any other stretch only touches its
    // edge and writes nothing.
    void ConvertToText(MathTextStream& stream, int from, int to) override;
    QDPoint GetCursorLocation(short index) override;
    QDLine CursorLine(short index) override;
    QDRect SelectionBox(short from, short to) override;
    short ClosestCursorIndex(const QDPoint& point) override;
    short LeftCursorIndex(const QDPoint& point) override;
    short RightCursorIndex(const QDPoint& point) override;
    CursorLocation ClosestCursorLocation(const QDPoint& point) override;
    int MoveCursorLocation(CursorLocation& location, CursorDirection direction, bool deep) override;
    CLinearMathObject GetSubObject(SCInterval interval) override;
    CLinearMathObject Delete(SCInterval interval) override;
    // Beside the object: index 0 before it, any other after it.
    CLinearMathObject Insert(CLinearMathObject& object, short index, CursorLocation& cursor) override;
    CLinearMathObject InsertText(const char* text, short index, CursorLocation& cursor) override;

    // ---- appended virtual operations -------------------------------------
    // Places the slots from the local origin.
    virtual void Set2DObjectOrigin(const QDPoint& origin);
    // Lays the slots out (their boxes first) and answers the object's box
    // without the right margin, from its current top-left corner.
    virtual QDRect Compute2DObjectBoundingBox(SCWindow* window) = 0;
    // The location nearest to a point lying horizontally within the content.
    virtual CursorLocation Closest2DObjectCursorLocation(const QDPoint& point) = 0;
    // Enters from index 0 going right or index 1 going left: CursorMoved
    // when the cursor went into a slot, else CursorAtEdge.
    virtual int TryMoveCursorIntoSubObject(CursorLocation& location, CursorDirection direction) = 0;
    // Whether the handle holds the object of one of the slots.
    virtual bool HasChild(const CLinearMathObject& object);

    // (left + 1, top) of the box.
    QDPoint LocalOrigin() const;
    // The box, widened for a unit suffix when drawn as a geometry
    // measurement, less one pixel on each side.
    QDRect ContentBox() const;

    using Slots = std::initializer_list<CLinearMathObject*>;

    // One slot's answer to a cursor move, for the chain steps.
    struct SlotAnswer {
        const CLinearMathObject* slot;
        int answer;
    };

protected:
    // The base's own-level step (0/1 before and after; 2 when the location
    // lies elsewhere), entering a slot when deep.
    int MoveOwnCursor(CursorLocation& location, CursorDirection direction, bool deep);
    // The own-level step (entering when at an edge and deep), then the slots
    // asked in order: an answer when that settles the move, else -1 with
    // each slot's answer in answers.
    int MoveIntoOrAmongSlots(CursorLocation& location, CursorDirection direction, bool deep, Slots slots,
                             int* answers);
    // From the edge of a slot of a left-to-right chain: the neighbouring
    // slot's near end, or beside the object past either end. Vertical moves
    // and moves with no slot at an edge answer CursorAtEdge when some slot
    // was at one, else CursorNotHere.
    int StepAlongChain(CursorLocation& location, CursorDirection direction, std::initializer_list<SlotAnswer> chain);
    // Entering from index 0 going right into fromLeft at 0, from index 1
    // going left into fromRight at its end.
    int EnterSlot(CursorLocation& location, CursorDirection direction, const CLinearMathObject& fromLeft,
                  const CLinearMathObject& fromRight);
    // Cursor-driven edits: at the object's own level beside it, otherwise
    // routed to the slots in order, each answer replacing its slot.
    CLinearMathObject InsertInSlots(CursorLocation& cursor, CLinearMathObject& object, Slots slots);
    CLinearMathObject InsertTextInSlots(CursorLocation& cursor, const char* text, Slots slots);
    CLinearMathObject DeleteInSlots(const CursorSelection& selection, CursorLocation& cursor, Slots slots);
    // The object itself is reported as found; otherwise the slots are
    // asked in order until one finds the target.
    CLinearMathObject DeleteTargetInSlots(const CLinearMathObject& target, CursorDirection direction,
                                          CursorLocation& cursor, DeleteResult& result, Slots slots);
    // Visiting, statistics (the object once, then its slots), storage and
    // annotation marks over the slots in order.
    void ApplyToSlots(LMOFunctional* functional, Slots slots);
    void GatherSlotStatistics(MathObjectStatistics& statistics, Slots slots);
    void WriteSlots(QDWriteFile& file, Slots slots);
    void PassColorAndTitle(unsigned short color, QDString& title, int unitWidth, Slots slots);
    // A selection lying at the object itself: its stretch written marked,
    // and true (the kind then writes nothing else).
    bool ConvertSelectedHere(MathTextStream& stream, CursorSelection* selection);
    // Annotation colour when set, else the window's text colour.
    unsigned short DrawColour(SCWindow* window) const;
    CLinearMathObject Self() { return CLinearMathObject(this); }
    bool IsHere(const CursorLocation& location) const { return location.m_object.Get() == this; }
    bool IsHere(const CursorSelection& selection) const { return selection.m_object.Get() == this; }
    void SetBox(const QDRect& box);
};

// Shared pieces of the kinds' text forms and layouts.
class MathTextParenTally;

namespace twod {

CLinearMathObject EmptySlot();
// The handle, or an empty slot for an empty handle.
CLinearMathObject SlotOrEmpty(const CLinearMathObject& o);
QDPoint TopLeft(const QDRect& r);
// A layout box at (0, 0).
QDRectWithBaseline BoxAt0(int width, int height, int baseline);
short WidthOf(const LinearMathObject* o);
short HeightOf(const LinearMathObject* o);
// Height above the line the object sits on.
int AscentOf(LinearMathObject* o);
// The object's box with its baseline, for the layout aligners.
QDRectWithBaseline BoxOf(LinearMathObject* o);
// Text of a slot written into a scratch stream.
QDString TextOf(LinearMathObject* o);
// How many ")" a slot's text lacks (0 for an empty or balanced text),
// from the tally's balance before the slot was written through it.
int MissingClosing(const MathTextParenTally& tally, long before);
// ")" repeated n times, written at the location when n > 0.
void WriteClosing(MathTextStream& stream, const CursorLocation& at, int n);
// Points and lines for the drawing window.
QDPoint Pt(int x, int y);
// Draws a line with a pen width, restoring the window's width afterwards.
void Stroke(SCWindow* window, int x1, int y1, int x2, int y2, unsigned short colour, int width);
void Stroke(SCWindow* window, int x1, int y1, int x2, int y2, unsigned short colour);
// The radical sign: tick from (l, b - 10) up to a bar at y = t ending at r;
// the rising stroke and bar start 2 pixels later (and the bar ends 2 pixels
// earlier) when the sign is taller than 30 pixels.
void DrawRadical(SCWindow* window, int l, int t, int b, int r, unsigned short colour);

// One stroke of a letter drawn line by line (the transforms' and special
// functions' letters), as offsets from the letter's top-left corner; width
// 0 stands for a single pixel.
struct GlyphStroke {
    signed char x1, y1, x2, y2;
    unsigned char width;
};
// The strokes in order, moved by (dx, 0); the pen goes back to width 1.
void DrawGlyph(SCWindow* window, QDPoint origin, const GlyphStroke* strokes, int count, unsigned short colour,
               int dx = 0);

} // namespace twod
