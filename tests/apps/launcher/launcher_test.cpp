#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "MessageWindowUser.h"
#include "apps/geometry/GeometryModuleWindow.h"
#include "apps/graph-app/GraphEditorWindow.h"
#include "apps/graph-app/GraphWindow.h"
#include "apps/graph-app/ReplaceModuleWindow.h"
#include "apps/launcher/AppFrame.h"
#include "apps/launcher/AppStartFunctions.h"
#include "apps/launcher/IconMenuRecord.h"
#include "apps/launcher/IconPageWindow.h"
#include "apps/launcher/IconScreen.h"
#include "apps/launcher/LauncherState.h"
#include "apps/launcher/MenuIcons.h"
#include "apps/launcher/PlainModuleWindow.h"
#include "apps/launcher/QDNamedBitmapButton.h"
#include "core/storage/MCSStore.h"
#include "core/storage/MCSVariables.h"
#include "mathedit/keyboard/QDKeyboardInstance.h"
#include "runtime/AppTable.h"
#include "runtime/CalculatorHooks.h"
#include "runtime/CalculatorUtilizer.h"
#include "toolkit/kit/KitBitmapButton.h"
#include "toolkit/kit/KitTestSupport.h"
#include "toolkit/widgets/KitMenu.h"
#include "toolkit/widgets/QDMainFrame.h"
#include "toolkit/kit/KitSignal.h"

namespace launcher_test {

struct AddIns {
    static inline int vexo = 0;
    static inline int quarkel = 0;
};

// A launcher on a fresh main memory and toolkit, with no restart pending,
// so that a page change or a start shows as the chosen application.
class Launcher : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(BMCSInitial(), 0);
        saved = calculatorHooks();
        AddIns::vexo = AddIns::quarkel = 0;
        calculatorHooks().checkExistVexo2 = [] { return AddIns::vexo; };
        calculatorHooks().checkExistQuarkel = [] { return AddIns::quarkel; };
        InitIconPage();
        launcherState() = LauncherState();
        TheCalculatorUtilizer().CancelRestart();
        ChooseApplication(0);
    }
    void TearDown() override {
        calculatorHooks() = saved;
        TheCalculatorUtilizer().CancelRestart();
        ChooseApplication(0);
        launcherState() = LauncherState();
        BMCSFreeBlock();
    }

    // Builds the launcher as its start function does, then forgets the
    // restart its layout may have asked for.
    IconScreen* Start(kittest::Toolkit& kit) {
        KitAppInitialize_ICONMENU(kit.pm);
        kit.Drain();
        for (KitThing* c = kit.pm->first; c; c = c->next)
            if (auto* s = dynamic_cast<IconScreen*>(c))
                return s;
        return nullptr;
    }
    static bool RestartAsked() { return TheCalculatorUtilizer().IsRestartPending(); }
    static KitMessage Pen(unsigned short type, int x, int y) {
        KitMessage m(type);
        m.point = KitPoint(static_cast<short>(x), static_cast<short>(y));
        return m;
    }
    // A swipe on the strip from x0 to x1 along y = 300.
    static void Swipe(IconPageWindow* strip, int x0, int x1) {
        strip->Message(Pen(MsgPointerDown, x0, 300));
        strip->Message(Pen(MsgPointerMove, (x0 + x1) / 2, 300));
        strip->Message(Pen(MsgPointerMove, x1, 300));
        strip->Message(Pen(MsgPointerUp, x1, 300));
    }

    CalculatorHooks saved;
};

