// Painted at compile time from strokes, frames and a small capital font,
// then packed to one bit a pixel so the button can tint them.
#include "apps/shared/RUNCASToolbarArt.h"

#include "toolkit/kit/KitArtCanvas.h"

namespace runcas_toolbar_art {

constexpr int W = 24, H = 18;
constexpr unsigned short kInk = 0x0000;

// 5 x 7 capitals, digits and signs for the pictures that are best said in
// letters.
struct Glyph {
    char c;
    const char* rows[7];
};
constexpr Glyph kFont[] = {
    {'B', {"#### ", "#   #", "#   #", "#### ", "#   #", "#   #", "#### "}},
    {'C', {" ### ", "#   #", "#    ", "#    ", "#    ", "#   #", " ### "}},
    {'D', {"#### ", "#   #", "#   #", "#   #", "#   #", "#   #", "#### "}},
    {'E', {"#####", "#    ", "#    ", "#### ", "#    ", "#    ", "#####"}},
    {'F', {"#####", "#    ", "#    ", "#### ", "#    ", "#    ", "#    "}},
    {'H', {"#   #", "#   #", "#   #", "#####", "#   #", "#   #", "#   #"}},
    {'I', {"###  ", " #   ", " #   ", " #   ", " #   ", " #   ", "###  "}},
    {'M', {"#   #", "## ##", "# # #", "#   #", "#   #", "#   #", "#   #"}},
    {'N', {"#   #", "##  #", "# # #", "#  ##", "#   #", "#   #", "#   #"}},
    {'O', {" ### ", "#   #", "#   #", "#   #", "#   #", "#   #", " ### "}},
    {'P', {"#### ", "#   #", "#   #", "#### ", "#    ", "#    ", "#    "}},
    {'S', {" ####", "#    ", "#    ", " ### ", "    #", "    #", "#### "}},
    {'T', {"#####", "  #  ", "  #  ", "  #  ", "  #  ", "  #  ", "  #  "}},
    {'X', {"#   #", "#   #", " # # ", "  #  ", " # # ", "#   #", "#   #"}},
    {'Y', {"#   #", "#   #", " # # ", "  #  ", "  #  ", "  #  ", "  #  "}},
    {'Z', {"#####", "    #", "   # ", "  #  ", " #   ", "#    ", "#####"}},
    {'U', {"#   #", "#   #", "#   #", "#   #", "#   #", "#   #", " ### "}},
    {'n', {"     ", "     ", "#### ", "#   #", "#   #", "#   #", "#   #"}},
    {'x', {"     ", "     ", "#   #", " # # ", "  #  ", " # # ", "#   #"}},
    {'3', {"#### ", "    #", "    #", " ### ", "    #", "    #", "#### "}},
    {'=', {"     ", "     ", "#####", "     ", "#####", "     ", "     "}},
    {'?', {" ### ", "#   #", "    #", "   # ", "  #  ", "     ", "  #  "}},
    {'$', {"  #  ", " ####", "# #  ", " ### ", "  # #", "#### ", "  #  "}},
    {'(', {"  #  ", " #   ", " #   ", " #   ", " #   ", " #   ", "  #  "}},
    {')', {" #   ", "  #  ", "  #  ", "  #  ", "  #  ", "  #  ", " #   "}},
};

struct Pic {
    kit_art::Canvas<W, H> c;

