#include "apps/conics3d/DDDGraphMesh.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "apps/shared/Q2dFormat.h"

namespace {

// F sin or cos of whole degrees, truncated toward zero. The double result
// is snapped when it lies within a hair of a whole number, so that
// 32768 sin 30 gives 16384 as the exact value does, not 16383.
int ScaledTrig(int degrees, bool cosine) {
    int d = degrees % 360;
    if (d < 0)
        d += 360;
    const double r = d * 3.14159265358979323846 / 180.0;
    const double v = (cosine ? std::cos(r) : std::sin(r)) * DDDProjection::F;
    const double whole = std::round(v);
    if (std::fabs(v - whole) < 1e-7)
        return static_cast<int>(whole);
    return static_cast<int>(std::trunc(v));
}

bool Within(int v, int lo, int hi) { return v >= lo && v <= hi; }

} // namespace

int DDDScaledSin(int degrees) { return ScaledTrig(degrees, false); }
int DDDScaledCos(int degrees) { return ScaledTrig(degrees, true); }

void DDDProjection::Init(int phi, int theta, int zoom, int centreX, int centreY) {
    sphi = DDDScaledSin(phi);
    cphi = DDDScaledCos(phi);
    stheta = DDDScaledSin(theta);
    ctheta = DDDScaledCos(theta);
    cc = static_cast<int>(static_cast<int64_t>(cphi) * ctheta / F);
    cs = static_cast<int>(static_cast<int64_t>(cphi) * stheta / F);
    q = zoom > 0 ? zoom : 1;
    cx = centreX;
    cy = centreY;
}

void DDDProjection::Project(int x, int y, int z, int& sx, int& sy) const {
    // 32-bit integer arithmetic as on the device: the terms stay below 2^31
    // for scaled units of at most 2^15.
    const int64_t fq = static_cast<int64_t>(F) * q;
    sx = static_cast<int>((static_cast<int64_t>(y) * ctheta - static_cast<int64_t>(x) * stheta) / fq) + cx;
    sy = cy - static_cast<int>((static_cast<int64_t>(z) * sphi - static_cast<int64_t>(x) * cc -
                                static_cast<int64_t>(y) * cs) /
                               fq);
}

void Convert2D(_CALC3D& c, int q, int cx, int cy) {
    DDDProjection p;
    p.sphi = c.sphi;
    p.stheta = c.stheta;
    p.ctheta = c.ctheta;
    p.cc = c.cc;
    p.cs = c.cs;
    p.q = q > 0 ? q : 1;
    p.cx = cx;
    p.cy = cy;
    p.Project(c.x, c.y, c.z, c.sx, c.sy);
}

int DDDDepthAxis(int phi, int theta) {
    if (!Within(phi, 70, 110) && !Within(phi, 250, 290))
        return 2;
    if (Within(theta, 70, 110) || Within(theta, -110, -70))
        return 1;
    return 0;
}

int mean4(int a, int b, int c, int d) { return (a + b + c + d) / 4; }
int mean3(int a, int b, int c) { return (a + b + c) / 3; }

int DDDBuildFaces(const DDDPoint* pts, int xgrid, int ygrid, int phi, int theta, uint16_t fill, uint16_t line,
                  _DISPCOORD3D* out) {
    const int axis = DDDDepthAxis(phi, theta);
    bool negate = (axis == 0 && Within(theta, -70, 70)) || (axis == 1 && Within(theta, 70, 110));
    if (!Within(phi, 70, 249))
        negate = !negate;
    const auto coord = [axis](const DDDPoint& p) { return axis == 0 ? p.x : axis == 1 ? p.y : p.z; };
    int n = 0;
    for (int r = 1; r < xgrid; ++r)
        for (int c = 1; c < ygrid; ++c) {
            const DDDPoint& A = pts[r * ygrid + c];
            const DDDPoint& B = pts[r * ygrid + c - 1];
            const DDDPoint& C = pts[(r - 1) * ygrid + c];
            const DDDPoint& D = pts[(r - 1) * ygrid + c - 1];
            const int undefinedCount = (A.undefined != 0) + (B.undefined != 0) + (C.undefined != 0) + (D.undefined != 0);
            if (undefinedCount > 1)
                continue;
            const DDDPoint* order[4];
            int key = 0;
            if (!undefinedCount) {
                order[0] = &A, order[1] = &B, order[2] = &D, order[3] = &C;
                key = mean4(coord(A), coord(B), coord(C), coord(D));
            } else if (A.undefined) {
                order[0] = &B, order[1] = &D, order[2] = &C, order[3] = &B;
                key = mean3(coord(B), coord(C), coord(D));
            } else if (B.undefined) {
                order[0] = &A, order[1] = &D, order[2] = &C, order[3] = &C;
                key = mean3(coord(A), coord(C), coord(D));
            } else if (C.undefined) {
                order[0] = &A, order[1] = &B, order[2] = &D, order[3] = &D;
                key = mean3(coord(A), coord(B), coord(D));
            } else {
                order[0] = &A, order[1] = &B, order[2] = &C, order[3] = &C;
                key = mean3(coord(A), coord(B), coord(C));
            }
            _DISPCOORD3D& f = out[n++];
            for (int i = 0; i < 4; ++i) {
                f.x[i] = order[i]->sx;
                f.y[i] = order[i]->sy;
            }
            f.key = negate ? -key : key;
            f.fill = fill;
            f.line = line;
        }
    return n;
}