// Guards the page layout: the icon count per page, the columns and the
// page on which each icon lies, upright and sideways.
TEST_F(Launcher, SeventeenIconsMakeTwoPagesUprightAndSideways) {
    {
        kittest::Toolkit kit;
        IconScreen* screen = Start(kit);
        ASSERT_NE(screen, nullptr);
        MenuIcons* grid = screen->Grid();
        EXPECT_EQ(grid->IconCount(), 17);
        EXPECT_EQ(grid->Columns(), 2);
        EXPECT_EQ(launcherState().max_page, 1);
        EXPECT_EQ(launcherState().one_page_appli_num, 11);
        EXPECT_FALSE(RestartAsked());
        // Main spans both columns; icon 10 is the last of page 0, icon 11
        // the first of page 1, one screen width to the right.
        EXPECT_EQ(grid->Icon(0)->fullRect, KitRect(0, 44, 319, 110));
        EXPECT_EQ(grid->Icon(10)->fullRect, KitRect(159, 434, 319, 500));
        EXPECT_EQ(grid->Icon(11)->fullRect, KitRect(320, 44, 480, 110));
        EXPECT_EQ(grid->Icon(16)->fullRect, KitRect(479, 200, 639, 266));
        EXPECT_EQ(grid->Icon(0)->AppIndex(), 0);
        EXPECT_EQ(grid->Icon(16)->AppIndex(), 16);
        // "Main" is one line; the spreadsheet's name has two.
        EXPECT_EQ(grid->Icon(0)->LineCount(), 1);
        EXPECT_STREQ(grid->Icon(0)->Line(0), "Main");
        EXPECT_EQ(grid->Icon(3)->LineCount(), 2);
        EXPECT_EQ(grid->PageWindow()->Indicator()->fullRect, KitRect(130, 507, 190, 527));
        // The launcher is drawn: the title strip and an icon tile.
        EXPECT_NE(kit.At(30, 80), 0xFFFF);
    }
    {
        launcherState() = LauncherState();
        kittest::Toolkit kit(528, 320);
        KitSetVirtualSize(528, 320);
        QD_SetDisplayOrientation(1, 0);
        IconScreen* screen = Start(kit);
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(screen->Grid()->Columns(), 3);
        EXPECT_EQ(launcherState().one_page_appli_num, 11);
        EXPECT_EQ(screen->Grid()->Icon(10)->fullRect.top, 34 + 3 * 65 + 5 - 1);
        EXPECT_GE(screen->Grid()->Icon(11)->fullRect.left, 528);
        QD_SetDisplayOrientation(0, 0);
        KitSetVirtualSize(320, 528);
    }
}

// Guards the swipe thresholds: more than 20 pixels changes the page by a
// restart, 11 to 20 slide back, 10 or less is a tap; no page past the ends.
TEST_F(Launcher, SwipesChangeThePageOnlyPastTwentyPixelsAndWithinThePages) {
    struct Case {
        int page, x0, x1;
        int pageAfter;
        bool restart;
    };
    const Case cases[] = {
        {0, 200, 179, 1, true},   // 21 to the left: next page
        {0, 200, 185, 0, false},  // 15: slides back
        {0, 200, 192, 0, false},  // 8: a tap
        {0, 100, 200, 0, false},  // right on page 0: nothing
        {1, 200, 100, 1, false},  // left on the last page: nothing
        {1, 100, 121, 0, true},   // 21 to the right: previous page
    };
    for (const Case& c : cases) {
        TheCalculatorUtilizer().CancelRestart();
        launcherState() = LauncherState();
        launcherState().icon_page = c.page;
        kittest::Toolkit kit;
        IconScreen* screen = Start(kit);
        ASSERT_NE(screen, nullptr);
        TheCalculatorUtilizer().CancelRestart();
        ChooseApplication(0);
        Swipe(screen->Grid()->PageWindow(), c.x0, c.x1);
        EXPECT_EQ(launcherState().icon_page, c.pageAfter) << c.page << " " << c.x0 << "->" << c.x1;
        EXPECT_EQ(RestartAsked(), c.restart) << c.page << " " << c.x0 << "->" << c.x1;
        EXPECT_EQ(launcherState().stripOffset, c.restart ? launcherState().stripOffset : 0);
        EXPECT_EQ(GetCurrentApplication(), 0);
        EXPECT_EQ(launcherState().swaipping, 0);
    }
}

// Guards the indicator taps: the other page's half changes the page, the
// current page's half does nothing.
TEST_F(Launcher, TappingThePageIndicatorChoosesItsPage) {
    kittest::Toolkit kit;
    IconScreen* screen = Start(kit);
    IconPageWindow* strip = screen->Grid()->PageWindow();
    strip->Message(Pen(MsgPointerDown, 140, 515));
    strip->Message(Pen(MsgPointerUp, 140, 515));
    EXPECT_EQ(launcherState().icon_page, 0);
    EXPECT_FALSE(RestartAsked());
    strip->Message(Pen(MsgPointerDown, 180, 515));
    strip->Message(Pen(MsgPointerUp, 180, 515));
    EXPECT_EQ(launcherState().icon_page, 1);
    EXPECT_TRUE(RestartAsked());
    EXPECT_EQ(launcherState().restart_flag, 1);
}

