// Test-side builders and printers of CAS values, written independently of the
// code under test: big integers from and to decimal text by schoolbook digit
// arithmetic, and a compact text of whole trees.
#pragma once

#include <cstring>
#include <string>
#include <vector>

#include "cas/kernel/BigInt.h"
#include "cas/kernel/ErrorFrames.h"
#include "cas/kernel/Nodes.h"
#include "support/BcdText.h"

namespace castest {

// Base-256 digits (least significant first) of a decimal magnitude.
inline std::vector<uint8_t> bytesOfDecimal(const std::string& dec) {
    // Starting from one zero byte gives zero, and empty text too, a digit to hold.
    std::vector<uint8_t> out{0};
    for (char c : dec) {
        unsigned carry = static_cast<unsigned>(c - '0');
        // Multiplies the number so far by ten and adds the new digit: for "256", 25 * 10 + 6
        // leaves byte 0 and carry 1, giving {0, 1}.
        for (uint8_t& b : out) {
            const unsigned v = b * 10u + carry;
            b = static_cast<uint8_t>(v);
            carry = v >> 8;
        }
        while (carry) {
            out.push_back(static_cast<uint8_t>(carry));
            carry >>= 8;
        }
    }
    while (out.size() > 1 && out.back() == 0) out.pop_back();
    return out;
}

// Expects an optional minus and then decimal digits only; nothing here checks the characters.
inline ip_integer* Big(const std::string& text) {
    const bool negative = text[0] == '-';
    const std::vector<uint8_t> bytes = bytesOfDecimal(negative ? text.substr(1) : text);
    ip_integer* x = ip_new(static_cast<int>(bytes.size()));
    std::memcpy(x->digit, bytes.data(), bytes.size());
    // "-0" gets no sign, so zero has a single form.
    if (negative && !(bytes.size() == 1 && bytes[0] == 0)) x->flags = IP_SIGN;
    return x;
}

// Divides the magnitude by ten until nothing is left, each remainder being the next digit from the
// right: {0, 1} gives 6, 5, 2 and so "256". It works on a copy, so x is unchanged.
inline std::string Dec(const ip_integer* x) {
    if (ip_status(x)) return "overflow";
    std::vector<uint8_t> mag(x->digit, x->digit + x->length);
    std::string dec;
    // Starts false so that zero still gets one pass and prints "0".
    bool zero = false;
    while (!zero) {
        unsigned rem = 0;
        zero = true;
        // Tests before decrementing, because an unsigned index never drops below zero.
        for (size_t i = mag.size(); i-- > 0;) {
            const unsigned v = rem * 256 + mag[i];
            mag[i] = static_cast<uint8_t>(v / 10);
            rem = v % 10;
            if (mag[i]) zero = false;
        }
        dec.insert(dec.begin(), static_cast<char>('0' + rem));
    }
    return (ip_is_negative(x) ? "-" : "") + dec;
}

// Takes a result integer, gives its text and frees it.
inline std::string DecFree(ip_integer* x) {
    std::string s = Dec(x);
    ip_delete(x);
    return s;
}

inline alg_expr_node* Int(const std::string& text) { return exCreateInteger(Big(text)); }

inline alg_expr_node* Real(const std::string& text) {
    alg_expr_node* n = alg_create_tagged(TAG_REAL, 0);
    n->flags = ALG_FINAL | ALG_NUMERIC;
    alg_set_real(n, bcdtest::X(text));
    return n;
}

// A rational node as entered, without reduction.
inline alg_expr_node* Rat(const std::string& n, const std::string& d) {
    alg_expr_node* r = alg_create_binary(TAG_RATIONAL, Int(n), Int(d));
    r->flags = ALG_FINAL | ALG_NUMERIC;
    return r;
}

inline alg_expr_node* Cx(alg_expr_node* re, alg_expr_node* im) {
    alg_expr_node* z = alg_create_binary(TAG_COMPLEX, re, im);
    // Adds to the flags the node was created with, where Rat replaces them.
    z->flags |= ALG_NUMERIC;
    return z;
}

inline alg_expr_node* Sym(const char* name) { return exCreateSymbol(name); }

// Gives leaves their plain text and other nodes a prefix form, so x+1 reads "(+ x 1)". The tree is
// only read and stays with the caller.
inline std::string Text(const alg_expr_node* n) {
    if (!n) return "null";
    switch (n->tag) {
    case TAG_INTEGER:
        return Dec(alg_integer_of(n));
    case TAG_REAL: {
        const std::string t = bcdtest::T(alg_real_of(n));
        // Keeps a real zero distinct from the integer 0.
        return t == "0" ? "0.0" : t;
    }
    case TAG_SYMBOL:
        // Reads at most 8 characters, so a name filling all 8 needs no terminator.
        return std::string(alg_symbol_name(n), strnlen(alg_symbol_name(n), 8));
    case TAG_STRING:
        return "\"" + std::string(alg_string_of(n) ? alg_string_of(n) : "") + "\"";
    case TAG_RATIONAL:
        // A rational without exactly two operands falls through to the prefix form, which shows
        // what it holds.
        if (n->count == 2) return Text(n->first) + "/" + Text(n->rest->operand);
        break;
    case TAG_PI:
        return "pi";
    case TAG_E:
        return "e";
    default:
        break;
    }
    std::string head;
    switch (n->tag) {
    case TAG_COMPLEX: head = "c"; break;
    case TAG_LIST: head = "list"; break;
    case TAG_TIMES: head = "*"; break;
    case TAG_PLUS: head = "+"; break;
    case TAG_POWER: head = "^"; break;
    case TAG_ERROR: head = "err"; break;
    case TAG_INFINITY: head = "inf"; break;
    // Tags without a name here show their number, as in "(#98 1)", so renumbering a tag changes
    // expected texts.
    default: head = "#" + std::to_string(n->tag); break;
    }
    std::string s = "(" + head;
    // Operands count from 1.
    for (int i = 1; i <= n->count; ++i) s += " " + Text(alg_operand(n, i));
    return s + ")";
}

// Takes a result tree, gives its text and frees it.
inline std::string TextFree(alg_expr_node* n) {
    std::string s = Text(n);
    alg_delete(n);
    return s;
}

} // namespace castest
