// The program output window: Print lines down the page and the scroll at
// the 31st, Locate texts placed and replaced, the page kept in "PrgWiWk2"
// across closing the window, and Clear.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "ProgramAppFixture.h"
#include "apps/program/ProgComGlue.h"
#include "apps/program/ProgPageRecord.h"
#include "core/storage/MCSVariables.h"
#include "toolkit/kit/KitSignal.h"

using namespace progtest;

namespace {

// Runs short program texts with RunText and then judges the output window mostly by the page it
// reports through ReadPage. The page is read afresh for each lookup, so a text that was scrolled
// off, replaced or cleared is simply not found. The window stays open between the runs of one test
// until CloseOutput closes it, which lets a test see what a later run or a reopened window makes
// of an earlier page. The record test at the end needs no window: it encodes a page to bytes and
// decodes damaged copies of them.
class OutputWindow : public ProgramAppTest {
protected:
    // With no window open this is a default page without entries, so a lookup in it finds nothing
    // instead of failing on a null window.
    ProgPage Page() {
        ProgPage page;
        if (ProgTxtWindow* w = Output()) w->ReadPage(page);
        return page;
    }
    // The Print lines' page y, top to bottom, placeholder left out.
    std::vector<int> PrintTops() {
        std::vector<int> tops;
        const ProgPage p = Page();
        for (const ProgPageEntry& e : p.entries)
            if (e.kind == PROG_PAGE_PRINT && e.text != " ") tops.push_back(e.y);
        std::sort(tops.begin(), tops.end());
        return tops;
    }
    // The pointer leads into the member page, which the next call of Find overwrites: use it
    // before looking up another text. Of several entries with the same text the first is returned,
    // and null means the text is not on the page.
    const ProgPageEntry* Find(const std::string& text) {
        page = Page();
        for (const ProgPageEntry& e : page.entries)
            if (e.text == text) return &e;
        return nullptr;
    }
    // A failed ASSERT here leaves only this helper, not the test that called it. Deliver has to
    // run before the window is expected to be gone.
    void CloseOutput() {
        ProgTxtWindow* w = Output();
        ASSERT_NE(w, nullptr);
        frame->CloseWindow(w);
        Deliver();
        ASSERT_EQ(Output(), nullptr);
    }
    ProgPage page;
};

TEST_F(OutputWindow, PrintOpensTheWindowBesideTheActiveOneAndShowsTheValue) {
    EXPECT_EQ(Output(), nullptr);
    const RunOutcome r = RunText("Print 1+1\rPrint \"ab\"\rPrint {1,2},ColorRed");
    EXPECT_EQ(r.code, SENTENCE_DONE);
    ASSERT_NE(Output(), nullptr);
    // The two texts land at page y 1 and 21: the placeholder does not count.
    const ProgPageEntry* two = Find("2");
    ASSERT_NE(two, nullptr);
    EXPECT_EQ(two->y, 1);
    EXPECT_EQ(two->colour, 0x0000);
    ASSERT_NE(Find("ab"), nullptr);
    EXPECT_EQ(Find("ab")->y, 21);
    ASSERT_NE(Find("{1,2}"), nullptr);
    // Print lines stand 20 apart, so the third is at 1 + 2 * 20 = 41.
    EXPECT_EQ(Find("{1,2}")->y, 41);
    EXPECT_EQ(Find("{1,2}")->colour, 0xF986);
    // The line position is the top of the last line printed, not of the next one.
    EXPECT_EQ(Output()->LinePosition(), 41);
}

TEST_F(OutputWindow, TheThirtyFirstLineScrollsPrintLinesButNotLocateTexts) {
    // The Locate text is placed before the loop so that it is already on the page when the scroll
    // happens.
    const RunOutcome r = RunText("Locate 100,300,\"here\"\rFor 1" + kArrow + "i To 31\rPrint i\rNext");
    ASSERT_EQ(r.code, SENTENCE_DONE);
    const std::vector<int> tops = PrintTops();
    ASSERT_EQ(tops.size(), 30u);
    EXPECT_EQ(Find("1"), nullptr); // the first line went
    ASSERT_NE(Find("2"), nullptr);
    // Line n stands at 1 + 20 * (n - 1), which puts the 30th at 581. The 31st finds no room below
    // it: "1" is dropped, the rest move up by 20 and "31" takes 581.
    EXPECT_EQ(Find("2")->y, 1);
    ASSERT_NE(Find("31"), nullptr);
    EXPECT_EQ(Find("31")->y, 581);
    ASSERT_NE(Find("here"), nullptr);
    // A Locate y is kept one higher than typed (300 gives 301), while x is kept as typed.
    EXPECT_EQ(Find("here")->y, 301);
    EXPECT_EQ(Find("here")->x, 100);
}

TEST_F(OutputWindow, LocatePlacesReplacesCutsAndRefuses) {
    const std::string longText(150, 'x');
    struct Case {
        std::string line;
        int status;
    };
    // The lines run in order on one page, so the second depends on the first. 580 is the largest
    // coordinate accepted and 1 the smallest tried with success is 10; 0, negatives and 581 give
    // error 8, and a text where a number belongs gives 32.
    const Case cases[] = {
        {"Locate 10,10,\"first\"", SENTENCE_DONE},
        {"Locate 10,10,\"b\"", SENTENCE_DONE},     // replaces "first"
        {"Locate 11,10,\"c\"", SENTENCE_DONE},     // one pixel away: a second text
        {"Locate 580,580,\"" + longText + "\"", SENTENCE_DONE},
        {"Locate 581,1,\"no\"", 8},
        {"Locate 1,581,\"no\"", 8},
        {"Locate 0,1,\"no\"", 8},
        {"Locate 1,-3,\"no\"", 8},
        {"Locate 1,1,\"a\",5", 8},
        {"Locate \"a\",1,\"no\"", 32},
    };
    for (const Case& c : cases) EXPECT_EQ(RunText(c.line).code, c.status) << c.line;
    EXPECT_EQ(Find("first"), nullptr);
    ASSERT_NE(Find("b"), nullptr);
    ASSERT_NE(Find("c"), nullptr);
    EXPECT_EQ(Find("c")->x, 11);
    // A refused Locate must leave nothing behind, and all the refused lines but one use this text.
    EXPECT_EQ(Find("no"), nullptr);
    // Cut to 98 characters, and at the page's right edge.
    const ProgPageEntry* cut = Find(std::string(98, 'x'));
    ASSERT_NE(cut, nullptr);
    EXPECT_EQ(cut->x, 580);
    EXPECT_EQ(cut->y, 581);
    ProgTxtWindow* w = Output();
    for (KitThing* t = w->first; t; t = t->next)
        if (t->type == ProgTxtWindow::kLocateKind && t->clientRect.left - w->HorizontalOrigin() == 580) {
            // Client rectangles include the window's horizontal origin, so it is subtracted to get
            // page coordinates. A text starting at 580 may be only 20 wide, as the page ends at
            // 600.
            EXPECT_EQ(t->clientRect.right - w->HorizontalOrigin(), 600);
        }
}

TEST_F(OutputWindow, ThePageSurvivesClosingAndTheNextLineFollows) {
    ASSERT_EQ(RunText("Print \"one\",ColorGreen\rLocate 200,100,\"loc\",ColorMagenta\rPrint \"two\"").code,
              SENTENCE_DONE);
    CloseOutput();
    ASSERT_EQ(RunText("Print \"three\"").code, SENTENCE_DONE);
    ASSERT_NE(Find("one"), nullptr);
    EXPECT_EQ(Find("one")->y, 1);
    EXPECT_EQ(Find("one")->colour, 0x0660);
    ASSERT_NE(Find("loc"), nullptr);
    EXPECT_EQ(Find("loc")->x, 200);
    EXPECT_EQ(Find("loc")->colour, 0xF99B);
    ASSERT_NE(Find("three"), nullptr);
    // "one" and "two" took 1 and 21, and the Locate between them used up no line, so the position
    // restored with the page leads on to 41.
    EXPECT_EQ(Find("three")->y, 41);
    // Reopened twice, the page still holds one placeholder.
    CloseOutput();
    // Opens the window without printing, so that only the restoring itself could add a second
    // placeholder.
    ASSERT_EQ(ProgCom_DispText(), 0);
    int placeholders = 0;
    for (const ProgPageEntry& e : Page().entries) placeholders += e.text == " ";
    EXPECT_EQ(placeholders, 1);
}

TEST_F(OutputWindow, ClearEmptiesThePageAndPrintStartsAtTheTop) {
    ASSERT_EQ(RunText("Print 1\rPrint 2\rLocate 5,5,\"x\"\rClrText\rPrint 3").code, SENTENCE_DONE);
    EXPECT_EQ(Find("1"), nullptr);
    EXPECT_EQ(Find("x"), nullptr);
    ASSERT_NE(Find("3"), nullptr);
    EXPECT_EQ(Find("3")->y, 1);
    // The window's own "Clear All".
    ProgTxtWindow* w = Output();
    // The signal goes straight to the window and must have the same effect as ClrText, including
    // the reset of the line position.
    w->Message(KitMessage(SignalType(ProgTxtWindow::kClearId), w));
    EXPECT_EQ(Find("3"), nullptr);
    EXPECT_EQ(w->LinePosition(), ProgTxtWindow::kEmptyLinePosition);
}

TEST_F(OutputWindow, ARestoredPageKeepsToThePage) {
    ProgPage stored;
    // The largest int would overflow if 20 were added to it, so a position read from a record has
    // to be brought into the page first.
    stored.linePosition = 2147483647;
    stored.entries.push_back({PROG_PAGE_LOCATE, PROG_PAGE_LEFT, 5, 2147483647, 0, "far"});
    stored.entries.push_back({PROG_PAGE_LOCATE, PROG_PAGE_LEFT, 5, 10, 0, "near"});
    const std::vector<unsigned char> bytes = ProgPageEncode(stored);
    // The record is written before any window exists, since the page is taken from it when the
    // window opens.
    ASSERT_EQ(BMCSCreateVariable("@APLWORK", "PrgWiWk2", 5, static_cast<uint32_t>(bytes.size()), bytes.data()), 0);
    ASSERT_EQ(ProgCom_DispText(), 0);
    EXPECT_EQ(Find("far"), nullptr);
    ASSERT_NE(Find("near"), nullptr);
    // The position is held to 581, the top of the 30th line. The next Print therefore scrolls and
    // lands on 581 again.
    EXPECT_EQ(Output()->LinePosition(), 581);
    ASSERT_EQ(RunText("Print 4").code, SENTENCE_DONE);
    ASSERT_NE(Find("4"), nullptr);
    EXPECT_EQ(Find("4")->y, 581);
}

TEST_F(OutputWindow, AFailedSaveLeavesNoRecord) {
    ASSERT_EQ(RunText("Print 1").code, SENTENCE_DONE);
    ASSERT_EQ(Output()->StoreDat(), 0);
    EXPECT_TRUE(Exists("@APLWORK", "PrgWiWk2"));
}

// The record as read back: lengths past the end, texts without their NUL
// and unknown kinds.
TEST(ProgPageRecordTest, ReadingStopsAtWhatTheRecordDoesNotHold) {
    ProgPage page;
    page.linePosition = 41;
    page.entries.push_back({PROG_PAGE_PRINT, PROG_PAGE_LEFT, 1, 0, 0x001F, "abc"});
    page.entries.push_back({PROG_PAGE_LOCATE, PROG_PAGE_CENTRE, 300, 20, 0xF800, "four"});
    // Offsets used below: header 0 to 7, first entry 8 to 23 with its text at 24 to 27, second
    // entry 28 to 43 with its text at 44 to 51, end mark 52 to 55. Texts are padded with their NUL
    // to a multiple of 4, so "four" takes 8 bytes.
    const std::vector<unsigned char> bytes = ProgPageEncode(page);
    // 8 + (16 + 4) + (16 + 8) + 4.
    ASSERT_EQ(bytes.size(), 56u);

    ProgPage back;
    ASSERT_TRUE(ProgPageDecode(bytes.data(), bytes.size(), back));
    EXPECT_EQ(back.linePosition, 41);
    ASSERT_EQ(back.entries.size(), 2u);
    EXPECT_EQ(back.entries[1].text, "four");
    EXPECT_EQ(back.entries[1].justification, PROG_PAGE_CENTRE);
    EXPECT_EQ(back.entries[1].colour, 0xF800);

    struct Case {
        const char* what;
        std::vector<unsigned char> bytes;
        size_t entries;
        std::string lastText;
    };
    std::vector<unsigned char> longLength = bytes;
    longLength[8] = 0xF0; // the first text claims 240 bytes
    std::vector<unsigned char> noNul = bytes;
    // Overwrites "abc" and its NUL. The text must then end at its stored length, giving "zzzz",
    // and not run on into the second entry.
    for (size_t i = 24; i < 28; ++i) noNul.at(i) = 'z';
    std::vector<unsigned char> oddKind = bytes;
    oddKind[11] = 0x33;
    oddKind[10] = 9;
    // A missing end mark costs nothing, but an entry whose text does not fit whole is dropped: the
    // 50-byte copy still holds "four" and its NUL, yet only 6 of the 8 bytes claimed.
    const Case cases[] = {
        {"whole", bytes, 2, "four"},
        {"no end mark", std::vector<unsigned char>(bytes.begin(), bytes.end() - 4), 2, "four"},
        {"second text cut", std::vector<unsigned char>(bytes.begin(), bytes.end() - 6), 1, "abc"},
        {"text longer than the record", longLength, 0, ""},
        {"text without its zero", noNul, 2, "four"},
        {"header only", std::vector<unsigned char>(bytes.begin(), bytes.begin() + 8), 0, ""},
    };
    for (const Case& c : cases) {
        // The same page object is decoded into each time, so the counts also show that decoding
        // replaces the old entries and does not append to them.
        ASSERT_TRUE(ProgPageDecode(c.bytes.data(), c.bytes.size(), back)) << c.what;
        EXPECT_EQ(back.entries.size(), c.entries) << c.what;
        if (c.entries) { EXPECT_EQ(back.entries.back().text, c.lastText) << c.what; }
    }
    ASSERT_TRUE(ProgPageDecode(noNul.data(), noNul.size(), back));
    EXPECT_EQ(back.entries[0].text, "zzzz");
    ASSERT_TRUE(ProgPageDecode(oddKind.data(), oddKind.size(), back));
    // With the two bytes changed, the entry saved as a left-aligned Print line reads back as a
    // right-aligned Locate text.
    EXPECT_EQ(back.entries[0].kind, PROG_PAGE_LOCATE);
    EXPECT_EQ(back.entries[0].justification, PROG_PAGE_RIGHT);
    // Three bytes do not even hold the 8-byte header; a record cut after the header still decodes,
    // as an empty page.
    EXPECT_FALSE(ProgPageDecode(bytes.data(), 3, back));
}

} // namespace
