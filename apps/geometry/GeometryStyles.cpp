// Edit > Style: what the selected objects share of their colours,
// thickness and filling, shown in the colour popup (texts only) or the
// style popup with exactly the properties that apply to them, and what
// the user sets written back. Also line thickness as a line-style code and
// type, and the tick colours of congruence marks, which follow the
// segments they mark.
#include <algorithm>
#include <vector>

#include "apps/geometry-engine/ConstraintEngine.h"
#include "apps/geometry-objects/GArc.h"
#include "apps/geometry-objects/GCongruence.h"
#include "apps/geometry-objects/GMeasurement.h"
#include "apps/geometry-objects/GPolygon.h"
#include "apps/geometry-objects/GSegment.h"
#include "apps/geometry/GeometryColorItem.h"
#include "apps/geometry/GeometryDocument.h"
#include "apps/geometry/GeometryModuleWindow.h"
#include "apps/geometry/PolygonGeometrySelection.h"
#include "apps/graph-app/ColorSettings.h"

namespace geometry_styles {

// Null gives false, so GetCongruenceColor can pass its argument here without a test of its own.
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

// These markers share the number range of real colours in chara_color, line_color and area_color,
// so a colour must not use 252, 254 or 255. kUnset is also the start value of the aggregates and
// means that nothing was taken yet.
constexpr unsigned short kMixed = 252, kNone = 254, kUnset = 255;
// Zero as the mixed thickness fits the conversions below: it becomes line style code 0, and that
// code leaves an object's thickness alone when written back.
constexpr int kThicknessMixed = 0, kAreaStyleMixed = 2;
constexpr unsigned short kMixedAreaValue = 1040;

// A range test: it holds only while every type numbered from kFunction to kParametric is a graph.
bool IsGraph(int t) { return t >= gtype::kFunction && t <= gtype::kParametric; }

bool IsLabel(int t) {
    return t == gtype::kExpression || t == gtype::kMeasurement || t == gtype::kAnnotation ||
           t == gtype::kMathAnnotation;
}

// The half of an attached angle mark that draws the symbol.
gmeasurement* AngleSymbol(gobject* o) {
    // Serves as test and cast in one: null means that the object is no angle symbol. The object
    // itself must not be null.
    auto* m = o->type() == gtype::kMeasurement ? static_cast<gmeasurement*>(o) : nullptr;
    return m && m->attachment() == gmeasurement::kAngleSymbol ? m : nullptr;
}

// The label whose text the symbol's colour is.
gobject* HeldText(gmeasurement* symbol) {
    gmeasurement::AttachmentBehavior* b = symbol->get_attachment_behavior();
    return b ? b->label() : nullptr;
}

// One property over the selection: the first value seen, then mixed as
// soon as another differs.
struct Aggregate {
    // With {255, 255, 252}, taking 3 and 3 leaves 3, and taking 5 then gives 252. From there the
    // value stays 252, since it is no longer unseen and a differing value sets mixed again.
    int value, unseen, mixed;
    void Take(int v) {
        if (value == unseen) value = v;
        else if (value != v) value = mixed;
    }
};

ColorType TextColour(unsigned short c) {
    if (c == kMixed) return {ColorMix, 0};
    if (c == kUnset) return {ColorClear, 0};
    return {ColorFixed, c};
}

// The caller gives the value that goes with a mixed colour, because the area uses another one than
// the line.
ColorType FigureColour(unsigned short c, unsigned short mixedValue) {
    if (c == kNone || c == kUnset) return {ColorClear, 0};
    if (c == kMixed) return {ColorMix, mixedValue};
    return {ColorFixed, c};
}

// The way back from both functions above. Mixed survives the round trip (252 to ColorMix to 252),
// while unset does not: 255 becomes ColorClear and returns as 254.
unsigned short ColourBack(const ColorType& c) {
    return c.kind == ColorMix ? kMixed : c.kind == ColorClear ? kNone : c.value;
}

} // namespace geometry_styles

