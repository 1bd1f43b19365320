/*
 * Holds the equations of all three field kinds at once and works through one pointer, current,
 * which SetType aims at one of the lists. Setters pass a change to that list and, if it took
 * effect, empty caches and raise flags; nothing is drawn here. DeriveICIndices carries the list's
 * axes over to the initial conditions, so it runs after each change of kind. The sampled vectors
 * live in two arrays that CreateCache sizes and FreeCache drops together with the pixel data made
 * from them. XY evaluates the selected equations at a point, and ClosestVector uses it for the
 * nearest grid cell.
 */
#include "apps/diffeq/VFieldGraph.h"

#include <new>

#include "apps/geometry-objects/GPointPlot.h"
#include "apps/geometry-objects/GeometryView.h"
#include "apps/graph/GraphFunction.h"
#include "apps/graphics/PlaneReals.h"
#include "apps/graphics/SCWorldWindow.h"
#include "runtime/HandOver.h"
#include "toolkit/widgets/KitStatusBar.h"
#include "toolkit/widgets/QDMainFrame.h"
#include "toolkit/widgets/QDModuleWindow.h"
#include "toolkit/widgets/QDWindow.h"

using plane::Int;

namespace {

// Divides in the real type itself, so Tenths(-77) is -7.7 without a binary floating-point literal.
SCReal Tenths(int n) { return Int(n) / Int(10); }

} // namespace

// The default window is 15.4 wide and 9.2 high and centred on zero, which makes the constructor's
// t0 come out as 0.
SWInterval VFieldGraph::DefaultXRange() { return SWInterval(Tenths(-77), Tenths(77)); }
SWInterval VFieldGraph::DefaultYRange() { return SWInterval(Tenths(-46), Tenths(46)); }

// Overwrites the three pointers without freeing them, so a caller that already has lists must
// delete them first, as ClearAll does.
void VFieldGraph::InitLists() {
    slopeList = new VGraphDField();
    planeList = new VGraphPPlane();
    nthList = new VGraphList();
}

VFieldGraph::VFieldGraph() {
    domain = DefaultXRange();
    AutoGridIntervals();
    range = DefaultYRange();
    AutoGridIntervals();
    InitLists();
    const obcd t0 = ((domain.lo + domain.hi) / Int(2)).Value();
    for (VGraphList* l : {static_cast<VGraphList*>(slopeList), static_cast<VGraphList*>(planeList), nthList})
        l->SetTMinMax(t0, Tenths(-77).Value(), Tenths(77).Value());
    objectView = new GeometryView(&objects);
    // Comes last because it needs the lists; until this call current is null and GetType answers
    // -1.
    SetType(1);
}

// The members not named here keep their in-class defaults, so the copy has no window, no vectors
// and no error. The mapping keys are copied, yet they cannot validate anything by themselves:
// CacheDrawOK also asks for a complete cache.
VFieldGraph::VFieldGraph(const VFieldGraph& other)
    : Graph(),
      solutionDirection(other.solutionDirection),
      xSteps(other.xSteps),
      ySteps(other.ySteps),
      axesStyle(other.axesStyle),
      fieldOn(other.fieldOn),
      unitVectors(other.unitVectors),
      arrowStyle(other.arrowStyle),
      keyXScale(other.keyXScale),
      keyYScale(other.keyYScale),
      keyOrigin(other.keyOrigin) {
    slopeList = new VGraphDField(*other.slopeList);
    planeList = new VGraphPPlane(*other.planeList);
    nthList = other.nthList->Clone();
    domain = other.domain;
    AutoGridIntervals();
    range = other.range;
    AutoGridIntervals();
    // The function graph objects are shared through their counts.
    for (gobject* o : other.objects.items())
        if (IsFieldGraphObject(o)) objects.add(o);
    objectView = new GeometryView(&objects);
    // Picks this object's own list by kind, so current never points into the source graph. A
    // source without a current list gives -1, which selects the n-th order list.
    SetType(other.GetType());
}

