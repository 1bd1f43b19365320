/*
 * Checks how QDFile puts an error on the screen, with a presenter function standing in for the
 * real error box. The fixture installs a counting screen, a message queue and a presentation
 * manager as KitThing globals, then swaps in recordErrorBox, which appends each request to
 * gShownBoxes along with the screen's state at that moment. The tests open drawing brackets, call
 * ErrorPopup or ShowErrorWindow, and compare the record with the screen's counters. Record and
 * presenter are global, so each run clears the one and puts the earlier other back.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/streams/QDFile.h"
#include "core/streams/QDFileSystem.h"
#include "core/streams/QDZMCSFileSystem.h"
#include "runtime/ToolkitHostServices.h"
#include "toolkit/kit/KitGlobals.h"
#include "toolkit/kit/KitMessageQueue.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/kit/L16Screen.h"
#include "toolkit/widgets/ErrorWindow.h"

namespace {

// Counts the drawing brackets and the frames handed to the display.
class BracketCountingScreen : public L16Screen {
public:
    explicit BracketCountingScreen(KitRect& r) : L16Screen(r) {}
    using L16Screen::BeginDraw;
    using L16Screen::EndDraw;
    // Counts first and then forwards, so the base class still keeps drawNesting up to date.
    void BeginDraw(KitThing* thing) override {
        ++begins;
        beginThings.push_back(thing);
        L16Screen::BeginDraw(thing);
    }
    void EndDraw() override {
        ++ends;
        L16Screen::EndDraw();
    }
    // Does not forward to the base: a frame is counted here and nothing is copied to a display.
    void MemoryToScreen() override { ++frames; }
    int begins = 0;
    int ends = 0;
    int frames = 0;
    std::vector<KitThing*> beginThings;
};

// What the error box was asked to show, and the screen's state then.
struct ShownBox {
    std::string title;
    std::string text;
    bool errorLayout = false;
    // -1 marks a box shown while no screen was installed, as opposed to 0 for a screen with no
    // bracket open.
    int nesting = -1;
    int frames = -1;
};

std::vector<ShownBox> gShownBoxes;

int recordErrorBox(const char* title, const char* text, bool errorLayout) {
    // The unchecked cast holds because these tests install a BracketCountingScreen or no screen at
    // all.
    auto* screen = static_cast<BracketCountingScreen*>(KitThing::Screen());
    gShownBoxes.push_back({title, text, errorLayout, screen ? screen->drawNesting : -1, screen ? screen->frames : -1});
    return 1002;
}

class ErrorPopupTest : public ::testing::Test {
protected:
    void SetUp() override {
        QD_SetDisplayOrientation(0, 0);
        KitSetVirtualSize(320, 528);
        KitRect r(0, 0, 31, 31);
        screen = std::make_unique<BracketCountingScreen>(r);
        KitThing::SetScreenPtr(screen.get());
        queue = std::make_unique<KitMessageQueue>();
        KitThing::SetMessageQueuePtr(queue.get());
        KitRect pr(0, 0, 31, 31);
        // The manager is made last and deleted first in TearDown, so the screen and the queue
        // outlive it.
        pm = new KitPresentationManager(pr);
        KitThing::SetPresentationManagerPtr(pm);
        gShownBoxes.clear();
        previous = SetErrorWindowPresenter(recordErrorBox);
    }
    void TearDown() override {
        SetErrorWindowPresenter(previous);
        delete pm;
        KitThing::SetPresentationManagerPtr(nullptr);
        KitThing::SetMessageQueuePtr(nullptr);
        queue.reset();
        KitThing::SetScreenPtr(nullptr);
        screen.reset();
    }
    // Opens n brackets in the name of pm, then zeroes the counters so that a test sees just the
    // calls of the code it tries. drawNesting is left alone and stays at n.
    void OpenBrackets(int n) {
        for (int i = 0; i < n; ++i) screen->BeginDraw(pm);
        screen->begins = screen->ends = screen->frames = 0;
        screen->beginThings.clear();
    }

    std::unique_ptr<BracketCountingScreen> screen;
    std::unique_ptr<KitMessageQueue> queue;
    KitPresentationManager* pm = nullptr;
    ErrorWindowPresenter previous = nullptr;
};

TEST_F(ErrorPopupTest, ClosesOpenBracketsForTheBoxAndReopensThem) {
    for (int open : {0, 1, 2}) {
        SCOPED_TRACE(open);
        gShownBoxes.clear();
        OpenBrackets(open);
        QDFile f(new QDFileSystem);
        f.SetCustomErrorMessage("disk full");
        f.ErrorPopup();

        ASSERT_EQ(gShownBoxes.size(), 1u);
        EXPECT_EQ(gShownBoxes[0].nesting, 0);
        // The box is drawn on a screen whose frame has been handed over.
        EXPECT_EQ(gShownBoxes[0].frames, open > 0 ? 1 : 0);
        EXPECT_EQ(screen->ends, open);
        EXPECT_EQ(screen->begins, open);
        EXPECT_EQ(screen->drawNesting, open);
        // Reopening has to name the KitThing that opened the bracket, here pm.
        for (KitThing* t : screen->beginThings) EXPECT_EQ(t, static_cast<KitThing*>(pm));
        // The caller's own closing brackets still balance.
        for (int i = 0; i < open; ++i) screen->EndDraw();
        EXPECT_EQ(screen->drawNesting, 0);
    }
}

TEST_F(ErrorPopupTest, ShowsTheBackEndsMessageUnderErrorTitle) {
    QDFile custom(new QDFileSystem);
    custom.SetCustomErrorMessage("disk full");
    QDFile typed(new QDZMCSFileSystem(0, true));
    typed.SetErrorFlag(QDFile::ErrUnknownType);
    QDFile clean(new QDFileSystem);
    QDFile none;

    custom.ErrorPopup();
    typed.ErrorPopup();
    // ErrorPopup shows a box even with no error set or no back end, just with empty text.
    // ShowErrorWindow differs: without a back end it shows none.
    clean.ErrorPopup();
    none.ErrorPopup();

    ASSERT_EQ(gShownBoxes.size(), 4u);
    EXPECT_EQ(gShownBoxes[0].text, "disk full");
    EXPECT_EQ(gShownBoxes[1].text, "Unknown Data Type");
    EXPECT_EQ(gShownBoxes[2].text, "");
    EXPECT_EQ(gShownBoxes[3].text, "");
    for (const ShownBox& b : gShownBoxes) {
        EXPECT_EQ(b.title, "ERROR!");
        EXPECT_TRUE(b.errorLayout);
    }
    // Showing the error leaves it set.
    EXPECT_EQ(typed.GetErrorCode(), QDFile::ErrUnknownType);
    EXPECT_TRUE(typed.ErrCodeIsLangNo());
}

TEST_F(ErrorPopupTest, ShowErrorWindowLeavesTheBracketsAlone) {
    OpenBrackets(1);
    QDFile f(new QDZMCSFileSystem(0, true));
    f.SetErrorFlag(QDFile::ErrDataError);
    f.ShowErrorWindow();
    QDFile none;
    none.ShowErrorWindow();

    ASSERT_EQ(gShownBoxes.size(), 1u);
    EXPECT_EQ(gShownBoxes[0].title, "ERROR!");
    EXPECT_EQ(gShownBoxes[0].text, "Data ERROR!");
    EXPECT_TRUE(gShownBoxes[0].errorLayout);
    // Nesting 1 means the box came up inside the bracket that is still open, where ErrorPopup
    // would have closed it first.
    EXPECT_EQ(gShownBoxes[0].nesting, 1);
    EXPECT_EQ(screen->ends, 0);
    EXPECT_EQ(screen->begins, 0);
    screen->EndDraw();
}

TEST(ErrorPopup, WorksWithoutAScreen) {
    gShownBoxes.clear();
    const ErrorWindowPresenter previous = SetErrorWindowPresenter(recordErrorBox);
    QDFile f(new QDFileSystem);
    f.SetCustomErrorMessage("x");
    f.ErrorPopup();
    // Restored before the assertions, because a failing ASSERT_EQ leaves the function and
    // recordErrorBox would stay installed for later tests.
    SetErrorWindowPresenter(previous);
    ASSERT_EQ(gShownBoxes.size(), 1u);
    EXPECT_EQ(gShownBoxes[0].text, "x");
}

} // namespace
