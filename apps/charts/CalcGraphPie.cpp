/*
 * Draws a series as a pie and turns drags on its rim back into cell values. The data class stores,
 * for each row, the running sum of absolute values as a fraction of the total, so a slice runs
 * from the previous row's fraction to its own. The chart maps those fractions to angles that start
 * at the top and grow clockwise, on a disc of radius 1 around the origin. Drawing, hit tests and
 * handles read the same fractions. A drag goes the other way, from position to fraction to the
 * value giving the slice that share, which is written to the underlying data.
 */
#include "apps/charts/CalcGraphPie.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "apps/charts/SpreadGraphData.h"
#include "apps/geometry-engine/GobList.h"
#include "apps/graphics/PlaneReals.h"
#include "apps/graphics/SCWorldWindow.h"
#include "mathedit/windows/SCWindow.h"
#include "numbers/format/RealConstants.h"
#include "toolkit/kit/KitColor.h"
#include "toolkit/kit/KitScreen.h"

namespace {

// Used as a threshold: from this many separate lines on, the drawing takes the split path.
constexpr int kPieSeparateMax = 2;

SCReal PieOne() { return ChartReal(1); }
SCReal PieTurn() { return SCReal(real_2pi); }

// Null for no selection and for a selection of another kind, so callers must test the result
// before using its row and column.
CalcGraphSelection* PiePointOf(GeometrySelection* s) {
    return s && s->type() == CalcGraphSelection::kKind ? static_cast<CalcGraphSelection*>(s) : nullptr;
}

// Whole degrees of a fraction of a turn, the fraction of a degree dropped.
int PieDegrees(const SCReal& fraction) {
    // Rounds down, so 0.3756 of a turn (135.2 degrees) gives 135. A value that does not convert to
    // an int gives 0.
    const SCReal d = floor(fraction * ChartReal(360));
    bool valid = false;
    const int n = d.AsInt(&valid);
    return valid ? n : 0;
}

} // namespace

// ---- the series --------------------------------------------------------------------------

PieCalcGraphData::PieCalcGraphData(const PCalcGraphData& s)
    : StackedCalcGraphData(s), cumulative(static_cast<size_t>(s ? std::max(s->NRows(), 0) : 0)), total(PieOne()) {
    ComputeStoredData();
}

// Must run again after a source value changes, because one cell moves the fractions of the other
// rows too. Values 1, 3, 4 give running sums 1, 4, 8, a total of 8 and fractions 0.125, 0.5, 1.
void PieCalcGraphData::ComputeStoredData() {
    const int rows = source ? source->NRows() : 0;
    cumulative.resize(static_cast<size_t>(std::max(rows, 0)));
    SCReal sum;
    for (int r = 0; r < rows; ++r) {
        // A row without data still gets an entry equal to the one before it, so its slice has no
        // width and row numbers stay aligned with the source. Negative values count by their size.
        if (source->HaveData(r, 0)) sum += fabs(source->Element(r, 0));
        cumulative[static_cast<size_t>(r)] = sum;
    }
    // With nothing to share out, a total of 1 keeps later divisions and products defined; the
    // near-zero sums stay undivided.
    if (istiny(sum)) {
        total = PieOne();
        return;
    }
    total = sum;
    for (int r = 0; r + 1 < rows; ++r) cumulative[static_cast<size_t>(r)] = cumulative[static_cast<size_t>(r)] / sum;
    // Set rather than divided, so the last slice closes the turn at exactly 1 with no rounding
    // left over.
    if (rows > 0) cumulative.back() = PieOne();
}

// This is the end of the row's slice as a fraction of the turn, not the cell's value. The column
// is ignored, and a row out of range gives zero.
SCReal PieCalcGraphData::Element(int row, int) {
    return row >= 0 && static_cast<size_t>(row) < cumulative.size() ? cumulative[static_cast<size_t>(row)] : SCReal();
}

SCReal PieCalcGraphData::Previous(int row) { return row <= 0 ? SCReal() : Element(row - 1, 0); }

