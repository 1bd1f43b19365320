// Turns a C function of the number kernel into a probe call: the operand
// kinds are read from the function's own parameter types, so a registry row
// needs only the function's name.
//
// Operands: obcd* as 24 hex digits of its bytes in memory order, obcd2* 32,
// cbcd* 48 (real part first); integers in decimal. A const obcd* operand is
// read the same way but not shown. Integer out-parameters (int16_t*, int32_t*)
// take no operand; their values follow the return value.
// Output: the first value operand's bytes after the call, a space, the return
// value in decimal (0 for void), then any out-parameters. A call without a
// value operand prints only the return value.
#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

#include "numbers/obcd.h"

namespace probe {

bool parseHexBytes(const std::string& text, unsigned char* bytes, size_t count);
std::string hexOfBytes(const unsigned char* bytes, size_t count);
bool parseDecimal(const std::string& text, long long lo, long long hi, long long& value);

template <typename T>
struct Slot;

// A value operand: its bytes as stored in memory.
template <typename V>
struct ValueSlot {
    static constexpr int inputs = 1;
    static constexpr bool isValue = true;
    static constexpr bool isOut = false;
    V value{};
    bool parse(const std::string& t) { return parseHexBytes(t, reinterpret_cast<unsigned char*>(&value), sizeof(V)); }
    std::string show() const { return hexOfBytes(reinterpret_cast<const unsigned char*>(&value), sizeof(V)); }
    V* arg() { return &value; }
};

template <>
struct Slot<obcd*> : ValueSlot<obcd> {};
template <>
struct Slot<obcd2*> : ValueSlot<obcd2> {};
template <>
struct Slot<cbcd*> : ValueSlot<cbcd> {};
// A source operand: read like a value, but the line shows the value the
// call writes.
template <>
struct Slot<const obcd*> : ValueSlot<obcd> {
    static constexpr bool isValue = false;
};

template <typename I>
    requires std::is_integral_v<I>
struct Slot<I> {
    static constexpr int inputs = 1;
    static constexpr bool isValue = false;
    static constexpr bool isOut = false;
    I value = 0;
    bool parse(const std::string& t) {
        long long v;
        if (!parseDecimal(t, std::numeric_limits<I>::min(), std::numeric_limits<I>::max(), v))
            return false;
        value = static_cast<I>(v);
        return true;
    }
    I arg() { return value; }
};

template <typename I>
    requires std::is_integral_v<I>
struct Slot<I*> {
    static constexpr int inputs = 0;
    static constexpr bool isValue = false;
    static constexpr bool isOut = true;
    I value = 0;
    bool parse(const std::string&) { return true; }
    I* arg() { return &value; }
};

template <typename R, typename... A>
std::string invokeProbe(R (*fn)(A...), const std::vector<std::string>& operands) {
    constexpr size_t inputs = (size_t{0} + ... + Slot<A>::inputs);
    if (operands.size() != inputs)
        return "error expected " + std::to_string(inputs) + " operands, got " + std::to_string(operands.size());

    std::tuple<Slot<A>...> slots;
    std::string failure;
    size_t next = 0;
    auto parseOne = [&](auto& slot) {
        if constexpr (std::decay_t<decltype(slot)>::inputs == 1) {
            if (failure.empty() && !slot.parse(operands[next]))
                failure = "error bad operand " + std::to_string(next + 1) + ": " + operands[next];
            ++next;
        }
    };
    std::apply([&](auto&... s) { (parseOne(s), ...); }, slots);
    if (!failure.empty())
        return failure;

    std::string result;
    if constexpr (std::is_void_v<R>) {
        std::apply([&](auto&... s) { fn(s.arg()...); }, slots);
        result = "0";
    } else {
        const R r = std::apply([&](auto&... s) { return fn(s.arg()...); }, slots);
        result = std::to_string(static_cast<long long>(r));
    }

    std::string line;
    auto showFirstValue = [&](auto& slot) {
        if constexpr (std::decay_t<decltype(slot)>::isValue) {
            if (line.empty())
                line = slot.show() + " ";
        }
    };
    std::apply([&](auto&... s) { (showFirstValue(s), ...); }, slots);
    line += result;
    auto showOut = [&](auto& slot) {
        if constexpr (std::decay_t<decltype(slot)>::isOut)
            line += " " + std::to_string(static_cast<long long>(slot.value));
    };
    std::apply([&](auto&... s) { (showOut(s), ...); }, slots);
    return line;
}

} // namespace probe

// A registry row for the C function fn.
#define QD_PROBE(fn) \
    probe::ProbeEntry { #fn, [](const std::vector<std::string>& ops) { return probe::invokeProbe(&fn, ops); } }
