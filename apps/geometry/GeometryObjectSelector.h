// The questions a drawing's document asks about its objects: which object
// the pen picked (and which kinds may be picked at all), which objects a
// new point snaps to, which objects are selected, and which typed
// selection describes them. A selector is a short-lived view of one object
// list and keeps no state of its own: every answer reads the objects'
// flags at the time of the call.
#pragma once

#include <cstdint>

#include "apps/geometry-engine/CountedHandle.h"

class GeometrySelection;
class gob_list;
class gobject;
class s_region;
class QDRect;

class GeometryObjectSelector {
public:
    // What may be picked, and how points snap.
    enum : int {
        kMeetings = 0x001, // a second figure gives a meeting point (clear: a segment its midpoint)
        kPoints = 0x002,
        kLines = 0x004, // lines and rays
        kSegments = 0x008,
        kCircles = 0x010, // arcs and circles
        kCurves = 0x020,  // ellipses, graphs and central conics
        kVectors = 0x040,
        kMeasurements = 0x080, // measurements and annotations
        kExpressions = 0x100,
        kEverything = 0x1FF,
    };

    GeometryObjectSelector(gob_list* objects, int mask) : objects(objects), mask(mask) {}
    virtual ~GeometryObjectSelector() = default;
    GeometryObjectSelector(const GeometryObjectSelector&) = delete;
    GeometryObjectSelector& operator=(const GeometryObjectSelector&) = delete;

    virtual bool type_selectable(gobject* object);
    // Whether candidate replaces current as the picked object: a point once
    // picked stays; a point, a segment whose midpoint is in the region and a
    // measurement that asks for it win over what came before.
    virtual bool prefer_to_select(gobject* candidate, gobject* current, const s_region& region);
    // The picked object under the pen (region in the world, rect on the
    // screen), or null.
    virtual gobject* select_object(const s_region& region, const QDRect& rect);
    // A new selection for the selected objects, or null; the caller owns it.
    virtual GeometrySelection* get_current_selection();

    // The number of visible selected objects; a selected polygon always
    // ends up in first or second.
    int get_selected(gobject*& first, gobject*& second);
    int get_selected_measurements(gobject*& first, gobject*& second);
    // 0 nothing, 1 a point (first), 3 one figure (first), 4 two figures
    // whose meeting is meant (first, second).
    int get_snap_objects(const s_region& region, gobject*& first, gobject*& second);
    void perhaps_get_linear_snap_object(gobject* object, int& count, gobject*& first, gobject*& second,
                                        const s_region& region);

    // The drawing's list; not owned.
    gob_list* objects;
    int mask;
    short reference_count = 0;

private:
    GeometrySelection* SelectionOfOne(gobject* object);
    GeometrySelection* SelectionOfTwo(gobject* first, gobject* second);
    GeometrySelection* SelectionOfMany(gobject* first, gobject* second);
};

// The counted handle of a selector; a release at a count below 2 deletes it.
class PGeometryObjectSelector : public CountedHandle<GeometryObjectSelector> {
public:
    using CountedHandle::CountedHandle;

    void DeleteSelector() { Release(); }
};
