/*
 * Replaces text in two settings: the string leaves of an expression tree, where a new block is
 * made in the CAS heap, and plain C strings, where the work is done in place or in a block from
 * the caller's allocator. The plain routines share one scan, QD_StringPosition: counting sizes the
 * new block and the copy loop fills it, so both have to find the same matches. Escaping builds its
 * result separately and steps by the same character length.
 */
#include "cas/kernel/ReplaceString.h"

#include <cstdlib>
#include <cstring>
#include <string>

#include "cas/kernel/AlgebraSystem.h"
#include "cas/kernel/CasHeap.h"
#include "cas/kernel/Nodes.h"

namespace {

// A string leaf keeps its characters behind the first pointer, cast to a node pointer, so it has
// to be handled before the recursion below would follow that pointer as a child.
void replstr_walk(alg_expr_node* t, const std::string& from, const std::string& to) {
    if (!t || t->tag == TAG_INTEGER || t->tag == TAG_REAL || t->tag == TAG_SYMBOL) return;
    if (t->tag == TAG_STRING) {
        const char* text = alg_string_of(t);
        if (!text) return;
        std::string s(text);
        bool changed = false;
        // The search resumes behind the inserted text, so a replacement that contains the old text
        // is not replaced again: "a" to "aa" turns "aba" into "aabaa" and stops.
        for (size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size())) {
            s.replace(at, from.size(), to);
            changed = true;
        }
        if (!changed) return;
        char* block = static_cast<char*>(do_malloc(s.size() + 1));
        std::memcpy(block, s.c_str(), s.size() + 1);
        do_free(t->first);
        t->first = reinterpret_cast<alg_expr_node*>(block);
        return;
    }
    if (t->count == 0) return;
    alg_check_stack();
    replstr_walk(t->first, from, to);
    for (alg_link_node* c = t->rest; c; c = c->next) replstr_walk(c->operand, from, to);
}

} // namespace

void alg_replace_string(alg_expr_node** t, const char* old_text, const char* new_text) {
    // An empty search text would match at every position, so it is refused here. A null new text
    // means deletion.
    if (!t || !old_text || !*old_text) return;
    replstr_walk(*t, old_text, new_text ? new_text : "");
}

namespace {

// A lead byte directly before the terminator counts as one byte; a step of two would jump over the
// end of the string.
size_t charLength(const char* t) { return static_cast<unsigned char>(*t) > 0xE0 && t[1] ? 2 : 1; }

} // namespace

const char* QD_StringPosition(const char* text, const char* part) {
    if (!text || !part || !*part) return nullptr;
    const size_t n = std::strlen(part);
    for (const char* t = text; *t; t += charLength(t))
        if (std::strncmp(t, part, n) == 0) return t;
    return nullptr;
}

int CountMatches(const char* text, const char* part) {
    int count = 0;
    const size_t n = part ? std::strlen(part) : 0;
    // Continuing at the end of the match keeps matches apart: "aa" in "aaaa" counts 2.
    for (const char* at = QD_StringPosition(text, part); at; at = QD_StringPosition(at + n, part)) ++count;
    return count;
}

int QD_StringReplace(char* destination, const char* source, const char* old_text, const char* new_text) {
    const size_t oldLength = std::strlen(old_text);
    const size_t newLength = std::strlen(new_text);
    char* out = destination;
    const char* from = source;
    // In place this works only while the new text is not longer than the old: out then never
    // passes from, and the part still to be searched is untouched.
    for (const char* at = QD_StringPosition(from, old_text); at; at = QD_StringPosition(from, old_text)) {
        std::memmove(out, from, static_cast<size_t>(at - from));
        out += at - from;
        std::memcpy(out, new_text, newLength);
        out += newLength;
        from = at + oldLength;
    }
    std::memmove(out, from, std::strlen(from) + 1);
    return 0;
}

char* replace_string(char* text, const char* old_text, const char* new_text, void* (*allocate)(size_t),
                     void (*release)(void*)) {
    if (!text || !old_text || !*old_text || !new_text) return text;
    const size_t oldLength = std::strlen(old_text);
    const size_t newLength = std::strlen(new_text);
    if (newLength <= oldLength) {
        QD_StringReplace(text, text, old_text, new_text);
        return text;
    }
    const int count = CountMatches(text, old_text);
    if (!count) return text;
    // For "abab" with "b" to "xyz" this asks for 4 + 2*2 + 1 = 9 bytes: eight characters and the
    // terminator.
    auto* out = static_cast<char*>(allocate(std::strlen(text) + static_cast<size_t>(count) * (newLength - oldLength) + 1));
    // When allocation fails the caller gets its old text back, unchanged and not released.
    if (!out) return text;
    QD_StringReplace(out, text, old_text, new_text);
    release(text);
    return out;
}

char* QD_replace_string(char* text, const char* old_text, const char* new_text) {
    return replace_string(text, old_text, new_text, std::malloc, std::free);
}

char* QD_input_escape_string(const char* text) {
    std::string out;
    // Whole-character steps keep a second byte that equals a backslash or quote from being
    // escaped.
    for (const char* t = text ? text : ""; *t; t += charLength(t)) {
        if (*t == '\\' || *t == '"') out += '\\';
        out.append(t, charLength(t));
    }
    auto* copy = static_cast<char*>(std::malloc(out.size() + 1));
    if (copy) std::memcpy(copy, out.c_str(), out.size() + 1);
    return copy;
}
