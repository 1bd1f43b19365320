// The document's operations on the selection: counts and queries, shading,
// deletion, moves (undone as a whole when the drawing cannot follow),
// copying and pasting through the clipboard, and images under a map.
#include "apps/geometry/GeometryDocument.h"

#include <cstdlib>
#include <memory>
#include <vector>

#include "apps/geometry-engine/GobList.h"
#include "apps/geometry-objects/CurveEdges.h"
#include "apps/geometry-objects/GAnnotation.h"
#include "apps/geometry-objects/GArc.h"
#include "apps/geometry-objects/GGraph.h"
#include "apps/geometry-objects/GMeasurement.h"
#include "apps/geometry-objects/GPoint.h"
#include "apps/geometry-objects/GPolygon.h"
#include "apps/geometry-objects/GSegment.h"
#include "apps/geometry-objects/GTransform.h"
#include "apps/geometry/GeometryClipboard.h"
#include "apps/geometry/GeometryObjectSelector.h"
#include "apps/geometry/PolygonGeometrySelection.h"
#include "apps/geometry/QDHotLinkGeometryClient.h"
#include "apps/graphics/PlaneReals.h"
#include "apps/graphics/Transform.h"
#include "apps/shared/CalculatorTextConversions.h"
#include "cas/kernel/EntryLine.h"
#include "cas/kernel/KernelFlatTrees.h"
#include "core/QDClipboard.h"
#include "core/streams/QDHotLinkServer.h"
#include "mathedit/LinearMathObject.h"

namespace {

// Kinds of the typed selection.
constexpr int kPolygonSelection = 6;
// Exactly one point is chosen; MoveSelectedEntities then moves it through MovePoint rather than
// shifting a set of objects.
constexpr int kPointSelection = 7;
// Treated like an empty selection by SelectedObjectsCount and CreateTransformOfSelection: both
// then work on the whole drawing.
constexpr int kMultiPolygonSelection = 21;

// Labels are left out of the count in SelectedObjectsCount, since they are not part of the figure
// itself.
bool IsLabel(geometry_type t) { return t == gtype::kExpression || t == gtype::kMeasurement || t == gtype::kAnnotation; }

} // namespace

// ---- queries --------------------------------------------------------------------------

PGeometryObjectSelector GeometryDocument::Selector() {
    // The selector works directly on the engine's display list and on the document's current snap
    // kinds, so it is made anew for each query.
    return PGeometryObjectSelector(new GeometryObjectSelector(&engine.display_list, static_cast<int>(snap_kinds)));
}

int GeometryDocument::GetSelected(gobject*& first, gobject*& second) {
    PGeometryObjectSelector selector = Selector();
    return selector->get_selected(first, second);
}

void GeometryDocument::GetSelectedObject(gob_list* out) {
    if (!out) return;
    for (gobject* o : engine.display_list.live())
        if (o->selected()) out->add(o);
}

int GeometryDocument::GetSelectedCount() {
    int n = 0;
    for (gobject* o : engine.display_list.live())
        if (o->selected()) ++n;
    return n;
}

// Counts visible objects plus the edges attached to them, in the selection or in the whole drawing
// when nothing specific is chosen. Two points tied to one line by an incidence each give 3 objects
// + 2 edges = 5.
int GeometryDocument::SelectedObjectsCount() {
    const bool everything = !current_selection.Get() || current_selection->type() == kMultiPolygonSelection;
    std::vector<gobject*> counted;
    std::vector<gobject*> edges;
    int n = 0;
    for (gobject* o : engine.display_list.live()) {
        if (!o->visible() || IsLabel(o->type()) || (!everything && !o->selected())) continue;
        ++n;
        for (edge* e : o->adjacent_edges_now()) {
            // An edge is reached from each object it joins, so it is counted only the first time
            // it turns up.
            bool seen = false;
            for (gobject* x : edges) seen = seen || x == e;
            if (seen) continue;
            edges.push_back(e);
            ++n;
        }
        counted.push_back(o);
    }
    return n;
}

