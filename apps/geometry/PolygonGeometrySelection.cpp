/*
 * Gives a selected polygon's area, perimeter and outline to the measurement box. AsString and
 * IsScalar share one test of the display type, and AsString takes its number from AsScalar.
 * AsMathInput builds its matrix from the outline points and falls back on the base class when
 * there are too few. The remaining queries try out a deletion mark and search the engine's display
 * list for an equal polygon.
 */
#include "apps/geometry/PolygonGeometrySelection.h"

#include <vector>

#include "apps/geometry-engine/ConstraintEngine.h"
#include "apps/geometry-objects/GPolygon.h"
#include "mathedit/CLinearMathObject.h"
#include "mathedit/MathInputArray.h"
#include "mathedit/MatrixMathObject.h"
#include "mathedit/StringMathObject.h"
#include "system/Messages.h"
#include "apps/geometry/GeometrySelectorButtons.h"

namespace {

bool IsPolygonMeasure(uint16_t display_type) {
    return display_type == kSelectArea || display_type == kSelectCircumference;
}

} // namespace

SCReal PolygonGeometrySelection::AsScalar(uint16_t display_type) {
    auto* p = dynamic_cast<gpolygon*>(Object(0));
    if (!p || !p->exists()) return SCReal();
    if (display_type == kSelectArea) return p->area();
    if (display_type == kSelectCircumference) return p->perimeter();
    return SCReal();
}

QDString PolygonGeometrySelection::AsString(uint16_t display_type) {
    auto* p = dynamic_cast<gpolygon*>(Object(0));
    if (!p || !IsPolygonMeasure(display_type)) return QDString();
    // The marker is written before the number is appended, so a self-crossing outline of area 12
    // gives "**" followed by 12.
    QDString text(p->self_intersects() ? "**" : "");
    text += AsScalar(display_type).AsRoundedString(7);
    return text;
}

QDString PolygonGeometrySelection::Title(uint16_t display_type) {
    if (display_type == kSelectCircumference) return QDString(GetLang(1374));
    if (display_type == kSelectArea) return QDString(GetLang(1373));
    return QDString();
}

bool PolygonGeometrySelection::IsScalar() { return IsPolygonMeasure(m_display_type); }

void PolygonGeometrySelection::AsMathInput(CLinearMathObject& result) {
    auto* p = dynamic_cast<gpolygon*>(Object(0));
    // A null polygon counts as 0 points and so takes the base class route below. Otherwise the
    // count sizes the buffer that get_points fills.
    const int n = p ? p->get_point_count(gpolygon::ARC_CHORD, nullptr) : 0;
    if (n < 2) {
        GeometrySelection::AsMathInput(result);
        return;
    }
    std::vector<s_point> outline(static_cast<size_t>(n));
    // The columns follow the number of points written, not the number announced: a square written
    // as 5 points gives 4 columns, and 1 or 0 points give none.
    const int written = p->get_points(outline.data(), n, gpolygon::ARC_CHORD, nullptr);
    // The last point closes the outline: it repeats the first.
    const int columns = written - 1;
    if (columns < 1) {
        GeometrySelection::AsMathInput(result);
        return;
    }
    auto* cells = new SMathInputArray(2, static_cast<short>(columns));
    for (int i = 0; i < columns; ++i) {
        const s_point& v = outline[static_cast<size_t>(i)];
        cells->SetElement(0, static_cast<short>(i), CLinearMathObject(new StringMathObject(v.x.AsRoundedString(4))));
        cells->SetElement(1, static_cast<short>(i), CLinearMathObject(new StringMathObject(v.y.AsRoundedString(4))));
    }
    result = CLinearMathObject(new MatrixMathObject(CLinearMathObject(cells)));
}

bool PolygonGeometrySelection::MemberIsMarkedForDeletion() {
    gobject* p = Object(0);
    if (!p) return false;
    const bool before = p->marked_for_deletion();
    // The answer is read off the polygon's own mark, so the old mark has to be saved before this
    // call and put back only after the new one is read.
    p->perhaps_mark_for_deletion();
    const bool marked = p->marked_for_deletion();
    p->set_marked_for_deletion(before);
    return marked;
}

gpolygon* PolygonGeometrySelection::IsExplicit(constraint_engine* engine) {
    auto* mine = dynamic_cast<gpolygon*>(Object(0));
    if (!engine || !mine) return nullptr;
    // Testing the type first makes the static_cast valid. The first match in list order is
    // returned as a pointer to the listed object, not a copy.
    for (gobject* o : engine->display_list.live())
        if (o->type() == gtype::kPolygon && static_cast<gpolygon*>(o)->same_polygon(mine))
            return static_cast<gpolygon*>(o);
    return nullptr;
}

QDDropDownButton* PolygonGeometrySelection::GetSelectorButton() { return MakeSelectorButton(selector_items::kPolygon); }
