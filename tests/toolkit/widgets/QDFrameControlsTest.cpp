// The frame's controls: the toolbar strip's two panes, progress bars,
// simulated taps and menu activation, the frame window's focus and the
// desktop drop target.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/QDClipboard.h"
#include "core/QDString.h"
#include "tests/toolkit/widgets/FrameTestSupport.h"
#include "tests/toolkit/widgets/WidgetTestSupport.h"
#include "toolkit/kit/KitBitmapButton.h"
#include "toolkit/kit/KitMessageQueue.h"
#include "toolkit/widgets/KitMenuBar.h"
#include "toolkit/widgets/KitStatusBar.h"
#include "toolkit/widgets/KitWindowsDropHandler.h"
#include "toolkit/widgets/QDFrameWindow.h"
#include "toolkit/widgets/QDInputSimulation.h"
#include "toolkit/widgets/QDProgressBar.h"
#include "toolkit/widgets/QDTabbedWindow.h"

namespace {

using frametest::FrameKit;

KitThing* toolButton() {
    auto* b = new kittest::Recorder(KitRect(0, 0, 10, 10));
    b->type = 12;
    return b;
}

int childCount(const KitThing* t) {
    int n = 0;
    for (const KitThing* c = t->first; c; c = c->next) ++n;
    return n;
}

// Buttons must fill the first pane up to the arrow and overflow into the
// second, and the arrow must switch panes only when there is a second.
TEST(TabbedToolbar, ButtonsOverflowIntoTheSecondPane) {
    widgettest::WidgetKit kit;
    auto* strip = new QDResizableTabbedWindow(KitRect(0, 28, 319, 63));
    strip->id = 5;
    kit.frame->Add(strip, 0);
    EXPECT_EQ(strip->tabButton->fullRect, KitRect(295, 28, 319, 63));
    for (int k = 0; k < 9; ++k) strip->AddToolbarButton(toolButton(), 0);
    // 41-pixel steps: the seventh button would reach the arrow at 295.
    EXPECT_EQ(childCount(strip->firstPane), 7);
    EXPECT_EQ(childCount(strip->secondPane), 2);
    EXPECT_EQ(strip->activePane, 0);

    kit.Run({KitMessage(SignalType(101), strip, strip->tabButton)});
    EXPECT_EQ(strip->activePane, 1);
    EXPECT_EQ(strip->secondPane->parent, strip);
    EXPECT_EQ(strip->firstPane->parent, nullptr);
    kit.Run({KitMessage(SignalType(101), strip, strip->tabButton)});
    EXPECT_EQ(strip->activePane, 0);
    const auto types = kit.frame->Types();
    ASSERT_EQ(types.size(), 2u);
    EXPECT_EQ(types[0], SignalType(5, 9));
    EXPECT_EQ(types[1], SignalType(5, 10));

    // Wider: everything fits in the first pane and the arrow is disabled.
    KitMessage resize(MsgResize, strip);
    resize.rect = KitRect(0, 28, 500, 63);
    strip->Message(resize);
    EXPECT_EQ(childCount(strip->firstPane), 9);
    EXPECT_EQ(childCount(strip->secondPane), 0);
    EXPECT_EQ(strip->tabButton->greyed, 1);
    EXPECT_EQ(strip->activePane, 0);
}

// With an empty second pane the arrow changes nothing; plain widgets go
// into the first pane and leave it again; cleared panes delete nothing.
TEST(TabbedToolbar, EmptySecondPaneAndPlainWidgets) {
    widgettest::WidgetKit kit;
    auto* strip = new QDTabbedWindow(KitRect(0, 28, 319, 63));
    kit.frame->Add(strip, 0);
    strip->AddToolbarButton(toolButton(), 0);
    strip->Message(KitMessage(SignalType(101), strip));
    EXPECT_EQ(strip->activePane, 0);
    auto* plain = new kittest::Recorder(KitRect(0, 28, 5, 40));
    strip->Add(plain, 0);
    EXPECT_EQ(plain->parent, strip->firstPane);
    strip->Remove(plain, 0);
    EXPECT_EQ(plain->parent, nullptr);
    std::unique_ptr<KitThing> kept(plain);
    KitThing* button = strip->firstPane->first;
    strip->ClearPanes();
    EXPECT_EQ(strip->firstPane->first, nullptr);
    std::unique_ptr<KitThing> owned(button);
    EXPECT_EQ(button->parent, nullptr);
}

// The band behind the toolbar buttons.
TEST(TabbedToolbar, PanelBandPixels) {
    widgettest::WidgetKit kit;
    auto* panel = new QDTabbedPanel(KitRect(0, 28, 100, 63), KitThing::BorderThin);
    kit.frame->Add(panel, 0);
    kit.Begin();
    panel->DrawFrame(1);
    kit.End();
    EXPECT_EQ(kit.At(50, 28), 0x4A8B);
    EXPECT_EQ(kit.At(50, 35), 0x9D77);
    EXPECT_EQ(kit.At(50, 45), 0x9DB8);
    EXPECT_EQ(kit.At(50, 63), 0xCE9B);
}

// The filled part's edge, the percentage and the empty range.
TEST(ProgressBar, FilledPartAndText) {
    kittest::Toolkit kit;
    KitProgressBar bar(KitRect(0, 0, 107, 20), KitThing::BorderNone | KitProgressBar::StylePercent, 0, 200, 50);
    char text[16];
    bar.ValueText(text, sizeof text);
    EXPECT_STREQ(text, "25%");
    KitProgressBar low(KitRect(0, 0, 107, 20), KitThing::BorderNone, 10, 20, 10);
    EXPECT_EQ(low.barRect.right - low.barRect.left + 1, 8);  // at least 8 pixels
    // An empty range is full and reads as 100 %, without a division.
    KitProgressBar empty(KitRect(0, 0, 107, 20), KitThing::BorderNone | KitProgressBar::StylePercent, 5, 5, 5);
    EXPECT_EQ(empty.barRect, empty.clientRect);
    empty.ValueText(text, sizeof text);
    EXPECT_STREQ(text, "100%");
    kit.Begin();
    empty.Draw();
    kit.End();

    // An update that does not move the edge draws nothing.
    const KitRect before = low.barRect;
    low.Update(10, 1);
    low.Update(11, 1);  // (1 x 100) / 10 moves the edge by 10
    EXPECT_NE(low.barRect.right, before.right);
}

// The status-bar progress bar lies over the frame's status bar and is
// forgotten when the frame goes.
TEST(ProgressBar, StatusBarBarComesAndGoesWithTheFrame) {
    auto kit = std::make_unique<FrameKit>();
    AddProgressStatusBar();
    KitThing* bar = kit->pm->FindThingOfType(0);
    (void)bar;
    KitThing* status = kit->base->statusBar;
    ASSERT_NE(status, nullptr);
    QDProgressBar* found = nullptr;
    for (KitThing* t = kit->pm->first; t; t = t->next)
        if (auto* p = dynamic_cast<QDProgressBar*>(t)) found = p;
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->fullRect.top, status->fullRect.top + 1);
    EXPECT_EQ(found->fullRect.right, 320 - 51);
    AddProgressStatusBar();  // a second call adds nothing
    int bars = 0;
    for (KitThing* t = kit->pm->first; t; t = t->next) bars += dynamic_cast<QDProgressBar*>(t) != nullptr;
    EXPECT_EQ(bars, 1);
    UpdateProgressStatusBar(40);
    EXPECT_EQ(found->value, 40);
    kit->pm->Remove(kit->frame, 0);
    delete kit->frame;
    kit->frame = nullptr;
    UpdateProgressStatusBar(60);  // nothing left to update
    RemoveProgressStatusBar();
}

