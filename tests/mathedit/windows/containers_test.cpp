#include <gtest/gtest.h>

#include <memory>

#include "cas/support/StartedCasFixture.h"
#include "core/QDClipboard.h"
#include "mathedit/DivideMathObject.h"
#include "mathedit/MathTestSupport.h"
#include "mathedit/windows/MathWindowTestSupport.h"
#include "mathedit/windows/MultiLineMathInput.h"
#include "mathedit/windows/QDMathInputClipboard.h"
#include "mathedit/windows/ScrollableMathWindowQD.h"
#include "mathedit/windows/SlidingMathWindowQD.h"
#include "mathedit/windows/TextMathWindowQD.h"

namespace container_tests {

using namespace mathtest;

// A sliding container in a visible parent.
struct Sliding {
    explicit Sliding(KitRect rect = KitRect(20, 30, 119, 59), MathWindowType kind = MathWindowSingleLine) {
        parent = new kittest::Recorder(KitRect(0, 0, 300, 200));
        parent->status |= KitThing::StatusVisible;
        kit.pm->Add(parent, 0);
        box = new SlidingMathWindowQD(rect, 5, KitThing::BorderNone, false, kind, 0x7800, 0x7800, 0, 0, 0);
        parent->Add(box, 0);
        kit.Drain();
    }
    MathWindowQD* inner() { return box->GetMathWindow(); }
    kittest::Toolkit kit;
    kittest::Recorder* parent;
    SlidingMathWindowQD* box;
};

KitMessage At(unsigned short type, short x, short y, unsigned short data = 0) {
    KitMessage m(type, nullptr, nullptr, data);
    m.point = KitPoint(x, y);
    return m;
}

// Guards building: a rectangle too small grows to 3 x 3, the container is
// of type 82 without the window status bits, and the inner window starts
// at the offset, owns the id and sizes itself to its content.
TEST(MathContainers, SlidingConstruction) {
    Sliding tiny(KitRect(10, 10, 10, 10));
    EXPECT_EQ(tiny.box->fullRect, KitRect(10, 10, 12, 12));
    EXPECT_EQ(tiny.box->type, 82);
    EXPECT_EQ(tiny.box->status & 0x8200, 0);

    Sliding s;
    MathWindowQD* w = s.inner();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->parent, s.box);
    EXPECT_EQ(w->id, 5);
    EXPECT_EQ(w->fullRect.left, s.box->clientRect.left);
    EXPECT_EQ(w->fullRect.top, s.box->clientRect.top);
    EXPECT_TRUE(w->flags & MathWindowQD::FlagAutoSize);
    EXPECT_EQ(s.box->GetLineWrapWidth(), s.box->clientRect.right - s.box->clientRect.left - 1);
    EXPECT_EQ(MathWindowQD::GetLineWrapWidthForWindow(s.box), s.box->GetLineWrapWidth());
    EXPECT_EQ(MathWindowQD::GetLineWrapWidthForWindow(nullptr), 0);

    KitRect at(50, 60, 50, 60);
    SlidingMathWindowQD offset(at, 1, KitThing::BorderNone, true, MathWindowSingleLine, 10, 10, 0, 0, 7);
    EXPECT_EQ(offset.GetMathWindow()->fullRect.left, offset.clientRect.left + 7);
    EXPECT_TRUE(offset.GetMathWindow()->flags & MathWindowQD::FlagReadOnly);
}

// Guards replacing the inner window: the same window again does nothing, a
// new one deletes the old, and null detaches without deleting.
TEST(MathContainers, SlidingSetMathWindow) {
    Sliding s;
    MathWindowQD* first = s.inner();
    std::weak_ptr<MathWindowQD*> firstAlive = first->LifeToken();
    s.box->SetMathWindow(first);
    EXPECT_EQ(s.inner(), first);
    EXPECT_EQ(first->parent, s.box);

    KitRect r(0, 0, 50, 20);
    auto* second = new MathWindowQD(r, true, 9, false, MathWindowSingleLine, 10, 10, 0, 0, 0);
    s.box->SetMathWindow(second);
    EXPECT_TRUE(firstAlive.expired());
    EXPECT_EQ(s.inner(), second);
    EXPECT_EQ(second->parent, s.box);

    s.box->SetMathWindow(nullptr);
    EXPECT_EQ(s.inner(), nullptr);
    EXPECT_EQ(second->parent, nullptr);
    EXPECT_EQ(s.box->first, nullptr);
    // Without an inner window the container does nothing.
    EXPECT_FALSE(s.box->PutCursorInView(0));
    EXPECT_FALSE(s.box->SetMath(Leaf("x"), false));
    EXPECT_FALSE(s.box->SetMathOrText("x", false, false));
    EXPECT_EQ(s.box->Message(At(MsgPointerDown, 30, 40)), 0);
    delete second;
}

