// The application window base and application windows: set-up commands and
// the settings-changed message, the variable manager's redraw flags,
// counted handles, edit routing, toolbar buttons and the module messages.
#include <gtest/gtest.h>

#include "apps/storage/VariableManager.h"
#include "core/storage/MCSPrimitives.h"
#include "tests/toolkit/widgets/FrameTestSupport.h"
#include "toolkit/kit/KitMessageQueue.h"
#include "toolkit/widgets/KitScrollBar.h"
#include "toolkit/widgets/QDSetupDialogs.h"
#include "toolkit/widgets/QDWindowServices.h"
#include "toolkit/widgets/SystemFlags.h"
#include "toolkit/kit/KitSignal.h"

namespace {

using frametest::FrameKit;
using frametest::TestWindow;

int countQueued(kittest::Toolkit& kit, unsigned short type, unsigned short* data = nullptr) {
    int n = 0;
    for (const KitMessage& m : kit.Drain())
        if (m.type == type) {
            ++n;
            if (data) *data = m.data;
        }
    return n;
}

// A set-up dialog ending with OK announces the change once; a dismissed
// one announces nothing.
TEST(SetupCommands, OkAnnouncesOnceDismissedNever) {
    FrameKit kit;
    // The stand-in in place of the dialogs the program installs.
    const SetupDialogRunner installed = SetSetupDialogRunner(nullptr);
    struct Case {
        unsigned short command;
        int ending;
        int announced;
    };
    const Case cases[] = {
        {1910, 1002, 1}, {1911, 1003, 0}, {1905, 1021, 0}, {1952, 1000, 0},
        {1907, 1002, 1}, {1907, 1001, 0}, {1908, 1008, 1}, {1953, 1005, 0},
    };
    for (const Case& c : cases) {
        SetSetupDialogStandInResult(c.ending);
        kit.Drain();
        kit.base->Message(KitMessage(SignalType(c.command), kit.base));
        unsigned short data = 0;
        EXPECT_EQ(countQueued(kit, 3841, &data), c.announced) << c.command << " ending " << c.ending;
        if (c.announced) {
            EXPECT_EQ(data, c.command);
        }
    }
    SetSetupDialogStandInResult(1003);
    // Through the frame's menu: the frame hands the command to the window.
    SetSetupDialogStandInResult(1002);
    kit.Send(SignalType(1911));
    unsigned short data = 0;
    EXPECT_EQ(countQueued(kit, 3841, &data), 1);
    EXPECT_EQ(data, 1911);
    SetSetupDialogStandInResult(1003);
    SetSetupDialogRunner(installed);
}

// Two announcements in a row leave one message, with the second code.
TEST(SetupCommands, AnnouncementsFold) {
    kittest::Toolkit kit;
    PushSysChangedMessage(1905);
    PushSysChangedMessage(1910);
    unsigned short data = 0;
    EXPECT_EQ(countQueued(kit, 3841, &data), 1);
    EXPECT_EQ(data, 1910);
}

// After the variable manager the redraw flags are the ones from before plus
// those it set, and a change is announced.
TEST(VariableManager, RedrawFlagsKeptAndChangeAnnounced) {
    kittest::Toolkit kit;
    ASSERT_EQ(BMCSInitial(), 0);
    BMCSSetReDrawOff();
    uint32_t before[4] = {0x1, 0, 0, 0x80000000u};
    BMCSWriteReDrawFlag(before);
    VariableManagerRun old = SetVariableManagerRun([] {
        uint32_t during[4];
        BMCSReadReDrawFlag(during);
        EXPECT_EQ(during[0] | during[1] | during[2] | during[3], 0u);  // switched off while it runs
        during[1] = 0x10;
        BMCSWriteReDrawFlag(during);
        return 1000;
    });
    DoVariableManager();
    uint32_t after[4];
    BMCSReadReDrawFlag(after);
    EXPECT_EQ(after[0], 0x1u);
    EXPECT_EQ(after[1], 0x10u);
    EXPECT_EQ(after[3], 0x80000000u);
    unsigned short data = 0;
    EXPECT_EQ(countQueued(kit, 3841, &data), 1);
    EXPECT_EQ(data, 1904);

    // A manager that changes nothing announces nothing.
    SetVariableManagerRun([] { return 1000; });
    DoVariableManager();
    EXPECT_EQ(countQueued(kit, 3841), 0);
    SetVariableManagerRun(old);
    BMCSFreeBlock();
}

// The last handle deletes the window; assigning the same window changes no
// count.
TEST(ModuleWindowHandles, CountedAndSelfAssignmentSafe) {
    kittest::Toolkit kit;
    static int destroyed = 0;
    destroyed = 0;
    struct Counted : QDModuleWindow {
        Counted() : QDModuleWindow(KitRect(0, 0, 50, 50), nullptr, nullptr, nullptr) {}
        ~Counted() override { ++destroyed; }
    };
    auto* w = new Counted;
    PQDModuleWindow first(w);
    {
        PQDModuleWindow second(first);
        EXPECT_EQ(w->referenceCount, 2);
        second = w;
        const PQDModuleWindow& itself = second;
        second = itself;
        EXPECT_EQ(w->referenceCount, 2);
    }
    EXPECT_EQ(destroyed, 0);
    EXPECT_EQ(w->referenceCount, 1);
    first.DeleteQDModuleWindow();
    EXPECT_EQ(destroyed, 1);
    EXPECT_FALSE(first);
}

// An edit command goes to the edit widget that has the input, with the
// window as source; the window's own copy is swallowed.
TEST(ModuleWindowEditRouting, PasteIsRequeuedToTheInputWidget) {
    FrameKit kit;
    auto* edit = new kittest::Recorder(KitRect(10, 100, 100, 120));
    edit->type = 88;
    kit.base->Add(edit, 0);
    kit.pm->inputThing = edit;
    kit.base->Message(KitMessage(MsgPaste, kit.base));
    auto queued = kit.Drain();
    ASSERT_EQ(queued.size(), 1u);
    EXPECT_EQ(queued[0].type, MsgPaste);
    EXPECT_EQ(queued[0].target, edit);
    EXPECT_EQ(queued[0].source, kit.base);

    kit.base->Message(KitMessage(MsgPaste, kit.base, kit.base));
    EXPECT_TRUE(kit.Drain().empty());
    // A toolbar button's paste signal becomes a paste.
    kit.base->Message(KitMessage(16584, kit.base));
    queued = kit.Drain();
    ASSERT_EQ(queued.size(), 1u);
    EXPECT_EQ(queued[0].type, TranslateEditClick(16584));
    kit.pm->inputThing = nullptr;
}

// Toolbar buttons sit side by side, sharing one column.
TEST(WindowBase, ToolbarButtonsLaidOutLeftToRight) {
    kittest::Toolkit kit;
    QDWindow strip(KitRect(20, 28, 300, 63), KitThing::BorderNone);
    auto* a = new kittest::Recorder(KitRect(0, 0, 10, 10));
    auto* b = new kittest::Recorder(KitRect(0, 0, 10, 10));
    a->type = b->type = 12;
    strip.AddToolbarButton(a, 0);
    strip.AddToolbarButton(b, 0);
    EXPECT_EQ(a->type, 30);
    EXPECT_EQ(a->fullRect, KitRect(20, 28, 61, 63));
    EXPECT_EQ(b->fullRect.left - strip.fullRect.left, 41);
    EXPECT_EQ(a->status & KitThing::StatusAcceptsFocus, 0);
}

// The search finds a scroll bar in a grandchild before a later sibling's.
TEST(WindowBase, FindVScrollIsDepthFirst) {
    kittest::Toolkit kit;
    KitWindow root(KitRect(0, 0, 100, 100), KitThing::BorderNone);
    auto* child = new kittest::Recorder(KitRect(0, 0, 50, 50));
    auto* grand = new KitVScroll();
    auto* later = new KitVScroll();
    child->Add(grand, 0);
    root.Add(later, 0);
    root.Add(child, 0);  // in front of the later one
    ASSERT_EQ(root.first, child);
    EXPECT_EQ(FindVScroll(&root), grand);
    EXPECT_EQ(FindVScroll(child), grand);
    EXPECT_EQ(FindVScroll(grand), nullptr);
}

// Error and warning numbers are queued for the frame, one of each.
TEST(ModuleMessages, ErrorAndWarningAreQueued) {
    kittest::Toolkit kit;
    PushErrorMessage(415);
    PushErrorMessage(415);
    PushWarningMessage(12);
    auto queued = kit.Drain();
    ASSERT_EQ(queued.size(), 2u);
    EXPECT_EQ(queued[0].type, 3888);
    EXPECT_EQ(queued[0].data, 415);
    EXPECT_EQ(queued[1].type, 3889);
    EXPECT_TRUE(IsMathInputMessage(KitMessage(61928)));
    EXPECT_FALSE(IsMathInputMessage(KitMessage(62300)));
}

} // namespace

