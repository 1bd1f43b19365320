// The differential-equation document: its stored item, the versions and
// types it accepts, the last-state variable that is never lost, and the
// equation and initial-condition pages it serves line by line.
#include <memory>
#include <string>

#include "GraphFixture.h"
#include "apps/diffeq/VFieldDocument.h"
#include "core/streams/QDMCSFiles.h"
#include "core/streams/QDMEMFileHeader.h"

using namespace diffeqtest;
using streamtest::Bytes;

namespace {

class Document : public GraphTest {
protected:
    static Bytes Saved(VFieldDocument& d, bool header) {
        return Stored([&](QDWriteFile& f) { d.Save(f, header); });
    }
    static int Int(const Bytes& b, size_t at) { return (b[at] << 24) | (b[at + 1] << 16) | (b[at + 2] << 8) | b[at + 3]; }
    static VFieldDocument* Opened(const Bytes& bytes, bool header, int* error = nullptr) {
        streamtest::Reader in(bytes);
        VFieldDocument* d = VFieldDocument::Open(in.file, header);
        if (error) *error = in.file.GetErrorCode();
        return d;
    }
    static bool Exists(const char* name) {
        QDReadMCSFile file(name, "system", VFieldDocument::kDataType);
        return file.FileExists() != 0;
    }
};

} // namespace

TEST_F(Document, TheStoredItemStartsWithItsHeaderAndEnvelope) {
    VFieldDocument d;
    d.GetGraph()->SetExpression(0, QDExpression("x-y", 0));
    const Bytes bytes = Saved(d, true);
    ASSERT_GT(bytes.size(), 60u);
    EXPECT_EQ(std::string(bytes.begin() + 4, bytes.begin() + 15), "DiffEqGraph");
    EXPECT_EQ(std::string(bytes.begin() + 16, bytes.begin() + 21), "Graph");
    const size_t at = QDMEMFileHeader::kSize;
    EXPECT_EQ(Int(bytes, at), 1) << "the first object of the stream";
    EXPECT_EQ(Int(bytes, at + 4), 200);
    EXPECT_EQ(Int(bytes, at + 8), static_cast<int>(bytes.size() - at - 16)) << "the size of what follows the type";
    EXPECT_EQ(Int(bytes, at + 12), 239);
    EXPECT_EQ((bytes[at + 16] << 8) | bytes[at + 17], 20);

    std::unique_ptr<VFieldDocument> back(Opened(bytes, true));
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(std::string(back->GetGraph()->CurrentList()->EquationAt(0)->expression.AsString().Text()), "x-y");
    EXPECT_EQ(back->headerFlag, 1);
}

TEST_F(Document, ItOpensTypes235And239UpToVersion20) {
    VFieldDocument d;
    const Bytes plain = Saved(d, false);
    struct Case {
        int type;
        int version;
        bool opens;
        int error;
    };
    const Case cases[] = {{239, 20, true, 0}, {235, 20, true, 0}, {239, 19, true, 0}, {239, 21, false, 1511},
                          {236, 20, false, 0}};
    for (const Case& c : cases) {
        Bytes b = plain;
        b[12] = static_cast<unsigned char>(c.type >> 24);
        b[13] = static_cast<unsigned char>(c.type >> 16);
        b[14] = static_cast<unsigned char>(c.type >> 8);
        b[15] = static_cast<unsigned char>(c.type);
        b[16] = static_cast<unsigned char>(c.version >> 8);
        b[17] = static_cast<unsigned char>(c.version);
        int error = 0;
        std::unique_ptr<VFieldDocument> opened(Opened(b, false, &error));
        EXPECT_EQ(opened != nullptr, c.opens) << c.type << " " << c.version;
        if (c.error) { EXPECT_EQ(error, c.error); }
    }
}

