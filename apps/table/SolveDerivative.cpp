/*
 * Finds the x values where a function's table of variation changes column, by writing CAS commands
 * as text and reading the answers back as text. SolveDerivative is the main path: it checks and
 * derives the function, collects candidates from solve or a stored list, restricts and filters
 * them, then adds domain edges or derives an x range. Sol_Check decides whether the function is
 * real at one point, and the bisection and grid searches build on it. A break is kept apart from
 * other failures and ends the search as 1.
 */
#include "apps/table/SolveDerivative.h"

#include <cstdlib>
#include <string>

#include "apps/graph/EvaluateXToOBCD.h"
#include "apps/graph/GraphBcd.h"
#include "apps/graph/ViewWindow.h"
#include "apps/graph/ViewWindowFlags.h"
#include "apps/shared/CalculatorTextConversions.h"
#include "apps/table/CasCommandEvaluator.h"
#include "apps/table/StupListName.h"
#include "cas/kernel/EntryLine.h"
#include "cas/kernel/ExternCopy.h"
#include "cas/kernel/QDExpression.h"
#include "core/CalculatorCharset.h"
#include "mathedit/intermediate/InterMediateChars.h"
#include "numbers/format/DisplayFormat.h"
#include "runtime/SystemState.h"
#include "system/SetupFlags.h"

using namespace graphbcd;

namespace {

// Tokenised codes the search looks for in a function or a restricted list.
constexpr uint16_t kSDRefusedA = 0xE0A7, kSDRefusedB = 0xE08A, kSDEvaluateFirst = 0xE026, kSDFamily = 0xE0A9;
constexpr int kSDBreak = 1, kSDMemory = 4, kSDDimension = 9, kSDCannotSolve = 27;

bool sdStartsWith(const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; }

std::string sdStr(const QDString& s) { return s.Text(); }

bool sdHasCode(const QDString& tokenised, uint16_t code) {
    int offset = 0;
    return !tokenised.IsEmpty() && InterMediate_SearchCode(tokenised.Text(), code, &offset);
}

// An integer answer (a count); 0 when it is none.
int sdCountOf(const std::string& text) {
    int status = 0;
    obcd v = EvaluateToOBCD(QDString(text.c_str()), &status);
    if (status || !IsNumber(v) || IsNegative(v) || Exponent(v) > 6)
        return 0;
    char digits[40] = {};
    Cal_toascii_OBC_(&v, digits);
    const double d = std::atof(digits);
    return d == static_cast<int>(d) ? static_cast<int>(d) : 0;
}

bool sdFinite(obcd v) { return Cal_jdata_OBC(&v) == CNUM; }

// A value the real-point filter keeps: a number, undefined or an infinity.
bool sdKept(obcd v) {
    const uint16_t c = Cal_jdata_OBC(&v);
    return c == CNUM || c == CUNDEF || c == CINFP || c == CINFM;
}

// One search: the outputs of SolveDerivative and the evaluator.
struct sdSearch {
    CasCommandEvaluator& cas = casCommandEvaluator();
    std::string f;
    int status = 0; // the first break