// Guards the icon's tap against a slide: a press that slides more than 10
// pixels releases the icon without starting its application.
TEST_F(Launcher, ATapStartsTheApplicationASlideDoesNot) {
    kittest::Toolkit kit;
    IconScreen* screen = Start(kit);
    QDNamedBitmapButton* graph = screen->Grid()->Icon(4);  // Graph&Table, application 5
    ASSERT_EQ(graph->AppIndex(), 4);
    const KitPoint p(static_cast<short>(graph->fullRect.left + 30), static_cast<short>(graph->fullRect.top + 30));
    graph->Message(Pen(MsgPointerDown, p.x, p.y));
    EXPECT_EQ(graph->Index(), 1);
    graph->Message(Pen(MsgPointerMove, p.x, p.y + 12));
    EXPECT_EQ(graph->Index(), 0);
    graph->Message(Pen(MsgPointerUp, p.x, p.y + 12));
    EXPECT_FALSE(RestartAsked());
    EXPECT_EQ(GetCurrentApplication(), 0);

    graph->Message(Pen(MsgPointerDown, p.x, p.y));
    graph->Message(Pen(MsgPointerUp, p.x + 3, p.y));
    EXPECT_TRUE(RestartAsked());
    EXPECT_EQ(GetCurrentApplication(), 5);
}

// Guards the pressed look, drawn only at an icon's first press: pen down
// shows the darker tile one pixel lower, a slide away the normal one again,
// and a second press the same darker tile.
TEST_F(Launcher, APressedIconShowsItsDarkerTileUntilThePenSlidesAway) {
    kittest::Toolkit kit;
    IconScreen* screen = Start(kit);
    struct Case {
        int icon;
        uint16_t tile, pressed;
    };
    const Case cases[] = {{0, 0x1A7F, 0x11D7}, {4, 0xD8E7, 0xA0A5}};  // Main (the wide icon), Graph&Table
    for (const Case& c : cases) {
        SCOPED_TRACE(c.icon);
        QDNamedBitmapButton* icon = screen->Grid()->Icon(c.icon);
        const int left = icon->fullRect.left + 1, top = icon->fullRect.top + 1;
        const KitPoint p(static_cast<short>(left + 30), static_cast<short>(top + 30));
        EXPECT_EQ(kit.At(left + 8, top + 5), c.tile);
        for (int press = 0; press < 2; ++press) {
            icon->Message(Pen(MsgPointerDown, p.x, p.y));
            ASSERT_EQ(icon->Index(), 1);
            EXPECT_EQ(kit.At(left + 8, top + 10), c.pressed);
            EXPECT_NE(kit.At(left + 8, top + 5), c.tile) << "the tile moved down a pixel";
            EXPECT_EQ(kit.At(left + 8, top + 6), c.pressed);
            icon->Message(Pen(MsgPointerMove, p.x, p.y + 12));
            EXPECT_EQ(kit.At(left + 8, top + 10), c.tile);
            EXPECT_EQ(kit.At(left + 8, top + 5), c.tile);
            icon->Message(Pen(MsgPointerUp, p.x, p.y + 12));
        }
    }
    EXPECT_FALSE(RestartAsked());
}

// Guards the table choice: with only the algebra tutor present, Vexo 2
// takes the place after System; with both add-ins the physics one comes
// first; the add-ins' icons go to page 1.
TEST_F(Launcher, AddInsExtendTheGridInTheirTableOrder) {
    struct Case {
        int vexo, quarkel, count, lastApp;
    };
    for (const Case& c : {Case{1, 0, 18, 18}, Case{0, 1, 18, 17}, Case{1, 1, 19, 18}}) {
        AddIns::vexo = c.vexo;
        AddIns::quarkel = c.quarkel;
        launcherState() = LauncherState();
        kittest::Toolkit kit;
        IconScreen* screen = Start(kit);
        ASSERT_EQ(screen->Grid()->IconCount(), c.count);
        QDNamedBitmapButton* last = screen->Grid()->Icon(c.count - 1);
        EXPECT_EQ(last->id, c.lastApp + 1) << c.vexo << c.quarkel;
        EXPECT_EQ(last->fullRect.left, 320 + (c.count - 12) % 2 * 159) << "on page 1";
    }
}

