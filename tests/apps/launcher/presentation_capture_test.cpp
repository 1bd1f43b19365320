/*
 * Captures the screen into a presentation named "talk" and checks the stored bitmap, the page
 * list, the next page number and the messages shown. The fixture first builds the records for this
 * in the store: setup variables, the list of presentations, and the folder "talk" with its page
 * list and number. The error window and the wait are replaced by functions that return at once,
 * and the error texts gather in one list shared by the tests. SetUp therefore clears that list and
 * the capture lock, and TearDown puts back the flags, the presenter and the wait.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "apps/launcher/AppFrame.h"
#include "apps/launcher/PresentationCapture.h"
#include "apps/system/PresentationRecords.h"
#include "core/storage/ClibList.h"
#include "core/storage/MCSData.h"
#include "core/storage/MCSFolders.h"
#include "core/storage/MCSStore.h"
#include "core/storage/MCSVariables.h"
#include "system/Messages.h"
#include "system/SetupFlags.h"
#include "toolkit/kit/KitTestSupport.h"
#include "toolkit/widgets/ErrorWindow.h"
#include "toolkit/widgets/QDBitmap.h"

namespace presentation_capture_tests {

// The error texts shown, in order.
std::vector<std::string>& shown() {
    // Static because recordError is installed as a plain function and has no fixture object to
    // write to.
    static std::vector<std::string> texts;
    return texts;
}
int recordError(const char*, const char* text, bool) {
    // The list holds std::string, so the text is copied and the caller's buffer need not outlive
    // the call.
    shown().push_back(text);
    return 1002;
}
int noWait(int) { return 1; }

// A presentation window (module type 220) that notes the new-page message.
class PresentationWindow : public QDModuleWindow {
public:
    PresentationWindow(const KitRect& r, QDMainFrame* frame) : QDModuleWindow(r, nullptr, nullptr, frame) {
        type = 220;
    }
    // Counts first and then hands the message on, so the window still reacts as a normal module
    // window.
    unsigned short Message(const KitMessage& m) override {
        if (m.type == 16136)
            ++newPages;
        return QDModuleWindow::Message(m);
    }
    int newPages = 0;
};

struct PageCapture : ::testing::Test {
    void SetUp() override {
        ASSERT_EQ(BMCSInitial(), 0);
        // Saved before any test changes a flag; TearDown copies the same bytes back.
        std::memcpy(savedFlags, GetGSETUP_FLAG_BUFFER(), sizeof savedFlags);
        previousPresenter = SetErrorWindowPresenter(recordError);
        previousWait = SetPageCaptureWait(noWait);
        shown().clear();
        PreCaptFlagInfo(0);
        const unsigned char flags[12] = {};
        ASSERT_EQ(BMCSCreateVariable("@REV3", "StupFLG2", MCS_TYPE_STRING, sizeof flags, flags), 0);
        unsigned char number = 0;
        ASSERT_EQ(BMCSCreateFolder("Presystm", &number), 0);
        // The first byte, 255, is also the number that the "no presentation" case sets; "talk" is
        // chosen further down as number 1.
        const unsigned char none[4] = {255, 0, 0, 0};
        ASSERT_EQ(BMCSCreateVariable("Presystm", "PreFilNo", MCS_TYPE_STRING, 4, none), 0);
        char folder[9] = "Presystm", names[9] = "PreFiles";
        ASSERT_EQ(ClibCreateList(folder, names, 8, 2, MCS_TYPE_STRING), 0);
        ASSERT_EQ(SetPresentationName(1, "talk"), 1);
        MakePresentation(0, 1);
        ASSERT_EQ(SetPresentationNumber(1), 1);
        SetGSETUP_FLAG(GSETUP_HALF_CAPTURE, 0);
    }
    // Also called by hand in the refusal test, where a SetUp follows at once, so each SetUp still
    // has its one TearDown.
    void TearDown() override {
        PreCaptFlagInfo(0);
        SetPageCaptureWait(previousWait);
        SetErrorWindowPresenter(previousPresenter);
        std::memcpy(GetGSETUP_FLAG_BUFFER(), savedFlags, sizeof savedFlags);
        BMCSFreeBlock();
    }
    // "talk" with `pages` pages listed and `next` as the next number.
    static void MakePresentation(int pages, uint16_t next) {
        unsigned char number = 0;
        // The result is not checked because the folder already exists when the "60 pages" case
        // calls this a second time.
        BMCSCreateFolder("talk", &number);
        char folder[9] = "talk", list[9] = "FilKanri";
        // One element more than there are pages, since an empty element ends the list: 0 pages
        // need 1 element, 60 need 61.
        ASSERT_EQ(ClibCreateList(folder, list, 8, static_cast<uint32_t>(pages + 1), MCS_TYPE_STRING), 0);
        // The low byte comes first: 61 is stored as 61, 0, 0, 0 and 300 as 44, 1, 0, 0. NextNumber
        // reads back the first two bytes.
        const unsigned char word[4] = {static_cast<unsigned char>(next), static_cast<unsigned char>(next >> 8), 0, 0};
        ASSERT_EQ(BMCSCreateVariable("talk", "FilNumbr", MCS_TYPE_STRING, 4, word), 0);
    }
    static uint16_t NextNumber() {
        uint16_t next = 0;
        EXPECT_EQ(BMCSReadData("talk", "FilNumbr", 0, 2, &next), 0);
        return next;
    }
    static int Pages() {
        int count = -1;
        EXPECT_EQ(GetPresentationPageCount("talk", &count), 1);
        return count;
    }
    // Black boxes above and below the half-screen line.
    static void PaintScreen(kittest::Toolkit& kit) {
        uint16_t* p = kit.screen->Pixels();
        for (int y = 10; y < 20; ++y)
            for (int x = 5; x < 15; ++x) p[y * 320 + x] = 0x0000;
        for (int y = 300; y < 310; ++y)
            for (int x = 5; x < 15; ++x) p[y * 320 + x] = 0x0000;
    }
    // One bit per pixel, the leftmost in the high bit, rows padded to whole bytes. At width 320 a
    // row is 40 bytes, so pixel (5, 10) is byte 400, mask 0x04.
    static bool Ink(const QDBitmap& b, int x, int y) {
        const auto* bits = static_cast<const unsigned char*>(b.bitmap->data);
        return bits[y * ((b.Width() + 7) / 8) + x / 8] & (0x80 >> (x % 8));
    }

    unsigned char savedFlags[GSETUP_FLAG_COPY_SIZE] = {};
    ErrorWindowPresenter previousPresenter = nullptr;
    SystemWaitFunction previousWait = nullptr;
};

// Guards the page itself: the screen above the status rows is stored as
// "P" + number in black and white, listed, and the number moves on; with
// "Half Screen Capturing" the lower part is white.
TEST_F(PageCapture, AddsTheScreenAsTheNextPage) {
    // Both passes add to the same presentation: the first stores P1, the second P2, which is why
    // two pages are expected after the loop.
    for (int half : {0, 1}) {
        SCOPED_TRACE(half);
        kittest::Toolkit kit;
        PaintScreen(kit);
        SetGSETUP_FLAG(GSETUP_HALF_CAPTURE, half);
        char folder[8] = {}, page[8] = {};
        // Read before the capture, which moves the number on.
        const uint16_t number = NextNumber();
        ASSERT_EQ(GetPrefil(folder, page, 0), 0);
        const std::string name = "P" + std::to_string(number);
        // The buffers hold eight characters with no room for a null after a full-length name, so
        // the lengths are given explicitly.
        EXPECT_EQ(std::string(folder, 4), "talk");
        EXPECT_EQ(std::string(page, name.size()), name);
        EXPECT_EQ(NextNumber(), number + 1);
        char listed[9] = {};
        ASSERT_EQ(GetPresentationPageName("talk", Pages() - 1, listed), 1);
        EXPECT_EQ(std::string(listed), name);
        char after[9] = {};
        ASSERT_EQ(GetPresentationPageName("talk", Pages(), after), 1);
        EXPECT_EQ(after[0], 0) << "an empty element ends the list";
        QDBitmap stored;
        ASSERT_TRUE(stored.MCSRead(name.c_str(), "talk"));
        ASSERT_TRUE(stored.HasPixels());
        EXPECT_EQ(stored.Width(), 320);
        EXPECT_EQ(stored.Height(), 528 - 30);
        EXPECT_TRUE(Ink(stored, 5, 10));
        // Column 15 and row 9 lie just outside the painted box, so a picture shifted by one pixel
        // right or up is noticed.
        EXPECT_FALSE(Ink(stored, 15, 10));
        EXPECT_FALSE(Ink(stored, 5, 9));
        EXPECT_EQ(Ink(stored, 5, 300), half == 0);
        EXPECT_TRUE(shown().empty());
    }
    EXPECT_EQ(Pages(), 2);
}

// Guards the refusals: each shows its message, leaves the presentation as
// it was and clears the capture lock; without a chosen presentation or
// with the lock set nothing is shown at all.
TEST_F(PageCapture, RefusalsLeaveThePresentationAlone) {
    struct Case {
        const char* what;
        void (*arrange)();
        int message; // 0: nothing shown
    };
    const Case cases[] = {
        {"60 pages", [] { BMCSDeleteVariable("talk", "FilKanri"); BMCSDeleteVariable("talk", "FilNumbr");
                          // Both variables are deleted first because MakePresentation expects to
                          // create them anew.
                          MakePresentation(60, 61); }, 436},
        {"locked", [] { BMCSVariableLockOn("talk", "FilNumbr"); }, 357},
        {"no page counter", [] { BMCSDeleteVariable("talk", "FilNumbr"); }, 434},
        {"no presentation", [] { SetPresentationNumber(255); }, 0},
        {"capture lock", [] { PreCaptFlagInfo(1); }, 0},
        {"folder gone", [] { SetPresentationName(1, "gone"); }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Gives each case a fresh store, as the arrangements delete variables, set locks or change
        // the chosen presentation.
        TearDown();
        SetUp();
        kittest::Toolkit kit;
        c.arrange();
        // Counted after the arrangement, so that only a change made by the capture itself can
        // show.
        const int pagesBefore = Pages();
        EXPECT_EQ(GetPrefil(nullptr, nullptr, 0), 1);
        EXPECT_EQ(Pages(), pagesBefore);
        if (c.message) {
            ASSERT_EQ(shown().size(), 1u);
            EXPECT_EQ(shown()[0], GetLang(c.message));
            // Checked only where a message was shown; the "capture lock" case sets the lock
            // itself.
            EXPECT_EQ(PreCaptFlagInfo(255), 0);
        } else {
            EXPECT_TRUE(shown().empty());
        }
        unsigned char type = 0;
        // The range takes in both numbers in use, 1 and 61, so a bitmap left behind by a refused
        // capture would be found.
        for (int n = 0; n < 70; ++n)
            EXPECT_NE(BMCSSearchVariable("talk", ("P" + std::to_string(n)).c_str(), &type, nullptr, nullptr, nullptr), 0);
    }
}

// Guards the host's entry: nothing happens while no presentation is the
// screen-copy target; from the desktop thread an error leaves its window
// open instead of running it (no modal loop may run there); an active
// presentation window is told about the new page.
TEST_F(PageCapture, TheHostCommandCapturesOnlyForAChosenPresentation) {
    {
        kittest::Toolkit kit;
        SetGSETUP_FLAG(GSETUP_SCREEN_COPY_TO, 0);
        // The result is 0 whether or not a page is captured, so the page count has to tell the two
        // apart.
        EXPECT_EQ(LinkHardIcon(), 0);
        EXPECT_EQ(Pages(), 0);
        SetGSETUP_FLAG(GSETUP_SCREEN_COPY_TO, 1);
        EXPECT_EQ(LinkHardIcon(), 0);
        EXPECT_EQ(Pages(), 1);
    }
    {
        kittest::Toolkit kit;
        // Without the recording presenter the real error window is built and can be counted among
        // the presentation's children.
        SetErrorWindowPresenter(nullptr);
        BMCSVariableLockOn("talk", "FilKanri");
        EXPECT_EQ(LinkHardIconFromDesktop(), 1);
        int open = 0;
        for (KitThing* c = kit.pm->first; c; c = c->next)
            open += c->type == KitThing::TypeMessageWindow;
        EXPECT_EQ(open, 1);
        BMCSVariableLockOff("talk", "FilKanri");
        SetErrorWindowPresenter(recordError);
    }
    {
        kittest::Toolkit kit;
        const KitRect whole(0, 0, 319, 527);
        auto* frame = new AppFrame(whole, 8);
        auto* window = new PresentationWindow(QDMainFrame::FullAppRectangle(), frame);
        frame->SetTopWindow(window, true);
        kit.pm->Add(frame, 1);
        kit.Drain();
        // The new-page message is for the active window, so the count below means something only
        // if this one is active.
        ASSERT_EQ(frame->ActiveWindow(), window);
        EXPECT_EQ(LinkHardIcon(), 0);
        KitMessage m;
        // Empties the queue by hand: messages for this window are delivered, the others are
        // dropped.
        while (kit.queue->PopNoIdle(&m))
            if (m.target == window)
                window->Message(m);
        EXPECT_EQ(window->newPages, 1);
    }
}

} // namespace presentation_capture_tests
