/*
 * Checks how KitThing keeps its tree of children and how messages, focus, signals, timers and
 * deletion work along that tree. The trees are built from Recorder objects, whose Count tells how
 * often a message type arrived, and results are read straight from the fields. Tests that involve
 * the queue or drawn pixels create a Toolkit first and call Drain to empty the queue, so that
 * later counts cover just the step under test. Add hands a child to its parent, so a test deletes
 * by hand only a root or a child it has removed again.
 */
#include <gtest/gtest.h>

#include "KitTestSupport.h"
#include "core/QDString.h"
#include "core/storage/MCSStore.h"
#include "core/storage/MCSVariables.h"
#include "toolkit/kit/KitSignal.h"

namespace kitthing_tests {

using kittest::Recorder;
using kittest::Toolkit;

// Walks the sibling links from first, so the result lists the children front to back, the order
// the expectations below are written in.
std::vector<KitThing*> children(KitThing* t) {
    std::vector<KitThing*> out;
    for (KitThing* c = t->first; c; c = c->next) out.push_back(c);
    return out;
}

// Notes its own deletion.
class Tracked : public Recorder {
public:
    // The destructor writes through gone, so the caller's bool must outlive the object.
    Tracked(const KitRect& r, bool* gone, unsigned short id = 0) : Recorder(r, id), flag(gone) {}
    ~Tracked() override { *flag = true; }
    bool* flag;
};

// Guards the starting values and the split between construction and InitClient: the client
// rectangle equals the full one until InitClient takes the border off, here one pixel per side,
// from (1,2,3,4) to (2,3,2,3).
TEST(KitThing, ConstructionDefaults) {
    KitThing t(KitRect(1, 2, 3, 4), 9, KitThing::BorderThin);
    EXPECT_EQ(t.colors[0], 0xFFFF);
    EXPECT_EQ(t.colors[2], 0x5ACB);
    EXPECT_EQ(t.status, 0x0044);
    EXPECT_EQ(t.type, 1);
    EXPECT_EQ(t.clientRect, KitRect(1, 2, 3, 4));
    t.InitClient();
    EXPECT_EQ(t.clientRect, KitRect(2, 3, 2, 3));
    EXPECT_EQ(t.shadowColor, 0xE71C);
    t.SetColor(4, 0x1234);
    // Index 4 is out of range: the set is not taken over, and the read answers 255 instead of
    // 0x1234.
    EXPECT_EQ(t.GetColor(4), 255);
    t.SetColor(1, 0x1234);
    EXPECT_EQ(t.GetColor(1), 0x1234);
}

// Guards the child order: Add puts a child at the front of its own group, and children with
// StatusInFront stay ahead of the others however late a plain child arrives.
TEST(KitThing, AddOrderKeepsGroupsTogether) {
    Recorder parent(KitRect(0, 0, 99, 99));
    auto* a = new Recorder(KitRect(0, 0, 9, 9));
    auto* b = new Recorder(KitRect(0, 0, 9, 9));
    auto* front1 = new Recorder(KitRect(0, 0, 9, 9), 0, KitThing::StatusInFront);
    auto* front2 = new Recorder(KitRect(0, 0, 9, 9), 0, KitThing::StatusInFront);
    parent.Add(a, 0);
    parent.Add(b, 0);
    EXPECT_EQ(children(&parent), (std::vector<KitThing*>{b, a}));
    parent.Add(b, 0);  // already first: unchanged
    EXPECT_EQ(children(&parent), (std::vector<KitThing*>{b, a}));
    parent.Add(a, 0);  // a later child moves to the front
    EXPECT_EQ(children(&parent), (std::vector<KitThing*>{a, b}));
    parent.Add(front1, 0);
    parent.Add(front2, 0);
    auto* c = new Recorder(KitRect(0, 0, 9, 9));
    parent.Add(c, 0);  // behind the whole run of in-front children
    EXPECT_EQ(children(&parent), (std::vector<KitThing*>{front2, front1, c, a, b}));
    // The forward walk cannot reveal a wrong back link, so prev and the end of the list are
    // checked separately.
    EXPECT_EQ(a->prev, c);
    EXPECT_EQ(parent.Last(), b);
}

// AddToEnd also keeps an order by status: the viewport owner is added last, yet lands ahead of the
// plain child.
TEST(KitThing, AddToEndPutsViewportOwnersBeforePlainChildren) {
    Recorder parent(KitRect(0, 0, 99, 99));
    auto* plain = new Recorder(KitRect(0, 0, 9, 9));
    auto* owner = new Recorder(KitRect(0, 0, 9, 9), 0, KitThing::StatusViewport);
    parent.AddToEnd(plain, 0);
    parent.AddToEnd(owner, 0);
    EXPECT_EQ(children(&parent), (std::vector<KitThing*>{owner, plain}));
}

// Guards the clean-up on removal: the child is told to hide, loses its visible and current bits
// and its parent, and must no longer be the input target. Remove returns it without deleting it,
// hence the delete at the end.
TEST(KitThing, RemovingAVisibleChildHidesIt) {
    Toolkit kit;
    auto* child = new Recorder(KitRect(0, 0, 9, 9));
    kit.pm->Add(child, 0);
    EXPECT_TRUE(child->IsVisible());
    EXPECT_TRUE(child->status & KitThing::StatusCurrent);
    EXPECT_EQ(kit.pm->Remove(child, 0), child);
    EXPECT_EQ(child->Count(MsgHide), 1);
    EXPECT_FALSE(child->status & (KitThing::StatusVisible | KitThing::StatusCurrent));
    EXPECT_EQ(child->parent, nullptr);
    EXPECT_EQ(kit.pm->inputThing, nullptr);
    delete child;
}

TEST(KitThing, FindSearchesDepthFirst) {
    Recorder root(KitRect(0, 0, 99, 99));
    auto* first = new Recorder(KitRect(0, 0, 9, 9), 1);
    auto* grandchild = new Recorder(KitRect(0, 0, 9, 9), 5);
    auto* later = new Recorder(KitRect(0, 0, 9, 9), 5);
    // Adding later before first leaves first at the front, so the deep search enters its branch
    // and meets the grandchild with id 5 before the direct child with the same id. With 0 as
    // second argument the search stays among direct children.
    root.Add(later, 0);
    root.Add(first, 0);
    first->Add(grandchild, 0);
    EXPECT_EQ(root.Find(5, 1), grandchild);
    EXPECT_EQ(root.Find(5, 0), later);
    EXPECT_EQ(root.Find(77, 1), nullptr);
    EXPECT_TRUE(root.IsChild(grandchild));
    EXPECT_FALSE(first->IsChild(later));
    EXPECT_TRUE(root.FindThing(grandchild));
    // Only the grandchild gets type 42, so the upward search for type 1 has to pass over it and
    // stop at its parent.
    grandchild->type = 42;
    EXPECT_EQ(first->FindThingOfType(42), grandchild);
    EXPECT_EQ(grandchild->FindThingOrParentOfType(1), first);
    EXPECT_TRUE(grandchild->ChildOfType(1));
}

// Guards the nearest-edge searches. The comparison is strict: above 30 the answer is a with top
// 10, not b, whose top is exactly 30. The non-client child with top 20 would be nearer in both
// directions but is skipped.
TEST(KitThing, EdgeSearches) {
    Recorder root(KitRect(0, 0, 99, 99));
    auto* a = new Recorder(KitRect(0, 10, 9, 19));
    auto* b = new Recorder(KitRect(0, 30, 9, 59));
    auto* c = new Recorder(KitRect(0, 40, 9, 45));
    auto* nonClient = new Recorder(KitRect(0, 20, 9, 25), 0, KitThing::StatusNonClient);
    for (auto* t : {a, b, c, nonClient}) root.Add(t, 0);
    EXPECT_EQ(root.FindChildAboveTop(35), b);
    EXPECT_EQ(root.FindChildAboveTop(30), a);
    EXPECT_EQ(root.FindChildBelowTop(10), b);
    // The client children end at 19, 59 and 45, so the nearest bottom past 44 is 45, that of c.
    EXPECT_EQ(root.FindChildBelowBottom(44), c);
    EXPECT_EQ(root.FindChildAboveBottom(35), root.FindChildAboveTop(35));
    EXPECT_EQ(root.FindChildAboveTop(5), nullptr);
}

// Guards the two ways of destroying: a child destroyed by its parent dies at once, while a thing
// that destroys itself is only unlinked and posts MsgDestroy, because its own code may still be
// running.
TEST(KitThing, DestroyDeletesAtOnceOrAfterTheCurrentMessage) {
    Toolkit kit;
    bool goneOther = false, goneSelf = false;
    auto* holder = new Recorder(KitRect(0, 0, 99, 99));
    kit.pm->Add(holder, 0);
    auto* other = new Tracked(KitRect(0, 0, 9, 9), &goneOther);
    auto* self = new Tracked(KitRect(0, 0, 9, 9), &goneSelf);
    holder->Add(other, 0);
    holder->Add(self, 0);
    kit.queue->SetTimer(other, 1, 5, 5);
    KitMessage pending(99, other);
    kit.queue->Push(&pending);
    kit.Drain();
    // The queue was just drained, so this is the one message waiting, and a count of 0 after
    // Destroy proves that it was purged.
    kit.queue->Push(&pending);
    holder->Destroy(other);
    EXPECT_TRUE(goneOther);
    EXPECT_EQ(kit.queue->TimerCount(), 0);
    EXPECT_EQ(kit.queue->QueuedCount(), 0);  // its messages are purged

    self->Destroy(self);
    EXPECT_FALSE(goneSelf);
    EXPECT_EQ(self->parent, nullptr);
    auto posted = kit.Drain();
    ASSERT_EQ(posted.size(), 1u);
    EXPECT_EQ(posted[0].type, MsgDestroy);
    EXPECT_EQ(posted[0].target, kit.pm);
    EXPECT_EQ(posted[0].source, self);
    // The deletion happens here, when the posted message is dispatched; until then self is
    // detached but still valid.
    kit.pm->DispatchMessage(kit.pm, &posted[0]);
    EXPECT_TRUE(goneSelf);
}

// Guards against timers and messages that still point to a deleted child when only its parent is
// deleted. The message without a target must survive.
TEST(KitThing, DeletingAParentDropsItsChildrensTimersAndMessages) {
    Toolkit kit;
    auto* parent = new Recorder(KitRect(0, 0, 99, 99));
    auto* child = new Recorder(KitRect(0, 0, 9, 9));
    parent->Add(child, 0);
    kit.queue->SetTimer(child, 3, 1, 1);
    KitMessage m(99, child);
    kit.queue->Push(&m);
    KitMessage keep(98);
    kit.queue->Push(&keep);
    delete parent;
    EXPECT_EQ(kit.queue->TimerCount(), 0);
    // The child's timer would be due on this tick, so a leftover timer would show up as an extra
    // message in the drain.
    kit.queue->TimerTick();
    auto left = kit.Drain();
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0].type, 98);
}

