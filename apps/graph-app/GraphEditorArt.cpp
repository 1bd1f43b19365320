// Painted at compile time from 3 x 5 glyphs and strokes.
#include "apps/graph-app/GraphEditorArt.h"

#include "apps/shared/ToolbarPicture.h"

namespace graph_editor_art {

using toolbar_art::Glyph;

// Five rows of three cells for each character, with # for a set pixel. Every character other than
// a space that the pictures below pass to Text has its glyph here, so a label with a new letter
// needs an entry first.
constexpr Glyph kFont[] = {
    {'y', {"# #", "# #", " # ", " # ", "#  "}}, {'x', {"# #", "# #", " # ", "# #", "# #"}},
    {'t', {" # ", "###", " # ", " # ", " ##"}}, {'r', {"   ", "# #", "## ", "#  ", "#  "}},
    {'=', {"   ", "###", "   ", "###", "   "}}, {'>', {"#  ", " # ", "  #", " # ", "#  "}},
    {'<', {"  #", " # ", "#  ", " # ", "  #"}}, {'G', {"###", "#  ", "# #", "# #", "###"}},
    {'L', {"#  ", "#  ", "#  ", "#  ", "###"}}, {'E', {"###", "#  ", "## ", "#  ", "###"}},
    {'_', {"   ", "   ", "   ", "   ", "###"}}, {'D', {"## ", "# #", "# #", "# #", "## "}},
    {'S', {"###", "#  ", "###", "  #", "###"}}, {'I', {"###", " # ", " # ", " # ", "###"}},
};

using Pic = toolbar_art::Picture<kFont>;

// Each picture is a chain of strokes on one constant value. Coordinates start at 0 and have to
// stay within 24 columns and 18 rows.
constexpr Pic kDraw = Pic().HLine(2, 21, 9).VLine(11, 2, 16).Wave(2, 21, 9);
// The horizontal line and the wave sit at 12 instead of 9, and the vertical line starts at 4,
// which leaves the top left corner to the "D".
constexpr Pic kDynamic = Pic().HLine(2, 21, 12).VLine(11, 4, 16).Wave(2, 21, 12).Text(2, 1, "D");
constexpr Pic kTable = Pic().Frame(2, 2, 21, 15).HLine(2, 21, 6).VLine(11, 2, 15).HLine(2, 21, 10);
constexpr Pic kViewWindow = Pic().Frame(3, 3, 20, 14).HLine(5, 18, 9).VLine(11, 5, 12);
constexpr Pic kTableRange = Pic().Frame(2, 2, 21, 15).Text(4, 6, "<>");
constexpr Pic kSummary = Pic().Frame(2, 2, 21, 15).Text(5, 6, "S").HLine(2, 21, 6).VLine(11, 2, 15);

// The index is the type's place in the drop-down, so entry 6 is "r=". Labels with "_" are the
// or-equal forms and start at row 4 instead of 6.
constexpr Pic kTypes[13] = {
    Pic().Text(6, 6, "y="),  Pic().Text(6, 6, "y>"),  Pic().Text(6, 6, "x>"), Pic().Text(2, 6, "xt yt"),
    Pic().Text(6, 6, "y<"),  Pic().Text(6, 6, "x<"),  Pic().Text(6, 6, "r="), Pic().Text(6, 4, "y>_"),
    Pic().Text(6, 4, "x>_"), Pic().Text(6, 6, "x="),  Pic().Text(6, 4, "y<_"), Pic().Text(6, 4, "x<_"),
    Pic().Frame(4, 3, 19, 14).Wave(4, 19, 9),
};

// Takes the picture by reference; the arguments below are namespace constants that last as long as
// the program.
constexpr KitBitmap picture(const Pic& p) { return toolbar_art::Bitmap(p); }

} // namespace graph_editor_art

namespace gea = graph_editor_art;

KitBitmap gbGraphDraw = gea::picture(gea::kDraw);
KitBitmap gbGraphDynamic = gea::picture(gea::kDynamic);
KitBitmap gbGraphTable = gea::picture(gea::kTable);
KitBitmap gbGraphViewWindow = gea::picture(gea::kViewWindow);
KitBitmap gbGraphTableRange = gea::picture(gea::kTableRange);
KitBitmap gbGraphSummaryTable = gea::picture(gea::kSummary);
// Entry by entry the same order as kTypes. A further type needs a new entry in both arrays and a
// larger size in the header.
KitBitmap gbGraphTypes[13] = {
    gea::picture(gea::kTypes[0]),  gea::picture(gea::kTypes[1]),  gea::picture(gea::kTypes[2]),
    gea::picture(gea::kTypes[3]),  gea::picture(gea::kTypes[4]),  gea::picture(gea::kTypes[5]),
    gea::picture(gea::kTypes[6]),  gea::picture(gea::kTypes[7]),  gea::picture(gea::kTypes[8]),
    gea::picture(gea::kTypes[9]),  gea::picture(gea::kTypes[10]), gea::picture(gea::kTypes[11]),
    gea::picture(gea::kTypes[12]),
};
