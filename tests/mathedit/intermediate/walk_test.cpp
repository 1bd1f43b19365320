// The scan that takes a run of numbers and commas at once against the
// block by block walk: for every text both must write the same bytes and
// stop with the same error at the same position, in a line and in a
// program, also when the output runs out in the middle of a run.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "ImText.h"
#include "mathedit/intermediate/InterMediateBlock.h"
#include "mathedit/intermediate/InterMediateControl.h"
#include "mathedit/intermediate/InterMediateConvert.h"

using imtest::hex;

namespace {

struct LineResult {
    int error;
    int length;
    int position;
    std::vector<char> out; // the whole buffer, filled beforehand
};

LineResult convertLine(const std::string& text, int outSize, InterMediateWalk walk) {
    LineResult r{};
    r.out.assign(static_cast<size_t>(outSize), '\x5A');
    r.length = -7;
    r.position = -7;
    r.error = InterMediate_ConvertLine(text.c_str(), r.out.data(), &r.length, &r.position, outSize, walk);
    return r;
}

// Both walks of one line at one output size; the text and size in the
// failure.
void expectSameLine(const std::string& text, int outSize) {
    const LineResult runs = convertLine(text, outSize, InterMediateWalk::Runs);
    const LineResult each = convertLine(text, outSize, InterMediateWalk::EachBlock);
    EXPECT_EQ(runs.error, each.error) << hex(text) << " size " << outSize;
    EXPECT_EQ(runs.position, each.position) << hex(text) << " size " << outSize;
    EXPECT_EQ(runs.length, each.length) << hex(text) << " size " << outSize;
    if (runs.out != each.out) {
        size_t at = 0;
        while (runs.out[at] == each.out[at])
            ++at;
        const auto near = [at](const std::vector<char>& v) {
            return hex(std::string(v.data() + at, std::min<size_t>(v.size() - at, 16)));
        };
        ADD_FAILURE() << hex(text) << " size " << outSize << ": output differs from byte " << at << ": "
                      << near(runs.out) << " instead of " << near(each.out);
    }
}

struct StatementResult {
    int error;
    int position;
    int end;
    long consumed;
    std::string code;
};

// A program's statements one after the other, as the program conversion
// walks them, until the text ends or a statement fails; the structure
// state it leaves.
std::vector<StatementResult> convertProgram(const std::string& text, InterMediateWalk walk,
                                            std::unique_ptr<ProgramStructureState>& st) {
    st.reset(new ProgramStructureState());
    InterMediate_InicialCtr(st.get());
    // Ended as the program conversion ends a text: a first byte of a
    // 2-byte character just before the end takes one 0xFF along.
    const std::string body = text + "\xFF\xFF";
    const char* source = body.c_str();
    std::vector<char> buffer(2048);
    std::vector<StatementResult> statements;
    int position = 0;
    for (int end = 0; !end && statements.size() < 200;) {
        InterMediateOutput out{buffer.data(), 0, static_cast<uint32_t>(buffer.size())};
        const char* start = source;
        StatementResult s{};
        s.error = InterMediate_CodeConvert(&source, &out, &position, IM_MODE_PROGRAM, &end, st.get(), walk);
        s.position = position;
        s.end = end;
        s.consumed = source - start;
        s.code.assign(out.data, out.length);
        statements.push_back(s);
        if (s.error)
            break;
    }
    return statements;
}

void expectSameProgram(const std::string& text) {
    std::unique_ptr<ProgramStructureState> runsState, eachState;
    const auto runs = convertProgram(text, InterMediateWalk::Runs, runsState);
    const auto each = convertProgram(text, InterMediateWalk::EachBlock, eachState);
    ASSERT_EQ(runs.size(), each.size()) << hex(text);
    for (size_t i = 0; i < runs.size(); ++i) {
        EXPECT_EQ(runs[i].error, each[i].error) << hex(text) << " statement " << i;
        EXPECT_EQ(runs[i].position, each[i].position) << hex(text) << " statement " << i;
        EXPECT_EQ(runs[i].end, each[i].end) << hex(text) << " statement " << i;
        EXPECT_EQ(runs[i].consumed, each[i].consumed) << hex(text) << " statement " << i;
        if (runs[i].code != each[i].code)
            ADD_FAILURE() << hex(text) << " statement " << i << ": " << hex(runs[i].code) << " instead of "
                          << hex(each[i].code);
    }
    EXPECT_EQ(std::memcmp(runsState.get(), eachState.get(), sizeof(ProgramStructureState)), 0) << hex(text);
}

// Pieces of typed text, numbers and commas the most often, so that runs
// meet every kind of neighbour.
const char* const kPieces[] = {
    "1", "23", "4.5", ".7", "8.", "1.2.3", "0", "6.05", ",", ",", ",", ",,", ",1.23,4.56", ",9", "1,2,3",
    "(", ")", "[", "]", "{", "}", "[[", "]]", "][", "],[", " ", "  ", "x", "abc", "A", "E", "sin(", "log(",
    "det(", "iGcd(", "listToMat(", "Locate ", "max", "f(", "+", "-", "*", "/", "^", "!", "%", "=", "<", ">",
    "\\", "#", "'", "\"", "\"a,1\"", "\"2,3\"", ":", ":=", "\r", "\xFF",
    "\xEE\x03", ("\xEE\x03" "12"), ("\xEE\x03\xEC\xEB" "3"), "\xE4\x04", ("\xE4\x04" "5"), // exponent marks
    "\xEE\x02", "\xEE\x10", "\xEE\x15", "\xEE\x92", "\xEE\x0F", "\xEE\x0B", "\xED\xA1", "\xED\xB8", "\xEC\xEB",
    "\xE0\x4C", "\x81", "\xFE",
    "Goto ", "Lbl ", "If ", "Then ", "For ", "To ", "Step ", "Next", "While ", "WhileEnd",
};

// The pieces that seldom make a text wrong, so that texts go on past
// their first runs.
const char* const kPlainPieces[] = {
    "1", "23", "4.5", ".7", "6.05", ",", ",", ",", ",1.23,4.56", "1,2,3", "(", ")", ")", "[", "]", "{", "}",
    "][", "[[", "]]", " ", "x", "sin(", "log(", "iGcd(", "listToMat(", "+", "-", "*", "!",
    ("\xEE\x03" "12"), "\xEE\x02", "\xED\xA1", ":",
};

template <size_t N>
std::string randomText(std::mt19937& rng, const char* const (&from)[N]) {
    std::string text;
    const size_t pieces = 1 + rng() % 40;
    for (size_t i = 0; i < pieces; ++i)
        text += from[rng() % N];
    return text;
}

// Texts where a run of numbers and commas ends, or is cut, in every way
// that matters to the checks around it.
const char* const kEdgeTexts[] = {
    "1,2", "1,", ",1", "1,,2", "1,2,", ",", ",,", "1.2.3,4..5,", ".,.", ("1,2\xEE\x03" "5"), "1,2\xEE\x03",
    "1,2\xEE\x03\xEC\xEB", "1,2x", "1,2(3)", "1,(2)", "(1,2)(3)", "{1,2}{3}", "2,3!", "1,2\\x", "1,2#x",
    "1,23\\x", "1,123456789\\x", "1,2'x", "1,2\"a\"", "1,2:3,4", "1,2\r3", "1,2 ,3", "1 ,2", "1, 2", ("1,2\xEE\x0B" "3"), "1,2\xED\xA1",
    "[[1,2][3,4]]", "[[1,2],[3,4]]", "[[1,2]][[3,4]]", "[1,2][3,4]", "det([[4.31,5.05][2.29,6.37]])",
    "f(1,2,3)", "sin(1,2)", "log(2,8)", "log(2,8,9)", "iGcd(1,2,3", "iGcd(1,2", "listToMat(1,2,3,4)",
    "max(1,2)(3,4", "(1,2]", "[1,2)", "1,2)", "1,2]", "{1,2,", "Locate 1,2,3", "Locate 1,2,3,4,5",
    "Locate 1,2(3,4)", "sin(1)Locate 2,3", "1,2:=x", "x:=1,2", "(x,1):=2", "a:=1,2:b:=3,4",
    ("1,2\xEE\x0F" "x"), "1,2=3,4", "1,2+,3", "1,2*", "*1,2", ("1,2\xEE\x10" "3"), "(((1,2,3", "{{{1,2}}",
    "sin(sin(1,2),3)", "2sin(1,2,3)", "3,2,1\xFF", "Goto 1,2", "Lbl 12,3", "Goto 12:1,2", ("For 1\xEE\x0F" "x To 5,6"),
};

// One bracket more than the walk allows, so that the stack errors come
// after a run as well.
std::string deepBrackets() {
    std::string text;
    for (int i = 0; i < 301; ++i)
        text += "(1,2,";
    return text;
}

// A long typed matrix of two-decimal entries, as a user types it.
std::string typedMatrix(int n) {
    std::string text = "det([";
    for (int r = 0; r < n; ++r) {
        text += '[';
        for (int c = 0; c < n; ++c) {
            if (c)
                text += ',';
            text += std::to_string(1 + (r * 7 + c * 3) % 9) + '.' + std::to_string(10 + (r + c * 11) % 90);
        }
        text += ']';
    }
    return text + "])";
}

} // namespace