// Guards the signal path: a button does not call its parent but posts a message with the parent as
// target and itself as source.
TEST(KitThing, SignalsGoToTheParentThroughTheQueue) {
    Toolkit kit;
    auto* parent = new Recorder(KitRect(0, 0, 99, 99));
    kit.pm->Add(parent, 0);
    auto* button = new Recorder(KitRect(10, 10, 20, 20), 12);
    button->signalMask = 0x0100 | 0x0001;
    parent->Add(button, 0);
    kit.Drain();
    KitMessage press = kittest::Pen(MsgPointerDown, 15, 15);
    // The press is handed to the button directly, so its target has to be filled in by hand.
    press.target = button;
    button->Message(press);
    auto posted = kit.Drain();
    ASSERT_EQ(posted.size(), 1u);
    EXPECT_EQ(posted[0].type, SignalType(12));
    EXPECT_EQ(posted[0].data, 12);
    EXPECT_EQ(posted[0].target, parent);
    EXPECT_EQ(posted[0].source, button);

    // A resize moves the children with the top-left corner and signals 0.
    auto* inner = new Recorder(KitRect(12, 12, 14, 14));
    button->Add(inner, 0);
    KitRect to(30, 40, 40, 50);
    button->Move(to);
    EXPECT_EQ(button->fullRect, to);
    // The corner went from (10,10) to (30,40), so the inner child shifts by 20 and 30.
    EXPECT_EQ(inner->fullRect, KitRect(32, 42, 34, 44));
    posted = kit.Drain();
    ASSERT_EQ(posted.size(), 1u);
    EXPECT_EQ(posted[0].type, SignalType(12, 0));

    // Without the mask bit the press goes up to the parent.
    button->signalMask = 0;
    button->Message(press);
    EXPECT_EQ(parent->Count(MsgPointerDown), 1);
}

