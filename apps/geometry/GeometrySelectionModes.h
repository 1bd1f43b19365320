// The pen modes of the geometry view that work on what is there: picking
// and toggling the selection, dragging it to move or copy it (or out of
// the view to another window), waiting for something dragged in from
// another window, fitting a ready-made shape into a dragged rectangle, and
// picking the one object a transformation or a tangent is built from.
#pragma once

#include <memory>

#include "mathedit/windows/SCWRubberBandMode.h"
#include "toolkit/kit/QDGeometry.h"

class GeometryModuleWindow;
class SpecialShape;
class gobject;

// A mode that works through the geometry window; the pen does nothing.
class GeometryModuleMode : public SCWMode {
public:
    explicit GeometryModuleMode(GeometryModuleWindow* owner) : geometry(owner) {}
    GeometryModuleMode(const GeometryModuleMode&) = default;
    SCWMode* Clone() override { return new GeometryModuleMode(*this); }

    GeometryModuleWindow* geometry;
};

// A tap selects what is under the pen (empty space deselects all); a press
// on the selection drags it, moving it or, with copy, copying it.
class SelectObjectMode : public GeometryModuleMode {
public:
    SelectObjectMode(GeometryModuleWindow* owner, bool copy) : GeometryModuleMode(owner), copy(copy) {}
    int Id() override { return copy ? 2113 : 2114; }
    void OnLButtonDownEvent(SCEvent& e) override;
    void OnMouseMoveEvent(SCEvent& e) override;
    void OnLButtonUpEvent(SCEvent& e) override;
    void OnMouseEnterEvent(SCEvent& e) override;
    void OnMouseExitEvent(SCEvent& e) override;
    // Dragged out of the view: the selection goes along.
    void OnGetDragObject(QDDragAndDropObject* transfer) override;
    SCWMode* Clone() override { return new SelectObjectMode(*this); }

    // The selection's box as four exclusive-or lines; drawn twice it goes.
    void XORBox();
    // The drag mode that takes over a press on the selection.
    SCWMode* NewDragMode() const;

    QDRect box;
    bool boxDrawn = false;
    bool penDown = false;
    bool copy;
    QDPoint last;
};

// Each tap toggles the one object under the pen.
class SelectDeselectMode : public SelectObjectMode {
public:
    explicit SelectDeselectMode(GeometryModuleWindow* owner) : SelectObjectMode(owner, false) {}
    int Id() override { return 2112; }
    void OnLButtonDownEvent(SCEvent& e) override;
    void OnMouseMoveEvent(SCEvent& e) override;
    void OnLButtonUpEvent(SCEvent& e) override;
    SCWMode* Clone() override { return new SelectDeselectMode(*this); }

    gobject* toDeselect = nullptr;
    gobject* toSelect = nullptr;
};

// The selection's box follows the pen; released, the selection moves by
// the offset. Leaving the view hands the selection to the window it goes
// to.
class GeometryDragMode : public GeometryModuleMode {
public:
    GeometryDragMode(GeometryModuleWindow* owner, const QDRect& box) : GeometryModuleMode(owner), box(box) {}
    int Id() override { return 2114; }
    void OnLButtonDownEvent(SCEvent& e) override;
    void OnMouseMoveEvent(SCEvent& e) override;
    void OnLButtonUpEvent(SCEvent& e) override;
    void OnMouseExitEvent(SCEvent& e) override;
    void OnGetDragObject(QDDragAndDropObject* transfer) override;
    SCWMode* Clone() override { return new GeometryDragMode(*this); }
    virtual void AfterButtonUp();

    void XORBox();

    bool penDown = false;
    QDPoint start, last, end;
    QDRect box;
    bool leftView = false;
};

// The same drag, copying the selection instead of moving it.
class GeometryDragPlusMode : public GeometryDragMode {
public:
    using GeometryDragMode::GeometryDragMode;
    int Id() override { return 2113; }
    void OnMouseExitEvent(SCEvent& e) override;
    SCWMode* Clone() override { return new GeometryDragPlusMode(*this); }
    void AfterButtonUp() override;
};

