#include "apps/main/CleanupMathString.h"

// The display parser that normalises expressions comes with the Main
// application; until then every text stays as it was written.
bool CleanupMathString(QDString&) { return false; }
