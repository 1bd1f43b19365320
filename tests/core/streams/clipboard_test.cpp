/*
 * Checks which formats clipboard items offer, what they hand out for each, and how they are
 * stored. Items are asked for a format by number, written to exact bytes, or sent through main
 * memory and rebuilt as new items. Storing can narrow an item: typed keys come back as plain text,
 * and a link is not carried over. The last test uses the toolkit's clipboard instead, which is
 * borrowed for a while and then put back. The fixture sets up the main-memory store before each
 * test and frees it afterwards.
 */
#include <gtest/gtest.h>

#include <memory>

#include "HotLinkObjects.h"
#include "MemoryFileSystem.h"
#include "core/QDClipboard.h"
#include "core/storage/MCSStore.h"
#include "core/storage/MCSVariables.h"
#include "mathedit/MathTestSupport.h"
#include "mathedit/windows/MultiLineMathInput.h"
#include "mathedit/windows/QDMathInputClipboard.h"
#include "mathedit/windows/SCWindow.h"
#include "toolkit/kit/KitTestSupport.h"
#include "toolkit/widgets/KitClipboardSaveRestore.h"
#include "toolkit/widgets/QDBitmapClipboard.h"

using namespace streamtest;

namespace clipboard_tests {

// A math object of a fixed size that fills its box when drawn.
CLinearMathObject Block(short width, short height) {
    auto* box = new mathtest::TestBox(width, height, "block");
    box->m_filled = true;
    return CLinearMathObject(box);
}

struct Clipboard : ::testing::Test {
    kittest::Toolkit kit;
    void SetUp() override { ASSERT_EQ(BMCSInitial(), 0); }
    void TearDown() override { BMCSFreeBlock(); }

