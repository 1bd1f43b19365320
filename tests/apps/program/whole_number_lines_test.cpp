// Lines of whole-number arithmetic are worked out without the CAS when their
// numbers and values allow it. Every program here runs twice, once with
// every line going through the CAS and once with the short path on; the
// outcome (status, line, returned value) and the stored bytes of every
// variable named must be the same both ways, in exact and decimal mode.
#include <string>
#include <vector>

#include "ProgramFixture.h"
#include "cas/kernel/QuickIntegerEval.h"

using namespace progtest;

namespace {

struct LinesCase {
    const char* what;
    std::string body;
    std::vector<const char*> names; // variables whose bytes are compared
};

std::string L(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '>')
            out += kArrow;
        else if (c == '#') // greater than
            out += '>';
        else if (c == '\n')
            out += '\r';
        else
            out += c;
    }
    return out;
}

const std::vector<LinesCase>& cases() {
    static const std::vector<LinesCase> table = {
        {"counting", L("5>a\na+1>a\na*a-3>b\n-a>c\n+a>d"), {"a", "b", "c", "d"}},
        {"For counter is a stored real", L("0>s\nFor 1>i To 10\ns+i>s\ni*i>q\nNext"), {"s", "q", "i"}},
        {"For with a step and a product", L("1>p\nFor 9>k To 1 Step -2\np*k>p\nNext"), {"p", "k"}},
        {"brackets and precedence", L("3>a\n(a+1)*(a-1)>b\n2*(3+4*(5-a))>c\n-a^2>d\n(-a)^2>e"),
         {"b", "c", "d", "e"}},
        {"powers", L("2^10>a\n2^3^2>b\n(-3)^3>c\n1^40>d\n(-1)^7>e\n0^5>f\n2^49>g\n10^16>h"),
         {"a", "b", "c", "d", "e", "f", "g", "h"}},
        {"power with a negative or zero exponent", L("2^-1>a\n0^0>b"), {"a", "b"}},
        {"quotients", L("8>a\na/2>b\na/3>c\n-a/4>d\n7/(a-1)>e"), {"b", "c", "d", "e"}},
        {"division by zero", L("4>a\na/(a-4)>b"), {"a", "b"}},
        {"values near and past fifteen digits",
         L("999999999999999>a\na-1>b\na+1>c\n123456789*1000000>d\n31622777*31622777>e\n12345678901234567>f"),
         {"a", "b", "c", "d", "e", "f"}},
        {"stored fraction and decimals", L("1/3>f\nf*3>g\n2.5>r\nr*2>t\nr+1>u\n4.0>w\nw+1>v"),
         {"g", "t", "u", "v"}},
        {"names without a value", L("x+1>y\nz*0>n\nab+1>m"), {"y", "n", "m"}},
        {"a list and a string", L("{1,2}>l\nl+1>m\n\"ab\">s\ns+1>t"), {"m", "t"}},
        {"constants and system variables", L("e+1>a\nans+1>b\nXmin+1>c\npi+1>d"), {"a", "b", "c", "d"}},
        {"a value that is an expression", L("x+1>a\na*2>b\n3>x\na*2>c"), {"b", "c"}},
        {"a stored complex", L("3+0*i>z\nz+1>w"), {"w"}},
        {"the returned value", L("6>a\nReturn a*7"), {"a"}},
        {"capitals", L("5>A\nA+1>B\nb+1>c"), {"b", "c"}},
        {"a line without a store", L("2>a\na+1\nReturn"), {"a"}},
        {"values of one to seven bytes, zero and negatives",
         L("255>a\na+1>b\n65535>c\nc+1>d\n0-256>e\na-a>z\n-a-1>n\n2^48>p\np-1>q\n-p*2>r"),
         {"a", "b", "c", "d", "e", "z", "n", "p", "q", "r"}},
        {"blanks inside a line", L("2>a\n a + 1 >b\n( a )*3>c"), {"b", "c"}},
        // An If that ends the program leaves its judge's text and switches.
        {"If on whole numbers, false", L("5>a\n0>r\nIf a<2\nThen\n1>r\nIfEnd"), {"r"}},
        {"If on whole numbers, true", L("5>a\n0>r\nIf a*2#a+4\nThen\n1>r\nIfEnd\nIf a=5\nThen\nr+1>r\nIfEnd\nIf 0=a\nThen\n9>r\nIfEnd"),
         {"r"}},
        {"If at equal sides", L("5>a\n0>r\nIf a<5\nThen\n1>r\nIfEnd\nIf a#5\nThen\nr+2>r\nIfEnd\nIf a<6\nThen\nr+4>r\nIfEnd"),
         {"r"}},
        {"If with an Else", L("3>a\nIf a#3\nThen\n1>r\nElse\n2>r\nIfEnd\nIf a = 3\nThen\nr+1>r\nElse\n0>r\nIfEnd"), {"r"}},
        {"If on a fraction, a decimal or no value",
         L("1/2>f\n2.5>d\n0>r\nIf f<1\nThen\nr+1>r\nIfEnd\nIf d#2\nThen\nr+2>r\nIfEnd\nIf q<1\nThen\nr+4>r\nIfEnd"), {"r"}},
        {"If on a list or a string", L("{1,2}>l\n\"ab\">s\n0>r\nIf l<3\nThen\n1>r\nIfEnd\nIf s=1\nThen\n2>r\nIfEnd"), {"r"}},
        {"If past fifteen digits and on brackets",
         L("10^15>a\n0>r\nIf a#999999999999999\nThen\n1>r\nIfEnd\nIf (r=1)\nThen\nr+1>r\nIfEnd\nIf 2<r<5\nThen\nr+4>r\nIfEnd"),
         {"r"}},
        {"If with a relation the CAS leaves", L("0>r\nIf x<1\nThen\n1>r\nIfEnd"), {"r"}},
        {"If on negatives, past 64 bits and on a complex",
         L("3>a\n0>r\nIf -a<a-9\nThen\n1>r\nIfEnd\nIf 0-a=-3\nThen\nr+2>r\nIfEnd\n2^70>b\nIf b#1\nThen\nr+4>r\nIfEnd\n"
           "2+i>z\nIf z=2\nThen\nr+8>r\nIfEnd"),
         {"r"}},
        {"If in a loop, turning true", L("0>r\nFor 1>i To 6\nIf i#3\nThen\nr+i>r\nIfEnd\nIf i=r\nThen\n0>r\nIfEnd\nNext"),
         {"r", "i"}},
        {"a line too long to keep",
         L("1>a\na+a+a+a+a+a+a+a+a+a+a+a+a+a+a+a+a+a+a+a+a+a+a+a+a+a+a+a+a+a>b"), {"b"}},
    };
    return table;
}

