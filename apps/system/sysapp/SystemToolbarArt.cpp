// The System application's toolbar pictures, drawn as pixel grids and
// packed to one bit a pixel so the toolbar button can tint them.
#include "apps/system/sysapp/SystemToolbarArt.h"

#include "toolkit/kit/KitArtCanvas.h"

namespace system_toolbar_art {

// Every grid shares this size, 24 by 18 pixels or 432 bits, which is 54 bytes when the rows carry
// no padding. Changing either number means redrawing all twelve grids, since W is the length of
// each string and H the number of strings.
constexpr int W = 24, H = 18;

// A ring with an arrowhead at its upper right. The right side is left empty in rows 6 to 8, and
// that gap makes it read as a turning arrow rather than a closed circle. The bound H makes an
// extra row a compile error, but a missing one would only leave a null pointer at the end, so
// count the rows after an edit.
constexpr const char* kResetRows[H] = {
    "                        ",
    "        ######          ",
    "      ##      ##  #     ",
    "     #          # #     ",
    "    #            ##     ",
    "    #          ####     ",
    "   #                    ",
    "   #                    ",
    "   #                    ",
    "   #                #   ",
    "   #                #   ",
    "    #              #    ",
    "    #              #    ",
    "     #            #     ",
    "      ##        ##      ",
    "        ########        ",
    "                        ",
    "                        ",
};
// Being constexpr, the grid is packed while compiling and costs no work at run time. W and H go in
// as template arguments and must agree with the grid's own bounds. The other eleven pictures are
// packed the same way, and the results have internal linkage, so only the bitmaps at the end are
// visible outside.
constexpr auto kReset = kit_art::PaintBits<W, H>(kResetRows);

// A toothed frame around a star. The teeth are single pixels on every second column in rows 1 and
// 13, and on the sides one extra pixel in rows 4, 6, 8 and 10, so a shifted row shows at once as
// uneven teeth.
constexpr const char* kInitRows[H] = {
    "                        ",
    "     # # # # # # #      ",
    "    ###############     ",
    "    #             #     ",
    "   ##      #      ##    ",
    "    #     ###     #     ",
    "   ##  #########  ##    ",
    "    #    #####    #     ",
    "   ##    ## ##    ##    ",
    "    #   ##   ##   #     ",
    "   ##             ##    ",
    "    #             #     ",
    "    ###############     ",
    "     # # # # # # #      ",
    "                        ",
    "                        ",
    "                        ",
    "                        ",
};
constexpr auto kInit = kit_art::PaintBits<W, H>(kInitRows);

// A disc with only an outline on the left and solid on the right. In rows 3 to 12 the solid half
// starts at column 12, just right of the middle column 11.
constexpr const char* kContrastRows[H] = {
    "                        ",
    "         #####          ",
    "       ##  ####         ",
    "      #     #####       ",
    "     #      ######      ",
    "     #      ######      ",
    "    #       #######     ",
    "    #       #######     ",
    "    #       #######     ",
    "    #       #######     ",
    "     #      ######      ",
    "     #      ######      ",
    "      #     #####       ",
    "       ##  ####         ",
    "         #####          ",
    "                        ",
    "                        ",
    "                        ",
};
constexpr auto kContrast = kit_art::PaintBits<W, H>(kContrastRows);

// A battery lying on its side with three solid bars. The right wall steps out from column 18 to
// column 20 in rows 5 to 9 to form the terminal. Not to be confused with kBattery, the upright
// one.
constexpr const char* kPowerRows[H] = {
    "                        ",
    "                        ",
    "                        ",
    "   ################     ",
    "   #              #     ",
    "   # ### ### ###  ###   ",
    "   # ### ### ###    #   ",
    "   # ### ### ###    #   ",
    "   # ### ### ###    #   ",
    "   # ### ### ###  ###   ",
    "   #              #     ",
    "   ################     ",
    "                        ",
    "                        ",
    "                        ",
    "                        ",
    "                        ",
    "                        ",
};
constexpr auto kPower = kit_art::PaintBits<W, H>(kPowerRows);

// A speech balloon holding a capital A. The lower edge is open at columns 11 and 12 of row 10 so
// that the tail, which narrows to column 10 by row 14, joins the balloon without a line across it.
constexpr const char* kLangRows[H] = {
    "                        ",
    "   ##################   ",
    "   #                #   ",
    "   #       ##       #   ",
    "   #      #  #      #   ",
    "   #     #    #     #   ",
    "   #     ######     #   ",
    "   #     #    #     #   ",
    "   #     #    #     #   ",
    "   #                #   ",
    "   ########  ########   ",
    "          #  #          ",
    "          # #           ",
    "          ##            ",
    "          #             ",
    "                        ",
    "                        ",
    "                        ",
};
constexpr auto kLang = kit_art::PaintBits<W, H>(kLangRows);

// Two rows of six keys, then a row with a nine-pixel bar between two keys. The blank rows between
// them keep the keys apart at this small size.
constexpr const char* kKeyboardRows[H] = {
    "                        ",
    "                        ",
    "                        ",
    "  ####################  ",
    "  #                  #  ",
    "  # ## ## ## ## ## ## # ",
    "  #                  #  ",
    "  # ## ## ## ## ## ## # ",
    "  #                  #  ",
    "  #  ## ######### ##  # ",
    "  #                  #  ",
    "  ####################  ",
    "                        ",
    "                        ",
    "                        ",
    "                        ",
    "                        ",
    "                        ",
};
constexpr auto kKeyboard = kit_art::PaintBits<W, H>(kKeyboardRows);

// A hollow arrow pointing up. The head widens by one column on each side per row, from columns 11
// and 12 in row 1 to columns 6 and 17 in row 6; row 7 stays open in the middle so head and shaft
// form one outline.
constexpr const char* kShiftRows[H] = {
    "                        ",
    "           ##           ",
    "          #  #          ",
    "         #    #         ",
    "        #      #        ",
    "       #        #       ",
    "      #          #      ",
    "     #####    #####     ",
    "         #    #         ",
    "         #    #         ",
    "         #    #         ",
    "         #    #         ",
    "         ######         ",
    "                        ",
    "                        ",
    "                        ",
    "                        ",
    "                        ",
};
constexpr auto kShift = kit_art::PaintBits<W, H>(kShiftRows);

// Three stacked boxes that share their walls, repeating every four rows: the borders are rows 1,
// 5, 9 and 13, and each box has a bar in its middle row.
constexpr const char* kMemoryRows[H] = {
    "                        ",
    "     ##############     ",
    "     #            #     ",
    "     #  ########  #     ",
    "     #            #     ",
    "     ##############     ",
    "     #            #     ",
    "     #  ########  #     ",
    "     #            #     ",
    "     ##############     ",
    "     #            #     ",
    "     #  ########  #     ",
    "     #            #     ",
    "     ##############     ",
    "                        ",
    "                        ",
    "                        ",
    "                        ",
};
constexpr auto kMemory = kit_art::PaintBits<W, H>(kMemoryRows);

// A framed landscape: a two by two sun at the upper left and a hill whose peak in row 5 widens by
// one column on each side down to row 8.
constexpr const char* kEndScreenRows[H] = {
    "                        ",
    "  ####################  ",
    "  #                  #  ",
    "  #   ##             #  ",
    "  #   ##             #  ",
    "  #         #        #  ",
    "  #        ###       #  ",
    "  #       #####   #  #  ",
    "  #      ####### ### #  ",
    "  #     #############  #",
    "  #    ##############   ",
    "  ####################  ",
    "                        ",
    "                        ",
    "                        ",
    "                        ",
    "                        ",
    "                        ",
};
constexpr auto kEndScreen = kit_art::PaintBits<W, H>(kEndScreenRows);

// A ring with cross hairs that reach beyond it, centred on column 11 and row 7. The rows mirror
// each other about row 7, so an edit above it needs its twin below.
constexpr const char* kTouchRows[H] = {
    "                        ",
    "           #            ",
    "           #            ",
    "           #            ",
    "        #######         ",
    "       #   #   #        ",
    "      #    #    #       ",
    "  ##########  ######### ",
    "      #    #    #       ",
    "       #   #   #        ",
    "        #######         ",
    "           #            ",
    "           #            ",
    "           #            ",
    "                        ",
    "                        ",
    "                        ",
    "                        ",
};
constexpr auto kTouch = kit_art::PaintBits<W, H>(kTouchRows);

// An upright battery with its cap in row 1, a plus sign in rows 4 to 6 and a minus sign in row 9.
constexpr const char* kBatteryRows[H] = {
    "                        ",
    "          ####          ",
    "       ##########       ",
    "       #        #       ",
    "       #   ##   #       ",
    "       # ###### #       ",
    "       #   ##   #       ",
    "       #        #       ",
    "       #        #       ",
    "       # ###### #       ",
    "       #        #       ",
    "       #        #       ",
    "       ##########       ",
    "                        ",
    "                        ",
    "                        ",
    "                        ",
    "                        ",
};
constexpr auto kBattery = kit_art::PaintBits<W, H>(kBatteryRows);

// A letter i in a ring. Row 5 is left blank inside the ring to part the dot in rows 3 and 4 from
// the stem.
constexpr const char* kVersionRows[H] = {
    "                        ",
    "        #######         ",
    "      ##       ##       ",
    "     #    ##     #      ",
    "    #     ##      #     ",
    "    #            #      ",
    "    #    ###     #      ",
    "    #     ##      #     ",
    "    #     ##      #     ",
    "    #     ##      #     ",
    "     #   ####    #      ",
    "      ##       ##       ",
    "        #######         ",
    "                        ",
    "                        ",
    "                        ",
    "                        ",
    "                        ",
};
constexpr auto kVersion = kit_art::PaintBits<W, H>(kVersionRows);

} // namespace system_toolbar_art

