/*
 * Checks QDFile with its back ends, and the frame that a QDDocument writes around its content.
 * QDFile is tried with no back end, with the plain QDFileSystem and with a MemoryFileSystem whose
 * files sit in a MemoryStore that the test can inspect directly. The document tests send a minimal
 * document through WriteTwoPass or a Reader and compare bytes, versions and error codes. An error
 * stays on the file until a call clears it, and the byte-swapping switches are static, so the
 * order of calls within a test matters.
 */
#include <gtest/gtest.h>

#include "MemoryFileSystem.h"
#include "TestObjects.h"
#include "core/streams/QDDocument.h"

using namespace streamtest;

namespace {

TEST(QDFile, WithoutBackEndEveryQueryIsEmpty) {
    QDFile f;
    EXPECT_TRUE(f.IsNotError());
    EXPECT_FALSE(f.ErrorFlag());
    EXPECT_FALSE(f.IsOpen());
    EXPECT_FALSE(f.IsUsable());
    EXPECT_EQ(f.GetErrorCode(), 0);
    EXPECT_STREQ(f.GetName(), "");
    EXPECT_STREQ(f.GetPath(), "");
    EXPECT_EQ(f.FileSize(), 0);
    EXPECT_EQ(f.GetCompressor(), nullptr);
    int locked = 7;
    EXPECT_EQ(f.IsLocked(locked), 0);
    EXPECT_EQ(f.Rename("a", "b"), 0);
    // Starts with text in it, so an empty result proves that ErrorMessage clears the string and
    // does not just leave it alone.
    QDString text("x");
    f.ErrorMessage(&text);
    EXPECT_TRUE(text.IsEmpty());
    // Without a back end the error has nowhere to be kept, so setting one has no effect.
    f.SetErrorFlag(1511);
    EXPECT_TRUE(f.IsNotError());
}

TEST(QDFile, ErrorCodeAndMessageNumberFlagAreSticky) {
    QDFile f(new QDFileSystem);
    f.SetErrorFlag(1511);
    EXPECT_TRUE(f.ErrorFlag());
    EXPECT_TRUE(f.ErrCodeIsLangNo());
    f.SetErrorCode(0);
    EXPECT_FALSE(f.ErrCodeIsLangNo());

    // SetErrorFlag marks the code as a message number. SetMallocError then changes the code to 95
    // and the mark stays up, whereas SetErrorCode(0) above took it down.
    f.SetErrorFlag(1509);
    f.SetMallocError();
    EXPECT_EQ(f.GetErrorCode(), 95);
    EXPECT_TRUE(f.ErrCodeIsLangNo());

    f.SetName("other"); // a new name clears the error
    EXPECT_EQ(f.GetErrorCode(), 0);
    f.SetExceptionError();
    EXPECT_EQ(f.GetErrorCode(), 415);
    EXPECT_TRUE(f.ErrCodeIsLangNo());

    f.SetCustomErrorMessage("disk on fire");
    // -1 goes with a text supplied by the caller, which ErrorMessage then hands back as it is.
    EXPECT_EQ(f.GetErrorCode(), -1);
    QDString text;
    f.ErrorMessage(&text);
    EXPECT_STREQ(text.Text(), "disk on fire");
}

TEST(QDFile, ByteSwappingSwitches) {
    QDFile::ResetByteSwapping();
    // Two switches work together: reading is unswapped while either is on, and each call returns
    // the state before it.
    EXPECT_FALSE(QDFile::DisableAllByteSwapping(true));
    EXPECT_TRUE(QDFile::ReadByteSwappingDisabled());
    EXPECT_TRUE(QDFile::DisableReadByteSwapping(true)); // the combined previous state
    EXPECT_TRUE(QDFile::DisableAllByteSwapping(false));
    // Turning the overall switch off is not enough here, since the read switch was turned on as
    // well.
    EXPECT_TRUE(QDFile::ReadByteSwappingDisabled());
    EXPECT_TRUE(QDFile::DisableReadByteSwapping(false));
    EXPECT_FALSE(QDFile::ReadByteSwappingDisabled());
    int v = 0x01020304;
    QDFile::ByteSwap(v);
    EXPECT_EQ(v, 0x04030201);
}

struct RenameFixture : ::testing::Test {
    MemoryStore store;
    // The back end works on store, so file is declared after it and is destroyed first.
    QDFile file{new MemoryFileSystem(store, true)};
    void SetUp() override {
        store.files[MemoryFileSystem::Key("src", "f")].data = {1};
        file.Set("src", "f");
    }
    // operator[] adds an empty entry for a name that is missing, so asking Locked about an absent
    // file makes Exists true for it afterwards.
    bool Locked(const char* name) { return store.files[MemoryFileSystem::Key(name, "f")].locked; }
    bool Exists(const char* name) { return store.files.count(MemoryFileSystem::Key(name, "f")) != 0; }
};

TEST_F(RenameFixture, RenameKeepsTheLock) {
    file.Lock(1);
    EXPECT_EQ(file.Rename("dst", "f"), 0);
    EXPECT_FALSE(Exists("src"));
    EXPECT_TRUE(Locked("dst"));
    EXPECT_STREQ(file.GetName(), "dst");
}

TEST_F(RenameFixture, ForceRenameReplacesALockedTarget) {
    store.files[MemoryFileSystem::Key("dst", "f")] = {{9, 9}, true};
    file.Lock(1);
    file.SetErrorCode(3);
    // The locked target with {9, 9} gives way to the source's {1}. The lock is on the new file
    // too, and the error code 3 set beforehand is cleared.
    EXPECT_EQ(file.ForceRename("dst", "f"), 0);
    EXPECT_EQ(file.GetErrorCode(), 0);
    EXPECT_EQ(store.files[MemoryFileSystem::Key("dst", "f")].data, (Bytes{1}));
    EXPECT_TRUE(Locked("dst"));
    EXPECT_FALSE(Exists("src"));
}

TEST_F(RenameFixture, ForceRenameThatCannotWorkKeepsTheTarget) {
    store.files[MemoryFileSystem::Key("dst", "f")] = {{9, 9}, true};
    EXPECT_EQ(file.ForceRename("?bad", "f"), kBadName);
    file.Set("missing", "f");
    // The missing source has to be noticed before the old target is removed, or {9, 9} and its
    // lock would be lost. The failure is told by the return value alone; the file's error code
    // stays 0.
    EXPECT_EQ(file.ForceRename("dst", "f"), kNotFound);
    EXPECT_EQ(file.GetErrorCode(), 0);
    EXPECT_EQ(store.files[MemoryFileSystem::Key("dst", "f")].data, (Bytes{9, 9}));
    EXPECT_TRUE(Locked("dst"));
}

TEST_F(RenameFixture, MoveToTheSameFolderTouchesNothing) {
    auto* fs = file.GetFileSystem();
    // The 7 is a marker: finding it unchanged shows that Move returned without touching the error
    // state.
    fs->SetErrorCode(7);
    EXPECT_EQ(fs->Move("f"), 0);
    EXPECT_EQ(file.GetErrorCode(), 7);
    EXPECT_TRUE(Exists("src"));
}

TEST(InertBackEnds, AnswerTheirFixedCodes) {
    QDFlashFileSystem flash;
    EXPECT_EQ(flash.Rename("a", "b"), -31);
    EXPECT_EQ(flash.NameCheck("a"), -31);
    EXPECT_EQ(flash.Copy("a", "b"), -31);
    EXPECT_TRUE(flash.FullName("a", "b").IsEmpty());
    QDMCSFileSystem mcs;
    mcs.SetPath("main");
    EXPECT_STREQ(mcs.GetPath(), "");
    EXPECT_EQ(mcs.Delete(), 255);
    EXPECT_EQ(mcs.FileCheck(), 255);
    EXPECT_EQ(mcs.Lock(1), 0); // not compressable
}

// The smallest possible document, with a type, a version and no content of its own, so the stored
// bytes are those of the base class frame alone.
struct Sheet : QDDocument {
    int type;
    int version;
    Sheet(int t, int v) : type(t), version(v) {}
    int DocType() override { return type; }
    int Version() override { return version; }
};

TEST(Documents, FrameHoldsTypeVersionAndHotLinkCount) {
    // Type 0x80C9 is stored as 0x000000C9, without its 0x8000 bit. Version 2 follows in two bytes
    // and a hot-link count of 0 in four, ten bytes in all.
    Sheet sheet(0x80C9, 2);
    const Bytes stored = WriteTwoPass([&](QDWriteFile& f) { sheet.Write(f); });
    EXPECT_EQ(stored, (Bytes{0, 0, 0, 0xC9, 0, 2, 0, 0, 0, 0}));
}

TEST(Documents, NewerVersionIsRefusedWith1511) {
    // The sheet below has version 2, so 2 and 1 are accepted and 3 is refused. 0xFFFF counts as
    // 65535 and not as -1, so it is refused too.
    struct Case {
        unsigned short stored;
        int error;
    } cases[] = {{2, 0}, {1, 0}, {3, 1511}, {0xFFFF, 1511}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        // Read begins at the version; the type that Write puts in front is not part of this input.
        Reader r(Bytes{static_cast<unsigned char>(c.stored >> 8), static_cast<unsigned char>(c.stored),
                       0, 0, 0, 0});
        Sheet sheet(77, 2);
        sheet.Read(r.file);
        EXPECT_EQ(sheet.VersionRead(), c.stored);
        EXPECT_EQ(r.file.GetDocumentVersion(), c.stored);
        EXPECT_EQ(r.file.GetErrorCode(), c.error);
        EXPECT_EQ(r.file.ErrCodeIsLangNo(), c.error != 0);
        EXPECT_EQ(r.file.BytesRead(), c.error ? 2 : 6); // no hot-link count after a refusal
    }
}

TEST(Documents, HotLinkObjectsRoundTripAndAreOwnedOnce) {
    // Two references to one stored object: the list keeps it once.
    const Bytes stored = {0, 2, 0, 0, 0, 2, 0, 0, 0, 1, 0, 0, 0x02, 0xBC, 0, 0, 0, 4,
                          0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1};
    // After version 2 and a count of 2 comes object number 1 with type 0x02BC (700) and value 4;
    // the second entry is just the number 1 again. Listing it twice would give one object two
    // deletions.
    Reader r(stored);
    r.file.m_factory.AddFactory(new TestFactory(50, {}));
    Sheet sheet(77, 2);
    sheet.Read(r.file);
    EXPECT_TRUE(r.file.IsNotError());
    ASSERT_EQ(sheet.HotLinks().GetSize(), 1);
    EXPECT_EQ(static_cast<Node*>(sheet.HotLinks()[0])->value, 4);

    // The count reads as 0x10000000 while four bytes are left, so it has to be refused before the
    // list is filled.
    Reader bad(Bytes{0, 2, 0x10, 0, 0, 0, 0, 0, 0, 0});
    Sheet other(77, 2);
    other.Read(bad.file);
    EXPECT_EQ(bad.file.GetErrorCode(), 95); // a count beyond what is stored
    EXPECT_EQ(other.HotLinks().GetSize(), 0);
}

} // namespace