// Points are not counted. MoveSelectedEntities compares this number before and after a move to see
// whether the move made some object impossible.
int GeometryDocument::NonexistentObjectCount() {
    int n = 0;
    for (gobject* o : engine.display_list.live())
        if (o->type() != gtype::kPoint && !o->exists()) ++n;
    return n;
}

bool GeometryDocument::SelectedEntitiesBoundingBox(s_region& region) {
    return engine.display_list.has_bounding_box(region, true, false);
}

// Flips the shading of each selected object separately, so a mixed selection swaps its shaded and
// unshaded members instead of becoming uniform. Returns how many were flipped.
int GeometryDocument::ShadeSelectedEntities() {
    SaveStateForUndo();
    int n = 0;
    for (gobject* o : engine.display_list.live()) {
        if (!o->selected()) continue;
        o->set_shaded(!o->shaded());
        ++n;
    }
    return n;
}

// ---- deleting and moving --------------------------------------------------------------

void GeometryDocument::DeleteSelectedEntities() {
    SaveStateForUndo();
    // A measurement's attached halves go with it.
    for (gobject* o : engine.display_list.live())
        if (o->selected() && o->type() == gtype::kMeasurement)
            if (auto* behaviour = static_cast<gmeasurement*>(o)->get_attachment_behavior())
                behaviour->SetImpliedSelection();
    // The selection is dropped before the engine deletes the objects it may refer to. The attached
    // halves had to be marked earlier, because the deletion goes by the selection marks.
    current_selection.DeleteSelection();
    engine.delete_selected_objects();
}

// Takes back a change that the drawing could not follow. It relies on the caller having called
// SaveStateForUndo before the change, since that is the state restored here.
void GeometryDocument::UndoFailedChange() {
    current_selection.DeleteSelection();
    engine.undo();
    anim.undo();
    // Each property is a pair of current and saved value, so swapping the two brings the saved one
    // back, in step with the engine and the animation.
    for (auto& p : properties) std::swap(p[0], p[1]);
    // The user's own Undo still goes back to the state before the change.
    SaveStateForUndo();
}

// Moves one point by the offset, with the target cleaned to the tolerance, and lets the
// constraints settle. A missing or locked point is left alone.
void GeometryDocument::MovePoint(gpoint* point, const s_vector& offset, const SCReal& tolerance) {
    if (!point || point->locked()) return;
    const s_point target = CleanPoint(s_point(point->as_point().x + offset.x, point->as_point().y + offset.y), tolerance);
    point->set_point(target);
    auto* animated = static_cast<ganimation*>(point->get_animation());
    if (animated) {
        // An animated point is governed by its parameter, so the parameter is recomputed from the
        // new position and the document's animation is set to match. Otherwise the animation would
        // still hold the old value.
        animated->set_t_from_point_position();
        anim.set_t_relative(animated->t_relative());
    } else {
        engine.make_vertex_old(point);
    }
    engine.resolve_constraints();
    if (animated) return;
    // A point the constraints hold in place drags its whole figure along.
    s_vector missed = target - point->as_point();
    if (!(missed.infinitynorm() < plane::Real(plane::kTiny))) engine.translate_if_possible(missed);
}

