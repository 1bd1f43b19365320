/*
 * Stores, picks and streams the start points of solution curves. The plotted start is not held
 * apart: hPos and vPos choose two entries of values, so a changed index changes what GetX and GetY
 * return without touching the numbers. Picking tests the start before the cached curve and records
 * the outcome in state, which IsDrawable, GetSelected and DeleteSelected then read. ICList passes
 * its own two indices on to its conditions whenever they are set.
 */
#include "apps/diffeq/IC.h"

#include "core/streams/QDReadFile.h"
#include "core/streams/QDWriteFile.h"
#include "numbers/obcd.h"

namespace {

bool finite(const obcd& v) { return obcd_kind(&v) == 0; }

obcd undefined() {
    obcd v;
    Cal_setundef_OBC(&v);
    return v;
}

} // namespace

IC::IC() = default;

IC::IC(int h, int v) : hPos(static_cast<int8_t>(h)), vPos(static_cast<int8_t>(v)) {
    state = StartIsFinite() ? On : Off;
}

bool IC::StartIsFinite() const { return finite(GetX()) && finite(GetY()); }

bool IC::IsDrawable() const { return state != Off && state != Marker && StartIsFinite(); }

int IC::GetSelected() const {
    if (state == Marker) return -1;
    if (state == Off || !StartIsFinite()) return 0;
    return state;
}

obcd IC::GetAt(int i) const {
    if (i < 0 || i >= values.count) return undefined();
    return values[i];
}

bool IC::GetAt(int i, obcd& v) const {
    v = GetAt(i);
    return i >= 0 && i < values.count;
}

void IC::SetAt(int i, const obcd& v) {
    if (i < 0) return;
    if (i >= values.capacity) values.Resize(i + 1);
    values.SetAt(i, v);
}

void IC::SetPoint(const SCReal& x, const SCReal& y) {
    SetX(x.Value());
    SetY(y.Value());
}

void IC::GetPoint(obcd& x, obcd& y) const {
    x = GetX();
    y = GetY();
}

void IC::GetPoint(SCReal& x, SCReal& y) const {
    x = SCReal(GetX());
    y = SCReal(GetY());
}

bool IC::SetTMinMax(const obcd& a, const obcd& b) {
    const SCReal ra(a);
    const SCReal rb(b);
    if (ra == SCReal(tMin) && rb == SCReal(tMax)) return false;
    // For a = 5 and b = 1 this branch stores tMin = 1 and tMax = 5.
    if (rb < ra) {
        tMin = b;
        tMax = a;
    } else {
        tMin = a;
        tMax = b;
    }
    return true;
}

// The box is rebuilt with the curve. Code that alters the points through the writable GetCache()
// has to call UpdateBoundingBox itself.
void IC::SetCache(const BCDPointArray& points) {
    cache = points;
    UpdateBoundingBox();
}

void IC::UpdateBoundingBox() {
    s_region r;
    SCReal x;
    SCReal y;
    GetPoint(x, y);
    if (x.IsFinite() && y.IsFinite()) r.augment(s_point(x, y));
    for (int i = 0; i < cache.Count(); ++i) {
        cache.GetAt(i, x, y);
        if (x.IsFinite() && y.IsFinite()) r.augment(s_point(x, y));
    }
    box = r;
}

bool IC::IntersectsPoint(const s_region& region, SCReal& x, SCReal& y) const {
    SCReal px;
    SCReal py;
    GetPoint(px, py);
    if (!px.IsFinite() || !py.IsFinite() || !region.contains(s_point(px, py))) return false;
    x = px;
    y = py;
    return true;
}

// Tests the stored points, not the segments between them, and the first hit in curve order wins; x
// and y are left alone on a miss.
bool IC::IntersectsCurve(const s_region& region, SCReal& x, SCReal& y) const {
    if (cache.Count() <= 1) return false;
    for (int i = 0; i < cache.Count(); ++i) {
        SCReal px;
        SCReal py;
        cache.GetAt(i, px, py);
        if (px.IsFinite() && py.IsFinite() && region.contains(s_point(px, py))) {
            x = px;
            y = py;
            return true;
        }
    }
    return false;
}

int IC::ClosestPoint(s_point& p) const {
    if (cache.Count() < 2) return -1;
    int best = -1;
    SCReal bestDistance;
    s_point bestPoint;
    // Squared distances are enough for comparing. With p at (0, 0), point 1 at (3, 4) and point 2
    // at (1, 1), d is 25 and then 2, so the result is 2 and p becomes (1, 1). p is read on each
    // pass and so is moved only after the loop; on a tie the earlier point stays.
    for (int i = 1; i < cache.Count(); ++i) {
        SCReal px;
        SCReal py;
        cache.GetAt(i, px, py);
        if (!px.IsFinite() || !py.IsFinite()) continue;
        const SCReal dx = px - p.x;
        const SCReal dy = py - p.y;
        const SCReal d = dx * dx + dy * dy;
        if (best < 0 || d < bestDistance) {
            best = i;
            bestDistance = d;
            bestPoint = s_point(px, py);
        }
    }
    if (best >= 0) p = bestPoint;
    return best;
}

