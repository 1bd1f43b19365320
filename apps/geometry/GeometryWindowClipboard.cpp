// The geometry window's Cut, Copy, Paste and Delete, and its two ends of
// a drag between windows: the selection it gives when it is dragged from,
// and what it makes of an item dropped on it (a hot link to the other
// window's figure, a measurement dragged out of its own measurement box,
// else the item pasted where it is).
#include "apps/geometry/GeometryClipboard.h"
#include "apps/geometry/GeometryDocument.h"
#include "apps/geometry/GeometryModuleWindow.h"
#include "apps/geometry/GeometrySelectionModes.h"
#include "apps/geometry/PolygonGeometrySelection.h"
#include "apps/geometry/QDHotLinkGeometryClient.h"
#include "apps/geometry-objects/GArc.h"
#include "apps/geometry-objects/GMExpressionString.h"
#include "apps/geometry-objects/GPolygon.h"
#include "apps/geometry-objects/GeometrySelection.h"
#include "apps/graphics/GeomWindow.h"
#include "apps/graphics/PlaneReals.h"
#include "apps/graphics/SCWorldWindow.h"
#include "core/QDClipboard.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/widgets/QDMainFrame.h"

namespace geometry_clipboard {

// The message that asks a drag's source for what it drags.
constexpr unsigned short kGetDragObject = 3854;

// What the thing being dragged from gives; the caller's transfer owns it.
QDClipboard* AskDragSource(KitThing* asker, QDDragAndDropObject& transfer) {
    // Null means that nothing is being dragged or that the source gave nothing. The result is
    // valid only as long as transfer lives.
    KitPresentationManager* pm = KitThing::Presentation();
    KitThing* source = pm ? pm->GetDragObject() : nullptr;
    if (!source) return nullptr;
    KitMessage ask(kGetDragObject, source, asker);
    // The source answers through this pointer during the Message call, so transfer can be read
    // straight after it.
    ask.pointer = &transfer;
    source->Message(ask);
    return transfer.clipboard;
}

} // namespace geometry_clipboard

using geometry_clipboard::AskDragSource;

void GeometryModuleWindow::OnCopy() {
    GeometryDocument* d = Document();
    // The document's copy is made only when there is a main frame to take it.
    if (d && mainFrame) mainFrame->SetClipboard(d->Copy());
}

void GeometryModuleWindow::OnCut() {
    // The copy comes first, because OnDelete removes the selected objects and clears the selection
    // that Copy works from.
    OnCopy();
    OnDelete();
}

void GeometryModuleWindow::OnDelete() {
    GeometryDocument* d = Document();
    if (!d) return;
    // The deletion works on the selection, so it precedes UnselectAll.
    d->DeleteSelectedEntities();
    UnselectAll();
    UpdateMeasureButton();
    UpdateEditDisplay(false);
    // Constraints are resolved once the objects are gone and before the redraw, so that the
    // picture shows the settled figure.
    d->engine.resolve_constraints();
    FullRedraw();
    d->OnChangedData(this);
    ActivateUndo();
    ClearStatusBar();
    StopAnimation();
}

void GeometryModuleWindow::OnPaste() {
    GeometryDocument* d = Document();
    QDClipboard* clipboard = mainFrame ? mainFrame->GetClipboard() : nullptr;
    // Keyboard content is turned away here, before anything in the document changes.
    if (!d || !clipboard || clipboard->FormatIsAvailable(QDClipboard::FormatKeyboard)) return;
    if (!view || !view->worldWindow) return;
    // One grid step right and down with the grid shown, else 10 pixels.
    const SCReal step = d->grid_shown ? plane::Int(1) : PixelsToWorld(10, 0).x;
    // The old selection is reset before the paste and the current one worked out after it, so the
    // buttons and status bar updated below reflect what Paste left. World y grows upwards, so the
    // shift down is negative: with the grid shown it is (1, -1).
    d->SelectAll0();
    d->Paste(clipboard, s_vector(step, -step), view->worldWindow->world);
    d->FindCurrentSelection();
    UpdateMeasureButton();
    UpdateEditDisplay(false);
    FullRedraw();
    d->OnChangedData(this);
    ActivateUndo();
    UpdateStatusFromSelection();
    UpdateMeasurementButtons();
}

