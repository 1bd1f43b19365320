#include <gtest/gtest.h>

#include <vector>

#include "MathTestSupport.h"
#include "core/streams/QDWriteFile.h"
#include "core/streams/MemoryFileSystem.h"

namespace row_tests {

using namespace mathtest;
using Container = VectoredCompoundLinearMathObject::Container;
using IntervalIterator = VectoredCompoundLinearMathObject::IntervalIterator;

// Guards the one rule behind every row operation: a row index belongs to
// the member on its right (with atEnd, the one on its left), and indices
// past the end land at the end of the last member.
TEST(MathRow, IndicesMapToMembers) {
    kittest::Toolkit kit;
    CLinearMathObject leaf = Leaf("ab");
    CLinearMathObject box = Box();
    CLinearMathObject row = RowOf({leaf, box});
    Container& members = AsRow(row)->Members();
    const struct {
        int index;
        bool atEnd;
        LinearMathObject* member;
        int local;
    } cases[] = {{0, false, leaf.Get(), 0}, {2, false, box.Get(), 0}, {2, true, leaf.Get(), 2},
                 {3, false, box.Get(), 1},  {99, false, box.Get(), 1}, {-4, false, leaf.Get(), 0}};
    for (const auto& c : cases) {
        int local = -1;
        const Container::Iterator it = members.AtCursorIndex(c.index, local, c.atEnd);
        EXPECT_EQ(it.Get(), c.member) << c.index << (c.atEnd ? " at end" : "");
        EXPECT_EQ(local, c.local) << c.index << (c.atEnd ? " at end" : "");
    }
    EXPECT_EQ(row->m_length, 3);
    EXPECT_EQ(members.CursorIndexAt(members.At(1)), 2);
    EXPECT_EQ(members.CursorIndexAt(Container::Iterator()), 3);
    int local = 7;
    EXPECT_FALSE(AsRow(RowOf({}))->Members().AtCursorIndex(0, local, false).IsValid());
    EXPECT_EQ(local, 0);
}

// Guards the normal form: joins merge neighbouring text of one format,
// nested rows are spliced in, and a row left with one member is replaced by
// it, with the cursor keeping its place.
TEST(MathRow, JoinsKeepTheNormalForm) {
    kittest::Toolkit kit;
    EXPECT_EQ(Describe(LinearMathObject::Concatenate(Leaf("ab"), Leaf("cd"), nullptr)), "'abcd'");
    EXPECT_EQ(Describe(LinearMathObject::Concatenate(Leaf("ab"), BoldLeaf("cd"), nullptr)), "row['ab' 'cd'b]");
    CLinearMathObject a = Box(), b = Box(), c = Box();
    CLinearMathObject nested(new VectoredCompoundLinearMathObject(RowOf({a, b}), c, nullptr));
    ASSERT_EQ(AsRow(nested)->MemberCount(), 3);
    EXPECT_EQ(AsRow(nested)->Member(0), a.Get());
    EXPECT_EQ(AsRow(nested)->Member(2), c.Get());
    EXPECT_EQ(nested->m_length, 3);

    // A cursor in the inner row is lifted as the row is spliced.
    CLinearMathObject inner = RowOf({Leaf("x"), Box()});
    CursorLocation inInner(inner, 1);
    CLinearMathObject joined = LinearMathObject::Concatenate(Box(), inner, &inInner);
    EXPECT_EQ(inInner, CursorLocation(joined, 2));

    CLinearMathObject x = Box();
    CLinearMathObject lone = RowOf({Leaf(""), x});
    CursorLocation atStart(lone, 0);
    CLinearMathObject result = AsRow(lone)->OnMembersChanged(&atStart, Container::Iterator());
    EXPECT_EQ(result.Get(), x.Get());
    EXPECT_EQ(atStart, CursorLocation(x, 0));

    CLinearMathObject first = Leaf("ab");
    CLinearMathObject second = Leaf("cd");
    CLinearMathObject pair = RowOf({first, second});
    CursorLocation inSecond(second, 1);
    CLinearMathObject merged = AsRow(pair)->MergeStrings(&inSecond);
    EXPECT_EQ(Describe(merged), "'abcd'");
    EXPECT_EQ(inSecond, CursorLocation(merged, 3));

    CLinearMathObject kept = RowOf({Box(), first = Leaf("ab"), second = Leaf("cd")});
    inSecond = CursorLocation(second, 1);
    merged = AsRow(kept)->MergeStrings(&inSecond);
    EXPECT_EQ(Describe(merged), "row[box 'abcd']");
    EXPECT_EQ(inSecond, CursorLocation(merged, 4));

    CursorLocation none;
    EXPECT_EQ(Describe(AsRow(RowOf({}))->DropCompoundIfSingle(&none)), "''");
}

// Guards the shared baseline: members sit on one line, touching, and a row
// is as tall as its tallest part above plus its deepest part below.
TEST(MathRow, LaysMembersOutOnOneBaseline) {
    MathScreen s;
    CLinearMathObject tall = Box(10, 40);
    AsBox(tall)->m_baseline = 15;
    CLinearMathObject flat = Box(6, 8);
    CLinearMathObject text = Leaf("ab");
    CLinearMathObject row = RowOf({text, tall, flat});
    s.Layout(row, QDPoint(3, 4));
    const short textWidth = s.kit.screen->TextWidth("ab", MathFontOfRole(RegularTextFontRole), -1);
    const short textHeight = static_cast<short>(text->m_boundingBox.bottom - text->m_boundingBox.top);
    EXPECT_EQ(row->Baseline(), 15);
    EXPECT_EQ(row->m_boundingBox.left, 3);
    EXPECT_EQ(row->m_boundingBox.right, 3 + textWidth + 10 + 6);
    const int ascent = std::max({textHeight - 5, 40 - 15, 8});
    EXPECT_EQ(row->m_boundingBox.bottom, 4 + ascent + 15);
    // Each member's line (its top plus its height above the line) is common.
    for (const CLinearMathObject& m : {text, tall, flat}) {
        const int line = m->m_boundingBox.bottom - m->Baseline();
        EXPECT_EQ(line, 4 + ascent);
    }
    EXPECT_EQ(tall->m_boundingBox.left, 3 + textWidth);
    EXPECT_EQ(flat->m_boundingBox.left, 3 + textWidth + 10);

    // Parts with baseline 0 align their bottom edges.
    CLinearMathObject boxes = RowOf({Box(5, 10), Box(5, 30)});
    s.Layout(boxes);
    EXPECT_EQ(AsRow(boxes)->Member(0)->m_boundingBox.bottom, AsRow(boxes)->Member(1)->m_boundingBox.bottom);
}

// Guards drawing from a cursor index: members before it are not drawn again.
TEST(MathRow, DrawsFromAnIndex) {
    MathScreen s;
    CLinearMathObject left = Box(10, 10), right = Box(10, 10);
    AsBox(left)->m_filled = AsBox(right)->m_filled = true;
    CLinearMathObject row = RowOf({left, right});
    s.Layout(row);
    s.Draw(row, 1);
    EXPECT_EQ(s.Ink(0, 0, 9, 9), 0);
    EXPECT_EQ(s.Ink(10, 0, 19, 9), 100);
    s.Draw(row, -3);
    EXPECT_EQ(s.Ink(0, 0, 9, 9), 100);
}

// Guards cursor geometry and hit tests through the index mapping, with the
// member under a point found by binary search.
TEST(MathRow, CursorGeometryAndHits) {
    MathScreen s;
    std::vector<CLinearMathObject> boxes;
    Container c;
    for (int i = 0; i < 9; ++i) {
        boxes.push_back(Box(10, 10));
        c.InsertAt(boxes.back(), -1);
    }
    CLinearMathObject row(new VectoredCompoundLinearMathObject(c));
    s.Layout(row, QDPoint(0, 0));
    Container& members = AsRow(row)->Members();
    EXPECT_EQ(members.AtPoint(QDPoint(-50, 5)).m_index, 0);
    EXPECT_EQ(members.AtPoint(QDPoint(500, 5)).m_index, 8);
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(members.AtPoint(QDPoint(static_cast<short>(10 * i + 3), 5)).m_index, i);
        EXPECT_EQ(row->ClosestCursorIndex(QDPoint(static_cast<short>(10 * i + 7), 5)), i + 1);
    }
    EXPECT_EQ(row->ClosestCursorLocation(QDPoint(33, 5)), CursorLocation(row, 3));
    EXPECT_EQ(row->CursorLine(4).start.x, 40);
    EXPECT_EQ(row->GetCursorLocation(9).x, 90);
    const QDRect span = row->SelectionBox(2, 5);
    EXPECT_EQ(span.left, 20);
    EXPECT_EQ(span.right, 50);
    EXPECT_EQ(row->SelectionBox(3, 3).left, 30);
    EXPECT_TRUE(row->InSameString(0, 0) == false);

