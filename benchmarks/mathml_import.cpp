// Speed of a MathML paste: the content import (CAS text built, then parsed)
// and the presentation import (math objects built row by row) of a formula
// of the size other programs copy, and of a long row and a large table,
// where joining and copying cells must stay linear.
#include <benchmark/benchmark.h>

#include <string>

#include "benchmarks/support/BenchCalculator.h"
#include "cas/kernel/CasHeap.h"
#include "mathedit/CLinearMathObject.h"
#include "mathml/MathMLConverter.h"

namespace {

// A quadratic formula's worth of content markup.
const wchar_t* const kContent =
    L"<math><apply><eq/><ci>x</ci><apply><divide/><apply><plus/><apply><minus/><ci>b</ci></apply>"
    L"<apply><root/><apply><minus/><apply><power/><ci>b</ci><cn>2</cn></apply><apply><times/><cn>4</cn>"
    L"<ci>a</ci><ci>c</ci></apply></apply></apply></apply><apply><times/><cn>2</cn><ci>a</ci></apply>"
    L"</apply></apply></math>";

const wchar_t* const kPresentation =
    L"<math><mrow><mi>x</mi><mo>=</mo><mfrac><mrow><mo>&#x2212;</mo><mi>b</mi><mo>+</mo><msqrt><msup><mi>b</mi>"
    L"<mn>2</mn></msup><mo>&#x2212;</mo><mn>4</mn><mi>a</mi><mi>c</mi></msqrt></mrow><mrow><mn>2</mn><mi>a</mi>"
    L"</mrow></mfrac></mrow></math>";

std::wstring longRow(int members) {
    std::wstring text = L"<math><mrow>";
    for (int i = 0; i < members; ++i)
        text += i % 2 ? L"<mo>+</mo>" : L"<msup><mi>x</mi><mn>2</mn></msup>";
    return text + L"</mrow></math>";
}

std::wstring table(int rows, int columns) {
    std::wstring text = L"<math><mrow><mo>(</mo><mtable>";
    for (int r = 0; r < rows; ++r) {
        text += L"<mtr>";
        for (int c = 0; c < columns; ++c)
            text += L"<mtd><mn>" + std::to_wstring(r * columns + c) + L"</mn></mtd>";
        text += L"</mtr>";
    }
    return text + L"</mtable><mo>)</mo></mrow></math>";
}

void BM_ContentFormula(benchmark::State& state) {
    BenchCalculator calculator;
    for (auto _ : state) {
        do_free_all();
        CLinearMathObject math;
        benchmark::DoNotOptimize(MathMLConverter::ContentToMathObject(kContent, math));
    }
}
BENCHMARK(BM_ContentFormula);

void BM_PresentationFormula(benchmark::State& state) {
    for (auto _ : state) {
        CLinearMathObject math;
        benchmark::DoNotOptimize(MathMLConverter::PresentationToMathObject(kPresentation, math));
    }
}
BENCHMARK(BM_PresentationFormula);

void BM_PresentationLongRow(benchmark::State& state) {
    const std::wstring text = longRow(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        CLinearMathObject math;
        benchmark::DoNotOptimize(MathMLConverter::PresentationToMathObject(text.c_str(), math));
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_PresentationLongRow)->Arg(100)->Arg(1000)->Complexity();

void BM_PresentationTable(benchmark::State& state) {
    const std::wstring text = table(static_cast<int>(state.range(0)), static_cast<int>(state.range(0)));
    for (auto _ : state) {
        CLinearMathObject math;
        benchmark::DoNotOptimize(MathMLConverter::PresentationToMathObject(text.c_str(), math));
    }
}
BENCHMARK(BM_PresentationTable)->Arg(10)->Arg(100);

} // namespace
