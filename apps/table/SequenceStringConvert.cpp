/*
 * Converts an entry to intermediate code, copies it character by character and replaces the calls
 * that can be resolved from stored sequences. StringConvert drives the copy, while SeqRewriter
 * parses one call at a time and moves the shared position pos. A parser that fails may leave pos
 * anywhere, so StringConvert puts it back and copies the call's code unchanged. The caller's text
 * is assigned only at the very end, after the result has been converted back.
 */
#include "apps/table/SequenceStringConvert.h"

#include <algorithm>
#include <string>
#include <vector>

#include "apps/graph/EvaluateXToOBCD.h"
#include "apps/graph/SequenceGetMCSGraph.h"
#include "apps/graph/SequenceRecords.h"
#include "apps/shared/CalculatorTextConversions.h"
#include "apps/table/Recursion.h"
#include "mathedit/intermediate/InterMediateConvert.h"
#include "numbers/CalIntegerConversions.h"
#include "numbers/format/DisplayFormat.h"
#include "system/SetupFlags.h"

namespace {

using SeqCode = std::string;  // intermediate code, one or two bytes a character

// A lead byte at the very end counts as one byte, so stepping by this length never runs past the
// text.
size_t SeqCodeLength(const SeqCode& c, size_t i) { return static_cast<unsigned char>(c[i]) >= 0x80 && i + 1 < c.size() ? 2 : 1; }

unsigned SeqTwoByte(const SeqCode& c, size_t i) {
    // 0 stands for a one-byte character or the end of the text and matches none of the codes
    // tested here.
    if (i + 1 >= c.size() || static_cast<unsigned char>(c[i]) < 0x80)
        return 0;
    return static_cast<unsigned>(static_cast<unsigned char>(c[i])) << 8 | static_cast<unsigned char>(c[i + 1]);
}

SeqCode SeqTwoBytes(unsigned code) { return SeqCode{static_cast<char>(code >> 8), static_cast<char>(code & 0xFF)}; }

// A recursive term code: its sequence (1-3) and the formula kind it names
// with set-up flag 30 as F; 0 for any other code.
int SeqRecursiveTerm(unsigned code, int& kind) {
    if ((code >> 8) != 0xE4)
        return 0;
    const int low = static_cast<int>(code & 0xFF);
    // The flag is limited to 0 to 3, so 3136 + f stays within the four recursive kinds.
    const int f = std::clamp(GetGSETUP_FLAG(GSETUP_SEQUENCE_TYPE), 0, 3);
    for (int s = 0; s < 3; ++s) {
        // The bases are 0x36, 0x3B and 0x40. With flag 2, code 0xE43B is the base of the second
        // sequence, so the answer is 2 and kind 3138.
        const int base = 0x36 + 5 * s;
        if (low == base) {
            kind = 3136 + f;
            return s + 1;
        }
        if (low == base + 1) {
            // The code after the base names kind 3137 only with flag 1; the one after that names
            // 3139 only with flag 3.
            kind = f == 1 ? 3137 : 3136;
            return s + 1;
        }
        if (low == base + 2) {
            kind = f == 3 ? 3139 : 3138;
            return s + 1;
        }
    }
    return 0;
}

// Brackets of a code text balance (and never close before they open).
bool SeqBalanced(const SeqCode& c) {
    std::vector<char> open;
    for (size_t i = 0; i < c.size(); i += SeqCodeLength(c, i)) {
        // Two-byte characters are stepped over whole, so a second byte that equals a bracket is
        // not counted as one.
        if (SeqCodeLength(c, i) == 2)
            continue;
        const char ch = c[i];
        if (ch == '(' || ch == '[' || ch == '{') {
            open.push_back(ch);
        } else if (ch == ')' || ch == ']' || ch == '}') {
            const char want = ch == ')' ? '(' : ch == ']' ? '[' : '{';
            // The kind of bracket must match too: "(]" fails although the counts agree.
            if (open.empty() || open.back() != want)
                return false;
            open.pop_back();
        }
    }
    return open.empty();
}

// Calculator text to code; false when it does not convert.
bool SeqToCode(const std::string& text, SeqCode& out) {
    std::vector<char> buffer(INTERMEDIATE_LINE_SIZE, 0);
    int length = 0, position = 0;
    if (InterMediate_ConvertLine(text.c_str(), buffer.data(), &length, &position, INTERMEDIATE_LINE_SIZE))
        return false;
    out.assign(buffer.data());
    return true;
}

bool SeqValue15(const obcd& v, SeqCode& out) {
    char text[64] = {};
    // A copy, because the conversion takes a pointer that is not const.
    obcd copy = v;
    QD_15digit_OBC(&copy, text, sizeof text);
    return SeqToCode(text, out);
}

// Parses one call of the input, with pos as the place reached. It keeps a reference, so the input
// must outlive it and stay unchanged.
class SeqRewriter {
public:
    explicit SeqRewriter(const SeqCode& input) : in(input) {}

