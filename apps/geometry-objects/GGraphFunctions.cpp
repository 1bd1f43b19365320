/*
 * Converts graph objects to four texts and back, so that copying, changing the kind and editing an
 * equation share one path: GFunctionTexts reads the object, some texts may be replaced, and
 * CreateGFunction builds a new object. The GGraphInfo tables tie text slots to editor columns,
 * both for showing a line and for finding the text an edit replaces. Polar ends are radians in the
 * object and the display angle unit in the texts; parametric ends pass unconverted.
 */
#include "apps/geometry-objects/GGraphFunctions.h"

#include <memory>

#include "apps/geometry-objects/GFunction.h"
#include "apps/geometry-objects/GParametricCurve.h"
#include "apps/graphics/GraphAngles.h"
#include "apps/shared/CalculatorTextConversions.h"
#include "apps/shared/dialogs/QDValidateString.h"
#include "apps/shared/equation/QDEquationLineControl.h"
#include "core/SCReal.h"
#include "system/GeometrySetupFlags.h"
#include "system/Messages.h"

namespace {

constexpr GGraphInfo kFunctionInfo{{0, -1, -1, -1}, {0, 0, 0, 0}, {"y", nullptr, nullptr, nullptr}};
// Slot and column numbers differ: column 1 is slot 2 (the lower angle) here, but slot 1 (y) for a
// parametric curve.
constexpr GGraphInfo kPolarInfo{{0, -1, 1, 2}, {0, 0, 1729, 1730}, {"r", nullptr, nullptr, nullptr}};
constexpr GGraphInfo kParametricInfo{{0, 1, 2, 3}, {0, 0, 1725, 1726}, {"xt", "yt", nullptr, nullptr}};

// A text's value, or false when it is not a number.
bool Number(const QDString& text, SCReal& value) {
    if (text.IsEmpty())
        return false;
    obcd v{};
    // On failure value is not written, so the caller's variable keeps what it held.
    if (ExecuteToOBCD(text.Text(), v, 1) != 0)
        return false;
    value = SCReal(v);
    return true;
}

// An end as the editor shows it: the angle unit's conversion there and
// back leaves noise in the last digits, which 12 digits drop.
QDString EndText(SCReal v) {
    if (!v.IsFinite())
        return QDString("");
    // For example, 359.9999999999999 becomes 360.
    v.RoundDigits(12);
    return OBCDFieldText(v.Value());
}

} // namespace

const GGraphInfo& GetGraphInfo(int kind) {
    // A kind other than polar or parametric gets the function table.
    return kind == gtype::kPolar ? kPolarInfo : kind == gtype::kParametric ? kParametricInfo : kFunctionInfo;
}

const char* GetGraphTitle(int kind) {
    return GetLangText(kind == gtype::kPolar ? 1648 : kind == gtype::kParametric ? 1649 : 1647);
}

ggraph* CreateGFunction(int kind, const QDString texts[4]) {
    switch (kind) {
    case gtype::kFunction: return new gfunction(texts[0]);
    case gtype::kPolar: {
        SCReal lo, hi;
        Number(texts[2], lo);
        // An upper end that cannot be read becomes indeterminate. EndText shows such an end as
        // empty, so it survives a round trip through the texts.
        const bool end = Number(texts[3], hi);
        return new gpolar_function(texts[0],
                                   SWInterval(GraphDisplayToRadians(lo), end ? GraphDisplayToRadians(hi) : SCReal(SC_INDETERMINATE)));
    }
    case gtype::kParametric: {
        SCReal lo, hi;
        Number(texts[2], lo);
        Number(texts[3], hi);
        return new gparametric_curve(texts[0], texts[1], SWInterval(lo, hi));
    }
    default: return nullptr;
    }
}

void GFunctionTexts(ggraph* object, QDString texts[4]) {
    for (int i = 0; i < 4; ++i)
        texts[i].Init("");
    if (!object)
        return;
    if (auto* p = dynamic_cast<gparametric_curve*>(object)) {
        texts[0] = p->XAsString();
        texts[1] = p->YAsString();
        texts[2] = EndText(p->interval().lo);
        texts[3] = EndText(p->interval().hi);
    } else if (auto* r = dynamic_cast<gpolar_function*>(object)) {
        // Polar must be tested before gfunction, its base class, or its interval would be lost.
        texts[0] = r->AsString();
        texts[2] = EndText(GraphRadiansToDisplay(r->interval().lo));
        texts[3] = EndText(GraphRadiansToDisplay(r->interval().hi));
    } else if (auto* f = dynamic_cast<gfunction*>(object)) {
        texts[0] = f->AsString();
    }
}

ggraph* CopyGFunction(ggraph* object) {
    QDString texts[4];
    GFunctionTexts(object, texts);
    // The copy holds just what the texts carry: ends are rounded to 12 digits, and flags and
    // colours are not transferred. A null object gives a function with an empty formula.
    return CreateGFunction(object ? object->type() : gtype::kFunction, texts);
}

ggraph* ChangeGFunctionType(ggraph* object, int kind) {
    if (!object || object->type() == kind)
        return nullptr;
    QDString texts[4];
    GFunctionTexts(object, texts);
    // Slot 0 is carried over unchanged, so the x(t) of a parametric curve becomes the new f(x) or
    // r.
    texts[2].Init("0");
    if (kind == gtype::kPolar) {
        // A full turn in the geometry angle unit: the default polar graph
        // closes.
        const int format = GetGeometryGraphFormat();
        texts[3].Init(format == 0 ? "360" : format == 2 ? "400" : "6.283185307");
    } else if (kind == gtype::kParametric) {
        texts[3].Init("1");
    }
    return CreateGFunction(kind, texts);
}

ggraph* ChangeGFunctionEquation(ggraph* object, const QDString& text, int column) {
    // Hidden slots are marked -1, so a negative column would otherwise match them and overwrite
    // their texts.
    if (column < 0)
        return nullptr;
    const int kind = object ? object->type() : gtype::kFunction;
    const GGraphInfo& info = GetGraphInfo(kind);
    QDString texts[4];
    GFunctionTexts(object, texts);
    for (int i = 0; i < 4; ++i)
        if (info.column[i] == column)
            texts[i] = text;
    return CreateGFunction(kind, texts);
}

QDEquationLineControl* CreateGFunctionLineControl(ggraph* object, const KitRect& rect, int line) {
    const int kind = object ? object->type() : gtype::kFunction;
    const GGraphInfo& info = GetGraphInfo(kind);
    QDString texts[4];
    GFunctionTexts(object, texts);
    auto* control = new QDEquationLineControl(rect, "", static_cast<unsigned short>(line), kind);
    for (int i = 0; i < 4; ++i) {
        if (info.column[i] < 0)
            continue;
        // A nonzero message number takes the label from the language texts; otherwise the fixed
        // label of the table is used.
        const bool message = info.message[i] != 0;
        control->SetMath(info.column[i], message ? GetLangText(info.message[i]) : info.label[i], "",
                         texts[i].Text() ? texts[i].Text() : "", message, false);
    }
    control->SetSelected(object && object->visible());
    return control;
}
