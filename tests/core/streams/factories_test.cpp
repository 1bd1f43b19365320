/*
 * Checks how CompoundObjectFactory picks the factory for a type code, and how a QDFile builds
 * objects from a stream through it, including envelopes around a type that no factory knows. The
 * registry tests use TestFactory, whose products carry a maker tag that tells which factory
 * answered. The stream tests feed hand-written bytes to a Reader and compare the objects, error
 * codes and rewritten bytes. The switch for unswapped reading is static in QDFile, so the test
 * that trips it also resets it.
 */
#include <gtest/gtest.h>

#include "MemoryFileSystem.h"
#include "TestObjects.h"
#include "core/streams/QDLengthDocument.h"

using namespace streamtest;

namespace {

// Creates an object, notes its maker tag and deletes it again; 0 means that no factory knew the
// type. The static_cast needs the registered factories to produce Tagged objects.
int MakerOf(CompoundObjectFactory& f, int type) {
    QDSequenceableObject* o = f.CreateObjectOfType(type);
    const int maker = o ? static_cast<Tagged*>(o)->maker : 0;
    delete o;
    return maker;
}

TEST(Factories, TheNewestRegistrationIsAskedFirst) {
    CompoundObjectFactory f;
    f.AddFactory(new TestFactory(1, {10, 11}));
    f.AddFactory(new TestFactory(4, {12}));
    f.AddFactory(new TestFactory(6, {10}));
    // Factories 1 and 6 both offer type 10, and 6 was added last, so it wins. Nobody offers 13,
    // hence 0.
    EXPECT_EQ(MakerOf(f, 10), 6);
    EXPECT_EQ(MakerOf(f, 11), 1);
    EXPECT_EQ(MakerOf(f, 12), 4);
    EXPECT_EQ(MakerOf(f, 13), 0);
    EXPECT_EQ(f.GetNext()->Type(), TreeObjectFactory::kType);
    f.AddFactory(nullptr);
}

TEST(Factories, SameTypeReplacesTheOlderOneAlsoInsideATreeNode) {
    int deleted = 0;
    {
        CompoundObjectFactory f;
        f.AddFactory(new TestFactory(1, {10}, &deleted));
        f.AddFactory(new TestFactory(4, {12}, &deleted));
        f.AddFactory(new TestFactory(6, {14}, &deleted)); // type 4 now sits in a tree node
        f.AddFactory(new TestFactory(4, {13}, &deleted));
        EXPECT_EQ(deleted, 1);
        // Replacement goes by the factory's own type, not by the object types it offers: the
        // second factory of type 4 takes the place of the first, so 12 is lost although the new
        // one offers only 13.
        EXPECT_EQ(MakerOf(f, 12), 0);
        EXPECT_EQ(MakerOf(f, 13), 4);
        EXPECT_EQ(MakerOf(f, 10), 1);
        EXPECT_EQ(MakerOf(f, 14), 6);

        f.RemoveFactory(1);
        EXPECT_EQ(deleted, 2);
        EXPECT_EQ(MakerOf(f, 10), 0);
        EXPECT_EQ(MakerOf(f, 14), 6);
        EXPECT_FALSE(f.HaveFactory(1));
        EXPECT_TRUE(f.HaveFactory(6));
    }
    // One factory went by replacement, one by RemoveFactory and the last two with the registry,
    // which makes 4.
    EXPECT_EQ(deleted, 4); // the registry owns what it holds
}

TEST(Factories, HaveFactoryOfTypeZeroIsAlwaysFalse) {
    CompoundObjectFactory f;
    f.AddFactory(new TestFactory(0, {10}));
    EXPECT_FALSE(f.HaveFactory(0));
    QDSequenceableObject* o = f.CreateObjectOfType(10);
    EXPECT_NE(o, nullptr); // registered all the same
    delete o;
}

TEST(Factories, LittleEndianTypeCodeSwitchesReadingToUnswapped) {
    // Read as big-endian the first four bytes give 0xF7010000, which nobody offers; unswapped on a
    // little-endian host they give 0x01F7, the registered 503. Reading then stays unswapped, so
    // the next four bytes give 5 and not 0x05000000.
    Reader r(Bytes{0xF7, 0x01, 0x00, 0x00, 0x05, 0x00, 0x00, 0x00});
    r.file.m_factory.AddFactory(new TestFactory(4, {503}));
    QDSequenceableObject* o = r.file.m_factory.CreateObject(r.file);
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(static_cast<Tagged*>(o)->type, 503);
    EXPECT_TRUE(QDFile::ReadByteSwappingDisabled());
    EXPECT_EQ(r.file.ReadInt(), 5);
    delete o;
    QDFile::ResetByteSwapping();
}

// An object number, then an envelope of an unknown inner type.
const Bytes kEnvelope = {0, 0, 0, 1, 0, 0, 0, 0xC8, 0, 0, 0, 5, 0, 0, 0x03, 0xE7, 'h', 'e', 'l', 'l', 'o'};

TEST(Factories, UnknownEnvelopeIsKeptAndWrittenBackUnchanged) {
    // The bytes are object number 1, envelope type 0xC8 (200), length 5, inner type 0x03E7 (999)
    // and the five letters.
    Reader r(kEnvelope);
    QDSequenceableObject* o = r.file.ReadObject();
    auto* doc = dynamic_cast<QDLengthDocument*>(o);
    ASSERT_NE(doc, nullptr);
    EXPECT_EQ(doc->InnerType(), 999);
    ASSERT_EQ(doc->Length(), 5);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(doc->Bytes()), 5), "hello");
    EXPECT_TRUE(r.file.IsNotError());
    EXPECT_EQ(WriteTwoPass([&](QDWriteFile& f) { f.WriteObject(doc); }), kEnvelope);

    // Inside a compressed section the length stays uncompressed.
    const Bytes compressed = WriteTwoPass([&](QDWriteFile& f) {
        f.WriteAndSetCompressionFlag(COMPRESSION_LZ);
        f.WriteObject(doc);
        f.WriteObject(doc);
    });
    const Bytes rawLength = {0, 0, 0, 5};
    EXPECT_NE(std::search(compressed.begin(), compressed.end(), rawLength.begin(), rawLength.end()), compressed.end());
    Reader again(compressed);
    again.file.ReadAndSetCompressionFlag();
    auto* copy = dynamic_cast<QDLengthDocument*>(again.file.ReadObject());
    ASSERT_NE(copy, nullptr);
    // The second read finds the number of an object already made and returns the same pointer, so
    // there is one object to delete.
    EXPECT_EQ(again.file.ReadObject(), copy);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(copy->Bytes()), 5), "hello");
    delete copy;
    delete o;
}