    bool Expect(char ch) {
        if (pos < in.size() && SeqCodeLength(in, pos) == 1 && in[pos] == ch) {
            ++pos;
            return true;
        }
        return false;
    }
    bool Peek(char ch) const { return pos < in.size() && SeqCodeLength(in, pos) == 1 && in[pos] == ch; }

    // rSolve(...) at pos (after its code): the piece, or false.
    bool RSolve(SeqCode& piece) {
        piece = SeqTwoBytes(0xE09F);
        if (!Expect('('))
            return false;
        piece += '(';
        const bool list = Expect('{');
        if (list)
            piece += '{';
        // c is 1 while another item must follow the present one. Without a list it carries over to
        // the initial terms: a term written with the third code of its sequence needs two initial
        // values, any other needs one.
        int c = list ? 1 : 0;
        // Terms.
        for (;;) {
            int kind = 0;
            const unsigned code = SeqTwoByte(in, pos);
            const int s = SeqRecursiveTerm(code, kind);
            if (!s)
                return false;
            pos += 2;
            const int f = std::clamp(GetGSETUP_FLAG(GSETUP_SEQUENCE_TYPE), 0, 3);
            unsigned written = code;
            const int low = static_cast<int>(code & 0xFF) - 0x36 - 5 * (s - 1);
            // The base code cannot stand left of the equation, so it is written as the code the
            // flag selects: with flag 2, 0xE436 becomes 0xE438.
            if (low == 0)
                written = 0xE400u | static_cast<unsigned>(0x36 + 5 * (s - 1) + (f <= 1 ? 1 : 2));
            if ((written & 0xFF) == static_cast<unsigned>(0x38 + 5 * (s - 1)))
                c = 1;
            char* text = nullptr;
            if (!SequenceGetMCSGraph(s, &text, nullptr, kind) || !text)
                return false;
            // The formula joins the piece as code, whole brackets only.
            SeqCode formula;
            // An unbalanced formula could close the surrounding call or list early, so it makes
            // the whole rewrite fail.
            if (!SeqToCode(text, formula) || formula.empty() || !SeqBalanced(formula))
                return false;
            piece += SeqTwoBytes(written) + "=" + formula;
            if (!list)
                break;
            if (c == 1) {
                if (!Expect(','))
                    return false;
                piece += ',';
                c = 0;
                continue;
            }
            if (!Expect('}'))
                return false;
            piece += '}';
            break;
        }
        if (!Expect(','))
            return false;
        piece += ',';
        if (list) {
            // Terms given as a list need their initial terms as a list too, and setting c to 1
            // asks for exactly two of them.
            if (!Expect('{'))
                return false;
            piece += '{';
            c = 1;
        }
        // Initial terms.
        for (;;) {
            const unsigned code = SeqTwoByte(in, pos);
            if (code < 0xE449 || code > 0xE451)
                return false;
            pos += 2;
            obcd value{};
            // Nine codes, three for each sequence: 0xE44C has index 3, which is sequence 2, term
            // 1.
            const int index = static_cast<int>(code & 0xFF) - 0x49;
            if (!SequenceReadInitial(index / 3 + 1, index % 3 + 1, value))
                return false;
            SeqCode digits;
            if (!SeqValue15(value, digits))
                return false;
            piece += SeqTwoBytes(code) + "=" + digits;
            if (c == 1) {
                if (!Expect(','))
                    return false;
                piece += ',';
                c = 0;
                continue;
            }
            if (list) {
                if (!Expect('}'))
                    return false;
                piece += '}';
            }
            break;
        }
        if (!Expect(')'))
            return false;
        piece += ')';
        return true;
    }