// The list behind current is freed as one of the three below; current is only a second pointer to
// it and must not be deleted.
VFieldGraph::~VFieldGraph() {
    FreeCache();
    conditions.EmptyCache();
    objects.clear();
    unheldObjects.clear();
    for (QDSequenceableObject* o : foreignObjects) delete o;
    delete objectView;
    delete slopeList;
    delete planeList;
    delete nthList;
}

VGraphList* VFieldGraph::ListOfKind(int kind) const {
    switch (kind) {
    case 1: return slopeList;
    case 2: return planeList;
    default: return nthList;
    }
}

// Returns false only when the kind is already current. The two fixed kinds need their equations to
// exist and be selected, so missing ones are filled with empty expressions; equations entered
// earlier stay as they were when the user switches back and forth.
bool VFieldGraph::SetType(int kind) {
    if (current && current->GetType() == kind) return false;
    if (kind == 2) {
        current = planeList;
        if (current->GetSize() == 0) current->SetExpression(0, QDExpression());
        if (current->GetVGraphAt(0)->SetSelected(true)) Reset(true);
        // Tested after equation 0 is in place, so that equation 1 is appended directly behind it
        // and the GetVGraphAt(1) below has something to return.
        if (current->GetSize() <= 1) current->SetExpression(1, QDExpression());
        if (current->GetVGraphAt(1)->SetSelected(true)) Reset(true);
    } else if (kind == 1) {
        current = slopeList;
        if (current->GetSize() == 0) current->SetExpression(0, QDExpression());
        if (current->GetVGraphAt(0)->SetSelected(true)) Reset(true);
    } else {
        current = nthList;
    }
    // Vectors and curves computed from the previous list's equations would otherwise be drawn
    // under the new kind.
    ClearCache();
    needsRedraw = initialPointsChanged = 1;
    reportErrors = 1;
    DeriveICIndices();
    return true;
}

// Gives the conditions two different plotted positions where the list allows it. With three
// equations, a = b = 1 becomes 1 and 2, while a = b = 2 has no successor and becomes 1 and 2 as
// well. With one equation both stay 0.
void VFieldGraph::DeriveICIndices() {
    if (!current) return;
    int a = current->GetXAxisIndex();
    int b = current->GetYAxisIndex();
    if (a == b) {
        if (a < current->GetSize() - 1) {
            b = a + 1;
        } else if (a > 0) {
            b = a;
            a = a - 1;
        }
    }
    conditions.SetIndices(a, b);
}

void VFieldGraph::SetICIndices() { DeriveICIndices(); }

// Takes indices 0 to 9. The answer tells whether the list really changed; an unchanged expression
// keeps the caches.
bool VFieldGraph::SetExpression(int i, const QDExpression& e) {
    if (i > 9 || i < 0 || !current) return false;
    const bool changed = current->SetExpression(i, e);
    if (changed) Reset(true);
    return changed;
}

void VFieldGraph::Append(const QDExpression& e) {
    if (current) current->SetExpression(current->GetSize(), e);
}

VGraphEquation* VFieldGraph::GetVGraphEquation(int i) { return current ? current->GetVGraphAt(i) : nullptr; }

bool VFieldGraph::GetSelected(int i) {
    VGraphEquation* e = GetVGraphEquation(i);
    return e && e->IsSelected();
}

bool VFieldGraph::SetSelected(int i, bool on) {
    if (i > 9 || !current) return false;
    VGraphEquation* e = GetVGraphEquation(i);
    if (!e || !e->SetSelected(on)) return false;
    Reset(true);
    return true;
}