    // The answer of command; the error number (1 also kept in status).
    int Eval(const std::string& command, std::string& result, int verify = 0) {
        const int e = cas.Evaluate(command, verify, result);
        if (e == kSDBreak)
            status = kSDBreak;
        return e;
    }
    // A solve step: 0 with result, -1 for a numeric solve, else the error.
    int SolveStep(const std::string& command, std::string& result) {
        bool numeric = false;
        const int e = cas.Solve(command, result, numeric);
        if (e == kSDBreak) {
            status = kSDBreak;
            return e;
        }
        // -1 is none of the numbers SolveDerivative accepts after a solve, so a numeric answer
        // ends the search with 27 even when its text begins with "{x=".
        return numeric ? -1 : e;
    }
    // The count of a list text ("dim("): -1 on a break.
    int Dim(const std::string& list) {
        if (list.empty())
            return 0;
        std::string answer;
        const int e = Eval("dim(" + list + ")", answer);
        if (e == kSDBreak)
            return -1;
        // A list holds at most 9999 elements; a larger answer is no count.
        const int n = e ? 0 : sdCountOf(answer);
        return n > 9999 ? 0 : n;
    }
    // The value of a list element; *broke on a break.
    obcd Value(const std::string& element, bool& broke) {
        int st = 0;
        const obcd v = EvaluateToOBCD(QDString(element.c_str()), &st);
        if (st == kSDBreak) {
            status = kSDBreak;
            broke = true;
        }
        return v;
    }
};

// Merges solution lists "{x=1,x=2}" and "{x=3}" into "{x=1,x=2,x=3}".
void sdMerge(std::string& candidates, const std::string& more) {
    // more must begin with "{", since its first character is dropped; the callers check for "{x="
    // first. Duplicates stay: "{x=1}" with "{x=1,x=3}" gives "{x=1,x=1,x=3}".
    if (candidates.empty())
        candidates = more;
    else
        candidates = candidates.substr(0, candidates.size() - 1) + "," + more.substr(1);
}

} // namespace

QDString PointText(const obcd& v) {
    char text[64] = {};
    obcd copy = v;
    QD_15digit_OBC(&copy, text, sizeof text);
    return QDString(text);
}

bool ParsesAlone(const QDString& text) {
    const char* p = text.Text();
    if (!*p)
        return false;
    // One depth serves the three bracket kinds. It may not drop below zero on the way, so "1)+(2"
    // is refused at its first bracket although the totals balance; inside a command it would close
    // that command's own bracket.
    int depth = 0;
    bool quoted = false;
    for (; *p; ++p) {
        const auto c = static_cast<unsigned char>(*p);
        // A two-byte character is stepped over whole, so a second byte that equals a quote, comma
        // or bracket is not taken for one.
        if (IsLeadByte(c)) {
            if (!p[1])
                return false;
            // The store arrow would write a variable from inside a command.
            if (c == 0xEE && static_cast<unsigned char>(p[1]) == 0x0F && !quoted)
                return false;
            ++p;
            continue;
        }
        if (c == '"') {
            quoted = !quoted;
            continue;
        }
        if (quoted)
            continue;
        // A separator counts only at depth 0: "x,2" would add an argument to the diff command,
        // while the comma in "log(2,x)" stays inside its own brackets.
        if (c == '(' || c == '[' || c == '{')
            ++depth;
        else if (c == ')' || c == ']' || c == '}')
            --depth;
        else if ((c == ',' || c == ':') && depth == 0)
            return false;
        if (depth < 0)
            return false;
    }
    if (depth != 0 || quoted)
        return false;
    int status = 0;
    if (ConvertToInterMediate(text, &status).IsEmpty() || status)
        return false;
    alg_expr_node* tree = nullptr;
    int position = 0;
    const int e = extern_parse_process(text.Text(), &tree, &position);
    if (tree)
        extern_delete(tree, &std::free);
    return e == 0;
}

bool Sol_Check(const QDString& f, const QDString& x, int* status) {
    if (status)
        *status = 0;
    std::string answer;
    // The imaginary part of f at the point is computed as a decimal, and f counts as real when it
    // comes out as 0. Both texts are pasted in unquoted, which is why SolveDerivative passes f
    // through ParsesAlone first.
    const int e = casCommandEvaluator().Evaluate("approx(im(" + sdStr(f) + "|x=" + sdStr(x) + "))", 0, answer);
    if (e == kSDBreak) {
        // A break is no answer: the search ends instead of taking the point.
        if (status)
            *status = kSDBreak;
        return false;
    }
    // Errors other than a break count as "not real" and leave status 0, so the searches just move
    // on to another point.
    if (e != 0 || answer.empty())
        return false;
    const QDExpression parsed(answer.c_str(), 0);
    const QDExpression value(parsed.AsReal());
    return value.AsString() == "0";
}

