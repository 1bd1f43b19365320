/*
 * Checks links that keep a value in one document equal to a value in another, from creation
 * through transfer, refusal and deletion to saving and loading. A client stands at each end and
 * holds its linkedObject; a QDHotLinkServer joins two clients through first and second, and each
 * client points back through server. An edit travels from the flag on the object through the
 * document's OnChangedData to the other end. The loading tests store documents, some with
 * deliberately broken links, and inspect what the Reader built. Documents own what their lists
 * hold, the stream owns what it refused, and the test deletes the documents.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "HotLinkObjects.h"
#include "MemoryFileSystem.h"
#include "core/streams/HotLinkFactory.h"

using namespace streamtest;
using namespace linktest;

namespace hotlinks_tests {

// Two documents joined by a link between values a (5) and b (1).
struct Linked : ::testing::Test {
    Doc docA, docB;
    // Held as raw pointers because CreateServer enters both in the lists of docA and docB, which
    // own them from then on. The documents are declared first, as their addresses are used here.
    ValueClient* a = new ValueClient(&docA, new Value(5));
    ValueClient* b = new ValueClient(&docB, new Value(1));
    QDHotLinkServer* server = nullptr;

    void SetUp() override { server = QDHotLinkServer::CreateServer(a, b); }
    // The user changes the value of one end.
    static void UserSets(Doc& doc, ValueClient* end, int v) {
        end->value()->v = v;
        end->linkedObject->SetChangedByUser(true);
        doc.OnChangedData(static_cast<QDModuleWindow*>(nullptr));
    }
};

TEST_F(Linked, CreatingTheLinkGivesTheFirstEndsDataToTheSecond) {
    ASSERT_NE(server, nullptr);
    EXPECT_EQ(server->first, a);
    EXPECT_EQ(server->second, b);
    EXPECT_EQ(a->server, server);
    // The first end keeps the data it sent as an item, 5 here. The second end's own 1 is
    // overwritten with it, which counts as the one change of docB.
    ASSERT_NE(a->item(), nullptr);
    EXPECT_EQ(a->item()->v, 5);
    EXPECT_EQ(b->value()->v, 5);
    EXPECT_EQ(docB.changes, 1);
    // The first end's document lists its client and the server, the other document just its
    // client, so the server has a single owner.
    ASSERT_EQ(docA.HotLinks().GetSize(), 2);
    EXPECT_EQ(docA.HotLinks()[0], a);
    EXPECT_EQ(docA.HotLinks()[1], server);
    ASSERT_EQ(docB.HotLinks().GetSize(), 1);
    EXPECT_EQ(docA.GetHotLinkedDocument(), &docB);
    // Asked about the object at the far end, a document answers with its own client of that link;
    // asked about its own object it finds none.
    EXPECT_EQ(docB.AlreadyLinkedClient(a->linkedObject), b);
    EXPECT_EQ(docB.AlreadyLinkedClient(b->linkedObject), nullptr);

    // With one end missing no server is made and nothing is added, which the unchanged count of 2
    // shows.
    EXPECT_EQ(QDHotLinkServer::CreateServer(a, nullptr), nullptr);
    EXPECT_EQ(QDHotLinkServer::CreateServer(nullptr, b), nullptr);
    EXPECT_EQ(docA.HotLinks().GetSize(), 2);
}

TEST_F(Linked, ChangesCrossInBothDirections) {
    UserSets(docA, a, 7);
    EXPECT_EQ(b->value()->v, 7);
    // Both flags have to be down after the transfer, since a flag left up would pass for a fresh
    // edit at the next notification.
    EXPECT_FALSE(a->linkedObject->IsChangedByUser());
    EXPECT_FALSE(b->linkedObject->IsChangedByUser());
    UserSets(docB, b, 9);
    EXPECT_EQ(a->value()->v, 9);
    // Data equal to what the other end shows is not sent again.
    const int changes = docB.changes;
    // Both ends already hold 9, so raising the flag on the first end again must not change docB a
    // second time.
    UserSets(docA, a, 9);
    EXPECT_EQ(docB.changes, changes);
}

TEST_F(Linked, RefusedDataIsTakenBackFromTheSendingEnd) {
    // The second end turns the 7 down, and the first end goes back to 5, the value its item holds
    // from the last accepted transfer. Otherwise the two would differ, 7 against 5.
    b->refuses = true;
    UserSets(docA, a, 7);
    EXPECT_EQ(a->value()->v, 5);
    EXPECT_EQ(b->value()->v, 5);
    ASSERT_NE(a->item(), nullptr);
    EXPECT_EQ(a->item()->v, 5);
}

TEST(HotLinks, TextClientAsReceivingEndNeverTakesData) {
    Doc docA, docB;
    auto* a = new ValueClient(&docA, new Value(7));
    auto* t = new QDHotLinkTextClient(&docB, new Value(0));
    // The link is joined by hand and not through CreateServer, so no first transfer runs and the
    // clipboard can be filled freely.
    docA.AddHotLink(a);
    docB.AddHotLink(t);
    auto* server = new QDHotLinkServer;
    docA.AddHotLink(server);
    server->first = a;
    server->second = t;
    a->server = t->server = server;
    server->SetClipboard(new ValueItem(5));
    server->SetClipboard(new ValueItem(7));
    // The text client does not take the 7, so the call returns 0 and the sending end falls back to
    // 5, the item set before the latest one. The text client's own value stays 0.
    EXPECT_EQ(server->OnDataUpdated(a), 0);
    EXPECT_EQ(a->value()->v, 5);
    EXPECT_EQ(static_cast<Value*>(t->linkedObject)->v, 0);
    EXPECT_EQ(t->GetLocalData(), nullptr);
    // The clone shares the linked object, which raises its reference count to 2, but it takes no
    // part in the link and is in no list, so the unique_ptr has to free it.
    std::unique_ptr<QDHotLinkClient> clone(t->Clone());
    EXPECT_EQ(clone->Type(), 502);
    EXPECT_EQ(clone->linkedObject, t->linkedObject);
    EXPECT_EQ(clone->server, nullptr);
    EXPECT_EQ(t->linkedObject->referenceCount, 2);
}

TEST_F(Linked, DeletingTheObjectOfOneEndRemovesTheWholeLink) {
    int deletions = 0;
    // The counter lives outside the value because the value is gone by the time the result is
    // checked.
    b->value()->deletions = &deletions;
    // Marking only sets a flag; UpdateHotLinks does the removal. docB drops its client and the
    // value and marks the client at the other end, and docA drops that client and the server in
    // its own update.
    b->linkedObject->MarkForDeletion();
    docB.UpdateHotLinks();
    EXPECT_EQ(docB.HotLinks().GetSize(), 0);
    EXPECT_EQ(deletions, 1);
    EXPECT_TRUE(a->IsMarkedForDeletion());
    docA.UpdateHotLinks();
    EXPECT_EQ(docA.HotLinks().GetSize(), 0);
}

TEST_F(Linked, SavedLinkReconnectsAfterLoading) {
    // Only docA is written. docB comes along because the server leads to the second client, which
    // names its document.
    const Bytes stored = WriteTwoPass([&](QDWriteFile& f) { f.WriteObject(&docA); });
    ASSERT_FALSE(stored.empty());

    Reader r(stored);
    // Both factories have to be there before the first ReadObject: HotLinkFactory makes the
    // servers, LinkFactory the other objects of the link.
    r.file.m_factory.AddFactory(new HotLinkFactory);
    r.file.m_factory.AddFactory(new LinkFactory);
    std::unique_ptr<Doc> loadedA(dynamic_cast<Doc*>(r.file.ReadObject()));
    ASSERT_TRUE(r.file.IsNotError());
    ASSERT_NE(loadedA, nullptr);
    ASSERT_EQ(loadedA->HotLinks().GetSize(), 2);
    auto* la = dynamic_cast<ValueClient*>(static_cast<QDSequenceableObject*>(loadedA->HotLinks()[0]));
    auto* ls = dynamic_cast<QDHotLinkServer*>(static_cast<QDSequenceableObject*>(loadedA->HotLinks()[1]));
    ASSERT_NE(la, nullptr);
    ASSERT_NE(ls, nullptr);
    // After loading, the ends are joined but the link is pending; the first UpdateHotLinks ends
    // that state.
    EXPECT_TRUE(ls->IsPending());
    EXPECT_EQ(la->server, ls);
    auto* lb = dynamic_cast<ValueClient*>(ls->second);
    ASSERT_NE(lb, nullptr);
    // The second document was read as a by-product of the link and no list holds it, so the test
    // takes it over. Being declared after loadedA, it is destroyed first.
    std::unique_ptr<QDDocument> loadedB(la->GetLinkedDocument());
    ASSERT_NE(loadedB, nullptr);
    EXPECT_EQ(lb->document, loadedB.get());
    EXPECT_EQ(la->value()->v, 5);
    EXPECT_EQ(lb->value()->v, 5);

    // The first end's data is current again once the link is used.
    lb->value()->v = 3;
    // The second end was set to 3 without a user flag. Settling the pending link lets the first
    // end win, so its 5 overwrites the 3.
    loadedA->UpdateHotLinks();
    EXPECT_FALSE(ls->IsPending());
    ASSERT_NE(la->item(), nullptr);
    EXPECT_EQ(la->item()->v, 5);
    EXPECT_EQ(lb->value()->v, 5);
    UserSets(*loadedA, la, 8);
    EXPECT_EQ(lb->value()->v, 8);
}

TEST(HotLinks, ServerOfAnotherKindInTheStreamIsRefused) {
    // A client whose server reference names a value object.
    const Bytes stored = {0, 0, 0, 1, 0, 0, 0x03, 0x85, 0, 0, 0, 0, 0, 0, 0, 2, 0, 0, 0x03, 0x84,
                          0, 0, 0, 4, 0, 0, 0, 2};
    // Object 1 has type 0x0385 (901), the client. Its server reference leads to object 2 of type
    // 0x0384 (900), a value, so the reader has to check the kind before it stores the pointer; it
    // reports the error and leaves server null.
    Reader r(stored);
    r.file.m_factory.AddFactory(new LinkFactory);
    std::unique_ptr<QDSequenceableObject> client(r.file.ReadObject());
    ASSERT_NE(client, nullptr);
    EXPECT_EQ(r.file.GetErrorCode(), QDFile::ErrUnknownType);
    EXPECT_EQ(static_cast<ValueClient*>(client.get())->server, nullptr);
}

// Stored links whose two sides do not name each other, built by hand and
// written as they are.
enum class Shape { OneClientInBothSlots, ClientItsServerDoesNotList, SlotClientNamingNoServer, ServerShownAtAnEnd };

struct Disagreement {
    const char* name;
    Shape shape;
};

// When read, such links are cut (1509): no client keeps a server that does
// not hold it, no server a client that does not name it, and deleting the
// documents (the linked one first) leaves no pointer behind.
TEST(HotLinks, LinksWhoseSidesDisagreeAreCutWhenRead) {
    const Disagreement cases[] = {
        {"one client in both slots", Shape::OneClientInBothSlots},
        {"a client its server does not list", Shape::ClientItsServerDoesNotList},
        {"a slot client naming no server", Shape::SlotClientNamingNoServer},
        {"the server shown at a link's end", Shape::ServerShownAtAnEnd},
    };
    for (const Disagreement& c : cases) {
        SCOPED_TRACE(c.name);
        Bytes stored;
        {
            Doc docA, docB;
            auto* value = new linktest::Value(5);
            auto* a = new ValueClient(&docA, value);
            auto* b = new ValueClient(&docB, new linktest::Value(1));
            auto* x = new QDHotLinkServer;
            // The link is first joined as it should be, and each shape below then changes a single
            // pointer.
            a->server = x;
            b->server = x;
            x->first = a;
            x->second = b;
            if (c.shape == Shape::OneClientInBothSlots) x->second = a;
            if (c.shape == Shape::ClientItsServerDoesNotList) x->first = nullptr;
            if (c.shape == Shape::SlotClientNamingNoServer) b->server = nullptr;
            if (c.shape == Shape::ServerShownAtAnEnd) a->linkedObject = x;
            docA.AddHotLink(a);
            docA.AddHotLink(x);
            docB.AddHotLink(b);
            stored = WriteTwoPass([&](QDWriteFile& f) {
                // docB is written on its own as well, because a broken link may no longer lead to
                // it from docA.
                f.WriteObject(&docA);
                f.WriteObject(&docB);
            });
            // The hand-made state is undone before the documents go.
            a->linkedObject = value;
            // Both documents are destroyed at the end of this block. With these pointers cleared,
            // neither one's clean-up can follow the link to an object that the other has already
            // freed.
            a->server = b->server = nullptr;
            x->first = x->second = nullptr;
        }
        ASSERT_FALSE(stored.empty());

        Reader r(stored);
        r.file.m_factory.AddFactory(new HotLinkFactory);
        r.file.m_factory.AddFactory(new LinkFactory);
        auto* loadedA = dynamic_cast<Doc*>(r.file.ReadObject());
        ASSERT_NE(loadedA, nullptr);
        EXPECT_EQ(r.file.GetErrorCode(), QDFile::ErrUnknownType);
        const QDMap& table = r.file.ObjectTable();
        Doc* loadedB = nullptr;
        QDHotLinkServer* server = nullptr;
        // Object numbers start at 1, as 0 is stored for a null reference. When the read did not
        // reach the second document, loadedB stays null.
        for (int i = 1; i < table.GetSize(); ++i) {
            auto* object = static_cast<QDSequenceableObject*>(table[i]);
            if (auto* d = dynamic_cast<Doc*>(object); d && d != loadedA) loadedB = d;
            if (auto* s = dynamic_cast<QDHotLinkServer*>(object)) server = s;
            if (auto* s = dynamic_cast<QDHotLinkServer*>(object)) {
                // A null slot passes and a filled one must be named back by its client. The third
                // check catches one client sitting in both slots.
                EXPECT_TRUE(!s->first || s->first->server == s);
                EXPECT_TRUE(!s->second || s->second->server == s);
                EXPECT_TRUE(!s->first || s->first != s->second);
            }
            if (auto* client = dynamic_cast<QDHotLinkClient*>(object)) {
                // The same rule from the client's side: a server it still names must hold it in
                // one of the two slots.
                EXPECT_TRUE(!client->server || client->server->first == client || client->server->second == client);
                EXPECT_EQ(dynamic_cast<QDHotLinkServer*>(client->linkedObject), nullptr);
            }
        }
        // A server shown at an end was refused there; the stream frees it.
        const QDArray& refused = r.file.Refused();
        const bool serverRefused = c.shape == Shape::ServerShownAtAnEnd;
        ASSERT_EQ(refused.GetSize(), serverRefused ? 1 : 0);
        if (serverRefused) {
            EXPECT_EQ(server, nullptr) << "a refused object leaves the table";
            // Once refused, the server is no longer in the table, so the loop above cannot find it
            // and it is fetched from the refused list.
            server = dynamic_cast<QDHotLinkServer*>(static_cast<QDSequenceableObject*>(refused[0]));
        }
        ASSERT_NE(server, nullptr);
        // docA was stored with two entries, the client and the server; a refused server leaves the
        // client alone in the list.
        EXPECT_EQ(loadedA->HotLinks().GetSize(), serverRefused ? 1 : 2);
        // Nothing else owns the documents after the read. Deleting a null loadedB does nothing.
        delete loadedB;
        delete loadedA;
    }
}

// A link end stored as the object another end shows is refused. Nothing
// else owns it when it was made for that end alone: the stream frees it
// (the leak checker holds the test to that). One a document read inside it
// lists stays that document's.
TEST(HotLinks, ALinkEndShownAtAnotherEndIsRefusedAndFreedWithTheStream) {
    enum class Shown { Client, Server, ClientItsOwnDocumentLists };
    const struct {
        const char* name;
        Shown shown;
    } cases[] = {
        {"a client", Shown::Client},
        {"a server", Shown::Server},
        {"a client listed by its own document", Shown::ClientItsOwnDocumentLists},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Bytes stored;
        {
            Doc docA, docB;
            auto* value = new linktest::Value(5);
            auto* a = new ValueClient(&docA, value);
            QDLinkableObject* shown = nullptr;
            ValueClient* inner = nullptr;
            if (c.shown == Shown::Server) {
                shown = new QDHotLinkServer;
            } else {
                // A client without a document and outside any list has no owner but the end that
                // shows it. In the last case docB is its document and lists it, which is what
                // makes the ownership differ on reading.
                inner = new ValueClient(c.shown == Shown::Client ? nullptr : &docB, new linktest::Value(7));
                if (c.shown == Shown::ClientItsOwnDocumentLists) docB.AddHotLink(inner);
                shown = inner;
            }
            a->linkedObject = shown;
            docA.AddHotLink(a);
            stored = WriteTwoPass([&](QDWriteFile& f) { f.WriteObject(&docA); });
            // The first end gets its own value back before docA is destroyed, so docA has no hold
            // on the shown object. That object is then deleted by hand, unless docB lists it and
            // frees it.
            a->linkedObject = value;
            if (c.shown != Shown::ClientItsOwnDocumentLists) delete shown;
        }
        ASSERT_FALSE(stored.empty());

        Reader r(stored);
        r.file.m_factory.AddFactory(new HotLinkFactory);
        r.file.m_factory.AddFactory(new LinkFactory);
        // Declared after the reader, so the document goes first and the reader with its refused
        // objects last.
        std::unique_ptr<Doc> loaded(dynamic_cast<Doc*>(r.file.ReadObject()));
        ASSERT_NE(loaded, nullptr);
        EXPECT_EQ(r.file.GetErrorCode(), QDFile::ErrUnknownType);
        ASSERT_EQ(loaded->HotLinks().GetSize(), 1);
        // The end that showed the wrong object keeps its place in the list; just its reference is
        // cut.
        EXPECT_EQ(static_cast<ValueClient*>(loaded->HotLinks()[0])->linkedObject, nullptr);
        // The other documents read stay the test's to delete.
        std::vector<std::unique_ptr<QDSequenceableObject>> others;
        const QDMap& table = r.file.ObjectTable();
        // A document read through the inner client is in no list, so it is taken over here. The
        // loaded one is skipped, as it already has an owner and would be deleted twice.
        for (int i = 1; i < table.GetSize(); ++i)
            if (auto* d = dynamic_cast<Doc*>(static_cast<QDSequenceableObject*>(table[i])); d && d != loaded.get())
                others.emplace_back(d);
        // A client that its own document lists is freed by that document, so it must not be among
        // the refused objects as well.
        EXPECT_EQ(r.file.Refused().GetSize(), c.shown == Shown::ClientItsOwnDocumentLists ? 0 : 1);
    }
}

TEST(HotLinks, FactoryMakesServers) {
    HotLinkFactory factory;
    EXPECT_EQ(factory.Type(), 3);
    std::unique_ptr<QDSequenceableObject> server(factory.CreateObjectOfType(508));
    ASSERT_NE(dynamic_cast<QDHotLinkServer*>(server.get()), nullptr);
    // 502 is the type the text client reports; this factory does not make it and answers null.
    EXPECT_EQ(factory.CreateObjectOfType(502), nullptr);
    const Bytes stored = WriteTwoPass([&](QDWriteFile& f) { f.WriteObject(server.get()); });
    // Object number 1, type 0x01FC (508), then eight zero bytes, as neither slot of the server is
    // filled.
    EXPECT_EQ(stored, (Bytes{0, 0, 0, 1, 0, 0, 0x01, 0xFC, 0, 0, 0, 0, 0, 0, 0, 0}));
}

} // namespace hotlinks_tests

namespace hotlinks_tests {

// A link end shown at another end is refused, and what was read for it
// belongs to nobody: the stream frees the refused end with the link ends
// read inside it (the leak checker holds the test to that). The refusal
// stops the document's list, so a later entry naming the end takes nothing.
TEST(HotLinks, ARefusedLinkEndGoesWithTheStreamWithTheLinkEndsReadForIt) {
    enum class Shown { ServerWithAClient, ClientWithAServer, ClientTheDocumentListsLater };
    const struct {
        const char* name;
        Shown shown;
    } cases[] = {
        {"a server with a client of its own", Shown::ServerWithAClient},
        {"a client with a server of its own", Shown::ClientWithAServer},
        {"a client the document lists after the end showing it", Shown::ClientTheDocumentListsLater},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const bool listedLater = c.shown == Shown::ClientTheDocumentListsLater;
        Bytes stored;
        {
            Doc docA;
            auto* value = new linktest::Value(5);
            auto* a = new ValueClient(&docA, value);
            // In the last case the inner client belongs to docA, which lists it behind the end
            // that shows it. In the other two it has neither document nor list.
            auto* inner = new ValueClient(listedLater ? &docA : nullptr, new linktest::Value(7));
            // Made in each case, but in the last one it stays unjoined and does not reach the
            // stream.
            auto* server = new QDHotLinkServer;
            if (!listedLater) {
                server->first = inner;
                inner->server = server;
            }
            // The cast gives both branches a common type; a server pointer and a client pointer do
            // not convert to each other.
            a->linkedObject = c.shown == Shown::ServerWithAClient ? static_cast<QDLinkableObject*>(server) : inner;
            docA.AddHotLink(a);
            if (listedLater) docA.AddHotLink(inner);
            stored = WriteTwoPass([&](QDWriteFile& f) { f.WriteObject(&docA); });
            a->linkedObject = value;
            // The pair is parted before either is deleted, so neither destructor finds a pointer
            // to the other. In the last case docA lists the inner client and frees it, so it is
            // not deleted here.
            server->first = nullptr;
            inner->server = nullptr;
            delete server;
            if (!listedLater) delete inner;
        }
        ASSERT_FALSE(stored.empty());

        Reader r(stored);
        r.file.m_factory.AddFactory(new HotLinkFactory);
        r.file.m_factory.AddFactory(new LinkFactory);
        std::unique_ptr<Doc> loaded(dynamic_cast<Doc*>(r.file.ReadObject()));
        ASSERT_NE(loaded, nullptr);
        EXPECT_EQ(r.file.GetErrorCode(), QDFile::ErrUnknownType);
        auto* first = static_cast<ValueClient*>(loaded->HotLinks()[0]);
        EXPECT_EQ(first->linkedObject, nullptr);
        if (listedLater) {
            // The refusal ends the list's read: nobody took the client.
            ASSERT_EQ(loaded->HotLinks().GetSize(), 1);
            // The client was read as the object shown at the first end and refused there. The list
            // entry that names it was not read any more, so it has no owner and must be with the
            // stream, its value of 7 intact.
            ASSERT_EQ(r.file.Refused().GetSize(), 1);
            auto* client = dynamic_cast<ValueClient*>(static_cast<QDSequenceableObject*>(r.file.Refused()[0]));
            ASSERT_NE(client, nullptr);
            ASSERT_NE(client->value(), nullptr);
            EXPECT_EQ(client->value()->v, 7);
            continue;
        }
        ASSERT_EQ(loaded->HotLinks().GetSize(), 1);
        // The refused end and its partner, joined to each other only.
        const QDArray& refused = r.file.Refused();
        // One object was refused, but its partner had been read for it alone. Both have to be
        // handed to the stream, or the partner would leak.
        ASSERT_EQ(refused.GetSize(), 2);
        QDHotLinkServer* server = nullptr;
        ValueClient* client = nullptr;
        // Looks each one up by its kind, so the test does not depend on the order in which they
        // were refused.
        for (int i = 0; i < refused.GetSize(); ++i) {
            auto* object = static_cast<QDSequenceableObject*>(refused[i]);
            if (auto* s = dynamic_cast<QDHotLinkServer*>(object)) server = s;
            if (auto* k = dynamic_cast<ValueClient*>(object)) client = k;
        }
        ASSERT_NE(server, nullptr);
        ASSERT_NE(client, nullptr);
        // The two may go on naming each other because they stay together in the stream's hands,
        // and no document's list leads to them.
        EXPECT_EQ(client->server, server);
        EXPECT_EQ(server->first, client);
        const QDMap& table = r.file.ObjectTable();
        for (int i = 1; i < table.GetSize(); ++i) {
            // An entry left in the table would let a later reference by number hand out an object
            // that the stream is going to free.
            EXPECT_NE(table[i], server) << "a refused object leaves the table";
            EXPECT_NE(table[i], client) << "a refused object leaves the table";
        }
    }
}

} // namespace hotlinks_tests
