// The drawing's selection: which objects are selected and the typed
// selection they make, found afresh after every change of selection.
#include "apps/geometry/GeometryDocument.h"
#include "apps/geometry/GeometryObjectSelector.h"
#include "apps/geometry-objects/GMeasurement.h"
#include "apps/geometry-objects/GPoint.h"
#include "system/Messages.h"

// Builds the typed selection from the engine's display list and replaces the old one.
// CreateMeasurement reads current_selection, so code that changes which objects are selected must
// call this before a measurement is made.
void GeometryDocument::FindCurrentSelection() {
    GeometryObjectSelector selector(&engine.display_list, GeometryObjectSelector::kEverything);
    current_selection = PGeometrySelection(selector.get_current_selection());
}

void GeometryDocument::SelectAll(bool on) {
    engine.display_list.select_all(on);
    FindCurrentSelection();
}

// The search is limited to the kinds set in snap_kinds, where FindCurrentSelection takes
// everything. The typed selection is not rebuilt here; that is left to the caller.
gobject* GeometryDocument::SelectObject(const s_region& region, const QDRect& rect) {
    GeometryObjectSelector selector(&engine.display_list, static_cast<int>(snap_kinds));
    return selector.select_object(region, rect);
}

void GeometryDocument::MakeSelectionVisible(bool show) {
    for (gobject* o : engine.display_list.live())
        if (o->selected()) o->set_visible(show);
}

void GeometryDocument::MakeAllVisible() {
    for (gobject* o : engine.display_list.live()) o->set_visible(true);
}

void GeometryDocument::DisplaySelectionName(bool show, bool all) {
    for (gobject* o : engine.display_list.live())
        if (all || o->selected()) o->set_name_shown(show);
}

void GeometryDocument::MakeSelectionThicker(int step, bool all) {
    for (gobject* o : engine.display_list.live()) {
        if (!all && !o->selected()) continue;
        // One step changes the thickness by two, held within 1 to 4: from 1, a step of 1 gives 3
        // and the next gives 5, cut to 4.
        const int t = o->thickness() + 2 * step;
        o->set_thickness(t < 1 ? 1 : t > 4 ? 4 : t);
    }
}

// Returns how many objects were counted. The first one sets format and digits, and a later one
// that differs clears same. With a count of 0, format and digits are left untouched and same is
// still true.
int GeometryDocument::GetSelectionDisplayFormat(int& format, int& digits, bool& same, bool all) {
    int n = 0;
    same = true;
    for (gobject* o : engine.display_list.live()) {
        if ((!all && !o->selected()) || !o->has_display_format()) continue;
        int f = 0, d = 0;
        o->get_display_format(f, d, false);
        if (n == 0) {
            format = f;
            digits = d;
        } else if (f != format || d != digits) {
            same = false;
        }
        ++n;
    }
    return n;
}

bool GeometryDocument::SetSelectionDisplayFormat(int format, int digits, bool all) {
    bool any = false;
    // The setter stands before "|| any" so that it runs for each matching object; the other way
    // round, the first success would stop the rest from being set.
    for (gobject* o : engine.display_list.live())
        if ((all || o->selected()) && o->has_display_format()) any = o->set_display_format(format, digits) || any;
    return any;
}

gmeasurement* GeometryDocument::CreateMeasurement(const s_point& p, int attachment, uint16_t t,
                                                  const QDString& caption, bool saveUndo) {
    GeometrySelection* selection = current_selection.Get();
    if (!selection) return nullptr;
    // The undo state is taken before the display type changes and the measurement is added. A type
    // of 0 keeps the selection's present one.
    if (saveUndo) SaveStateForUndo();
    if (t != 0) selection->SetDisplayType(t);
    auto* m = new gmeasurement(selection, p, static_cast<gmeasurement::ATTACHMENT>(attachment));
    if ((selection->IsScalar() || selection->IsVector()) && m->gets_button())
        m->name(name_source->NewName(GeometryNameGenerator::kMeasurementName));
    m->SetCaption(caption);
    m->set_kind_title(caption);
    m->set_display_format(measurement_format[0], measurement_format[1]);
    engine.add(m);
    engine.resolve_constraints();
    return m;
}