// The item changes only on answer 1002; with any other answer it keeps its colour and the result
// is false.
bool GeometryModuleWindow::Popup_CharColor(_color_item* item, int) {
    if (!item) return false;
    ColorType colour = geometry_styles::TextColour(item->chara_color);
    // The dialog works on the local colour through this pointer, so the choice can still be read
    // after the dialog is deleted.
    auto* dialog = new QDColorSetting(&colour);
    // Only the eight colours: a text is never clear or automatic.
    dialog->Disable(3310, 3309, -1);
    // The flag is true just while the dialog runs, and is cleared before the answer is looked at,
    // so that no return path leaves it set.
    colourPopupOpen = true;
    const unsigned short answer = dialog->ExecuteFlush(true, false);
    colourPopupOpen = false;
    delete dialog;
    if (answer != 1002) return false;
    item->chara_color = geometry_styles::ColourBack(colour);
    return true;
}

// Works on a local setting and copies it to the item only on answer 1002. The fill pattern has no
// part in this: area_style keeps the value the caller put in.
bool GeometryModuleWindow::Popup_ColorItem(_color_item* item, int level, bool textColourApplies) {
    using namespace geometry_styles;
    if (!item) return false;
    StyleSetting setting;
    setting.character = TextColour(item->chara_color);
    setting.line = FigureColour(item->line_color, 0);
    setting.area = FigureColour(item->area_color, kMixedAreaValue);
    setting.lineStyle = LineTypeOfLineStyleCode(item->line_style);
    auto* dialog = new QDStyleSetting(&setting);
    // These are the rows to switch off, so an empty list offers everything. Level 5 with a text
    // colour disables nothing, level 3 with one disables only the area colour, and level 2
    // disables both text and area colour.
    std::vector<int> rows;
    if (level == 3) rows = textColourApplies ? std::vector<int>{StyleAreaColor} : std::vector<int>{StyleCharColor, StyleAreaColor};
    else if (level == 5) rows = textColourApplies ? std::vector<int>{} : std::vector<int>{StyleCharColor};
    else if (level == 2) rows = {StyleCharColor, StyleAreaColor};
    else rows = {StyleLine, StyleLineColor, StyleAreaColor};
    // Ends the list for Disable; it is needed even when no row is switched off.
    rows.push_back(-1);
    dialog->Disable(rows.data());
    // Texts and lines take one of the eight colours; "Clear" leaves an
    // area unfilled; a line is "Normal", "Thick" or "Thin".
    const int eight[] = {3310, 3309, -1}, noAuto[] = {3309, -1}, lineTypes[] = {LineBroken, LineDot, -1};
    dialog->DisableSubDialog(StyleCharColor, eight);
    dialog->DisableSubDialog(StyleLineColor, eight);
    dialog->DisableSubDialog(StyleAreaColor, noAuto);
    dialog->DisableSubDialog(StyleLine, lineTypes);
    colourPopupOpen = true;
    const unsigned short answer = dialog->ExecuteFlush(true, false);
    colourPopupOpen = false;
    delete dialog;
    if (answer != 1002) return false;
    item->chara_color = ColourBack(setting.character);
    item->line_color = ColourBack(setting.line);
    item->area_color = ColourBack(setting.area);
    // An untouched line type returns the code it came from: 0 goes to 7 and back, 2 to 0, 3 to 1
    // and 18 to 6. So mixed thickness remains mixed unless the user picks a type.
    item->line_style = static_cast<uint8_t>(LineStyleCodeOfLineType(setting.lineStyle));
    return true;
}