bool IC::Select(const s_region& region, SCReal& x, SCReal& y, bool pointOnly) {
    if (state != Marker && (state == Off || !StartIsFinite())) return false;
    if (IntersectsPoint(region, x, y)) {
        state = PickedPoint;
        return true;
    }
    if (!pointOnly && IntersectsCurve(region, x, y)) {
        state = PickedCurve;
        return true;
    }
    // A miss turns a picked condition back to plain on, while the marker state is left as it is.
    if ((state == PickedPoint || state == PickedCurve) && StartIsFinite()) state = On;
    return false;
}

// The cached curve is not in the stream, so it is emptied and has to be supplied again. Fields
// that an older version lacks keep what is set here, or for the t range what the object already
// held.
void IC::Read(QDReadFile& file) {
    cache.Clear();
    state = On;
    lineStyle = 1;
    const int version = file.GetObjectVersion();
    if (version >= 7) {
        values.Read(file);
    } else {
        const obcd x = file.ReadDouble();
        const obcd y = file.ReadDouble();
        values.Clear();
        SetX(x);
        SetY(y);
    }
    if (version >= 3) state = static_cast<uint8_t>(file.ReadByte());
    if (version >= 5) lineStyle = static_cast<uint8_t>(file.ReadByte());
    if (version >= 9) {
        const obcd a = file.ReadDouble();
        const obcd b = file.ReadDouble();
        tMin = a;
        tMax = b;
        // Kept in increasing order whatever the stream holds.
        if (SCReal(b) < SCReal(a)) {
            tMin = b;
            tMax = a;
        }
    }
}

// The order must match Read: values, state, line style, then the two ends of the t range.
void IC::Write(QDWriteFile& file) {
    values.Write(file);
    file.WriteByte(static_cast<int>(state));
    file.WriteByte(static_cast<int>(lineStyle));
    file.WriteDouble(tMin);
    file.WriteDouble(tMax);
}

void ICList::SetIndices(int h, int v) {
    hPos = static_cast<uint8_t>(h);
    vPos = static_cast<uint8_t>(v);
    UpdateChildrenIndices();
}

void ICList::SetXAxisIndex(int h) {
    hPos = static_cast<uint8_t>(h);
    UpdateChildrenIndices();
}

void ICList::SetYAxisIndex(int v) {
    vPos = static_cast<uint8_t>(v);
    UpdateChildrenIndices();
}

void ICList::UpdateChildrenIndices() {
    for (int i = 0; i < GetSize(); ++i)
        if (IC* c = ICAt(i)) {
            c->hPos = static_cast<int8_t>(hPos);
            c->vPos = static_cast<int8_t>(vPos);
        }
}

void ICList::SetType(int type) {
    if (type != fieldType && fieldType != -1) Clear(0);
    fieldType = type;
}

void ICList::SetAt(int i, const obcd& x, const obcd& y, const obcd& fill, int n) {
    IC* c = new IC(hPos, vPos);
    // The fill goes in first, so that x and y overwrite it at the plotted positions: with n = 3,
    // hPos 0 and vPos 1 the values are x, y, fill.
    for (int k = 0; k < n; ++k) c->SetAt(k, fill);
    c->SetX(x);
    c->SetY(y);
    QDObArray::SetAt(i, c);
}

bool ICList::GetAt(int i, obcd& x, obcd& y) const {
    const IC* c = ICAt(i);
    if (!c) return false;
    c->GetPoint(x, y);
    return true;
}

bool ICList::GetAt(int i, SCReal& x, SCReal& y) const {
    const IC* c = ICAt(i);
    if (!c) return false;
    c->GetPoint(x, y);
    return true;
}

bool ICList::DeleteSelected() {
    bool deleted = false;
    // Runs from the end, so that a removal does not disturb the positions still to be visited.
    for (int i = GetSize() - 1; i >= 0; --i) {
        IC* c = ICAt(i);
        if (!c) continue;
        SCReal x;
        SCReal y;
        c->GetPoint(x, y);
        if (c->state == IC::On && x.IsFinite() && y.IsFinite()) continue;
        deleted |= RemoveAt(i);
    }
    return deleted;
}

void ICList::EmptyCache() {
    for (int i = 0; i < GetSize(); ++i)
        if (IC* c = ICAt(i)) c->Clear();
}

void ICList::SetCache(int i, const BCDPointArray& points) {
    if (IC* c = ICAt(i)) c->SetCache(points);
}

BCDPointArray* ICList::GetCache(int i) const {
    IC* c = ICAt(i);
    return c ? &c->GetCache() : nullptr;
}
