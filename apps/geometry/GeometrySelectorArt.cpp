// Painted at compile time from strokes and 3 x 5 glyphs.
#include "apps/geometry/GeometrySelectorArt.h"

#include "apps/shared/ToolbarPicture.h"

namespace geometry_selector_art {

using toolbar_art::Glyph;

// Each glyph is five rows of three cells, where '#' is ink. The Text() calls below draw from this
// table alone, so a new letter in a picture needs its entry here first.
constexpr Glyph kFont[] = {
    {'A', {" # ", "# #", "###", "# #", "# #"}},
    {'x', {"   ", "# #", " # ", "# #", "   "}},
    {'y', {"# #", "# #", " ##", "  #", "## "}},
    {'=', {"   ", "###", "   ", "###", "   "}},
    {'r', {"   ", "## ", "#  ", "#  ", "   "}},
    {'k', {"#  ", "# #", "## ", "# #", "   "}},
    {'f', {" ##", " # ", "###", " # ", " # "}},
    {'(', {" # ", "#  ", "#  ", "#  ", " # "}},
    {')', {" # ", "  #", "  #", "  #", " # "}},
    {',', {"   ", "   ", "   ", " # ", "#  "}},
};

using Pic = toolbar_art::Picture<kFont>;

// A straight stroke from (x0, y0) to (x1, y1).
constexpr Pic& Line(Pic& p, int x0, int y0, int x1, int y1) { return p.Line(x0, y0, x1, y1); }

// The circle of radius r about (cx, cy); with from/to in eighths (0 the
// right, counting anticlockwise on the screen) only those octants.
constexpr Pic& Circle(Pic& p, int cx, int cy, int r, int from = 0, int to = 8) {
    // Midpoint circle: only the eighth from (r, 0) up to the diagonal is computed, and the rest
    // are mirrored from it. For r = 5 the points are (5,0), (5,1), (5,2) and (4,3); the next would
    // be (3,4), where x < y ends the loop.
    int x = r, y = 0, err = 1 - r;
    while (x >= y) {
        // Entry o of both tables is the mirror image in octant o. Screen y grows downwards, so the
        // upper octants 0-3 take negative offsets; reordering one table without the other would
        // break partial arcs.
        const int px[8] = {x, y, -y, -x, -x, -y, y, x};
        const int py[8] = {-y, -x, -x, -y, y, x, x, y};
        for (int o = from; o < to; ++o) p.Set(cx + px[o], cy + py[o]);
        ++y;
        // A negative err means the midpoint is still inside the circle, so the column stays;
        // otherwise x moves in by one. The error is updated with the new y, and the new x, so the
        // steps must come first.
        if (err < 0) {
            err += 2 * y + 1;
        } else {
            --x;
            err += 2 * (y - x) + 1;
        }
    }
    return p;
}

constexpr Pic Angle(bool obtuse) {
    Pic p;
    Line(p, 3, 15, 21, 15);
    if (obtuse) Line(p, 12, 15, 3, 3);
    else Line(p, 3, 15, 17, 3);
    // The arc is centred on the vertex where the arms meet. The obtuse arm rises at about 127
    // degrees, so its arc takes three octants, to 135 degrees; the other arc takes two.
    return Circle(p, obtuse ? 12 : 3, 15, obtuse ? 5 : 8, 0, obtuse ? 3 : 2);
}

constexpr Pic Area() {
    Pic p;
    // Integer division narrows the figure by one pixel a side every two rows: columns 4-19 at y =
    // 15, but 10-13 at y = 3.
    for (int y = 3; y <= 15; ++y) p.HLine(4 + (15 - y) / 2, 19 - (15 - y) / 2, y);
    return p;
}

constexpr Pic Round(int r) {
    Pic p;
    return Circle(p, 11, 8, r);
}

constexpr Pic Perimeter() {
    Pic p;
    Line(p, 3, 15, 20, 15);
    Line(p, 20, 15, 15, 3);
    Line(p, 15, 3, 3, 15);
    return p.Set(3, 14).Set(20, 14).Set(15, 4);
}

constexpr Pic Congruence() {
    Pic p;
    Line(p, 2, 6, 11, 2);
    // The second segment and its tick are the first pair shifted by (10, 9), which keeps the two
    // segments equal and parallel. Move both together.
    Line(p, 12, 15, 21, 11);
    Line(p, 6, 2, 7, 6);
    return Line(p, 16, 11, 17, 15);
}

constexpr Pic Coordinates() { return Pic().Text(2, 6, "(x,y)"); }

constexpr Pic Dilatation() {
    Pic p;
    // Both frames share the corner (3, 15), the centre of the enlargement, and the sloping line
    // runs through their opposite corners.
    p.Frame(3, 11, 7, 15).Frame(3, 3, 15, 15).Set(2, 16);
    return Line(p, 7, 11, 15, 3);
}

constexpr Pic Direction() {
    Pic p;
    Line(p, 3, 15, 19, 3);
    p.HLine(3, 21, 15).HLine(15, 19, 3).VLine(19, 3, 7);
    return Circle(p, 3, 15, 7, 0, 1);
}

constexpr Pic Equation() { return Pic().Text(4, 6, "y=x"); }

constexpr Pic Incidence() {
    Pic p;
    Line(p, 2, 14, 21, 4);
    return p.Fill(10, 7, 13, 10);
}

constexpr Pic Length() { return Pic().HLine(3, 20, 9).VLine(3, 6, 12).VLine(20, 6, 12); }

constexpr Pic Name() { return Pic().Text(6, 6, "A").Fill(14, 9, 15, 10); }

constexpr Pic Radius() {
    Pic p;
    Circle(p, 11, 8, 7);
    return p.HLine(11, 18, 8).Set(11, 7).Set(11, 9);
}

constexpr Pic Rotation() {
    Pic p;
    // Leaving out octant 0 opens a gap at the upper right, where the two short strokes meeting at
    // (18, 3) form the arrowhead.
    Circle(p, 11, 9, 6, 1, 8);
    return p.HLine(15, 18, 3).VLine(18, 3, 6).Set(11, 9);
}

// The slanted side is a staircase, each tread three columns further right and two rows higher.
constexpr Pic Slope() { return Pic().HLine(3, 19, 15).VLine(19, 4, 15).HLine(3, 6, 13).HLine(6, 9, 11).HLine(9, 12, 9).HLine(12, 15, 7).HLine(15, 19, 5); }

constexpr Pic Tangent() {
    Pic p;
    Circle(p, 11, 10, 6);
    // The circle's top row is 10 - 6 = 4, so the line at row 3 touches it without overlapping.
    return p.HLine(2, 21, 3);
}

constexpr Pic Transform() {
    Pic p;
    p.Text(3, 6, "f").HLine(9, 19, 8);
    Line(p, 16, 5, 19, 8);
    return Line(p, 16, 11, 19, 8);
}

constexpr Pic Editor() { return Pic().Frame(2, 2, 21, 15).HLine(2, 21, 5).HLine(5, 17, 9).HLine(5, 13, 12); }

constexpr Pic Slider() { return Pic().HLine(2, 21, 9).Fill(8, 5, 11, 13).VLine(2, 7, 11).VLine(21, 7, 11); }

// The bitmap refers to the picture's pixels, so p must outlive it; a temporary would leave it
// dangling.
constexpr KitBitmap picture(const Pic& p) { return toolbar_art::Bitmap(p); }

// Each picture in static data of its own, so the bitmaps can point at it.
constexpr Pic kAngle = Angle(false), kObtuse = Angle(true), kArea = Area(), kCircumference = Round(7);
constexpr Pic kPerimeter = Perimeter(), kCongruence = Congruence(), kCoordinates = Coordinates();
constexpr Pic kDilatation = Dilatation(), kDirection = Direction(), kEquation = Equation();
constexpr Pic kIncidence = Incidence(), kLength = Length(), kName = Name(), kRadius = Radius();
constexpr Pic kRotation = Rotation(), kSlope = Slope(), kTangent = Tangent(), kTransform = Transform();
constexpr Pic kEditor = Editor(), kSlider = Slider();

} // namespace geometry_selector_art