// The slice's own share in percent: with fractions 0.125 and 0.5, row 1 shows 37.5.
SCReal PieCalcGraphData::ElementForDisplay(int row, int col) {
    return (Element(row, col) - Previous(row)) * ChartReal(100);
}

QDString PieCalcGraphData::ValueString(int row, int col) {
    SCReal v = source->Element(row, col);
    source->UnshiftData(row, col, v);
    const std::string text = std::string(RoundedString(v, 4).Text()) + "  " +
                             ElementForDisplay(row, col).AsRoundedString(1).Text() + "%";
    return QDString(text.c_str());
}

// A slice that fills the disc is refused, since its share stays 1 whatever value its cell takes.
bool PieCalcGraphData::CanSetElement(int row, int col) {
    if (istiny(fabs(Element(row, col) - Previous(row)) - PieOne())) return false;
    return source->CanSetElement(row, col);
}

// Here v is the wanted end fraction of the slice, not a cell value. The other rows keep their
// values, so the total grows with this one. For 1, 3, 4 and row 1 with v = 0.625, f is 0.5, old is
// 0.375 and g is 8 * 0.125 / 0.5 = 2; the cell becomes 5, which is half of the new total 10.
void PieCalcGraphData::SetElement(int row, int col, SCReal v) {
    const SCReal cur = Element(row, col), prev = Previous(row), T = total;
    const SCReal f = fabs(v - prev), old = cur - prev;
    // A slice that would fill the disc has no value that makes it so.
    if (istiny(PieOne() - f)) return;
    const SCReal g = T * (f - old) / (PieOne() - f);
    const SCReal a = old * T;
    // The sizes are absolute, so the cell's sign is put back here: under the same change -3
    // becomes -5.
    const SCReal value = source->Element(row, 0) >= SCReal() ? a + g : -a - g;
    source->SetElement(row, col, value);
    ComputeStoredData();
}

// The arguments are x first, which measures from the top clockwise: (1, 0) gives 0.25, and (-1, 0)
// gives -0.25, which wraps to 0.75.
SCReal PieCalcGraphData::Fraction(const SCReal& x, const SCReal& y) {
    SCReal f = atan2(x, y) / PieTurn();
    if (f < SCReal()) f += PieOne();
    return f;
}

SCReal PieCalcGraphData::Value(const SCReal& x, const SCReal& y) { return total * Fraction(x, y); }

// ---- the chart ---------------------------------------------------------------------------

PieCalcGraph::PieCalcGraph(const PCalcGraphData& d, gob_list* curves) : CalcGraph(d, curves) {
    if (data) data->FirstColumnSeparate(true);
    // The pie stays round.
    SetFlag(equalScales, true);
}

Graph* PieCalcGraph::clone() {
    auto* copy = new PieCalcGraph(data, curveList);
    copy->AfterClone(this);
    return copy;
}

// Null when the chart has no data or its data is not a pie series; callers fall back or return.
PieCalcGraphData* PieCalcGraph::Pie() const { return dynamic_cast<PieCalcGraphData*>(data.Get()); }

void PieCalcGraph::AutoDomainRange(SWInterval& d, SWInterval& r) {
    d = SWInterval(-PieOne(), PieOne());
    r = d;
}

void PieCalcGraph::ResetDataShiftSettings() {
    if (!data) return;
    data->FirstColumnSeparate(true);
    data->ResetIndependentRows();
}

// The rim point at the end of the row's slice, where the handle sits and a drag starts. A fraction
// of 0.25 gives (1, 0).
s_point PieCalcGraph::GetPoint(int row, int col) {
    const SCReal a = (data ? data->Element(row, col) : SCReal()) * PieTurn();
    return s_point(sin(a), cos(a));
}

// Turns clockwise degrees from the top into counter-clockwise degrees from the right: 0 gives 90,
// 90 gives 0 and 360 gives -270. The direction flips, so a slice's end becomes the smaller angle.
int PieCalcGraph::ConvertAngle(int degrees) {
    if (degrees > 360) degrees -= 360;
    return 90 - degrees;
}

// Tests the basic data, because the pie's own element is a running fraction and is not zero for an
// empty row after a filled one.
bool PieCalcGraph::IsTrivialDataPoint(int row) {
    if (!HaveData(row, 0) || !data) return true;
    return istiny(fabs(data->BasicData()->Element(row, 0)));
}