// True means that a line went away and the later ones moved up. This happens only for the n-th
// order system, or with no current list, where nthList stands in.
bool VFieldGraph::DeleteVGraphEquation(int i) {
    if (!current || current->GetType() == 0) {
        VGraphList* list = current ? current : nthList;
        if (i < 0 || i >= list->GetSize()) return false;
        const VGraphEquation* e = list->EquationAt(i);
        // Must be asked before the removal, while the equation still exists. Removing an
        // unselected line leaves the caches as they are.
        if (e && e->IsSelected()) {
            ClearCache();
            needsRedraw = 1;
        }
        if (!list->RemoveAt(i)) list->QDArray::RemoveAt(i, 1);
        return true;
    }
    // The fixed kinds keep their number of lines, so the expression is only blanked. The false
    // below says that no line was removed, not that nothing changed.
    if (i >= 0 && i <= 9 && i < current->GetSize() && current->SetExpression(i, QDExpression())) Reset(true);
    return false;
}

// Starts again with fresh lists but keeps the kind and the t limits.
void VFieldGraph::ClearAll() {
    ClearCache();
    objects.clear();
    conditions.Clear(0);
    // These are copies, not references, because slopeList is deleted before they are used again.
    const obcd t0 = slopeList->t0;
    const obcd a = slopeList->tMin;
    const obcd b = slopeList->tMax;
    const int kind = GetType();
    delete slopeList;
    delete planeList;
    delete nthList;
    InitLists();
    for (VGraphList* l : {static_cast<VGraphList*>(slopeList), static_cast<VGraphList*>(planeList), nthList})
        l->SetTMinMax(t0, a, b);
    // The old pointer refers to a deleted list. With null, SetType neither reads it nor returns
    // early because the kind is the same.
    current = nullptr;
    SetType(kind);
    SetDataChanged();
}

VGraphEquation* VFieldGraph::GetSelectedVGraphEquation(int k) const {
    return current ? current->GetSelectedAt(k) : nullptr;
}

QDFuzzyExpression* VFieldGraph::GetSelectedExpression(int k) const {
    return current ? current->GetSelectedExpression(k) : nullptr;
}

QDFuzzyExpression* VFieldGraph::GetExpression(int i) { return current ? current->GetExpression(i) : nullptr; }

// The fixed kinds report their set number of equations whatever the list holds; only the n-th
// order system is counted.
int VFieldGraph::GetCount() const {
    switch (GetType()) {
    case 1: return 1;
    case 2: return 2;
    default: return current ? current->GetSize() : 0;
    }
}

// The reset is needed because CacheComplete compares only the product: 12 by 10 and 10 by 12 steps
// both make 120 cells.
bool VFieldGraph::SetXSteps(int n) {
    if (n < 1 || n > kMaxSteps || n == xSteps) return false;
    xSteps = n;
    Reset(true);
    return true;
}

bool VFieldGraph::SetYSteps(int n) {
    if (n < 1 || n > kMaxSteps || n == ySteps) return false;
    ySteps = n;
    Reset(true);
    return true;
}

bool VFieldGraph::SetFlowDirection(int d) {
    if (d == solutionDirection) return false;
    solutionDirection = d;
    Reset(true);
    return true;
}

// The conditions hold an index of their own for the plotted axis, so it must follow the list's new
// axis before the next curve is computed.
bool VFieldGraph::SetXAxis(int v) {
    if (!current || v == current->GetXAxis()) return false;
    current->SetXAxis(v);
    conditions.SetXAxisIndex(current->GetXAxisIndex());
    Reset(true);
    return true;
}

bool VFieldGraph::SetYAxis(int v) {
    if (!current || v == current->GetYAxis(false)) return false;
    current->SetYAxis(v);
    conditions.SetYAxisIndex(current->GetYAxisIndex());
    Reset(true);
    return true;
}

bool VFieldGraph::SetIndep(int v) {
    if (!current || v == current->GetIndep()) return false;
    current->SetIndep(v);
    Reset(true);
    return true;
}

// Only the curves are emptied. The field vectors stay valid because XY evaluates in the two axis
// variables and uses none of these limits.
bool VFieldGraph::SetTMinMax(const obcd& t0, const obcd& a, const obcd& b) {
    SyncConditions();
    if (!current) return false;
    const bool changed = current->SetTMinMax(t0, a, b);
    if (changed) {
        conditions.EmptyCache();
        SetDirty();
    }
    return changed;
}

