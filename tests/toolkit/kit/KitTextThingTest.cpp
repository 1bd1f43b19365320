#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "KitTestSupport.h"
#include "apps/shared/PersonalSettings.h"
#include "toolkit/kit/KitFontData.h"
#include "toolkit/kit/KitPrompt.h"
#include "toolkit/kit/KitTextThing.h"

namespace kittextthing_tests {

using kittest::Toolkit;

// Restores the font setting and the override table whatever a test did.
struct FontState {
    FontState() { SetFontInfo(0); }
    ~FontState() {
        SetFontInfo(0);
        for (int r = 0; r < 35; ++r) KitTextThing::SetDefaultFont((unsigned char)r, nullptr);
    }
};

// Guards the buffer sizes of copy mode: a wrong size reuses a buffer too
// small for the text or leaks the old one.
TEST(KitTextThing, CopyModeSizesItsBuffer) {
    const std::string twenty(20, 'a'), thirty(30, 'b'), forty(40, 'c');
    KitTextThing t(twenty.c_str(), 1, 0);
    EXPECT_EQ(t.GetTextLength(), 21);
    EXPECT_EQ(t.bufferSize, 37);
    EXPECT_NE(t.text, twenty.c_str());
    t.DataSet(thirty.c_str());
    EXPECT_EQ(t.bufferSize, 37);
    EXPECT_STREQ(t.text, thirty.c_str());
    t.DataSet(forty.c_str());
    EXPECT_EQ(t.bufferSize, 73);
    EXPECT_EQ(t.GetTextLength(), 41);
    EXPECT_STREQ(t.text, forty.c_str());
    t.DataSet("");
    EXPECT_EQ(t.GetTextLength(), 0);
    EXPECT_EQ(t.text, nullptr);
    EXPECT_EQ(t.bufferSize, 0);
    const char two[] = {(char)0xEC, 0x41, 0};
    t.DataSet(two);
    EXPECT_EQ(t.bufferSize, 35);
    // A text set from the object's own buffer survives.
    t.DataSet(t.text);
    EXPECT_STREQ(t.text, two);
    KitTextThing empty(nullptr, 1, 0);
    EXPECT_EQ(empty.text, nullptr);
    EXPECT_EQ(empty.bufferSize, 0);
}

// Guards borrowed texts: they must be shown as the caller keeps them, and a
// later switch to copy mode must make a private copy.
TEST(KitTextThing, BorrowedTextsAndTheSwitchToCopyMode) {
    char caller[] = "a\tb";
    KitTextThing t(caller, 0, 0);
    EXPECT_EQ(t.text, caller);
    EXPECT_EQ(t.GetTextLength(), 4);
    t.DataSet(caller);
    EXPECT_STREQ(caller, "a\tb");
    t.SetCopyMode();
    EXPECT_TRUE(t.IsCopyMode());
    EXPECT_NE(t.text, caller);
    EXPECT_STREQ(t.text, "a b");
    EXPECT_EQ(t.bufferSize, 4 + 32);
    t.DataSet(nullptr);
    EXPECT_EQ(t.text, nullptr);
    KitTextThing none(0, 0);
    none.SetCopyMode();
    EXPECT_FALSE(none.IsCopyMode());
}

// Guards the tab rule: a tab that is the second byte of a two-byte
// character is part of it and must stay.
TEST(KitTextThing, TabRuleSparesSecondBytes) {
    struct Case {
        std::string in, out;
    };
    const Case cases[] = {
        {"a\tb", "a b"},
        {"\tx", " x"},
        {std::string("\xED\t", 2) + "\t", std::string("\xED\t", 2) + " "},
        {std::string("\xEF\t", 2), std::string("\xEF ", 2)},
    };
    for (const Case& c : cases) {
        KitTextThing t(1, 0);
        t.DataSet(c.in.c_str());
        EXPECT_EQ(std::string(t.text), c.out) << c.in;
        std::string raw = c.in;
        ReplaceTabsWithSpace(raw.data());
        EXPECT_EQ(raw, c.out);
    }
    ReplaceTabsWithSpace(nullptr);
}

// Guards the counters and walks against reading past the terminator, also
// when a text ends in a lone lead byte.
TEST(KitTextThing, CountersStopAtTheTerminator) {
    struct Case {
        std::string bytes;
        short chars;
        int offsetOf2;
    };
    const Case cases[] = {
        {"", 0, 0},
        {"ab", 2, 2},
        {"\xF0" "A", 1, 2},
        {"\xEC" "Axy", 3, 3},
        {"a\xEC", 2, 2},
        {"\xEE", 1, 1},
        {"\xFF\xFF\xFF", 2, 3},
    };
    for (const Case& c : cases) {
        // The text sits at the very end of its allocation so that a read
        // past the terminator is caught.
        std::unique_ptr<char[]> exact(new char[c.bytes.size() + 1]);
        std::memcpy(exact.get(), c.bytes.c_str(), c.bytes.size() + 1);
        EXPECT_EQ(KitTextThing::MBCSStrLength(exact.get()), c.chars) << c.bytes;
        EXPECT_EQ(KitTextThing::GetMBCSCharOffset(exact.get(), 2), c.offsetOf2) << c.bytes;
        EXPECT_EQ(KitTextThing::GetMBCSCharOffset(exact.get(), 99), (int)c.bytes.size());
        EXPECT_EQ(strlen_CRLF(exact.get()), (int)c.bytes.size());
    }
    EXPECT_FALSE(KitTextThing::IsMBCSChar((unsigned char)0xF0));
    EXPECT_TRUE(KitTextThing::IsMBCSChar((unsigned short)0xEEFF));
    EXPECT_FALSE(KitTextThing::IsDrawableChar((unsigned short)0x7F));
    EXPECT_EQ(KitTextThing::GetMBCSCharOffset(nullptr, 3), 0);
    EXPECT_EQ(KitTextThing::GetMBCSCharOffset("abc", 0), 0);
    const char lead[] = {'a', (char)0xED, 0};
    KitTextThing t(lead, 0, 0);
    EXPECT_TRUE(t.IsMBCSCharAtIndex(1));
    EXPECT_FALSE(t.IsMBCSCharAtIndex(2));
    EXPECT_FALSE(t.IsMBCSCharAtIndex(500));
}

// Guards the first-line cut: a CR or LF that is a second byte is no line end.
TEST(KitTextThing, FirstLineCuts) {
    const char mixed[] = {'a', (char)0xEC, 0x0D, 'b', 0x0A, 'c', 0};
    EXPECT_EQ(strlen_CRLF("\r\n"), 0);
    EXPECT_EQ(strlen_CRLF("ab"), 2);
    EXPECT_EQ(strlen_CRLF(mixed), 4);
    EXPECT_EQ(strlen_CRLF(nullptr), 0);
    char out[8];
    std::memset(out, 'z', sizeof out);
    EXPECT_EQ(strcpy_CRLF(out, mixed), out);
    EXPECT_EQ(std::string(out), std::string(mixed, 4));
    std::unique_ptr<char[]> dup(strdup_CRLF("first\nsecond"));
    EXPECT_STREQ(dup.get(), "first");
    std::unique_ptr<char[]> none(strdup_CRLF(nullptr));
    EXPECT_STREQ(none.get(), "");
}

// Guards the 16-bit length and buffer fields: a longer text must be cut at a
// character boundary (copy) or refused (borrowed), never wrapped.
TEST(KitTextThing, OverlongTextsAreCutOrRefused) {
    std::string big(70000, 'x');
    // A two-byte character straddles the cut.
    big[KitTextThing::MaxCopiedBytes - 1] = (char)0xEC;
    big[KitTextThing::MaxCopiedBytes] = 'A';
    KitTextThing copy(big.c_str(), 1, 0);
    ASSERT_NE(copy.text, nullptr);
    EXPECT_EQ(std::strlen(copy.text), KitTextThing::MaxCopiedBytes - 1);
    EXPECT_EQ(copy.GetTextLength(), KitTextThing::MaxCopiedBytes);
    EXPECT_GE(copy.bufferSize, copy.GetTextLength());
    KitTextThing later(1, 0);
    later.DataSet(big.c_str());
    EXPECT_EQ(std::strlen(later.text) + 1, later.GetTextLength());
    EXPECT_EQ(later.GetTextLength(), KitTextThing::MaxCopiedBytes);
    EXPECT_EQ(later.bufferSize, 0xFFFF - 1);
    KitTextThing borrowed(big.c_str(), 0, 0);
    EXPECT_EQ(borrowed.text, nullptr);
    EXPECT_EQ(borrowed.GetTextLength(), 0);
    const std::string fits(KitTextThing::MaxBorrowedBytes, 'y');
    borrowed.DataSet(fits.c_str());
    EXPECT_EQ(borrowed.GetTextLength(), 0xFFFF);
}

// Guards the role table against the font setting and the overrides: a wrong
// entry shows a whole screen in the wrong font.
TEST(KitFontRoles, RolesFollowTheSettingAndOverrides) {
    FontState state;
    struct Row {
        int role;
        KitFont* bySetting[3];
    };
    const Row rows[] = {
        {1, {&bold_font, &bold_font, &extra_bold}},
        {22, {&bold_font, &bold_font, &extra_bold}},
        {7, {&basic_font, &bold_font_Shadow, &bold_font_Shadow}},
        {27, {&basic_font, &bold_font_Shadow, &bold_font_Shadow}},
        {18, {&basic_font, &bold_font, &bold_font_Shadow}},
        {25, {&basic_font, &bold_font, &bold_font_Shadow}},
        {20, {&basic_font, &basic_font, &extra_bold}},
        {26, {&extra_bold, &extra_bold, &extra_bold}},
        {0, {&bold_font_Shadow, &bold_font_Shadow, &bold_font_Shadow}},
        {6, {&bold_font_Shadow, &bold_font_Shadow, &bold_font_Shadow}},
        {29, {&bold_font_Shadow, &bold_font_Shadow, &bold_font_Shadow}},
        {30, {&basic_font, &basic_font, &basic_font}},
        {32, {&basic_font_mini, &basic_font_mini, &basic_font_mini}},
        {34, {&extra_bold, &extra_bold, &extra_bold}},
    };
    for (int s = 0; s < 3; ++s) {
        SetFontInfo(s);
        for (const Row& r : rows)
            EXPECT_EQ(KitTextThing::GetDefaultFont((unsigned char)r.role), r.bySetting[s])
                << "role " << r.role << " setting " << s;
    }
    SetFontInfo(7);
    EXPECT_EQ(KitTextThing::GetDefaultFont(1), &bold_font);
    EXPECT_EQ(KitTextThing::GetDefaultFont(7), &bold_font_Shadow);
    EXPECT_EQ(KitTextThing::GetDefaultFont(18), &bold_font_Shadow);
    SetFontInfo(0);
    EXPECT_EQ(KitTextThing::GetBasicMiniFont(), &basic_font_mini);

    KitTextThing::SetDefaultFont(30, &extra_bold);
    EXPECT_EQ(KitTextThing::GetDefaultFont(30), &basic_font);
    KitTextThing::SetDefaultFont(6, &basic_font);
    EXPECT_EQ(KitTextThing::GetDefaultFont(6), &basic_font);
    KitTextThing t("x", 0, 6);
    EXPECT_EQ(t.GetFont(), &basic_font);
    KitTextThing::SetDefaultFont(6, nullptr);
    EXPECT_EQ(KitTextThing::GetDefaultFont(6), &bold_font_Shadow);
    // Roles past the table have the common default and no override.
    KitTextThing::SetDefaultFont(200, &basic_font);
    EXPECT_EQ(KitTextThing::GetDefaultFont(200), &bold_font_Shadow);
}

// Guards the temporary override: nested guards must each put back exactly
// the entry they found, including an absent one.
TEST(KitFontRoles, TemporaryOverridesRestoreWhatTheySaved) {
    FontState state;
    KitTextThing::SetDefaultFont(3, &basic_font_mini);
    {
        TemporaryFontOverride outer(3, 26);
        EXPECT_EQ(KitTextThing::GetDefaultFont(3), &extra_bold);
        {
            TemporaryFontOverride inner(3, 30);
            EXPECT_EQ(KitTextThing::GetDefaultFont(3), &basic_font);
            TemporaryFontOverride other(5, 1);
            EXPECT_EQ(KitTextThing::GetDefaultFont(5), &bold_font);
        }
        EXPECT_EQ(KitTextThing::GetDefaultFont(3), &extra_bold);
        EXPECT_EQ(KitTextThing::mDefaultFonts[5], nullptr);
    }
    EXPECT_EQ(KitTextThing::GetDefaultFont(3), &basic_font_mini);
    for (auto args : {std::pair{35, 1}, std::pair{1, 35}, std::pair{-1, 1}}) {
        TemporaryFontOverride none(args.first, args.second);
        EXPECT_EQ(none.role, -1);
        EXPECT_EQ(KitTextThing::mDefaultFonts[1], nullptr);
    }
}

// ---- static text ------------------------------------------------------------

struct PromptKit : Toolkit {
    PromptKit() {
        window = new KitWindow(KitRect(0, 0, 319, 527), KitThing::BorderNone);
        window->colors[0] = 0x001F;
        pm->Add(window, 0);
    }
    // Adds and draws the prompt.
    KitPrompt* Show(KitPrompt* p) {
        window->Add(p, 0);
        Begin();
        window->Draw();
        End();
        return p;
    }
    // Bounding box of pixels of colour c inside r.
    KitRect Ink(const KitRect& r, uint16_t c) {
        KitRect box(32767, 32767, -1, -1);
        for (int y = r.top; y <= r.bottom; ++y)
            for (int x = r.left; x <= r.right; ++x)
                if (At(x, y) == c) {
                    box.left = std::min<short>(box.left, (short)x);
                    box.top = std::min<short>(box.top, (short)y);
                    box.right = std::max<short>(box.right, (short)x);
                    box.bottom = std::max<short>(box.bottom, (short)y);
                }
        return box;
    }
    KitWindow* window = nullptr;
};

// Guards the sizing of the position forms: the shadow and the border add to
// the height only.
TEST(KitPrompt, PositionFormsSizeFromTheFont) {
    PromptKit kit;
    const short w = kit.screen->TextWidth("Label", &bold_font_Shadow, -1);
    KitPrompt plain(10, 20, "Label", 0, KitThing::BorderNone, nullptr);
    EXPECT_EQ(plain.fullRect, KitRect(10, 20, (short)(10 + w + 2), 35));
    EXPECT_EQ(plain.type, 17);
    EXPECT_EQ(plain.GetFont(), &bold_font_Shadow);
    KitPrompt shadowed(10, 20, "Label", 0, KitThing::BorderNone, nullptr, nullptr, nullptr, 1, 0, ShadowRightDown);
    EXPECT_EQ(shadowed.fullRect.bottom, 37);
    KitPrompt thick(10, 20, "Label", 0, KitThing::BorderThick, &basic_font);
    EXPECT_EQ(thick.fullRect, KitRect(10, 20, (short)(10 + kit.screen->TextWidth("Label", &basic_font, -1) + 2), 45));
    EXPECT_EQ(thick.clientRect, KitRect(15, 25, (short)(thick.fullRect.right - 5), 40));
    KitPrompt byWidth(4, 8, 100, "x", 0, KitThing::BorderThin, &basic_font_mini);
    EXPECT_EQ(byWidth.fullRect, KitRect(4, 8, 104, 8 + 11 - 1 + 2));
    KitPrompt empty(7, 9, nullptr, 0, KitThing::BorderNone, nullptr);
    EXPECT_EQ(empty.fullRect, KitRect(7, 9, 0, 0));
    // Focus and signals only with style bit 0x8000.
    EXPECT_EQ(plain.status & (KitThing::StatusSelectable | KitThing::StatusAcceptsFocus), 0);
    KitPrompt focusable(0, 0, "f", 3, 0x8000 | KitThing::BorderNone, nullptr);
    EXPECT_TRUE(focusable.status & KitThing::StatusWindow);
    EXPECT_EQ(focusable.signalMask, 0x0002);
}

// Guards the drawing: default colours, alignment, clipping and the current
// look must match the stated pixels.
TEST(KitPrompt, DrawsAlignedTextInItsColours) {
    PromptKit kit;
    const KitRect r(20, 40, 219, 69);
    const short tw = kit.screen->TextWidth("Hi", &bold_font_Shadow, -1);
    struct Case {
        unsigned short align;
        int expectedLeft;
    };
    for (const Case& c : {Case{0, 20 + (200 - tw) / 2}, Case{0x0040, 21}, Case{0x0020, 219 - tw - 1}}) {
        auto* p = kit.Show(new KitPrompt(r, "Hi", 0, (unsigned short)(c.align | KitThing::BorderNone)));
        EXPECT_EQ(kit.At(20, 40), 0xFFFF);  // the prompt's own white background
        const KitRect ink = kit.Ink(r, 0x5ACB);
        ASSERT_GE(ink.right, ink.left);
        // Glyphs start within a pixel or two of the pen position.
        EXPECT_NEAR(ink.left, c.expectedLeft, 2) << c.align;
        EXPECT_GE(ink.top, 40 + (30 - 16) / 2);
        EXPECT_LE(ink.bottom, 40 + (30 - 16) / 2 + 15);
        kit.window->Delete(p, 0);
    }
    // Current: white text on grey.
    auto* p = kit.Show(new KitPrompt(r, "Hi", 0, KitThing::BorderThin));
    p->status |= KitThing::StatusCurrent;
    kit.Begin();
    p->Draw();
    kit.End();
    EXPECT_EQ(kit.At(20, 40), 0x8410);  // thin frame
    EXPECT_EQ(kit.At(21, 41), 0x5ACB);
    EXPECT_GT(kit.Ink(r, 0xFFFF).right, 0);
    EXPECT_EQ(kit.Ink(r, 0xFFFF).left >= 21, true);
}

// Guards the clipping of long texts and negative centring offsets.
TEST(KitPrompt, LongTextIsClippedToTheClient) {
    PromptKit kit;
    const KitRect r(50, 100, 89, 130);
    kit.Show(new KitPrompt(r, "A much longer caption than fits", 0, KitThing::BorderThin));
    EXPECT_EQ(kit.At(50, 115), 0x8410);
    EXPECT_EQ(kit.At(89, 115), 0x8410);
    EXPECT_EQ(kit.At(49, 115), 0x001F);
    EXPECT_EQ(kit.At(90, 115), 0x001F);
    const KitRect ink = kit.Ink(KitRect(40, 90, 100, 140), 0x5ACB);
    EXPECT_EQ(ink.left, 51);
    EXPECT_EQ(ink.right, 88);
}

// Guards transparency: a transparent prompt without border keeps what lies
// behind it and does not repaint itself on focus changes.
TEST(KitPrompt, TransparentPromptDrawsOnlyItsText) {
    PromptKit kit;
    const KitRect r(20, 200, 219, 229);
    auto* p = kit.Show(new KitPrompt(r, "Hi", 0, 0x4000 | KitThing::BorderNone));
    EXPECT_EQ(kit.At(20, 200), 0x001F);
    EXPECT_GT(kit.Ink(r, 0x5ACB).right, 0);
    kit.screen->frames = 0;
    p->Message(KitMessage(MsgGainFocus, p, kit.pm));
    EXPECT_EQ(kit.screen->frames, 0);
    auto* q = kit.Show(new KitPrompt(KitRect(20, 300, 219, 329), "Q", 0, KitThing::BorderNone));
    kit.screen->frames = 0;
    q->Message(KitMessage(MsgGainFocus, q, kit.pm));
    EXPECT_EQ(kit.screen->frames, 1);
    EXPECT_EQ(kit.At(20, 300), 0x5ACB);  // the current background is colour 2
}

// Guards DataSet: a hidden prompt only stores; a shown one repaints on the
// next pass.
TEST(KitPrompt, DataSetInvalidatesOnlyWhenShown) {
    PromptKit kit;
    KitPrompt hidden(KitRect(0, 0, 99, 29), "a", 0, 0x2000 | KitThing::BorderNone);
    const int before = kit.screen->invalidCount;
    hidden.DataSet("b");
    EXPECT_STREQ(hidden.GetText(), "b");
    EXPECT_EQ(kit.screen->invalidCount, before);
    auto* p = kit.Show(new KitPrompt(KitRect(0, 0, 99, 29), "a", 0, 0x2000 | KitThing::BorderNone));
    p->DataSet("c");
    EXPECT_GT(kit.screen->invalidCount, 0);
    EXPECT_EQ(kit.screen->invalid, p->clientRect);
}

} // namespace kittextthing_tests
