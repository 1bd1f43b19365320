// Plane vectors, points and intervals as documents store them: reals in
// field order with no header, so any bytes may stand there; and arrays of
// reals (capacity, count, values), whose sizes may lie. Each value read
// goes through the operations that callers apply to stored values (lengths,
// directions, texts, tidy members, regions and clipping; for arrays the data
// sets over them), and must write back as it was read. The points read are
// then drawn through a world window fitted to the first interval read (lines
// between them, dots, circles, labels, their polygon and discs, and the
// curve through them with its segment cache), which must never crash or
// hang.
//
// Byte 0 picks, for each value, whether it is read as a vector, a point, an
// interval or an array (two bits per value, cycling); the rest are the
// values.
#include <cstdlib>
#include <vector>

#include "FuzzSupport.h"
#include "FuzzToolkit.h"
#include "apps/graphics/DataSets.h"
#include "apps/graphics/GraphKinds.h"
#include "apps/graphics/GraphSegmentCache.h"
#include "apps/graphics/OBCDArray.h"
#include "apps/graphics/SCWorldWindow.h"
#include "mathedit/windows/SCWindow.h"
#include "apps/graphics/PlaneDistances.h"
#include "apps/graphics/PlaneReals.h"
#include "apps/graphics/SRegion.h"
#include "apps/graphics/SWInterval.h"
#include "apps/graphics/SWLine.h"
#include "apps/graphics/SVector.h"
#include "core/streams/QDReadFile.h"
#include "core/streams/QDWriteFile.h"

