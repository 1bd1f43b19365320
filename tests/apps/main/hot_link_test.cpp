#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "MainTestSupport.h"
#include "apps/main/LinkableMathWindow.h"
#include "core/QDClipboard.h"
#include "core/streams/QDDocument.h"
#include "core/streams/QDHotLinkClient.h"
#include "core/streams/QDHotLinkServer.h"
#include "core/streams/QDMCSFiles.h"
#include "mathedit/windows/MathWindowModes.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/kit/KitWindow.h"

namespace hot_link_test {

using maintest::MainTest;

// The linked text travels in documents: the type first, read by the
// object factory, then the string, which Read takes alone.
TEST_F(MainTest, LinkedStringRoundTrip) {
    LinkableMathString s;
    s.SetString(QDString("x^2+1"));
    {
        QDWriteMCSFile out("link", "@APLWORK", MCS_TYPE_EXPRESSION);
        s.Write(out);
        out.Realize();
        s.Write(out);
    }
    QDReadMCSFile in("link", "@APLWORK", MCS_TYPE_EXPRESSION);
    EXPECT_EQ(in.ReadInt(), 506);
    LinkableMathString back;
    back.Read(in);
    EXPECT_EQ(back.GetString(), QDString("x^2+1"));
    EXPECT_TRUE(in.IsNotError());
}

// A remote change is taken once; an unchanged link leaves the text alone.
TEST_F(MainTest, MathClientTakesChangedRemoteTextOnly) {
    auto* linked = new LinkableMathString();
    linked->SetString(QDString("x+1"));
    QDHotLinkMathClient client(nullptr, linked);
    QDHotLinkServer server;
    client.server = &server;
    EXPECT_EQ(client.GetRemoteData(), 1) << "no remote data";
    server.current = new QDTextClipboard("x+1");
    EXPECT_EQ(client.GetRemoteData(), 2);
    EXPECT_TRUE(client.LocalDataSameAsRemote());
    delete server.current;
    server.current = new QDTextClipboard("x+2");
    EXPECT_FALSE(client.LocalDataSameAsRemote());
    EXPECT_EQ(client.GetRemoteData(), 0);
    EXPECT_EQ(linked->GetString(), QDString("x+2"));
    std::unique_ptr<QDClipboard> local(client.GetLocalData());
    QDString text;
    ASSERT_TRUE(local->AsString(text));
    EXPECT_EQ(text, QDString("x+2"));
    delete server.current;
    server.current = nullptr;
    client.server = nullptr;
}

// The window keeps its linked text in step with its content; a copied
// hot-link row is a plain text row with the same text.
TEST_F(MainTest, HotLinkRowsAndTheirCopies) {
    EZettelHotlinkWindowQD row(KitRect(10, 100, 300, 120), 7, 1);
    EXPECT_EQ(row.type, KindHotLinkLine);
    auto* inner = dynamic_cast<LinkableMathWindow*>(row.GetMathWindow());
    ASSERT_NE(inner, nullptr);
    EXPECT_EQ(inner->type, LinkableMathWindow::KindLinkableMath);
    inner->SetMathObject(QDString("2x+1"), true);
    inner->UpdateLinkExpression();
    ASSERT_NE(row.GetLinkableMath(), nullptr);
    EXPECT_EQ(row.GetLinkableMath()->GetString(), QDString("2x+1"));
    EXPECT_TRUE(row.GetLinkableMath()->IsChangedByUser());
    row.GetLinkableMath()->SetString(QDString("3"));
    inner->UpdateMathWindow();
    EXPECT_EQ(inner->GetRawText(false), QDString("3"));
    // Without a document no client is made and nothing changes.
    LinkableMathString* before = row.GetLinkableMath();
    EXPECT_EQ(inner->NewHotLinkClient(), nullptr);
    EXPECT_EQ(row.GetLinkableMath(), before);
    std::unique_ptr<EZettelTextWindowQD> copy(row.Clone());
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->type, KindTextLine);
    EXPECT_EQ(copy->GetMathWindow()->GetRawText(false), QDString("3"));
    EXPECT_EQ(dynamic_cast<LinkableMathWindow*>(copy->GetMathWindow()), nullptr);
}

// A document for the windows below the test's parent.
class LinkDocument : public QDDocument {
public:
    int DocType() override { return 77; }
    int Version() override { return 1; }
};

// A parent that tells its lines which document they belong to (or none).
class DocumentParent : public KitWindow {
public:
    explicit DocumentParent(bool withDocument) : KitWindow(KitRect(0, 60, 319, 300), BorderNone) {
        if (withDocument) document.SetObject(new LinkDocument());
    }
    unsigned short Message(const KitMessage& m) override {
        if (m.type == LinkableMathWindow::MsgGetLinkDocument && m.pointer) {
            static_cast<PQDDocument*>(m.pointer)->SetObject(document.Get());
            return 0;
        }
        return KitWindow::Message(m);
    }
    PQDDocument document;
};

// A clipboard item of geometry objects.
class GeometryItem : public QDClipboard {
public:
    bool FormatIsAvailable(int format) override { return format == 4 || QDClipboard::FormatIsAvailable(format); }
};

