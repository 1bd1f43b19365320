// Painted at compile time from strokes, circles and 3 x 5 glyphs.
#include "apps/geometry/GeometryToolbarArt.h"

#include "apps/shared/ToolbarPicture.h"

namespace geometry_toolbar_art {

using toolbar_art::Glyph;

// Each glyph is its character and five rows of three pixels, with # for a set one. A character
// used in a Text call below needs an entry here.
constexpr Glyph kFont[] = {
    {'f', {" ##", " # ", "###", " # ", " # "}},
    {'x', {"   ", "# #", " # ", "# #", "   "}},
    {'n', {"   ", "## ", "# #", "# #", "# #"}},
    {'M', {"# #", "###", "###", "# #", "# #"}},
    {'+', {"   ", " # ", "###", " # ", "   "}},
    {'-', {"   ", "   ", "###", "   ", "   "}},
};

using Pic = toolbar_art::Picture<kFont>;

// A free function like Oval and Dot, so that strokes mix with them. It returns the picture it was
// given, which lets a painter end with its last stroke.
constexpr Pic& Line(Pic& p, int x0, int y0, int x1, int y1) { return p.Line(x0, y0, x1, y1); }

// The ellipse with half axes a and b about (cx, cy); octants from..to of
// the circle it is stretched from (0 the right, anticlockwise).
constexpr Pic& Oval(Pic& p, int cx, int cy, int a, int b, int from = 0, int to = 8) {
    // The outline is stepped on a circle with the longer half axis as radius and then scaled per
    // axis. With a 9 and b 5 the top point (0, -9) lands 5 rows above the centre. The radius is a
    // divisor, so at least one half axis must be positive.
    const int r = a > b ? a : b;
    int x = r, y = 0, err = 1 - r;
    while (x >= y) {
        // The eight mirror images of one step, in octant order. Rows count downwards, hence the
        // minus signs for the upper half, which is octants 0 to 3.
        const int px[8] = {x, y, -y, -x, -x, -y, y, x};
        const int py[8] = {-y, -x, -x, -y, y, x, x, y};
        for (int o = from; o < to; ++o) p.Set(cx + px[o] * a / r, cy + py[o] * b / r);
        ++y;
        // The error term decides with integers alone when x moves inwards. For radius 4 the steps
        // are (4, 0), (4, 1), (3, 2) and (3, 3), after which y passes x and the loop ends.
        if (err < 0) {
            err += 2 * y + 1;
        } else {
            --x;
            err += 2 * (y - x) + 1;
        }
    }
    return p;
}

constexpr Pic& Dot(Pic& p, int x, int y) { return p.Fill(x - 1, y - 1, x + 1, y + 1); }

// Takes x and y in turn; n counts points, so 5 points make 4 strokes. Five is the limit of the
// array, and shorter lines fill it up with zeros that are not drawn. A closed figure must repeat
// its first point.
constexpr Pic& Polyline(Pic& p, const int (&xy)[10], int n) {
    for (int i = 0; i + 1 < n; ++i) Line(p, xy[2 * i], xy[2 * i + 1], xy[2 * i + 2], xy[2 * i + 3]);
    return p;
}

// Painters return the picture by value: the reference from the last stroke is copied before the
// local picture goes away.
constexpr Pic Arrow() {
    Pic p;
    Line(p, 6, 2, 6, 14);
    Line(p, 6, 2, 15, 11);
    Line(p, 6, 14, 9, 11);
    Line(p, 9, 11, 15, 11);
    return Line(p, 9, 11, 12, 16);
}
constexpr Pic ArrowMinus() { return Arrow().HLine(16, 21, 4); }
// The two single pixels lie just outside opposite corners of the frame.
constexpr Pic Box() { return Pic().Frame(3, 3, 20, 14).Set(2, 2).Set(21, 15); }
constexpr Pic Hand() { return Pic().Cross(11, 8); }
constexpr Pic Glass(const char* sign) { return Pic().Glass(9, 7).Text(8, 5, sign); }
constexpr Pic Fit() { return Pic().Frame(2, 2, 21, 15).Frame(7, 6, 16, 11); }

constexpr Pic PointP() {
    Pic p;
    return Dot(p, 11, 8);
}
constexpr Pic SegmentP() {
    Pic p;
    Line(p, 4, 14, 19, 3);
    Dot(p, 4, 14);
    return Dot(p, 19, 3);
}
// Line, ray and segment differ in where the stroke ends: here it runs past both dots to columns 0
// and 23, a ray passes only its second dot, and a segment stops at both.
constexpr Pic Infinite() {
    Pic p;
    Line(p, 0, 16, 23, 1);
    Dot(p, 7, 11);
    return Dot(p, 16, 6);
}
constexpr Pic RayP() {
    Pic p;
    Line(p, 4, 14, 23, 1);
    Dot(p, 4, 14);
    return Dot(p, 13, 8);
}
constexpr Pic VectorP() {
    Pic p;
    Line(p, 4, 14, 19, 3);
    Line(p, 19, 3, 14, 4);
    Line(p, 19, 3, 18, 8);
    return Dot(p, 4, 14);
}
constexpr Pic CircleP() {
    Pic p;
    Oval(p, 11, 8, 7, 7);
    return p.Set(11, 8);
}
constexpr Pic ArcP() {
    Pic p;
    // Octants 0 to 3 give the upper half. With centre (11, 11) and radius 8 it ends at columns 3
    // and 19, where the dots sit.
    Oval(p, 11, 11, 8, 8, 0, 4);
    Dot(p, 3, 11);
    return Dot(p, 19, 11);
}
constexpr Pic EllipseP() {
    Pic p;
    Oval(p, 11, 8, 9, 5);
    // The axes stop one pixel inside the outline, which reaches columns 2 and 20 and rows 3 and
    // 13.
    return p.HLine(3, 19, 8).VLine(11, 4, 12);
}
constexpr Pic EllipseFoci() {
    Pic p;
    Oval(p, 11, 8, 9, 5);
    // Each focus is two pixels wide, the inner one set here and the outer one in the next line.
    p.Set(6, 8).Set(16, 8);
    return p.Set(5, 8).Set(17, 8);
}
constexpr Pic Hyperbola() { return Pic().Arc(1, 9, 2, 8, 0).Arc(2, 10, 9, 8, -1).Arc(13, 21, 13, 8, 1); }
constexpr Pic Parabola() { return Pic().Arc(3, 19, 11, 3, 1); }
constexpr Pic Function() { return Pic().Text(3, 6, "f").Text(7, 6, "x").Wave(12, 22, 8); }
constexpr Pic PolygonP() {
    Pic p;
    return Polyline(p, {3, 14, 8, 3, 19, 5, 20, 14, 3, 14}, 5);
}

constexpr Pic PerpBisector() {
    Pic p;
    Line(p, 3, 12, 20, 12);
    Dot(p, 3, 12);
    Dot(p, 20, 12);
    return p.VLine(11, 1, 16);
}
constexpr Pic Perpendicular() { return Pic().HLine(2, 21, 13).VLine(11, 2, 13).Frame(11, 10, 14, 13); }
constexpr Pic MidPoint() {
    Pic p;
    Line(p, 2, 13, 21, 4);
    return Dot(p, 11, 8);
}
constexpr Pic Intersection() {
    Pic p;
    Line(p, 2, 15, 21, 2);
    Line(p, 2, 2, 21, 15);
    return Dot(p, 11, 8);
}
constexpr Pic AngleBisector() {
    Pic p;
    p.HLine(3, 21, 15);
    Line(p, 3, 15, 14, 1);
    return Line(p, 3, 15, 21, 7);
}
constexpr Pic Parallel() {
    Pic p;
    Line(p, 2, 11, 17, 2);
    return Line(p, 6, 15, 21, 6);
}
constexpr Pic Tangent() {
    Pic p;
    Oval(p, 11, 10, 6, 6);
    return p.HLine(1, 22, 3);
}
constexpr Pic Reflection() {
    Pic p;
    p.VLine(11, 1, 16);
    // Both triangles mirror each other about column 11: 3 and 19 lie 8 columns from it, 8 and 14
    // lie 3. Moving the axis means moving both.
    Polyline(p, {3, 13, 8, 4, 8, 13, 3, 13, 0, 0}, 4);
    return Polyline(p, {19, 13, 14, 4, 14, 13, 19, 13, 0, 0}, 4);
}
constexpr Pic Translation() {
    Pic p;
    p.Frame(2, 9, 7, 14).Frame(15, 2, 20, 7);
    Line(p, 8, 8, 14, 8);
    return Line(p, 14, 8, 11, 5);
}
constexpr Pic Rotation() {
    Pic p;
    // Leaving out octant 0 opens a gap at the upper right, where the two short strokes form the
    // arrow head.
    Oval(p, 11, 9, 6, 6, 1, 8);
    return p.HLine(15, 18, 3).VLine(18, 3, 6).Set(11, 9);
}
constexpr Pic Dilation() {
    Pic p;
    // The squares share the lower left corner (3, 15), and the line joins their upper right
    // corners, (7, 11) and (15, 3).
    p.Frame(3, 11, 7, 15).Frame(3, 3, 15, 15);
    return Line(p, 7, 11, 15, 3);
}
constexpr Pic General() { return Pic().Text(3, 6, "M").Text(9, 6, "x").Frame(1, 3, 14, 12); }

// Only the column of the apex varies; the base runs from column 3 to 20, so its middle falls
// between 11 and 12.
constexpr Pic Triangle(int apex) {
    Pic p;
    return Polyline(p, {3, 15, 20, 15, apex, 2, 3, 15, 0, 0}, 4);
}
constexpr Pic Trapezium() {
    Pic p;
    return Polyline(p, {2, 15, 21, 15, 16, 4, 7, 4, 2, 15}, 5);
}
constexpr Pic Kite() {
    Pic p;
    return Polyline(p, {11, 1, 18, 6, 11, 16, 4, 6, 11, 1}, 5);
}
constexpr Pic Parallelogram() {
    Pic p;
    return Polyline(p, {2, 14, 16, 14, 21, 4, 7, 4, 2, 14}, 5);
}
constexpr Pic Rectangle() { return Pic().Frame(2, 4, 21, 14); }
constexpr Pic Rhombus() {
    Pic p;
    return Polyline(p, {11, 1, 19, 8, 11, 16, 3, 8, 11, 1}, 5);
}
constexpr Pic Square() { return Pic().Frame(5, 2, 18, 15); }
constexpr Pic NGon() {
    Pic p;
    // A hexagon needs seven points with the closing one, more than Polyline takes. The first call
    // draws four sides, and the second goes on from (7, 15) and closes the figure with two.
    Polyline(p, {7, 2, 16, 2, 21, 8, 16, 15, 7, 15}, 5);
    return Polyline(p, {7, 15, 2, 8, 7, 2, 0, 0, 0, 0}, 3);
}

constexpr Pic Style() {
    Pic p;
    p.HLine(1, 22, 9).VLine(11, 1, 16);
    // Grid points at columns 3, 7, 11, 15 and 19 and rows 1, 5, 9 and 13; those in column 11 or
    // row 9 vanish in the cross.
    for (int x = 3; x <= 21; x += 4)
        for (int y = 1; y <= 16; y += 4) p.Set(x, y);
    return p;
}
// A table of two columns: the animation's values as a list.
constexpr Pic Table() {
    Pic p;
    p.Frame(3, 1, 20, 16).VLine(11, 1, 16);
    for (int y = 5; y <= 13; y += 4) p.HLine(3, 20, y);
    return p;
}
// Body, arch and left leg are common to both states; the flag only chooses the rows of the right
// leg, 4 to 5 when open and 7 to 8 when closed.
constexpr Pic Padlock(bool open) {
    Pic p;
    p.Fill(6, 8, 17, 16);
    Oval(p, 11, 7, 4, 4, 0, 4);
    p.VLine(7, 7, 8);
    return open ? p.VLine(15, 4, 5) : p.VLine(15, 7, 8);
}

// The pictures passed in below are constants that last as long as the program, so it makes no
// difference whether the bitmap copies the pixels or refers to them.
constexpr KitBitmap picture(const Pic& p) { return toolbar_art::Bitmap(p); }

// As constexpr values these are painted by the compiler, so a division by zero or an index outside
// an array in a painter stops the build.
constexpr Pic kSelectDrag = Arrow(), kSelectMinus = ArrowMinus(), kZoomBox = Box(), kPan = Hand();
constexpr Pic kZoomIn = Glass("+"), kZoomOut = Glass("-"), kZoomFit = Fit();
constexpr Pic kPoint = PointP(), kSegment = SegmentP(), kInfinite = Infinite(), kRay = RayP();
constexpr Pic kVector = VectorP(), kCircle = CircleP(), kArc = ArcP(), kEllipse = EllipseP();
constexpr Pic kEllipseFoci = EllipseFoci(), kHyperbola = Hyperbola(), kParabola = Parabola();
constexpr Pic kFunction = Function(), kPolygon = PolygonP();
constexpr Pic kPerpBisector = PerpBisector(), kPerpendicular = Perpendicular(), kMidPoint = MidPoint();
constexpr Pic kIntersection = Intersection(), kAngleBisector = AngleBisector(), kParallel = Parallel();
constexpr Pic kTangent = Tangent(), kReflection = Reflection(), kTranslation = Translation();
constexpr Pic kRotation = Rotation(), kDilation = Dilation(), kGeneral = General();
// One painter with three apex columns: 8 is plainly lopsided, while 11 and 12 are the two columns
// nearest the middle of the base.
constexpr Pic kTriangle = Triangle(8), kIsosceles = Triangle(11), kEquilateral = Triangle(12);
constexpr Pic kTrapezium = Trapezium(), kKite = Kite(), kParallelogram = Parallelogram();
constexpr Pic kRectangle = Rectangle(), kRhombus = Rhombus(), kSquare = Square(), kNGon = NGon();
constexpr Pic kStyle = Style(), kLock = Padlock(false), kUnlock = Padlock(true), kAnimationList = Table();

} // namespace geometry_toolbar_art