// An equation whose operator binds a variable, in each kind's list: a
// document opened and saved again stores what it was opened from, however
// often it goes round (the bound variable's protection, added when the
// typed equation is first read, must not gain a layer at every read).
TEST_F(Document, BoundVariablesSurviveRepeatedSaves) {
    struct Case {
        int kind;
        const char* text;
    };
    // \xEE\x53 integral, \xEE\x51 sum, \xEE\x52 product.
    const Case cases[] = {{1, "\xEE\x53(x,y)"},         {2, "diff(y^2,y)"},    {0, "lim(sin(y1)/y1,y1,0)"},
                          {1, "\xEE\x51(y^k,k,0,3)"}, {2, "\xEE\x52(k,k,1,3)"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        VFieldDocument d;
        d.GetGraph()->SetType(c.kind);
        ASSERT_TRUE(d.GetGraph()->SetExpression(0, QDExpression(c.text, 0)));
        std::unique_ptr<VFieldDocument> opened(Opened(Saved(d, false), false));
        ASSERT_NE(opened, nullptr);
        const Bytes first = Saved(*opened, false);
        for (int round = 1; round <= 2; ++round) {
            opened.reset(Opened(first, false));
            ASSERT_NE(opened, nullptr) << round;
            ASSERT_EQ(opened->GetGraph()->GetType(), c.kind);
            EXPECT_EQ(Saved(*opened, false), first) << round;
        }
    }
}

// The stored last state is read where it lies and replaced only by a save
// that completed.
TEST_F(Document, TheLastStateStaysStoredWhileInUse) {
    VFieldDocument d;
    d.name.Init("VFSave");
    d.folder.Init("system");
    d.GetGraph()->SetExpression(0, QDExpression("y", 0));
    ASSERT_EQ(d.SaveLast(), 0);
    EXPECT_TRUE(Exists("VFSave"));
    EXPECT_FALSE(Exists("VFWrite")) << "the scratch variable took the stored item's place";

    std::unique_ptr<VFieldDocument> opened(d.OpenLast());
    ASSERT_NE(opened, nullptr);
    EXPECT_TRUE(Exists("VFSave")) << "opening keeps the stored item";
    EXPECT_EQ(std::string(opened->name.Text()), "VFSave");
    opened->GetGraph()->SetExpression(0, QDExpression("-y", 0));
    ASSERT_EQ(opened->SaveLast(), 0);
    std::unique_ptr<VFieldDocument> again(d.OpenLast());
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(std::string(again->GetGraph()->CurrentList()->EquationAt(0)->expression.AsString().Text()), "-y");

    VFieldDocument nameless;
    EXPECT_EQ(nameless.SaveLast(), 0);
    EXPECT_EQ(nameless.OpenLast(), nullptr);
}

TEST_F(Document, TheEquationPageTakesTenLines) {
    VFieldDocument d;
    d.GetGraph()->SetType(0);
    for (int line = 1; line <= 9; ++line)
        EXPECT_TRUE(d.SetExpression(QDExpression("y1", 0), line, 0, false)) << line;
    EXPECT_FALSE(d.SetExpression(QDExpression("y1", 0), 10, 0, false)) << "no line after the tenth";
    EXPECT_EQ(d.GetCount(), 10);
    EXPECT_FALSE(d.CanAddToEnd());
    EXPECT_FALSE(d.IsEmpty(3));
    EXPECT_TRUE(d.GetGraph()->GetSelected(2)) << "an accepted line is ticked";
    EXPECT_FALSE(d.SetExpression(QDExpression("y1", 0), 3, 0, false)) << "the same text is no change";
    EXPECT_FALSE(d.SetExpression(QDExpression("", 0), 3, 0, true));
    EXPECT_TRUE(d.IsEmpty(3));
    EXPECT_TRUE(d.ChangeGraphType(1, 2));
    EXPECT_EQ(d.GetGraphType(1), 2);
}

// The condition page follows the field kind and the columns it shows.
TEST_F(Document, TheConditionPageFollowsTheKind) {
    auto* main = new VFieldDocument();
    PQDDocument held(main);
    VFieldGraph& g = *main->GetGraph();
    g.SetExpression(0, QDExpression("x-y", 0));
    VFieldICDocument conditions(main);
    EXPECT_EQ(conditions.GetMainDocument(), main);
    EXPECT_TRUE(conditions.SetExpression(QDExpression("2", 0), 1, 0, false));
    EXPECT_TRUE(conditions.SetExpression(QDExpression("3", 0), 1, 1, false));
    ASSERT_EQ(conditions.GetCount(), 1);
    SCReal x;
    SCReal y;
    g.GetICPoint(0, x, y);
    EXPECT_EQ(S(x) + "," + S(y), "2,3");
    EXPECT_FALSE(conditions.IsEmpty(1));
    EXPECT_TRUE(conditions.DeleteExpression(1, -1));
    EXPECT_EQ(conditions.GetCount(), 0);

    conditions.SetExpression(QDExpression("1", 0), 1, 0, false);
    g.SetType(2);
    EXPECT_EQ(conditions.GetCount(), 0) << "a new kind empties the page";
    // In the phase plane column 0 is x (state position 1).
    conditions.SetExpression(QDExpression("4", 0), 1, 0, false);
    obcd v;
    g.GetICAt(0, 1, v);
    EXPECT_EQ(S(v), "4");
    conditions.SetValue(R("5").Value(), 0, 2);
    EXPECT_EQ(S(g.CurrentList()->tMax), "5") << "the header's third window is t max";
}

// With an unselected equation between selected ones, the window of the
// second selected equation edits that equation's own value.
TEST_F(Document, AnNthOrderConditionEditsTheValueItsWindowShows) {
    auto* main = new VFieldDocument();
    PQDDocument held(main);
    VFieldGraph& g = *main->GetGraph();
    g.SetType(0);
    g.SetExpression(0, QDExpression("y3", 0));
    g.SetExpression(1, QDExpression("y1", 0));
    g.SetExpression(2, QDExpression("-y1", 0));
    g.SetSelected(0, true);
    g.SetSelected(2, true);
    VFieldICDocument conditions(main);
    // Windows: t (x here, on the horizontal axis), then y1 and y3.
    const std::pair<int, int> edits[] = {{0, 0}, {1, 1}, {2, 3}};
    for (const auto& e : edits) {
        conditions.SetValue(R("7").Value(), 1, e.first);
        obcd v;
        g.GetICAt(0, e.second, v);
        EXPECT_EQ(S(v), "7") << "window " << e.first;
    }
    obcd skipped;
    g.GetICAt(0, 2, skipped);
    EXPECT_NE(S(skipped), "7") << "the unselected equation's place is left alone";
}
