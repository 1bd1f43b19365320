// The geometry end of a hot link between two drawings: what it publishes,
// what it takes from the other end, and data it cannot use.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "GeometryDocumentSupport.h"
#include "apps/geometry-engine/GobList.h"
#include "apps/geometry-objects/GPoint.h"
#include "apps/geometry/GeometryClipboard.h"
#include "apps/geometry/QDHotLinkGeometryClient.h"
#include "cas/support/NumericFixture.h"
#include "core/streams/QDHotLinkServer.h"

using namespace geomdoc;

namespace geometry_hot_link_tests {

struct CountingDocument : GeometryDocument {
    int changes = 0;
    using GeometryDocument::OnChangedData;
    void OnChangedData() override {
        ++changes;
        GeometryDocument::OnChangedData();
    }
};

class HotLink : public castest::NumericTest {
protected:
    void SetUp() override {
        castest::NumericTest::SetUp();
        hereOwned = std::make_unique<CountingDocument>();
        thereOwned = std::make_unique<CountingDocument>();
        here = hereOwned.get();
        there = thereOwned.get();
    }
    void TearDown() override {
        hereOwned.reset();
        thereOwned.reset();
        castest::NumericTest::TearDown();
    }
    // Links a figure of each drawing; the documents own the ends.
    void Link(gobject* a, gobject* b) {
        mine = new QDHotLinkGeometryClient(here, a);
        theirs = new QDHotLinkGeometryClient(there, b);
        server = QDHotLinkServer::CreateServer(mine, theirs);
        ASSERT_NE(server, nullptr);
    }
    // The other end publishes item.
    void Publish(QDClipboard* item) { server->SetClipboard(item); }

    // Made once the calculator is set up.
    std::unique_ptr<CountingDocument> hereOwned, thereOwned;
    QDHotLinkGeometryClient* mine = nullptr;
    QDHotLinkGeometryClient* theirs = nullptr;
    QDHotLinkServer* server = nullptr;
    CountingDocument* here = nullptr;
    CountingDocument* there = nullptr;
};

TEST_F(HotLink, APointTakesTheOtherEndsPosition) {
    gpoint* p = here->CreatePoint(P("1", "1"), true);
    gpoint* q = there->CreatePoint(P("3", "4"), true);
    // Joined, the second end takes the first one's value.
    Link(p, q);
    EXPECT_EQ(XY(q), "1,1");

    // What an end publishes: a copy of its object, alone and selected.
    q->set_point(P("3", "4"));
    QDClipboard* data = theirs->GetLocalData();
    ASSERT_TRUE(data->FormatIsAvailable(GeometryClipboard::kFormatGeometry));
    GeometryClipboard::Contents contents;
    data->AsFormat(&contents, GeometryClipboard::kFormatGeometry);
    EXPECT_EQ(contents.source, nullptr);
    ASSERT_NE(contents.list, nullptr);
    ASSERT_EQ(contents.list->size(), 1);
    EXPECT_NE(contents.list->at(0), q);
    EXPECT_TRUE(contents.list->at(0)->selected());
    EXPECT_EQ(XY(contents.list->at(0)), "3,4");
    Publish(data);

    const int changes = here->changes;
    EXPECT_FALSE(mine->LocalDataSameAsRemote());
    EXPECT_EQ(mine->GetRemoteData(), QDHotLinkGeometryClient::kTaken);
    EXPECT_EQ(XY(p), "3,4");
    EXPECT_EQ(here->changes, changes + 1);
    // Taken again, the value is the same: nothing is solved or announced.
    EXPECT_TRUE(mine->LocalDataSameAsRemote());
    EXPECT_EQ(mine->GetRemoteData(), QDHotLinkGeometryClient::kAlreadyEqual);
    EXPECT_EQ(here->changes, changes + 1);
}

TEST_F(HotLink, DataThatIsNoSingleFigureIsUnusable) {
    gpoint* p = here->CreatePoint(P("1", "1"), true);
    gpoint* q = there->CreatePoint(P("3", "4"), true);
    Link(p, q);
    const int changes = here->changes;
    Publish(new QDTextClipboard("hello"));
    EXPECT_EQ(mine->GetRemoteData(), QDHotLinkGeometryClient::kUnusable);

    // Two selected objects: which one is meant cannot be told.
    auto* two = new gob_list;
    for (const char* x : {"5", "6"}) {
        auto* point = new gpoint(P(x, "0"));
        point->set_selected(true);
        two->add(point);
    }
    Publish(new GeometryClipboard(nullptr, two, true));
    EXPECT_EQ(mine->GetRemoteData(), QDHotLinkGeometryClient::kUnusable);
    EXPECT_EQ(XY(p), "1,1");
    EXPECT_EQ(here->changes, changes);

    // A text describing a figure the object can take.
    Publish(new QDTextClipboard("[[2][7]]"));
    EXPECT_EQ(mine->GetRemoteData(), QDHotLinkGeometryClient::kTaken);
    EXPECT_EQ(XY(p), "2,7");
}

TEST_F(HotLink, ALinkedObjectIsMadeFromTheOtherEnd) {
    gpoint* q = there->CreatePoint(P("3", "4"), true);
    QDHotLinkGeometryClient end(there, q);
    gobject* made = QDHotLinkGeometryClient::CreateLinkedObject(&end);
    ASSERT_NE(made, nullptr);
    EXPECT_NE(made, q);
    EXPECT_EQ(XY(made), "3,4");
    here->engine.add(made);
    EXPECT_EQ(QDHotLinkGeometryClient::CreateLinkedObject(nullptr), nullptr);
}

} // namespace geometry_hot_link_tests

