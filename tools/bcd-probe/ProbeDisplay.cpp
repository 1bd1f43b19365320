#include "ProbeDisplay.h"

#include <utility>

#include "ProbeInvoke.h"
#include "kernel/CalArg.h"
#include "numbers/CalAtan2.h"
#include "numbers/CalComplexAbs.h"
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

#define QD_DISPLAY_PROBE(fn, V, N) \
    ProbeEntry { #fn, [](const std::vector<std::string>& ops) { return callDisplay<V, N>(&fn, ops); } }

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
    ProbeEntry{"QD_codech_OBC", probeCodech},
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