namespace sta = system_toolbar_art;

// The packed bytes have static storage and so outlast any use of these bitmaps. The bitmaps are
// globals with external linkage, and their names must match the header's extern declarations.
// Global initialisers in other source files should not count on them being built already.
KitBitmap gbb_0151Bitmap = KitConstBitmap1(sta::kReset.bytes, sta::W, sta::H, 0x0000);
KitBitmap gbb_0152Bitmap = KitConstBitmap1(sta::kInit.bytes, sta::W, sta::H, 0x0000);
KitBitmap gbb_0153Bitmap = KitConstBitmap1(sta::kContrast.bytes, sta::W, sta::H, 0x0000);
KitBitmap gbb_0154Bitmap = KitConstBitmap1(sta::kPower.bytes, sta::W, sta::H, 0x0000);
KitBitmap gbb_0155Bitmap = KitConstBitmap1(sta::kLang.bytes, sta::W, sta::H, 0x0000);
KitBitmap gbb_0156Bitmap = KitConstBitmap1(sta::kKeyboard.bytes, sta::W, sta::H, 0x0000);
// The definitions follow the order of the grids above, not the numbers in the names: 0207 stands
// between 0156 and 0160. Match a picture by its name, not its position.
KitBitmap gbb_0207Bitmap = KitConstBitmap1(sta::kShift.bytes, sta::W, sta::H, 0x0000);
KitBitmap gbb_0160Bitmap = KitConstBitmap1(sta::kMemory.bytes, sta::W, sta::H, 0x0000);
KitBitmap gbb_0158Bitmap = KitConstBitmap1(sta::kEndScreen.bytes, sta::W, sta::H, 0x0000);
KitBitmap gbb_0159Bitmap = KitConstBitmap1(sta::kTouch.bytes, sta::W, sta::H, 0x0000);
KitBitmap gbb_0208Bitmap = KitConstBitmap1(sta::kBattery.bytes, sta::W, sta::H, 0x0000);
KitBitmap gbb_0161Bitmap = KitConstBitmap1(sta::kVersion.bytes, sta::W, sta::H, 0x0000);