namespace selector_art = geometry_selector_art;

// These stand outside the namespace to match the header's extern declarations. Their initialisers
// are constant expressions, so they are ready before any dynamic initialisation runs.
KitBitmap gbb_0107Bitmap = selector_art::picture(selector_art::kAngle);
KitBitmap gbObtuseAngleBitmap = selector_art::picture(selector_art::kObtuse);
KitBitmap gbb_0109Bitmap = selector_art::picture(selector_art::kArea);
KitBitmap gbb_0178Bitmap = selector_art::picture(selector_art::kCircumference);
KitBitmap gbb_lengthBitmap = selector_art::picture(selector_art::kPerimeter);
KitBitmap gbb_0121Bitmap = selector_art::picture(selector_art::kCongruence);
KitBitmap gbb_0111Bitmap = selector_art::picture(selector_art::kCoordinates);
KitBitmap gbb_0177Bitmap = selector_art::picture(selector_art::kDilatation);
KitBitmap gbb_0112Bitmap = selector_art::picture(selector_art::kDirection);
KitBitmap gbb_0115Bitmap = selector_art::picture(selector_art::kEquation);
KitBitmap gbb_0181Bitmap = selector_art::picture(selector_art::kIncidence);
KitBitmap gbb_0123Bitmap = selector_art::picture(selector_art::kLength);
KitBitmap gbb_0045Bitmap = selector_art::picture(selector_art::kName);
KitBitmap gbb_0130Bitmap = selector_art::picture(selector_art::kRadius);
KitBitmap gbb_0134Bitmap = selector_art::picture(selector_art::kRotation);
KitBitmap gbb_0188Bitmap = selector_art::picture(selector_art::kSlope);
KitBitmap gbb_0138Bitmap = selector_art::picture(selector_art::kTangent);
KitBitmap gbb_0118Bitmap = selector_art::picture(selector_art::kTransform);
KitBitmap gbb_0180Bitmap = selector_art::picture(selector_art::kEditor);
KitBitmap gbgeometry2_sliderBitmap = selector_art::picture(selector_art::kSlider);
