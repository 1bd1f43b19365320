// Parsing and flat-tree helpers for tests: a CAS heap of its own, parses of
// a text in an exactly sized buffer (so that any read past its end shows),
// and flat trees as byte vectors.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "cas/kernel/ErrorFrames.h"
#include "cas/kernel/FlatTree.h"
#include "cas/kernel/Modes.h"
#include "cas/kernel/Parser.h"
#include "cas/support/CasFixture.h"
#include "cas/support/CasTestText.h"

namespace castest {

struct ParseResult {
    std::string tree;   // castest::Text of the result, "null" for none
    int code = 0;       // the parse's error code
    int position = 0;   // its error position
    int raised = 0;     // an error raised through the frame, 0 for none
};

// Parses with the given entry point and lite-parse flag inside an error
// frame of its own.
inline ParseResult ParseWith(alg_expr_node* (*parse)(char*, int*, int16_t*), const std::string& text, int lite) {
    ParseResult r;
    char* buffer = static_cast<char*>(std::malloc(text.size() + 1));
    std::memcpy(buffer, text.c_str(), text.size() + 1);
    set_lite_parse_flag(lite);
    alg_expr_node* tree = nullptr;
    int16_t code = 0;
    r.raised = alg_run_guarded([&] {
        tree = parse(buffer, &r.position, &code);
        r.tree = Text(tree);
    });
    std::free(buffer);
    r.code = code;
    set_lite_parse_flag(0);
    return r;
}

inline ParseResult Parse(const std::string& text, int lite = 0) { return ParseWith(alg_parse, text, lite); }

inline std::string Hex(const std::vector<uint8_t>& bytes) {
    static const char digits[] = "0123456789ABCDEF";
    std::string s;
    for (size_t i = 0; i < bytes.size(); ++i) {
        if (i) s += ' ';
        s += digits[bytes[i] >> 4];
        s += digits[bytes[i] & 15];
    }
    return s;
}

inline std::vector<uint8_t> Bytes(const std::string& hex) {
    std::vector<uint8_t> out;
    for (size_t i = 0; i < hex.size();) {
        if (hex[i] == ' ') {
            ++i;
            continue;
        }
        out.push_back(static_cast<uint8_t>(std::stoi(hex.substr(i, 2), nullptr, 16)));
        i += 2;
    }
    return out;
}

// The flat form of a tree in the current byte order (the tree is kept).
inline std::vector<uint8_t> Flat(alg_expr_node* tree) {
    const uint16_t size = alg_sizeofW(tree);
    std::vector<uint8_t> out(size);
    alg_serialize(&tree, out.data(), size);
    return out;
}

} // namespace castest