// When the independent variable lies on an axis, the window's edge is the limit, so -7.7 for the
// default window with it on x. The list's stored limit counts only when it is on neither axis.
// GetTMax works the same way at the other end.
SCReal VFieldGraph::GetTMin() {
    if (!current) return SCReal();
    const int indep = current->GetIndep();
    if (indep == current->GetXAxis()) return domain.lo;
    if (indep == current->GetYAxis(true)) return range.lo;
    return SCReal(current->tMin);
}

SCReal VFieldGraph::GetTMax() {
    if (!current) return SCReal();
    const int indep = current->GetIndep();
    if (indep == current->GetXAxis()) return domain.hi;
    if (indep == current->GetYAxis(true)) return range.hi;
    return SCReal(current->tMax);
}

// The default window with 12 steps gives 15.4 / 12, about 1.283. The setters keep the steps at 1
// or more, so the divisor is not zero.
SCReal VFieldGraph::XStepSize() const { return (domain.hi - domain.lo) / Int(xSteps); }
SCReal VFieldGraph::YStepSize() const { return (range.hi - range.lo) / Int(ySteps); }

// The strongest of the three marks: it also empties the vectors and the curves. SetDataChanged and
// SetDirty leave the caches alone and only raise flags.
void VFieldGraph::Reset(bool all) {
    if (current) current->OwnContents();
    ClearCache();
    needsRedraw = 1;
    reportErrors = 1;
    if (all) initialPointsChanged = 1;
}

void VFieldGraph::SetDataChanged() {
    needsRedraw = initialPointsChanged = 1;
    reportErrors = 1;
}

void VFieldGraph::SetDirty() {
    needsRedraw = 1;
    reportErrors = 1;
}

// Nulls the pointers and the count, so it can be called repeatedly. The pixel data goes too, since
// it is derived from the vectors.
void VFieldGraph::FreeCache() {
    delete[] cacheU;
    delete[] cacheV;
    cacheU = cacheV = nullptr;
    cacheCount = 0;
    pixelCache.clear();
    pixelsValid = false;
}

void VFieldGraph::ClearCache() {
    FreeCache();
    conditions.EmptyCache();
}

void VFieldGraph::ClearVectorCache() { FreeCache(); }

bool VFieldGraph::CreateCache(int n) {
    // A matching size keeps the arrays together with their old contents; the values are not
    // cleared.
    if (n == cacheCount && (n <= 0 || (cacheU && cacheV))) return true;
    FreeCache();
    // The steps are held to 1 .. 40 wherever they are set or read, so n
    // stays below 1601 cells.
    if (n <= 0 || n > kMaxSteps * kMaxSteps) return n == 0;
    // A failed allocation gives null instead of an exception, and FreeCache then releases
    // whichever array was obtained. The count is set last, so a failure leaves it at 0.
    cacheU = new (std::nothrow) obcd[n];
    cacheV = new (std::nothrow) obcd[n];
    if (!cacheU || !cacheV) {
        FreeCache();
        return false;
    }
    cacheCount = n;
    return true;
}

bool VFieldGraph::CacheComplete() const { return cacheCount == xSteps * ySteps && cacheU && cacheV; }

// Stores the window's mapping even when it answers false. The caller must therefore refill the
// vectors after a false answer, since the next call with the same window compares against the new
// keys.
bool VFieldGraph::CacheDrawOK(SCWorldWindow& w) {
    const bool ok = CacheComplete() && keyXScale == w.xPixelsPerUnit && keyYScale == w.yPixelsPerUnit &&
                    keyOrigin.x == w.origin.x && keyOrigin.y == w.origin.y;
    keyXScale = w.xPixelsPerUnit;
    keyYScale = w.yPixelsPerUnit;
    keyOrigin = w.origin;
    return ok;
}