// Without a status bar there is no progress bar.
TEST(ProgressBar, NothingWithoutAStatusBar) {
    kittest::Toolkit kit;
    AddProgressStatusBar();
    EXPECT_EQ(kit.pm->first, nullptr);
}

// Taps made by code: queued in order, clamped into the screen.
TEST(InputSimulation, QueuedAndClampedTaps) {
    kittest::Toolkit kit;
    SimulateClick(KitPoint(10, 20), 1, 0);
    auto queued = kit.Drain();
    ASSERT_EQ(queued.size(), 2u);
    EXPECT_EQ(queued[0].type, MsgPointerDown);
    EXPECT_EQ(queued[1].type, MsgPointerUp);

    KitThing wide(KitRect(-20, 10, 400, 30), 0, KitThing::BorderNone);
    SimulateClick(&wide, KitPoint(-5, 15), 1);
    SimulateClick(&wide, KitPoint(500, 15), 1);
    queued = kit.Drain();
    ASSERT_EQ(queued.size(), 4u);
    EXPECT_EQ(queued[0].point.x, 0);
    EXPECT_EQ(queued[2].point.x, 319);
    SimulateClick(nullptr, KitPoint(10, 900), 1);
    queued = kit.Drain();
    ASSERT_EQ(queued.size(), 2u);
    EXPECT_EQ(queued[0].point.y, 527);
}

