// Painted from discs and strokes the first time the verify window needs
// them: painted as the program loaded, the faces cost every process (the
// command-line tools too) a fifth of its start.
#include "apps/ezettel/VerifyArt.h"

#include <initializer_list>

#include "toolkit/kit/KitArtCanvas.h"

namespace {

constexpr unsigned short kInk = 0x0000;

template <int W, int H>
kit_art::Canvas<W, H> Equals() {
    kit_art::Canvas<W, H> c;
    c.Box(3, 8, 12, 9, kInk);
    c.Box(3, 13, 12, 14, kInk);
    return c;
}

// A round face: the fill, an outline, two eyes and a mouth that bends up
// (smile) or down.
template <int S>
kit_art::Canvas<S, S> Face(unsigned short fill, bool smile) {
    kit_art::Canvas<S, S> c;
    c.Disc(S, S, S - 1, kInk);
    c.Disc(S, S, S - 5, fill);
    c.Disc(S * 2 * 35 / 100, S * 2 * 38 / 100, S / 8, kInk);
    c.Disc(S * 2 * 65 / 100, S * 2 * 38 / 100, S / 8, kInk);
    const double y0 = S * 0.68, bend = S * 0.10, half = S * 0.25;
    double px = S / 2.0 - half, py = smile ? y0 : y0 + bend * 0.5;
    for (int i = 1; i <= 12; ++i) {
        const double u = -1.0 + 2.0 * i / 12.0;
        const double x = S / 2.0 + u * half;
        const double y = smile ? y0 + bend * (1 - u * u) : y0 + bend * 0.5 - bend * (1 - u * u);
        c.Stroke(px, py, x, y, S / 32.0 + 0.6, kInk);
        px = x;
        py = y;
    }
    return c;
}

template <int W, int H>
kit_art::Canvas<W, H> Item(int which) {
    kit_art::Canvas<W, H> c;
    switch (which) {
    case 0:  // complex: a C
        c.Stroke(19, 6, 14, 4, 1, kInk);
        c.Stroke(14, 4, 10, 7, 1, kInk);
        c.Stroke(10, 7, 9, 12, 1, kInk);
        c.Stroke(9, 12, 10, 17, 1, kInk);
        c.Stroke(10, 17, 14, 20, 1, kInk);
        c.Stroke(14, 20, 19, 18, 1, kInk);
        break;
    case 1:  // real: an R
    case 2:  // positive real: an R with a plus
        c.Stroke(8, 4, 8, 20, 1, kInk);
        c.Stroke(8, 4, 14, 4, 1, kInk);
        c.Stroke(14, 4, 16, 7, 1, kInk);
        c.Stroke(16, 7, 14, 11, 1, kInk);
        c.Stroke(14, 11, 8, 11, 1, kInk);
        c.Stroke(12, 11, 17, 20, 1, kInk);
        if (which == 2) {
            c.Box(20, 5, 26, 5, kInk);
            c.Box(23, 2, 23, 8, kInk);
        }
        break;
    case 3:  // all rows
        for (int y : {5, 11, 17}) c.Box(5, y, 23, y + 1, kInk);
        break;
    default:  // from the current row: one row marked
        c.Box(5, 5, 23, 6, 0x8410);
        c.Box(9, 11, 23, 12, kInk);
        c.Stroke(3, 9, 6, 12, 0.8, kInk);
        c.Stroke(6, 12, 3, 15, 0.8, kInk);
        c.Box(5, 17, 23, 18, 0x8410);
        break;
    }
    return c;
}

// The pixels, blank (kit_art::kClear) until PaintVerifyArt; constant
// initialised, so loading the program paints nothing.
constinit kit_art::Canvas<15, 22> equals;
constinit kit_art::Canvas<64, 64> niko;
constinit kit_art::Canvas<64, 64> niko2;
constinit kit_art::Canvas<74, 74> sad;
constinit kit_art::Canvas<29, 24> complex;
constinit kit_art::Canvas<29, 24> real;
constinit kit_art::Canvas<29, 24> real0;
constinit kit_art::Canvas<29, 24> all;
constinit kit_art::Canvas<29, 24> current;

} // namespace

KitBitmap gbequalBitmap = KitConstBitmap16(equals.px, 15, 22);
KitBitmap gbnikoBitmap = KitConstBitmap16(niko.px, 64, 64);
KitBitmap gbniko2Bitmap = KitConstBitmap16(niko2.px, 64, 64);
KitBitmap gbsadBitmap = KitConstBitmap16(sad.px, 74, 74);
KitBitmap gbcomplexBitmap = KitConstBitmap16(complex.px, 29, 24);
KitBitmap gbrealBitmap = KitConstBitmap16(real.px, 29, 24);
KitBitmap gbreal0Bitmap = KitConstBitmap16(real0.px, 29, 24);
KitBitmap gbAllBmpBitmap = KitConstBitmap16(all.px, 29, 24);
KitBitmap gbCurrentBmpBitmap = KitConstBitmap16(current.px, 29, 24);

void PaintVerifyArt() {
    // Once, on whichever thread comes first; the others wait for it.
    static const bool painted = [] {
        equals = Equals<15, 22>();
        niko = Face<64>(kVerifyFaceColour, true);
        niko2 = Face<64>(kVerifyFaceColour2, true);
        sad = Face<74>(kVerifySadColour, false);
        complex = Item<29, 24>(0);
        real = Item<29, 24>(1);
        real0 = Item<29, 24>(2);
        all = Item<29, 24>(3);
        current = Item<29, 24>(4);
        return true;
    }();
    (void)painted;
}
