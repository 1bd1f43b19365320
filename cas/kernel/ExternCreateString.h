// Text cells handed to the CAS as string leaves.
#pragma once

struct alg_expr_node;

// A caller-owned string leaf (from malloc) holding a copy of text (an empty
// text is held as no text); null when memory runs out.
alg_expr_node* extern_create_string(const char* text);
