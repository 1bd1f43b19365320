/*
 * Holds the equations of a differential-equation graph and the variables chosen for its axes, and
 * turns variable numbers into positions in the solver's state vector. An equation counts only when
 * it is flagged and usable, so the k-th selected equation need not be entry k of the list. The
 * setters clamp what they store, and the getters work out the axis really plotted from the stored
 * numbers and the independent variable. The derived kinds share the storage and the stream format
 * and change defaults, labels and index rules.
 */
#include "apps/diffeq/VGraphList.h"

#include <cstdio>

#include "core/SCReal.h"
#include "core/streams/QDReadFile.h"
#include "core/streams/QDWriteFile.h"

namespace {

int clampTo(int n, int lo, int hi) { return n < lo ? lo : (n > hi ? hi : n); }

} // namespace

VGraphEquation::VGraphEquation(const VGraphEquation& other)
    : QDSequenceableObject(), selected(other.selected), expression(other.expression) {}

void VGraphEquation::Read(QDReadFile& file) {
    expression.Read(file);
    // Any nonzero byte becomes 1, because SetSelected compares the field with exactly 0 or 1.
    selected = file.ReadByte() != 0 ? 1 : 0;
}

void VGraphEquation::Write(QDWriteFile& file) {
    expression.Write(file);
    file.WriteByte(static_cast<int>(selected));
}

// Equality is judged on the text, so a different tree that prints the same is not taken over and
// the call reports no change.
bool VGraphEquation::SetExpression(const QDExpression& e) {
    const QDString now = expression.AsString();
    const QDString next = e.AsString();
    if (now == next) return false;
    expression = e;
    return true;
}

bool VGraphEquation::SetSelected(bool on) {
    const uint8_t b = on ? 1 : 0;
    if (b == selected) return false;
    selected = b;
    return true;
}

bool VGraphEquation::IsSelected() const { return selected != 0 && IsUsable(); }

VGraphList::VGraphList() = default;

VGraphList::VGraphList(const VGraphList& other)
    : QDObArray(),
      xAxis(other.xAxis),
      yAxis(other.yAxis),
      indep(other.indep),
      t0(other.t0),
      tMin(other.tMin),
      tMax(other.tMax) {
    // The base array starts empty and each entry is cloned onto its end, so the two lists share no
    // equation. A null slot becomes an empty equation in the copy.
    for (int i = 0; i < other.GetSize(); ++i) {
        const VGraphEquation* e = other.EquationAt(i);
        QDObArray::SetAt(i, e ? e->Clone() : new VGraphEquation());
    }
}

void VGraphList::Read(QDReadFile& file) {
    QDObArray::Read(file);
    // Streams below version 9 end after the equations; the axes and t values then keep what they
    // had.
    if (file.GetObjectVersion() < 9 || !file.IsNotError()) return;
    SetXAxis(file.ReadByte());
    SetYAxis(file.ReadByte());
    SetIndep(file.ReadByte());
    // Two equal axes are pulled apart: both on 1 moves y to 2, both on 5 moves y to 6.
    if (xAxis == yAxis) SetYAxis(xAxis <= 1 ? 2 : xAxis + 1);
    const obcd a = file.ReadDouble();
    const obcd b = file.ReadDouble();
    const obcd c = file.ReadDouble();
    // The three values wait in locals until the stream is known to be good, so a failed read
    // leaves the old t values whole.
    if (!file.IsNotError()) return;
    t0 = a;
    tMin = b;
    tMax = c;
}

// The order of the fields must stay the same as in Read.
void VGraphList::Write(QDWriteFile& file) {
    QDObArray::Write(file);
    file.WriteByte(xAxis);
    file.WriteByte(yAxis);
    file.WriteByte(indep);
    file.WriteDouble(t0);
    file.WriteDouble(tMin);
    file.WriteDouble(tMax);
}

int VGraphList::PositionOf(int variable) const {
    // Variables 0, 1 and 2 all give position 0, and 3 gives 1. With two equations selected,
    // variable 7 gives 5 and is capped to 2.
    const int p = variable <= 1 ? 0 : variable - 2;
    const int selected = SelectedCount();
    return p > selected ? selected : p;
}

int VGraphList::GetXAxisIndex() {
    SetXAxis(xAxis);
    int p = PositionOf(xAxis);
    const int q = PositionOf(yAxis);
    // Works as a pair with GetYAxisIndex to keep the two positions apart: at the end of the list x
    // steps back, elsewhere y steps forward. With three selected entries, both at 3 gives x 2 and
    // y 3; both at 1 gives x 1 and y 2. The limits must be changed together.
    if (p > 0 && p == q && p >= GetSize() - 1) --p;
    return p;
}

int VGraphList::GetYAxisIndex() {
    SetYAxis(yAxis);
    const int p = PositionOf(xAxis);
    int q = PositionOf(yAxis);
    if (p == q && p < GetSize() - 1) q = p + 1;
    return q;
}

// Stored numbers 0 and 1 both mean the independent variable, whichever of the two it is.
int VGraphList::GetXAxis() const { return xAxis > 1 ? xAxis : indep; }

int VGraphList::GetYAxis(bool avoid) const {
    int y = yAxis;
    if (GetType() != 2 && (y == 0 || y == 1)) y = indep;
    // With avoid set, y steps off the x axis: both on 5 gives 6, and both on 102 gives 101 because
    // there is no higher variable. In the plain system a clash at 2 or below goes to 3, the first
    // numbered variable.
    if (avoid && y == GetXAxis()) {
        if (y > 2 || GetType() != 0)
            y = y >= kLastVariable ? y - 1 : y + 1;
        else
            y = 3;
    }
    return y;
}

