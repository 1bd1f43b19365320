#include <gtest/gtest.h>

#include <memory>

#include "MainTestSupport.h"
#include "apps/main/LinkableMathWindow.h"
#include "core/QDClipboard.h"
#include "core/streams/QDDocument.h"
#include "core/streams/QDHotLinkServer.h"
#include "core/streams/QDMCSFiles.h"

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

} // namespace hot_link_test