    CLinearMathObject text = RowOf({Leaf("ab"), Box()});
    s.Layout(text);
    EXPECT_TRUE(text->InSameString(0, 2));
    EXPECT_FALSE(text->InSameString(1, 3));
    EXPECT_EQ(CLinearMathObject(RowOf({}))->GetCursorLocation(0), QDPoint(0, 0));
    EXPECT_EQ(RowOf({})->ClosestCursorLocation(QDPoint(1, 1)).m_object.Get(), nullptr);
}

// Guards cursor moves through a row: deep steps enter neighbouring members,
// shallow steps walk the row's own indices, edges hand the answer back.
TEST(MathRow, CursorMovesDeepAndShallow) {
    MathScreen s;
    CLinearMathObject leaf = Leaf("ab");
    CLinearMathObject box = Box();
    CLinearMathObject row = RowOf({leaf, box});
    s.Layout(row);
    const struct {
        CLinearMathObject object;
        short index;
        CursorDirection direction;
        bool deep;
        int answer;
        LinearMathObject* endObject;
        short endIndex;
    } moves[] = {
        {leaf, 1, CursorRight, true, 0, row.Get(), 2},
        {leaf, 2, CursorRight, true, 0, row.Get(), 3},
        {row, 2, CursorRight, true, 0, row.Get(), 3},
        {row, 3, CursorRight, true, 1, row.Get(), 3},
        {row, 2, CursorLeft, true, 0, row.Get(), 1},
        {row, 0, CursorLeft, true, 1, row.Get(), 0},
        {row, 1, CursorRight, false, 0, row.Get(), 2},
        {row, 3, CursorRight, false, 1, row.Get(), 3},
        {row, 0, CursorLeft, false, 1, row.Get(), 0},
        {leaf, 1, CursorUp, true, 1, row.Get(), 1},
        {row, 1, CursorDown, false, 1, row.Get(), 1},
    };
    for (const auto& m : moves) {
        CursorLocation at(m.object, m.index);
        EXPECT_EQ(row->MoveCursorLocation(at, m.direction, m.deep), m.answer)
            << m.index << " dir " << m.direction << (m.deep ? " deep" : "");
        EXPECT_EQ(at.m_object.Get(), m.endObject) << m.index << " dir " << m.direction;
        EXPECT_EQ(at.m_index, m.endIndex) << m.index << " dir " << m.direction;
    }
    CursorLocation away(Leaf("z"), 0);
    EXPECT_EQ(row->MoveCursorLocation(away, CursorRight, true), 2);
}