// Focus spreads in opposite directions: a gain marks the thing and all its ancestors, a loss
// clears the thing and its descendants but leaves the ancestors current.
TEST(KitThing, FocusMessagesMarkTheBranch) {
    Recorder root(KitRect(0, 0, 99, 99));
    auto* mid = new Recorder(KitRect(0, 0, 50, 50));
    auto* leaf = new Recorder(KitRect(0, 0, 10, 10));
    root.Add(mid, 0);
    mid->Add(leaf, 0);
    leaf->Message(KitMessage(MsgGainFocus, leaf));
    EXPECT_TRUE(leaf->status & KitThing::StatusCurrent);
    EXPECT_TRUE(mid->status & KitThing::StatusCurrent);
    EXPECT_TRUE(root.status & KitThing::StatusCurrent);
    mid->Message(KitMessage(MsgLoseFocus, mid));
    EXPECT_FALSE(mid->status & KitThing::StatusCurrent);
    EXPECT_FALSE(leaf->status & KitThing::StatusCurrent);
    EXPECT_TRUE(root.status & KitThing::StatusCurrent);
}

// Guards the scrolling of content inside a smaller window. The result is 1 when the content was
// moved and 0 when it stayed.
TEST(KitThing, PutChildRectInView) {
    Recorder window(KitRect(0, 0, 99, 99));
    auto* content = new Recorder(KitRect(0, 0, 399, 399));
    window.Add(content, 0);
    // The part ends at 220 and the client at 99, so the content shifts by 99 - 220 = -121.
    // Vertically 10 to 20 is already in view, so top stays 0.
    EXPECT_EQ(window.PutChildRectInView(content, KitRect(200, 10, 220, 20), 1), 1);
    EXPECT_EQ(content->fullRect.left, -121);  // right edge of the part at the client's right edge
    EXPECT_EQ(content->fullRect.top, 0);
    // Wider than the client area: no horizontal move.
    EXPECT_EQ(window.PutChildRectInView(content, KitRect(-150, 0, 150, 20), 1), 0);
    // Centred, but never past the content's own edge.
    EXPECT_EQ(window.PutChildRectInView(content, KitRect(-121, 10, -110, 20), 0), 1);
    // Centring the part would need a shift of about 165 and open a gap at the left, so the move
    // stops at 121, where the content's edge meets the window's.
    EXPECT_EQ(content->fullRect.left, 0);
}

