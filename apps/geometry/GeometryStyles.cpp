// The styles of the selection as the style popups show and return them:
// line thickness as a line-style code and type, and the tick colours of
// congruence marks, which follow the segments they mark.
#include <vector>

#include "apps/geometry-engine/ConstraintEngine.h"
#include "apps/geometry-objects/GCongruence.h"
#include "apps/geometry-objects/GSegment.h"
#include "apps/geometry/GeometryDocument.h"
#include "apps/geometry/GeometryModuleWindow.h"

namespace geometry_styles {

bool IsMark(const gobject* o) {
    return o && (o->type() == gtype::kCongruence3 || o->type() == gtype::kCongruence4);
}

bool IsSegmentOrVector(const gobject* o) {
    return o && (o->type() == gtype::kSegment || o->type() == gtype::kVector);
}

// The live objects of a list, taken before anything changes them.
std::vector<gobject*> Objects(gob_list& list) {
    std::vector<gobject*> out;
    gob_list_iterator it(&list);
    while (gobject* o = it.next()) out.push_back(o);
    return out;
}

} // namespace geometry_styles

int GeometryModuleWindow::LineStyleCodeOfThickness(int thickness) {
    switch (thickness) {
    case 0:
        return 0;
    case 1:
        return 18;
    case 2:
        return 3;
    case 3:
        return 2;
    default:
        return 3;
    }
}

int GeometryModuleWindow::ThicknessOfLineStyleCode(int code, int current) {
    switch (code) {
    case 3:
        return 5;
    case 2:
        return 3;
    case 0:
        return current;
    default:
        return 1;
    }
}

int GeometryModuleWindow::LineTypeOfLineStyleCode(int code) {
    switch (code) {
    case 0:
        return 7;
    case 3:
        return 1;
    case 18:
        return 6;
    default:
        return 0;
    }
}

int GeometryModuleWindow::LineStyleCodeOfLineType(int type) {
    if (type == 1) return 3;
    if (type >= 2 && type <= 5) return 2;
    if (type == 6) return 18;
    if (type == 7) return 0;
    return 2;
}

int GeometryModuleWindow::SetCongruenceColor(gobject* segment) {
    GeometryDocument* d = Document();
    if (!d || !segment) return 0;
    int set = 0;
    for (gobject* o : geometry_styles::Objects(d->engine.object_list)) {
        if (!geometry_styles::IsMark(o)) continue;
        auto* mark = static_cast<gcongruence*>(o);
        if (mark->l0() == segment) {
            mark->line_color = segment->line_color;
            ++set;
        }
        if (mark->l1() == segment) {
            mark->area_color = segment->line_color;
            ++set;
        }
    }
    return set;
}

void GeometryModuleWindow::GetCongruenceColor(gobject* o) {
    GeometryDocument* d = Document();
    if (!d || !geometry_styles::IsMark(o)) return;
    auto* mark = static_cast<gcongruence*>(o);
    unsigned short first = 0, second = 0;
    for (gobject* s : geometry_styles::Objects(d->engine.object_list)) {
        if (!geometry_styles::IsSegmentOrVector(s)) continue;
        if (s == mark->l0()) first = s->line_color;
        if (s == mark->l1()) second = s->line_color;
    }
    mark->line_color = first;
    mark->area_color = second;
}

void GeometryModuleWindow::GetAllCongruenceColor() {
    GeometryDocument* d = Document();
    if (!d) return;
    for (gobject* o : geometry_styles::Objects(d->engine.object_list))
        if (geometry_styles::IsMark(o)) GetCongruenceColor(o);
}

void GeometryModuleWindow::SetCongruenceEditColor() {
    GeometryDocument* d = Document();
    if (!d) return;
    bool any = false;
    for (gobject* o : geometry_styles::Objects(d->engine.object_list)) {
        if (!geometry_styles::IsSegmentOrVector(o) || !o->selected()) continue;
        SetCongruenceColor(o);
        any = true;
    }
    if (any) FullRedraw();
}