// Guards selections spanning members: they become selections of the row
// itself; both ends deep in one member keep that member's selection.
TEST(MathRow, SelectionsAreLiftedToTheRow) {
    kittest::Toolkit kit;
    CLinearMathObject first = Leaf("ab");
    CLinearMathObject last = BoldLeaf("cd");
    CLinearMathObject row = RowOf({first, last});
    CursorLocation a(last, 1);
    CursorLocation b(first, 1);
    CursorSelection out;
    EXPECT_EQ(row->GetSelection(a, b, out), 3);
    EXPECT_EQ(out, CursorSelection(row, 1, 3));

    CLinearMathObject part = Leaf("xyz");
    CLinearMathObject box = BoxWith(part);
    CLinearMathObject outer = RowOf({Leaf("q"), box});
    CursorLocation c(part, 2), d(part, 0);
    EXPECT_EQ(outer->GetSelection(c, d, out), 3);
    EXPECT_EQ(out, CursorSelection(part, 0, 2));
    CursorLocation e(outer, 1), f(Leaf("w"), 0);
    EXPECT_EQ(outer->GetSelection(e, f, out), 1);
    EXPECT_EQ(outer->GetSelection(f, e, out), 2);
}

// Guards the walk over a stretch that output and formatting use: each
// covered member gets its share in its own indices.
TEST(MathRow, IntervalIteratorSharesAStretch) {
    kittest::Toolkit kit;
    CLinearMathObject row = RowOf({Leaf("abc"), Box(), Leaf("de")});
    auto visit = [&](short from, short to) {
        std::vector<std::vector<int>> shares;
        IntervalIterator it(*AsRow(row), SCInterval{from, to});
        while (it.IsValid()) {
            shares.push_back({it.m_position.m_index, it.m_interval.start, it.m_interval.end});
            ++it;
            if (!it.Continues())
                break;
        }
        return shares;
    };
    EXPECT_EQ(visit(2, 2), (std::vector<std::vector<int>>{{0, 2, 2}}));
    EXPECT_EQ(visit(5, 2), (std::vector<std::vector<int>>{}));
    EXPECT_EQ(visit(1, 5), (std::vector<std::vector<int>>{{0, 1, 3}, {1, 0, 1}, {2, 0, 1}}));
    EXPECT_EQ(visit(3, 4), (std::vector<std::vector<int>>{{1, 0, 1}}));
    EXPECT_EQ(visit(4, 99), (std::vector<std::vector<int>>{{2, 0, 2}}));
    IntervalIterator grab(*AsRow(row), SCInterval{1, 5});
    EXPECT_EQ(grab.m_remaining, 2);
    grab.GrabIntervalForObject(0);
    EXPECT_EQ(grab.m_interval.start, 0);
    EXPECT_EQ(grab.m_interval.end, 2);
    EXPECT_EQ(grab.m_remaining, 0);
    grab.GrabIntervalForObject(1);
    EXPECT_EQ(grab.m_interval.start, 1);
    EXPECT_EQ(grab.m_interval.end, 1);
}