int PieCalcGraph::CountNonTrivialDataPoints() {
    int n = 0;
    for (int r = 0, rows = data ? data->NRows() : 0; r < rows; ++r)
        if (!IsTrivialDataPoint(r)) ++n;
    return n;
}

void PieCalcGraph::DrawGraphNoAdornments(SCWorldWindow& w) {
    // Too close to draw: the rim would leave the screen's coordinates.
    const SCReal most = ChartReal(10000);
    // The return skips the curves as well as the slices.
    if (w.xPixelsPerUnit > most || w.yPixelsPerUnit > most) return;
    SetScreenClipParameters(w);
    if (data && CountNonTrivialDataPoints() > 0) {
        const int rows = data->NRows(), nonTrivial = CountNonTrivialDataPoints();
        // Separate lines that are rows of the series: only the first and
        // the last row are data.
        bool rowsSplit = false;
        if (data->SeparateCount() >= kPieSeparateMax) {
            PCalcGraphData basic = data->BasicData();
            auto* sheet = dynamic_cast<SpreadGraphData*>(basic.Get());
            const bool inRows = sheet && sheet->seriesInRows;
            rowsSplit = (data->SeparateKind() == 2 && inRows) || (data->SeparateKind() == 1 && !inRows);
        }
        for (int r = 0; r < rows; ++r) {
            if (IsTrivialDataPoint(r)) continue;
            if (rowsSplit && r != FirstSeries() && r != rows - 1) continue;
            // A lone slice is drawn as the full turn directly, without going through its
            // fractions.
            if (nonTrivial >= 2) DrawSegment(w, r, r);
            else DrawSegment(w, r, -270, 90, r);
        }
    }
    // Drawn last, so the curves lie over the slices.
    if (curveList) curveList->draw(&w);
}

void PieCalcGraph::DrawSegment(SCWorldWindow& w, int row, int colourSeries) {
    PieCalcGraphData* pie = Pie();
    if (!pie) return;
    // Neighbouring slices round the same stored fraction at their shared edge, so they meet
    // without a gap. Fractions 0.125 and 0.5 give 45 and 180 degrees, passed on as start -90 and
    // end 45.
    const int s = PieDegrees(pie->Previous(row)), e = PieDegrees(pie->Element(row, 0));
    DrawSegment(w, row, ConvertAngle(e), ConvertAngle(s), colourSeries);
}

void PieCalcGraph::DrawSegment(SCWorldWindow& w, int segment, int startAngle, int endAngle, int colourSeries) {
    KitScreen* screen = KitThing::Screen();
    if (!screen || !w.window || !data) return;
    // The unit square's lower left corner is the pie's centre on the screen and its width is the
    // radius. Using the width alone relies on the equal scales set in the constructor.
    const QDRect unit = w.WorldToScreen(s_region(SCReal(), SCReal(), PieOne(), PieOne()));
    const short cx = unit.left, cy = unit.bottom;
    const short r = static_cast<short>(unit.right - unit.left);
    const bool split = data->SeparateCount() >= kPieSeparateMax;
    const unsigned short colour = GetCachedColor(split ? colourSeries : segment, 0);
    const KitColor fill(0, colour, KitColor::Fill);
    // The screen's arcs run clockwise (towards positive screen y): the
    // counter-clockwise sweep from a to b is the clockwise one from -b to -a.
    auto arc = [&](float from, float to) { screen->Arc(w.window, cx, cy, r, -to, -from, fill, 1, 0, 1); };
    // A sweep across angle 0 is drawn in two pieces that meet there: -90 to 45 becomes -90 to 0
    // and 0 to 45.
    if (startAngle < 0 && 0 < endAngle) {
        arc(static_cast<float>(startAngle), 0.0f);
        arc(0.0f, static_cast<float>(endAngle));
    } else if (startAngle == -270 && endAngle == 90) {
        arc(0.0f, 180.0f);
        arc(180.0f, 360.0f);
    } else {
        arc(static_cast<float>(startAngle), static_cast<float>(endAngle));
    }
    // A pie of one row is a plain disc with no radius line.
    if (data->NRows() == 1) return;
    // The two radii bounding the segment, in whole pixels rounded towards
    // the segment's side.
    auto offset = [](int a) { return a >= -240 && a <= 0 ? 0.49 : -0.49; };
    auto rim = [&](int a, double d) {
        const float rad = static_cast<float>(a * 0.017453);
        const float width = static_cast<float>(r);
        const int x = static_cast<int>(cx + (static_cast<double>(std::cos(rad) * width) + d));
        const int y = static_cast<int>(cy - (static_cast<double>(std::sin(rad) * width) - d));
        return s_point(ChartReal(x), ChartReal(y));
    };
    // Angles -270 and 90 are the same upward direction, so the angle alone does not tell on which
    // side the slice lies. Such a radius takes the offset of the slice's other radius; for a full
    // turn both offsets are 0.
    double startOffset = offset(startAngle);
    if (startAngle == -270) startOffset = endAngle == 90 ? 0 : offset(endAngle);
    const double endOffset = endAngle == 90 ? startOffset : offset(endAngle);
    const s_point centre(ChartReal(cx), ChartReal(cy));
    w.DrawLine2(centre, rim(startAngle, startOffset), 0);
    w.DrawLine2(centre, rim(endAngle, endOffset), 0);
}