// A single chosen point is dragged and the constraints decide where it goes; anything else is
// shifted as a group by one common offset. Either way the state is saved first, so that a failed
// move can be undone as a whole.
void GeometryDocument::MoveSelectedEntities(const Movement& movement) {
    const s_vector offset = movement.end - movement.start;
    SaveStateForUndo();
    if (current_selection.Get() && current_selection->type() == kPointSelection) {
        auto* point = dynamic_cast<gpoint*>(current_selection->Object(0));
        const int before = NonexistentObjectCount();
        MovePoint(point, offset, movement.tolerance);
        // Only an increase counts as failure: objects that were already impossible before the move
        // do not block it.
        if (NonexistentObjectCount() > before) UndoFailedChange();
        return;
    }
    // The offset is cleaned once and shared by the points, lines and other shifted objects, so
    // they keep their relative positions. Cleaning each position separately could pull them apart.
    const s_point cleaned = CleanPoint(s_point(offset.x, offset.y), movement.tolerance);
    const transform shift = translate(cleaned);
    // Marks left over from an earlier copy or move would drag unrelated objects along, so they are
    // cleared before the implied selection is worked out again.
    for (gobject* o : engine.display_list.live()) o->set_selected_in_consequence(false);
    engine.display_list.set_implied_selections();
    const auto clean = [this](const s_point& p, const SCReal& tolerance) { return CleanPoint(p, tolerance); };
    int handled = 0;
    for (gobject* o : engine.display_list.live()) {
        if (!(o->selected() || o->selected_in_consequence()) || o->locked()) continue;
        ++handled;
        switch (o->type()) {
        case gtype::kBasicCircle:
        case gtype::kCircle:
        case gtype::kLine:
            o->apply_transform(shift);
            engine.make_vertex_old(o);
            break;
        case gtype::kPoint:
            static_cast<gpoint*>(o)->move(cleaned);
            engine.make_vertex_old(o);
            break;
        case gtype::kGraph:
        case gtype::kFunction:
        case gtype::kParametric:
            if (auto* graph = dynamic_cast<ggraph*>(o)) graph->move(cleaned);
            break;
        case gtype::kMeasurement:
            // A measurement gets the raw movement and the cleaning function rather than the common
            // shift, and works out its own new position.
            static_cast<gmeasurement*>(o)->apply_movement(clean, movement);
            break;
        default:
            o->apply_transform(shift);
            break;
        }
    }
    // With nothing moved, for example when everything chosen is locked, there is nothing to solve.
    // A nonzero result takes back the whole move, not just the object that failed.
    if (handled && engine.resolve_constraints() != 0) UndoFailedChange();
}

// ---- clipboard ------------------------------------------------------------------------

QDClipboard* GeometryDocument::Copy() {
    gob_list& all = engine.object_list;
    for (gobject* o : all.live()) o->set_selected_in_consequence(false);
    all.set_implied_selections();
    // Twice: dependents of dependents follow.
    all.select_dependents();
    all.select_dependents();
    auto* copies = new gob_list;
    all.copy_selected_entities(copies);
    // The document is recorded as the source, so that Paste can tell a copy within one drawing
    // from one between drawings.
    return new GeometryClipboard(this, copies, true);
}

void GeometryDocument::Paste(gob_list* source, bool sameDocument, const s_vector& offset) {
    SaveStateForUndo();
    if (!source) return;
    gob_list copies;
    // The source list itself is not altered: the copies are copied once more, and renaming and
    // shifting touch only these new ones.
    source->copy_selected_entities(&copies);
    // Only a paste into the same drawing is shifted, so that the copies do not cover their
    // originals. Objects from another document keep their coordinates.
    if (sameDocument) copies.apply_transform(translate(offset));
    const std::vector<gobject*> items = copies.live();
    // Names are given from the last object to the first, while the objects are added in forward
    // order below. All names are settled before anything is filed.
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        gobject* o = *it;
        switch (o->type()) {
        case gtype::kPoint:
            // Points without a name, such as the ends of a vector, stay without one.
            if (!o->get_name().IsEmpty()) o->name(name_source->NewName(GeometryNameGenerator::kPointName));
            break;
        case gtype::kVector: o->name(name_source->NewName(GeometryNameGenerator::kVectorName)); break;
        case gtype::kMeasurement:
            if (static_cast<gmeasurement*>(o)->gets_button())
                o->name(name_source->NewName(GeometryNameGenerator::kMeasurementName));
            break;
        case gtype::kExpression: o->name(name_source->NewName(GeometryNameGenerator::kMeasurementName)); break;
        default: break;
        }
    }
    for (gobject* o : items) engine.add(o);
    engine.resolve_constraints();
}

bool GeometryDocument::ShouldCreateAnnotation(const CLinearMathObject& math) {
    const LinearMathObject* object = math.Get();
    const int kind = object ? object->Type() : 0;
    // Arrays and subarrays are not turned into labels; Paste then leaves the drawing unchanged if
    // they describe no figure either.
    return kind != LinearMathObject::KindArray && kind != LinearMathObject::KindSubarray;
}

void GeometryDocument::Paste(QDClipboard* clipboard, const s_vector& position) {
    // With an all-zero region the corner used as origin is (0, 0), so position is itself the place
    // of a label.
    Paste(clipboard, position, s_region(SCReal(real_zero), SCReal(real_zero), SCReal(real_zero), SCReal(real_zero)));
}