void GeometryModuleWindow::GetSelection(QDDragAndDropObject* transfer) {
    GeometryDocument* d = Document();
    if (!d || !transfer) return;
    auto* item = new GeometryClipboard(d, &d->engine.object_list, false);
    // A link is offered only for a single selected object that can be linked. With two or more
    // selected, the item goes out without one and can still be pasted.
    gobject *first = nullptr, *second = nullptr;
    if (d->GetSelected(first, second) == 1 && first && first->get_linkable_object())
        item->linkedObject = new QDHotLinkGeometryClient(d, first);
    // The item passes to the transfer, so it is completed before this call and not touched
    // afterwards.
    transfer->Replace(item);
}

bool GeometryModuleWindow::HaveDrop() {
    // The source builds a full item just for this test; the local transfer owns it and ends with
    // the function.
    QDDragAndDropObject transfer;
    return AskDragSource(this, transfer) != nullptr;
}

bool GeometryModuleWindow::DoDrop(QDPoint pen) {
    GeometryDocument* d = Document();
    if (!d || !view || !view->worldWindow) return false;
    KitPresentationManager* pm = Presentation();
    // The source is fetched here as well as in AskDragSource, because the text case below depends
    // on which window the item came from.
    KitThing* source = pm ? pm->GetDragObject() : nullptr;
    QDDragAndDropObject transfer;
    QDClipboard* item = AskDragSource(this, transfer);
    if (!item) return false;
    // Saved before any branch changes the document. The undo command is activated only in branches
    // that did change it, so an already linked item returns without activating it.
    d->SaveStateForUndo();
    if (item->FormatIsAvailable(QDClipboard::FormatHotLink)) {
        switch (d->TakeDroppedLink(item, this)) {
        case GeometryDocument::DroppedLink::AlreadyLinked:
            return false;
        case GeometryDocument::DroppedLink::Linked:
            view->SetDirtyFlag();
            PushActivateUndo();
            return true;
        case GeometryDocument::DroppedLink::None:
            // An item with no link to take leaves the switch and is pasted below.
            break;
        }
    } else if (item->FormatIsAvailable(QDClipboard::FormatText) && source && measurementBox &&
               source == static_cast<KitThing*>(measurementBox)) {
        // With no current selection there is nothing to measure, and the text is pasted like any
        // other item.
        if (GeometrySelection* s = CurrentSelection()) {
            CreateMeasurement(s->LastDisplayType(), false, ToWorld(pen));
            return true;
        }
    }
    // The zero shift keeps the item at its own coordinates, unlike OnPaste, which moves it a step
    // aside. This path answers false although the drawing has changed; true is kept for a new link
    // or measurement.
    d->Paste(item, s_vector(), view->worldWindow->world);
    FullRedraw();
    d->OnChangedData(this);
    PushActivateUndo();
    return false;
}

// The rectangle is relative to the view's client area. Without a bounding box for the selection it
// covers the whole client area, and without a view it is a default rectangle.
QDRect GeometryModuleWindow::GetSelectionRect() {
    GeometryDocument* d = Document();
    if (!d || !view || !view->worldWindow) return QDRect();
    const KitRect& client = view->clientRect;
    s_region box;
    if (!d->SelectedEntitiesBoundingBox(box))
        return QDRect(0, 0, static_cast<short>(client.right - client.left),
                      static_cast<short>(client.bottom - client.top));
    // World y grows upwards and screen y downwards, so the top left corner comes from xmin with
    // ymax.
    const QDPoint a = view->worldWindow->WorldToScreen(s_point(box.xmin, box.ymax));
    const QDPoint b = view->worldWindow->WorldToScreen(s_point(box.xmax, box.ymin));
    QDRect r(static_cast<short>(a.x - client.left), static_cast<short>(a.y - client.top),
             static_cast<short>(b.x - client.left), static_cast<short>(b.y - client.top));
    // A point or a level line still gets a box to hold.
    if (r.right - r.left + 1 <= 1) {
        // An upright line with left and right both 50 becomes 47 to 53. The height is widened
        // separately, so a single point gets both.
        r.left = static_cast<short>(r.left - 3);
        r.right = static_cast<short>(r.right + 3);
    }
    if (r.bottom - r.top + 1 <= 1) {
        r.top = static_cast<short>(r.top - 3);
        r.bottom = static_cast<short>(r.bottom + 3);
    }
    return r;
}