bool PieCalcGraph::SegmentContainsPoint(const s_point& p, int row) {
    PieCalcGraphData* pie = Pie();
    if (!pie || sqrt(p.x * p.x + p.y * p.y) > PieOne()) return false;
    SCReal phi = atan2(p.x, p.y);
    if (phi < SCReal()) phi += PieTurn();
    const SCReal start = PieTurn() * pie->Previous(row), end = PieTurn() * pie->Element(row, 0);
    // Both ends are excluded, so a point exactly on an edge belongs to neither slice.
    return start < phi && phi < end;
}

// The handle is tested first, then the middle of the pick box against the slice. A box over the
// pie's centre is refused in between, because the slices all meet there.
bool PieCalcGraph::IntersectsRegion(const s_region& region, int row, int col) {
    if (!HaveData(row, col)) return false;
    if (region.contains(GetPoint(row, col))) return true;
    if (region.contains(s_point(SCReal(), SCReal()))) return false;
    const s_point centre((region.xmin + region.xmax) * SCReal(plane::kHalf),
                         (region.ymin + region.ymax) * SCReal(plane::kHalf));
    return SegmentContainsPoint(centre, row);
}

void PieCalcGraph::HighlightSelection(SCWorldWindow* w, bool on, GeometrySelection* sel) {
    if (CalcGraphSelection* s = PiePointOf(sel)) {
        if (w && s->data.Get() == data.Get()) w->DragHandle(GetPoint(s->point, s->series), on, 3);
        return;
    }
    CalcGraph::HighlightSelection(w, on, sel);
}

bool PieCalcGraph::SelectedEntitiesBoundingBox(s_region& region) {
    s_point p;
    if (!GetSelectionPoint(p)) return false;
    region = s_region(p, p);
    return true;
}

// Both current and a are end fractions of the turn. The result is the underlying value that gives
// the slice the share from its start to a, with the other rows unchanged.
SCReal PieCalcGraph::ValueFromAngle(const SCReal& current, SCReal a, int row, int col, int& failed) {
    PieCalcGraphData* pie = Pie();
    const SCReal prev = pie ? pie->Previous(row) : SCReal();
    // An angle before the slice's start is taken as having passed the top: with prev 0.875, a =
    // 0.125 becomes 1.125, a share of 0.25.
    for (int n = 0; a < prev && n < 4; ++n) a += PieOne();
    const SCReal old = current - prev, now = a - prev;
    if (istiny(PieOne() - now)) {
        failed = 1;
        return SCReal();
    }
    // The value whose share of the new total is now: v / (T - old T + v)
    // = now gives v = now T (1 - old) / (1 - now); with no old share, now T
    // / (1 - now).
    if (istiny(old)) return now * (pie ? pie->total : PieOne()) / (PieOne() - now);
    // The total is expressed through the present value and its share, which also keeps the value's
    // sign. For 1, 3, 4 and row 1, a share of 0.5 gives 0.5 * 0.625 / (0.375 * 0.5) * 3 = 5.
    return now * (PieOne() - old) / (old * (PieOne() - now)) * data->UnderlyingData()->Element(row, col);
}