// Runs in four stages: gather the objects and settle the selection, aggregate their styles, show
// the popup that fits the level, and write the answer back. The selection is altered on the way
// and must be restored on the cancelled path too, which is why the last stage stands outside the
// confirmed block.
void GeometryModuleWindow::GeometryQDP_ChangeColorObject() {
    using namespace geometry_styles;
    GeometryDocument* d = Document();
    if (!d || !MemoryCheck(0x4400, true, false)) return;
    std::vector<gobject*> objects;
    for (gobject* o : d->engine.display_list.live())
        if (o->selected()) objects.push_back(o);
    // With nothing selected the command applies to the whole drawing; the flag is kept because the
    // selection has to end up empty again.
    const bool all = objects.empty();
    if (all) objects = d->engine.display_list.live();
    // Nothing shown to restyle: the drawing, its selection and its undo
    // state stay as they are.
    if (std::none_of(objects.begin(), objects.end(), [](gobject* o) { return o->visible() && !IsMark(o); })) return;

    // Saved before the selection changes: Undo brings back the old styles
    // with the old selection. (Saving the last drawing below leaves it.)
    d->SaveStateForUndo();
    if (all) d->SelectAll(true);
    // Hidden objects stay out of it for the while.
    std::vector<gobject*> hidden;
    for (gobject* o : objects)
        if (!o->visible() && o->selected()) {
            o->set_selected(false);
            hidden.push_back(o);
        }
    // The current selection must be worked out anew without the hidden objects, since the polygon
    // test below depends on it.
    if (!hidden.empty()) d->FindCurrentSelection();

    // A polygon selection of another type is treated as if there were none, and its members are
    // then styled one by one.
    auto* polygonSelection = dynamic_cast<PolygonGeometrySelection*>(CurrentSelection());
    if (polygonSelection && polygonSelection->type() != 6) polygonSelection = nullptr;
    // A polygon's own filling, unless one of its arcs is a semicircle.
    bool polygonMode = polygonSelection != nullptr;
    for (gobject* o : objects)
        if (o->type() == gtype::kArc && o->selected() && static_cast<garc*>(o)->semicircle) polygonMode = false;

    const int defaultStyle = d->properties[GeometryDocument::kFillPattern][0];
    Aggregate chara{kUnset, kUnset, kMixed}, line{kUnset, kUnset, kMixed}, area{kUnset, kUnset, kMixed};
    Aggregate thickness{kUnset, kUnset, kThicknessMixed}, areaStyle{kUnset, kUnset, kAreaStyleMixed};
    // The level is the highest kind met: 1 for texts, 2 for graphs, 3 for points and other
    // unfilled figures, 5 for figures that can be filled. It picks the popup and its rows, and
    // later which properties are written.
    int level = 1;
    bool textColourApplies = false, charaPresent = false;
    // What the popup changes: the shown objects, congruence marks aside
    // (they follow their segments).
    std::vector<gobject*> change;
    for (gobject* o : objects) {
        if (!o->visible() || IsMark(o)) continue;
        change.push_back(o);
        const int t = o->type();
        int kind = 3;
        if (t == gtype::kPoint) {
            chara.Take(o->chara_color);
            thickness.Take(o->thickness());
            line.Take(o->line_color);
        } else if (IsGraph(t)) {
            kind = 2;
            thickness.Take(o->thickness());
            line.Take(o->line_color);
        } else if (t == gtype::kAnnotation || t == gtype::kMathAnnotation || t == gtype::kExpression) {
            kind = 1;
            chara.Take(o->chara_color);
        } else if (gmeasurement* symbol = AngleSymbol(o)) {
            thickness.Take(o->thickness());
            line.Take(o->line_color);
            if (gobject* text = HeldText(symbol)) chara.Take(text->chara_color);
        } else if (t == gtype::kMeasurement) {
            kind = 1;
            chara.Take(o->chara_color);
        } else if (t == gtype::kArc || t == gtype::kCircle || o->ellipse_get_m_type() == 0) {
            // In polygon mode arcs and circles count as plain outlines and give no area values,
            // because the filling shown is then the polygon's own.
            kind = polygonMode ? 3 : 5;
            chara.Take(o->chara_color);
            thickness.Take(o->thickness());
            line.Take(o->line_color);
            if (!polygonMode) {
                // An object that holds a real area colour counts as filled. The flag is brought
                // into line first, or the next line would report the figure as clear.
                if (o->area_color != kNone && o->area_color != kUnset) o->set_shaded(true);
                area.Take(o->shaded() ? o->area_color : kNone);
                // An unfilled figure contributes the document's default pattern instead of its own
                // stored one.
                areaStyle.Take(o->shaded() ? o->fill_pattern : defaultStyle);
            }
        } else {
            chara.Take(o->chara_color);
            thickness.Take(o->thickness());
            line.Take(o->line_color);
        }
        // A point has text to colour only when its name is shown, so points without names alone
        // leave the text row switched off.
        if (t != gtype::kPoint || o->name_shown()) textColourApplies = true;
        if (!IsGraph(t)) charaPresent = true;
        level = std::max(level, kind);
    }

    // The polygon's filling: an arc polygon (a sector) is filled as a
    // figure of its own; any other polygon through its explicit object.
    gpolygon* arcPolygon = nullptr;
    bool arcPolygonUnselected = false;
    if (polygonMode) {
        // The explicit polygon is preferred; without one the selection's first object is tried,
        // and it may turn out not to be a polygon.
        gpolygon* shown = polygonSelection->IsExplicit(&d->engine);
        auto* polygon = shown ? shown : dynamic_cast<gpolygon*>(polygonSelection->Object(0));
        if (polygon && polygon->is_arc_polygon()) {
            arcPolygon = polygon;
            // Joining the list lets the write loop below style the sector like any other fillable
            // figure, so polygon mode is switched off again.
            change.push_back(polygon);
            arcPolygonUnselected = !polygon->selected();
            if (polygon->area_color != kNone && polygon->area_color != kUnset) polygon->set_shaded(true);
            // Assigned and not taken into the aggregate: one polygon decides the filling, so it
            // can't become mixed through the other objects.
            area.value = polygon->shaded() ? polygon->area_color : kNone;
            areaStyle.value = polygon->shaded() ? polygon->fill_pattern : defaultStyle;
            polygonMode = false;
        } else if (level != 5) {
            area.value = shown ? shown->area_color : kNone;
            areaStyle.value = shown ? shown->fill_pattern : defaultStyle;
        }
        level = 5;
    }
    ClearStatusBar();
    // Graphs together with texts: a function (2) and a label (1) give level 2, whose popup has no
    // text colour. Raising it to 3 opens that row.
    if (level == 2 && charaPresent) level = 3;

    _color_item item;
    item.chara_color = static_cast<uint16_t>(chara.value);
    // Texts alone leave the thickness at 255, which turns into code 3 here. That does no harm, as
    // the level is then 1 and line values are written only from level 2 up.
    item.line_style = static_cast<uint8_t>(LineStyleCodeOfThickness(thickness.value));
    item.line_color = static_cast<uint16_t>(line.value);
    item.area_color = static_cast<uint16_t>(area.value);
    item.area_style = static_cast<uint8_t>(areaStyle.value);
    if (all) d->SelectAll0();
    const bool confirmed = level == 1 ? Popup_CharColor(&item, level) : Popup_ColorItem(&item, level, textColourApplies);

    if (confirmed) {
        if (all) d->SelectAll1();
        // The arcs of a sector that is not itself selected keep their own
        // colours.
        const auto keeps = [&](gobject* o) {
            if (!arcPolygon || !arcPolygonUnselected || o->type() != gtype::kArc) return false;
            const auto& arcs = arcPolygon->arcs.items();
            return std::find(arcs.begin(), arcs.end(), o) != arcs.end();
        };
        for (gobject* o : change) {
            if (!o->visible() || IsMark(o)) continue;
            const int t = o->type();
            const bool kept = keeps(o);
            // A mixed colour means that the user chose none, so each object keeps its own.
            if (item.chara_color != kMixed && !IsGraph(t) && !kept) {
                if (IsLabel(t) || o->name_shown()) o->chara_color = item.chara_color;
                // An angle symbol has its text in a separate label, which must get the colour as
                // well.
                if (gmeasurement* symbol = AngleSymbol(o))
                    if (gobject* text = HeldText(symbol)) text->chara_color = item.chara_color;
            }
            const bool fillable = t == gtype::kArc || t == gtype::kEllipse3Points || t == gtype::kCircle ||
                                  t == gtype::kCentralConic || o == arcPolygon;
            // Level 5 may come from one circle among many objects, so each one is still tested for
            // being fillable.
            if (level == 5 && !polygonMode && fillable) {
                if (item.area_color == kNone) {
                    o->set_shaded(false);
                    // The colour is cleared along with the flag. If it stayed, the next opening of
                    // the popup would find a real area colour and mark the figure as filled again.
                    o->area_color = kNone;
                } else if (item.area_color != kMixed &&
                           !((t == gtype::kEllipse3Points || t == gtype::kCentralConic) &&
                             o->ellipse_get_m_type() == 1)) {
                    // A hyperbola has no inside to fill.
                    o->set_shaded(true);
                    o->area_color = item.area_color;
                }
                if (item.area_style != kAreaStyleMixed) o->fill_pattern = item.area_style;
            }
            if (level >= 2 && !kept) {
                // Code 0 returns the thickness passed in, but it is skipped already here. Codes
                // 18, 2 and 3 set thickness 1, 3 and 5.
                if (item.line_style != 0) o->set_thickness(ThicknessOfLineStyleCode(item.line_style, o->thickness()));
                if (item.line_color != kMixed) o->line_color = item.line_color;
            }
            // Has to come after the line colour is written, because the marks copy it from the
            // segment.
            if (IsSegmentOrVector(o)) SetCongruenceColor(o);
        }
        // A polygon that is no sector carries its filling on an object in the engine. Clear
        // removes that object, and a colour adds it when it is not there yet; m_explicit has to
        // follow both changes.
        if (polygonMode && polygonSelection) {
            gpolygon* shown = polygonSelection->IsExplicit(&d->engine);
            if (item.area_color == kNone) {
                if (shown) d->engine.delete_object_only(shown);
                polygonSelection->m_explicit = false;
            } else {
                if (!shown) {
                    shown = dynamic_cast<gpolygon*>(polygonSelection->Object(0));
                    if (shown) {
                        d->engine.add(shown);
                        polygonSelection->m_explicit = true;
                    }
                }
                if (shown) {
                    if (item.area_color != kMixed) shown->area_color = item.area_color;
                    // Needs no test for mixed: in polygon mode the pattern came from one polygon
                    // or from the document's default, not from several objects.
                    shown->fill_pattern = item.area_style;
                }
            }
        }
    }

    if (all) {
        // Nothing was selected at the start, so hidden objects are not selected again here, unlike
        // in the other branch.
        d->SelectAll(false);
    } else {
        for (gobject* o : hidden) o->set_selected(true);
        d->FindCurrentSelection();
    }
    // Confirmed or not, the drawing is redrawn and Undo offered.
    d->engine.resolve_constraints();
    FullRedraw();
    d->OnChangedData(this);
    ClearStatusBar();
    ActivateUndo();
    SaveLast();
}