// What a drag source hands out: an item made by the test.
class DragSource : public KitThing {
public:
    DragSource() : KitThing(KitRect(0, 0, 10, 10), 0, 0) {}
    unsigned short Message(const KitMessage& m) override {
        if (m.type == LinkableMathWindow::MsgGetDragObject && m.pointer && make)
            static_cast<QDDragAndDropObject*>(m.pointer)->Replace(make());
        return 0;
    }
    std::function<QDClipboard*()> make;
};

class HotLinkDrop : public MainTest {
protected:
    void Open(bool withDocument) {
        parent = new DocumentParent(withDocument);
        toolkit->pm->Add(parent, 0);
        KitRect r(20, 100, 219, 129);
        line = new LinkableMathWindow(r, false, 9, false);
        parent->Add(line, 0);
        line->status |= KitThing::StatusVisible;
        ASSERT_TRUE(line->SetMathObject(QDString("x"), false));
        toolkit->pm->Add(&source, 0);
        toolkit->pm->SetDragObject(&source);
        other.SetObject(new LinkDocument());
    }
    void TearDown() override {
        if (parent) {
            toolkit->pm->SetDragObject(nullptr);
            toolkit->pm->Remove(&source, 0);
            toolkit->pm->Remove(parent, 0);
            delete parent;
        }
        MainTest::TearDown();
    }
    // An item of text that also offers a hot link made by client.
    static QDClipboard* Linked(QDHotLinkClient* client) {
        auto* item = new QDTextClipboard("7");
        item->linkedObject = client;
        return item;
    }
    // Drops at the right end of the line.
    void Drop() { line->DragAndDrop(QDPoint(180, 10)); }

    DocumentParent* parent = nullptr;
    LinkableMathWindow* line = nullptr;
    DragSource source;
    PQDDocument other;
};

// Guards the drop of a hot link: a link from another kind of object joins
// the line to it and drops nothing; from another math line, or without a
// document, the content is dropped instead; geometry objects drop nothing.
TEST_F(HotLinkDrop, LinksFromOtherObjectsJoinTheLine) {
    Open(true);
    source.make = [&] { return Linked(new QDHotLinkTextClient(other.Get(), new LinkableMathString())); };
    LinkableMathString* before = line->LinkedString();
    Drop();
    EXPECT_EQ(toolkit->pm->inputThing, line) << "the line takes the focus first";
    EXPECT_NE(line->LinkedString(), before) << "a new linked string";
    ASSERT_EQ(parent->document->HotLinks().GetSize(), 1);
    auto* own = dynamic_cast<QDHotLinkMathClient*>(static_cast<QDLinkableObject*>(parent->document->HotLinks()[0]));
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(own->linkedObject, line->LinkedString());
    ASSERT_NE(own->server, nullptr);
    EXPECT_EQ(other->HotLinks().GetSize(), 2) << "the dropped end and the server";
    EXPECT_EQ(line->GetRawText(false), QDString("x")) << "nothing dropped";
}

TEST_F(HotLinkDrop, OtherDropsInsertOrDropNothing) {
    Open(true);
    source.make = [&] { return Linked(new QDHotLinkMathClient(other.Get(), new LinkableMathString())); };
    LinkableMathString* before = line->LinkedString();
    Drop();
    EXPECT_EQ(line->GetRawText(false), QDString("x7")) << "from a math line: the content";
    EXPECT_EQ(line->LinkedString(), before);
    EXPECT_EQ(parent->document->HotLinks().GetSize(), 0);

    source.make = [] { return new GeometryItem(); };
    Drop();
    EXPECT_EQ(line->GetRawText(false), QDString("x7"));
}

TEST_F(HotLinkDrop, WithoutADocumentTheContentDrops) {
    Open(false);
    source.make = [&] { return Linked(new QDHotLinkTextClient(other.Get(), new LinkableMathString())); };
    Drop();
    EXPECT_EQ(line->GetRawText(false), QDString("x7"));
    EXPECT_EQ(other->HotLinks().GetSize(), 0);
}

// Guards the drag source: the selection as math, and inside a document a
// hot link to the line's text.
TEST_F(HotLinkDrop, TheLineOffersItsSelectionAndALink) {
    Open(true);
    ASSERT_TRUE(line->SetMathObject(QDString("2x"), false));
    line->SelectAll();
    line->SetMode(new MathDragAndDropModeQD(line));
    toolkit->pm->SetDragObject(line);
    QDDragAndDropObject transfer;
    KitMessage ask(LinkableMathWindow::MsgGetDragObject, line, line);
    ask.pointer = &transfer;
    line->Message(ask);
    ASSERT_NE(transfer.clipboard, nullptr);
    EXPECT_TRUE(transfer.clipboard->FormatIsAvailable(QDClipboard::FormatMathInput));
    ASSERT_TRUE(transfer.clipboard->FormatIsAvailable(QDClipboard::FormatHotLink));
    EXPECT_EQ(transfer.clipboard->linkedObject->Type(), QDHotLinkMathClient::kType);
    EXPECT_EQ(line->LinkedString()->GetString(), QDString("2x"));
}

} // namespace hot_link_test