KitMenuDescriptionML kSub[] = {
    {"Two", 0xFFFFFFFF, KitMenuIdStyle(702, 0x8000), nullptr},
    {"One", 0xFFFFFFFF, KitMenuIdStyle(701, 0x8000), nullptr},
    {nullptr, 0, 0, nullptr},
};
KitMenuDescriptionML kBar[] = {
    {"Edit", 0xFFFFFFFF, KitMenuIdStyle(700, 0x8000), kSub},
    {nullptr, 0, 0, nullptr},
};

// Activating an item taps the bar entry, then the item in its pull-down.
TEST(InputSimulation, ActivateMenuItemTapsItsWay) {
    widgettest::WidgetKit kit;
    auto* bar = new KitMenuBar(kBar, KitMenuBar::TypeBar);
    kit.frame->Add(bar, 0);
    kit.Drain();
    EXPECT_TRUE(ActivateMenuItem(bar, 702));
    kit.queue->Flush();
    bool chosen = false;
    for (const auto& s : kit.frame->seen) chosen |= s.type == SignalType(702);
    EXPECT_TRUE(chosen);
    EXPECT_FALSE(ActivateMenuItem(bar, 999));
    EXPECT_FALSE(ActivateMenuItem(nullptr, 702));
}

// The frame window hands the focus to its first client child.
TEST(FrameWindow, FocusGoesToTheFirstClientChild) {
    kittest::Toolkit kit;
    auto* w = new QDFrameWindow(KitRect(0, 0, 100, 100), KitThing::BorderNone);
    kit.pm->Add(w, 0);
    auto* holder = new kittest::Recorder(KitRect(10, 10, 80, 80), 0, KitThing::StatusKeepsChildFocus);
    auto* inner = new kittest::Recorder(KitRect(20, 20, 30, 30));
    holder->Add(inner, 0);
    w->Add(holder, 0);
    kit.pm->MoveFocusTree(w);
    kit.queue->Flush();
    w->MoveFocusToFirstClientChild();
    kit.queue->Flush();
    EXPECT_TRUE(holder->status & KitThing::StatusCurrent);

    KitMessage close(MsgClose, w);
    EXPECT_EQ(w->Message(close), 1000);
    kit.queue->Flush();
}