// Guards the translation of three click codes; another code, such as 16600, comes back unchanged.
TEST(KitThing, EditClicksBecomeEditCommands) {
    EXPECT_EQ(TranslateEditClick(16552), MsgCut);
    EXPECT_EQ(TranslateEditClick(16568), MsgCopy);
    EXPECT_EQ(TranslateEditClick(16584), MsgPaste);
    EXPECT_EQ(TranslateEditClick(16600), 16600);
    Toolkit kit;
    auto* edit = new Recorder(KitRect(0, 0, 50, 20));
    auto* window = new Recorder(KitRect(0, 0, 99, 99));
    kit.pm->Add(window, 0);
    // Added after the window, edit becomes the input thing, so the click on the button must reach
    // edit although the button sits in another branch.
    kit.pm->Add(edit, 0);
    auto* copyButton = new Recorder(KitRect(60, 60, 70, 70), 1027);
    window->Add(copyButton, 0);
    EXPECT_EQ(kit.pm->inputThing, edit);
    copyButton->Message(KitMessage(16568, copyButton));
    EXPECT_EQ(edit->Count(MsgCopy), 1);
}

// Guards the raised border pixel by pixel. Row 15 lies midway, so its probes meet only the
// vertical edges: the inner line at x 11, the fill at 20, and the two right columns 29 and 30 in
// one colour.
TEST(KitThing, RaisedBorder) {
    Toolkit kit;
    auto* t = new Recorder(KitRect(10, 10, 30, 20));
    t->style = KitThing::BorderRaised;
    kit.pm->Add(t, 0);
    kit.Begin();
    t->StandardBorder(0x1234);
    kit.End();
    EXPECT_EQ(kit.At(10, 10), 0xC618);
    EXPECT_EQ(kit.At(11, 15), 0xFFFF);
    EXPECT_EQ(kit.At(20, 15), 0x1234);
    EXPECT_EQ(kit.At(30, 15), 0x8410);
    EXPECT_EQ(kit.At(29, 15), 0x8410);
    EXPECT_EQ(kit.At(20, 20), 0x8410);
}