int pivot(const _DISPCOORD3D* faces, int first, int end) {
    // The median of the first, middle and last keys, so that keys arriving in
    // falling or rising order (a surface's rows do) split in halves. The
    // partition needs a key below the pivot to make progress: the median
    // qualifies only when it is above the smallest of the three; else the
    // largest of the three does when it is above the others.
    const int mid = first + (end - first) / 2;
    int a = first, b = mid, c = end;
    if (faces[b].key < faces[a].key)
        std::swap(a, b);
    if (faces[c].key < faces[b].key)
        std::swap(b, c);
    if (faces[b].key < faces[a].key)
        std::swap(a, b);
    if (faces[b].key > faces[a].key)
        return b;
    if (faces[c].key > faces[a].key)
        return c;
    // The three are equal: the first key that differs from them, or the
    // larger of the two.
    for (int k = first + 1; k <= end; ++k)
        if (faces[k].key != faces[first].key)
            return faces[k].key > faces[first].key ? k : first;
    return -1;
}

int partition(_DISPCOORD3D* faces, int first, int end, int32_t pivotKey) {
    int i = first, j = end;
    while (i <= j) {
        while (i <= end && faces[i].key < pivotKey)
            ++i;
        while (j >= first && faces[j].key >= pivotKey)
            --j;
        if (i > j)
            break;
        std::swap(faces[i], faces[j]);
        ++i;
        --j;
    }
    return i;
}

void quickSort(_DISPCOORD3D* faces, int first, int end) {
    // The smaller part recurses and the larger one loops, so the depth
    // stays logarithmic even for keys that arrive in falling order (as a
    // surface's rows do); the parts are disjoint, so the result is the same
    // in either order.
    while (first < end) {
        const int p = pivot(faces, first, end);
        if (p < 0)
            return;
        const int i = partition(faces, first, end, faces[p].key);
        if (i - 1 - first < end - i) {
            quickSort(faces, first, i - 1);
            first = i;
        } else {
            quickSort(faces, i, end);
            end = i - 1;
        }
    }
}

int DDDShadePercent(int k, int n, int phi) {
    if (n <= 0)
        return 0;
    return Within(phi, 70, 249) ? 50 * (n - 1 - k) / n : 50 * k / n;
}

DDDRaster::DDDRaster(unsigned char* p, int w, int h) : pixels(p), width(w), height(h) {
    clipRight = w - 1;
    clipBottom = h - 1;
}

void DDDRaster::SetClip(int left, int top, int right, int bottom) {
    clipLeft = std::max(left, 0);
    clipTop = std::max(top, 0);
    clipRight = std::min(right, width - 1);
    clipBottom = std::min(bottom, height - 1);
}

void DDDRaster::Clear() {
    if (pixels)
        std::memset(pixels, 0xFF, static_cast<size_t>(width) * height * 2);
}

void DDDRaster::Plot(int x, int y, uint16_t colour) {
    if (!pixels || x < clipLeft || x > clipRight || y < clipTop || y > clipBottom)
        return;
    unsigned char* p = pixels + 2 * (static_cast<size_t>(y) * width + x);
    p[0] = static_cast<unsigned char>(colour & 0xFF);
    p[1] = static_cast<unsigned char>(colour >> 8);
}

uint16_t DDDRaster::Pixel(int x, int y) const {
    if (!pixels || x < 0 || y < 0 || x >= width || y >= height)
        return 0xFFFF;
    const unsigned char* p = pixels + 2 * (static_cast<size_t>(y) * width + x);
    return static_cast<uint16_t>(p[0] | p[1] << 8);
}

