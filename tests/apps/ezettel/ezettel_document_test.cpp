// The worksheet's stored form: written and read over memory streams (the
// store compresses the body as a worksheet's stores do).
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "apps/ezettel/EZettelContainer.h"
#include "apps/ezettel/EZettelDocument.h"
#include "apps/ezettel/eZettelFactory.h"
#include "EZettelTestSupport.h"
#include "apps/main/EZettelMathWindowQD.h"
#include "apps/main/LinkableMathWindow.h"
#include "core/storage/MCSStore.h"
#include "core/storage/MCSVariables.h"
#include "core/streams/MemoryFileSystem.h"
#include "mathedit/keyboard/QDKeyboardInstance.h"
#include "mathedit/StringMathObject.h"
#include "toolkit/widgets/QDFrameMessages.h"
#include "mathedit/windows/MathWindowQD.h"
#include "system/SetupFlags.h"
#include "toolkit/kit/KitTestSupport.h"

namespace ezettel_document_tests {

using streamtest::Bytes;
using streamtest::Reader;
using streamtest::WriteTwoPass;

class Worksheet : public ezettel_test::FreshMemory {
protected:
    void SetUp() override {
        FreshMemory::SetUp();
        kit = std::make_unique<kittest::Toolkit>();
    }
    void TearDown() override {
        kit.reset();
        QDKeyboardInstance::Destroy();
        FreshMemory::TearDown();
    }
    std::unique_ptr<kittest::Toolkit> kit;
};

Bytes Stored(EZettelDocument& d) {
    return WriteTwoPass([&](QDWriteFile& f) { f.WriteObject(&d); });
}

// Reads the stored object as a worksheet's reader does, past its index and
// type; the stream's error.
int ReadInto(EZettelDocument& d, const Bytes& bytes) {
    Reader r(bytes);
    r.file.ReadInt();
    r.file.ReadInt();
    d.Read(r.file);
    d.ownsRows = 1; // the test deletes what was read
    return r.file.GetErrorCode();
}

std::string Text(KitThing* row) {
    MathWindowQD* w = EZettelDocument::GetMathWindow(row);
    return w ? w->GetRawText(false).Text() : "<none>";
}

EZettelMathWindowQD* MathRow(const char* text, int style = EZettelMathWindowQD::StyleEntry) {
    auto* row = new EZettelMathWindowQD(KitRect(6, 0, 312, 34), style, 0, 0, true, 30720, 30720);
    row->GetMathWindow()->SetMathObject(QDString(text), true);
    return row;
}

EZettelTextWindowQD* TextRow(const char* text) {
    auto* row = new EZettelTextWindowQD(KitRect(6, 0, 312, 34), 0, 0);
    row->GetMathWindow()->SetMathObject(QDString(text), true);
    return row;
}

Bytes operator+(Bytes a, const Bytes& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// count copies of the row's kind byte and record (the row is deleted).
Bytes RowBytes(unsigned char kind, EZettelTextWindowQD* row, int count) {
    const Bytes record = WriteTwoPass([&](QDWriteFile& f) { row->WriteData(f); });
    delete row;
    Bytes b;
    for (int i = 0; i < count; ++i) b = b + Bytes{kind} + record;
    return b;
}

// A stored version-20 worksheet without
// compression (flag byte 0), holding the given row bytes and an empty
// folder.
Bytes Plain(const Bytes& rows) {
    Bytes b = {0, 0, 0, 1, 0, 0, 0, 201, 0, 20, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    b = b + Bytes{0, 0, 0, 0, 0, 0, 0, 20} + Bytes(40, 0) + Bytes{9} + Bytes(9, 0);
    b = b + Bytes{0, 0} + rows + Bytes{0};
    b = b + Bytes{0, 0, 0, 4, 'e', 'Z', 'e', 't', 0, 0, 0, 0, 0};
    return b;
}

TEST_F(Worksheet, NewDocumentStoresItsHeaderAndReadsBackEmpty) {
    EZettelDocument d;
    const Bytes stored = Stored(d);
    const Bytes head = {0, 0, 0, 1, 0, 0, 0, 201, 0, 20, 0, 0, 0, 0, 3};
    ASSERT_GE(stored.size(), head.size());
    EXPECT_EQ(Bytes(stored.begin(), stored.begin() + static_cast<long>(head.size())), head);

    EZettelDocument back;
    EXPECT_EQ(ReadInto(back, stored), 0);
    EXPECT_EQ(back.RowCount(), 0);
    EXPECT_EQ(back.platform, 1);
    EXPECT_TRUE(back.GetFileName().IsEmpty());
}

TEST_F(Worksheet, RowsComeBackInOrderWithTheirKindsAndContent) {
    EZettelDocument d;
    d.ownsRows = 1;
    d.Append(MathRow("1+2"));
    d.Append(MathRow("3", EZettelMathWindowQD::StyleResult));
    d.Append(TextRow("notes"));
    d.SetFileName(QDString("sheet"));
    d.SetPathName(QDString("main"));
    const Bytes stored = Stored(d);

    EZettelDocument back;
    ASSERT_EQ(ReadInto(back, stored), 0);
    ASSERT_EQ(back.RowCount(), 3);
    const struct {
        unsigned char kind;
        const char* text;
        unsigned short mathId;
    } rows[] = {{'R', "1+2", 2201}, {'R', "3", 2201}, {'[', "notes", 2202}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(back.Row(i)->type, rows[i].kind) << i;
        EXPECT_EQ(Text(back.Row(i)), rows[i].text) << i;
        EXPECT_EQ(EZettelDocument::GetMathWindow(back.Row(i))->id, rows[i].mathId) << i;
    }
    EXPECT_EQ(static_cast<EZettelMathWindowQD*>(back.Row(1))->MathStyleOf(), EZettelMathWindowQD::StyleResult);
    EXPECT_STREQ(back.GetFileName().Text(), "sheet");
    EXPECT_STREQ(back.GetPathName().Text(), "main");
}

// A record the reader cannot take leaves no rows behind: a newer version
// is refused before any row, an unknown kind byte or the 1001st row fails
// the read as memory does.
TEST_F(Worksheet, RefusedWorksheetsLeaveNoRows) {
    EZettelDocument d;
    d.ownsRows = 1;
    d.Append(TextRow("a"));
    const Bytes good = Stored(d);

    Bytes newer = good;
    newer[9] = 21;
    EZettelDocument a;
    EXPECT_EQ(ReadInto(a, newer), QDFile::ErrNewerVersion);
    EXPECT_EQ(a.RowCount(), 0);

    EZettelDocument b;
    EXPECT_EQ(ReadInto(b, Plain(RowBytes('[', TextRow("a"), 2) + Bytes{0x41})), QDFile::ErrMalloc);
    EXPECT_EQ(b.RowCount(), 0);

    EZettelDocument full;
    EXPECT_EQ(ReadInto(full, Plain(RowBytes('[', TextRow("a"), 1000))), 0);
    EXPECT_EQ(full.RowCount(), 1000);
    EZettelDocument over;
    EXPECT_EQ(ReadInto(over, Plain(RowBytes('[', TextRow("a"), 1001))), QDFile::ErrMalloc);
    EXPECT_EQ(over.RowCount(), 0);
}

} // namespace ezettel_document_tests

namespace ezettel_document_tests {

// A worksheet stream read whole through the factories a worksheet reader
// holds: the object's type picks the document.
TEST_F(Worksheet, StreamReadsThroughTheFactory) {
    EZettelDocument d;
    d.ownsRows = 1;
    d.Append(TextRow("abc"));
    const Bytes stored = Stored(d);
    Reader r(stored);
    r.file.m_factory.AddFactory(new eZettelFactory);
    QDSequenceableObject* object = r.file.ReadObject();
    auto* back = dynamic_cast<EZettelDocument*>(object);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(r.file.GetErrorCode(), 0);
    back->ownsRows = 1;
    ASSERT_EQ(back->RowCount(), 1);
    EXPECT_EQ(Text(back->Row(0)), "abc");
    delete back;

    for (const int code : {201, 504, 506}) {
        QDSequenceableObject* made = eZettelFactory::StaticCreateObjectOfType(code);
        EXPECT_NE(made, nullptr) << code;
        delete made;
    }
    EXPECT_EQ(eZettelFactory::StaticCreateObjectOfType(505), nullptr);
}

// A read that fails after a hot-link row deletes the row, and its text
// must outlive the stream's own check of what it read.
TEST_F(Worksheet, FailedReadAfterAHotLinkRowFreesItsTextOnce) {
    const Bytes row = {']', 0, 0, 0, 2, 0, 0, 0x01, 0xFA, 0, 0, 0, 6, 's', 'i', 'n', '(', 'x', ')'};
    Reader r(Plain(row + Bytes{0x41}));
    r.file.m_factory.AddFactory(new eZettelFactory);
    std::unique_ptr<QDSequenceableObject> object(r.file.ReadObject());
    auto* back = dynamic_cast<EZettelDocument*>(object.get());
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(r.file.GetErrorCode(), QDFile::ErrMalloc);
    EXPECT_EQ(back->RowCount(), 0);
}

// A hot-link row holds a linked text: any other object stored there is
// refused (1509) and goes with the stream, whether its own read failed or not.
TEST_F(Worksheet, HotLinkRowRefusesWhatIsNotAValue) {
    EZettelDocument empty;
    const Bytes stored = Stored(empty);
    const struct {
        const char* name;
        Bytes object;
    } cases[] = {
        {"a worksheet of a newer version", {0, 0, 0, 2, 0, 0, 0, 201, 0, 21}},
        {"a hot-link client of this worksheet", {0, 0, 0, 2, 0, 0, 0x01, 0xF8, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0}},
        // Stored as object number 2: the row's own worksheet is number 1.
        {"an empty worksheet", Bytes{0, 0, 0, 2} + Bytes(stored.begin() + 4, stored.end())},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Reader r(Plain(Bytes{']'} + c.object));
        r.file.m_factory.AddFactory(new eZettelFactory);
        std::unique_ptr<QDSequenceableObject> object(r.file.ReadObject());
        auto* back = dynamic_cast<EZettelDocument*>(object.get());
        ASSERT_NE(back, nullptr);
        back->ownsRows = 1;
        EXPECT_NE(r.file.GetErrorCode(), 0);
        ASSERT_EQ(r.file.Refused().GetSize(), 1);
    }
}

// A worksheet whose hot link shows another hot-link client: the read fails
// (1509), and the refused client, made for that end alone, goes with the
// stream instead of being lost (the leak checker holds the test to that).
TEST_F(Worksheet, AHotLinkShowingAnotherLinkEndFailsToReadAndLeavesNothingBehind) {
    Bytes stored = Plain({});
    const Bytes shownClient = {0, 0, 0, 3, 0, 0, 0x01, 0xF8, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    // One hot link, object 2, of this worksheet (object 1).
    const Bytes link = Bytes{0, 0, 0, 1, 0, 0, 0, 2, 0, 0, 0x01, 0xF8, 0, 0, 0, 1} + shownClient;
    stored.erase(stored.begin() + 10, stored.begin() + 14);
    stored.insert(stored.begin() + 10, link.begin(), link.end());
    Reader r(stored);
    r.file.m_factory.AddFactory(new eZettelFactory);
    std::unique_ptr<QDSequenceableObject> object(r.file.ReadObject());
    auto* back = dynamic_cast<EZettelDocument*>(object.get());
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(r.file.GetErrorCode(), QDFile::ErrUnknownType);
    EXPECT_EQ(back->RowCount(), 0);
    ASSERT_EQ(back->HotLinks().GetSize(), 1);
    EXPECT_EQ(static_cast<QDHotLinkClient*>(back->HotLinks()[0])->linkedObject, nullptr);
    ASSERT_EQ(r.file.Refused().GetSize(), 1);
    EXPECT_NE(dynamic_cast<QDHotLinkMathClient*>(static_cast<QDSequenceableObject*>(r.file.Refused()[0])), nullptr);
}

} // namespace ezettel_document_tests

namespace ezettel_document_tests {

// Guards strips of applications this system does not have: the caption
// and the code come back, "Unknown Data Type" is posted once, and the
// worksheet is written as it was read.
TEST_F(Worksheet, UnknownStripsAreKeptWithTheirCode) {
    EZettelDocument d;
    d.ownsRows = 1;
    EZettelContainer* strip = EZettelContainer::Factory(245);
    strip->SetMathObject(CLinearMathObject(new StringMathObject("plot")));
    d.Append(strip);
    d.Append(TextRow("after"));
    d.Append(EZettelContainer::Factory(245));
    const Bytes stored = Stored(d);
    kit->Drain();

    EZettelDocument back;
    ASSERT_EQ(ReadInto(back, stored), 0);
    ASSERT_EQ(back.RowCount(), 3);
    auto* read = dynamic_cast<EZettelContainer*>(back.Row(0));
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->type, EZettelDocument::KindStrip);
    EXPECT_EQ(read->ModuleType(), EZettelContainer::kUnknownModule);
    EXPECT_EQ(read->StoredModuleType(), 245);
    EXPECT_EQ(Text(read), "plot");
    EXPECT_EQ(read->Document(), nullptr);
    int unknown = 0;
    for (const KitMessage& m : kit->Drain()) unknown += m.type == MsgShowError && m.data == QDFile::ErrUnknownType;
    EXPECT_EQ(unknown, 1);
    EXPECT_EQ(Stored(back), stored);
}

// Guards the ownership of a strip's document: one made for the strip is
// kept and written again; one named elsewhere in the stream (the worksheet
// itself) is refused, as is a strip with help, which cannot be kept yet.
TEST_F(Worksheet, AStripKeepsOnlyADocumentMadeForIt) {
    const Bytes caption = WriteTwoPass([](QDWriteFile& f) { StringMathObject("s").Write(f); });
    EZettelDocument empty;
    const Bytes nested = Bytes{0, 0, 0, 2} + [&] {
        const Bytes e = Stored(empty);
        return Bytes(e.begin() + 4, e.end());
    }();
    const struct {
        const char* name;
        Bytes tail; // after the module type word
        bool fails;
    } cases[] = {
        {"a nested worksheet", Bytes{1} + nested + Bytes{0}, false},
        {"the worksheet itself", Bytes{1, 0, 0, 0, 1, 0}, true},
        {"help", Bytes{0, 1}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Bytes stored = Plain(Bytes{'\\'} + caption + Bytes{0, 245} + c.tail);
        Reader r(stored);
        r.file.m_factory.AddFactory(new eZettelFactory);
        std::unique_ptr<QDSequenceableObject> object(r.file.ReadObject());
        auto* back = dynamic_cast<EZettelDocument*>(object.get());
        ASSERT_NE(back, nullptr);
        EXPECT_EQ(r.file.GetErrorCode() != 0, c.fails);
        ASSERT_EQ(back->RowCount(), c.fails ? 0 : 1);
        if (c.fails) continue;
        auto* strip = dynamic_cast<EZettelContainer*>(back->Row(0));
        ASSERT_NE(strip, nullptr);
        EXPECT_NE(dynamic_cast<EZettelDocument*>(strip->Document()), nullptr);
        // Written with its document, which reads back the same way.
        Reader again(Stored(*back));
        again.file.m_factory.AddFactory(new eZettelFactory);
        std::unique_ptr<QDSequenceableObject> reread(again.file.ReadObject());
        auto* third = dynamic_cast<EZettelDocument*>(reread.get());
        ASSERT_NE(third, nullptr);
        EXPECT_EQ(again.file.GetErrorCode(), 0);
        ASSERT_EQ(third->RowCount(), 1);
        auto* kept = dynamic_cast<EZettelContainer*>(third->Row(0));
        ASSERT_NE(kept, nullptr);
        EXPECT_EQ(kept->StoredModuleType(), 245);
        EXPECT_NE(dynamic_cast<EZettelDocument*>(kept->Document()), nullptr);
    }
}

} // namespace ezettel_document_tests