SCReal PieCalcGraph::ValueFromPosition(const SCReal& x, const SCReal& y, int row, int col, const SCReal& pixel,
                                       int& failed) {
    failed = 0;
    const SCReal r2 = x * x + y * y;
    // The centre has no direction, so no value can be read from it.
    if (istiny(r2)) {
        failed = 1;
        return SCReal();
    }
    const SCReal t = sqrt(r2) * (pixel * SCReal(plane::kHalf)) / PieTurn();
    SCReal phi = PieCalcGraphData::Fraction(x, y);
    // Straight up counts as the end of the turn, not its start. For a slice starting at 0 that is
    // a full disc, which fails below, instead of a value of 0.
    if (phi <= SCReal()) phi += PieOne();
    const SCReal lo = phi - t < SCReal() ? SCReal() : phi - t;
    const SCReal hi = phi + t > PieOne() ? PieOne() : phi + t;
    const SCReal current = data->Element(row, col);
    int lowFailed = 0, highFailed = 0;
    const SCReal vLow = ValueFromAngle(current, lo, row, col, lowFailed);
    const SCReal vHigh = ValueFromAngle(current, hi, row, col, highFailed);
    // At the end of the turn no value makes the slice: the cell keeps its
    // value rather than becoming 0.
    if (lowFailed || highFailed) {
        failed = 1;
        return SCReal();
    }
    // The two angles around the pointer give a span of values, and one member of it is chosen, so
    // the result need not match the pointer's exact angle.
    return SWInterval(vLow, vHigh).CleanestMember();
}

SCReal PieCalcGraph::NewProportionValue(const SCReal& v, int row, int col) {
    PieCalcGraphData* pie = Pie();
    const SCReal total = pie ? pie->total : PieOne();
    // The total is adjusted for the replaced value: changing 3 to 5 in a total of 8 gives 5 / (8 +
    // 5 - 3) = 0.5.
    return v / (total + fabs(v) - fabs(data->UnderlyingData()->Element(row, col)));
}

void PieCalcGraph::MoveSelection(SCReal dx, SCReal dy, SCReal pixel) {
    CalcGraphSelection* s = PiePointOf(selection.Get());
    if (!s || !data || !data->CanSetElement(s->point, s->series)) return;
    const s_point at = GetPoint(s->point, s->series);
    int failed = 0;
    const SCReal v = ValueFromPosition(at.x + dx, at.y + dy, s->point, s->series, pixel, failed);
    if (failed) return;
    // Reached only once a value has been found, so a failed drag announces no change and leaves
    // the cell alone.
    AboutToChangeValue();
    // The value goes to the underlying data because the pie's own SetElement would read it as an
    // end fraction.
    data->UnderlyingData()->SetElement(s->point, s->series, v);
    data->OnChangedElement();
    OnDataChanged(true);
}

QDString PieCalcGraph::DragStatusString(SCReal x, SCReal y, SCReal pixel) {
    CalcGraphSelection* s = PiePointOf(selection.Get());
    if (!s || !data || !data->CanSetElement(s->point, s->series)) return QDString();
    int failed = 0;
    SCReal v = ValueFromPosition(x, y, s->point, s->series, pixel, failed);
    if (failed) return QDString();
    // Must come before UnshiftData changes v, since the share compares v with the underlying
    // element.
    const SCReal share = NewProportionValue(v, s->point, s->series);
    data->UnderlyingData()->UnshiftData(s->point, s->series, v);
    if (!v.IsFinite()) return data->ValueString(s->point, s->series);
    std::string text = RoundedString(v, 4).Text();
    // With no other slice left the share says nothing: the value alone.
    if (share.IsFinite()) text += std::string("  ") + (share * ChartReal(100)).AsRoundedString(1).Text() + "%";
    return QDString(text.c_str());
}
