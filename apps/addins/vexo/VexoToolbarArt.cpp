// The tutor's toolbar pictures: one-bit, 29 x 24 (the last 31 x 24), each
// the command's short name in small capitals.
#include "apps/addins/vexo/VexoToolbarArt.h"

#include "apps/shared/ToolbarLabel.h"

namespace vexo_toolbar_art {

constexpr int H = 24;

constexpr auto kNewZone = toolbar_art::Label<29, H>("NEW");
constexpr auto kTop = toolbar_art::Label<29, H>("TOP");
constexpr auto kPrev = toolbar_art::Label<29, H>("PREV");
constexpr auto kAnd = toolbar_art::Label<29, H>("AND");
constexpr auto kOr = toolbar_art::Label<29, H>("OR");
constexpr auto kNos = toolbar_art::Label<29, H>("NOS");
constexpr auto kXinR = toolbar_art::Label<31, H>("XINR");

} // namespace vexo_toolbar_art

namespace vta = vexo_toolbar_art;

KitBitmap gbVexoNewZone = KitConstBitmap1(vta::kNewZone.bytes, 29, vta::H, 0x0000);
KitBitmap gbVexoTop = KitConstBitmap1(vta::kTop.bytes, 29, vta::H, 0x0000);
KitBitmap gbVexoPrev = KitConstBitmap1(vta::kPrev.bytes, 29, vta::H, 0x0000);
KitBitmap gbVexoAnd = KitConstBitmap1(vta::kAnd.bytes, 29, vta::H, 0x0000);
KitBitmap gbVexoOr = KitConstBitmap1(vta::kOr.bytes, 29, vta::H, 0x0000);
KitBitmap gbVexoNoSolution = KitConstBitmap1(vta::kNos.bytes, 29, vta::H, 0x0000);
KitBitmap gbVexoXinR = KitConstBitmap1(vta::kXinR.bytes, 31, vta::H, 0x0000);
