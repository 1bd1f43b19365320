// Positions and stretches in a math-object tree. A location holds the
// deepest object concerned and a cursor index in it (index i is the gap
// before the object's i-th cursor step), never a path from the root; a
// selection always lies within one object.
#pragma once

#include "toolkit/kit/QDGeometry.h"
#include "mathedit/CLinearMathObject.h"

enum CursorDirection { CursorUp = 0, CursorDown = 1, CursorLeft = 2, CursorRight = 3 };

// Answer of the targeted whole-object deletion; callers start with
// DeleteNotFound and rows keep asking their members while it stays so.
// DeleteDone: a kind removed the target itself (a fraction giving way to
// its other part, an array dropping a row).
enum DeleteResult { DeleteDone = 0, DeleteIsTarget = 1, DeleteNotFound = 2 };

// Answers of MoveCursorLocation.
enum : int { CursorMoved = 0, CursorAtEdge = 1, CursorNotHere = 2 };

class CursorSelection;

class CursorLocation {
public:
    CursorLocation() = default;
    CursorLocation(const CLinearMathObject& object, short index) : m_object(object), m_index(index) {}

    // Same object, index + n (not checked).
    CursorLocation operator+(short n) const;
    bool operator==(const CursorLocation& other) const;
    bool operator!=(const CursorLocation& other) const { return !(*this == other); }

    // After the stretch was deleted from its object: a location in that
    // object at or after its end moves back by its width. Answers the index.
    short AdjustForDeletion(CursorSelection& deleted);
    CursorSelection AsSelection() const;
    // The vertical cursor bar, and its middle point; empty for a location
    // without a valid object.
    QDLine CursorLine() const;
    QDPoint CursorCenter() const;

    CLinearMathObject m_object;
    short m_index = 0;
};

class CursorSelection {
public:
    CursorSelection() = default;
    // The indices are put in order.
    CursorSelection(const CLinearMathObject& object, short a, short b);

    bool operator==(const CursorSelection& other) const;
    bool operator!=(const CursorSelection& other) const { return !(*this == other); }

    // Nothing is selected: no valid object, or an empty stretch of an object
    // that is not empty itself.
    bool IsTrivial() const;
    QDRect SelectionBox() const;
    // Rectangle n (from 0) of a selection that may cover several lines;
    // last becomes true for the last one.
    QDRect MultiSelectionBox(int n, bool& last) const;
    bool IsInside(const QDPoint& point) const;
    // A new object with a copy of the selected stretch.
    CLinearMathObject SubObject() const;

    CLinearMathObject m_object;
    short m_start = 0;
    short m_end = 0;
};