TEST(Factories, EnvelopeLengthsAreCheckedBeforeAllocating) {
    struct Case {
        const char* name;
        Bytes length;
        int error;
    } cases[] = {
        {"zero", {0, 0, 0, 0}, 0},
        {"more than is stored", {0x7F, 0xFF, 0xFF, 0xFF}, 95},
        {"negative", {0xFF, 0xFF, 0xFF, 0xF0}, 95},
    };
    // One payload byte is stored. Length 0 is valid and allocates nothing, 0x7FFFFFFF is far more
    // than is there, and 0xFFFFFFF0 is -16 as a signed int. The document is returned even in the
    // two failing cases, so a caller has to look at the error code and not just at the pointer.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Bytes stored = {0, 0, 0, 1, 0, 0, 0, 0xC8};
        stored.insert(stored.end(), c.length.begin(), c.length.end());
        stored.insert(stored.end(), {0, 0, 0x03, 0xE7, 'x'});
        Reader r(stored);
        QDSequenceableObject* o = r.file.ReadObject();
        auto* doc = dynamic_cast<QDLengthDocument*>(o);
        ASSERT_NE(doc, nullptr);
        EXPECT_EQ(doc->Bytes(), nullptr);
        EXPECT_EQ(r.file.GetErrorCode(), c.error);
        delete o;
    }
}

TEST(Factories, KnownInnerTypeIsCreatedDirectly) {
    // The inner type 0x01F7 is 503, which the factory offers, so ReadObject returns the inner
    // object and no QDLengthDocument around it.
    Reader r(Bytes{0, 0, 0, 1, 0, 0, 0, 0xC8, 0, 0, 0, 0, 0, 0, 0x01, 0xF7});
    r.file.m_factory.AddFactory(new TestFactory(4, {503}));
    QDSequenceableObject* o = r.file.ReadObject();
    ASSERT_NE(dynamic_cast<Tagged*>(o), nullptr);
    delete o;
}

} // namespace