// Guards the re-layout: a per-page count that differs from the stored one
// asks for one restart and adds the screen without drawing it.
TEST_F(Launcher, ADifferentPerPageCountRestartsOnceWithoutDrawing) {
    launcherState().one_page_appli_num = 5;
    kittest::Toolkit kit;
    KitAppInitialize_ICONMENU(kit.pm);
    EXPECT_EQ(launcherState().one_page_appli_num, 11);
    EXPECT_EQ(launcherState().restart_flag, 1);
    EXPECT_TRUE(RestartAsked());
    EXPECT_EQ(kit.At(30, 80), 0xFFFF) << "not drawn";

    // The next start keeps the count and draws.
    TheCalculatorUtilizer().CancelRestart();
    kittest::Toolkit again;
    KitAppInitialize_ICONMENU(again.pm);
    EXPECT_EQ(launcherState().restart_flag, 0);
    EXPECT_FALSE(RestartAsked());
    EXPECT_NE(again.At(30, 80), 0xFFFF);
}

// Guards the resize to a tall window: every icon fits, the indicator goes
// out of sight and there is one page.
TEST_F(Launcher, ATallResizeFitsOnePage) {
    kittest::Toolkit kit(320, 1000);
    IconScreen* screen = Start(kit);
    KitSetVirtualSize(320, 1000);
    KitMessage resized(MsgParentResized, screen);
    screen->Message(resized);
    EXPECT_EQ(launcherState().max_page, 0);
    EXPECT_EQ(launcherState().icon_page, 0);
    EXPECT_GT(screen->Grid()->PageWindow()->Indicator()->fullRect.top, 1000);
    EXPECT_LT(screen->Grid()->Icon(16)->fullRect.right, 320);
    KitSetVirtualSize(320, 528);
}

// Guards the launcher record: 12 bytes of type 78 in "@REV3", the three
// fields little-endian, the spare value kept unless given.
TEST_F(Launcher, TheRecordIsTwelveLittleEndianBytes) {
    kittest::Toolkit kit;
    IconScreen* screen = Start(kit);
    EXPECT_FALSE(IconScreenMCS::CheckMCS());
    screen->Grid()->SaveDispInfo(0x01020304);
    unsigned char* data = nullptr;
    uint32_t size = 0;
    unsigned char type = 0;
    ASSERT_EQ(BMCSSearchVariable("@REV3", "ICONMENP", &type, nullptr, &data, &size), 0);
    EXPECT_EQ(type, 78);
    ASSERT_EQ(size, 12u);
    EXPECT_EQ(std::vector<unsigned char>(data, data + 12),
              (std::vector<unsigned char>{0, 0, 0, 0, 0, 0, 0, 0, 4, 3, 2, 1}));
    screen->Grid()->SaveDispInfo(-1);
    IconScreenMCS loaded;
    EXPECT_EQ(loaded.value, 0x01020304);
}

// Guards the popup: a pen in the "MENU" prompt opens it, elsewhere closes
// it, and its device-only items answer with the hardware-only message.
TEST_F(Launcher, TheMenuPromptOpensThePopup) {
    kittest::Toolkit kit;
    launchertest::MessageWindowUser::button = 1002;
    launchertest::MessageWindowUser::answered = 0;
    SetKitIdleHandler(launchertest::MessageWindowUser::Press);
    IconScreen* screen = Start(kit);
    screen->Message(Pen(MsgPointerDown, 20, 10));
    ASSERT_NE(screen->Popup(), nullptr);
    EXPECT_EQ(screen->Popup()->parent, kit.pm);
    EXPECT_EQ(launcherState().need_redraw, 1);
    screen->Message(Pen(MsgPointerDown, 200, 200));
    EXPECT_EQ(screen->Popup(), nullptr);
    screen->Message(KitMessage(41, screen));
    ASSERT_NE(screen->Popup(), nullptr);
    screen->Message(KitMessage(SignalType(312), screen));
    EXPECT_EQ(screen->Popup(), nullptr);
    EXPECT_EQ(launchertest::MessageWindowUser::answered, 1) << "the hardware-only message";
}

// ---- application frames ---------------------------------------------------------

class Frames : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(BMCSInitial(), 0); }
    void TearDown() override {
        ChooseApplication(0);
        QDKeyboardInstance::Destroy();
        BMCSFreeBlock();
    }
    static PlainModuleWindow* P(QDModuleWindow* w) { return dynamic_cast<PlainModuleWindow*>(w); }
    // The frame of any application (the interactive documents' frame is
    // its own class).
    static QDMainFrame* MainFrameOf(kittest::Toolkit& kit) {
        for (KitThing* c = kit.pm->first; c; c = c->next)
            if (auto* f = dynamic_cast<QDMainFrame*>(c))
                return f;
        return nullptr;
    }
    static AppFrame* FrameOf(kittest::Toolkit& kit) {
        for (KitThing* c = kit.pm->first; c; c = c->next)
            if (auto* f = dynamic_cast<AppFrame*>(c))
                return f;
        return nullptr;
    }
    static std::vector<unsigned> Ids(const KitMenuDescriptionML* table) {
        std::vector<unsigned> ids;
        for (; table && table->idStyle; ++table)
            ids.push_back(KitMenuRecordStyle(table->idStyle) == 0x0100 ? 0u : KitMenuRecordId(table->idStyle));
        return ids;
    }
};