    // Stores the item, then builds a new one from the stored bytes, which the caller owns. The
    // original stays with the caller, so tests may pass the address of a local.
    static std::unique_ptr<QDClipboard> ThroughMainMemory(QDClipboard* item) {
        EXPECT_TRUE(QDClipboard::ClipboardToMCS(item));
        return std::unique_ptr<QDClipboard>(QDClipboard::ClipboardFromMCS());
    }
};

struct Offered {
    int format;
    bool offered;
};

// Checks just the formats listed; a format left out of the list is not tested.
void ExpectFormats(QDClipboard& item, std::initializer_list<Offered> formats) {
    for (const Offered& f : formats)
        EXPECT_EQ(item.FormatIsAvailable(f.format), f.offered) << "format " << f.format;
}

TEST_F(Clipboard, TextItems) {
    QDTextClipboard one("a");
    ExpectFormats(one, {{0, true}, {8, false}, {1, false}, {2, false}, {11, false}, {12, false}});
    QDTextClipboard lines("a\nb");
    ExpectFormats(lines, {{0, true}, {8, true}});
    QDString s;
    // The single-line form stops at the first line break, so "a\nb" gives "a", while format 8
    // keeps both lines.
    lines.AsSingleLineString(s);
    EXPECT_STREQ(s.Text(), "a");
    lines.AsFormat(&s, 8);
    EXPECT_STREQ(s.Text(), "a\nb");
    // A line-feed byte that trails a lead byte is no line break.
    QDTextClipboard trail("\xEC\x0A" "x\r");
    QDTextClipboard trailOnly("\xEC\x0Ax");
    // The closing \r is what makes trail multi-line. In both strings the 0x0A belongs to the
    // character begun by 0xEC, so trailOnly has no break at all.
    EXPECT_TRUE(trail.FormatIsAvailable(8));
    EXPECT_FALSE(trailOnly.FormatIsAvailable(8));
    QDKeyboardClipboard keys("typed");
    ExpectFormats(keys, {{12, true}, {0, true}, {8, false}});
    keys.linkedObject = new QDHotLinkTextClient(nullptr, nullptr);
    ExpectFormats(keys, {{2, true}});
    QDHotLinkClient* clone = nullptr;
    // The untyped target of AsFormat must match the format: a QDString for 0 and 8, a
    // CLinearMathObject for 1, a pointer to a client for 2, a QDBitmap for 11. The client handed
    // out for 2 is the caller's to delete.
    keys.AsFormat(&clone, 2);
    ASSERT_NE(clone, nullptr);
    EXPECT_EQ(clone->Type(), 502);
    delete clone;
}

TEST_F(Clipboard, MathItems) {
    QDMathInputClipboard math(CLinearMathObject(new StringMathObject("x+1")));
    ExpectFormats(math, {{0, true}, {1, true}, {11, true}, {8, false}, {9, false}, {2, false}});
    QDString s;
    EXPECT_TRUE(math.AsString(s));
    EXPECT_STREQ(s.Text(), "x+1");
    CLinearMathObject out;
    math.AsFormat(&out, 1);
    // Format 1 shares the math object rather than copying it, so both handles name the same one.
    EXPECT_EQ(out.Object(), math.math.Object());
    // The multi-line formats are offered only for a line break at the end
    // of a text leaf reached through rows.
    QDMathInputClipboard multi(CLinearMathObject(new MultiLineMathInput(Block(4, 4))));
    ExpectFormats(multi, {{8, false}, {9, false}});
    multi.AsString(s);
    EXPECT_STREQ(s.Text(), "block");
    QDMathInputClipboard lines(CLinearMathObject(new MultiLineMathInput(CLinearMathObject(new StringMathObject("a\r")))));
    ExpectFormats(lines, {{8, true}, {9, true}});
    // An item with no content reports failure and also empties the string, which still held
    // "block" from above.
    QDClipboard empty;
    EXPECT_FALSE(empty.AsString(s));
    EXPECT_STREQ(s.Text(), "");
}

TEST_F(Clipboard, StoredForms) {
    QDTextClipboard text("ab");
    // The first word is 1 in every form, and a reader that finds 2 there returns null. The second
    // word is the kind: 0 for text, 1 for math, 0xFFFF for an item with nothing but a link. Text
    // follows as a four-byte length and its characters.
    EXPECT_EQ(WriteTwoPass([&](QDWriteFile& f) { text.Write(f); }),
              (Bytes{0, 1, 0, 0, 0, 0, 0, 2, 'a', 'b'}));
    QDKeyboardClipboard keys("k");
    EXPECT_EQ(WriteTwoPass([&](QDWriteFile& f) { keys.Write(f); }), (Bytes{0, 1, 0, 0, 0, 0, 0, 1, 'k'}));
    QDMathInputClipboard math(mathtest::BoldLeaf("y"));
    EXPECT_EQ(WriteTwoPass([&](QDWriteFile& f) { math.Write(f); }),
              (Bytes{0, 1, 0, 1, 2, 1, 1, 0, 0, 0, 1, 'y'}));
    QDClipboard linkOnly;
    linkOnly.linkedObject = new QDHotLinkTextClient(nullptr, nullptr);
    EXPECT_EQ(WriteTwoPass([&](QDWriteFile& f) { linkOnly.Write(f); }), (Bytes{0, 1, 0xFF, 0xFF}));
}

TEST_F(Clipboard, ItemsSurviveInMainMemory) {
    // The temporary owner lasts until the end of this statement, so the original exists while it
    // is stored and is gone before the result is examined.
    std::unique_ptr<QDClipboard> back = ThroughMainMemory(std::make_unique<QDTextClipboard>("a\nb").get());
    auto* text = dynamic_cast<QDTextClipboard*>(back.get());
    ASSERT_NE(text, nullptr);
    EXPECT_STREQ(text->Text(), "a\nb");

    QDKeyboardClipboard keys("typed");
    back = ThroughMainMemory(&keys);
    ASSERT_NE(dynamic_cast<QDTextClipboard*>(back.get()), nullptr);
    // Typed keys are stored with the kind of plain text, so format 12 is lost on the way.
    EXPECT_FALSE(back->FormatIsAvailable(12));

    QDMathInputClipboard math(CLinearMathObject(new StringMathObject("z^2")));
    back = ThroughMainMemory(&math);
    auto* m = dynamic_cast<QDMathInputClipboard*>(back.get());
    ASSERT_NE(m, nullptr);
    QDString s;
    m->AsString(s);
    EXPECT_STREQ(s.Text(), "z^2");
    EXPECT_TRUE(m->math.IsString());

    QDBitmap picture;
    ASSERT_TRUE(picture.NewBitmap(16, 3));
    QDBitmapClipboard bitmap(picture);
    back = ThroughMainMemory(&bitmap);
    auto* b = dynamic_cast<QDBitmapClipboard*>(back.get());
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->bitmap.Width(), 16);
    EXPECT_EQ(b->bitmap.Height(), 3);

    QDClipboard linkOnly;
    linkOnly.linkedObject = new QDHotLinkTextClient(nullptr, nullptr);
    back = ThroughMainMemory(&linkOnly);
    // An item comes back, but an empty one: the link was not stored, so neither format 2 nor text
    // is offered.
    ASSERT_NE(back, nullptr);
    EXPECT_FALSE(back->FormatIsAvailable(2));
    EXPECT_FALSE(back->FormatIsAvailable(0));

    // No item: the stored one goes.
    EXPECT_FALSE(QDClipboard::ClipboardToMCS(nullptr));
    EXPECT_EQ(QDClipboard::ClipboardFromMCS(), nullptr);
}