// Guards keeping the caret in view: a cursor beyond the client area moves
// the inner window; a selection report moves it only with a data word
// above 0.
TEST(MathContainers, CaretAndSelectionComeIntoView) {
    Sliding s;
    MathWindowQD* w = s.inner();
    ASSERT_TRUE(w->SetMathObject(QDString("12345678901234567890123456789012345678901234567890"), false));
    ASSERT_GT(w->fullRect.right, s.box->clientRect.right);
    w->GainingFocus();
    w->MoveCursorLocation(CursorLocation(w->content, w->content->m_length));
    const KitRect before = w->fullRect;
    EXPECT_FALSE(s.box->clientRect.Contains(w->GetCursorRect()));
    s.box->Message(At(MathMsgCursorMoved, 0, 0, 1));
    EXPECT_LT(w->fullRect.left, before.left);
    EXPECT_TRUE(s.box->clientRect.Contains(w->GetCursorRect()));
    EXPECT_EQ(w->fullRect.right - w->fullRect.left, before.right - before.left);

    for (const short data : {0, -1}) {
        const KitRect now = w->fullRect;
        s.box->Message(At(MathMsgSelectionMoved, s.box->clientRect.right + 30, 40, static_cast<unsigned short>(data)));
        EXPECT_EQ(w->fullRect, now) << data;
    }
    const KitRect now = w->fullRect;
    s.box->Message(At(MathMsgSelectionMoved, static_cast<short>(s.box->clientRect.left - 30), 40, 1));
    EXPECT_GT(w->fullRect.left, now.left);
}

// Guards pen forwarding: a pen down gives the inner window the focus; pen
// messages reach it through the container.
TEST(MathContainers, PenAndFocusGoToTheInnerWindow) {
    Sliding s;
    MathWindowQD* w = s.inner();
    s.box->Message(At(MsgPointerDown, static_cast<short>(w->fullRect.left + 2), static_cast<short>(w->fullRect.top + 2)));
    EXPECT_EQ(s.kit.pm->inputThing, w);
    s.box->Message(At(MsgPointerUp, static_cast<short>(w->fullRect.left + 2), static_cast<short>(w->fullRect.top + 2)));
    s.kit.pm->MoveFocusTree(s.parent);
    s.kit.Drain();
    s.kit.pm->MoveFocusTree(s.box);
    EXPECT_EQ(s.kit.pm->inputThing, w);
}

// Taking the focus flushes the queue; a queued message that closes the
// container (its application window going away) must leave nothing that
// touches the deleted container afterwards.
constexpr unsigned short kCloseContainer = 0x7F10;

TEST(MathContainers, FocusSurvivesAFlushThatDeletesTheContainer) {
    struct Closer : KitThing {
        explicit Closer(KitThing** victim) : KitThing(KitRect(0, 0, 0, 0), 0, KitThing::BorderNone), victim(victim) {}
        unsigned short Message(const KitMessage& m) override {
            if (m.type == kCloseContainer && *victim) {
                (*victim)->parent->Delete(*victim, 0);
                *victim = nullptr;
            }
            return KitThing::Message(m);
        }
        KitThing** victim;
    };
    // Told directly, and given by the presentation manager, which goes on
    // to signal the focus to the window it gave it to.
    for (const bool byManager : {false, true}) {
        Sliding s;
        KitThing* box = s.box;
        auto* closer = new Closer(&box);
        s.kit.pm->Add(closer, 0);
        KitMessage close(kCloseContainer, closer, nullptr);
        KitThing::MessageQueue()->Push(&close);
        if (byManager)
            s.kit.pm->SetFocus(s.box);
        else
            s.box->Message(KitMessage(MsgGainFocus, s.box, nullptr));
        EXPECT_EQ(box, nullptr) << byManager;
    }
}