// Guards the start pattern: every application gets its frame over the
// whole screen with its windows in the stated halves.
TEST_F(Frames, EachApplicationStartsItsFrameAndWindows) {
    for (int app = 1; app < kAppCount; ++app) {
        kittest::Toolkit kit;
        gAppTable[app](kit.pm);
        QDMainFrame* frame = MainFrameOf(kit);
        ASSERT_NE(frame, nullptr) << app;
        EXPECT_EQ(frame->fullRect, KitRect(0, 0, 319, 527));
        ASSERT_NE(frame->BaseWindow(), nullptr) << app;
        const bool two = app == 5 || app == 6 || app == 10 || app == 11 || app == 13;
        EXPECT_EQ(frame->BottomWindow() != nullptr, two) << app;
        if (app == 11) {
            // The differential-equation graph below its equation editor.
            EXPECT_EQ(frame->BaseWindow()->fullRect, QDMainFrame::BottomAppRectangle());
            ASSERT_NE(frame->TopWindow(), nullptr);
            EXPECT_EQ(frame->TopWindow()->ModuleType(), 235);
        } else if (two)
            EXPECT_EQ(frame->BaseWindow()->fullRect, QDMainFrame::TopAppRectangle()) << app;
        else
            EXPECT_EQ(frame->BaseWindow()->fullRect, QDMainFrame::FullAppRectangle()) << app;
        if (two) {
            EXPECT_EQ(frame->BottomWindow()->fullRect, QDMainFrame::BottomAppRectangle()) << app;
        }
        // Picture Plot alone queues its graph command, once.
        const std::vector<KitMessage> queued = kit.Drain();
        const auto graphCommands = std::count_if(queued.begin(), queued.end(),
                                                 [](const KitMessage& m) { return m.type == 42264; });
        EXPECT_EQ(graphCommands, app == 8 ? 1 : 0) << app;
    }
    kittest::Toolkit kit;
    KitAppInitialize_GRAPHT(kit.pm);
    AppFrame* graph = FrameOf(kit);
    EXPECT_EQ(graph->BaseWindow()->ModuleType(), 208);
    EXPECT_EQ(graph->BottomWindow()->ModuleType(), 204);
    EXPECT_EQ(graph->ActiveWindow(), graph->BaseWindow());
    EXPECT_NE(dynamic_cast<GraphEditorWindow*>(graph->BaseWindow()), nullptr) << "the graph editor opens first";
}

// Guards the application menu: the fixed items around the window entries,
// in table order, the keyboard message by application, and no window
// entries for the frames that have none.
TEST_F(Frames, ApplicationMenusHoldTheirWindowEntries) {
    const KitMenuDescriptionML* stat = AppFrameSpecOf(3).menu;
    ASSERT_NE(stat, nullptr);
    EXPECT_EQ(stat[0].textNumber, 39u);
    EXPECT_EQ(KitMenuRecordId(stat[0].idStyle), 1900);
    EXPECT_EQ(Ids(stat[0].subMenu),
              (std::vector<unsigned>{3845, 0, 46, 0, 0, 0, 1907, 1950, 1952, 1953, 1910, 1911, 0, 1905, 1904}));
    EXPECT_EQ(stat[0].subMenu[2].textNumber, 51u);
    EXPECT_EQ(stat[0].subMenu[4].textNumber, 1711u);
    EXPECT_EQ(Ids(stat[0].subMenu[4].subMenu), (std::vector<unsigned>{3204, 204, 203, 212}));
    const KitMenuDescriptionML* main = AppFrameSpecOf(1).menu;
    EXPECT_EQ(main[0].subMenu[2].textNumber, 984u);
    EXPECT_EQ(KitMenuRecordId(main[0].subMenu[4].idStyle), 203);
    EXPECT_EQ(main[0].subMenu[4].subMenu, nullptr);
    EXPECT_EQ(Ids(AppFrameSpecOf(9).menu[0].subMenu),
              (std::vector<unsigned>{3845, 0, 46, 0, 1907, 1950, 1952, 1953, 1910, 1911, 0, 1905, 1904}));
    EXPECT_EQ(AppFrameSpecOf(2).menu, nullptr) << "eZettel's menu is its own";
    // The frames without a menu of their own show the standard one, in the
    // same order.
    EXPECT_EQ(Ids(QDMainFrame::StandardMenu()[0].subMenu),
              (std::vector<unsigned>{3845, 0, 46, 0, 1907, 1950, 1952, 1953, 1910, 1911, 0, 1905, 1904}));
}