bool Sol_Search(const QDString& f, obcd& a, obcd& b, int direction, int* status) {
    if (status)
        *status = 0;
    obcd lowEnd = a, highEnd = b;
    bool found = false;
    // Each pass halves the interval, down to 1/128 of the starting width. With direction 1, a = 0,
    // b = 8 and f real up to 5, the midpoints 4, 6, 5, 5.5, 5.25, 5.125 and 5.0625 leave a = 5.
    for (int i = 0; i < 7; ++i) {
        const obcd m = Div(Add(lowEnd, highEnd), Num(2));
        int st = 0;
        const bool real = Sol_Check(f, PointText(m), &st);
        if (st) {
            if (status)
                *status = st;
            return false;
        }
        if (real) {
            (direction ? lowEnd : highEnd) = m;
            found = true;
        } else {
            (direction ? highEnd : lowEnd) = m;
        }
    }
    if (found)
        (direction ? a : b) = direction ? lowEnd : highEnd;
    return found;
}

bool Sol_HalfCheck(const QDString& f, const obcd& a, const obcd& b, obcd& point, int* status) {
    point = Div(Add(a, b), Num(2));
    return Sol_Check(f, PointText(point), status);
}

bool Sol_Anschk(const QDString& f, const obcd& a, const obcd& b, obcd& point, int* status) {
    if (status)
        *status = 0;
    obcd g[9];
    g[0] = a;
    g[8] = b;
    auto test = [&](const obcd& p, bool& done) {
        point = p;
        int st = 0;
        const bool real = Sol_Check(f, PointText(p), &st);
        if (st && status)
            *status = st;
        done = real || st;
        return real;
    };
    // The grid, coarse points first.
    static const int order[7][3] = {{4, 0, 8}, {2, 0, 4}, {6, 4, 8}, {1, 0, 2}, {3, 2, 4}, {5, 4, 6}, {7, 6, 8}};
    // Each row names a grid index and the two points it halves, which earlier rows or the ends
    // have already filled; the row order must keep that. On [0, 8] the points tried are 4, 2, 6,
    // 1, 3, 5, 7. The ends themselves are not tested.
    for (const auto& o : order) {
        g[o[0]] = Div(Add(g[o[1]], g[o[2]]), Num(2));
        bool done = false;
        const bool real = test(g[o[0]], done);
        if (done)
            return real;
    }
    for (int i = 0; i < 8; ++i) {
        bool done = false;
        const bool real = test(Div(Add(g[i], g[i + 1]), Num(2)), done);
        if (done)
            return real;
    }
    return false;
}

