#include <gtest/gtest.h>

#include "WidgetTestSupport.h"
#include "tests/toolkit/kit/KitEditTestSupport.h"
#include "toolkit/kit/KitScreen.h"
#include "toolkit/widgets/QDBitmapCombo.h"

namespace bitmap_combo_tests {

using widgettest::WidgetKit;

const unsigned char kSolid[4] = {0xF0, 0xF0, 0xF0, 0xF0};
KitBitmap gRed = KitConstBitmap1(kSolid, 4, 4, 0xF800);
KitBitmap gGreen = KitConstBitmap1(kSolid, 4, 4, 0x07E0);
KitBitmap gBlue = KitConstBitmap1(kSolid, 4, 4, 0x001F);

// A window that counts its drawings.
class CountingWindow : public KitWindow {
public:
    explicit CountingWindow(const KitRect& r) : KitWindow(r, KitThing::BorderNone) {}
    void Draw() override {
        ++draws;
        KitWindow::Draw();
    }
    int draws = 0;
};

struct PictureKit : WidgetKit {
    QDBitmapCombo* Make(KitBitmap** pictures) {
        window = new CountingWindow(KitRect(0, 50, 319, 400));
        frame->Add(window, 0);
        combo = new QDBitmapCombo(KitRect(20, 100, 219, 249), 5, 0x8000 | KitThing::BorderNone);
        const char* texts[] = {"Solid", "Dash", "Dot", nullptr};
        combo->LoadPromptsAndBitmaps(texts, pictures);
        combo->SetBitmapPos(240, 105);
        window->Add(combo, 1);
        pm->MoveFocusTree(combo);
        Drain();
        window->draws = 0;
        return combo;
    }
    CountingWindow* window = nullptr;
    QDBitmapCombo* combo = nullptr;
};

// Guards the preview: choosing another item redraws the parent once and
// shows the new picture at the chosen place; an unchanged choice does not
// redraw.
TEST(QDBitmapCombo, ChoosingRedrawsTheParentWithTheNewPicture) {
    PictureKit kit;
    KitBitmap* pictures[] = {&gRed, &gGreen, &gBlue, nullptr};
    kit.Make(pictures);
    EXPECT_EQ(kit.combo->CurrentBitmap(), &gRed);
    kit.Paint(kit.window);
    EXPECT_TRUE(kit.Filled(KitRect(240, 105, 243, 108), 0xF800));

    kit.window->draws = 0;
    kitedit::Key(kit, 607);
    EXPECT_EQ(kit.combo->GetSelectedIndex(), 1);
    EXPECT_EQ(kit.window->draws, 1);
    EXPECT_TRUE(kit.Filled(KitRect(240, 105, 243, 108), 0x07E0));

    kitedit::Key(kit, 607);
    kitedit::Key(kit, 607);
    EXPECT_EQ(kit.combo->GetSelectedIndex(), 2);
    EXPECT_EQ(kit.window->draws, 2);
    EXPECT_TRUE(kit.Filled(KitRect(240, 105, 243, 108), 0x001F));
}

// Guards the array bounds and the plain behaviour: without pictures, or
// past the end of a shorter array, nothing is drawn and no extra redraw
// happens; the array is the combo box's own copy.
TEST(QDBitmapCombo, WithoutPicturesActsAsThePlainList) {
    struct Case {
        bool withArray;
        int expectedRedraws;
    };
    for (const Case& c : {Case{false, 0}, Case{true, 1}}) {
        SCOPED_TRACE(c.withArray);
        PictureKit kit;
        KitBitmap* one[] = {&gRed, nullptr};
        kit.Make(c.withArray ? one : nullptr);
        one[0] = &gBlue;
        EXPECT_EQ(kit.combo->bitmaps != nullptr, c.withArray);
        kitedit::Key(kit, 607);
        EXPECT_EQ(kit.combo->GetSelectedIndex(), 1);
        EXPECT_EQ(kit.combo->CurrentBitmap(), nullptr);
        EXPECT_EQ(kit.window->draws, c.expectedRedraws);
        kit.Paint(kit.window);
        EXPECT_EQ(kit.Count(KitRect(240, 105, 243, 108), 0xF800), 0);
        EXPECT_EQ(kit.Count(KitRect(240, 105, 243, 108), 0x001F), 0);
        kitedit::Key(kit, 606);
        EXPECT_EQ(kit.combo->CurrentBitmap(), c.withArray ? &gRed : nullptr);
    }
}

} // namespace bitmap_combo_tests