bool VFieldGraph::IsVectorField() const {
    // Also covers a missing list, for which GetType answers -1, so current can be used below.
    if (GetType() != 2) return false;
    const VGraphEquation* e = current->GetSelectedAt(1);
    return e && e->IsUsable();
}

bool VFieldGraph::HasField() const {
    if (!fieldOn || !current || !current->HasField()) return false;
    const VGraphEquation* first = current->GetSelectedAt(0);
    if (!first || !first->IsUsable()) return false;
    if (IsVectorField()) {
        const VGraphEquation* second = current->GetSelectedAt(1);
        if (!second || !second->IsUsable()) return false;
    }
    return true;
}

// Writes u only if there is a selected equation, and v only for a vector field. A caller with a
// slope field must set v beforehand.
void VFieldGraph::XY(const SCReal& x, const SCReal& y, SCReal& u, SCReal& v) {
    if (!current) return;
    QDFuzzyExpression* e1 = current->GetSelectedExpression(0);
    if (!e1) return;
    QDString xl;
    QDString yl;
    current->GetXLabel(xl);
    current->GetYLabel(yl);
    QDExpression X;
    QDExpression Y;
    X.SetSymbol(xl.Text());
    Y.SetSymbol(yl.Text());
    auto evaluate = [&](QDFuzzyExpression* e, SCReal& out) {
        int code = 0;
        obcd r = e->GraphAtOBCD2(X, x.Value(), Y, y.Value(), 1, &code);
        // A code that Graph_convert_error turns into 0 is not recorded, so such a point does not
        // count as an error.
        if (code != 0 && Graph_convert_error(code, r) != 0) errorNumber = code;
        out = SCReal(r);
    };
    evaluate(e1, u);
    if (IsVectorField()) evaluate(current->GetSelectedExpression(1), v);
    if (BreakCheck()) errorNumber = 1;
}

// Moves p to the nearest cell centre and evaluates there. In the default window with 12 steps, x0
// is about -7.058; p.x = 1 gives 6.28 steps, so i = 6 and p.x becomes about 0.642. The index is
// not held to the window, so a point far outside snaps to a centre outside.
void VFieldGraph::ClosestVector(s_point& p, s_vector& vec) {
    if (!CacheComplete()) return;
    const SCReal dx = XStepSize();
    const SCReal dy = YStepSize();
    const SCReal half = SCReal(plane::kHalf);
    const SCReal x0 = domain.lo + dx * half;
    const SCReal y0 = range.lo + dy * half;
    auto nearest = [&](const SCReal& v) {
        if (istiny(v)) return 0;
        // Half is added away from zero before the cut to an integer, so that negative quotients
        // round to the nearest as well.
        return (v.IsNegative() ? v - half : v + half).AsInt();
    };
    const int i = nearest((p.x - x0) / dx);
    const int j = nearest((p.y - y0) / dy);
    p = s_point(x0 + Int(i) * dx, y0 + Int(j) * dy);
    XY(p.x, p.y, vec.x, vec.y);
}

void VFieldGraph::DisplayMessage(const char* text) {
    if (!text) return;
    QDMainFrame* frame = QDWindow::GetMainFrame();
    if (!frame) return;
    KitThing* bar = frame->FindThingOfType(16);
    QDModuleWindow* first = frame->TopWindow() ? frame->TopWindow() : frame->BaseWindow();
    if (!bar || !first) return;
    const unsigned char type = first->ModuleType();
    // The graph may sit under the equation editor or the picture plot's
    // sheet, and traces while it is the active window.
    QDModuleWindow* active = frame->ActiveWindow();
    const unsigned char activeType = active ? active->ModuleType() : 0;
    // One match is enough, either in the top (or base) window or in the active one; otherwise the
    // text is dropped silently.
    if (type != 239 && type != 243 && activeType != 239 && activeType != 243) return;
    static_cast<KitStatusBar*>(bar)->SetTextField(1, text);
}