// Guards the frames' own commands: Statistics opens 3002 for Graph, the
// numeric solver leaves 204 to its base, slider removal reaches both
// windows, and the program's editor item only shows the editor.
TEST_F(Frames, FramesHandleTheirWindowCommands) {
    {
        kittest::Toolkit kit;
        KitAppInitialize_STAT(kit.pm);
        AppFrame* frame = FrameOf(kit);
        frame->Message(KitMessage(SignalType(204), frame, nullptr, 204));
        auto* statGraph = dynamic_cast<GraphWindow*>(frame->ActiveWindow());
        ASSERT_NE(statGraph, nullptr);
        EXPECT_EQ(statGraph->windowKind, 3002) << "the statistics graph window";
        frame->Message(KitMessage(SignalType(212), frame, nullptr, 212));
        EXPECT_EQ(frame->ActiveWindow()->ModuleType(), 212);
    }
    {
        kittest::Toolkit kit;
        KitAppInitialize_NUMSOLVE(kit.pm);
        AppFrame* frame = FrameOf(kit);
        frame->Message(KitMessage(SignalType(204), frame, nullptr, 204));
        // Not the frame's own command: the solver window opens the graph.
        EXPECT_EQ(frame->ActiveWindow()->ModuleType(), 204);
        frame->Message(KitMessage(SignalType(203), frame, nullptr, 203));
        EXPECT_EQ(frame->ActiveWindow()->ModuleType(), 203);
    }
    {
        // The conics frame over two stand-ins, which record what reaches them.
        kittest::Toolkit kit;
        auto* frame = new AppFrame(KitRect(0, 0, 319, 527), 10);
        auto* top = new PlainModuleWindow(QDMainFrame::TopAppRectangle(), frame, 10, 211);
        frame->SetTopWindow(top, true);
        frame->SetBaseWindow(top);
        frame->SetBottomWindow(new PlainModuleWindow(QDMainFrame::BottomAppRectangle(), frame, 10, 3001), true);
        kit.pm->Add(frame, 1);
        EXPECT_EQ(frame->Message(KitMessage(71, frame)), 0);
        EXPECT_EQ(P(frame->BaseWindow())->LastFrameMessage(), 72);
        EXPECT_EQ(P(frame->BottomWindow())->LastFrameMessage(), 72);
        EXPECT_EQ(AppFrame::DestroySlider(nullptr), 0);
    }
    {
        kittest::Toolkit kit;
        KitAppInitialize_PROGRAM(kit.pm);
        AppFrame* frame = FrameOf(kit);
        EXPECT_EQ(frame->BaseWindow()->ModuleType(), 213);
        frame->Message(KitMessage(SignalType(501), frame, nullptr, 501));
        kit.queue->Flush();
        ASSERT_NE(frame->ActiveWindow(), nullptr);
        EXPECT_EQ(frame->ActiveWindow()->ModuleType(), 214) << "the loader opens the editor";
        frame->Message(KitMessage(SignalType(501), frame, nullptr, 501));
        EXPECT_EQ(frame->ActiveWindow()->ModuleType(), 214) << "the editor stays";
        frame->Message(KitMessage(SignalType(504), frame, nullptr, 504));
        EXPECT_EQ(frame->ActiveWindow()->ModuleType(), 203);
    }
    {
        kittest::Toolkit kit;
        KitAppInitialize_GEOMETRY(kit.pm);
        AppFrame* frame = FrameOf(kit);
        // The geometry window itself, which takes the frame's forwarded
        // command (16632) as an unbuilt command: nothing changes.
        auto* geometry = dynamic_cast<GeometryModuleWindow*>(frame->BaseWindow());
        ASSERT_NE(geometry, nullptr);
        EXPECT_EQ(frame->Message(KitMessage(SignalType(1913), frame, nullptr, 1913)), 0);
        EXPECT_EQ(frame->BaseWindow(), geometry);
    }
}

} // namespace launcher_test