// Guards deep copies and the numbering that carries cursors into them.
TEST(MathRow, ClonesAreDeepAndNumberedAlike) {
    kittest::Toolkit kit;
    CLinearMathObject box = Box();
    CLinearMathObject row = RowOf({Leaf("ab"), box, BoldLeaf("c")});
    CLinearMathObject copy(row->Clone());
    ASSERT_EQ(Describe(copy), Describe(row));
    for (int k = 0; k < 3; ++k)
        EXPECT_NE(AsRow(copy)->Member(k), AsRow(row)->Member(k));
    EXPECT_EQ(row->GetObjectInCopy(copy.Get(), box.Get()), AsRow(copy)->Member(1));
    const CursorLocation moved = row->MoveCursorToCopy(copy.Get(), CursorLocation(box, 1));
    EXPECT_EQ(moved, CursorLocation(CLinearMathObject(AsRow(copy)->Member(1)), 1));
    const CursorSelection sel = row->MoveSelectionToCopy(copy.Get(), CursorSelection(row, 1, 3));
    EXPECT_EQ(sel, CursorSelection(copy, 1, 3));
    MathObjectStatistics stats;
    row->GatherStatistics(stats);
    EXPECT_EQ(stats.m_objects, 4);
    EXPECT_EQ(stats.m_characters, 3);
}

// Guards the stored form of rows: a balanced tree of two-member rows, with
// empty filler leaves for rows of fewer than two members.
TEST(MathRow, StoredAsABalancedTree) {
    kittest::Toolkit kit;
    using streamtest::Bytes;
    auto stored = [](const CLinearMathObject& o) {
        return streamtest::WriteTwoPass([&](QDWriteFile& f) { o->Write(f); });
    };
    const Bytes a{2, 1, 0, 0, 0, 0, 1, 'a'};
    const Bytes empty{2, 1, 0, 0, 0, 0, 0};
    const Bytes box{30, 0};
    auto join = [](std::initializer_list<Bytes> parts) {
        Bytes out;
        for (const Bytes& p : parts)
            out.insert(out.end(), p.begin(), p.end());
        return out;
    };
    EXPECT_EQ(stored(RowOf({Leaf("a"), Box(), Box()})), join({{1}, a, {1}, box, box}));
    EXPECT_EQ(stored(RowOf({Box(), Box(), Box(), Box()})), join({{1, 1}, box, box, {1}, box, box}));
    EXPECT_EQ(stored(RowOf({Box()})), join({{1}, empty, box}));
    EXPECT_EQ(stored(RowOf({})), join({{1}, empty, empty}));
}

} // namespace row_tests
