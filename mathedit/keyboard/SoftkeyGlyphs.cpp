/*
 * Turns rows of characters into one-bit pictures at compile time and answers a glyph code with
 * either a picture or a short text. Each drawing goes through one macro that paints it and names
 * its size, then through a second that wraps it as a bitmap in the picture table. The two lookup
 * functions search two tables that have no code in common, so it does not matter which one a
 * caller asks first. The pointers they return lead into shared tables or to string literals, so a
 * caller must not free them.
 */
#include "mathedit/keyboard/SoftkeyGlyphs.h"

#include "toolkit/kit/KitArtCanvas.h"

namespace softkey_glyphs {

// '#' is ink. Empty boxes stand for the slots a template leaves to fill.
constexpr const char* kAbs[14] = {
    "#          #", "#          #", "#  ######  #", "#  #    #  #", "#  #    #  #", "#  #    #  #", "#  #    #  #",
    "#  #    #  #", "#  #    #  #", "#  #    #  #", "#  ######  #", "#          #", "#          #", "#          #"};
// Two boxes side by side between brackets. kMatrix21 stacks its two boxes and kMatrix22 has two
// rows of two, so the three pictures differ mainly in how the boxes are laid out, and the brackets
// should stay alike.
constexpr const char* kMatrix12[12] = {
    "##               ##", "#                 #", "# ##### #  ##### #", "# #   # #  #   # #", "# #   # #  #   # #",
    "# #   # #  #   # #", "# #   # #  #   # #", "# ##### #  ##### #", "#     ##          #", "#     #           #",
    "#                 #", "##               ##"};
// Row 7, counted from 0, is the fraction bar. It is 12 columns wide and runs into the box that
// stands at columns 8 to 13, so bar and box have to be moved together.
constexpr const char* kDerivative[17] = {
    "     #        ", "     #        ", "  ####        ", " #   #  ######", " #   #  #    #",
    "  ####  #    #", "        #    #", "############ #", "        #    #", "  #     #    #",
    "  # #  #######", "  # # #       ", "  ###   # #   ", "  # # #  #    ", "  ### #  #    ",
    "        # #   ", "              "};
// The bar at row 7 is the middle of the 15 drawn rows, with a box in rows 0 to 5 and another in
// rows 9 to 14. The two blank rows at the end still count, which makes gFractionH 17.
constexpr const char* kFraction[17] = {
    "   ######   ", "   #    #   ", "   #    #   ", "   #    #   ", "   #    #   ", "   ######   ",
    "            ", "############", "            ", "   ######   ", "   #    #   ", "   #    #   ",
    "   #    #   ", "   #    #   ", "   ######   ", "            ", "            "};
// The box keeps to rows 0 to 4 and the letter to rows 6 to 11, with no column in common, so the
// box reads as a raised exponent.
constexpr const char* kExp[14] = {
    "        ######", "        #    #", "        #    #", "        #    #", "        ######", "              ",
    " ####         ", "#    #        ", "######        ", "#             ", "#     #       ", " #####        ",
    "              ", "              "};
// The limit boxes stand at rows 2 to 5 and 13 to 15, and the larger box between them is the slot
// for the integrand.
constexpr const char* kIntegral[18] = {
    "    ##                ", "   #  #               ", "   #      ####        ", "   #      #  #        ",
    "   #      #  #        ", "   #      ####        ", "   #                  ", "   #   #####    #  # ",
    "   #   #   #    #  #  ", "   #   #   #  ###  #  ", "   #   #   # #  #  #  ", "   #   #####  ###  #  ",
    "   #       #          ", "   #      ####        ", "#  #      #  #        ", " ##       ####        ",
    "                      ", "                      "};
// The small box at rows 8 to 11 sits below the letters because it is the slot for the base.
constexpr const char* kLogBase[14] = {
    "#                #  ", "#                 # ", "#    ##  ###  #   # ", "#   #  # #   # #   # ",
    "#   #  # #   # #   # ", "##   ##   ###  #   # ", "            # #   # ", "         ###  #   # ",
    "          ####  ##  ", "          #  #      ", "          #  #      ", "          ####      ",
    "                    ", "                    "};
constexpr const char* kParentheses[14] = {
    "  #        #  ", " #          # ", " #  ######  # ", "#   #    #   #", "#   #    #   #", "#   #    #   #",
    "#   #    #   #", "#   #    #   #", "#   #    #   #", " #  ######  # ", " #          # ", "  #        #  ",
    "              ", "              "};
// Laid out like kSum: a box above the sign, two below it and one to its right, in the same rows in
// both pictures. The right-hand box of kSum is one column further right.
constexpr const char* kProduct[18] = {
    "  #####          ", "  #   #          ", "  #####          ", "                 ", "###########      ",
    " #       #      ", " #       #  #####", " #       #  #   #", " #       #  #   #", " #       #  #   #",
    " #       #  #####", " #       #      ", "###     ###     ", "                 ", " ####  ####      ",
    " #  #  #  #      ", " ####  ####      ", "                 "};
// The radical is that of kSquareRoot moved two rows down, which leaves the top left corner for the
// index box.
constexpr const char* kRoot[15] = {
    "####              ", "#  #              ", "####  ############", "     #            ", "     #   ######   ",
    "     #   #    #   ", "     #   #    #   ", "#   #    #    #   ", " #  #    #    #   ", "  # #    ######   ",
    "   #              ", "                  ", "                  ", "                  ", "                  "};
constexpr const char* kMatrix21[14] = {
    "##         ##", "#  #######  #", "#  #     #  #", "#  #     #  #", "#  #######  #", "#           #",
    "#           #", "#  #######  #", "#  #     #  #", "#  #     #  #", "#  #######  #", "##         ##",
    "             ", "             "};
// The brace fills rows 0 to 14 with its point at row 7. kPiecewise has the same brace but splits
// each of the two wide boxes into a pair.
constexpr const char* kSimultaneous[16] = {
    "   ##          ", "  #            ", "  #  ######### ", "  #  #       # ", "  #  ######### ",
    "  #            ", " #             ", "#              ", " #             ", "  #            ",
    "  #  ######### ", "  #  #       # ", "  #  ######### ", "  #            ", "   ##          ",
    "               "};
constexpr const char* kMatrix22[14] = {
    "##               ##", "#  #####  #####  #", "#  #   #  #   #  #", "#  #   #  #   #  #", "#  #####  #####  #",
    "#                 #", "#                 #", "#  #####  #####  #", "#  #   #  #   #  #", "#  #   #  #   #  #",
    "#  #####  #####  #", "##               ##", "                  ", "                  "};
constexpr const char* kSquareRoot[14] = {
    "      ############", "     #            ", "     #   ######   ", "     #   #    #   ", "     #   #    #   ",
    "#   #    #    #   ", " #  #    #    #   ", "  # #    #    #   ", "   #     ######   ", "                  ",
    "                  ", "                  ", "                  ", "                  "};
constexpr const char* kSum[18] = {
    "  #####          ", "  #   #          ", "  #####          ", "                 ", "##########       ",
    " #       #       ", "  #          #####", "   #         #   #", "    #        #   #", "   #         #   #",
    "  #          #####", " #       #       ", "##########       ", "                 ", " ####  ####      ",
    " #  #  #  #      ", " ####  ####      ", "                 "};
constexpr const char* kList[14] = {
    "   ##        ##   ", "  #            #  ", "  #  ######    #  ", "  #  #    #    #  ", "  #  #    #    #  ",
    " #   #    #     # ", "#    #    #      #", " #   #    #     # ", "  #  ######    #  ", "  #       #    #  ",
    "  #      #     #  ", "   ##        ##   ", "                  ", "                  "};
constexpr const char* kGamma[14] = {
    "#######            ", "#     #            ", "#          #   #   ", "#         #     #  ", "#        #  ###  # ",
    "#        #  # #  # ", "#        #  # #  # ", "#        #  # #  # ", "#        #  ###  # ", "#         #     #  ",
    "#          #   #   ", "                   ", "                   ", "                   "};
constexpr const char* kDelta[14] = {
    "  ####           ", " #               ", "  #      #   #   ", "   #    #     #  ", "  ###  #  ###  # ",
    " #   # #  # #  # ", "#     ##  # #  # ", "#     ##  # #  # ", "#     ##  ###  # ", " #   #  #     #  ",
    "  ###    #   #   ", "                 ", "                 ", "                 "};
// kDelta with an extra stroke at the top. The picture is 19 columns wide instead of 17 to make
// room for it.
constexpr const char* kDeltaPrime[14] = {
    "  ####  #          ", " #      #          ", "  #    #   #   #   ", "   #      #     #  ", "  ###   #  ###  #  ",
    " #   # #  # #   # ", "#     ##  # #   #  ", "#     ##  # #   #  ", "#     ##  ###   #  ", " #   #  #      #  ",
    "  ###    #   #     ", "                   ", "                   ", "                   "};
// kDerivative with two more small boxes, one above the bar and one below, which are the slots for
// the order.
constexpr const char* kNthDerivative[17] = {
    "     #  ####      ", "     #  #  #      ", "  ####  ####      ", " #   #            ",
    " #   #  ######    ", "  ####  #    #    ", "        #    #    ", "##############    ",
    "        #    #    ", "  #     #    #    ", "  # #  ######    ", "  # # #  ####     ",
    "  ###   #  #      ", "  # # #  ####     ", "  ### #           ", "                  ",
    "                  "};
constexpr const char* kPiecewise[16] = {
    "   ##                ", "  #                  ", "  #  ####  ####  ", "  #  #  #  #  #  ", "  #  ####  ####  ",
    "  #                  ", " #                   ", "#                    ", " #                   ", "  #                  ",
    "  #  ####  ####  ", "  #  #  #  #  #  ", "  #  ####  ####  ", "  #                  ", "   ##                ",
    "                     "};
// Arranged like kExp, with a second box in place of the letter as the slot for the base.
constexpr const char* kPower[14] = {
    "          ######", "          #    #", "          #    #", "          #    #", "          ######",
    "                ", " ######         ", " #    #         ", " #    #         ", " #    #         ",
    " #    #         ", " ######         ", "                ", "                "};

// QD_GLYPH(gAbs, kAbs, 12) defines gAbs, gAbsW = 12 and gAbsH = 14. The height is counted from the
// array, so rows must be the array itself: for a plain pointer the sizeof division would not give
// the row count. The width is given by hand and has to be changed along with the drawing. Since
// the result is constexpr, a drawing that cannot be painted as a constant stops the build.
#define QD_GLYPH(name, rows, w)                                                                                   \
    constexpr auto name = kit_art::PaintBits<w, sizeof(rows) / sizeof(rows[0])>(rows);                           \
    constexpr int name##W = w, name##H = sizeof(rows) / sizeof(rows[0]);
QD_GLYPH(gAbs, kAbs, 12)
QD_GLYPH(gMatrix12, kMatrix12, 19)
QD_GLYPH(gDerivative, kDerivative, 14)
QD_GLYPH(gFraction, kFraction, 12)
QD_GLYPH(gExp, kExp, 14)
QD_GLYPH(gIntegral, kIntegral, 22)
QD_GLYPH(gLogBase, kLogBase, 21)
QD_GLYPH(gParentheses, kParentheses, 14)
QD_GLYPH(gProduct, kProduct, 17)
QD_GLYPH(gRoot, kRoot, 18)
QD_GLYPH(gMatrix21, kMatrix21, 13)
QD_GLYPH(gSimultaneous, kSimultaneous, 15)
QD_GLYPH(gMatrix22, kMatrix22, 19)
QD_GLYPH(gSquareRoot, kSquareRoot, 18)
QD_GLYPH(gSum, kSum, 18)
QD_GLYPH(gList, kList, 18)
QD_GLYPH(gGamma, kGamma, 19)
QD_GLYPH(gDelta, kDelta, 17)
QD_GLYPH(gDeltaPrime, kDeltaPrime, 19)
QD_GLYPH(gNthDerivative, kNthDerivative, 18)
QD_GLYPH(gPiecewise, kPiecewise, 21)
QD_GLYPH(gPower, kPower, 16)
#undef QD_GLYPH

} // namespace softkey_glyphs

