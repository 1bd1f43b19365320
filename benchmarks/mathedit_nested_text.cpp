// Speed of turning deeply nested powers, roots and fractions into the
// linear text the CAS reads (every EXE, every history line): each slot's
// missing ")" are counted as its text goes out, so the work grows with the
// tree, not with its depth times its size.
#include <benchmark/benchmark.h>

#include <string>

#include "mathedit/DivideMathObject.h"
#include "mathedit/RootMathObject.h"
#include "mathedit/StringMathObject.h"
#include "mathedit/UnaryMathObject.h"

namespace {

enum Nesting { Powers, Fractions, Roots };

CLinearMathObject leaf(const std::string& text) { return CLinearMathObject(new StringMathObject(text.c_str())); }

// levels objects of one kind, each in the first slot of the next, around a
// leaf of leafLength characters; the other slots hold one character.
CLinearMathObject nested(int levels, int leafLength, Nesting kind) {
    CLinearMathObject tree = leaf(std::string(static_cast<size_t>(leafLength), 'x'));
    for (int i = 0; i < levels; ++i) {
        switch (kind) {
        case Powers: tree = CLinearMathObject(new PowerMathObject(tree)); break;
        case Fractions: tree = CLinearMathObject(new DivideMathObject(tree, leaf("2"))); break;
        case Roots: tree = CLinearMathObject(new RootMathObject(tree, leaf("3"))); break;
        }
    }
    return tree;
}

// Arguments: levels, leaf length, kind.
void BM_NestedToText(benchmark::State& state) {
    CLinearMathObject tree = nested(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)),
                                    static_cast<Nesting>(state.range(2)));
    for (auto _ : state)
        benchmark::DoNotOptimize(tree->ConvertToText().Text());
}
BENCHMARK(BM_NestedToText)
    ->Args({256, 10000, Powers})
    ->Args({300, 1, Powers})
    ->Args({300, 1, Fractions})
    ->Args({300, 1, Roots})
    ->Unit(benchmark::kMillisecond);

} // namespace
