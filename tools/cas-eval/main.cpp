// cas-eval: evaluates each line of standard input as the Main application's
// entry line does (run as one statement, a fresh CAS heap for every line)
// and prints one line for it: the result as linear text, or
// "error <number> <message>" with the message the Main application shows.
// Bytes of 0x80 and above are written as \xHH, and so is the second byte of
// a 2-byte character and any control byte (so that every result stays on
// its line); \xHH in the input stands for that byte (so 2-byte characters
// of the calculator such as the store arrow \xEE\x0F can be typed), and
// "sqrt(" stands for the calculator's root character \xEE\x50 and "(".
//
// Options: --angle=deg|rad|grad (default rad), --decimal or --exact
// (default exact), --complex or --real (result mode Cplx or Real; default
// Real), --assistant (the lines are taken as written, as the Main
// application's assistant mode does), --mathml-in (each line, read as
// UTF-8, is MathML pasted from another program: it is imported as a paste
// does, content first, then presentation, and the math's linear text is
// evaluated; markup that gives no math prints "error mathml"), --mathml=N
// (each result is printed as MathML in UTF-8 instead of its text, one
// element or text per line: 1 presentation, 2 content, 3 both),
// --checked-heap (the CAS heap in the checked mode the tests use: every
// block from the host allocator, so that a sanitizer build reports a read of
// a freed node; a sweep of lines in such a build wants it), --repeat=N
// (each line's whole entry line, from its input text to its printed
// answer's text, runs N times more after the first, unseen; the answer is
// printed once, and standard error gets one line per input line,
// "time <microseconds>": the quickest of 200 equal batches' mean per run,
// followed by " varies" when a run's answer differed from the first's; a
// measure of the whole line with no process start-up in it).
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include <unistd.h>

#include "cas/kernel/CasEnvironment.h"
#include "cas/kernel/CasHeap.h"
#include "cas/kernel/CasStrings.h"
#include "cas/kernel/EntryLine.h"
#include "cas/kernel/ErrorFrames.h"
#include "cas/kernel/ExternInterface.h"
#include "cas/kernel/Modes.h"
#include "core/QDString.h"
#include "core/storage/MCSStore.h"
#include "apps/shared/TextToMath.h"
#include "mathedit/CLinearMathObject.h"
#include "mathedit/LinearMathObject.h"
#include "mathml/MathMLConverter.h"
#include "mathml/XMLParser.h"
#include "mathml/UnicodeConverter.h"
#include "runtime/ErrWin.h"
#include "system/Messages.h"
#include "system/SetupFlags.h"
#include "system/StackCheck.h"

namespace {

int usage() {
    std::fprintf(stderr, "usage: cas-eval [--angle=deg|rad|grad] [--decimal|--exact] [--complex|--real] [--assistant] "
                         "[--mathml-in] [--mathml=1|2|3] [--checked-heap] [--repeat=N] < lines\n");
    return 2;
}

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// \xHH escapes of the input become their bytes. The bytes between two
// escapes go over as one piece: most lines have none.
std::string decodeInput(const std::string& line) {
    std::string out;
    out.reserve(line.size());
    size_t copied = 0;  // line[copied, i) is still to go over
    for (size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (c == 's' && line.compare(i, 5, "sqrt(") == 0) {
            out.append(line, copied, i - copied);
            out += "\xEE\x50(";
            i += 4;
            copied = i + 1;
        } else if (c == '\\' && i + 3 < line.size() && line[i + 1] == 'x' && hexValue(line[i + 2]) >= 0 &&
                   hexValue(line[i + 3]) >= 0) {
            out.append(line, copied, i - copied);
            out += static_cast<char>(hexValue(line[i + 2]) * 16 + hexValue(line[i + 3]));
            i += 3;
            copied = i + 1;
        }
    }
    out.append(line, copied, std::string::npos);
    return out;
}

// The result's text with every byte that could break its line as \xHH;
// the plain bytes between go over as one piece.
std::string encodeOutput(const char* text) {
    static const char digits[] = "0123456789ABCDEF";
    const size_t size = std::strlen(text);
    std::string out;
    out.reserve(size * 2);
    size_t copied = 0;  // text[copied, i) is still to go over
    bool trail = false;  // the byte after a lead byte
    for (size_t i = 0; i < size; ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c >= 0x80 || c < 0x20 || trail) {
            out.append(text + copied, i - copied);
            const char escape[4] = {'\\', 'x', digits[c >> 4], digits[c & 15]};
            out.append(escape, 4);
            copied = i + 1;
        }
        trail = !trail && c >= 0x80 && c != 0xFF;
    }
    out.append(text + copied, size - copied);
    return out;
}