namespace {

// Answers the cursor question with a rectangle of its own.
class CursorChild : public kittest::Recorder {
public:
    using kittest::Recorder::Recorder;
    unsigned short Message(const KitMessage& m) override {
        if (m.type == 61) {
            asked = *static_cast<KitRect*>(m.pointer);
            *static_cast<KitRect*>(m.pointer) = KitRect(20, 30, 25, 40);
            return 1;
        }
        return kittest::Recorder::Message(m);
    }
    KitRect asked;
};

// A child's cursor is asked for with its client rectangle; a hidden child
// is not asked.
TEST(WindowBase, CursorProtocol) {
    kittest::Toolkit kit;
    auto* w = new QDWindow(KitRect(0, 0, 200, 200), KitThing::BorderNone);
    kit.pm->Add(w, 0);
    auto* child = new CursorChild(KitRect(10, 10, 60, 60));
    w->Add(child, 0);
    EXPECT_EQ(w->RequestCursorOnScreen(child), 1);
    EXPECT_EQ(child->asked, child->clientRect);
    child->RemoveStatus(KitThing::StatusVisible);
    EXPECT_EQ(w->RequestCursorOnScreen(child), 0);
    EXPECT_EQ(w->RequestCursorOnScreen(nullptr), 0);
}

// The drag auto-scroll steps only while the pen is in the lowest or top
// eight rows; elsewhere, or with the pen up, its timer stops.
TEST(WindowBase, DragAutoScrollBands) {
    kittest::Toolkit kit;
    auto* w = new QDWindow(KitRect(0, 0, 200, 300), KitThing::BorderNone);
    kit.pm->Add(w, 0);
    auto* bar = new KitVScroll();
    w->Add(bar, 0);
    bar->info = KitScrollInfo{0, 100, 0, 1, 10};
    auto tick = [&](short y, unsigned char pen) {
        kit.queue->SetTimer(w, QDWindow::DragScrollTimer, 5, 5);
        kit.pm->penDown = pen;
        kit.pm->lastPointer = KitPoint(50, y);
        w->Message(KitMessage(MsgTimer, w, nullptr, QDWindow::DragScrollTimer));
        kit.Drain();
        const int timers = kit.queue->TimerCount();
        kit.queue->KillTimer(w, QDWindow::DragScrollTimer);
        return timers;
    };
    EXPECT_EQ(tick(300 - 7, 1), 1);
    EXPECT_EQ(bar->info.current, 1);
    EXPECT_EQ(tick(300 - 8, 1), 0);
    EXPECT_EQ(tick(301, 1), 0);  // below the edge: the unsigned distance is large
    EXPECT_EQ(tick(5, 1), 1);    // top band, above the minimum
    EXPECT_EQ(bar->info.current, 0);
    EXPECT_EQ(tick(5, 1), 0);    // at the minimum
    EXPECT_EQ(tick(300 - 7, 0), 0);
    kit.pm->penDown = 0;
}

// Without a frame the memory error is only asked for by message.
TEST(WindowBase, MemoryErrorWithoutAFrameIsQueued) {
    kittest::Toolkit kit;
    QDWindow::DisplayMemoryError(false);
    auto queued = kit.Drain();
    ASSERT_EQ(queued.size(), 1u);
    EXPECT_EQ(queued[0].type, 3886);
    EXPECT_EQ(queued[0].target, nullptr);
    EXPECT_TRUE(QDWindow::MemoryCheck(1024, true, false));
}

} // namespace
