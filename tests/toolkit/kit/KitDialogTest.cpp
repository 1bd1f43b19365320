#include <gtest/gtest.h>

#include <vector>

#include "KitTestSupport.h"
#include "toolkit/kit/KitBitmapButton.h"
#include "toolkit/kit/KitDecoratedWindow.h"
#include "toolkit/kit/KitDialog.h"
#include "toolkit/kit/KitTextButton.h"
#include "toolkit/kit/KitTitle.h"
#include "toolkit/widgets/KitComboBox.h"
#include "toolkit/kit/KitSignal.h"

namespace kitdialog_tests {

using kittest::Pen;
using kittest::Recorder;
using kittest::Toolkit;

constexpr unsigned short kOk = 1002, kCancel = 1003;

// A child of a given thing type and height, standing in for a decoration.
Recorder* Strip(unsigned char type, short height) {
    auto* r = new Recorder(KitRect(0, 0, 99, (short)(height - 1)));
    r->type = type;
    r->status = (unsigned short)((r->status | KitThing::StatusNonClient) & ~KitThing::StatusAcceptsFocus);
    return r;
}

// The widget that a non-modal dialog reports to.
class Owner : public KitWindow {
public:
    explicit Owner(const KitRect& r) : KitWindow(r, KitThing::BorderNone) {}
    unsigned short Message(const KitMessage& m) override {
        if (m.type == MsgDialogResult) {
            results.push_back(m.data);
            sources.push_back(m.source);
            return 0;
        }
        return KitWindow::Message(m);
    }
    std::vector<unsigned short> results;
    std::vector<KitThing*> sources;
};

// A dialog that tells when it is deleted.
class Watched : public KitDialog {
public:
    Watched(const KitRect& r, const char* title, KitThing* owner, bool* gone)
        : KitDialog(r, title, owner, KitThing::BorderNone), deleted(gone) {}
    ~Watched() override { *deleted = true; }
    bool* deleted;
};

struct DialogKit : Toolkit {
    // A frame with an owner window, and a dialog with "OK" and "Cancel" on it.
    Watched* Open(bool withOwner, const char* title = "Ask") {
        owner = new Owner(KitRect(0, 0, 319, 527));
        pm->Add(owner, 0);
        dialog = new Watched(KitRect(20, 100, 299, 299), title, withOwner ? owner : nullptr, &gone);
        dialog->AddButtons(0x20 | 0x400, 0);
        owner->Add(dialog, 1);
        queue->Flush();
        return dialog;
    }
    void Push(KitMessage m) { queue->Push(&m); }
    void PushKey(unsigned short key) {
        KitMessage m(MsgKeyDown);
        m.SetKeyMessage(key);
        Push(m);
    }
    void PushClick(unsigned short id) {
        const KitPoint c = dialog->Find(id, 1)->clientRect.Center();
        Push(Pen(MsgPointerDown, c.x, c.y));
        Push(Pen(MsgPointerUp, c.x, c.y));
    }
    Owner* owner = nullptr;
    Watched* dialog = nullptr;
    bool gone = false;
};

// Guards the client area against decorations counted twice or never given
// back: a new decoration takes its height, one added again does not, a
// removed one returns it, and a fresh layout counts each present one once.
TEST(KitDecoratedWindow, DecorationsShrinkTheClientArea) {
    Toolkit kit;
    KitDecoratedWindow w(KitRect(0, 0, 199, 299), KitThing::BorderNone);
    EXPECT_EQ(w.type, 156);
    auto* title = Strip(2, 32);
    auto* menu = Strip(32, 20);
    auto* status = Strip(16, 10);
    auto* top = Strip(28, 5);
    auto* plain = Strip(40, 50);
    for (KitThing* t : {(KitThing*)title, (KitThing*)menu, (KitThing*)status, (KitThing*)top, (KitThing*)plain})
        w.Add(t, 0);
    EXPECT_EQ(w.title, title);
    EXPECT_EQ(w.menuBar, menu);
    EXPECT_EQ(w.statusBar, status);
    EXPECT_EQ(w.topBar, top);
    EXPECT_EQ(w.clientRect, KitRect(0, 57, 199, 289));
    w.Add(title, 0);  // already a child: recorded, not counted again
    EXPECT_EQ(w.clientRect, KitRect(0, 57, 199, 289));
    w.InitClient();
    EXPECT_EQ(w.clientRect, KitRect(0, 57, 199, 289));
    EXPECT_EQ(w.Remove(title, 0), title);
    EXPECT_EQ(w.title, nullptr);
    EXPECT_EQ(w.clientRect, KitRect(0, 25, 199, 289));
    w.Remove(status, 0);
    EXPECT_EQ(w.clientRect, KitRect(0, 25, 199, 299));
    EXPECT_EQ(w.Remove(nullptr, 0), nullptr);
    delete title;
    delete status;
}

// Guards the menu key: its release goes to the menu bar as a key press and
// stops there; without a bar the window handles it as usual.
TEST(KitDecoratedWindow, MenuKeyReachesTheMenuBar) {
    Toolkit kit;
    KitDecoratedWindow w(KitRect(0, 0, 199, 299), KitThing::BorderNone);
    KitMessage up(MsgKeyUp, &w, nullptr, 650);
    EXPECT_EQ(w.Message(up), 0);
    auto* bar = Strip(9, 28);
    w.Add(bar, 0);
    EXPECT_EQ(w.Message(up), 0);
    ASSERT_EQ(bar->keys.size(), 1u);
    EXPECT_EQ(bar->keys[0], 650);
    EXPECT_EQ(bar->Count(MsgKeyUp), 0);
    w.Message(KitMessage(MsgKeyUp, &w, nullptr, 651));
    EXPECT_EQ(bar->keys.size(), 1u);
}

// Guards construction: a dialog with a title gives the title's height and
// one pixel at the right and bottom; the rectangle-less form leaves the
// sizing to the caller, and sizing it later gives the same client area.
TEST(KitDialog, ConstructionAndTitle) {
    Toolkit kit;
    KitDialog d(KitRect(10, 10, 209, 209), "Title", nullptr, KitThing::BorderThin);
    EXPECT_EQ(d.type, 151);
    EXPECT_EQ(d.colors[0], 0xFFFF);
    EXPECT_EQ(d.executing, 0);
    ASSERT_NE(d.title, nullptr);
    EXPECT_EQ(d.title->type, 2);
    EXPECT_EQ(d.clientRect, KitRect(11, 43, 207, 207));
    KitDialog framed(KitRect(10, 10, 209, 209), "Title", nullptr, KitThing::BorderNone);
    KitDialog later("Title", nullptr, KitThing::BorderNone);
    later.Resize(KitRect(10, 10, 209, 209));
    EXPECT_EQ(later.clientRect, framed.clientRect);
    EXPECT_EQ(later.clientRect, KitRect(10, 42, 208, 208));
    KitDialog bare(KitRect(10, 10, 209, 209), nullptr, nullptr, KitThing::BorderNone);
    EXPECT_EQ(bare.title, nullptr);
    EXPECT_EQ(bare.clientRect, KitRect(10, 10, 209, 209));
    // Removing the title gives its height back.
    KitThing* t = d.Remove(d.title, 0);
    EXPECT_EQ(d.clientRect, KitRect(11, 11, 207, 207));
    delete t;
}

// Guards the modal answer: Enter clicks "OK" once and the run answers its
// id; the dialog is destroyed after the run.
TEST(KitDialog, ModalRunAnswersTheButtonThatClosedIt) {
    DialogKit kit;
    Watched* d = kit.Open(true);
    kit.PushKey(13);
    EXPECT_EQ(d->ExecuteFlush(false, true), kOk);
    EXPECT_TRUE(kit.owner->results.empty());
    kit.queue->Flush();
    EXPECT_TRUE(kit.gone);
}

// Guards the title's close button in a modal run: the run ends with 1000
// and the dialog is deleted only after it (never while the run uses it).
TEST(KitDialog, TitleCloseEndsAModalRun) {
    DialogKit kit;
    Watched* d = kit.Open(true);
    KitTitle* title = static_cast<KitTitle*>(d->title);
    ASSERT_NE(title->closeButton, nullptr);
    const KitPoint c = title->closeButton->clientRect.Center();
    kit.Push(Pen(MsgPointerDown, c.x, c.y));
    kit.Push(Pen(MsgPointerUp, c.x, c.y));
    EXPECT_EQ(d->ExecuteFlush(false, true), 1000);
    EXPECT_FALSE(kit.gone);
    kit.queue->Flush();
    EXPECT_TRUE(kit.gone);
}

// Guards Enter and Esc: each acts once until the run or the focus resets
// it; a second Enter goes on to the window's own handling.
TEST(KitDialog, EnterActsOncePerReset) {
    DialogKit kit;
    Watched* d = kit.Open(true);
    KitMessage enter(MsgKeyDown, d);
    enter.SetKeyMessage(13);
    d->actionKeys.pushed = 0;
    d->actionKeys.enterButton = nullptr;  // nothing to click: the key goes on
    EXPECT_FALSE(d->actionKeys.DoActionKey(enter));
    d->actionKeys.FindKeys(d);
    EXPECT_EQ(d->actionKeys.enterButton, d->Find(kOk, 1));
    EXPECT_EQ(d->actionKeys.escButton, d->Find(kCancel, 1));
    d->actionKeys.pushed = 1;
    d->Message(KitMessage(MsgFocusArriving, d));
    EXPECT_EQ(d->actionKeys.pushed, 0);
    EXPECT_TRUE(d->actionKeys.DoActionKey(enter));
    EXPECT_FALSE(d->actionKeys.DoActionKey(enter));
    kit.queue->Flush();
    EXPECT_TRUE(kit.gone);  // not modal: the click ended it
    EXPECT_EQ(kit.owner->results, std::vector<unsigned short>{kOk});
}

// Guards Esc after the title's close button is gone: the held button
// empties with the button, so the key reaches nothing freed; a button taken
// out of the window (not deleted) is let go the same way.
TEST(KitDialog, EscAfterTheCloseButtonIsRemoved) {
    DialogKit kit;
    kit.owner = new Owner(KitRect(0, 0, 319, 527));
    kit.pm->Add(kit.owner, 0);
    auto* d = new Watched(KitRect(20, 100, 299, 299), "Ask", kit.owner, &kit.gone);
    kit.owner->Add(d, 1);
    kit.queue->Flush();
    KitTitle* title = static_cast<KitTitle*>(d->title);
    ASSERT_NE(title->closeButton, nullptr);
    EXPECT_EQ(d->actionKeys.escButton, (KitThing*)title->closeButton);
    title->RemoveCloseButton();
    EXPECT_EQ(d->actionKeys.escButton, nullptr);
    KitMessage esc(MsgKeyDown, d);
    esc.SetKeyMessage(27);
    EXPECT_FALSE(d->actionKeys.DoActionKey(esc));
    kit.queue->Flush();
    EXPECT_FALSE(kit.gone);

    auto* cancel = new KitTextButton(KitRect(30, 250, 90, 280), "Cancel", kCancel, 0x8000, 0xFFFF);
    d->Add(cancel, 1);
    d->actionKeys.FindKeys(d);
    EXPECT_EQ(d->actionKeys.escButton, (KitThing*)cancel);
    d->Remove(cancel, 0);
    d->actionKeys.pushed = 0;
    EXPECT_FALSE(d->actionKeys.DoActionKey(esc));
    EXPECT_EQ(d->actionKeys.escButton, nullptr);
    delete cancel;

    // Copies of a ref follow the same button and empty with it.
    auto* other = new KitTextButton(KitRect(30, 250, 90, 280), "No", 1007, 0x8000, 0xFFFF);
    KitThingRef a = other, b = a, c;
    c = b;
    b = nullptr;
    EXPECT_EQ(a.Get(), (KitThing*)other);
    EXPECT_EQ(c.Get(), (KitThing*)other);
    delete other;
    EXPECT_EQ(a.Get(), nullptr);
    EXPECT_EQ(c.Get(), nullptr);
}

// Guards the non-modal ending: the owner (or, when none was given, the
// parent) hears the closing button and the dialog goes; "Apply" reports
// and stays; "COPY" closes without a report.
TEST(KitDialog, NonModalReportsToItsOwner) {
    struct Case {
        bool withOwner;
        unsigned short button;
        std::vector<unsigned short> reported;
        bool closes;
    };
    const Case cases[] = {
        {true, kCancel, {kCancel}, true},
        {false, kCancel, {kCancel}, true},
        {true, kOk, {kOk}, true},
        {true, 1004, {1004}, false},
        {true, 1025, {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        DialogKit kit;
        Watched* d = kit.Open(c.withOwner);
        EXPECT_EQ(d->owner, kit.owner);
        if (c.button == kOk || c.button == kCancel) {
            kit.PushClick(c.button);
        } else {
            KitMessage signal(SignalType(c.button), d, nullptr, c.button);
            kit.Push(signal);
        }
        kit.queue->Flush();
        EXPECT_EQ(kit.owner->results, c.reported);
        if (!c.reported.empty()) { EXPECT_EQ(kit.owner->sources[0], (KitThing*)d); }
        EXPECT_EQ(kit.gone, c.closes);
    }
}

// Guards "Apply" in a modal run: it neither ends the run nor reports.
TEST(KitDialog, ApplyIsIgnoredInAModalRun) {
    DialogKit kit;
    Watched* d = kit.Open(true);
    kit.Push(KitMessage(16200, d, nullptr, 1004));
    kit.PushClick(kCancel);
    EXPECT_EQ(d->ExecuteFlush(false, true), kCancel);
    EXPECT_TRUE(kit.owner->results.empty());
    kit.queue->Flush();
}

// Guards re-centring: in a resizable host window a dialog moves by half the
// change of the screen size, never past the left or top edge; in the fixed
// window it stays.
TEST(KitDialog, RecentresWhenTheResizableScreenChanges) {
    struct Case {
        int resizable;
        KitRect screen;
        KitPoint expected;
    };
    const Case cases[] = {
        {1, KitRect(0, 0, 359, 547), KitPoint(30, 20)},
        {1, KitRect(0, 0, 279, 527), KitPoint(0, 10)},
        {0, KitRect(0, 0, 359, 547), KitPoint(10, 10)},
    };
    for (const Case& c : cases) {
        Toolkit kit;
        QD_SetResizeableMode(c.resizable);
        auto* d = new KitDialog(KitRect(10, 10, 109, 109), "T", nullptr, KitThing::BorderNone);
        kit.pm->Add(d, 0);
        kit.pm->Resize(c.screen);
        QD_SetResizeableMode(0);
        EXPECT_EQ(d->fullRect.left, c.expected.x);
        EXPECT_EQ(d->fullRect.top, c.expected.y);
        EXPECT_EQ(d->fullRect.Width(), 100);
        EXPECT_EQ(d->title->fullRect.top, d->fullRect.top);
    }
}

// Guards the open drop-downs on a screen change: an open list that has the
// focus closes (also when an entry of it has the focus).
TEST(KitDialog, ScreenChangeClosesAnOpenDropDown) {
    Toolkit kit;
    auto* d = new KitDialog(KitRect(10, 10, 209, 209), nullptr, nullptr, KitThing::BorderNone);
    auto* combo = new KitComboBox(KitRect(20, 20, 120, 60), 7, 0x8000);
    d->Add(combo, 0);
    kit.pm->Add(d, 0);
    combo->Message(KitMessage(KitComboBox::MsgToggle, combo, combo));
    EXPECT_EQ(combo->fullRect.bottom, 60);
    kit.pm->inputThing = combo;
    CloseAnyComboBoxs(nullptr);
    EXPECT_EQ(combo->isOpen, 0);
    EXPECT_EQ(combo->fullRect.bottom, 45);
    combo->Message(KitMessage(KitComboBox::MsgToggle, combo, combo));
    auto* entry = new KitComboBoxItemPrompt(22, 22, "one", 1, 0x8000, nullptr);
    combo->Add(entry, 0);
    kit.pm->inputThing = entry;
    d->Message(KitMessage(MsgParentResized, d, kit.pm));
    EXPECT_EQ(combo->isOpen, 0);
    kit.pm->inputThing = nullptr;
}

// Guards the default focus: a remembered child that left the dialog is
// forgotten; the search takes the first focusable client child, goes into
// containers, stops at one that keeps its children's focus, and answers
// nothing for a child that already has the focus.
TEST(KitDialog, DefaultFocus) {
    Toolkit kit;
    KitDialog d(KitRect(0, 0, 199, 199), nullptr, nullptr, KitThing::BorderNone);
    auto* decoration = new Recorder(KitRect(0, 0, 9, 9), 0, KitThing::StatusNonClient);
    auto* box = new KitWindow(KitRect(10, 10, 99, 99), KitThing::BorderNone);
    auto* inner = new Recorder(KitRect(20, 20, 30, 30));
    auto* later = new Recorder(KitRect(120, 20, 130, 30));
    d.AddToEnd(decoration, 0);
    d.AddToEnd(box, 0);
    d.AddToEnd(later, 0);
    box->Add(inner, 0);
    EXPECT_EQ(d.GetDefaultFocus(), inner);
    box->AddStatus(KitThing::StatusKeepsChildFocus);
    EXPECT_EQ(d.GetDefaultFocus(), box);
    box->RemoveStatus(KitThing::StatusKeepsChildFocus);
    inner->RemoveStatus(KitThing::StatusAcceptsFocus);
    EXPECT_EQ(d.GetDefaultFocus(), box);  // the last remembered one
    d.SetDefaultFocus(later);
    EXPECT_EQ(d.GetDefaultFocus(), later);
    d.Remove(later, 0);
    EXPECT_EQ(d.GetDefaultFocus(), box);
    EXPECT_EQ(d.defaultFocus, nullptr);
    box->AddStatus(KitThing::StatusCurrent);
    EXPECT_EQ(d.GetDefaultFocus(), nullptr);
    delete later;
}

// Guards the pen focus rule: a drop-down list inside the dialog keeps the
// focus; anything else lets the dialog give its default focus.
TEST(KitDialog, HasDefaultFocusUnlessADropDownHasIt) {
    Toolkit kit;
    KitDialog d(KitRect(0, 0, 199, 199), nullptr, nullptr, KitThing::BorderNone);
    auto* combo = new KitComboBox(KitRect(20, 20, 120, 60), 7, 0x8000);
    auto* entry = new KitComboBoxItemPrompt(22, 22, "one", 1, 0x8000, nullptr);
    auto* plain = new Recorder(KitRect(150, 20, 160, 30));
    combo->Add(entry, 0);
    d.Add(combo, 0);
    d.Add(plain, 0);
    KitComboBox outside(KitRect(0, 0, 10, 10), 8, 0x8000);
    const struct {
        KitThing* focus;
        int expected;
    } cases[] = {{combo, 0}, {entry, 0}, {plain, 1}, {&outside, 1}, {nullptr, 1}};
    for (const auto& c : cases) {
        d.SetDefaultFocus(c.focus);
        EXPECT_EQ(d.HasDefaultFocus(), c.expected);
    }
    d.SetDefaultFocus(nullptr);
    kit.pm->inputThing = entry;
    EXPECT_EQ(d.HasDefaultFocus(), 0);
    kit.pm->inputThing = nullptr;
}

// Guards the framed look pixel by pixel: the edge columns, the top and
// bottom rows and the white inside, below the title.
TEST(KitDialog, FramePixels) {
    Toolkit kit;
    auto* d = new KitDialog(KitRect(20, 100, 299, 299), "Frame", nullptr, KitThing::BorderNone);
    kit.pm->Add(d, 1);
    const int L = 20, T = d->title->fullRect.bottom + 1, R = 299, B = 299, X = 150, Y = 200;
    const struct {
        int x, y;
        uint16_t colour;
    } pixels[] = {
        {L, Y, 0x5ACB},     {L + 1, Y, 0xBDD7},     {L + 2, Y, 0xDEDB},     {L + 3, Y, 0xEF5D},
        {L + 4, Y, 0xF79E}, {L + 5, Y, 0xFFFF},     {R, Y, 0x5ACB},         {R - 1, Y, 0xBDD7},
        {R - 4, Y, 0xF79E}, {R - 5, Y, 0xFFFF},     {L, T, 0x5ACB},         {L + 1, T, 0xBDD7},
        {X, T, 0xBDD7},     {X, T + 1, 0xAD55},     {L + 1, T + 1, 0xAD55}, {L + 1, T + 2, 0xBDD7},
        {X, T + 2, 0xCE59}, {X, T + 3, 0xE71C},     {X, T + 4, 0xF79E},     {X, T + 5, 0xFFFF},
        {X, B - 7, 0xFFFF}, {X, B - 6, 0xB596},     {L, B - 6, 0x5ACB},     {X, B - 5, 0x5ACB},
        {X, B - 4, 0x9492}, {L, B - 3, 0xA514},     {R, B - 2, 0xBDD7},     {X, B - 1, 0xDEDB},
        {L, B, 0xF79E},     {R, B, 0xF79E},
    };
    for (const auto& p : pixels) EXPECT_EQ(kit.At(p.x, p.y), p.colour) << p.x << "," << p.y;
    // The title covers the strip above the frame.
    EXPECT_NE(kit.At(X, 100), 0xFFFF);
}

}  // namespace kitdialog_tests