TEST(InterMediateWalk, EdgeTextsMatchTheBlockWalk) {
    std::vector<std::string> texts(std::begin(kEdgeTexts), std::end(kEdgeTexts));
    texts.push_back(deepBrackets());
    texts.push_back(typedMatrix(3));
    for (const std::string& text : texts) {
        expectSameLine(text, 4096);
        expectSameProgram(text);
    }
}

// Every output size from none to past the code, so that the output ends
// before, in and after each run.
TEST(InterMediateWalk, OutputEndsInsideARun) {
    for (const std::string& text : {std::string("[[1.5,22,3][4,,5,6.75]]"), std::string("f(1,2,3):4,5"),
                                   typedMatrix(4)}) {
        const LineResult whole = convertLine(text, 4096, InterMediateWalk::EachBlock);
        ASSERT_EQ(whole.error, 0) << text;
        for (int size = 1; size <= whole.length + 3; ++size)
            expectSameLine(text, size);
    }
}

TEST(InterMediateWalk, RandomTextsMatchTheBlockWalk) {
    std::mt19937 rng(206);
    for (int i = 0; i < 10000; ++i) {
        const std::string text = i % 2 ? randomText(rng, kPieces) : randomText(rng, kPlainPieces);
        expectSameLine(text, 4096);
        expectSameLine(text, 1 + static_cast<int>(rng() % (2 * text.size() + 2)));
        expectSameProgram(text);
        if (HasFailure())
            return; // the first few texts tell the fault
    }
}

// The typed matrix the scan is for converts as written, rows joined by the
// comma the check puts in.
TEST(InterMediateWalk, TypedMatrixCode) {
    const std::string text = typedMatrix(40);
    const LineResult r = convertLine(text, INTERMEDIATE_LINE_SIZE, InterMediateWalk::Runs);
    ASSERT_EQ(r.error, 0);
    std::string expected = text;
    for (size_t at = 0; (at = expected.find("][", at)) != std::string::npos; at += 3)
        expected.insert(at + 1, ",");
    const std::string det = "\xE0\x38";
    expected.replace(0, 3, det);
    EXPECT_EQ(std::string(r.out.data(), static_cast<size_t>(r.length)), expected);
    expectSameLine(text, INTERMEDIATE_LINE_SIZE);
}
