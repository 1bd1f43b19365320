#include "numbers/CalRounding.h"

#include "numbers/CalFrame.h"
#include "numbers/Primitives.h"

int Cal_cmpint_OBC(obcd* x) {
    if (calframe::classOf(x) != CNUM)
        return 1;
    obcd2 w;
    ext(x, &w);
    frac(&w);
    return compzs(&w) == REQ ? 0 : 1;
}
