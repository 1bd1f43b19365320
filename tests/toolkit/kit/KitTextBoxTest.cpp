#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "KitEditTestSupport.h"
#include "toolkit/kit/KitTextBox.h"
#include "toolkit/widgets/KitScrollBar.h"

namespace kittextbox_tests {

using kitedit::CountColour;
using kitedit::CursorReset;
using kittest::Toolkit;

constexpr unsigned short kCopy = KitTextBox::StyleCopyText | KitThing::BorderNone;

// A box that records where it draws its lines.
class Box : public KitTextBox {
public:
    using KitTextBox::KitTextBox;
    void DrawTextLine(short line, KitPoint at, int fill) override {
        drawn.push_back({line, at});
        KitTextBox::DrawTextLine(line, at, fill);
    }
    struct Drawn {
        short line;
        KitPoint at;
    };
    std::vector<Drawn> drawn;
};

std::string Line(KitTextBox& b, short n) {
    short length = -1;
    const char* p = b.GetLineStart(n, &length);
    return p ? std::string(p, (std::size_t)length) : std::string("<none>");
}

std::string Numbered(int lines) {
    std::string s;
    for (int i = 0; i < lines; ++i) s += "L" + std::to_string(i) + (i + 1 < lines ? "\n" : "");
    return s;
}

// Guards the line ends: CR, LF and CR LF each end one line, a final LF adds
// no line, a final CR adds an empty one.
TEST(KitTextBox, LineEnds) {
    Toolkit kit;
    struct Case {
        const char* text;
        short lines;
        std::vector<std::string> shown;
    };
    const Case cases[] = {
        {"a\r\nb", 2, {"a", "b"}},
        {"a\n", 1, {"a"}},
        {"a\r", 2, {"a", ""}},
        {"ab\rcd\nef", 3, {"ab", "cd", "ef"}},
        {"\xEC\x0A" "x\ny", 2, {"\xEC\x0A" "x", "y"}},
        {"", 1, {}},
    };
    for (const Case& c : cases) {
        KitTextBox box(KitRect(0, 0, 199, 99), 1, kCopy, (char*)c.text, 0xFFFF);
        EXPECT_EQ(box.lineCount, c.lines) << c.text;
        for (std::size_t i = 0; i < c.shown.size(); ++i) EXPECT_EQ(Line(box, (short)i), c.shown[i]) << c.text;
    }
    KitTextBox empty(KitRect(0, 0, 199, 99), 1, kCopy, nullptr, 100);
    KitScrollInfo info;
    empty.GetVScrollInfo(&info);
    EXPECT_EQ(info.maximum, 1);
    EXPECT_EQ(empty.GetLineStart(0, nullptr), nullptr);
}

// Guards wrapping: by words a line breaks after the last blank, comma or
// dash before the character that reaches the width, and a word without a
// break point is cut before that character; by characters every line is
// cut at the first character that reaches the width.
TEST(KitTextBox, WordAndCharacterWrap) {
    Toolkit kit;
    KitTextBox probe(KitRect(0, 0, 99, 99), 1, kCopy, nullptr, 0xFFFF);
    // The wrap width is the client width less 4: the width of `reach`.
    auto box = [&](unsigned short wrap, const char* reach, const char* text) {
        const short right = (short)(kit.screen->TextWidth(reach, probe.font, (short)std::strlen(reach)) + 4);
        return std::make_unique<KitTextBox>(KitRect(0, 0, right, 99), 1, kCopy | wrap, (char*)text, 0xFFFF);
    };
    struct Case {
        unsigned short wrap;
        const char* reach;
        const char* text;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {KitTextBox::StyleWordWrap, "aaa aaa-a", "aaa aaa-aaaa", {"aaa aaa-", "aaaa"}},
        {KitTextBox::StyleWordWrap, "aa,a", "aa,aaa", {"aa,", "aaa"}},
        {KitTextBox::StyleWordWrap, "aa a", "aa aaa", {"aa ", "aaa"}},
        {KitTextBox::StyleWordWrap, "aaa ", "aaa aa", {"aaa ", "aa"}},
        {KitTextBox::StyleWordWrap, "aaaa", "aaaaaaaaaa", {"aaa", "aaa", "aaa", "a"}},
        {KitTextBox::StyleCharWrap, "aaa aaa aa", "aaa aaa aaaaaaa", {"aaa aaa a", "aaaaaa"}},
        {KitTextBox::StyleCharWrap, "a", "abc", {"a", "b", "c"}},
    };
    for (const Case& c : cases) {
        auto b = box(c.wrap, c.reach, c.text);
        EXPECT_EQ(b->lineCount, (short)c.lines.size()) << c.text;
        for (std::size_t i = 0; i < c.lines.size(); ++i) EXPECT_EQ(Line(*b, (short)i), c.lines[i]) << c.text;
        EXPECT_GT(b->widestLine, 0);
    }
    // Without wrapping a long line stays whole.
    KitTextBox plain(KitRect(0, 0, 20, 99), 1, kCopy, (char*)"aaaaaaaaaaaa", 0xFFFF);
    EXPECT_EQ(plain.lineCount, 1);
}

// Guards the cache of line starts: it holds 100 lines and refills around a
// line asked for outside it, without losing the count.
TEST(KitTextBox, LineStartWindow) {
    Toolkit kit;
    const std::string text = Numbered(300);
    KitTextBox box(KitRect(0, 0, 199, 99), 1, kCopy, (char*)text.c_str(), 0xFFFF);
    EXPECT_EQ(box.lineCount, 300);
    EXPECT_EQ(box.windowLast - box.windowFirst + 1, 100);
    EXPECT_EQ(box.lineStarts[100], KitTextBox::NoLine);
    EXPECT_EQ(Line(box, 250), "L250");
    EXPECT_EQ(box.windowFirst, 200);
    EXPECT_EQ(Line(box, 10), "L10");
    EXPECT_EQ(box.windowFirst, 0);
    EXPECT_EQ(box.lineCount, 300);
    EXPECT_EQ(box.GetLineStart(300, nullptr), nullptr);
    EXPECT_EQ(box.GetLineIndex(1), 3);
    EXPECT_EQ(std::string(box.FindLinePointer(299)), "L299");
}

// Guards the maximum length: a set text keeps its first bytes (one less
// when the last would be a lead byte); appending drops whole characters
// from the front, just enough, never past the text's end.
TEST(KitTextBox, MaximumLengthOnSetAndAppend) {
    Toolkit kit;
    KitTextBox cut(KitRect(0, 0, 199, 99), 1, kCopy, nullptr, 8);
    cut.DataSet("abcdefghijklmnopqrst");
    EXPECT_STREQ(cut.GetText(), "abcdefgh");
    cut.DataSet("abcdefg\xEC\x41jklmnopqrs");
    EXPECT_STREQ(cut.GetText(), "abcdefg");
    KitTextBox log(KitRect(0, 0, 199, 99), 1, kCopy, (char*)"0123456789ab", 16);
    log.Append("ABCDEFGHIJ", 0);
    EXPECT_STREQ(log.GetText(), "6789abABCDEFGHIJ");
    struct Case {
        unsigned short max;
        const char* old;
        const char* added;
        const char* result;
    };
    const Case cases[] = {
        {5, "\xEC\x41\xEC\x42", "xy", "\xEC\x42xy"},
        {4, "\xEC\x41\xEC\x42", "xyz", &"\xEC\x42xyz"[2]},
        {3, "ab", "\xEC\x41xyz", "xyz"},
        {3, "", "\xEC\x41x\xEC\x42", "x\xEC\x42"},
    };
    for (const Case& c : cases) {
        KitTextBox b(KitRect(0, 0, 199, 99), 1, kCopy, (char*)c.old, c.max);
        b.Append(c.added, 0);
        EXPECT_STREQ(b.GetText(), c.result) << c.old << "+" << c.added;
        EXPECT_LE(std::strlen(b.GetText()), c.max);
    }
    // A borrowed text that must be cut or joined is kept by the box.
    std::string source = "borrowed text";
    KitTextBox borrowed(KitRect(0, 0, 199, 99), 1, KitThing::BorderNone, (char*)source.c_str(), 6);
    EXPECT_STREQ(borrowed.GetText(), "borrow");
    borrowed.Append("!", 0);
    source = "xxxxxxxxxxxxx";
    EXPECT_STREQ(borrowed.GetText(), "orrow!");
}

// Guards the lines that fit: only whole lines are drawn, from the top line.
TEST(KitTextBox, DrawsOnlyWholeLines) {
    Toolkit kit;
    const std::string text = Numbered(10);
    KitTextBox probe(KitRect(0, 0, 99, 99), 1, kCopy, nullptr, 0xFFFF);
    const short h = probe.lineHeight;
    auto* box = new Box(KitRect(10, 10, 209, (short)(10 + 4 + 3 * h + h / 2 - 1)), 1, kCopy, (char*)text.c_str(), 0xFFFF);
    kit.pm->Add(box, 0);
    EXPECT_EQ(box->visibleLines, 3);
    kit.Begin();
    box->Draw();
    kit.End();
    ASSERT_EQ(box->drawn.size(), 3u);
    EXPECT_EQ(box->drawn[0].at, KitPoint(12, 12));
    EXPECT_EQ(box->drawn[2].at, KitPoint(12, (short)(12 + 2 * h)));
    // After SetFont the shadowed lines stay two rows further apart.
    box->SetFont(box->font);
    EXPECT_EQ(box->lineHeight, h - 2);
    box->drawn.clear();
    kit.Begin();
    box->Draw();
    kit.End();
    ASSERT_GE(box->drawn.size(), 2u);
    EXPECT_EQ(box->drawn[1].at.y - box->drawn[0].at.y, h);
}

// Guards paging by keys: no move past the last page or before the first.
TEST(KitTextBox, PageKeysStayInTheText) {
    Toolkit kit;
    const std::string text = Numbered(10);
    auto* box = new KitTextBox(KitRect(10, 10, 209, 109), 1, kCopy, (char*)text.c_str(), 0xFFFF);
    kit.pm->Add(box, 0);
    const short page = box->visibleLines;
    ASSERT_LT(page, 10);
    KitMessage down(MsgKeyDown, box, nullptr, 605), up(MsgKeyDown, box, nullptr, 604);
    box->Message(down);
    EXPECT_EQ(box->topLine, page);
    box->Message(down);
    EXPECT_EQ(box->topLine, 10 - page);
    box->Message(down);
    EXPECT_EQ(box->topLine, 10 - page);
    box->Message(up);
    box->Message(up);
    box->Message(up);
    EXPECT_EQ(box->topLine, 0);
}

// Guards scrolling by the bar's message: the moved picture equals the box
// drawn afresh at the new top line; the bar's arrows step by lines.
TEST(KitTextBox, ScrollMovesThePicture) {
    Toolkit kit;
    const std::string text = Numbered(30);
    auto* box = new KitTextBox(KitRect(10, 10, 209, 209), 1, kCopy, (char*)text.c_str(), 0xFFFF);
    kit.pm->Add(box, 0);
    box->SetScrollMode(KitWindow::ScrollVerticalAuto);
    ASSERT_NE(box->vScroll, nullptr);
    kit.Begin();
    box->Draw();
    kit.End();
    KitMessage scroll(MsgVScroll, box, box, 0);
    scroll.number = 2;
    box->Message(scroll);
    EXPECT_EQ(box->topLine, 2);
    const KitRect area = box->clientRect;
    std::vector<uint16_t> moved;
    for (int y = area.top; y <= area.bottom; ++y)
        for (int x = area.left; x <= area.right; ++x) moved.push_back(kit.At(x, y));
    std::fill(kit.screen->Pixels(), kit.screen->Pixels() + 320 * 528, (uint16_t)0x1234);
    kit.Begin();
    box->Draw();
    kit.End();
    std::size_t i = 0, differ = 0;
    for (int y = area.top; y <= area.bottom; ++y)
        for (int x = area.left; x <= area.right; ++x) differ += moved[i++] != kit.At(x, y);
    EXPECT_EQ(differ, 0u);
    box->vScroll->Reset();  // the bar reads the box's position
    EXPECT_EQ(box->LineDown(), 1);
    EXPECT_EQ(box->topLine, 3);
    EXPECT_EQ(box->LineUp(), 1);
    EXPECT_EQ(box->topLine, 2);
    box->SetTopLine(0);
    EXPECT_EQ(box->LineUp(), 0);
}

// Guards the line colours and alignment: the highlighted line shows white
// on the selection colour; right-aligned lines end at the client's edge.
TEST(KitTextBox, HighlightAndAlignment) {
    Toolkit kit;
    auto* box = new KitTextBox(KitRect(10, 10, 209, 109), 1, kCopy | KitTextBox::StyleRightAligned, (char*)"WW\nWW", 0xFFFF);
    kit.pm->Add(box, 0);
    box->highlightedLine = 1;
    kit.Begin();
    box->Draw();
    kit.End();
    const short h = box->lineHeight;
    const KitRect first(box->clientRect.left, 12, box->clientRect.right, (short)(12 + h - 1));
    const KitRect second(box->clientRect.left, (short)(12 + h), box->clientRect.right, (short)(12 + 2 * h - 1));
    EXPECT_EQ(CountColour(kit, first, 0x45BC), 0);
    EXPECT_GT(CountColour(kit, second, 0x45BC), 0);
    const short textWidth = kit.screen->TextWidth("WW", box->font, 2);
    const KitRect leftOfText(box->clientRect.left, 12, (short)(box->clientRect.right - textWidth - 1), (short)(12 + h - 1));
    EXPECT_EQ(CountColour(kit, leftOfText, 0x5ACB), 0);
    const KitRect text((short)(box->clientRect.right - textWidth), 12, box->clientRect.right, (short)(12 + h - 1));
    EXPECT_GT(CountColour(kit, text, 0x5ACB), 0);
}

}  // namespace kittextbox_tests