// Something dragged from another window and released over the view is
// dropped into the drawing; the view shows inverted while it hovers.
class GeometryWaitForDropMode : public GeometryModuleMode {
public:
    using GeometryModuleMode::GeometryModuleMode;
    void OnMouseEnterEvent(SCEvent& e) override;
    void OnMouseExitEvent(SCEvent& e) override;
    void OnLButtonDownEvent(SCEvent& e) override;
    void OnLButtonUpEvent(SCEvent& e) override;
    SCWMode* Clone() override { return new GeometryWaitForDropMode(*this); }

    bool penDown = false;
    bool inverted = false;
};

// A ready-made shape fitted into the rectangle the pen drags (a tap: the
// view less 40 pixels all round).
class GeometrySpecialShapeMode : public SCWRubberRectangleMode {
public:
    GeometrySpecialShapeMode(GeometryModuleWindow* owner, SpecialShape* generator, int id);
    int Id() override { return id; }
    void OnLButtonUpEvent(SCEvent& e) override;
    SCWMode* Clone() override { return new GeometrySpecialShapeMode(*this); }
    // The rectangle the shape goes into, relative to the view, for a band
    // from a to b in a view of that size.
    static QDRect ShapeRectangle(QDPoint a, QDPoint b, short viewWidth, short viewHeight);

    GeometryModuleWindow* geometry;
    // Clones share it.
    std::shared_ptr<SpecialShape> generator;
    int id;
};

// One object of the kinds the mask allows, picked with the pen; then the
// mode's construction from it, and back to selecting.
class SelectSingleObjectMode : public GeometryModuleMode {
public:
    SelectSingleObjectMode(GeometryModuleWindow* owner, unsigned kinds, int id)
        : GeometryModuleMode(owner), snapKinds(kinds), id(id) {}
    int Id() override { return id; }
    void OnLButtonDownEvent(SCEvent& e) override;
    void OnMouseMoveEvent(SCEvent& e) override;
    void OnLButtonUpEvent(SCEvent& e) override;
    SCWMode* Clone() override { return new SelectSingleObjectMode(*this); }
    virtual void MadeSelection(QDPoint, gobject*, bool) {}

    // The object at the pen among the mode's kinds; whether it was selected.
    bool Pick(QDPoint pen, gobject*& picked);

    bool penDown = false;
    unsigned snapKinds;
    int id;
};

// The objects a construction of the selection is defined by.
class CreateReflectionMode : public SelectSingleObjectMode {
public:
    explicit CreateReflectionMode(GeometryModuleWindow* owner) : SelectSingleObjectMode(owner, 12, 2127) {}
    SCWMode* Clone() override { return new CreateReflectionMode(*this); }
    void MadeSelection(QDPoint pen, gobject* picked, bool selected) override;
};

class CreateTranslationMode : public SelectSingleObjectMode {
public:
    explicit CreateTranslationMode(GeometryModuleWindow* owner) : SelectSingleObjectMode(owner, 64, 2129) {}
    SCWMode* Clone() override { return new CreateTranslationMode(*this); }
    void MadeSelection(QDPoint pen, gobject* picked, bool selected) override;
};

class CreateDilatationMode : public SelectSingleObjectMode {
public:
    explicit CreateDilatationMode(GeometryModuleWindow* owner) : SelectSingleObjectMode(owner, 2, 2125) {}
    SCWMode* Clone() override { return new CreateDilatationMode(*this); }
    void MadeSelection(QDPoint pen, gobject* picked, bool selected) override;
};

class CreateRotationMode : public SelectSingleObjectMode {
public:
    explicit CreateRotationMode(GeometryModuleWindow* owner) : SelectSingleObjectMode(owner, 2, 2128) {}
    SCWMode* Clone() override { return new CreateRotationMode(*this); }
    void MadeSelection(QDPoint pen, gobject* picked, bool selected) override;
};

// The tangent of the curve picked, where the pen picked it.
class CreateCurveTangentMode : public SelectSingleObjectMode {
public:
    explicit CreateCurveTangentMode(GeometryModuleWindow* owner) : SelectSingleObjectMode(owner, 48, 2026) {}
    SCWMode* Clone() override { return new CreateCurveTangentMode(*this); }
    void MadeSelection(QDPoint pen, gobject* picked, bool selected) override;
};
