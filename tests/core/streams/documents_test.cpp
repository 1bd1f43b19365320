/*
 * Checks who owns documents, linkable values and hot links, and when they are deleted. Handles
 * count references inside the object, and the test classes raise a counter on destruction, so a
 * leak or a second deletion shows up as a wrong number. The stream tests read hand-built images in
 * which a list names an object it may not own. Such an object must stay out of the list, and if it
 * was made for that list alone, it goes when the reader does. The last test covers the limit on
 * change notifications.
 */
#include <gtest/gtest.h>

#include <memory>

#include "HotLinkObjects.h"
#include "MemoryFileSystem.h"
#include "TestObjects.h"
#include "core/streams/HotLinkFactory.h"
#include "core/streams/QDLinkableObject.h"
#include "toolkit/kit/KitTestSupport.h"
#include "toolkit/widgets/QDMainFrame.h"

using namespace streamtest;
using namespace linktest;

namespace documents_tests {

struct Counted : Doc {
    // Owned by the test and declared before the documents, because the destructor still writes to
    // it.
    int* deletions;
    explicit Counted(int* d) : deletions(d) {}
    ~Counted() override { ++*deletions; }
};

TEST(DocumentHandles, TheLastHandleDeletesTheDocumentOnce) {
    int deletions = 0;
    auto* doc = new Counted(&deletions);
    {
        PQDDocument first(doc);
        EXPECT_EQ(doc->ReferenceCount(), 1);
        {
            PQDDocument second(first);
            EXPECT_EQ(doc->ReferenceCount(), 2);
        }
        EXPECT_EQ(doc->ReferenceCount(), 1);
        EXPECT_EQ(deletions, 0);
    }
    EXPECT_EQ(deletions, 1);

    // Releasing by hand and then letting the handle go deletes once only.
    auto* shared = new Counted(&deletions);
    PQDDocument a(shared);
    PQDDocument b(a);
    b.DeleteQDDocument();
    EXPECT_EQ(b.Get(), nullptr);
    // The second call finds an empty handle and must not lower the count again, or the document
    // would be deleted while a still holds it.
    b.DeleteQDDocument();
    EXPECT_EQ(shared->ReferenceCount(), 1);
    a.DeleteQDDocument();
    EXPECT_EQ(deletions, 2);
    a.DeleteQDDocument();
    EXPECT_EQ(deletions, 2);
}

TEST(DocumentHandles, SetObjectAndAssignmentReleaseWhatWasHeld) {
    int deletions = 0;
    auto* one = new Counted(&deletions);
    auto* two = new Counted(&deletions);
    PQDDocument h(one);
    h.SetObject(two);
    EXPECT_EQ(deletions, 1);
    EXPECT_EQ(two->ReferenceCount(), 1);
    // The count lives in the document, so a handle made from the raw pointer joins the existing
    // holders and gives 2.
    PQDDocument g(two);
    // Both handles already hold the same document. The assignment releases one reference and takes
    // one, so the count stays at 2.
    g = h;
    EXPECT_EQ(two->ReferenceCount(), 2);
    auto* three = new Counted(&deletions);
    PQDDocument k(three);
    g = k;
    EXPECT_EQ(two->ReferenceCount(), 1);
    EXPECT_EQ(three->ReferenceCount(), 2);
    // A holder replaces the shared document with its own copy.
    g.DeleteQDDocument();
    g.SetObject(new Counted(&deletions));
    EXPECT_EQ(three->ReferenceCount(), 1);
    EXPECT_EQ(deletions, 1);
}

TEST(DocumentHandles, LinkableObjectHandles) {
    int deletions = 0;
    auto* value = new Value(1, &deletions);
    PQDLinkableObject a(value);
    PQDLinkableObject b(a);
    EXPECT_EQ(value->referenceCount, 2);
    b.DeleteQDLinkableObject();
    b.DeleteQDLinkableObject();
    EXPECT_EQ(value->referenceCount, 1);
    // The only handle is given the value it already holds. The value must survive this with a
    // count of 1, and its single deletion comes with the null assignment below.
    a = value;
    EXPECT_EQ(value->referenceCount, 1);
    a = nullptr;
    EXPECT_EQ(a.Get(), nullptr);
    EXPECT_EQ(deletions, 1);
}

TEST(Documents, ObjectsMarkedForDeletionAreNotWritten) {
    Doc doc;
    auto* a = new ValueClient(&doc, new Value(1));
    auto* b = new ValueClient(&doc, new Value(2));
    doc.AddHotLink(a);
    doc.AddHotLink(b);
    // Adding the same link again changes nothing, so the list stays at two.
    doc.AddHotLink(a);
    ASSERT_EQ(doc.HotLinks().GetSize(), 2);
    b->linkedObject->MarkForDeletion();
    const Bytes stored = WriteTwoPass([&](QDWriteFile& f) { doc.Write(f); });
    ASSERT_GE(stored.size(), 10u);
    // The type number 77, the word 1 and a list count of 1. The count already leaves out the
    // marked link, and writing also removes that link from the list in memory.
    EXPECT_EQ(Bytes(stored.begin(), stored.begin() + 10), (Bytes{0, 0, 0, 77, 0, 1, 0, 0, 0, 1}));
    EXPECT_EQ(doc.HotLinks().GetSize(), 1);
    EXPECT_EQ(doc.HotLinks()[0], a);
}

TEST(Documents, ListOperations) {
    Doc doc;
    Value* kept = new Value(1);
    Value* dropped = new Value(2);
    // Keeps the value alive when the list is emptied, so that its count can still be read at the
    // end.
    PQDLinkableObject hold(kept);
    auto* a = new ValueClient(&doc, kept);
    auto* b = new ValueClient(&doc, dropped);
    doc.AddHotLink(a);
    doc.AddHotLink(b);
    // Takes the linked object, not the link: the links that show it leave the list.
    doc.Unlink(dropped);
    ASSERT_EQ(doc.HotLinks().GetSize(), 1);
    EXPECT_EQ(doc.HotLinks()[0], a);
    doc.DeleteHotLinks();
    EXPECT_EQ(doc.HotLinks().GetSize(), 0);
    EXPECT_EQ(kept->referenceCount, 1);
}

// A hot-link list owns its elements, so a stored list that names what
// something else owns is refused (1509) and the object stays out of it.
struct ForeignElement {
    const char* name;
    Bytes stored;
    int listed;       // elements kept in the first document's list
    bool twoDocuments; // a second top-level document follows
};

TEST(Documents, ListElementsOwnedElsewhereAreRefused) {
    // An object is stored as its number, its type and its content. Here that is object 1 of type
    // 77, the word 1 and a list count of 1, so whatever follows is the list's single element. An
    // object already read is named by its number alone, as in the first case below, where the
    // document lists itself.
    const Bytes doc1 = {0, 0, 0, 1, 0, 0, 0, 77, 0, 1, 0, 0, 0, 1};
    const Bytes node2 = {0, 0, 0, 2, 0, 0, 0x02, 0xBC, 0, 0, 0, 4, 0, 0, 0, 0, 0, 0, 0, 0};
    auto cat = [](std::initializer_list<Bytes> parts) {
        Bytes out;
        for (const Bytes& p : parts) out.insert(out.end(), p.begin(), p.end());
        return out;
    };
    const ForeignElement cases[] = {
        {"the document itself", cat({doc1, {0, 0, 0, 1}}), 0, false},
        {"another document", cat({doc1, {0, 0, 0, 2, 0, 0, 0, 77, 0, 1, 0, 0, 0, 0}}), 0, false},
        {"a value shown at a link's end", cat({doc1, {0, 0, 0, 2, 0, 0, 0x03, 0x84, 0, 0, 0, 3}}), 0, false},
        {"an element of another list", cat({doc1, node2, {0, 0, 0, 3, 0, 0, 0, 77, 0, 1, 0, 0, 0, 1, 0, 0, 0, 2}}),
         1, true},
    };
    for (const ForeignElement& c : cases) {
        SCOPED_TRACE(c.name);
        Reader r(c.stored);
        r.file.m_factory.AddFactory(new TestFactory(50, {}));
        r.file.m_factory.AddFactory(new LinkFactory);
        std::unique_ptr<Doc> first(dynamic_cast<Doc*>(r.file.ReadObject()));
        ASSERT_NE(first, nullptr);
        // In the last case, document 3 names object 2, which the first list has already taken. The
        // first list keeps its element and the second stays empty.
        std::unique_ptr<QDSequenceableObject> second(c.twoDocuments ? r.file.ReadObject() : nullptr);
        EXPECT_EQ(r.file.GetErrorCode(), QDFile::ErrUnknownType);
        EXPECT_EQ(first->HotLinks().GetSize(), c.listed);
        if (auto* other = dynamic_cast<Doc*>(second.get())) {
            EXPECT_EQ(other->HotLinks().GetSize(), 0);
        }
        // What no list took and the reader left in its table belongs to the test.
        const QDMap& table = r.file.ObjectTable();
        // Starts at 2 because entry 1 is the first document, which its own pointer deletes. Where
        // the first list kept an element, that is entry 2 and is skipped as well. Entries cleared
        // to null are harmless to delete.
        for (int i = 2; i < table.GetSize(); ++i)
            if (table[i] != second.get() && !(c.listed && i == 2)) delete static_cast<QDSequenceableObject*>(table[i]);
    }
}

// Objects a list refuses that were made for it alone (nothing else of the
// stream can own them) are deleted with the stream, once, and the object
// table no longer names them.
struct CountedFactory : QDObjectFactory {
    // Shared by the documents and the values made here, so one number covers both kinds.
    int* deletions;
    explicit CountedFactory(int* d) : deletions(d) {}
    QDSequenceableObject* CreateObjectOfType(int type) override {
        switch (type) {
        case Doc::kType: return new Counted(deletions);
        case Value::kType: return new Value(0, deletions);
        default: return nullptr;
        }
    }
    int Type() override { return 52; }
};

TEST(Documents, RefusedObjectsMadeForTheListAreDeletedOnce) {
    const Bytes outer = {0, 0, 0, 1, 0, 0, 0, 77, 0, 1, 0, 0, 0, 1};
    auto with = [&](Bytes tail) {
        Bytes out = outer;
        out.insert(out.end(), tail.begin(), tail.end());
        return out;
    };
    // In the third case the inner list refuses the value and the outer list refuses the inner
    // document, which makes two deletions.
    const struct {
        const char* name;
        Bytes stored;
        int refused; // objects the read deletes
    } cases[] = {
        {"a nested document", with({0, 0, 0, 2, 0, 0, 0, 77, 0, 1, 0, 0, 0, 0}), 1},
        // The nested one refuses itself first; only the outer list deletes it.
        {"a nested document listing itself", with({0, 0, 0, 2, 0, 0, 0, 77, 0, 1, 0, 0, 0, 1, 0, 0, 0, 2}), 1},
        {"a nested document listing a value",
         with({0, 0, 0, 2, 0, 0, 0, 77, 0, 1, 0, 0, 0, 1, 0, 0, 0, 3, 0, 0, 0x03, 0x84, 0, 0, 0, 5}), 2},
        {"a value shown at a link's end", with({0, 0, 0, 2, 0, 0, 0x03, 0x84, 0, 0, 0, 3}), 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        int deletions = 0;
        // Declared outside the reader's block so that the outer document outlives the reader, and
        // the two sets of deletions can be told apart.
        std::unique_ptr<Doc> first;
        {
            Reader r(c.stored);
            r.file.m_factory.AddFactory(new CountedFactory(&deletions));
            first.reset(dynamic_cast<Doc*>(r.file.ReadObject()));
            ASSERT_NE(first, nullptr);
            EXPECT_EQ(r.file.GetErrorCode(), QDFile::ErrUnknownType);
            EXPECT_EQ(first->HotLinks().GetSize(), 0);
            EXPECT_EQ(r.file.Refused().GetSize(), c.refused);
            const QDMap& table = r.file.ObjectTable();
            EXPECT_EQ(table[2], nullptr);
            // Refusing only sets the objects aside; they are deleted when the reader goes, at the
            // end of this block.
            EXPECT_EQ(deletions, 0);
        }
        EXPECT_EQ(deletions, c.refused);
        first.reset();
        EXPECT_EQ(deletions, c.refused + 1);
    }
}

struct Frame : QDMainFrame {
    int windowChanges = 0;
    int documentChanges = 0;
    Frame() : QDMainFrame(KitRect(0, 0, 9, 9), 0) {}
    void OnChangedData(QDModuleWindow*) override { ++windowChanges; }
    void OnChangedData(QDDocument*) override { ++documentChanges; }
};

TEST(Documents, ChangeNotificationsStopAfterTwentyPerCycle) {
    kittest::Toolkit kit;
    auto* frame = new Frame;
    kit.pm->Add(frame, 0);
    Doc doc;
    // The document sees all 25 calls, but the counter stops at 20 and the last five no longer
    // reach the frame.
    for (int i = 0; i < 25; ++i)
        doc.OnChangedData();
    EXPECT_EQ(doc.changes, 25);
    EXPECT_EQ(doc.CallCounter(), 20);
    EXPECT_EQ(frame->documentChanges, 20);
    doc.ResetCallCounter();
    EXPECT_EQ(doc.CallCounter(), 0);
    // The cast selects the window overload. It reaches the frame without being counted, so the
    // limit does not apply to it.
    doc.OnChangedData(static_cast<QDModuleWindow*>(nullptr));
    EXPECT_EQ(doc.CallCounter(), 0);
    EXPECT_EQ(frame->windowChanges, 1);
}

} // namespace documents_tests
