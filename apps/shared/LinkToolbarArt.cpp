// The Communication screen's toolbar pictures, drawn as pixel grids and
// packed to one bit a pixel so the toolbar button can tint them.
#include "apps/shared/LinkToolbarArt.h"

#include "toolkit/kit/KitArtCanvas.h"

namespace link_toolbar_art {

// Grids, packing and bitmap records share this size. Each grid must have 18 strings of 24
// characters: an extra string does not compile, while a missing one would leave a null pointer at
// the end of the array.
constexpr int W = 24, H = 18;

// The handheld sending: an arrow leaves it.
constexpr const char* kTransmitRows[H] = {
    "                        ",
    " #########              ",
    " #       #              ",
    " # ##### #              ",
    " # #   # #        ##    ",
    " # #   # #         ##   ",
    " # #   # #          ##  ",
    " # ##### #           ## ",
    " #       #  ########### ",
    " #       #  ########### ",
    " # # # # #           ## ",
    " #       #          ##  ",
    " #       #         ##   ",
    " # # # # #        ##    ",
    " #       #              ",
    " #       #              ",
    " #########              ",
    "                        ",
};
// The handheld receiving: an arrow comes in.
constexpr const char* kReceiveRows[H] = {
    "                        ",
    " #########              ",
    " #       #              ",
    " # ##### #              ",
    " # #   # #     ##       ",
    " # #   # #    ##        ",
    " # #   # #   ##         ",
    " # ##### #  ##          ",
    " #       #  ########### ",
    " #       #  ########### ",
    " # # # # #  ##          ",
    " #       #   ##         ",
    " #       #    ##        ",
    " # # # # #     ##       ",
    " #       #              ",
    " #       #              ",
    " #########              ",
    "                        ",
};
// A folder of variables.
constexpr const char* kVariablesRows[H] = {
    "                        ",
    "                        ",
    "  ########              ",
    " #        #             ",
    " ###################### ",
    " #                    # ",
    " #                    # ",
    " #       #   #        # ",
    " #        # #         # ",
    " #         #          # ",
    " #        # #         # ",
    " #       #   #        # ",
    " #                    # ",
    " #                    # ",
    " #                    # ",
    " ###################### ",
    "                        ",
    "                        ",
};

// constexpr forces the packing to happen during compilation. A row of 24 pixels takes 3 bytes, the
// leftmost pixel in the high bit: the top edge of the handheld, ink in columns 1 to 9, becomes 7F
// C0 00.
constexpr auto kTransmit = kit_art::PaintBits<W, H>(kTransmitRows);
constexpr auto kReceive = kit_art::PaintBits<W, H>(kReceiveRows);
constexpr auto kVariables = kit_art::PaintBits<W, H>(kVariablesRows);

} // namespace link_toolbar_art

namespace lta = link_toolbar_art;

// These records stand outside the namespace because the header declares them at global scope;
// moved inside, they would be different variables and users of the header would not link. The
// packed arrays they are built from have static storage, so the bytes stay valid for the whole
// run.
KitBitmap gbLinkTransmit = KitConstBitmap1(lta::kTransmit.bytes, lta::W, lta::H, 0x0000);
KitBitmap gbLinkReceive = KitConstBitmap1(lta::kReceive.bytes, lta::W, lta::H, 0x0000);
KitBitmap gbLinkVariableManager = KitConstBitmap1(lta::kVariables.bytes, lta::W, lta::H, 0x0000);
