/*
 * Compares toolbar pictures pairwise at two levels. One test has the window build its buttons into
 * a tab strip, draws them to the toolkit's screen and reads the pixels back; the other needs no
 * window and compares the bitmaps' raw bytes, so it also covers pictures that are not drawn on the
 * strip.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "MainTestSupport.h"
#include "apps/shared/RUNCASToolbarArt.h"
#include "toolkit/widgets/QDTabbedWindow.h"

namespace main_toolbar_test {

using maintest::MainTest;

// Reads row by row with both edges inclusive, so a rectangle from 0,0 to 23,17 gives 24 * 18 = 432
// values. Faces of different sizes compare as unequal too.
std::vector<uint16_t> PixelsOf(kittest::Toolkit& kit, const KitRect& r) {
    std::vector<uint16_t> out;
    for (int y = r.top; y <= r.bottom; ++y)
        for (int x = r.left; x <= r.right; ++x) out.push_back(kit.At(x, y));
    return out;
}

// Guards against toolbar buttons that all show the same blank face: each
// of Main's six toolbar buttons must draw a picture of its own.
TEST_F(MainTest, ToolbarButtonsDrawDistinctPictures) {
    OpenWindow();
    auto* strip = new QDResizableTabbedWindow(KitRect(0, 0, 319, 35));
    window->uiWindow = strip;
    // AddUI puts the buttons into the window set as uiWindow, so the strip must be assigned first.
    window->AddUI();
    toolkit->pm->Add(strip, 0);
    toolkit->screen->GenerateViewportList(toolkit->pm);
    toolkit->Begin();
    strip->Draw();
    toolkit->End();

    std::vector<std::vector<uint16_t>> faces;
    for (KitThing* b = strip->firstPane->first; b; b = b->next) faces.push_back(PixelsOf(*toolkit, b->fullRect));
    // Without this count an empty pane would pass, as the loops below would compare nothing.
    ASSERT_EQ(faces.size(), 6u);
    for (size_t i = 0; i < faces.size(); ++i)
        for (size_t j = i + 1; j < faces.size(); ++j) EXPECT_NE(faces[i], faces[j]) << "buttons " << i << " and " << j;
    toolkit->pm->Remove(strip, 0);
}

// Guards against two drop-down entries sharing a picture, which only the
// open palette would show.
TEST(MainToolbarArt, EveryPictureDiffers) {
    const KitBitmap* all[] = {
        &gbRunCasApprox,          &gbRunCasRealComplex,   &gbRunCasUnEval,      &gbRunCasSimplify,
        &gbRunCasBaseNone,        &gbRunCasBaseBin,       &gbRunCasBaseOct,     &gbRunCasBaseDec,
        &gbRunCasBaseHex,         &gbRunCasModGraph,      &gbRunCasModYEditor,  &gbRunCasMod3D,
        &gbRunCasMod3DEditor,     &gbRunCasModGeometry,   &gbRunCasModSpread,   &gbRunCasModConicsGraph,
        &gbRunCasModConics,       &gbRunCasModList,       &gbRunCasModVFieldEditor, &gbRunCasModFinancial,
        &gbRunCasModProbability,  &gbRunCasModSolve,      &gbRunCasModSequence, &gbRunCasModVerify,
    };
    // One bit per pixel makes a 24-pixel row 3 bytes; 18 rows give 54.
    const size_t bytes = 3 * 18;
    for (size_t i = 0; i < std::size(all); ++i) {
        ASSERT_EQ(all[i]->bitsPerPixel, 1);
        ASSERT_EQ(all[i]->width, 24);
        ASSERT_EQ(all[i]->height, 18);
        for (size_t j = i + 1; j < std::size(all); ++j)
            EXPECT_NE(std::memcmp(all[i]->data, all[j]->data, bytes), 0) << "pictures " << i << " and " << j;
    }
}

} // namespace main_toolbar_test