class WholeNumberLines : public ProgramTest {
protected:
    void TearDown() override {
        quick_integer_enable(1);
        quick_integer_forget();
        ProgramTest::TearDown();
    }

    struct Outcome {
        RunOutcome run;
        std::vector<std::vector<unsigned char>> values;
        // What the last evaluation left in the kernel: its text and the
        // parser's place in it.
        std::string text;
        int charPos = 0;
        // And the calculation's switches it left set.
        std::vector<int> switches;
    };

    // The program's run in a fresh main memory, the short path on or off.
    Outcome RunBoth(const LinesCase& c, bool quick) {
        BMCSFreeBlock();
        EXPECT_EQ(BMCSInitial(), 0);
        quick_integer_forget();
        quick_integer_enable(quick ? 1 : 0);
        EXPECT_EQ(Save("lines", c.body), 0) << c.what;
        Outcome out;
        out.run = Run("lines");
        out.text = g_cas.text.outputBuffer ? g_cas.text.outputBuffer : "";
        out.charPos = g_cas.errors.charPos;
        const CasModeState& m = g_cas.modes;
        out.switches = {m.liteParse,        m.complexResultOk,         m.variable_is_real,
                        m.toFracFlag,       m.decimalCalcOk,           g_cas.system.alg_n_unknown,
                        g_cas.system.const_number, g_cas.query.constExpand, g_cas.system.numericCheckOff};
        for (const char* name : c.names) out.values.push_back(Data("main", name));
        return out;
    }

