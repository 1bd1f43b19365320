// Painted at compile time from strokes, frames and a small capital font,
// then packed to one bit a pixel so the button can tint them.
#include "apps/shared/RUNCASToolbarArt.h"

#include "apps/shared/LetterToolbarPicture.h"

namespace runcas_toolbar_art {

// 5 x 7 capitals, digits and signs for the pictures that are best said in
// letters.
constexpr letter_art::Glyph kFont[] = {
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

using Pic = letter_art::Pic<kFont>;

// The same wave is drawn twice, five rows apart, to make an approximately-equal sign. Columns 4 to
// 19 leave four free on either side of the 24.
constexpr auto kApprox = Pic().Wave(4, 19, 6).Wave(4, 19, 11).Bits();
// A double-struck C.
constexpr const char* kDoubleC[13] = {
    "    ######   ", "  ## #    ## ", " #  #       #", " #  #        ", "#   #        ", "#   #        ", "#   #        ",
    "#   #        ", "#   #        ", " #  #        ", " #  #       #", "  ## #    ## ", "    ######   "};
// The 13 x 13 drawing lands on columns 5 to 17 and rows 2 to 14. It is mirrored about its middle
// row, so a change to one of the first six strings needs the same change in its partner: string 1
// pairs with 11, 2 with 10.
constexpr auto kRealComplex = Pic().Rows(5, 2, kDoubleC).Bits();
// The entry held back: a quoted x.
constexpr auto kUnEval = Pic().Text(9, 6, "x").Line(5, 4, 6, 7).Line(18, 4, 17, 7).Bits();
// The word is put together from kFont, which is not a full alphabet (it has no A or G, for
// instance), so other wording may need a new glyph first.
constexpr auto kSimplify = Pic().Text(0, 5, "SIMP").Bits();
// The five base pictures share the origin (3, 5), so the word does not jump when the drop-down
// changes from one to another. Seven glyph rows from row 5 end at row 11, about the middle of the
// 18.
constexpr auto kBaseNone = Pic().Text(3, 5, "OFF").Bits();
constexpr auto kBaseBin = Pic().Text(3, 5, "BIN").Bits();
constexpr auto kBaseOct = Pic().Text(3, 5, "OCT").Bits();
constexpr auto kBaseDec = Pic().Text(3, 5, "DEC").Bits();
constexpr auto kBaseHex = Pic().Text(3, 5, "HEX").Bits();
// Rows count downwards, so a smaller second number is higher. The curve is a chain of strokes in
// which one ends where the next begins: up from (3, 16) to (8, 5), down to (13, 12), up to (20,
// 1). Moving a joint means changing it in both strokes.
constexpr auto kGraph = Pic().Axes().Line(3, 16, 8, 5).Line(8, 5, 13, 12).Line(13, 12, 20, 1).Bits();
// Two editor lines, nine rows apart. The rule after a "Y=" is on the middle row of its glyphs:
// text from row 1 covers rows 1 to 7 with the rule at 4, text from row 10 covers 10 to 16 with the
// rule at 13.
constexpr auto kYEditor = Pic().Text(0, 1, "Y=").Line(14, 4, 22, 4).Text(0, 10, "Y=").Line(14, 13, 22, 13).Bits();
// Three axes in perspective.
constexpr auto k3D = Pic().Line(9, 10, 9, 1).Line(9, 10, 21, 10).Line(9, 10, 2, 16).Line(12, 7, 18, 3).Bits();
// Text from row 5 covers rows 5 to 11, so the long rule runs through its middle at row 8 and the
// shorter one along its foot at row 11.
constexpr auto k3DEditor = Pic().Text(0, 5, "Z=").Line(14, 8, 22, 8).Line(14, 11, 20, 11).Bits();
// A triangle with a circle inside. The circle's radius of 4.5 about row 10.5 brings its lowest
// point to row 15, the triangle's base, so it rests on that side; moving the base means moving the
// centre too.
constexpr auto kGeometry = Pic().Line(2, 15, 12, 2).Line(12, 2, 21, 15).Line(2, 15, 21, 15).Ellipse(12, 10.5, 4.5, 4.5).Bits();
// The rules divide the frame into nine equal cells: columns 1, 8, 15 and 22 are seven apart, rows
// 1, 6, 11 and 16 are five apart. The frame keeps one pixel free around the edge of the 24 x 18
// picture.
constexpr auto kSpread = Pic()
                             .Frame(1, 1, 22, 16)
                             .Line(1, 6, 22, 6)
                             .Line(1, 11, 22, 11)
                             .Line(8, 1, 8, 16)
                             .Line(15, 1, 15, 16)
                             .Bits();
// The axes come from the same call as in kGraph, so the two graph pictures match; the curve is
// centred on column 11.5, halfway between columns 0 and 23.
constexpr auto kConicsGraph = Pic().Axes().Ellipse(11.5, 9, 9, 5.5).Bits();
// The ellipse reaches from column 0.5 to 11.5, which leaves a gap before the text-like rules that
// start at column 14. The last rule is shorter, like the end of a paragraph.
constexpr auto kConics = Pic().Ellipse(6, 9, 5.5, 7.5).Line(14, 5, 22, 5).Line(14, 9, 22, 9).Line(14, 13, 20, 13).Bits();
// Frame and column rules are those of kSpread. What tells the two apart at this size is the
// doubled rule at rows 3 and 4, which sets off a heading, and the dots in place of row rules. The
// dots keep the columns' spacing of seven: 4, 11, 18.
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
// The price line ends in an arrow: its last two strokes start at the tip (21, 5) and run back to
// (19, 6) and (21, 7). If the tip moves, the line's end and both strokes move with it.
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
// The small x has two blank rows at the top of its glyph, so it stands on the same foot line as
// the taller signs beside it.
constexpr auto kSolve = Pic().Text(3, 5, "x=?").Bits();
// As with the x above, the blank top rows of the small n keep it level with the foot of the
// capital U.
constexpr auto kSequence = Pic().Text(0, 5, "U(n)").Bits();
// An equals sign with a tick.
constexpr auto kVerify = Pic().Text(1, 5, "=").Line(11, 10, 14, 14).Line(14, 14, 22, 3).Bits();

} // namespace runcas_toolbar_art

namespace rta = runcas_toolbar_art;

// The art constants have static storage, so a bitmap built on their bits cannot outlive them. The
// bitmaps are ordinary globals outside the namespace, because the header declares them there under
// these names.
KitBitmap gbRunCasApprox = letter_art::Picture(rta::kApprox);
KitBitmap gbRunCasRealComplex = letter_art::Picture(rta::kRealComplex);
KitBitmap gbRunCasUnEval = letter_art::Picture(rta::kUnEval);
KitBitmap gbRunCasSimplify = letter_art::Picture(rta::kSimplify);
KitBitmap gbRunCasBaseNone = letter_art::Picture(rta::kBaseNone);
KitBitmap gbRunCasBaseBin = letter_art::Picture(rta::kBaseBin);
KitBitmap gbRunCasBaseOct = letter_art::Picture(rta::kBaseOct);
KitBitmap gbRunCasBaseDec = letter_art::Picture(rta::kBaseDec);
KitBitmap gbRunCasBaseHex = letter_art::Picture(rta::kBaseHex);
// The launcher's pictures follow, in the order of the header's declaration. The picture's subject
// is chosen only by the constant named here, so a wrong pairing compiles without complaint.
KitBitmap gbRunCasModGraph = letter_art::Picture(rta::kGraph);
KitBitmap gbRunCasModYEditor = letter_art::Picture(rta::kYEditor);
KitBitmap gbRunCasMod3D = letter_art::Picture(rta::k3D);
KitBitmap gbRunCasMod3DEditor = letter_art::Picture(rta::k3DEditor);
KitBitmap gbRunCasModGeometry = letter_art::Picture(rta::kGeometry);
KitBitmap gbRunCasModSpread = letter_art::Picture(rta::kSpread);
KitBitmap gbRunCasModConicsGraph = letter_art::Picture(rta::kConicsGraph);
KitBitmap gbRunCasModConics = letter_art::Picture(rta::kConics);
KitBitmap gbRunCasModList = letter_art::Picture(rta::kList);
KitBitmap gbRunCasModVFieldEditor = letter_art::Picture(rta::kVField);
KitBitmap gbRunCasModFinancial = letter_art::Picture(rta::kFinancial);
KitBitmap gbRunCasModProbability = letter_art::Picture(rta::kProbability);
KitBitmap gbRunCasModSolve = letter_art::Picture(rta::kSolve);
KitBitmap gbRunCasModSequence = letter_art::Picture(rta::kSequence);
KitBitmap gbRunCasModVerify = letter_art::Picture(rta::kVerify);