void GeometryModuleWindow::OnDragMode(bool copy) {
    const QDRect r = GetSelectionRect();
    if (copy) InstallMode(new GeometryDragPlusMode(this, r));
    else InstallMode(new GeometryDragMode(this, r));
}

// Any id but CmdSelectDeselect gives the object mode; its flag is set for CmdSelectCopy alone.
SCWMode* GeometryModuleWindow::NewSelectMode(unsigned short id) {
    if (id == CmdSelectDeselect) return new SelectDeselectMode(this);
    return new SelectObjectMode(this, id == CmdSelectCopy);
}

SCWMode* GeometryModuleWindow::NewDropWaitMode() { return new GeometryWaitForDropMode(this); }

namespace {

// A polygon selection's own object goes in or out of the drawing.
bool TogglePolygon(GeometryDocument* d, GeometrySelection* s) {
    auto* polygon = dynamic_cast<PolygonGeometrySelection*>(s);
    if (!polygon) return false;
    // The engine is asked whether the polygon is already in the drawing. If so it alone is taken
    // out, otherwise the selection's own object is added, and m_explicit is kept in step. The
    // answer true says that this was a polygon selection.
    if (gpolygon* shown = polygon->IsExplicit(&d->engine)) {
        d->engine.delete_object_only(shown);
        polygon->m_explicit = false;
    } else if (gobject* own = polygon->Object(0)) {
        d->engine.add(own);
        polygon->m_explicit = true;
    }
    return true;
}

} // namespace

void GeometryModuleWindow::TogglePolygonFromSelection() {
    GeometryDocument* d = Document();
    GeometrySelection* s = CurrentSelection();
    if (!d || !s) return;
    // The state is saved before the kind is examined, since each branch below may change the
    // drawing.
    d->SaveStateForUndo();
    const int kind = s->type();
    if (kind == 6) {
        TogglePolygon(d, s);
        FullRedraw();
        ActivateUndo();
        return;
    }
    // A selection of kind 4 that is no arc leaves this null and goes on to the shading at the end.
    auto* arc = kind == 4 ? dynamic_cast<garc*>(s->Object(0)) : nullptr;
    if (arc) {
        // The sector is the polygon of the centre and both ends.
        const SCGObject keep(arc);
        d->SelectAll0();
        for (gobject* p : {static_cast<gobject*>(arc->centre_point()), static_cast<gobject*>(arc->point()),
                           static_cast<gobject*>(arc->end_point())})
            if (p) p->set_selected(true);
        // The three points must be made the current selection before TogglePolygon is given
        // CurrentSelection, or it would still see the arc.
        d->FindCurrentSelection();
        const bool toggled = TogglePolygon(d, CurrentSelection());
        // The arc is selected again whether or not the toggle worked, so the user's selection
        // survives the detour through the points.
        d->SelectAll0();
        arc->set_selected(true);
        d->FindCurrentSelection();
        // If the points did not form a polygon selection, the drawing is unchanged and needs
        // neither redraw nor undo.
        if (toggled) {
            FullRedraw();
            ActivateUndo();
        }
        return;
    }
    if (kind == 4 || kind == 5) {
        d->ShadeSelectedEntities();
        FullRedraw();
        ActivateUndo();
    }
}