void VGraphList::SetXAxis(int n) { xAxis = clampTo(n, 0, kLastVariable); }
void VGraphList::SetYAxis(int n) { yAxis = clampTo(n, 0, kLastVariable); }
void VGraphList::SetIndep(int n) { indep = clampTo(n, 0, 1); }

void VGraphList::GetVarLabel(int n, QDString& s) const {
    char text[8];
    switch (n) {
    case 0: std::snprintf(text, sizeof text, "t"); break;
    case 1: std::snprintf(text, sizeof text, "x"); break;
    case 2: std::snprintf(text, sizeof text, "y"); break;
    // The clamp bounds the text as well as the number: the longest label is "y100", which fits the
    // buffer.
    default: std::snprintf(text, sizeof text, "y%d", clampTo(n, 3, kLastVariable) - 2); break;
    }
    s.Init(text);
}

void VGraphList::GetInDependLabel(QDString& s) { GetVarLabel(GetIndep(), s); }

void VGraphList::GetDependLabel(int i, QDString& s) const { GetVarLabel(i + 3, s); }

void VGraphList::OwnContents() {
    for (int i = 0; i < GetSize(); ++i)
        if (VGraphEquation* e = EquationAt(i)) e->OwnContents();
}

// Gives an entry for any index: with three entries, 3 appends a fourth, 7 gives the third and -1
// the first. A null slot is filled on the way, and the list keeps the entry.
VGraphEquation* VGraphList::GetVGraphAt(int i) {
    if (GetSize() == 0 || i == GetSize()) QDObArray::SetAt(GetSize(), NewObject());
    if (i < 0) i = 0;
    if (i >= GetSize()) i = GetSize() - 1;
    VGraphEquation* e = EquationAt(i);
    if (!e) {
        e = static_cast<VGraphEquation*>(NewObject());
        QDObArray::SetAt(i, e);
    }
    return e;
}

QDFuzzyExpression* VGraphList::GetExpression(int i) { return &GetVGraphAt(i)->expression; }

bool VGraphList::SetExpression(int i, const QDExpression& e) {
    if (i < 0) return false;
    // The lists are kept without gaps: the entries before i are made too.
    for (int k = GetSize(); k <= i; ++k) QDObArray::SetAt(k, NewObject());
    // An existing slot can still be null, so it is filled before use. The result is false both for
    // a negative index and for unchanged text.
    VGraphEquation* entry = EquationAt(i);
    if (!entry) {
        entry = static_cast<VGraphEquation*>(NewObject());
        QDObArray::SetAt(i, entry);
    }
    return entry->SetExpression(e);
}

VGraphEquation* VGraphList::GetSelectedAt(int k) const {
    if (k < 0) return nullptr;
    for (int i = 0; i < GetSize(); ++i) {
        VGraphEquation* e = EquationAt(i);
        // k is counted down only when the entry is selected, since the test stops earlier for the
        // others; k of 1 therefore passes over one selected equation.
        if (e && e->IsSelected() && k-- == 0) return e;
    }
    return nullptr;
}

QDFuzzyExpression* VGraphList::GetSelectedExpression(int k) const {
    VGraphEquation* e = GetSelectedAt(k);
    return e ? &e->expression : nullptr;
}

int VGraphList::SelectedCount() const {
    int n = 0;
    for (int i = 0; i < GetSize(); ++i)
        if (const VGraphEquation* e = EquationAt(i); e && e->IsSelected()) ++n;
    return n;
}

bool VGraphList::SetTMinMax(const obcd& newT0, const obcd& a, const obcd& b) {
    const SCReal ra(a);
    const SCReal rb(b);
    if (SCReal(t0) == SCReal(newT0) && SCReal(tMin) == ra && SCReal(tMax) == rb) return false;
    t0 = newT0;
    // The ends are stored in rising order: 5 and -5 give a tMin of -5 and a tMax of 5.
    tMin = rb < ra ? b : a;
    tMax = rb < ra ? a : b;
    return true;
}

bool VGraphList::UseTMinMax() const {
    const int i = GetIndep();
    return i != GetXAxis() && i != GetYAxis(true);
}

VGraphDField::VGraphDField() { yAxis = 2; }

// Converting from another kind puts y back on variable 2. Clone uses the implicit copy constructor
// instead and so keeps the axes.
VGraphDField::VGraphDField(const VGraphList& other) : VGraphList(other) { yAxis = 2; }

bool VGraphDField::HasField() const {
    const VGraphEquation* e = GetSelectedAt(0);
    return e && e->IsUsable();
}

void VGraphDField::GetDependLabel(int, QDString& s) const { GetVarLabel(2, s); }

VGraphPPlane::VGraphPPlane() {
    yAxis = 2;
    indep = 0;
}

VGraphPPlane::VGraphPPlane(const VGraphList& other) : VGraphList(other) {
    yAxis = 2;
    indep = 0;
}

// The phase plane needs two selected equations, one for each component, so the second one decides.
bool VGraphPPlane::HasField() const {
    const VGraphEquation* e = GetSelectedAt(1);
    return e && e->IsUsable();
}

void VGraphPPlane::GetInDependLabel(QDString& s) {
    // This getter also writes: it puts the independent variable back to t.
    indep = 0;
    GetVarLabel(0, s);
}

// Equation 0 is labelled x and equation 1 y, where the plain system starts at y1.
void VGraphPPlane::GetDependLabel(int i, QDString& s) const { GetVarLabel(i + 1, s); }
