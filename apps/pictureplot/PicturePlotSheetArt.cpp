// The picture plot's toolbar pictures, drawn as pixel grids and packed to
// one bit a pixel so the toolbar button can tint them.
#include "apps/pictureplot/PicturePlotSheetArt.h"

#include "toolkit/kit/KitArtCanvas.h"

namespace picture_plot_sheet_art {

// Turns four pictures written as text into bitmaps the toolbar can use. Each grid of strings is
// packed by PaintBits into a constant, and each constant is then wrapped in one of the global
// KitBitmap objects at the end. The grids and packed constants stay inside the namespace, so the
// rest of the program reaches the pictures only through those four globals. W and H size the
// grids, the packing and the bitmaps alike, so changing either means redrawing all four grids.
constexpr int W = 24, H = 18;

// A framed picture with plotted points on it.
constexpr const char* kLaunchRows[H] = {
    "                        ",
    " ###################### ",
    " #                    # ",
    " #               ##   # ",
    " #               ##   # ",
    " #          ##        # ",
    " #          ##        # ",
    " #     ##             # ",
    " #     ##       ###   # ",
    " #             #####  # ",
    " #  ##       ######## # ",
    " #  ##     ########## # ",
    " #       ############ # ",
    " #    ############### # ",
    " # ################## # ",
    " #                    # ",
    " ###################### ",
    "                        ",
};
// t across, the data column up, its points rising.
constexpr const char* kTYRows[H] = {
    "                        ",
    "  #                     ",
    "  #               ##    ",
    "  #               ##    ",
    "  #           ##        ",
    "  #           ##        ",
    "  #       ##            ",
    "  #       ##            ",
    "  #   ##                ",
    "  #   ##                ",
    "  #                     ",
    "  ##################### ",
    "                        ",
    "   ###   #   #          ",
    "    #     # #           ",
    "    #      #            ",
    "    #      #            ",
    "                        ",
};
// Same axes as kTYRows, but with the points falling. The lettering differs in one row only: the
// second last row spreads into two pixels to make an X, where the Y keeps its single stem.
constexpr const char* kTXRows[H] = {
    "                        ",
    "  #                     ",
    "  #   ##                ",
    "  #   ##                ",
    "  #       ##            ",
    "  #       ##            ",
    "  #           ##        ",
    "  #           ##        ",
    "  #               ##    ",
    "  #               ##    ",
    "  #                     ",
    "  ##################### ",
    "                        ",
    "   ###   #   #          ",
    "    #     # #           ",
    "    #      #            ",
    "    #     # #           ",
    "                        ",
};
// A small grid of cells.
constexpr const char* kSheetRows[H] = {
    "                        ",
    "  ###################   ",
    "  #     #     #     #   ",
    "  #     #     #     #   ",
    "  ###################   ",
    "  #     #     #     #   ",
    "  #     #     #     #   ",
    "  ###################   ",
    "  #     #     #     #   ",
    "  #     #     #     #   ",
    "  ###################   ",
    "  #     #     #     #   ",
    "  #     #     #     #   ",
    "  ###################   ",
    "                        ",
    "                        ",
    "                        ",
    "                        ",
};

// Being constexpr, the packing is done while compiling and costs nothing at run time. At one bit a
// pixel, a row of 24 fills exactly three bytes, so 18 rows hold 54 bytes of picture. The array
// type doesn't check the length of a row's string, and a missing row would be a null pointer, so
// keep 18 rows of 24 characters.
constexpr auto kLaunch = kit_art::PaintBits<W, H>(kLaunchRows);
constexpr auto kTY = kit_art::PaintBits<W, H>(kTYRows);
constexpr auto kTX = kit_art::PaintBits<W, H>(kTXRows);
constexpr auto kSheet = kit_art::PaintBits<W, H>(kSheetRows);

} // namespace picture_plot_sheet_art

namespace ppsa = picture_plot_sheet_art;

// The packed bytes are namespace-scope constants, so the pointers passed here stay valid for the
// whole run.
KitBitmap gbPicturePlotLaunch = KitConstBitmap1(ppsa::kLaunch.bytes, ppsa::W, ppsa::H, 0x0000);
KitBitmap gbPicturePlotTY = KitConstBitmap1(ppsa::kTY.bytes, ppsa::W, ppsa::H, 0x0000);
KitBitmap gbPicturePlotTX = KitConstBitmap1(ppsa::kTX.bytes, ppsa::W, ppsa::H, 0x0000);
KitBitmap gbPicturePlotSheet = KitConstBitmap1(ppsa::kSheet.bytes, ppsa::W, ppsa::H, 0x0000);
