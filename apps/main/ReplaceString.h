// Text replacement inside the string leaves of a CAS tree.
#pragma once

struct alg_expr_node;

// Every occurrence of old_text in the string leaves of *t replaced by
// new_text (texts re-made in the CAS heap).
void alg_replace_string(alg_expr_node** t, const char* old_text, const char* new_text);