    void Compare(int decimal) {
        SetGSETUP_FLAG(GSETUP_DECIMAL, decimal);
        for (const LinesCase& c : cases()) {
            const Outcome cas = RunBoth(c, false);
            const Outcome quick = RunBoth(c, true);
            EXPECT_EQ(quick.run.code, cas.run.code) << c.what;
            EXPECT_EQ(quick.run.line, cas.run.line) << c.what;
            EXPECT_EQ(quick.run.value, cas.run.value) << c.what;
            EXPECT_EQ(quick.text, cas.text) << c.what;
            EXPECT_EQ(quick.charPos, cas.charPos) << c.what;
            EXPECT_EQ(quick.switches, cas.switches) << c.what;
            for (size_t i = 0; i < c.names.size(); ++i)
                EXPECT_EQ(quick.values[i], cas.values[i]) << c.what << ": " << c.names[i];
        }
    }
};

TEST_F(WholeNumberLines, ExactModeStoresWhatTheCasStores) { Compare(0); }

TEST_F(WholeNumberLines, DecimalModeStoresWhatTheCasStores) { Compare(1); }

// With complex results allowed the switches left differ.
TEST_F(WholeNumberLines, ComplexModeStoresWhatTheCasStores) {
    struct Restore {
        int before = GetGSETUP_FLAG(GSETUP_COMPLEX);
        ~Restore() { SetGSETUP_FLAG(GSETUP_COMPLEX, before); }
    } restore;
    SetGSETUP_FLAG(GSETUP_COMPLEX, 2);
    Compare(0);
    Compare(1);
}

// The short path gives the values themselves, not only the same as the CAS.
TEST_F(WholeNumberLines, LoopsCountRight) {
    ASSERT_EQ(Save("sum", L("0>s\nFor 1>i To 100\ns+i*i>s\nNext\nReturn s")), 0);
    EXPECT_EQ(Run("sum").value, "338350");
    ASSERT_EQ(Save("fact", L("1>p\nFor 1>i To 17\np*i>p\nNext\nReturn p")), 0);
    EXPECT_EQ(Run("fact").value, "355687428096000");
    // 18! has 16 digits: the CAS takes over and the value stays exact.
    ASSERT_EQ(Save("fact2", L("1>p\nFor 1>i To 18\np*i>p\nNext\nReturn p")), 0);
    EXPECT_EQ(Run("fact2").value, "6402373705728000");
}

// A line kept from one run is read again when the same text means another
// thing: a name that gets a fraction, a list or no value at all.
TEST_F(WholeNumberLines, KeptLinesFollowTheValues) {
    ASSERT_EQ(Save("inc", L("a*2>b\nReturn b")), 0);
    ASSERT_EQ(Status("3" + kArrow + "a"), 0);
    EXPECT_EQ(Run("inc").value, "6");
    ASSERT_EQ(Status("1/4" + kArrow + "a"), 0);
    EXPECT_EQ(Run("inc").value, "1/2");
    ASSERT_EQ(Status("{1,2}" + kArrow + "a"), 0);
    EXPECT_EQ(Run("inc").value, "(list 2 4)");
    ASSERT_EQ(BMCSDeleteVariable("main", "a"), 0);
    EXPECT_EQ(Run("inc").value, "(* 2 a)");
    ASSERT_EQ(Status("5" + kArrow + "a"), 0);
    EXPECT_EQ(Run("inc").value, "10");
}

} // namespace
