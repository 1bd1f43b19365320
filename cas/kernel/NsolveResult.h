// The numeric solver's note: 1 after it produced the roots of an equation,
// so that the entry line can warn that more solutions may exist. The
// solver sets it; the entry line clears it before every evaluation.
#pragma once

int& nsolve_result();