namespace window_art = geometry_toolbar_art;

// The names the rest of the program uses, with external linkage. A new picture takes three steps:
// a painter, a constant above and a global here.
KitBitmap gbGeomSelectDrag = window_art::picture(window_art::kSelectDrag);
KitBitmap gbGeomSelectMinus = window_art::picture(window_art::kSelectMinus);
KitBitmap gbGeomZoomBox = window_art::picture(window_art::kZoomBox);
KitBitmap gbGeomPan = window_art::picture(window_art::kPan);
KitBitmap gbGeomZoomIn = window_art::picture(window_art::kZoomIn);
KitBitmap gbGeomZoomOut = window_art::picture(window_art::kZoomOut);
KitBitmap gbGeomZoomFit = window_art::picture(window_art::kZoomFit);
KitBitmap gbGeomPoint = window_art::picture(window_art::kPoint);
KitBitmap gbGeomSegment = window_art::picture(window_art::kSegment);
KitBitmap gbGeomInfinite = window_art::picture(window_art::kInfinite);
KitBitmap gbGeomRay = window_art::picture(window_art::kRay);
KitBitmap gbGeomVector = window_art::picture(window_art::kVector);
KitBitmap gbGeomCircle = window_art::picture(window_art::kCircle);
KitBitmap gbGeomArc = window_art::picture(window_art::kArc);
KitBitmap gbGeomEllipse = window_art::picture(window_art::kEllipse);
KitBitmap gbGeomEllipseFoci = window_art::picture(window_art::kEllipseFoci);
KitBitmap gbGeomHyperbola = window_art::picture(window_art::kHyperbola);
KitBitmap gbGeomParabola = window_art::picture(window_art::kParabola);
KitBitmap gbGeomFunction = window_art::picture(window_art::kFunction);
KitBitmap gbGeomPolygon = window_art::picture(window_art::kPolygon);
KitBitmap gbGeomPerpBisector = window_art::picture(window_art::kPerpBisector);
KitBitmap gbGeomPerpendicular = window_art::picture(window_art::kPerpendicular);
KitBitmap gbGeomMidPoint = window_art::picture(window_art::kMidPoint);
KitBitmap gbGeomIntersection = window_art::picture(window_art::kIntersection);
KitBitmap gbGeomAngleBisector = window_art::picture(window_art::kAngleBisector);
KitBitmap gbGeomParallel = window_art::picture(window_art::kParallel);
KitBitmap gbGeomTangent = window_art::picture(window_art::kTangent);
KitBitmap gbGeomReflection = window_art::picture(window_art::kReflection);
KitBitmap gbGeomTranslation = window_art::picture(window_art::kTranslation);
KitBitmap gbGeomRotation = window_art::picture(window_art::kRotation);
KitBitmap gbGeomDilation = window_art::picture(window_art::kDilation);
KitBitmap gbGeomGeneral = window_art::picture(window_art::kGeneral);
KitBitmap gbGeomTriangle = window_art::picture(window_art::kTriangle);
KitBitmap gbGeomIsosceles = window_art::picture(window_art::kIsosceles);
KitBitmap gbGeomEquilateral = window_art::picture(window_art::kEquilateral);
KitBitmap gbGeomTrapezium = window_art::picture(window_art::kTrapezium);
KitBitmap gbGeomKite = window_art::picture(window_art::kKite);
KitBitmap gbGeomParallelogram = window_art::picture(window_art::kParallelogram);
KitBitmap gbGeomRectangle = window_art::picture(window_art::kRectangle);
KitBitmap gbGeomRhombus = window_art::picture(window_art::kRhombus);
KitBitmap gbGeomSquare = window_art::picture(window_art::kSquare);
// The one global whose name differs from that of its constant, kNGon.
KitBitmap gbGeomRegularNGon = window_art::picture(window_art::kNGon);
KitBitmap gbGeomStyle = window_art::picture(window_art::kStyle);
KitBitmap gbGeomLock = window_art::picture(window_art::kLock);
KitBitmap gbGeomUnlock = window_art::picture(window_art::kUnlock);
KitBitmap gbGeomAnimationList = window_art::picture(window_art::kAnimationList);
