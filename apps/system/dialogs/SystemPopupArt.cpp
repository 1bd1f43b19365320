// The pictures of the system popups: the warning sign and the picture of
// a finished initialization, drawn as pixel grids at one bit a pixel.
#include "apps/system/dialogs/SystemPopupArt.h"

#include "toolkit/kit/KitArtCanvas.h"

namespace system_popup_art {

// Each grid row below is exactly W characters wide, and W is also the width handed to the bitmaps,
// so the strings and this number must change together.
constexpr int W = 30;

// Blank rows count too: the empty last string is the twentieth row, and dropping it would leave
// the grid short of the height given to PaintBits and to the bitmap.
constexpr const char* kWarningRows[20] = {
    "              ##              ",
    "             ####             ",
    "            ##  ##            ",
    "            #    #            ",
    "           ##    ##           ",
    "           #  ##  #           ",
    "          ##  ##  ##          ",
    "          #   ##   #          ",
    "         ##   ##   ##         ",
    "         #    ##    #         ",
    "        ##    ##    ##        ",
    "        #     ##     #        ",
    "       ##     ##     ##       ",
    "       #      ##      #       ",
    "      ##              ##      ",
    "      #       ##       #      ",
    "     ##       ##       ##     ",
    "     #                  #     ",
    "    ######################    ",
    "                              ",
};
// Being constexpr, the grid is packed into bits while compiling, so no drawing work is left for
// start-up. The 20 here must equal the row count above and the height used for gbwarningBitmap.
constexpr auto kWarning = kit_art::PaintBits<W, 20>(kWarningRows);

constexpr const char* kInitRows[16] = {
    "  ##########################  ",
    "  #                        #  ",
    "  #   ####  #   #  ####    #  ",
    "  #    ##   ##  #   ##     #  ",
    "  #    ##   # # #   ##     #  ",
    "  #    ##   #  ##   ##     #  ",
    "  #   ####  #   #  ####    #  ",
    "  #                        #  ",
    "  #          ##            #  ",
    "  #         ##             #  ",
    "  #   ##   ##              #  ",
    "  #    ## ##               #  ",
    "  #     ###                #  ",
    "  #      #                 #  ",
    "  #                        #  ",
    "  ##########################  ",
};
// This picture has 16 rows rather than 20; the height of gbinit2Bitmap repeats that number.
constexpr auto kInit = kit_art::PaintBits<W, 16>(kInitRows);

} // namespace system_popup_art

namespace spa = system_popup_art;

// Width and height are passed by hand beside the packed bytes, so they have to match the grid the
// bytes were painted from.
KitBitmap gbwarningBitmap = KitConstBitmap1(spa::kWarning.bytes, spa::W, 20, 0xF800);
KitBitmap gbinit2Bitmap = KitConstBitmap1(spa::kInit.bytes, spa::W, 16, 0x001F);