// The message of a code as the Main application shows it: the system's
// error message for numbers below 200, else the CAS's without its "ERROR:"
// heading.
std::string messageOf(int code) {
    if (code < 200) {
        const char* text = GetLang(GetLanNoFromErrorNo(code));
        return text ? text : "";
    }
    std::string buffer(CAS_CHAR_BUFFER_SIZE, '\0');
    recall_error_msg(buffer.data(), code);
    std::string text(buffer.c_str());
    const size_t colon = text.find(':');
    if (colon != std::string::npos) {
        text.erase(0, colon + 1);
        if (!text.empty() && text[0] == ' ') text.erase(0, 1);
    }
    return text;
}

std::string errorLine(int code) { return "error " + std::to_string(code) + " " + encodeOutput(messageOf(code).c_str()); }

std::string evaluateLine(const std::string& text) {
    do_free_all();
    alg_expr_node* tree = nullptr;
    int position = 0;
    const int code = extern_parseEx(text.c_str(), &tree, std::malloc, EXTERN_PARSE_STATEMENT, &position, 1);
    if (code) return errorLine(code);
    int printed = 0;
    char* result = extern_as_string(tree, std::malloc, 0, &printed);
    extern_delete(tree, std::free);
    if (printed || !result) {
        std::free(result);
        return errorLine(printed ? printed : 4);
    }
    // As the Main application does, the result becomes the last answer.
    store_answer(result);
    std::string out = encodeOutput(result);
    std::free(result);
    return out;
}

// UTF-8 to code points; a broken sequence gives U+FFFD.
std::wstring wideOf(const std::string& text) {
    std::wstring out;
    for (size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i++]);
        int more = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
        char32_t c = more == 3 ? lead & 0x07 : more == 2 ? lead & 0x0F : more == 1 ? lead & 0x1F : lead;
        if (lead >= 0x80 && !more) c = 0xFFFD;
        for (; more > 0; --more) {
            if (i >= text.size() || (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {
                c = 0xFFFD;
                break;
            }
            c = (c << 6) | (static_cast<unsigned char>(text[i++]) & 0x3F);
        }
        out.push_back(static_cast<wchar_t>(c));
    }
    return out;
}

// A line of MathML as a paste reads it, then evaluated as its linear text.
std::string evaluateMathML(const std::string& line) {
    const std::wstring wide = wideOf(line);
    CLinearMathObject math;
    if ((!MathMLConverter::ContentToMathObject(wide.c_str(), math) &&
         !MathMLConverter::PresentationToMathObject(wide.c_str(), math)) ||
        !math.IsValidObject())
        return "error mathml";
    return evaluateLine(math->ConvertToText().Text());
}

// The result of a line as MathML of the given kind (its lines without the
// last line end); errors as evaluateLine prints them.
std::string evaluateToMathML(const std::string& text, int kind) {
    do_free_all();
    alg_expr_node* tree = nullptr;
    int position = 0;
    const int code = extern_parseEx(text.c_str(), &tree, std::malloc, EXTERN_PARSE_STATEMENT, &position, 1);
    if (code) return errorLine(code);
    int printed = 0;
    char* result = extern_as_string(tree, std::malloc, 0, &printed);
    extern_delete(tree, std::free);
    if (printed || !result) {
        std::free(result);
        return errorLine(printed ? printed : 4);
    }
    store_answer(result);
    const QDString shown(result);
    std::free(result);
    CLinearMathObject math = QDString_to_LinearMathObject(shown, true, false, false);
    std::wstring markup;
    if (!math.IsValidObject() || !MathMLConverter::MathObjectToMathML(math, markup, kind, false))
        return "error mathml";
    std::string out = wstringToXmlparser(markup.c_str());
    if (!out.empty() && out.back() == '\n') out.pop_back();
    return out;
}

// Standard input's lines and the answers to them, through buffers of the
// program's own, which cost far less a line than the streams do. The
// answers go out whenever the program would wait for input, so a driving
// program that writes a line and reads its answer gets it at once, and a
// file of lines costs no system call a line.
class LineReader {
public:
    // The next line without its line end; false at the end of the input.
    // A last line without a line end counts.
    bool next(std::string& line) {
        for (;;) {
            const char* from = in_.data() + read_;
            if (const void* end = std::memchr(from, '\n', in_.size() - read_)) {
                line.assign(from, static_cast<const char*>(end));
                read_ = static_cast<size_t>(static_cast<const char*>(end) - in_.data()) + 1;
                return true;
            }
            if (ended_) {
                if (read_ == in_.size()) return false;
                line.assign(from, in_.size() - read_);
                read_ = in_.size();
                return true;
            }
            in_.erase(0, read_);
            read_ = 0;
            flush();
            char piece[65536];
            const ssize_t n = ::read(0, piece, sizeof piece);
            if (n > 0)
                in_.append(piece, static_cast<size_t>(n));
            else if (n == 0 || errno != EINTR)
                ended_ = true;
        }
    }