    constexpr Pic& Line(double x1, double y1, double x2, double y2) {
        c.Stroke(x1, y1, x2, y2, 0.55, kInk);
        return *this;
    }
    constexpr Pic& Frame(int l, int t, int r, int b) {
        c.Frame(l, t, r, b, kInk);
        return *this;
    }
    constexpr Pic& Dot(int x, int y) {
        c.Set(x, y, kInk);
        return *this;
    }
    // Text from (x, y), 6 pixels a character.
    constexpr Pic& Text(int x, int y, const char* s) {
        for (; *s; ++s, x += 6)
            for (const Glyph& g : kFont)
                if (g.c == *s)
                    for (int r = 0; r < 7; ++r)
                        for (int k = 0; k < 5; ++k)
                            if (g.rows[r][k] == '#') c.Set(x + k, y + r, kInk);
        return *this;
    }
    // A character grid from (x, y), '#' for ink.
    template <int N>
    constexpr Pic& Rows(int x, int y, const char* const (&rows)[N]) {
        for (int r = 0; r < N; ++r)
            for (int k = 0; rows[r][k]; ++k)
                if (rows[r][k] == '#') c.Set(x + k, y + r, kInk);
        return *this;
    }
    // A wave of period 12 two pixels high, from x0 to x1 around row y.
    constexpr Pic& Wave(int x0, int x1, int y) {
        constexpr int d[12] = {0, -1, -2, -2, -2, -1, 0, 1, 2, 2, 2, 1};
        for (int x = x0; x <= x1; ++x) {
            c.Set(x, y + d[(x - x0) % 12], kInk);
            c.Set(x, y + d[(x - x0) % 12] + 1, kInk);
        }
        return *this;
    }
    // An ellipse outline centred on (cx, cy).
    constexpr Pic& Ellipse(double cx, double cy, double rx, double ry) {
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) {
                const double u = (x - cx) / rx, v = (y - cy) / ry, q = u * u + v * v;
                const double inner = (1 - 1.0 / rx) * (1 - 1.0 / ry);
                if (q <= 1.0 && q >= inner * inner - 0.02) c.Set(x, y, kInk);
            }
        return *this;
    }
    constexpr Pic& Axes() { return Line(2, 9, 21, 9).Line(11, 1, 11, 16); }
    constexpr kit_art::Bits<W, H> Bits() const {
        kit_art::Bits<W, H> b{};
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x)
                if (c.px[y * W + x] != kit_art::kClear) b.bytes[y * ((W + 7) / 8) + x / 8] |= (unsigned char)(0x80 >> (x % 8));
        return b;
    }
};

constexpr auto kApprox = Pic().Wave(4, 19, 6).Wave(4, 19, 11).Bits();
// A double-struck C.
constexpr const char* kDoubleC[13] = {
    "    ######   ", "  ## #    ## ", " #  #       #", " #  #        ", "#   #        ", "#   #        ", "#   #        ",
    "#   #        ", "#   #        ", " #  #        ", " #  #       #", "  ## #    ## ", "    ######   "};
constexpr auto kRealComplex = Pic().Rows(5, 2, kDoubleC).Bits();
// The entry held back: a quoted x.
constexpr auto kUnEval = Pic().Text(9, 6, "x").Line(5, 4, 6, 7).Line(18, 4, 17, 7).Bits();
constexpr auto kSimplify = Pic().Text(0, 5, "SIMP").Bits();
constexpr auto kBaseNone = Pic().Text(3, 5, "OFF").Bits();
constexpr auto kBaseBin = Pic().Text(3, 5, "BIN").Bits();
constexpr auto kBaseOct = Pic().Text(3, 5, "OCT").Bits();
constexpr auto kBaseDec = Pic().Text(3, 5, "DEC").Bits();
constexpr auto kBaseHex = Pic().Text(3, 5, "HEX").Bits();
constexpr auto kGraph = Pic().Axes().Line(3, 16, 8, 5).Line(8, 5, 13, 12).Line(13, 12, 20, 1).Bits();
constexpr auto kYEditor = Pic().Text(0, 1, "Y=").Line(14, 4, 22, 4).Text(0, 10, "Y=").Line(14, 13, 22, 13).Bits();
// Three axes in perspective.
constexpr auto k3D = Pic().Line(9, 10, 9, 1).Line(9, 10, 21, 10).Line(9, 10, 2, 16).Line(12, 7, 18, 3).Bits();
constexpr auto k3DEditor = Pic().Text(0, 5, "Z=").Line(14, 8, 22, 8).Line(14, 11, 20, 11).Bits();
constexpr auto kGeometry = Pic().Line(2, 15, 12, 2).Line(12, 2, 21, 15).Line(2, 15, 21, 15).Ellipse(12, 10.5, 4.5, 4.5).Bits();
constexpr auto kSpread = Pic()
                             .Frame(1, 1, 22, 16)
                             .Line(1, 6, 22, 6)
                             .Line(1, 11, 22, 11)
                             .Line(8, 1, 8, 16)
                             .Line(15, 1, 15, 16)
                             .Bits();
