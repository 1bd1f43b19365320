// Stored programs looping: the cost of one iteration of a For loop with an
// empty body, with a body of one store (a+1⇒a) and with three stores, run
// through the program runner in exact and in decimal mode. The anchor is
// the least work a For loop asks of the calculator, done directly: the
// counter added, compared with the limit and written into main memory with
// the number kernel. Times are the thread's processor time, each the
// quickest of five rounds. Counters:
// microseconds per iteration, the ratio of each to the anchor's, the
// seconds of 100,000 iterations of the three-line body and within_goal
// (empty ≤ 0.5 µs, one store ≤ 2 µs, three lines ≤ 0.25 s).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <string>
#include <vector>

#include "apps/program/ProgramState.h"
#include "apps/program/ProgramVariables.h"
#include "apps/program/SentenceProgram.h"
#include "benchmarks/support/BenchCalculator.h"
#include "cas/kernel/CasHeap.h"
#include "core/storage/ClibVariables.h"
#include "core/storage/MCSVariables.h"
#include "numbers/CalArith.h"
#include "numbers/CalIntegerConversions.h"
#include "numbers/CalRelations.h"
#include "system/SetupFlags.h"
#include "toolkit/kit/KitMessageQueue.h"
#include "toolkit/kit/KitThing.h"

