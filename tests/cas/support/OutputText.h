// The printing door for the output-form and printer tests: a tree is
// brought into output form (or not) and printed by both passes, which must
// agree; "raised N" for an error. The product sign reads "·", the constants
// and i by their letters, so expectations read as the calculator shows them.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cas/commands/OutputForm.h"
#include "cas/commands/ResultPrinter.h"
#include "cas/kernel/ErrorFrames.h"
#include "cas/kernel/Nodes.h"

namespace outtest {

inline std::string Readable(std::string s) {
    const std::pair<const char*, const char*> marks[] = {
        {"\xEE\x92", "·"}, {"\xEE\x01", "i"}, {"\xEE\x02", "e"}, {"\xEE\x04", "pi"}, {"\xEE\x05", "inf"},
        {"\xEE\x12", "<="}, {"\xEE\x13", ">="}, {"\xEE\x11", "<>"}};
    for (const auto& m : marks)
        for (size_t at = s.find(m.first); at != std::string::npos; at = s.find(m.first, at))
            s.replace(at, 2, m.second);
    return s;
}

// Prints t (consumed) as it stands.
inline std::string Print(alg_expr_node* t) {
    std::string out;
    const int code = alg_run_guarded([&] {
        const int length = alg_ex_string_length(t);
        std::vector<char> buffer(static_cast<size_t>(length) + 1);
        char* end = alg_ex_as_string(t, buffer.data());
        EXPECT_EQ(end - buffer.data(), length);
        out = buffer.data();
        alg_delete(t);
    });
    if (code) return "raised " + std::to_string(code);
    return Readable(out);
}

// The full output form with sorting, then printed.
inline std::string Shown(alg_expr_node* t) {
    alg_expr_node* shaped = nullptr;
    const int code = alg_run_guarded([&] { shaped = alg_clean_for_output(t, 1); });
    if (code) return "raised " + std::to_string(code);
    return Print(shaped);
}

}  // namespace outtest