namespace {

// Writes with both passes of a saver and answers the bytes.
template <typename Content>
std::vector<uint8_t> written(Content content) {
    auto* out = new fuzz::OutputBackEnd;
    QDWriteFile file(out);
    file.Set("plane", "fuzz");
    content(file);
    file.Realize();
    content(file);
    return out->Bytes();
}

template <typename Value>
void roundTrip(const Value& v) {
    const std::vector<uint8_t> first = written([&](QDWriteFile& f) { v.Write(f); });
    Value again;
    QDReadFile in(new fuzz::InputBackEnd(first.data(), first.size(), false));
    in.Set("plane", "fuzz");
    again.Read(in);
    const std::vector<uint8_t> second = written([&](QDWriteFile& f) { again.Write(f); });
    if (first != second) std::abort();
}

void exercise(s_vector v, const s_region& view) {
    (void)v.length();
    (void)v.length2();
    (void)v.as_string();
    (void)v.perpendicular();
    s_vector n = v;
    n.normalise();
    n = v;
    n.normalise2();
    (void)static_cast<s_point>(v).IsIntegerPoint();
    (void)view.contains(v);
    (void)view.intersects(s_point(), v);
    int visible = 0;
    (void)SWLine(s_point(), v).Clip(view, visible);
    s_point p1, p2;
    (void)view.Clip(v.x, v.y, SCReal(real_one), p1, p2, true);
    (void)angle(s_vector(SCReal(real_one), SCReal()), v);
    roundTrip(v);
}

void exercise(SWInterval i) {
    (void)i.CleanestMember();
    (void)i.IsValidPlottingRange();
    SCReal member;
    (void)i.FindMember(i.lo, member);
    (void)(i * i.hi);
    (void)Intersection(i, SWInterval());
    s_region r(i, i);
    r.MakeNonZero();
    (void)r.intersects(s_circle(i.lo, i.hi, i.hi));
    roundTrip(i);
}

void exercise(const OBCDArray& a) {
    SimpleDataSet values;
    values.values = a;
    for (int i = -1; i <= values.values.capacity && i < 64; ++i) {
        (void)values(i);
        (void)values.Interpolate(i, SCReal(plane::kHalf));
    }
    OBCDArray copy = a;
    copy.Reverse();
    copy.Resize(a.count);
    copy.Expand(1);
    copy.AddDataPoint(SCReal(real_one));
    if (a.count >= 2) {
        RangeDataSet range{SCReal(a[0]), SCReal(a[1]), a.count};
        (void)range.GetRange();
        for (int i = 0; i < a.count && i < 64; ++i) {
            int index = 0;
            SCReal f;
            if (range.GetBracket(SCReal(a[i]), index, f)) (void)range.Interpolate(index, f);
        }
    }
    roundTrip(a);
}

SCWindow* drawingWindow() {
    static SCWindow* window = [] {
        fuzz::startToolkit();
        auto* w = new SCWindow(KitRect(10, 20, 310, 170), 0, 0, KitThing::BorderNone);
        KitThing::Presentation()->Add(w, 0);
        return w;
    }();
    return window;
}

void draw(const std::vector<s_point>& points, const SWInterval* range, bool isotropic) {
    SCWindow* w = drawingWindow();
    const SCReal ten(ScConstant({0x01}, 0x1001));
    s_region region(-ten, -ten, ten, ten);
    SCWorldWindow ww(w, region, isotropic);
    if (range) ww.FitWorldRectangle(s_region(*range, *range), isotropic);
    KitScreen* screen = KitThing::Screen();
    screen->Invalidate(screen->screenRect);
    screen->BeginDraw(KitThing::Presentation());
    for (size_t i = 0; i < points.size(); ++i) {
        const s_point& p = points[i];
        (void)ww.WorldToScreen(p);
        (void)ww.ScreenToWorld(KitPoint(ww.WorldToScreen(p.x, p.y)));
        if (i > 0) ww.DrawClippedLine(SWLine(points[i - 1], p), 0);
        ww.DrawClippedLine(p.x, p.y, SCReal(real_one), 0);
        s_point start = p;
        ww.DrawClippedRay(start, p.y, p.x, SCReal(), 0);
        ww.DrawDot(p, 2, 0);
        ww.DrawCircle(p, p.y, 0);
        ww.DrawArc(p, p.x, p.x, p.y, 0);
        ww.Annotate(p, QDString("A"), static_cast<CompassDirection>(i % 10), 3, 0, 0, false);
        ww.FillCircleFast(ww.WorldToScreen(p).x, 80, p.y.AsShort(), 0, 0, false);
    }
    if (!points.empty()) {
        ww.overflow = 0;
        ww.DrawPolygon_inner(points.data(), static_cast<int>(points.size()), 0x1234, 0);
    }
    // The curve through the points, with its cached screen polyline.
    DataPlot plot(static_cast<int>(points.size()));
    GraphSegmentCache cache;
    for (const s_point& p : points) {
        plot.AddPoint(p.x, p.y);
        (void)cache.Add(ww.WorldToScreen(p), cache.empty);
    }
    plot.DrawGraphNoAdornments(ww);
    s_region box;
    (void)plot.HasBoundingBox(box);
    (void)plot.IntersectsInterval(region);
    (void)plot.X(SCReal(plane::kHalf));
    cache.Draw(&ww, 0);
    (void)cache.IntersectsInterval(QDRect(100, 50, 110, 60));
    cache.Highlight(&ww, true);
    cache.Trim();
    screen->EndDraw();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1 || size > 4096) return 0;
    const uint8_t kinds = data[0];
    QDReadFile file(new fuzz::InputBackEnd(data + 1, size - 1, false));
    file.Set("plane", "fuzz");
    const SCReal zero, one(real_one);
    s_region view(zero, zero, one, one);
    std::vector<s_point> points;
    SWInterval range;
    bool haveRange = false;
    for (int k = 0; k < 64 && file.GetErrorCode() == 0; ++k) {
        switch ((kinds >> (2 * (k % 4))) & 3) {
        case 0: {
            s_vector v;
            v.Read(file);
            if (file.GetErrorCode() == 0) exercise(v, view);
            break;
        }
        case 1: {
            s_point p;
            p.Read(file);
            if (file.GetErrorCode() == 0) {
                exercise(p, view);
                view.augment(p);
                points.push_back(p);
            }
            break;
        }
        case 3: {
            OBCDArray a;
            a.Read(file);
            if (file.GetErrorCode() == 0) exercise(a);
            break;
        }
        default: {
            SWInterval i;
            i.Read(file);
            if (file.GetErrorCode() == 0) {
                exercise(i);
                if (!haveRange) range = i, haveRange = true;
            }
            break;
        }
        }
    }
    draw(points, haveRange ? &range : nullptr, kinds & 0x80);
    return 0;
}
