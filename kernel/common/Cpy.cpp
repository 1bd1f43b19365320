#include "kernel/common/Cpy.h"

#include <cstring>

// memmove: a value copied onto itself stays as it was.
void cpy(const obcd* src, obcd* dst) { std::memmove(dst->b, src->b, sizeof dst->b); }
