// Speed of editing long rows: every keystroke inserts into a row and brings
// it back to normal form, and every pen press looks up the member under the
// pen; both must stay quick on rows of thousands of members.
#include <benchmark/benchmark.h>

#include "mathedit/MathFonts.h"
#include "mathedit/StringMathObject.h"
#include "mathedit/VectoredCompoundLinearMathObject.h"

namespace {

// Alternating regular and bold leaves, so that none merge.
CLinearMathObject longRow(int members) {
    VectoredCompoundLinearMathObject::Container c;
    for (int i = 0; i < members; ++i) {
        auto* leaf = new StringMathObject("ab");
        if (i % 2)
            leaf->SetFont(MathFontOfRole(BoldTextFontRole));
        leaf->m_boundingBox = QDCompactRect(static_cast<short>(10 * i), 0, static_cast<short>(10 * i + 10), 20);
        c.InsertAt(CLinearMathObject(leaf), -1);
    }
    return CLinearMathObject(new VectoredCompoundLinearMathObject(c));
}

void BM_TypeAndDeleteInLongRow(benchmark::State& state) {
    CLinearMathObject row = longRow(static_cast<int>(state.range(0)));
    const short middle = static_cast<short>(row->m_length / 2 + 1);
    for (auto _ : state) {
        CursorLocation cursor(row, middle);
        row = row->InsertText(cursor, "x");
        row = row->Delete(SCInterval{middle, static_cast<short>(middle + 1)});
        benchmark::DoNotOptimize(row.Get());
    }
}
BENCHMARK(BM_TypeAndDeleteInLongRow)->Arg(100)->Arg(2000);

void BM_MemberUnderThePen(benchmark::State& state) {
    CLinearMathObject row = longRow(static_cast<int>(state.range(0)));
    auto& members = static_cast<VectoredCompoundLinearMathObject*>(row.Get())->Members();
    short x = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(members.AtPoint(QDPoint(x, 5)).m_index);
        x = static_cast<short>((x + 37) % 20000);
    }
}
BENCHMARK(BM_MemberUnderThePen)->Arg(2000);

} // namespace