    // The arguments up to the ")" that closes the call, split at its own
    // commas; false when the call does not close.
    bool Arguments(std::vector<SeqCode>& args) {
        // Commas inside nested brackets belong to their argument: "f(1,2),9)" gives "f(1,2)" and
        // "9". The closing bracket is consumed as well, so pos then stands behind the call.
        int depth = 0;
        SeqCode current;
        while (pos < in.size()) {
            const size_t len = SeqCodeLength(in, pos);
            if (len == 1) {
                const char ch = in[pos];
                if (ch == '(' || ch == '[' || ch == '{') {
                    ++depth;
                } else if (ch == ')' || ch == ']' || ch == '}') {
                    if (depth == 0) {
                        // With no bracket open, only ")" can end the call.
                        if (ch != ')')
                            return false;
                        ++pos;
                        args.push_back(current);
                        return true;
                    }
                    --depth;
                } else if (ch == ',' && depth == 0) {
                    args.push_back(current);
                    current.clear();
                    ++pos;
                    continue;
                }
            }
            current += in.substr(pos, len);
            pos += len;
        }
        return false;
    }

    static bool Integer(const SeqCode& arg, long& out) {
        const QDString text = ConvertToAscii(reinterpret_cast<const unsigned char*>(arg.c_str()));
        if (text.IsEmpty())
            return false;
        int status = 0;
        // The argument is evaluated, not just read, so a bound such as 2+3 counts as 5.
        obcd v = EvaluateToOBCD(text, &status);
        int32_t n = 0;
        if (status || Cal_tolong_OBC(&v, &n))
            return false;
        out = n;
        return true;
    }

    // Σ(...) at pos (after its code): the value's code, or false.
    bool Sum(SeqCode& piece) {
        if (!Expect('('))
            return false;
        int kind = 0;
        const unsigned code = SeqTwoByte(in, pos);
        int k = SeqRecursiveTerm(code, kind);
        if (!k && code >= 0xE455 && code <= 0xE457) {
            // k is 1 to 3 for recursive terms and 4 to 6 for kind 3140. The record lookup below
            // folds it back to 1 to 3, so k = 5 asks for sequence 2.
            k = static_cast<int>(code - 0xE455) + 4;
            kind = 3140;
        }
        if (!k)
            return false;
        pos += 2;
        // Null pointers, since only the existence of the formula matters here.
        if (!SequenceGetMCSGraph((k - 1) % 3 + 1, nullptr, nullptr, kind))
            return false;
        // A sum with no bounds hands these values to sigma as they are; the range test below
        // applies only to bounds that were typed.
        long start = -1, end = -1, step = 1;
        if (!Expect(')')) {
            if (!Expect(','))
                return false;
            std::vector<SeqCode> args;
            if (!Arguments(args))
                return false;
            // The variable may be typed or left out: "n,1,5" and "1,5" both leave the two bounds.
            args.erase(std::remove(args.begin(), args.end(), SeqCode("n")), args.end());
            if (args.size() != 2 && args.size() != 3)
                return false;
            if (!Integer(args[0], start) || !Integer(args[1], end) || (args.size() == 3 && !Integer(args[2], step)))
                return false;
            // Equal bounds are allowed and give a sum of one term.
            if (start < 0 || end < start || step < 1)
                return false;
        }
        obcd value{};
        if (Recursion().sigma(k, value, static_cast<int>(start), static_cast<int>(end), kind, static_cast<int>(step)))
            return false;
        // Only a value of type CNUM is put in place of the sum; with anything else the call stays
        // as typed.
        if (Cal_jdata_OBC(&value) != CNUM)
            return false;
        return SeqValue15(value, piece);
    }

    const SeqCode& in;
    size_t pos = 0;
};

} // namespace

int StringConvert(QDString& text) {
    SeqCode input;
    if (!SeqToCode(text.Text(), input))
        return 1;
    SeqCode output;
    bool rewritten = false;
    SeqRewriter r(input);
    while (r.pos < input.size()) {
        const unsigned code = SeqTwoByte(input, r.pos);
        if (code == 0xE09F || code == 0xE084) {
            const size_t at = r.pos;
            r.pos += 2;
            SeqCode piece;
            if (code == 0xE09F ? r.RSolve(piece) : r.Sum(piece)) {
                output += piece;
                rewritten = true;
                continue;
            }
            // Back to the call's own code, which is then copied as an ordinary character. The scan
            // goes on inside the brackets, so a sum nested in a call that failed can still be
            // replaced.
            r.pos = at;
        }
        const size_t len = SeqCodeLength(input, r.pos);
        output += input.substr(r.pos, len);
        r.pos += len;
    }
    // Returns before the conversion back, so an entry without a rewrite keeps its exact text.
    if (!rewritten)
        return 1;
    const QDString back = ConvertToAscii(reinterpret_cast<const unsigned char*>(output.c_str()));
    if (back.IsEmpty())
        return 1;
    text = back;
    return 0;
}