// Guards the wrap width of a multi-line inner window: it follows the
// container's client width, and the content re-wraps.
TEST(MathContainers, WrapWidthFollowsTheContainer) {
    Sliding s(KitRect(20, 30, 219, 59), MathWindowMultiLine);
    MathWindowQD* w = s.inner();
    EXPECT_TRUE(s.box->LineWrappingEnabled());
    ASSERT_TRUE(w->SetMathObject(QDString("aaaa bbbb cccc dddd eeee ffff gggg hhhh iiii jjjj kkkk"), false));
    s.box->UpdateLineWrapWidth();
    EXPECT_EQ(w->wrapWidth, s.box->GetLineWrapWidth());
    EXPECT_EQ(w->content->Type(), LinearMathObject::KindMultiLineText);
    const int lines = static_cast<MultiLineMathInput*>(w->content.Get())->MemberCount();
    s.box->Resize(KitRect(20, 30, 99, 59));
    EXPECT_EQ(w->wrapWidth, 78);
    EXPECT_GT(static_cast<MultiLineMathInput*>(w->content.Get())->MemberCount(), lines);
    EXPECT_LE(w->content->m_boundingBox.right - w->content->m_boundingBox.left, 78);

    Sliding single;
    EXPECT_FALSE(single.box->LineWrappingEnabled());
    single.box->UpdateLineWrapWidth();
    EXPECT_EQ(single.inner()->wrapWidth, 0);
}

// Guards copying another window: content, read-only setting, size and box
// display follow it.
TEST(MathContainers, CopyMathWindow) {
    Sliding s;
    KitRect r(0, 0, 80, 25);
    MathWindowQD other(r, false, 3, false, MathWindowSingleLine, 100, 100, 0, 0, 0);
    ASSERT_TRUE(other.SetMathObject(QDString("copied"), false));
    other.SetReadOnly(true);
    s.box->CopyMathWindow(&other);
    MathWindowQD* w = s.inner();
    EXPECT_EQ(w->GetRawText(false), QDString("copied"));
    EXPECT_NE(w->content.Get(), other.content.Get());
    EXPECT_TRUE(w->flags & MathWindowQD::FlagReadOnly);
    EXPECT_EQ(w->GetBoxMode(), 2);
    EXPECT_EQ(w->wrapWidth, 0);
    s.box->CopyMathWindow(nullptr);
    EXPECT_EQ(w->GetRawText(false), QDString("copied"));
}

// Guards the scrolling container: the inner window sits 3 pixels into the
// client area with the large limits, and a selection report with data 0
// leaves it in place.
TEST(MathContainers, Scrollable) {
    kittest::Toolkit kit;
    auto* parent = new kittest::Recorder(KitRect(0, 0, 300, 200));
    parent->status |= KitThing::StatusVisible;
    kit.pm->Add(parent, 0);
    auto* box = new ScrollableMathWindowQD(KitRect(10, 10, 109, 49), 4, KitThing::BorderNone, false,
                                           MathWindowSingleLine);
    parent->Add(box, 0);
    MathWindowQD* w = box->GetMathWindow();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(box->type, 82);
    EXPECT_EQ(w->fullRect.left, box->clientRect.left + 3);
    EXPECT_EQ(w->maxObjects, 30720);
    EXPECT_EQ(w->maxCharacters, 30720);
    ASSERT_TRUE(w->SetMathObject(QDString("12345678901234567890123456789012345678901234567890"), false));
    const KitRect now = w->fullRect;
    box->Message(At(MathMsgSelectionMoved, 200, 20, 0));
    EXPECT_EQ(w->fullRect, now);
    EXPECT_TRUE(box->PutPointInView(KitPoint(static_cast<short>(w->fullRect.right - 1), 20), 1));
    EXPECT_LT(w->fullRect.left, now.left);
    EXPECT_LE(w->fullRect.right, box->clientRect.right + 1);
}

// A clipboard item that offers math input and no text.
class MathOnlyClipboard : public QDMathInputClipboard {
public:
    using QDMathInputClipboard::QDMathInputClipboard;
    bool FormatIsAvailable(int format) override { return format == FormatMathInput; }
};