// Dropped text reaches the asker as a text clipboard, without its trailing
// line ends; requests without a slot and oversized texts are refused.
TEST(DropTarget, HandsOverTheDraggedText) {
    FrameKit kit;
    kit.frame->ActivateDropTarget("abc\n\r");
    KitWindowsDropHandler* drop = kit.frame->DropTarget();
    ASSERT_NE(drop, nullptr);
    EXPECT_EQ(drop->parent, kit.frame);
    EXPECT_STREQ(drop->Text(), "abc");

    QDClipboard* slot = new QDTextClipboard("old");
    KitMessage ask(MsgGetDropData, drop);
    ask.pointer = &slot;
    EXPECT_EQ(drop->Message(ask), 0);
    QDString text;
    ASSERT_NE(slot, nullptr);
    slot->AsString(text);
    EXPECT_STREQ(text.Text(), "abc");
    delete slot;

    KitMessage noSlot(MsgGetDropData, drop);
    EXPECT_NE(drop->Message(noSlot), 0);

    EXPECT_TRUE(drop->Activate("\n"));
    EXPECT_STREQ(drop->Text(), "\n");
    const std::string huge(KitWindowsDropHandler::MaxTextLength + 1, 'x');
    EXPECT_FALSE(drop->Activate(huge.c_str()));
    EXPECT_STREQ(drop->Text(), "\n");

    kit.frame->DeactivateDropTarget();
    EXPECT_EQ(drop->parent, nullptr);
    EXPECT_FALSE(drop->IsVisible());
}

} // namespace

#include "toolkit/widgets/KitProgressWindow.h"
#include "toolkit/kit/KitSignal.h"

namespace {

// The progress window is 138 pixels high with its buttons 40 pixels lower
// than a plain message window's; without buttons the bar is inset 28.
TEST(ProgressWindow, SizeButtonsAndBar) {
    kittest::Toolkit kit;
    KitMessageWindow plain("Saving", "Please wait", 0x0020, 0, nullptr, nullptr);
    KitProgressWindow window("Saving", "Please wait", 0x0020, 0, 0x1100, nullptr, nullptr);
    EXPECT_EQ(window.fullRect.Height(), 138);
    auto firstButton = [](KitThing* w) -> KitThing* {
        for (KitThing* c = w->first; c; c = c->next)
            if (c->type == 11 && !(c->status & KitThing::StatusNonClient)) return c;
        return nullptr;
    };
    KitThing* a = firstButton(&plain);
    KitThing* b = firstButton(&window);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ((b->fullRect.top - window.fullRect.top) - (a->fullRect.top - plain.fullRect.top), 40);
    ASSERT_NE(window.progressBar, nullptr);
    EXPECT_EQ(window.progressBar->clientRect.left, window.clientRect.left + 10);

    KitProgressWindow bare("Saving", "Please wait", 0, 0, 0x1100, nullptr, nullptr);
    ASSERT_NE(bare.progressBar, nullptr);
    EXPECT_EQ(bare.progressBar->fullRect.left, bare.clientRect.left + 28);
    EXPECT_EQ(bare.progressBar->fullRect.right, bare.clientRect.right - 28);
}

// Two panes that fit side by side show together, and switching does
// nothing then.
TEST(TabbedToolbar, PanelGroupShowsBothPanesWhenTheyFit) {
    widgettest::WidgetKit kit;
    auto* strip = new QDPanelGroupTabWindow(KitRect(0, 28, 319, 63));
    kit.frame->Add(strip, 0);
    strip->AddPaneButton(toolButton(), 0, 0);
    strip->AddPaneButton(toolButton(), 0, 1);
    strip->ArrangePanelFit();
    EXPECT_EQ(strip->firstPane->parent, strip);
    EXPECT_EQ(strip->secondPane->parent, strip);
    EXPECT_EQ(strip->tabButton->greyed, 1);
    strip->ActivateSecondPane();
    strip->ActivateFirstPane();
    EXPECT_EQ(strip->firstPane->parent, strip);
    EXPECT_EQ(strip->secondPane->parent, strip);
    EXPECT_EQ(strip->activePane, 0);
}

} // namespace