namespace {

// The thread's processor time: the machine is shared, and wall time counts
// the waits for a core.
double seconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

const std::string kArrow = "\xEE\x0F";
constexpr int kShort = 20000;
constexpr int kLong = 100000;

unsigned short noBreak() { return 0; }

// Runs a program of the body; its time in seconds.
double runProgram(const std::string& body) {
    BMCSDeleteVariable("main", "loop");
    ClibProgDataSet("main", "loop", 0, body.c_str(), "", static_cast<int>(body.size()) + 1, 0, nullptr);
    std::vector<unsigned char> result(SENTENCE_RUN_RESULT_SIZE, 0);
    char folder[9] = "main", name[9] = "loop";
    int position = 0, line = 0;
    const double a = seconds();
    const int status = SentenceProgram(folder, name, result.data(), &position, &line, 0);
    const double b = seconds();
    do_free_all();
    if (status != 106) return -1;
    return b - a;
}

std::string forLoop(int count, const std::string& body) {
    return "0" + kArrow + "a\r0" + kArrow + "b\r0" + kArrow + "c\rFor 1" + kArrow + "i To " +
           std::to_string(count) + "\r" + body + "Next";
}

// The anchor: count iterations of add, compare and write of a counter.
double anchorLoop(int count) {
    obcd counter{}, limit{}, step{};
    Cal_setn_OBC(1, &counter);
    Cal_setn_OBC(1, &step);
    Cal_longto_OBC(count, &limit);
    char folder[9] = "main", name[9] = "i";
    ClibWriteValOBCD(folder, name, &counter);
    const double a = seconds();
    for (;;) {
        obcd l = limit, c = counter;
        const uint16_t r = Cal_relat(&l, &c);
        if (r == RLT) break;
        ClibWriteValOBCD(folder, name, &counter);
        Cal_add_OBC(&counter, &step);
    }
    const double b = seconds();
    return b - a;
}

void loops(benchmark::State& state, int decimal) {
    BenchCalculator calculator;
    SetGSETUP_FLAG(GSETUP_DECIMAL, decimal);
    programState().breakCheck = &noBreak;
    const std::string one = "a+1" + kArrow + "a\r";
    const std::string three = "a+1" + kArrow + "a\ra*i" + kArrow + "b\rb-a" + kArrow + "c\r";
    // Each figure is its quickest round: on a shared machine the slower
    // rounds measure the other work.
    double anchor = 1e300, empty = 1e300, single = 1e300, triple = 1e300;
    auto quickest = [](double& best, double t) {
        if (t < 0 || best < 0) best = -1; // a run that failed spoils the figure
        else best = std::min(best, t);
    };
    for (auto _ : state) {
        quickest(anchor, anchorLoop(kShort) / kShort);
        quickest(empty, runProgram(forLoop(kShort, "")) / kShort);
        quickest(single, runProgram(forLoop(kShort, one)) / kShort);
        quickest(triple, runProgram(forLoop(kLong, three)));
    }
    programState().breakCheck = nullptr;
    state.counters["anchor_us"] = anchor * 1e6;
    state.counters["empty_us"] = empty * 1e6;
    state.counters["store_us"] = single * 1e6;
    state.counters["three_lines_1e5_s"] = triple;
    state.counters["empty_ratio"] = anchor > 0 ? empty / anchor : 0;
    state.counters["store_ratio"] = anchor > 0 ? single / anchor : 0;
    state.counters["three_ratio"] = anchor > 0 ? triple / kLong / anchor : 0;
    state.counters["within_goal"] =
        empty > 0 && single > 0 && triple > 0 && empty <= 0.5e-6 && single <= 2e-6 && triple <= 0.25 ? 1 : 0;
}

void BM_ProgramLoopsExact(benchmark::State& state) { loops(state, 0); }
void BM_ProgramLoopsDecimal(benchmark::State& state) { loops(state, 1); }

// The loop of the goal: "For 1⇒i To 100000: a+1⇒a: Next" as one line, in
// exact mode. Counter: microseconds per iteration (goal ≤ 0.35 µs) and
// within_goal. In the g++ release build: 0.86 µs (about 6,200 instructions
// a turn) before the loop's head was kept, 0.60 µs (about 4,800) since;
// about 3,480 instructions a turn (about 0.42 µs on a busy machine) once a
// kept variable place is checked against main memory's change count (about
// 90 instructions a look-up instead of 290), the runner's state and
// position are reached inline, a+1 is worked out without the kernel's frame
// and second break test, an empty statement skips its form and a kept
// loop compares whole numbers as integers; about 2,740 instructions a turn
// (0.31 µs when the machine was quiet, 0.62 µs against 0.83 µs before on a
// busy one) since the jump back keeps its program's place while main
// memory is unchanged (about 20 instructions instead of 240), an empty
// statement and a control code (To, its exit jump, Next) run without the
// call check and the statement runner's measuring, and a+1 reads its
// set-up flags once and writes the kernel's switches in place (and a kept
// statement's bytes are compared a word at a time); about 2,490
// instructions a turn (0.48 µs against 0.51 µs before, the medians of
// alternating runs on a busy machine) since a kept counter stepped by 1
// changes only its last digits (about 150 instructions for To instead of
// 210), a kept variable place is used without the full check's set-up
// (about 77 a look-up), a whole-number tree is stored without a padded
// copy, and the decimal flag and the kept line's text are read without a
// call. What is left is spread thin: the runner's own work for each of
// the five statements (about 60 instructions, and 30 for the busy mark,
// the break test and the message flush), the three places looked up by
// name (about 77 each) and the whole-number evaluation of a+1 with its
// store (about 1,300). About 2,000 instructions a turn, now with the
// program's message queue flushed between statements as in the running
// program (0.23-0.25 µs on a core of its own, 0.42-0.45 µs while the host
// shares the core; the flush took two locks a statement before), since
// empty statements and control codes run one after another in one place
// (each with its busy mark, break test and flush), a flush with nothing
// queued takes no lock, a place looked up by name costs about 52
// instructions (one word for the name, one read for offset and size), the
// program's position is read without a separate block test, a whole
// number's tree is written from one word and kind need not be read, the
// call check asks the kept form first, and short texts are compared
// with overlapping words instead of a byte loop.
void BM_ProgramLoopOneLine(benchmark::State& state) {
    BenchCalculator calculator;
    // The program's message queue, flushed between statements as in the
    // running program.
    KitMessageQueue queue;
    KitThing::SetMessageQueuePtr(&queue);
    SetGSETUP_FLAG(GSETUP_DECIMAL, 0);
    programState().breakCheck = &noBreak;
    const std::string program = "0" + kArrow + "a\rFor 1" + kArrow + "i To 100000:a+1" + kArrow + "a:Next";
    double best = 1e300;
    for (auto _ : state) {
        const double t = runProgram(program);
        best = t < 0 || best < 0 ? -1 : std::min(best, t);
    }
    programState().breakCheck = nullptr;
    KitThing::SetMessageQueuePtr(nullptr);
    state.counters["per_iteration_us"] = best * 1e6 / kLong;
    state.counters["within_goal"] = best > 0 && best / kLong <= 0.35e-6 ? 1 : 0;
}

// The body a+1⇒a, a⇒l[2] and an If whose condition is false, in exact
// mode: microseconds a turn against the anchor (ratio; timed beside it),
// and the If and the element store alone (if_us, element_us: what each
// adds to an empty loop). The other CAS took 0.57 µs a turn for this body;
// the goal is 3 times that (within_goal). It took 3.9 µs while every If
// parsed and evaluated its condition (2.7 µs), about 1.3 µs since a
// comparison of whole numbers is decided without the CAS (0.1 µs).
void BM_ProgramLoopIfAndElement(benchmark::State& state) {
    BenchCalculator calculator;
    KitMessageQueue queue;
    KitThing::SetMessageQueuePtr(&queue);
    SetGSETUP_FLAG(GSETUP_DECIMAL, 0);
    programState().breakCheck = &noBreak;
    const std::string list = "{0,0,0}" + kArrow + "l\r";
    const std::string body = "a+1" + kArrow + "a\ra" + kArrow + "l[2]\rIf a<0\rThen\r0" + kArrow + "b\rIfEnd\r";
    double anchor = 1e300, three = 1e300, empty = 1e300, ifOnly = 1e300, element = 1e300;
    auto quickest = [](double& best, double t) {
        if (t < 0 || best < 0) best = -1;
        else best = std::min(best, t);
    };
    for (auto _ : state) {
        quickest(anchor, anchorLoop(kShort) / kShort);
        quickest(three, runProgram(list + forLoop(kShort, body)) / kShort);
        quickest(empty, runProgram(list + forLoop(kShort, "")) / kShort);
        quickest(ifOnly, runProgram(list + forLoop(kShort, "If a<0\rThen\r0" + kArrow + "b\rIfEnd\r")) / kShort);
        quickest(element, runProgram(list + forLoop(kShort, "a" + kArrow + "l[2]\r")) / kShort);
    }
    programState().breakCheck = nullptr;
    KitThing::SetMessageQueuePtr(nullptr);
    state.counters["anchor_us"] = anchor * 1e6;
    state.counters["three_us"] = three * 1e6;
    state.counters["if_us"] = (ifOnly - empty) * 1e6;
    state.counters["element_us"] = (element - empty) * 1e6;
    state.counters["three_ratio"] = anchor > 0 ? three / anchor : 0;
    state.counters["within_goal"] = three > 0 && three <= 3 * 0.57e-6 ? 1 : 0;
}

BENCHMARK(BM_ProgramLoopsExact)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_ProgramLoopsDecimal)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_ProgramLoopOneLine)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_ProgramLoopIfAndElement)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