// Guards the text-only window's clipboard: math without two-dimensional
// parts arrives as one line, a fraction only through the clipboard's text,
// and plain text as one text object.
TEST(MathContainers, TextWindowClipboard) {
    Sliding s;
    KitRect r(0, 0, 80, 25);
    TextMathWindowQD w(r, false, 3, false, MathWindowSingleLine, 100, 100, 0, 0, 0);
    CLinearMathObject out;
    EXPECT_FALSE(w.GetClipboardContents(nullptr, out));

    QDMathInputClipboard row(RowOf({Leaf("ab"), Leaf("cd")}));
    ASSERT_TRUE(w.GetClipboardContents(&row, out));
    EXPECT_EQ(out->Type(), LinearMathObject::KindText);
    EXPECT_EQ(out->ConvertToText(), QDString("abcd"));

    const CLinearMathObject third(new DivideMathObject(Leaf("1"), Leaf("3")));
    QDMathInputClipboard fraction(third);
    ASSERT_TRUE(w.GetClipboardContents(&fraction, out));
    EXPECT_EQ(out->Type(), LinearMathObject::KindText);
    EXPECT_EQ(out->ConvertToText(), third->ConvertToText());
    MathOnlyClipboard noText(third);
    out = CLinearMathObject();
    EXPECT_FALSE(w.GetClipboardContents(&noText, out));
    EXPECT_FALSE(out.IsValidObject());

    QDTextClipboard text("1/3");
    ASSERT_TRUE(w.GetClipboardContents(&text, out));
    EXPECT_EQ(out->Type(), LinearMathObject::KindText);
    EXPECT_EQ(out->ConvertToText(), QDString("1/3"));
    QDTextClipboard empty("");
    EXPECT_FALSE(w.GetClipboardContents(&empty, out));

    // Through the window's paste: the row arrives as one line of text.
    auto* pasting = new TextMathWindowQD(r, false, 4, false, MathWindowSingleLine, 100, 100, 0, 0, 0);
    s.parent->Add(pasting, 0);
    s.kit.pm->MoveFocusTree(pasting);
    s.kit.pm->SetClipboard(new QDMathInputClipboard(RowOf({Leaf("x+"), Leaf("1")})), false);
    pasting->Message(KitMessage(MsgPaste, pasting));
    EXPECT_EQ(pasting->GetRawText(false), QDString("x+1"));
    EXPECT_EQ(pasting->content->Type(), LinearMathObject::KindText);
}

// Content from calculator text goes through the Main application's
// conversion, so these tests run with a started CAS.
class ContainerText : public StartedCasTest {};

// Guards setting content from text: text that converts becomes math, text
// that does not leaves the content (SetMath) or shows as text
// (SetMathOrText), an empty text empties the window, and the syntax check
// changes nothing.
TEST_F(ContainerText, SetMathFromText) {
    Sliding s;
    MathWindowQD* w = s.inner();
    int position = -1;
    int error = -1;
    ASSERT_TRUE(s.box->SetMath("1/3", false, false, &position, &error));
    EXPECT_EQ(error, 0);
    // Shown built up; the CAS reads it back as the same quotient.
    EXPECT_EQ(w->content->Type(), LinearMathObject::KindDivide);
    EXPECT_EQ(w->GetExpressionText(false), QDString("1/3"));
    const LinearMathObject* before = w->content.Get();

    EXPECT_FALSE(s.box->SetMath("1+*", false, false, &position, &error));
    EXPECT_NE(error, 0);
    EXPECT_EQ(w->content.Get(), before);
    EXPECT_FALSE(s.box->SetMath("", false, false, nullptr, nullptr));
    EXPECT_FALSE(s.box->SetMath(nullptr, false, false, nullptr, nullptr));

    error = -1;
    s.box->SetMath2("2/5", false, false, &position, &error);
    EXPECT_EQ(error, 0);
    s.box->SetMath2("2/", false, false, &position, &error);
    EXPECT_NE(error, 0);
    EXPECT_EQ(w->content.Get(), before);

    EXPECT_TRUE(s.box->SetMathOrText("1+*", false, false));
    EXPECT_EQ(w->content->Type(), LinearMathObject::KindText);
    EXPECT_EQ(w->GetRawText(false), QDString("1+*"));
    EXPECT_TRUE(s.box->SetMathOrText("2/7", false, false));
    EXPECT_EQ(w->GetExpressionText(false), QDString("2/7"));
    EXPECT_FALSE(s.box->SetMathOrText("", false, false));
    EXPECT_EQ(w->GetRawText(false), QDString(""));
}

// Guards the expression text: the CAS's parse-and-print round normalises a
// typed line, and a line the CAS cannot read is handed out as typed.
TEST_F(ContainerText, ExpressionTextIsNormalisedOrKept) {
    struct Case {
        const char* typed;
        const char* expression;
    };
    for (const Case& c : {Case{"((3))+x", "3+x"}, Case{"2(x)", "2\xEE\x92x"}, Case{"1+*", "1+*"}}) {
        mathwindowtest::EditScreen e;
        e.Focus();
        e.Type(c.typed);
        EXPECT_EQ(e.Text(), c.typed);
        EXPECT_EQ(std::string(e.window->GetExpressionText(false).Text()), c.expression) << c.typed;
    }
}

} // namespace container_tests
