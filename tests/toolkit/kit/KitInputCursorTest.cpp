#include <gtest/gtest.h>

#include "KitEditTestSupport.h"
#include "toolkit/kit/KitString.h"

namespace kitcursor_tests {

using kitedit::CountColour;
using kitedit::Cursor;
using kitedit::CursorReset;
using kitedit::Ticks;
using kittest::Recorder;
using kittest::Toolkit;

constexpr uint16_t kInk = 0x0000;

// A visible widget over a patterned background: the cursor must put back
// exactly what it covered.
struct Scene {
    CursorReset reset;
    Toolkit kit;
    Recorder* owner = nullptr;
    KitTextInputCursor* cursor = nullptr;

    explicit Scene(KitRect area = KitRect(20, 0, 219, 99)) {
        for (int y = 0; y < 200; ++y)
            for (int x = 0; x < 320; ++x) kit.screen->Pixels()[y * 320 + x] = (uint16_t)(0x1000 + x + y);
        owner = new Recorder(area);
        kit.pm->Add(owner, 0);
        cursor = KitTextInputCursor::Instance();
    }
    void Init(short height, KitInputCursor::ICURType type = KitInputCursor::ICURBar, short inset = 0) {
        KitInputCursor::ICURinfo info;
        info.height = height;
        info.insetLeft = info.insetTop = info.insetRight = info.insetBottom = inset;
        cursor->InitCursor(owner, type, info);
        cursor->enabled = 1;
    }
    uint16_t Background(int x, int y) const { return (uint16_t)(0x1000 + x + y); }
    bool Untouched(const KitRect& r) {
        for (int y = r.top; y <= r.bottom; ++y)
            for (int x = r.left; x <= r.right; ++x)
                if (kit.At(x, y) != Background(x, y)) return false;
        return true;
    }
};

// Guards the shape of the bar and the exact pixels it saves and restores
// while it blinks on its timer.
TEST(KitTextInputCursor, BarDrawsBlinksAndRestoresExactly) {
    Scene s;
    s.Init(20);
    EXPECT_EQ(s.cursor->info.height, 18);
    KitPoint p(50, 10);
    EXPECT_EQ(s.cursor->ActivateCursor(p, 0, -1), 1);
    EXPECT_EQ(s.cursor->cursorRect, KitRect(49, 11, 50, 29));
    EXPECT_EQ(s.cursor->blinkState, KitTextInputCursor::BlinkShown);
    EXPECT_EQ(CountColour(s.kit, KitRect(49, 11, 50, 29), kInk), 2 * 19);
    EXPECT_TRUE(s.Untouched(KitRect(40, 0, 60, 10)));
    EXPECT_TRUE(s.Untouched(KitRect(40, 30, 60, 40)));
    Ticks(s.kit, 8);
    EXPECT_EQ(s.cursor->blinkState, KitTextInputCursor::BlinkShown);
    Ticks(s.kit, 1);
    EXPECT_EQ(s.cursor->blinkState, KitTextInputCursor::BlinkHidden);
    EXPECT_TRUE(s.Untouched(KitRect(40, 0, 60, 40)));
    Ticks(s.kit, 9);
    EXPECT_EQ(CountColour(s.kit, KitRect(49, 11, 50, 29), kInk), 2 * 19);
    s.cursor->DeactivateCursor();
    EXPECT_TRUE(s.Untouched(KitRect(40, 0, 60, 40)));
    Ticks(s.kit, 18);  // an inactive cursor ignores its timer
    EXPECT_TRUE(s.Untouched(KitRect(40, 0, 60, 40)));
}

// Guards the other shapes and the short bar of the math windows.
TEST(KitTextInputCursor, LineDottedAndShortenedShapes) {
    Scene s;
    KitPoint p(60, 20);
    s.Init(12, KitInputCursor::ICURLine);
    ASSERT_EQ(s.cursor->ActivateCursor(p, 0, -1), 1);
    EXPECT_EQ(s.cursor->cursorRect, KitRect(59, 21, 59, 31));
    EXPECT_EQ(CountColour(s.kit, KitRect(55, 15, 65, 40), kInk), 11);
    s.cursor->DeactivateCursor();
    s.Init(12, KitInputCursor::ICURDotted);
    ASSERT_EQ(s.cursor->ActivateCursor(p, 0, -1), 1);
    EXPECT_EQ(s.cursor->cursorRect, KitRect(59, 21, 60, 32));
    const int dots = CountColour(s.kit, KitRect(55, 15, 65, 40), kInk);
    EXPECT_GE(dots, 5);
    EXPECT_LE(dots, 6);
    EXPECT_EQ(CountColour(s.kit, KitRect(59, 15, 59, 40), kInk), 0);
    s.cursor->DeactivateCursor();
    s.Init(20);
    s.cursor->shortened = 1;
    ASSERT_EQ(s.cursor->ActivateCursor(p, 0, -1), 1);
    EXPECT_EQ(CountColour(s.kit, KitRect(59, 21, 60, 39), kInk), 2 * (19 - 8));
    EXPECT_EQ(s.kit.At(59, 24), kInk);
    EXPECT_NE(s.kit.At(59, 23), kInk);
    EXPECT_EQ(s.kit.At(59, 34), kInk);
    EXPECT_NE(s.kit.At(59, 35), kInk);
    s.cursor->DeactivateCursor();
    EXPECT_TRUE(s.Untouched(KitRect(50, 15, 70, 45)));
}

// Guards activation: a disabled or paused cursor does nothing; the clip
// decides with or without overlap; a type without a shape draws nothing.
TEST(KitTextInputCursor, ActivationRules) {
    Scene s(KitRect(20, 0, 219, 30));
    s.Init(20);
    KitPoint p(50, 10);
    s.cursor->enabled = 0;
    EXPECT_EQ(s.cursor->ActivateCursor(p, 0, -1), 0);
    EXPECT_EQ(s.cursor->active, 0);
    s.cursor->enabled = 1;
    KitInputCursor::mbPaused = 1;
    EXPECT_EQ(s.cursor->ActivateCursor(p, 0, -1), 0);
    EXPECT_EQ(s.cursor->active, 0);
    KitInputCursor::mbPaused = 0;
    // The bar reaches row 29 of 30: fully inside.
    EXPECT_EQ(s.cursor->ActivateCursor(p, 0, -1), 1);
    s.cursor->DeactivateCursor();
    KitPoint low(50, 20);
    EXPECT_EQ(s.cursor->ActivateCursor(low, 0, -1), 0);
    EXPECT_EQ(s.cursor->active, 0);
    EXPECT_TRUE(s.Untouched(KitRect(40, 0, 60, 60)));
    EXPECT_EQ(s.cursor->ActivateCursor(low, 1, -1), 1);
    EXPECT_EQ(CountColour(s.kit, KitRect(49, 21, 50, 39), kInk), 2 * 10);  // clipped to the owner
    s.cursor->DeactivateCursor();
    EXPECT_TRUE(s.Untouched(KitRect(40, 0, 60, 60)));
    // Insets narrow the clip.
    s.Init(20, KitInputCursor::ICURBar, 2);
    EXPECT_EQ(s.cursor->ActivateCursor(p, 0, -1), 0);
    s.Init(20);
    s.cursor->cursorType = 7;
    EXPECT_EQ(s.cursor->GetCursorWidth(), -1);
    EXPECT_EQ(s.cursor->ActivateCursor(p, 1, -1), 0);
    EXPECT_EQ(s.cursor->active, 0);
}

// Guards the mend of an activation off the screen: the cursor stays
// inactive, so the blink timer never draws it without saved pixels.
TEST(KitTextInputCursor, OffScreenActivationStaysInactive) {
    Scene s(KitRect(0, 0, 319, 99));
    s.Init(20);
    for (short x : {(short)-1, (short)320}) {
        KitPoint p(x, 10);
        EXPECT_EQ(s.cursor->ActivateCursor(p, 1, -1), 0);
        EXPECT_EQ(s.cursor->active, 0);
        EXPECT_EQ(s.cursor->backgroundSaved, 0);
        Ticks(s.kit, 27);
        EXPECT_TRUE(s.Untouched(KitRect(0, 0, 319, 40)));
    }
    // A cursor whose saved pixels were dropped does not blink back on.
    KitPoint p(100, 10);
    ASSERT_EQ(s.cursor->ActivateCursor(p, 0, -1), 1);
    s.cursor->DeactivateCursor();
    ASSERT_EQ(s.cursor->ActivateCursor(p, 0, -1), 1);
    Ticks(s.kit, 9);  // hidden
    s.cursor->EmptyCapturedBackground();
    Ticks(s.kit, 27);
    EXPECT_TRUE(s.Untouched(KitRect(90, 0, 110, 40)));
}

// Guards scrolling: a paused cursor hides and cannot be activated, and
// comes back exactly shifted.
TEST(KitTextInputCursor, PauseShiftResume) {
    Scene s;
    s.Init(20);
    KitPoint p(50, 10);
    ASSERT_EQ(s.cursor->ActivateCursor(p, 0, -1), 1);
    KitInputCursor::PauseInputCursor();
    EXPECT_EQ(s.cursor->active, 0);
    EXPECT_TRUE(s.Untouched(KitRect(40, 0, 60, 60)));
    KitInputCursor::ShiftInputCursor(0, 12);
    KitInputCursor::ResumeInputCursor(0);
    EXPECT_EQ(KitInputCursor::mbPaused, 0);
    EXPECT_EQ(s.cursor->cursorRect, KitRect(49, 23, 50, 41));
    EXPECT_EQ(CountColour(s.kit, KitRect(49, 23, 50, 41), kInk), 2 * 19);
    EXPECT_TRUE(s.Untouched(KitRect(40, 0, 60, 22)));
    // Shifting while not paused changes nothing.
    KitInputCursor::ShiftInputCursor(5, 5);
    EXPECT_EQ(s.cursor->topPoint, KitPoint(50, 23));
}

// Guards ShowCursor's answers and the owner queries.
TEST(KitTextInputCursor, ShowCursorAndOwnership) {
    Scene s;
    EXPECT_EQ(s.cursor->ShowCursor(1), -1);
    s.Init(20);
    KitPoint p(50, 10);
    ASSERT_EQ(s.cursor->ActivateCursor(p, 0, -1), 1);
    EXPECT_EQ(s.cursor->ShowCursor(1), 1);
    EXPECT_EQ(s.cursor->blinkState, KitTextInputCursor::BlinkShown);
    EXPECT_EQ(s.cursor->ShowCursor(0), 1);
    EXPECT_TRUE(s.Untouched(KitRect(40, 0, 60, 40)));
    EXPECT_EQ(s.cursor->ShowCursor(0), 0);
    EXPECT_EQ(KitInputCursor::IsInputCursorOwner(s.owner), 1);
    EXPECT_EQ(KitInputCursor::IsInputCursorOwnerOrParent(s.kit.pm), 1);
    s.cursor->enabled = 0;
    EXPECT_EQ(KitInputCursor::IsInputCursorOwner(s.owner), 0);
    KitRect clip(1, 2, 3, 4);
    s.cursor->GenerateClipClient(clip);
    EXPECT_EQ(clip, s.owner->clipRect);
    KitInputCursor::ReleaseCursorOwner(s.kit.pm);  // not the owner
    EXPECT_EQ(KitInputCursor::GetCursorOwner(), s.owner);
    KitInputCursor::ReleaseCursorOwner(s.owner);
    EXPECT_EQ(KitInputCursor::GetCursorOwner(), nullptr);
    KitRect untouched(1, 2, 3, 4);
    s.cursor->GenerateClipClient(untouched);
    EXPECT_EQ(untouched, KitRect(1, 2, 3, 4));
}

// Guards the lifetime: the cursor lives as long as one edit control uses
// it, and its destruction stops the timer.
TEST(KitTextInputCursor, LivesAsLongAsItsControls) {
    CursorReset reset;
    Toolkit kit;
    EXPECT_FALSE(KitTextInputCursor::CursorExists());
    auto* a = new KitString(KitRect(10, 10, 109, 35), "a", 1, 0x0100 | KitThing::BorderThin, -1, 0);
    auto* b = new KitString(KitRect(10, 40, 109, 65), "b", 2, 0x0100 | KitThing::BorderThin, -1, 0);
    EXPECT_EQ(KitTextInputCursor::InstanceCount, 2);
    delete a;
    EXPECT_TRUE(KitTextInputCursor::CursorExists());
    EXPECT_EQ(KitTextInputCursor::InstanceCount, 1);
    delete b;
    EXPECT_FALSE(KitTextInputCursor::CursorExists());
    EXPECT_EQ(KitTextInputCursor::InstanceCount, 0);
    // The blink timer runs only while the cursor is shown: a set-up cursor
    // without a place, a switched-off one and a destroyed one keep none.
    KitTextInputCursor::IncrementRefCount();
    EXPECT_EQ(KitTextInputCursor::InstanceCount, 1);
    KitInputCursor::ICURinfo info;
    info.height = 10;
    Cursor()->InitCursor(kit.pm, KitInputCursor::ICURBar, info);
    EXPECT_EQ(kit.queue->TimerCount(), 0);
    Cursor()->enabled = 1;
    KitPoint p(50, 10);
    ASSERT_EQ(Cursor()->ActivateCursor(p, 0, -1), 1);
    EXPECT_EQ(kit.queue->TimerCount(), 1);
    Cursor()->DeactivateCursor();
    EXPECT_EQ(kit.queue->TimerCount(), 0);
    ASSERT_EQ(Cursor()->ActivateCursor(p, 0, -1), 1);
    EXPECT_EQ(kit.queue->TimerCount(), 1);
    Cursor()->DestroyCursor();
    EXPECT_EQ(kit.queue->TimerCount(), 0);
    EXPECT_EQ(Cursor()->blinkState, KitTextInputCursor::BlinkDestroyed);
    EXPECT_EQ(KitInputCursor::GetCursorOwner(), nullptr);
    KitTextInputCursor::DecrementRefCount();
    EXPECT_FALSE(KitTextInputCursor::CursorExists());
}

// Guards the window's scrolling: the cursor of an editing child is paused,
// moved with the content and shown again.
TEST(KitTextInputCursor, FollowsWindowScrolling) {
    Scene s;
    auto* w = new KitWindow(KitRect(0, 120, 319, 319), KitThing::BorderNone);
    auto* child = new Recorder(KitRect(10, 130, 200, 170));
    w->Add(child, 0);
    s.kit.pm->Add(w, 1);
    KitInputCursor::ICURinfo info;
    info.height = 20;
    s.cursor->InitCursor(child, KitInputCursor::ICURBar, info);
    s.cursor->enabled = 1;
    KitPoint p(30, 135);
    ASSERT_EQ(s.cursor->ActivateCursor(p, 0, -1), 1);
    w->MoveClientObjects(0, 20, 1);
    EXPECT_EQ(KitInputCursor::mbPaused, 0);
    EXPECT_EQ(s.cursor->active, 1);
    EXPECT_EQ(s.cursor->cursorRect, KitRect(29, 156, 30, 174));
    EXPECT_EQ(CountColour(s.kit, KitRect(29, 156, 30, 174), kInk), 2 * 19);
}

}  // namespace kitcursor_tests