// Thickness 0 stands for mixed and gives code 0. Codes are coarser than thicknesses: 2 and 5 both
// give code 3, and code 3 is turned back into 5.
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

// The current thickness matters only for code 0, which hands it back unchanged; unknown codes give
// 1.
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

// Inverse of the function above for the types it returns. Types 2 to 5 are never returned there
// and fall together into code 2.
int GeometryModuleWindow::LineStyleCodeOfLineType(int type) {
    if (type == 1) return 3;
    if (type >= 2 && type <= 5) return 2;
    if (type == 6) return 18;
    if (type == 7) return 0;
    return 2;
}

// Pushes a segment's line colour to its marks. A mark keeps the colour of its first segment in
// line_color and that of the second in area_color, so area_color is no filling here. The result
// counts colours written, not marks: one mark that has the segment on both sides counts 2.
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

// Works the other way round from SetCongruenceColor: one mark fetches both colours from its
// segments.
void GeometryModuleWindow::GetCongruenceColor(gobject* o) {
    GeometryDocument* d = Document();
    if (!d || !geometry_styles::IsMark(o)) return;
    auto* mark = static_cast<gcongruence*>(o);
    // A side whose segment is not found in the object list ends up with colour 0.
    unsigned short first = 0, second = 0;
    for (gobject* s : geometry_styles::Objects(d->engine.object_list)) {
        if (!geometry_styles::IsSegmentOrVector(s)) continue;
        // The mark's pointers are only compared with objects from the list and never followed, so
        // the colours come from objects that the engine still holds.
        if (s == mark->l0()) first = s->line_color;
        if (s == mark->l1()) second = s->line_color;
    }
    mark->line_color = first;
    mark->area_color = second;
}

// Each mark walks the whole object list again, so the work grows with marks times objects.
void GeometryModuleWindow::GetAllCongruenceColor() {
    GeometryDocument* d = Document();
    if (!d) return;
    for (gobject* o : geometry_styles::Objects(d->engine.object_list))
        if (geometry_styles::IsMark(o)) GetCongruenceColor(o);
}

// Brings the marks of the selected segments and vectors up to date. One redraw at the end covers
// them all, and it happens even when no mark belongs to them.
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