namespace {

namespace sg = softkey_glyphs;

// Takes bytes, width and height from the same name, so a picture cannot be paired with another
// one's size. It relies on the W and H constants that QD_GLYPH makes.
#define QD_GLYPH_BITMAP(name) KitConstBitmap1(sg::name.bytes, sg::name##W, sg::name##H, 0x0000)

// Holds the bitmap by value, so the address SoftkeyGlyph returns points into the table and stays
// valid while the program runs.
struct GlyphPicture {
    unsigned char code;
    KitBitmap bitmap;
};

// Not const, because SoftkeyGlyph hands out non-const pointers into it; a change made through one
// shows on every key that uses the code. Codes must be unique here, since the search stops at the
// first match. Most gaps in the numbering are filled by kTexts, but 0x2A and 0x3B are in neither
// table, and both lookups return null for them.
GlyphPicture gPictures[] = {
    {0x21, QD_GLYPH_BITMAP(gAbs)},          {0x22, QD_GLYPH_BITMAP(gMatrix12)},
    {0x23, QD_GLYPH_BITMAP(gDerivative)},   {0x24, QD_GLYPH_BITMAP(gFraction)},
    {0x25, QD_GLYPH_BITMAP(gExp)},          {0x26, QD_GLYPH_BITMAP(gIntegral)},
    {0x28, QD_GLYPH_BITMAP(gLogBase)},      {0x29, QD_GLYPH_BITMAP(gParentheses)},
    {0x2B, QD_GLYPH_BITMAP(gProduct)},      {0x2C, QD_GLYPH_BITMAP(gRoot)},
    {0x2D, QD_GLYPH_BITMAP(gMatrix21)},     {0x2E, QD_GLYPH_BITMAP(gSimultaneous)},
    {0x2F, QD_GLYPH_BITMAP(gMatrix22)},     {0x30, QD_GLYPH_BITMAP(gSquareRoot)},
    {0x31, QD_GLYPH_BITMAP(gSum)},          {0x32, QD_GLYPH_BITMAP(gList)},
    {0x35, QD_GLYPH_BITMAP(gGamma)},        {0x39, QD_GLYPH_BITMAP(gDelta)},
    {0x3A, QD_GLYPH_BITMAP(gDeltaPrime)},   {0x3C, QD_GLYPH_BITMAP(gNthDerivative)},
    {0x3D, QD_GLYPH_BITMAP(gPiecewise)},    {0x3F, QD_GLYPH_BITMAP(gPower)},
};
#undef QD_GLYPH_BITMAP

struct GlyphText {
    unsigned char code;
    // Points to a string literal, so nothing has to free it.
    const char* text;
};

// A hex escape takes in every hex digit that follows it. The escapes here end their literals; a
// letter from a to f or a digit placed after one would need a separate, adjoining literal.
const GlyphText kTexts[] = {
    {0x27, "lim"},    {0x33, "F"},      {0x34, "F\xED\xFC"}, {0x36, "L"},     {0x37, "L\xED\xFC"},
    {0x38, "H"},      {0x3E, "[ ]"},    {0x40, "log10"},     {0x41, "dms"},   {0x42, "Define"},
    {0x43, "solve"},  {0x44, "toDMS"},  {0x45, "sinh\xED\xFC"}, {0x46, "cosh\xED\xFC"}, {0x47, "tanh\xED\xFC"},
};

} // namespace

// Code 0x24 matches the fourth entry and gives the 12 x 17 fraction; 0x27 runs through the table
// and gives null, and SoftkeyGlyphText then answers "lim". The loop variable has to be a
// reference, or the address returned would be that of a local copy.
KitBitmap* SoftkeyGlyph(unsigned char code) {
    for (GlyphPicture& p : gPictures)
        if (p.code == code)
            return &p.bitmap;
    return nullptr;
}

// Also null for glyph 0, which SOFTKEY_INFO uses for keys that show their caption text.
const char* SoftkeyGlyphText(unsigned char code) {
    for (const GlyphText& t : kTexts)
        if (t.code == code)
            return t.text;
    return nullptr;
}