int SolveDerivative(QDString& fText, QDString& derivative1, QDString& derivative2, QDString& listOut, int& count,
                    obcd& lo, obcd& hi, int& undefinedWindow, int second) {
    sdSearch s;
    count = 0;
    // A text enters a command only when it stands alone there.
    if (!ParsesAlone(fText))
        return kSDCannotSolve;
    int status = 0;
    const QDString tokenised = ConvertToInterMediate(fText, &status);
    if (status || sdHasCode(tokenised, kSDRefusedA) || sdHasCode(tokenised, kSDRefusedB))
        return kSDCannotSolve;
    // A function holding this code is replaced by its evaluated form, also in the caller's text,
    // and the new text must pass the same stand-alone check. If evaluation fails without a break
    // or answers nothing, the original text is kept.
    if (sdHasCode(tokenised, kSDEvaluateFirst)) {
        std::string evaluated;
        const int e = s.Eval(sdStr(fText), evaluated);
        if (e == kSDBreak)
            return kSDBreak;
        if (e == 0 && !evaluated.empty()) {
            if (!ParsesAlone(QDString(evaluated.c_str())))
                return kSDCannotSolve;
            fText = QDString(evaluated.c_str());
        }
    }
    s.f = sdStr(fText);
    undefinedWindow = IsUndefined() ? 1 : 0;
    CalcBusyDispON();

    auto derive = [&](int order, QDString& out) {
        std::string d;
        const int e = s.Eval("simplify(diff(" + s.f + ",x," + std::to_string(order) + "))", d, 1);
        if (e == kSDBreak)
            return kSDBreak;
        out = QDString(d.c_str());
        if (e != 0 || d.empty() || sdStartsWith(d, "dif") || !ParsesAlone(out))
            return kSDCannotSolve;
        return 0;
    };
    if (const int e = derive(1, derivative1))
        return e;
    if (second)
        if (const int e = derive(2, derivative2))
            return e;

    const QDString f = fText;
    std::string list;
    int edges = 0;
    _ViewWindow w{};
    const int source = GetGSETUP_FLAG(GSETUP_SUMMARY_TABLE);
    bool noPoints = false;
    // Points from a list ignore the window: undefinedWindow becomes 1 and the x range is derived
    // from the points at the end. Source 3 gives the name "list3"; source 7 gives "list7" unless a
    // named list is set.
    if (source != 0) {
        undefinedWindow = 1;
        if (source < 0 || source > 7)
            return kSDCannotSolve;
        if (source == 7 && GetGSETUP_FLAG(GSETUP_SUMMARY_LIST_SET) == 1) {
            std::string folder, name;
            if (ReadStupListName(2, folder) || ReadStupListName(3, name))
                return kSDMemory;
            list = folder + "\\" + name;
        } else {
            list = "list" + std::to_string(source);
        }
    } else {
        std::string candidates, answer;
        int e = s.SolveStep("solve(" + sdStr(derivative1) + ",x)", answer);
        if (e == kSDBreak)
            return kSDBreak;
        // Errors 29 and 18 add no candidate and let the search go on. Another error, a numeric
        // solve, or a success whose answer does not begin with "{x=" ends it with 27.
        if (e == 0 && sdStartsWith(answer, "{x="))
            candidates = answer;
        else if (e != 29 && e != 18)
            return kSDCannotSolve;
        if (second) {
            e = s.SolveStep("solve(" + sdStr(derivative2) + ",x)", answer);
            if (e == kSDBreak)
                return kSDBreak;
            if (e == 0 && sdStartsWith(answer, "{x="))
                sdMerge(candidates, answer);
            else if (e != 29 && e != 18)
                return kSDCannotSolve;
        }
        // Zeros of the denominator are candidates too, as the variation can change across a pole.
        // Error 29, accepted for the derivatives, ends the search here.
        e = s.SolveStep("solve(denominator(tCollect(" + s.f + ")),x)", answer);
        if (e == kSDBreak)
            return kSDBreak;
        if (e == 0 && sdStartsWith(answer, "{x="))
            sdMerge(candidates, answer);
        else if (e != 18)
            return kSDCannotSolve;

        const int n = s.Dim(candidates);
        if (n < 0)
            return kSDBreak;
        list = "{";
        for (int i = 1; i <= n; ++i) {
            const std::string k = std::to_string(i);
            // Solutions are taken out one at a time by the CAS rather than by cutting at commas,
            // since a solution may contain commas in its own brackets.
            if (s.Eval("subList(" + candidates + "," + k + "," + k + ")", answer) == kSDBreak)
                return kSDBreak;
            // x=x (every x) is no point.
            if (sdStartsWith(answer, "{x=") && answer.size() > 4 && answer[3] != 'x' && answer.back() == '}')
                list += answer.substr(3, answer.size() - 4) + ",";
        }
        // With a known window, each end where f is real becomes a point itself. edges records the
        // ends that did not: 1 for xmin, 2 for xmax, 3 for both. The branch for a single point
        // below reads it.
        if (!undefinedWindow) {
            LoadVWin(w);
            int st = 0;
            for (int end = 0; end < 2; ++end) {
                const QDString t = PointText(end ? w.xmax : w.xmin);
                if (Sol_Check(f, t, &st))
                    list += sdStr(t) + ",";
                else if (st)
                    return kSDBreak;
                else
                    edges += end ? 2 : 1;
            }
        }
        // If nothing was added, the list is still the bare brace, and the restricting and
        // filtering steps are skipped with count 0. Otherwise the trailing comma becomes the
        // closing brace.
        if (list == "{")
            noPoints = true;
        else
            list.back() = '}';
    }

    if (!noPoints) {
        const std::string restrict = "rangeAppoint(" + list + ",";
        std::string answer;
        if (!undefinedWindow) {
            const int e = s.Eval(restrict + sdStr(PointText(w.xmin)) + "," + sdStr(PointText(w.xmax)) + ")", answer);
            if (e == kSDBreak)
                return kSDBreak;
            if (!sdStartsWith(answer, "{"))
                return kSDCannotSolve;
            int st = 0;
            const QDString t = ConvertToInterMediate(QDString(answer.c_str()), &st);
            if (sdHasCode(t, kSDFamily))
                return kSDCannotSolve;
            list = answer;
        } else {
            // The literal is split because a C++ hex escape takes in each hex digit that follows:
            // unsplit, \x03 and 100 would be read as one escape.
            int e = s.Eval(restrict + "-1\xEE\x03" "100,1\xEE\x03" "100)", answer);
            if (e == kSDBreak)
                return kSDBreak;
            if (sdStartsWith(answer, "{")) {
                list = answer;
            } else {
                const int unit = GetGSETUP_FLAG(GSETUP_ANGLE);
                const char* bounds = unit == 0 ? "-540,540)" : unit == 2 ? "-600,600)" : "-3\xEE\x04,3\xEE\x04)";
                e = s.Eval(restrict + bounds, answer);
                if (e == kSDBreak)
                    return kSDBreak;
                if (!sdStartsWith(answer, "{"))
                    return kSDCannotSolve;
                list = answer;
            }
        }

        const int n = s.Dim(list);
        if (n < 0)
            return kSDBreak;
        std::string kept = "{";
        int k = 0;
        const QDString listText(list.c_str());
        for (int i = 0; i < n; ++i) {
            const std::string element = sdStr(GetListData(listText, i));
            // Past the list's real end (the count came from the CAS apart
            // from the text): nothing more to read.
            if (element.empty())
                break;
            bool broke = false;
            const obcd v = s.Value(element, broke);
            if (broke)
                return kSDBreak;
            // x itself must be a finite number, while f at x may also be undefined or infinite, so
            // that poles keep their column.
            if (!sdFinite(v))
                continue;
            std::string answer2;
            if (s.Eval(s.f + "|x=" + element, answer2) == kSDBreak)
                return kSDBreak;
            const obcd y = EvaluateToOBCD(QDString(answer2.c_str()));
            if (sdKept(y)) {
                if (k > 0)
                    kept += ",";
                kept += element;
                ++k;
            }
        }
        kept += "}";
        list = kept;
        count = k;
        // The test waits until the loop is done, so count reports how many points there were: 30
        // pass, 31 come back with the list and error 9.
        if (k > kMaxCriticalPoints) {
            listOut = QDString(list.c_str());
            return kSDDimension;
        }
    }

    // Edges and range.
    const QDString listText(list.c_str());
    auto element = [&](int i, bool& broke) { return s.Value(sdStr(GetListData(listText, i)), broke); };
    int st = 0;
    if (!undefinedWindow) {
        // No candidate survived, so the points become the edges of f's real domain. With f real
        // strictly between 2 and 5 in a window 0 to 8, Sol_Anschk finds 4 and the two searches
        // give about 2.03 and 4.97, so count is 2.
        if (count == 0) {
            obcd p{};
            const bool any = Sol_Anschk(f, w.xmin, w.xmax, p, &st);
            if (st)
                return kSDBreak;
            if (!any)
                return kSDCannotSolve;
            list = "{";
            obcd a = w.xmin, q1 = p;
            const bool first = Sol_Search(f, a, q1, 0, &st);
            if (st)
                return kSDBreak;
            if (first) {
                list += sdStr(PointText(q1));
                ++count;
            }
            obcd q2 = p, b = w.xmax;
            const bool last = Sol_Search(f, q2, b, 1, &st);
            if (st)
                return kSDBreak;
            if (last) {
                list += (first ? "," : "") + sdStr(PointText(q2));
                ++count;
            }
            // If neither search found a real midpoint, the list is "{}" with count 0 and the
            // return is still 0; CalcTable turns that case into 27.
            list += "}";
        } else if (count == 1) {
            bool broke = false;
            const obcd r = element(0, broke);
            if (broke)
                return kSDBreak;
            const std::string t = sdStr(GetListData(listText, 0));
            std::string before, after;
            // edges 2 means only xmax failed: xmin is real and was added as a point, so there is
            // no edge to look for on the left. The right side is skipped for edges 1 in the same
            // way.
            if (edges != 2) {
                obcd a = w.xmin, q = r;
                const bool found = Sol_Search(f, a, q, 0, &st);
                if (st)
                    return kSDBreak;
                if (found) {
                    before = sdStr(PointText(q)) + ",";
                    ++count;
                }
            }
            if (edges != 1) {
                obcd q = r, b = w.xmax;
                const bool found = Sol_Search(f, q, b, 1, &st);
                if (st)
                    return kSDBreak;
                if (found) {
                    after = "," + sdStr(PointText(q));
                    ++count;
                }
            }
            list = "{" + before + t + after + "}";
        }
    } else {
        if (count == 0) {
            listOut = QDString(list.c_str());
            return kSDCannotSolve;
        }
        bool broke = false;
        if (count >= 2) {
            const obcd first = element(0, broke);
            const obcd last = broke ? obcd{} : element(count - 1, broke);
            if (broke)
                return kSDBreak;
            // The range reaches one mean gap past the outer points: for 1, 2 and 5 the gap is (5 -
            // 1) / 2 = 2, so lo is -1 and hi is 7. first and last are taken by position, so this
            // relies on an ascending list.
            const obcd gap = Div(graphbcd::Sub(last, first), Num(count - 1));
            lo = graphbcd::Sub(first, gap);
            hi = Add(last, gap);
        } else {
            const obcd v = element(0, broke);
            if (broke)
                return kSDBreak;
            obcd low{}, high{};
            // One point has no gap, so a fixed 7.7 is taken on each side: a point at 2 gives -5.7
            // to 9.7.
            QD_codech_OBC("-7.7", &low);
            QD_codech_OBC("7.7", &high);
            lo = Add(low, v);
            hi = Add(high, v);
            const bool loReal = Sol_Check(f, PointText(lo), &st);
            if (st)
                return kSDBreak;
            if (!loReal) {
                obcd b = v;
                // An end where f is not real is pulled in toward the point. With f real from 0 up
                // and v = 2, bisecting -5.7 to 2 tries -1.85, 0.075, -0.8875, -0.40625, -0.165625,
                // -0.0453125 and 0.01484375, and the last becomes lo.
                const bool found = Sol_Search(f, lo, b, 0, &st);
                if (st)
                    return kSDBreak;
                if (!found)
                    return kSDCannotSolve;
                lo = b;
            }
            const bool hiReal = Sol_Check(f, PointText(hi), &st);
            if (st)
                return kSDBreak;
            if (!hiReal) {
                obcd a = v;
                const bool found = Sol_Search(f, a, hi, 1, &st);
                if (st)
                    return kSDBreak;
                if (!found)
                    return kSDCannotSolve;
                hi = a;
            }
        }
    }
    listOut = QDString(list.c_str());
    return 0;
}