constexpr auto kConicsGraph = Pic().Axes().Ellipse(11.5, 9, 9, 5.5).Bits();
constexpr auto kConics = Pic().Ellipse(6, 9, 5.5, 7.5).Line(14, 5, 22, 5).Line(14, 9, 22, 9).Line(14, 13, 20, 13).Bits();
constexpr auto kList = Pic()
                           .Frame(1, 1, 22, 16)
                           .Line(1, 4, 22, 4)
                           .Line(1, 3, 22, 3)
                           .Line(8, 1, 8, 16)
                           .Line(15, 1, 15, 16)
                           .Dot(4, 7).Dot(4, 10).Dot(4, 13)
                           .Dot(11, 7).Dot(11, 10).Dot(11, 13)
                           .Dot(18, 7).Dot(18, 10).Dot(18, 13)
                           .Bits();
// Small arrows spread over the plane.
constexpr auto kVField = Pic()
                             .Line(2, 6, 8, 2).Line(8, 2, 6, 2).Line(8, 2, 8, 4)
                             .Line(14, 6, 21, 5).Line(21, 5, 19, 4).Line(21, 5, 19, 6)
                             .Line(2, 15, 8, 12).Line(8, 12, 6, 12).Line(8, 12, 8, 14)
                             .Line(14, 15, 20, 10).Line(20, 10, 18, 10).Line(20, 10, 20, 12)
                             .Bits();
constexpr auto kFinancial = Pic().Text(3, 5, "$").Line(11, 15, 14, 11).Line(14, 11, 17, 13).Line(17, 13, 21, 5).Line(21, 5, 19, 6).Line(21, 5, 21, 7).Bits();
// A bell curve over its axis.
constexpr auto kProbability = Pic()
                                  .Line(1, 16, 22, 16)
                                  .Line(2, 15, 6, 13)
                                  .Line(6, 13, 9, 6)
                                  .Line(9, 6, 11, 3)
                                  .Line(11, 3, 13, 3)
                                  .Line(13, 3, 15, 6)
                                  .Line(15, 6, 18, 13)
                                  .Line(18, 13, 22, 15)
                                  .Bits();
constexpr auto kSolve = Pic().Text(3, 5, "x=?").Bits();
constexpr auto kSequence = Pic().Text(0, 5, "U(n)").Bits();
// An equals sign with a tick.
constexpr auto kVerify = Pic().Text(1, 5, "=").Line(11, 10, 14, 14).Line(14, 14, 22, 3).Bits();

constexpr KitBitmap picture(const kit_art::Bits<W, H>& b) { return KitConstBitmap1(b.bytes, W, H, 0x0000); }

} // namespace runcas_toolbar_art

namespace rta = runcas_toolbar_art;

KitBitmap gbRunCasApprox = rta::picture(rta::kApprox);
KitBitmap gbRunCasRealComplex = rta::picture(rta::kRealComplex);
KitBitmap gbRunCasUnEval = rta::picture(rta::kUnEval);
KitBitmap gbRunCasSimplify = rta::picture(rta::kSimplify);
KitBitmap gbRunCasBaseNone = rta::picture(rta::kBaseNone);
KitBitmap gbRunCasBaseBin = rta::picture(rta::kBaseBin);
KitBitmap gbRunCasBaseOct = rta::picture(rta::kBaseOct);
KitBitmap gbRunCasBaseDec = rta::picture(rta::kBaseDec);
KitBitmap gbRunCasBaseHex = rta::picture(rta::kBaseHex);
KitBitmap gbRunCasModGraph = rta::picture(rta::kGraph);
KitBitmap gbRunCasModYEditor = rta::picture(rta::kYEditor);
KitBitmap gbRunCasMod3D = rta::picture(rta::k3D);
KitBitmap gbRunCasMod3DEditor = rta::picture(rta::k3DEditor);
KitBitmap gbRunCasModGeometry = rta::picture(rta::kGeometry);
KitBitmap gbRunCasModSpread = rta::picture(rta::kSpread);
KitBitmap gbRunCasModConicsGraph = rta::picture(rta::kConicsGraph);
KitBitmap gbRunCasModConics = rta::picture(rta::kConics);
KitBitmap gbRunCasModList = rta::picture(rta::kList);
KitBitmap gbRunCasModVFieldEditor = rta::picture(rta::kVField);
KitBitmap gbRunCasModFinancial = rta::picture(rta::kFinancial);
KitBitmap gbRunCasModProbability = rta::picture(rta::kProbability);
KitBitmap gbRunCasModSolve = rta::picture(rta::kSolve);
KitBitmap gbRunCasModSequence = rta::picture(rta::kSequence);
KitBitmap gbRunCasModVerify = rta::picture(rta::kVerify);