TEST_F(Clipboard, ReadingRefusesWhatItDoesNotKnow) {
    Reader newer(Bytes{0, 1, 0, 7});
    std::unique_ptr<QDClipboard> item(QDClipboard::Read(newer.file));
    // An unknown kind gives an empty item together with an error, unlike the cases below, which
    // give null. A caller has to look at the error code and not just at the pointer.
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(newer.file.GetErrorCode(), QDFile::ErrUnknownType);
    EXPECT_TRUE(newer.file.ErrCodeIsLangNo());
    EXPECT_FALSE(item->FormatIsAvailable(0));

    Reader version(Bytes{0, 2, 0, 0, 0, 0, 0, 0});
    EXPECT_EQ(QDClipboard::Read(version.file), nullptr);
    // A text whose stated length runs past the end.
    Reader cut(Bytes{0, 1, 0, 0, 0, 0, 0, 9, 'a'});
    EXPECT_EQ(QDClipboard::Read(cut.file), nullptr);
    // A math object of a kind that cannot be read.
    Reader unknownMath(Bytes{0, 1, 0, 1, 99});
    EXPECT_EQ(QDClipboard::Read(unknownMath.file), nullptr);
    EXPECT_EQ(unknownMath.file.GetErrorCode(), QDFile::ErrException);
}

TEST_F(Clipboard, MathDrawnAsBitmap) {
    QDMathInputClipboard math(Block(12, 5));
    QDBitmap out;
    math.AsFormat(&out, 11);
    ASSERT_TRUE(out.HasPixels());
    EXPECT_EQ(out.Width(), 12);
    EXPECT_EQ(out.Height(), 5);
    // One bit a pixel, two bytes a row: the filled block is ink throughout.
    EXPECT_EQ(out.bitmap->bitsPerPixel, 1);
    EXPECT_EQ(out.dataSize, 2 * 5);
    const auto* bits = static_cast<const unsigned char*>(out.bitmap->data);
    EXPECT_EQ(bits[0], 0xFF);
    // The last byte is the second one of row 4. It holds pixels 8 to 11 in its top four bits, and
    // the four padding bits stay clear, hence 0xF0.
    EXPECT_EQ(bits[2 * 5 - 1], 0xF0);

    QDTextClipboard text("plain");
    text.MathOrTextAsBitmap(out);
    // The picture drawn above was still in out, so a failed conversion must also clear its target.
    EXPECT_FALSE(out.HasPixels());
    QDMathInputClipboard empty(Block(0, 5));
    empty.MathOrTextAsBitmap(out);
    EXPECT_FALSE(out.HasPixels());
}

TEST_F(Clipboard, BitmapItems) {
    QDBitmap picture;
    ASSERT_TRUE(picture.NewBitmap(8, 4));
    // Eight pixels fit in one byte a row, so this sets x = 2 in row 1.
    static_cast<unsigned char*>(picture.bitmap->data)[1] = 0x20;
    // Both corners count as inside: x from 2 to 5 and y from 1 to 2 give 4 by 2. The pixel set
    // above becomes the top left one of the part, which is the 0x80 checked below.
    KitRect area(2, 1, 5, 2);
    QDBitmapClipboard part(picture, area);
    ASSERT_TRUE(part.FormatIsAvailable(11));
    EXPECT_EQ(part.bitmap.Width(), 4);
    EXPECT_EQ(part.bitmap.Height(), 2);
    EXPECT_EQ(static_cast<unsigned char*>(part.bitmap.bitmap->data)[0], 0x80);
    QDBitmap copy;
    part.AsFormat(&copy, 11);
    EXPECT_EQ(copy.Width(), 4);
    // A null target must be tolerated. A format that the item does not offer must leave the target
    // as it was, so s stays "x".
    part.AsFormat(nullptr, 11);
    QDString s("x");
    part.AsFormat(&s, 0);
    EXPECT_STREQ(s.Text(), "x");
    QDBitmapClipboard none;
    EXPECT_FALSE(none.FormatIsAvailable(11));
}

// Copies a text into the clipboard when asked to.
struct Copier : KitThing {
    Copier() : KitThing(KitRect(0, 0, 9, 9), 0, KitThing::BorderNone) {}
    unsigned short Message(const KitMessage& m) override {
        if (m.type == MsgCopy)
            Presentation()->SetClipboard(new QDTextClipboard("selection"), false);
        return KitThing::Message(m);
    }
};

TEST_F(Clipboard, BorrowedClipboardIsPutBack) {
    kit.pm->SetClipboard(new QDTextClipboard("before"), false);
    auto* copier = new Copier;
    kit.pm->Add(copier, 0);
    kit.Drain();
    {
        // The constructor makes the copier copy at once, since "selection" is there without
        // another Drain. Leaving the block ends the loan, and "before" is back.
        KitClipboardSaveRestore borrow(copier);
        QDString s;
        kit.pm->GetClipboardText(s);
        EXPECT_STREQ(s.Text(), "selection");
    }
    QDString s;
    kit.pm->GetClipboardText(s);
    EXPECT_STREQ(s.Text(), "before");
}

} // namespace clipboard_tests
