/*
 * Checks a window's title bar and the choice of the buttons that Enter and Esc click. The title
 * tests build a real title inside a recording frame, feed it pen messages through the toolkit's
 * queue and then read the frame's list of requests, so nothing is really closed, moved or resized.
 * The key tests build panels or bare trees of buttons, let KitActionKeys pick from them and count
 * the signals that reach the panel. Clicks take effect through the queue, so it has to be flushed
 * before a result is read.
 */
#include <gtest/gtest.h>

#include <vector>

#include "KitTestSupport.h"
#include "system/Messages.h"
#include "toolkit/kit/KitActionKeys.h"
#include "toolkit/kit/KitBitmapButton.h"
#include "toolkit/kit/KitTextButton.h"
#include "toolkit/kit/KitTitle.h"
#include "toolkit/widgets/KitMenu.h"
#include "toolkit/kit/KitSignal.h"

namespace kittitle_tests {

using kittest::Pen;
using kittest::Recorder;
using kittest::Toolkit;

// A decorated window that records the requests its title sends instead of
// acting on them.
class Frame : public KitWindow {
public:
    Frame(const KitRect& r, unsigned short style) : KitWindow(r, style) {}
    unsigned short Message(const KitMessage& m) override {
        // Returning 0 here keeps these five requests from KitWindow, so the frame outlives a close
        // and a test can go on clicking. Everything else must still reach the base class for the
        // frame to work as a window.
        if (m.type == MsgClose || m.type == 26 || m.type == 27 || m.type == 28 || m.type == MsgBeginMove) {
            requests.push_back(m.type);
            if (m.type == MsgBeginMove) moveData = m.data;
            return 0;
        }
        return KitWindow::Message(m);
    }
    std::vector<unsigned short> requests;
    unsigned short moveData = 0;
};

struct TitleKit : Toolkit {
    // Each call adds a new frame and leaves the earlier ones in place, so titles from earlier
    // calls stay usable. The member frame follows the newest one only, and its requests start
    // empty.
    KitTitle* Make(unsigned short titleStyle, unsigned short frameStyle = KitThing::BorderThick,
                   const char* caption = "Main") {
        frame = new Frame(KitRect(0, 0, 319, 200), frameStyle);
        pm->Add(frame, 0);
        auto* t = new KitTitle(caption, titleStyle);
        frame->Add(t, 0);
        Begin();
        frame->Draw();
        End();
        // Throws away what building and drawing queued, so that a later Run starts with the test's
        // own messages.
        Drain();
        return t;
    }
    void Run(std::initializer_list<KitMessage> messages) {
        // The elements of an initializer_list are const, so each is copied to a local whose
        // address can be pushed. All are queued before the one Flush, so a position that depends
        // on an earlier click needs a separate Run.
        for (KitMessage m : messages) queue->Push(&m);
        queue->Flush();
    }
    Frame* frame = nullptr;
};

// Guards the title's geometry: its place in a thick-bordered parent and the
// right-side buttons with the client edge before them.
TEST(KitTitle, PlacesItselfAndItsButtons) {
    TitleKit kit;
    KitTitle* t = kit.Make(KitTitle::StyleCloseButton);
    // Corners are inclusive: rows 4 to 34 make 31, the same height as rows 0 to 30 in the thin
    // frame below.
    EXPECT_EQ(t->fullRect, KitRect(4, 4, 316, 34));
    EXPECT_EQ(t->type, 2);
    EXPECT_EQ(t->GetFont(), KitTextThing::GetDefaultFont(1));
    ASSERT_NE(t->closeButton, nullptr);
    EXPECT_EQ(t->closeButton->fullRect, KitRect(289, 8, 312, 31));
    // The client ends 4 columns before the leftmost button: 289 - 4 = 285 here, and 265 - 4 = 261
    // with the size buttons.
    EXPECT_EQ(t->clientRect.right, 285);
    EXPECT_TRUE(t->closeButton->status & KitThing::StatusNonClient);
    EXPECT_FALSE(t->closeButton->status & KitThing::StatusAcceptsFocus);

    KitTitle* sized = kit.Make(KitTitle::StyleSizeButtons);
    // The size buttons are 25 columns wide and touch: minimise covers 265 to 289 and maximise
    // starts at 290.
    EXPECT_EQ(sized->maximizeButton->fullRect, KitRect(290, 4, 314, 28));
    EXPECT_EQ(sized->minimizeButton->fullRect, KitRect(265, 4, 289, 28));
    EXPECT_EQ(sized->clientRect.right, 261);
    KitTitle* thin = kit.Make(0, KitThing::BorderThin);
    EXPECT_EQ(thin->fullRect, KitRect(0, 0, 319, 30));
}

// Guards the strip's look: the stated gradient rows and columns, and a
// caption clipped before the first right-side button.
TEST(KitTitle, DrawsTheGradientAndClipsTheCaption) {
    TitleKit kit;
    KitTitle* t = kit.Make(KitTitle::StyleCloseButton, KitThing::BorderThick,
                           "A caption far too long for the strip of this title bar, it goes on");
    const short L = 4, T = 4, R = 316, B = 34;
    struct Px {
        int x, y;
        uint16_t c;
    };
    // Points are given as offsets from the strip's edges. On row T + 15 the values rise inwards
    // from the right edge: 0x1082, 0x3186, 0x4A49, 0x5ACB.
    const Px px[] = {{L + 1, T, 0x0841},       {L + 5, T + 1, 0xA514},  {L + 1, T + 1, 0x0841}, {L, T + 1, 0x1082}, {L + 40, T + 2, 0x18C3},
                     {L + 40, T + 3, 0x2104},  {L + 40, T + 9, 0x5ACB}, {L + 1, T + 6, 0x3186}, {L + 2, T + 8, 0x4A49},
                     {L + 3, T + 20, 0x5ACB},  {L + 40, B, 0x18C3},     {L + 40, B - 1, 0x2945}, {R, T + 15, 0x1082},
                     {R - 1, T + 15, 0x3186},  {R - 2, T + 15, 0x4A49}, {R - 3, T + 15, 0x5ACB}, {L + 6, T + 15, 0x6B4D}};
    for (const Px& p : px) EXPECT_EQ(kit.At(p.x, p.y), p.c) << p.x << "," << p.y;
    int rightmostWhite = -1;
    // Column 288 is the last one scanned because the close button starts at 289, and its pixels
    // must not count as caption.
    for (int y = T + 2; y < B - 1; ++y)
        for (int x = L; x < 289; ++x)
            if (kit.At(x, y) == 0xFFFF) rightmostWhite = std::max(rightmostWhite, x);
    // The lower bound is needed as well: with no caption drawn, rightmostWhite would stay -1 and
    // pass the upper bound alone. 285 is the client's right edge.
    EXPECT_GT(rightmostWhite, 250);
    EXPECT_LE(rightmostWhite, 285);
    EXPECT_EQ(t->colors[2], 0xFFFF);
}

// Guards the requests: a press on the strip starts moving the window, and
// the buttons ask it to close, maximise or minimise.
TEST(KitTitle, ButtonsAndStripBecomeRequests) {
    TitleKit kit;
    KitTitle* t = kit.Make(KitTitle::StyleCloseButton | KitTitle::StyleSizeButtons);
    // Only the press is sent, which shows that the move request does not wait for the release.
    kit.Run({Pen(MsgPointerDown, 100, 15)});
    ASSERT_EQ(kit.frame->requests.size(), 1u);
    EXPECT_EQ(kit.frame->requests[0], MsgBeginMove);
    EXPECT_EQ(kit.frame->moveData, 0x80);
    kit.Run({Pen(MsgPointerUp, 100, 15)});
    // The centres come from the live rectangles, as the geometry test does not pin the places of
    // all three buttons together.
    const KitPoint close = t->closeButton->fullRect.Center();
    const KitPoint max = t->maximizeButton->fullRect.Center();
    const KitPoint min = t->minimizeButton->fullRect.Center();
    kit.Run({Pen(MsgPointerDown, close.x, close.y), Pen(MsgPointerUp, close.x, close.y),
             Pen(MsgPointerDown, max.x, max.y), Pen(MsgPointerUp, max.x, max.y), Pen(MsgPointerDown, min.x, min.y),
             Pen(MsgPointerUp, min.x, min.y)});
    // Comparing the whole list also proves that the release on the strip added nothing and that
    // each click made exactly one request, 26 for maximise and 27 for minimise.
    EXPECT_EQ(kit.frame->requests, (std::vector<unsigned short>{MsgBeginMove, MsgClose, 26, 27}));
    // Handed straight to the title, without a click or the queue: the value 1010 leads to request
    // 28.
    t->Message(KitMessage(16296, t, nullptr, 1010));
    EXPECT_EQ(kit.frame->requests.back(), 28);
}

// Guards the system menu: it opens under the strip, its "Close" entry
// becomes a close request, and entries without buttons are greyed.
TEST(KitTitle, SystemMenuOpensAndChooses) {
    TitleKit kit;
    KitTitle* t = kit.Make(KitTitle::StyleSystemMenu);
    ASSERT_NE(t->systemMenu, nullptr);
    ASSERT_NE(t->systemButton, nullptr);
    EXPECT_EQ(t->systemButton->fullRect, KitRect(6, 6, 28, 28));
    // The numbers select texts through GetLang, and entries are found by their text. This title
    // has neither a close button nor size buttons, so all three entries exist but are disabled.
    for (int message : {40, 170, 171}) {
        KitMenuButton* entry = t->systemMenu->FindButton(GetLang(message));
        ASSERT_NE(entry, nullptr) << message;
        EXPECT_FALSE(entry->style & KitMenuButton::MenuStyleEnabled);
    }
    KitTitle* full = kit.Make(KitTitle::StyleSystemMenu | KitTitle::StyleCloseButton);
    kit.Run({Pen(MsgPointerDown, 15, 15), Pen(MsgPointerUp, 15, 15)});
    // The menu has a parent only while it is open, so the parent pointer serves as the open test
    // throughout.
    ASSERT_NE(full->systemMenu->parent, nullptr);
    EXPECT_EQ(full->systemMenu->fullRect.left, 4);
    EXPECT_EQ(full->systemMenu->fullRect.top, 34 + 2);
    KitMenuButton* close = full->systemMenu->FindButton("Close");
    ASSERT_NE(close, nullptr);
    EXPECT_TRUE(close->style & KitMenuButton::MenuStyleEnabled);
    // Read only after the first click has opened and placed the menu.
    const KitPoint c = close->fullRect.Center();
    kit.Run({Pen(MsgPointerDown, c.x, c.y), Pen(MsgPointerUp, c.x, c.y)});
    EXPECT_EQ(kit.frame->requests, (std::vector<unsigned short>{MsgClose}));
    EXPECT_EQ(full->systemMenu->parent, nullptr);
    // A press on the strip closes an open menu.
    kit.Run({Pen(MsgPointerDown, 15, 15), Pen(MsgPointerUp, 15, 15)});
    // Opening it a second time shows that choosing an entry detaches the menu but does not delete
    // it.
    ASSERT_NE(full->systemMenu->parent, nullptr);
    kit.Run({Pen(MsgPointerDown, 150, 15), Pen(MsgPointerUp, 150, 15)});
    EXPECT_EQ(full->systemMenu->parent, nullptr);
}

// Guards SizeToParent's repairs and the menu operations that need a menu.
TEST(KitTitle, SizeToParentPutsMaximiseBackAndMenusAreOptional) {
    TitleKit kit;
    KitTitle* t = kit.Make(KitTitle::StyleSystemMenu | KitTitle::StyleSizeButtons);
    t->maximizeButton->id = 1010;
    t->maximizeButton->SetBitmap(nullptr);
    // The entry has to be fetched before its text changes, since the search goes by text and
    // "Maximize" would no longer match.
    KitMenuButton* max = t->systemMenu->FindButton("Maximize");
    ASSERT_NE(max, nullptr);
    max->DataSet(GetLang(172));
    max->id = 1010;
    // Has to undo all the changes above: id and bitmap on the button, text and id on the menu
    // entry. The entry is changed in place, so max stays valid.
    t->SizeToParent();
    EXPECT_EQ(t->maximizeButton->id, 1008);
    EXPECT_NE(t->maximizeButton->bitmap, nullptr);
    EXPECT_STREQ(max->GetText(), "Maximize");
    EXPECT_EQ(max->id, 1008);
    // The entry with a null name ends the table.
    KitMenuDescription replacement[] = {{"Only", KitMenuIdStyle(1000, 0x8000), nullptr}, {nullptr, 0, nullptr}};
    t->AssignMenu(replacement);
    ASSERT_NE(t->systemMenu->FindButton("Only"), nullptr);
    KitTitle* plain = kit.Make(KitTitle::StyleCloseButton);
    // Without a system menu the call has no effect and does not create one.
    plain->AssignMenu(replacement);
    EXPECT_EQ(plain->systemMenu, nullptr);
    plain->RemoveCloseButton();
    EXPECT_EQ(plain->closeButton, nullptr);
    // The close button was the title's only child, so removing it leaves the child list empty.
    EXPECT_EQ(plain->first, nullptr);
}

// ---- Enter and Esc ----------------------------------------------------------------

struct KeysKit : Toolkit {
    // A visible panel holding buttons of the given ids, in child order.
    Recorder* Panel(std::initializer_list<unsigned short> ids) {
        panel = new Recorder(KitRect(0, 0, 319, 300));
        pm->Add(panel, 0);
        short x = 2;
        for (unsigned short id : ids) {
            auto* b = new KitTextButton(KitRect(x, 200, (short)(x + 40), 230), "b", id, 0x8000, 0xFFFF);
            // Appending keeps the children in the order of the ids, which decides between equal
            // weights. Each button is 41 columns wide, so they start at 2, 47 and 92.
            panel->AddToEnd(b, 0);
            x = (short)(x + 45);
        }
        Drain();
        return panel;
    }
    // A click reaches the panel as a queued signal, hence the flush. The count covers the panel's
    // whole life, so a second click reads as 2.
    int Clicks(unsigned short id) {
        queue->Flush();
        return panel->Count(SignalType(id));
    }
    static KitMessage Key(unsigned short key) { return KitMessage(MsgKeyDown, nullptr, nullptr, key); }
    Recorder* panel = nullptr;
};

// Guards the weights of the standard ids.
TEST(KitActionKeys, WeightsOfTheStandardIds) {
    // Positive weights compete for Enter and negative ones for Esc; the one furthest from 0 wins,
    // and 0 stands for neither. Ids outside the standard range also give 0.
    const std::pair<short, int> table[] = {{1000, -1}, {1001, 0},  {1002, 5},   {1003, -4},  {1004, 2},
                                           {1005, -2}, {1006, 4},  {1007, -3},  {1008, 0},   {1019, 0},
                                           {1020, 999}, {1021, -999}, {1022, 1}, {1023, 3}, {1024, 0},
                                           {1025, 0},  {999, 0},   {-1, 0}};
    for (auto [id, weight] : table) EXPECT_EQ(LookupWeight(id), weight) << id;
}

// Guards the choice of the two buttons and the once-until-reset rule.
TEST(KitActionKeys, EnterAndEscClickTheChosenButtons) {
    KeysKit kit;
    struct Case {
        std::vector<unsigned short> ids;
        unsigned short enter, esc;
    };
    // With 1006, 1007 and 1003 the weights are 4, -3 and -4, so Esc goes to 1003 although 1007
    // comes first. An esc of 0 means that no button qualifies.
    const Case cases[] = {
        {{1002, 1003}, 1002, 1003},
        {{1006, 1007, 1003}, 1006, 1003},
        {{1002, 1021, 1020}, 1020, 1021},
        {{1022}, 1022, 0},
        {{1000, 1023}, 1023, 1000},
    };
    for (const Case& c : cases) {
        Recorder* panel = nullptr;
        // Panel takes an initializer_list, which cannot be built from a vector, so the lengths are
        // spelled out. The default branch reads three ids, so a case must hold one to three.
        switch (c.ids.size()) {
        case 1: panel = kit.Panel({c.ids[0]}); break;
        case 2: panel = kit.Panel({c.ids[0], c.ids[1]}); break;
        default: panel = kit.Panel({c.ids[0], c.ids[1], c.ids[2]}); break;
        }
        KitActionKeys keys;
        keys.FindKeys(panel);
        ASSERT_NE(keys.enterButton, nullptr);
        EXPECT_EQ(keys.enterButton->id, c.enter);
        EXPECT_EQ(keys.escButton ? keys.escButton->id : 0, c.esc);
        EXPECT_TRUE(keys.DoActionKey(KeysKit::Key(13)));
        EXPECT_EQ(kit.Clicks(c.enter), 1);
        EXPECT_FALSE(keys.DoActionKey(KeysKit::Key(13)));  // once until reset
        // Enter is already used up here, yet Esc still works: each key has its own used state.
        EXPECT_EQ(keys.DoActionKey(KeysKit::Key(27)), c.esc != 0);
        if (c.esc) { EXPECT_EQ(kit.Clicks(c.esc), 1); }
        keys.ResetKeyPushedStatus();
        EXPECT_TRUE(keys.DoActionKey(KeysKit::Key(13)));
        EXPECT_EQ(kit.Clicks(c.enter), 2);
        EXPECT_FALSE(keys.DoActionKey(KitMessage(MsgKeyUp, nullptr, nullptr, 13)));
        EXPECT_FALSE(keys.DoActionKey(KeysKit::Key(65)));
        kit.pm->Delete(panel, 0);
    }
}

// Guards the walk: depth-first, the first of equal weights wins, earlier
// finds stay, and a decided search stops.
TEST(KitActionKeys, WalkOrderAndEarlierFinds) {
    KeysKit kit;
    Recorder* panel = kit.Panel({1002, 1002});
    KitActionKeys keys;
    keys.FindKeys(panel);
    EXPECT_EQ(keys.enterButton, panel->first);
    // A nested button is met before a later sibling of its container.
    auto* box = new Recorder(KitRect(0, 0, 100, 100));
    auto* nested = new KitTextButton(KitRect(0, 0, 40, 30), "n", 1020, 0x8000, 0xFFFF);
    box->Add(nested, 0);
    auto* root = new Recorder(KitRect(0, 0, 200, 200));
    root->AddToEnd(box, 0);
    root->AddToEnd(new KitTextButton(KitRect(50, 0, 90, 30), "e", 1020, 0x8000, 0xFFFF), 0);
    root->AddToEnd(new KitTextButton(KitRect(100, 0, 140, 30), "x", 1021, 0x8000, 0xFFFF), 0);
    KitActionKeysVisitor v;
    // The tree holds both extremes, 999 and -999, so the result is true; a null tree gives false.
    EXPECT_TRUE(v.CompareTree(root));
    EXPECT_EQ(v.highest, nested);
    EXPECT_FALSE(KitActionKeysVisitor().CompareTree(nullptr));
    KitActionKeys later;
    // This button weighs 5 and the tree offers 999, but a button that is already set is kept. Only
    // the empty Esc place is filled.
    later.enterButton = panel->first;
    later.FindKeys(root);
    EXPECT_EQ(later.enterButton, panel->first);
    EXPECT_EQ(later.escButton->id, 1021);
    // The root was never added to the toolkit, so the test deletes it, and does so last because
    // later.escButton points into it.
    delete root;
}

// Guards a hidden button: the key is not handled but counts as used.
TEST(KitActionKeys, HiddenButtonUsesTheKey) {
    KeysKit kit;
    Recorder* panel = kit.Panel({1002});
    KitActionKeys keys;
    keys.FindKeys(panel);
    keys.enterButton->status &= (unsigned short)~KitThing::StatusVisible;
    EXPECT_FALSE(keys.DoActionKey(KeysKit::Key(13)));
    keys.enterButton->status |= KitThing::StatusVisible;
    // The button is visible again, but the failed attempt has used the key, so only a reset makes
    // Enter work.
    EXPECT_FALSE(keys.DoActionKey(KeysKit::Key(13)));
    EXPECT_EQ(kit.Clicks(1002), 0);
    keys.ResetKeyPushedStatus();
    EXPECT_TRUE(keys.DoActionKey(KeysKit::Key(13)));
    EXPECT_EQ(kit.Clicks(1002), 1);
}

} // namespace kittitle_tests
