// The System application's toolbar pictures, drawn as pixel grids and
// packed to one bit a pixel so the toolbar button can tint them.
#include "apps/system/sysapp/SystemToolbarArt.h"

#include "toolkit/kit/KitArtCanvas.h"

namespace system_toolbar_art {

constexpr int W = 24, H = 18;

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
constexpr auto kReset = kit_art::PaintBits<W, H>(kResetRows);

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

KitBitmap gbSysReset = KitConstBitmap1(sta::kReset.bytes, sta::W, sta::H, 0x0000);
KitBitmap gbSysInit = KitConstBitmap1(sta::kInit.bytes, sta::W, sta::H, 0x0000);
KitBitmap gbSysContrast = KitConstBitmap1(sta::kContrast.bytes, sta::W, sta::H, 0x0000);
KitBitmap gbSysPower = KitConstBitmap1(sta::kPower.bytes, sta::W, sta::H, 0x0000);
KitBitmap gbSysLang = KitConstBitmap1(sta::kLang.bytes, sta::W, sta::H, 0x0000);
KitBitmap gbSysKeyboard = KitConstBitmap1(sta::kKeyboard.bytes, sta::W, sta::H, 0x0000);
KitBitmap gbSysShift = KitConstBitmap1(sta::kShift.bytes, sta::W, sta::H, 0x0000);
KitBitmap gbSysMemory = KitConstBitmap1(sta::kMemory.bytes, sta::W, sta::H, 0x0000);
KitBitmap gbSysEndScreen = KitConstBitmap1(sta::kEndScreen.bytes, sta::W, sta::H, 0x0000);
KitBitmap gbSysTouch = KitConstBitmap1(sta::kTouch.bytes, sta::W, sta::H, 0x0000);
KitBitmap gbSysBattery = KitConstBitmap1(sta::kBattery.bytes, sta::W, sta::H, 0x0000);
KitBitmap gbSysVersion = KitConstBitmap1(sta::kVersion.bytes, sta::W, sta::H, 0x0000);