// Keeps the clipboard text it is asked to paste.
class Paster : public Recorder {
public:
    using Recorder::Recorder;
    // The text must be read while the paste is being handled, since PasteStringInput puts the
    // earlier clipboard text back afterwards.
    unsigned short Message(const KitMessage& m) override {
        if (m.type == MsgPaste) {
            QDString s;
            Presentation()->GetClipboardText(s);
            pasted.push_back(s.Text());
        }
        return Recorder::Message(m);
    }
    std::vector<std::string> pasted;
};

// Guards the hand-over of a string through a variable in main memory: it is stored by
// SetStringInput, pasted once, then deleted. Null, empty text and memory not yet set up are
// refused with 104.
TEST(KitThing, StringHandOverThroughMainMemory) {
    EXPECT_EQ(KitThing::SetStringInput("no memory yet"), 104);
    ASSERT_EQ(BMCSInitial(), 0);
    {
        Toolkit kit;
        auto* edit = new Paster(KitRect(0, 0, 50, 20));
        kit.pm->Add(edit, 0);
        kit.pm->SetScratchPad("kept");
        EXPECT_EQ(KitThing::SetStringInput(""), 104);
        EXPECT_EQ(KitThing::SetStringInput(nullptr), 104);
        EXPECT_EQ(KitThing::SetStringInput("abcd"), 0);
        unsigned char kind = 0, *data = nullptr;
        MCSDirEntry* entry = nullptr;
        uint32_t size = 0;
        ASSERT_EQ(BMCSSearchVariable("@APLWORK", "Deliver", &kind, &entry, &data, &size), 0);
        EXPECT_EQ(kind, 5);
        EXPECT_EQ(size, 8u);  // 4 bytes of text + 4, rounded down: the terminator fits
        EXPECT_EQ(kit.pm->PasteStringInput((KitThing*)nullptr), 0);  // no target: deleted all the same
        EXPECT_NE(BMCSSearchVariable("@APLWORK", "Deliver", &kind, &entry, &data, &size), 0);

        EXPECT_EQ(KitThing::SetStringInput("x+1"), 0);
        // The first call delivers and returns 1; the second finds nothing left to paste and
        // returns 0, so edit gets the text only once.
        EXPECT_EQ(kit.pm->PasteStringInput(edit), 1);
        EXPECT_EQ(edit->pasted, (std::vector<std::string>{"x+1"}));
        EXPECT_EQ(kit.pm->PasteStringInput(edit), 0);
        QDString s;
        kit.pm->GetClipboardText(s);
        EXPECT_STREQ(s.Text(), "kept");  // the clipboard is restored
    }
    // The inner block has ended, so the toolkit is gone before the memory is released.
    BMCSFreeBlock();
}

}  // namespace kitthing_tests
