/*
 * Walks an expression tree in the CAS heap and rewrites its string leaves in place. A leaf whose
 * text changes gets a new heap block and its old one is freed; the shape of the tree stays as it
 * was.
 */
#include "apps/main/ReplaceString.h"

#include <cstring>
#include <string>

#include "cas/kernel/AlgebraSystem.h"
#include "cas/kernel/CasHeap.h"
#include "cas/kernel/Nodes.h"

namespace {

void replstr_walk(alg_expr_node* t, const std::string& from, const std::string& to) {
    if (!t || t->tag == TAG_INTEGER || t->tag == TAG_REAL || t->tag == TAG_SYMBOL) return;
    if (t->tag == TAG_STRING) {
        const char* text = alg_string_of(t);
        if (!text) return;
        std::string s(text);
        bool changed = false;
        // The search resumes behind the inserted text, so "a" to "aa" turns "aba" into "aabaa" and
        // ends.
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
    // An empty old_text would match at every position, and the walk's loop would not end.
    if (!t || !old_text || !*old_text) return;
    replstr_walk(*t, old_text, new_text ? new_text : "");
}
