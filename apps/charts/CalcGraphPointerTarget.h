// What the pen modes of a calculated graph's view ask of the window that
// owns the graph: picking, the drag box and the move of a picked point,
// the status line, and drops from other windows. The chart window and the
// picture plot's graph windows answer it, so that one set of modes serves
// them all. Also the pieces of those answers the windows share.
#pragma once

#include "apps/graphics/SRegion.h"
#include "core/QDString.h"
#include "core/SCReal.h"
#include "toolkit/kit/QDGeometry.h"

class KitThing;
class QDClipboard;
class QDDragAndDropObject;
class SCWMode;
class SCWorldWindow;

class CalcGraphPointerTarget {
public:
    virtual ~CalcGraphPointerTarget() = default;

    // The status line's text while the pen works.
    virtual void SetPointerStatus(const QDString& text) = 0;
    // A pen-down offers the selection to a drag out of the window; a
    // window that gives nothing away leaves both alone.
    virtual void OfferDragSource() {}
    virtual bool IsDragSource() { return false; }
    // The mode that takes the pen while the window traces, or null.
    virtual SCWMode* PenTraceMode() { return nullptr; }
    // Picks under p (view coordinates); true when a drag may start there.
    virtual bool HighlightSelectEntity(QDPoint p, bool final) = 0;
    // The picked entities' box, in the coordinates DrawDragBox takes.
    virtual QDRect GetSelectionRect() = 0;
    // Bit 0: x may change, bit 1: y may change.
    virtual unsigned short GetDragDirections() = 0;
    // The box inverted: drawing it twice leaves nothing.
    virtual void DrawDragBox(const QDRect& box) = 0;
    virtual void UpdateStatusOnMove(int dx, int dy) = 0;
    virtual void MoveSelectedEntities(int dx, int dy) = 0;
    virtual void UpdateStatusFromSelection(bool enable) = 0;
    virtual void SetSelectMode(bool lockSelect) = 0;
    virtual void GetSelection(QDDragAndDropObject* drop) = 0;
    // The drop frame around the view, drawn or removed.
    virtual void InvertScreen() = 0;
    virtual bool HaveDrop() = 0;
    virtual void DoDrop(QDPoint p) = 0;
};

// The world box of radius pixels around p, and its screen form around a.
s_region GraphPickBox(SCWorldWindow* world, const s_point& p, int radius);
QDRect GraphScreenPickBox(const QDPoint& a, int radius);
// The cleanest value within one pixel of from + moved; delta takes the
// change from from.
SCReal CleanMovedValue(const SCReal& from, const SCReal& moved, const SCReal& pixel, SCReal& delta);
// Asks the window something is dragged from (never self) for a copy of
// what it drags into slot; false without such a window.
bool AskDragSource(KitThing* self, QDDragAndDropObject& slot);
// The function a pasted or dropped text holds ("=x^2" as "x^2"); empty
// when the text is no function.
QDString PastedFunctionText(QDClipboard* item);