    void answer(const std::string& text) {
        out_ += text;
        out_ += '\n';
        if (out_.size() >= 65536) flush();
    }

    void flush() {
        size_t done = 0;
        while (done < out_.size()) {
            const ssize_t n = ::write(1, out_.data() + done, out_.size() - done);
            if (n > 0)
                done += static_cast<size_t>(n);
            else if (n < 0 && errno != EINTR)
                break;  // nobody reads the answers any more
        }
        out_.clear();
    }

private:
    std::string in_;
    size_t read_ = 0;  // in_[0, read_) has been handed out
    bool ended_ = false;
    std::string out_;
};

// The line run `repeat` times more, in 200 batches (fewer when the runs
// are fewer): short enough that on a loaded machine some batches run
// without the program being put aside, and a batch that was does not
// count; each batch's mean still takes in whatever a run costs now and
// then (a heap reset that has more to clear, a stored answer that grows).
template <class Answer>
void timeRepeats(const Answer& answerOf, const std::string& line, const std::string& answer, long repeat) {
    const long batches = std::min(repeat, 200L);
    bool varies = false;
    double best = 1e300;
    for (long b = 0, done = 0; b < batches; ++b) {
        const long runs = (repeat * (b + 1)) / batches - done;
        done += runs;
        const auto t0 = std::chrono::steady_clock::now();
        for (long i = 0; i < runs; ++i) varies |= answerOf(line) != answer;
        const double us = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count();
        best = std::min(best, us / static_cast<double>(runs));
    }
    std::fprintf(stderr, "time %.3f%s\n", best, varies ? " varies" : "");
}

} // namespace

int main(int argc, char** argv) {
    int angle = 1;
    int decimal = 0;
    int resultMode = 0;  // Real; 2 is Cplx
    int assistant = 0;
    bool mathml = false;
    int mathmlOut = 0;
    bool checkedHeap = false;
    long repeat = 0;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--angle=deg")
            angle = 0;
        else if (a == "--angle=rad")
            angle = 1;
        else if (a == "--angle=grad")
            angle = 2;
        else if (a == "--decimal")
            decimal = 1;
        else if (a == "--exact")
            decimal = 0;
        else if (a == "--complex")
            resultMode = 2;
        else if (a == "--real")
            resultMode = 0;
        else if (a == "--assistant")
            assistant = 1;
        else if (a == "--mathml-in")
            mathml = true;
        else if (a == "--mathml=1" || a == "--mathml=2" || a == "--mathml=3")
            mathmlOut = a.back() - '0';
        else if (a == "--checked-heap")
            checkedHeap = true;
        else if (a.rfind("--repeat=", 0) == 0) {
            char* end = nullptr;
            repeat = std::strtol(a.c_str() + 9, &end, 10);
            if (*end || repeat < 1 || repeat > 100000000) return usage();
        } else
            return usage();
    }
    CAS_HEAP = std::malloc(CAS_HEAP_SIZE);
    malloc_ini();
    malloc_init();
    do_free_all();
    if (checkedHeap) heap_set_checked(true);
    if (BMCSInitial() != 0 || QD_init_system() == 0) {
        std::fprintf(stderr, "cas-eval: the calculator's memory could not be set up\n");
        return 1;
    }
    SetGSETUP_FLAG(GSETUP_ANGLE, angle);
    SetGSETUP_FLAG(GSETUP_COMPLEX, resultMode);
    SetGSETUP_FLAG(GSETUP_DECIMAL, decimal);
    SetGSETUP_FLAG(GSETUP_ASSISTANT, assistant);
    if (assistant) alg_set_assistant_calc_ok();
    UnicodeConverter::Init();
    // On the main thread the stack's bounds come from reading the process's
    // memory map, a start-up cost: taken here, not in the first line's time.
    StkSizeQuery();

    const auto answerOf = [&](const std::string& line) {
        return mathml      ? evaluateMathML(line)
               : mathmlOut ? evaluateToMathML(decodeInput(line), mathmlOut)
                           : evaluateLine(decodeInput(line));
    };
    LineReader in;
    std::string line;
    while (in.next(line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const std::string answer = answerOf(line);
        in.answer(answer);
        if (repeat) timeRepeats(answerOf, line, answer, repeat);
    }
    in.flush();
    QD_destroy_system();
    BMCSFreeBlock();
    heap_set_checked(false);
    malloc_destroy();
    return 0;
}