// Tries to link a dragged item to a figure. The dragged client belongs to this method once
// AsHotLink has filled it in: it is passed on when a link is made and deleted on every other path.
GeometryDocument::DroppedLink GeometryDocument::TakeDroppedLink(QDClipboard* item, QDModuleWindow* window) {
    QDHotLinkClient* dragged = nullptr;
    if (item) item->AsHotLink(dragged);
    if (!dragged) return DroppedLink::None;
    // A figure already linked here is not linked twice.
    if (QDHotLinkClient* own = AlreadyLinkedClient(dragged->linkedObject)) {
        auto* object = dynamic_cast<gobject*>(own->linkedObject);
        // An existing link counts only while its figure is still in the drawing; if the figure was
        // deleted, a new one may be linked.
        if (object && !object->is_deleted()) {
            delete dragged;
            return DroppedLink::AlreadyLinked;
        }
    }
    if (gobject* made = QDHotLinkGeometryClient::CreateLinkedObject(dragged)) {
        QDHotLinkServer::CreateServer(dragged, new QDHotLinkGeometryClient(this, made));
        OnChangedData(window);
        engine.add(made);
        return DroppedLink::Linked;
    }
    delete dragged;
    return DroppedLink::None;
}

// Takes the richest format on offer: geometry objects first, then math input, then plain text.
// Math and text are tried as a figure before they become a label. Keyboard content is refused
// before any undo state is saved.
void GeometryDocument::Paste(QDClipboard* clipboard, const s_vector& position, const s_region& region) {
    if (!clipboard || clipboard->FormatIsAvailable(QDClipboard::FormatKeyboard)) return;
    SaveStateForUndo();
    // Labels are placed relative to the region's upper left corner. With xmin = -10, ymax = 8 and
    // position (2, -3) the label goes to (-8, 5). For geometry objects position is a plain offset
    // instead.
    const s_point at(region.xmin + position.x, region.ymax + position.y);
    if (clipboard->FormatIsAvailable(GeometryClipboard::kFormatGeometry)) {
        GeometryClipboard::Contents contents;
        clipboard->AsFormat(&contents, GeometryClipboard::kFormatGeometry);
        Paste(contents.list, contents.source == this, position);
        return;
    }
    if (clipboard->FormatIsAvailable(QDClipboard::FormatMathInput)) {
        CLinearMathObject math;
        clipboard->AsFormat(&math, QDClipboard::FormatMathInput);
        const QDString text = math.IsValidObject() ? math->ConvertToText() : QDString();
        bool made = false;
        int status = 0;
        const QDString code = ConvertToInterMediate(text, &status);
        // Text that cannot be converted may still describe a figure, so it goes straight to
        // CreateObject.
        if (status != 0) {
            made = CreateObject(text);
        } else {
            int error = 0;
            // The parser allocates through the malloc it is given, so the tree must be released
            // with free, also when leaving early.
            std::unique_ptr<unsigned char, decltype(&std::free)> flat(
                extern_str_to_flat(code.Text() ? code.Text() : "", std::malloc, &error), &std::free);
            // A list or other data that is no figure is not tried.
            if (error != 0 || !flat || LookFlatTreeData(flat.get()) != 10) made = CreateObject(text);
        }
        // A label is the last resort, made only when no figure came out, the object is not an
        // array and there is some text to show.
        if (!made && ShouldCreateAnnotation(math) && !text.IsEmpty()) {
            if (gobject* label = CreateAnnotation2D(at, math)) label->SetChangedByUser(true);
        }
        return;
    }
    if (clipboard->FormatIsAvailable(QDClipboard::FormatText)) {
        QDString text;
        clipboard->AsFormat(&text, QDClipboard::FormatText);
        if (!CreateObject(text)) {
            if (gobject* label = CreateAnnotation(at, text)) label->SetChangedByUser(true);
        }
    }
}

