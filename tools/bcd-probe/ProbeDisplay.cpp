#include "ProbeDisplay.h"

#include <utility>

#include "ProbeInvoke.h"
#include "numbers/CalArg.h"
#include "numbers/CalAtan2.h"
#include "numbers/CalComplexAbs.h"
#include "numbers/DoubleBackend.h"
#include "numbers/format/DisplayFormat.h"

namespace probe {

namespace {

// The operands of a display call: one value (obcd or cbcd) and integers.
template <typename V>
struct DisplayOperands {
    V value{};
    std::vector<int> ints;
};

// The value is the operand with the value's hex length, first or last.
template <typename V>
std::string parseDisplayOperands(const std::vector<std::string>& ops, size_t intCount, DisplayOperands<V>* out) {
    const size_t expected = intCount + 1;
    if (ops.size() != expected)
        return "error expected " + std::to_string(expected) + " operands, got " + std::to_string(ops.size());
    size_t at = 0;
    if (ops[0].size() != 2 * sizeof(V) && ops.back().size() == 2 * sizeof(V))
        at = ops.size() - 1;
    if (!parseHexBytes(ops[at], reinterpret_cast<unsigned char*>(&out->value), sizeof(V)))
        return "error bad operand " + std::to_string(at + 1) + ": " + ops[at];
    for (size_t i = 0; i < ops.size(); ++i) {
        if (i == at)
            continue;
        long long v;
        if (!parseDecimal(ops[i], -1000, 1000, v))
            return "error bad operand " + std::to_string(i + 1) + ": " + ops[i];
        out->ints.push_back(static_cast<int>(v));
    }
    return std::string();
}

std::string displayLine(const char* text, int result) {
    const std::string bytes = *text ? hexOfBytes(reinterpret_cast<const unsigned char*>(text), std::char_traits<char>::length(text)) : "-";
    return bytes + " " + std::to_string(result);
}

// Wraps a display function taking the value, the text buffer, N ints and
// the buffer size.
template <typename V, size_t N, typename F>
std::string callDisplay(F fn, const std::vector<std::string>& ops) {
    DisplayOperands<V> o;
    const std::string failure = parseDisplayOperands(ops, N, &o);
    if (!failure.empty())
        return failure;
    char text[QD_CTEXT_SIZE];
    int result = 0;
    [&]<size_t... I>(std::index_sequence<I...>) {
        result = fn(&o.value, text, o.ints[I]..., static_cast<int>(sizeof text));
    }(std::make_index_sequence<N>{});
    return displayLine(text, result);
}

std::string probeCodech(const std::vector<std::string>& ops) {
    if (ops.size() != 1)
        return "error expected 1 operands, got " + std::to_string(ops.size());
    std::string bytes(ops[0].size() / 2, '\0');
    if (ops[0].size() % 2 || !parseHexBytes(ops[0], reinterpret_cast<unsigned char*>(bytes.data()), bytes.size()))
        return "error bad operand 1: " + ops[0];
    obcd x;
    const int result = QD_codech_OBC(bytes.c_str(), &x);
    return hexOfBytes(x.b, sizeof x.b) + " " + std::to_string(result);
}

// The forms with a digit record and a plus flag, called without a record.
int probeNormMain(const obcd* x, char* text, int variant, int plus, int size) {
    return QD_Norm_Main(x, text, variant, nullptr, static_cast<int16_t>(plus), size);
}
int probeFixMain(const obcd* x, char* text, int n, int plus, int size) {
    return QD_Fix_Main(x, text, n, nullptr, static_cast<int16_t>(plus), size);
}
int probeSciMain(const obcd* x, char* text, int n, int plus, int size) {
    return QD_Sci_Main(x, text, n, nullptr, static_cast<int16_t>(plus), size);
}
int probe15digitMain(const obcd* x, char* text, int plus, int size) {
    return QD_15digit_Main(x, text, nullptr, static_cast<int16_t>(plus), size);
}
int probeDigitMain(const obcd* x, char* text, int w, int format, int n, int plus, int size) {
    return QD_digit_Main(x, text, w, format, n, static_cast<int16_t>(plus), size);
}
int probeDmsMain(const obcd* x, char* text, int plus, int size) {
    return QD_dms_Main(x, text, static_cast<int16_t>(plus), size);
}
int probeMark(const obcd* x, char* text, int plus, int size) {
    return QD_mark_OBC(x, text, static_cast<int16_t>(plus), size);
}

// The digit record of a value: return value, exponent, sign flag and the
// fifteen digits.
std::string probeAnalyze(const std::vector<std::string>& ops) {
    DisplayOperands<obcd> o;
    const std::string failure = parseDisplayOperands(ops, 0, &o);
    if (!failure.empty())
        return failure;
    DisplayDigits d;
    const int result = QD_analyze_OBC(&o.value, &d);
    std::string digits;
    for (unsigned char digit : d.digits)
        digits += static_cast<char>('0' + digit);
    return std::to_string(result) + " " + std::to_string(d.exponent) + " " + std::to_string(d.negative) + " " +
           digits;
}

// Mantissa text of the value's digit record: <obcd> <point> <count> <mode> <plus>.
std::string probeMakedat(const std::vector<std::string>& ops) {
    DisplayOperands<obcd> o;
    const std::string failure = parseDisplayOperands(ops, 4, &o);
    if (!failure.empty())
        return failure;
    DisplayDigits d;
    QD_analyze_OBC(&o.value, &d);
    d.point = static_cast<int16_t>(o.ints[0]);
    char text[QD_TEXT_SIZE];
    const int result = QD_makedat_OBC(&d, o.ints[1], o.ints[2], text, static_cast<int16_t>(o.ints[3]));
    return displayLine(text, result);
}

std::string probeMakexp(const std::vector<std::string>& ops) {
    long long e;
    if (ops.size() != 1)
        return "error expected 1 operands, got " + std::to_string(ops.size());
    if (!parseDecimal(ops[0], -32768, 32767, e))
        return "error bad operand 1: " + ops[0];
    const short exponent = static_cast<short>(e);
    char text[QD_TEXT_SIZE];
    const int result = QD_makexp_OBC(&exponent, text);
    return displayLine(text, result);
}

// Degrees, minutes and seconds of a value, then the return value.
std::string probeDmsSplit(const std::vector<std::string>& ops) {
    DisplayOperands<obcd> o;
    const std::string failure = parseDisplayOperands(ops, 0, &o);
    if (!failure.empty())
        return failure;
    obcd degrees{}, minutes{}, seconds{};
    const int result = Cal_dms_Main(&o.value, &degrees, &minutes, &seconds);
    return hexOfBytes(degrees.b, sizeof degrees.b) + " " + hexOfBytes(minutes.b, sizeof minutes.b) + " " +
           hexOfBytes(seconds.b, sizeof seconds.b) + " " + std::to_string(result);
}

// The decimal text of a value in hex bytes, then 0.
template <typename V, char* (*Fn)(const V*, char*)>
std::string probeToAscii(const std::vector<std::string>& ops) {
    if (ops.size() != 1)
        return "error expected 1 operands, got " + std::to_string(ops.size());
    V value{};
    if (!parseHexBytes(ops[0], reinterpret_cast<unsigned char*>(&value), sizeof value))
        return "error bad operand 1: " + ops[0];
    char text[40];
    Fn(&value, text);
    return displayLine(text, 0);
}

// Digit input: <digits> <decimal point position> <sign flag>; prints the
// value's bytes, then 0.
template <typename V, void (*Fn)(char*, int, int, V*)>
std::string probeAsciiTo(const std::vector<std::string>& ops) {
    if (ops.size() != 3)
        return "error expected 3 operands, got " + std::to_string(ops.size());
    std::string digits = ops[0];
    if (digits.size() > 64 || digits.find_first_not_of("0123456789") != std::string::npos)
        return "error bad operand 1: " + ops[0];
    long long decpt, negative;
    if (!parseDecimal(ops[1], -100000, 100000, decpt))
        return "error bad operand 2: " + ops[1];
    if (!parseDecimal(ops[2], -1000, 1000, negative))
        return "error bad operand 3: " + ops[2];
    V value{};
    Fn(digits.data(), static_cast<int>(decpt), static_cast<int>(negative), &value);
    return hexOfBytes(reinterpret_cast<const unsigned char*>(&value), sizeof value) + " 0";
}

#define QD_DISPLAY_PROBE(fn, V, N) \
    ProbeEntry { #fn, [](const std::vector<std::string>& ops) { return callDisplay<V, N>(&fn, ops); } }
#define QD_DISPLAY_PROBE_AS(name, fn, V, N) \
    ProbeEntry { name, [](const std::vector<std::string>& ops) { return callDisplay<V, N>(&fn, ops); } }

const ProbeEntry kDisplayTable[] = {
    QD_DISPLAY_PROBE(QD_Norm_OBC, obcd, 1),
    QD_DISPLAY_PROBE(QD_Fix_OBC, obcd, 1),
    QD_DISPLAY_PROBE(QD_Sci_OBC, obcd, 1),
    QD_DISPLAY_PROBE(QD_15digit_OBC, obcd, 0),
    QD_DISPLAY_PROBE(QD_digit_OBC, obcd, 3),
    QD_DISPLAY_PROBE(QD_Display_OBC, obcd, 0),
    QD_DISPLAY_PROBE(QD_dms_OBC, obcd, 0),
    QD_DISPLAY_PROBE(QD_Norm_CMP, cbcd, 1),
    QD_DISPLAY_PROBE(QD_Fix_CMP, cbcd, 1),
    QD_DISPLAY_PROBE(QD_Sci_CMP, cbcd, 1),
    QD_DISPLAY_PROBE(QD_15digit_CMP, cbcd, 0),
    QD_DISPLAY_PROBE(QD_digit_CMP, cbcd, 3),
    QD_DISPLAY_PROBE(QD_Norm_ARG, cbcd, 2),
    QD_DISPLAY_PROBE(QD_Fix_ARG, cbcd, 2),
    QD_DISPLAY_PROBE(QD_Sci_ARG, cbcd, 2),
    QD_DISPLAY_PROBE(QD_digit_ARG, cbcd, 4),
    QD_DISPLAY_PROBE(QD_dms_CBC, cbcd, 0),
    // The forms the short names forward to, and those with a plus flag.
    QD_DISPLAY_PROBE_AS("QD_Norm_Main", probeNormMain, obcd, 2),
    QD_DISPLAY_PROBE_AS("QD_Fix_Main", probeFixMain, obcd, 2),
    QD_DISPLAY_PROBE_AS("QD_Sci_Main", probeSciMain, obcd, 2),
    QD_DISPLAY_PROBE_AS("QD_15digit_Main", probe15digitMain, obcd, 1),
    QD_DISPLAY_PROBE_AS("QD_digit_Main", probeDigitMain, obcd, 4),
    QD_DISPLAY_PROBE_AS("QD_dms_Main", probeDmsMain, obcd, 1),
    QD_DISPLAY_PROBE_AS("QD_mark_OBC", probeMark, obcd, 1),
    QD_DISPLAY_PROBE(QD_Norm0_CMP, cbcd, 1),
    QD_DISPLAY_PROBE(QD_Fix0_CMP, cbcd, 1),
    QD_DISPLAY_PROBE(QD_Sci0_CMP, cbcd, 1),
    QD_DISPLAY_PROBE(QD_15digit0_CMP, cbcd, 0),
    QD_DISPLAY_PROBE(QD_digit0_CMP, cbcd, 3),
    QD_DISPLAY_PROBE(QD_Norm0_ARG, cbcd, 2),
    QD_DISPLAY_PROBE(QD_Fix0_ARG, cbcd, 2),
    QD_DISPLAY_PROBE(QD_Sci0_ARG, cbcd, 2),
    QD_DISPLAY_PROBE(QD_digit0_ARG, cbcd, 4),
    QD_DISPLAY_PROBE(QD_dms0_CBC, cbcd, 0),
    // The steps the formats share.
    ProbeEntry{"QD_analyze_OBC", probeAnalyze},
    ProbeEntry{"QD_makedat_OBC", probeMakedat},
    ProbeEntry{"QD_makexp_OBC", probeMakexp},
    ProbeEntry{"Cal_dms_Main", probeDmsSplit},
    ProbeEntry{"QD_codech_OBC", probeCodech},
    // Decimal text of the double-precision mode.
    ProbeEntry{"Cal_toascii_OBC", probeToAscii<obcd, Cal_toascii_OBC>},
    ProbeEntry{"Cal_toascii_OBC2", probeToAscii<obcd2, Cal_toascii_OBC2>},
    ProbeEntry{"Cal_asciito_OBC", probeAsciiTo<obcd, Cal_asciito_OBC>},
    ProbeEntry{"Cal_asciito_OBC2", probeAsciiTo<obcd2, Cal_asciito_OBC2>},
    // Complex absolute value and angle, which the polar form uses.
    QD_PROBE(Cal_abs_CMP),
    QD_PROBE(Cal_arg_CMP),
    QD_PROBE(Cal_atan2_OBC),
};

} // namespace

const ProbeEntry* findDisplayProbe(std::string_view name) {
    for (const ProbeEntry& e : kDisplayTable)
        if (name == e.name)
            return &e;
    return nullptr;
}

} // namespace probe