void DDDRaster::Line(int x1, int y1, int x2, int y2, uint16_t colour) {
    const auto nearClip = [&](int x, int y) {
        return x >= clipLeft - 20 && x <= clipRight + 20 && y >= clipTop - 20 && y <= clipBottom + 20;
    };
    if (!nearClip(x1, y1) || !nearClip(x2, y2))
        return;
    const int dx = std::abs(x2 - x1), sx = x1 < x2 ? 1 : -1;
    const int dy = -std::abs(y2 - y1), sy = y1 < y2 ? 1 : -1;
    int err = dx + dy;
    for (;;) {
        Plot(x1, y1, colour);
        if (x1 == x2 && y1 == y2)
            break;
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x1 += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y1 += sy;
        }
    }
}

void DDDRaster::Span(int y, int x1, int x2, uint16_t colour) {
    if (y < clipTop || y > clipBottom)
        return;
    x1 = std::max(x1, clipLeft);
    x2 = std::min(x2, clipRight);
    if (x1 > x2)
        return;
    unsigned char* p = pixels + 2 * (static_cast<size_t>(y) * width + x1);
    const unsigned char lo = static_cast<unsigned char>(colour & 0xFF), hi = static_cast<unsigned char>(colour >> 8);
    for (int x = x1; x <= x2; ++x) {
        *p++ = lo;
        *p++ = hi;
    }
}

void DDDRaster::Face(const int* xs, const int* ys, int count, uint16_t fill, uint16_t line) {
    if (!pixels || count < 3 || count > 4)
        return;
    if (fill != 0xFFFF) {
        int top = ys[0], bottom = ys[0];
        for (int i = 1; i < count; ++i) {
            top = std::min(top, ys[i]);
            bottom = std::max(bottom, ys[i]);
        }
        top = std::max(top, clipTop);
        bottom = std::min(bottom, clipBottom);
        for (int y = top; y <= bottom; ++y) {
            // Crossings of the scan line through the pixel centres with
            // the edges, each edge taken half-open so a shared vertex
            // counts once; spans between pairs (even-odd).
            int xsAt[4];
            int found = 0;
            for (int i = 0; i < count; ++i) {
                const int j = (i + 1) % count;
                int ya = ys[i], yb = ys[j], xa = xs[i], xb = xs[j];
                if (ya == yb)
                    continue;
                if (ya > yb) {
                    std::swap(ya, yb);
                    std::swap(xa, xb);
                }
                if (y < ya || y >= yb)
                    continue;
                const int64_t num = static_cast<int64_t>(y - ya) * (xb - xa);
                const int den = yb - ya;
                // Rounded to the nearest pixel.
                const int64_t off = num >= 0 ? (2 * num + den) / (2 * den) : -((-2 * num + den) / (2 * den));
                xsAt[found++] = xa + static_cast<int>(off);
            }
            // At most four crossings: sorted in place by insertion.
            for (int k = 1; k < found; ++k)
                for (int m = k; m > 0 && xsAt[m - 1] > xsAt[m]; --m)
                    std::swap(xsAt[m - 1], xsAt[m]);
            for (int k = 0; k + 1 < found; k += 2)
                Span(y, xsAt[k], xsAt[k + 1], fill);
        }
    }
    if (line != 0xFFFF)
        for (int i = 0; i < count; ++i) {
            const int j = (i + 1) % count;
            Line(xs[i], ys[i], xs[j], ys[j], line);
        }
}

int DDDDrawFaces(DDDRaster& raster, const _DISPCOORD3D* faces, int n, int phi) {
    if (n <= 0)
        return 0;
    const bool plain = faces[0].fill == 0xFFFF;
    const bool ownLines = faces[0].line != 0xFFFF;
    for (int k = 0; k < n; ++k) {
        const _DISPCOORD3D& f = faces[k];
        int xs[4], ys[4];
        for (int i = 0; i < 4; ++i) {
            xs[i] = f.x[i];
            ys[i] = f.y[i];
        }
        // A triangle repeats its third point.
        const int count = xs[2] == xs[3] && ys[2] == ys[3] ? 3 : 4;
        if (plain) {
            raster.Face(xs, ys, count, f.fill, f.line);
            continue;
        }
        const uint16_t shaded = MakeSemiTransColor(f.fill, 0xFFFF, DDDShadePercent(k, n, phi));
        raster.Face(xs, ys, count, shaded, ownLines ? f.line : shaded);
    }
    return n;
}