void GeometryDocument::CopySelectedEntities(const SCReal& dx, const SCReal& dy, const SCReal& tolerance) {
    SaveStateForUndo();
    const s_point offset = CleanPoint(s_point(dx, dy), tolerance);
    // Works through a temporary clipboard object that is freed on return. As Copy records this
    // document as the source, Paste applies the offset to the copies.
    std::unique_ptr<QDClipboard> copied(Copy());
    Paste(copied.get(), offset);
}

// ---- images ---------------------------------------------------------------------------

void GeometryDocument::CreateTransformOfSelection(gtransform* t, gobject* defining) {
    if (!t) return;
    gob_list& shown = engine.display_list;
    // An arc's chord is not mapped on its own: the arc's image brings its own.
    std::vector<gobject*> remembered;
    for (gobject* o : shown.live()) {
        if (o == defining || o->type() != gtype::kArc || !o->selected()) continue;
        gobject* chord = static_cast<garc*>(o)->chord();
        if (chord && chord->selected()) {
            // The selection kind depends on these marks, so FindCurrentSelection must run before
            // the tests on current_selection below.
            chord->set_selected(false);
            remembered.push_back(chord);
            FindCurrentSelection();
        }
    }
    // Nothing chosen: the whole drawing but the map's own defining object.
    if (!current_selection.Get() || current_selection->type() == kMultiPolygonSelection) {
        for (gobject* o : shown.live()) o->set_selected(o != defining);
        if (defining) {
            const geometry_type k = defining->type();
            if (k == gtype::kSegment || k == gtype::kRay || k == gtype::kVector) {
                auto* s = static_cast<gsegment*>(defining);
                // The end points of the defining segment, ray or vector belong to the map, so they
                // are not mapped along with the rest of the drawing.
                if (s->p1()) s->p1()->set_selected(false);
                if (s->p2()) s->p2()->set_selected(false);
            }
        }
        FindCurrentSelection();
    }
    // An explicit polygon is mapped as a polygon: what exists now is marked
    // so that its images can be told apart afterwards.
    gobject* sourcePolygon = nullptr;
    if (current_selection.Get() && current_selection->type() == kPolygonSelection) {
        // Old marks must go first: the deletion mark is borrowed here only to tell existing
        // objects from images, and nothing is deleted by it.
        shown.unmark_all();
        if (auto* polygon = dynamic_cast<PolygonGeometrySelection*>(current_selection.Get()))
            sourcePolygon = polygon->IsExplicit(&engine);
        if (sourcePolygon)
            for (gobject* o : shown.live()) o->set_marked_for_deletion(true);
    }
    gpoint* centre = defining && defining->type() == gtype::kPoint ? static_cast<gpoint*>(defining) : nullptr;
    // The sources are collected before any image is made, so that the new objects do not become
    // sources themselves. The list also serves to restore the selection afterwards.
    std::vector<gobject*> chosen;
    for (gobject* o : shown.live())
        if (o->selected() && o != defining) chosen.push_back(o);
    for (gobject* o : chosen)
        engine.add_transformed_object(t, o, centre, GetNextObjectColor(o->chara_color), GetNextObjectColor(o->line_color),
                                      GetNextObjectColor(o->area_color));
    if (sourcePolygon) {
        SelectAll0();
        // Objects without a mark are those added by the loop above, that is the images. Selecting
        // them lets FindCurrentSelection recognise the polygon they form.
        for (gobject* o : shown.live())
            if (!o->marked_for_deletion()) o->set_selected(true);
        FindCurrentSelection();
        if (current_selection.Get() && current_selection->type() == kPolygonSelection) {
            if (gobject* image = current_selection->Object(0)) {
                // The recognised polygon becomes an object of the drawing, with the next colour
                // after the source's and the same fill pattern.
                engine.add(image);
                image->area_color = GetNextObjectColor(sourcePolygon->area_color);
                image->fill_pattern = sourcePolygon->fill_pattern;
            }
        }
        SelectAll0();
        // The borrowed marks are removed before returning, since they would otherwise still read
        // as marked for deletion.
        shown.unmark_all();
        for (gobject* o : chosen) o->set_selected(true);
    }
    // The chords set aside at the start get their selection back, so the user sees the same choice
    // as before.
    for (gobject* o : remembered) o->set_selected(true);
    FindCurrentSelection();
}
