// Painted at compile time from a small capital font and strokes, then
// packed to one bit a pixel.
#include "apps/ezettel/EZettelToolbarArt.h"

#include "apps/shared/LetterToolbarPicture.h"

namespace ezettel_toolbar_art {

// Each glyph is seven rows of five cells, with # for a painted cell. The small x leaves its top
// two rows empty, so it stands on the same base line as the capitals. Upper and lower case are
// separate entries: TXT takes its middle letter from 'X', x2+ its first from 'x'.
constexpr letter_art::Glyph kFont[] = {
    {'A', {" ### ", "#   #", "#   #", "#####", "#   #", "#   #", "#   #"}},
    {'B', {"#### ", "#   #", "#   #", "#### ", "#   #", "#   #", "#### "}},
    {'C', {" ### ", "#   #", "#    ", "#    ", "#    ", "#   #", " ### "}},
    {'E', {"#####", "#    ", "#    ", "#### ", "#    ", "#    ", "#####"}},
    {'N', {"#   #", "##  #", "# # #", "#  ##", "#   #", "#   #", "#   #"}},
    {'O', {" ### ", "#   #", "#   #", "#   #", "#   #", "#   #", " ### "}},
    {'P', {"#### ", "#   #", "#   #", "#### ", "#    ", "#    ", "#    "}},
    {'S', {" ####", "#    ", "#    ", " ### ", "    #", "    #", "#### "}},
    {'T', {"#####", "  #  ", "  #  ", "  #  ", "  #  ", "  #  ", "  #  "}},
    {'X', {"#   #", "#   #", " # # ", "  #  ", " # # ", "#   #", "#   #"}},
    {'x', {"     ", "     ", "#   #", " # # ", "  #  ", " # # ", "#   #"}},
    {'2', {" ### ", "#   #", "    #", "   # ", "  #  ", " #   ", "#####"}},
    {'+', {"     ", "  #  ", "  #  ", "#####", "  #  ", "  #  ", "     "}},
};

using Pic = letter_art::Pic<kFont>;

// From row 5 the seven-row letters take rows 5 to 11 of 18, which leaves five rows free above and
// six below.
constexpr auto kMathRow = Pic().Text(0, 5, "x2+").Bits();
// The letters sit at the same height as in the math row. The line crosses all 24 columns, 0 to 23,
// at row 15, with rows 12 to 14 clear above it.
constexpr auto kTextRow = Pic().Text(0, 5, "TXT").Line(0, 15, 23, 15).Bits();
// Bars over an axis.
constexpr auto kStatGraph = Pic()
                                .Line(1, 16, 22, 16)
                                .Frame(3, 9, 6, 16)
                                .Frame(8, 4, 11, 16)
                                .Frame(13, 7, 16, 16)
                                .Frame(18, 11, 21, 16)
                                .Bits();
// A page with lines.
constexpr auto kNote = Pic().Frame(4, 1, 19, 16).Line(6, 5, 17, 5).Line(6, 8, 17, 8).Line(6, 11, 14, 11).Bits();
constexpr auto kRunCas = Pic().Text(0, 5, "CAS").Bits();
// Arrows along a slope field.
constexpr auto kVfield = Pic()
                             .Line(11, 1, 11, 16)
                             .Line(2, 9, 21, 9)
                             .Line(3, 5, 7, 3).Line(14, 5, 18, 3)
                             .Line(3, 14, 7, 12).Line(14, 14, 18, 12)
                             .Bits();
// A picture frame with plotted points.
constexpr auto kPictPlot = Pic()
                               .Frame(1, 1, 22, 16)
                               .Line(3, 14, 9, 8).Line(9, 8, 13, 11).Line(13, 11, 20, 3)
                               .Dot(6, 6).Dot(12, 5).Dot(17, 12)
                               .Bits();

} // namespace ezettel_toolbar_art

namespace eta = ezettel_toolbar_art;

// The pixel constants have internal linkage, so other files reach the pictures through these
// globals, whose names must match the extern declarations. The bits are compile-time constants and
// so are ready before these are initialized.
KitBitmap gbEZetMathRow = letter_art::Picture(eta::kMathRow);
KitBitmap gbEZetTextRow = letter_art::Picture(eta::kTextRow);
// The four bars are four columns wide with one clear column between neighbours, and all stand on
// the axis at row 16.
KitBitmap gbEZetModStatGraph = letter_art::Picture(eta::kStatGraph);
KitBitmap gbEZetModNote = letter_art::Picture(eta::kNote);
KitBitmap gbEZetModRunCas = letter_art::Picture(eta::kRunCas);
KitBitmap gbEZetModVfield = letter_art::Picture(eta::kVfield);
KitBitmap gbEZetModPictPlot = letter_art::Picture(eta::kPictPlot);
