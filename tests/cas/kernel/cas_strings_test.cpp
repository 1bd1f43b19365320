/*
 * Checks the kernel's in-place work on CAS text: copy and compare primitives, the limited output
 * writer, and the substitutions for signs, escaped quotes, exponent marks and end markers. The
 * substitutions go through one helper, which puts a fresh copy in a full-size buffer and hands
 * back both the new text and the return code. Some characters take two bytes, so a byte that looks
 * like a mark must stay when it is the second half of such a character. The output count and the
 * verify flag outlive a call, so the tests that depend on them set them first.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "cas/support/CasFixture.h"
#include "cas/kernel/CasStrings.h"
#include "cas/kernel/Modes.h"

using CasStringsTest = CasTest;

namespace {
// Applies a rewrite to a copy of text in a buffer of the kernel's size.
std::string rewrite(int (*f)(char*), const std::string& text, int* result = nullptr) {
    // A rewrite may lengthen the text in place, so the buffer has the full capacity and not just
    // the length of the input. It is shared by all calls; the result is copied into a std::string,
    // up to the first zero byte, before the next call overwrites it.
    static char buf[CAS_CHAR_BUFFER_SIZE];
    std::memcpy(buf, text.c_str(), text.size() + 1);
    const int r = f(buf);
    if (result) *result = r;
    return buf;
}
const std::string E4 = "\xE4\x04";  // exponent mark of CAS text
const std::string EE3 = "\xEE\x03"; // exponent mark of calculator input
} // namespace

TEST_F(CasStringsTest, Primitives) {
    char buf[32];
    EXPECT_EQ(s_strlen(nullptr), 0);
    // Copy and append return the address of the terminator, not the start as the standard strcpy
    // does.
    EXPECT_EQ(s_strcpy(buf, "abc"), buf + 3);
    EXPECT_EQ(s_strcat(buf, "de"), buf + 5);
    EXPECT_STREQ(buf, "abcde");
    // The filling makes a missing terminator visible: only a and b are copied, and buf[2] keeps
    // its x.
    std::memset(buf, 'x', 8);
    s_strncpy(buf, "ab", 5);
    EXPECT_EQ(std::string(buf, 3), "abx");  // no terminator written
    EXPECT_EQ(s_strncpy_terminate(buf, "abcdef", 4), 3);
    EXPECT_STREQ(buf, "abc");
    EXPECT_EQ(s_strcmp("a\xE0", "a\x10"), 1);  // unsigned bytes
    EXPECT_EQ(s_strcmp("ab", "abc"), -1);
    EXPECT_EQ(s_strncmp("abcX", "abcY", 3), 0);
    EXPECT_EQ(s_charpos("hello", 'l'), 2);
    EXPECT_EQ(s_charpos("hello", 'z'), -1);
    EXPECT_EQ(noncase_match("SimPlify", "simplify"), 1);
    EXPECT_EQ(noncase_match("simplif", "simplify"), 0);
    EXPECT_EQ(str_same_ignore_spaces("a + b\t", "a+b"), 1);
    EXPECT_EQ(str_pos("x+yz", "yz"), 2);
    EXPECT_EQ(str_pos("x+yz", "q"), -1);
    std::strcpy(buf, "abcdef");
    EXPECT_STREQ(str_shrink(buf, 2), "cdef");
    str_grow(buf, 2);
    EXPECT_STREQ(buf + 2, "cdef");
    EXPECT_EQ(str_grow(nullptr, 3), nullptr);
    EXPECT_EQ(string_to_int("1234x"), 1234);
}

TEST_F(CasStringsTest, SubstituteRespectsCapacity) {
    char buf[16] = "a-b-c";
    EXPECT_EQ(str_subst(buf, "-", "--", 16), 1);
    EXPECT_STREQ(buf, "a--b--c");
    EXPECT_EQ(str_subst(buf, "-", "----", 12), 0);  // would need 16 bytes
    EXPECT_STREQ(buf, "a--b--c");
}

TEST_F(CasStringsTest, SmallNumbers) {
    char out[4] = {};
    EXPECT_EQ(int_to_string(7, out, 0), out + 1);
    EXPECT_EQ(std::string(out, 1), "7");
    EXPECT_EQ(int_to_string(42, out, 0), out + 2);
    EXPECT_EQ(std::string(out, 2), "42");
    // With a last argument of 1 each digit d comes out as the byte 0x86 + d, so 4 gives 0x8A and 2
    // gives 0x88.
    int_to_string(42, out, 1);
    EXPECT_EQ(std::string(out, 2), "\x8A\x88");
}

TEST_F(CasStringsTest, OutputWriterStopsAtTheLimit) {
    static char buf[CAS_CHAR_BUFFER_SIZE];
    set_output_char_count(0);
    char* end = output_strcpy(buf, "abc");
    EXPECT_EQ(end, buf + 3);
    EXPECT_STREQ(buf, "abc");
    EXPECT_EQ(get_output_char_count(), 3);
    // One character is left: x brings the count to the limit and is accepted, y goes past it and
    // raises error 4.
    set_output_char_count(CAS_OUTPUT_CHAR_LIMIT - 1);
    char* p = nullptr;
    EXPECT_EQ(alg_run_guarded([&] { p = output_copy_char(buf, 'x'); }), 0);
    EXPECT_EQ(alg_run_guarded([&] { output_copy_char(p, 'y'); }), 4);
    EXPECT_EQ(std::string(buf, 2), std::string("x\0", 2));  // terminated before raising
}

TEST_F(CasStringsTest, SignCharacters) {
    alg_set_verify_flag(0);
    EXPECT_EQ(rewrite(str_subst_for_special_sign_char, "\xEC\xEA" "3\xEC\xEB" "x"), "+3-x");
    // The literal is split because a hex escape takes in every hex digit after it, and b is one.
    // This code is rewritten only under verify flag 3, not under 0.
    EXPECT_EQ(rewrite(str_subst_for_special_sign_char, "a\xEE\x14" "b"), "a\xEE\x14" "b");
    alg_set_verify_flag(3);
    EXPECT_EQ(rewrite(str_subst_for_special_sign_char, "a\xEE\x14" "b"), "a\xE0\x0B" "b");
    alg_set_verify_flag(0);
    // EC EA as the second byte of another code is left alone.
    EXPECT_EQ(rewrite(str_subst_for_special_sign_char, "\xE5\xEC\xEA"), "\xE5\xEC\xEA");
}

TEST_F(CasStringsTest, EscapedQuotes) {
    int r = 0;
    // An escaped quote inside a string becomes the single byte 0x05, so the string's closing quote
    // stays unambiguous. Outside quotes a backslash is ordinary text, as the next two inputs show.
    EXPECT_EQ(rewrite(str_subst_for_escape, "\"a\\\"b\"", &r), "\"a\x05" "b\"");
    EXPECT_EQ(r, 1);
    EXPECT_EQ(rewrite(str_subst_for_escape, "main\\a+\"a\\\"b\"", &r), "main\\a+\"a\x05" "b\"");
    EXPECT_EQ(r, 1);
    EXPECT_EQ(rewrite(str_subst_for_escape, "\\\"abc", &r), "\\\"abc");
    EXPECT_EQ(r, 0);
    // A backslash that is the second byte of a code is no escape.
    EXPECT_EQ(rewrite(str_subst_for_escape, "\"a\\\"\xE6\\\"", &r), "\"a\x05\xE6\\\"");
}

TEST_F(CasStringsTest, ExponentMarksBecomeExactPowers) {
    struct Case { std::string in, out; int result; };
    // Digits before the mark become the coefficient inside the brackets. After a name the power is
    // multiplied on, and with nothing usable before it the power stands alone.
    const Case cases[] = {
        {"1.5" + E4 + "3", "(1.5*10^(3))", 1},
        {"2" + E4 + "-3", "(2*10^(-3))", 1},
        {"x" + E4 + "2", "x*(10^(2))", 1},
        {E4 + "2", "(10^(2))", 1},
        {"3+" + E4 + "2", "3+(10^(2))", 1},
        {"2" + EE3 + "5", "(2*10^(5))", 1},
        {"1" + E4 + "2+3" + E4 + "4", "(1*10^(2))+(3*10^(4))", 1},
        {"\"s\"+2" + E4 + "3", "\"s\"+2" + E4 + "3", 0},  // a string before the mark
        {"12", "12", 0},
        {"2" + E4 + "1\x02\xE0\x09" + "3" + E4 + "2", "(2*10^(1))\x02\xE0\x09" "3" + E4 + "2", 1},
        {"\xEC\xEB" "2" + E4 + "2", "-(2*10^(2))", 1},
        // Nothing to convert: the sign characters are still replaced.
        {"\xEC\xEB" "2", "-2", 0},
        {"3\x02\xE0\x09" "2" + E4 + "2", "3\x02\xE0\x09" "2" + E4 + "2", 0},  // only past the end marker
        {"\xE5" + E4 + "2", "\xE5" + E4 + "2", 0},  // E4 is the second byte of a code
    };
    for (const Case& c : cases) {
        int r = -1;
        EXPECT_EQ(rewrite(str_subst_for_e, c.in, &r), c.out) << c.in;
        EXPECT_EQ(r, c.result) << c.in;
    }
}

TEST_F(CasStringsTest, ExponentMarksRefusedWhenTheBufferWouldOverflow) {
    // The input just fits: size - 5 ones, a two-byte mark, one digit and the terminator make size
    // - 1 bytes. Converted, the brackets and the power would bring it to size + 4 characters, so
    // the text must come back unchanged.
    std::string text(CAS_CHAR_BUFFER_SIZE - 5, '1');
    text += E4 + "2";
    int r = -1;
    EXPECT_EQ(rewrite(str_subst_for_e, text, &r), text);
    EXPECT_EQ(r, 0);
}

TEST_F(CasStringsTest, BareExponentMarksGetACoefficient) {
    int r = -1;
    // A mark at the start or after an operator gets the coefficient 1; one that follows a number
    // or a string is left as it is.
    EXPECT_EQ(rewrite(str_subst_for_e_non_coef, E4 + "5", &r), "1" + E4 + "5");
    EXPECT_EQ(r, 1);
    EXPECT_EQ(rewrite(str_subst_for_e_non_coef, "3" + E4 + "5", &r), "3" + E4 + "5");
    EXPECT_EQ(r, 0);
    EXPECT_EQ(rewrite(str_subst_for_e_non_coef, "x*" + E4 + "-2", &r), "x*1" + E4 + "-2");
    EXPECT_EQ(rewrite(str_subst_for_e_non_coef, "\"a\"" + E4 + "5", &r), "\"a\"" + E4 + "5");
    EXPECT_EQ(r, 0);
}

TEST_F(CasStringsTest, EndOfTextMarker) {
    // The marker is recognized both spelled out as the four characters \x01 and as the single byte
    // 1, and the text is cut there.
    EXPECT_EQ(rewrite(str_subst_for_eof, "abc\\x01def"), "abc");
    EXPECT_EQ(rewrite(str_subst_for_eof, "ab\x01" "cd"), "ab");
    EXPECT_EQ(rewrite(str_subst_for_eof, "a\xE4\x01" "b\x01" "c"), "a\xE4\x01" "b");
    int r = 0;
    // Here 1 is returned although the text stays the same, so this result does not report a
    // change.
    EXPECT_EQ(rewrite(str_subst_for_times, "2\xEE\x92x", &r), "2\xEE\x92x");
    EXPECT_EQ(r, 1);
}
