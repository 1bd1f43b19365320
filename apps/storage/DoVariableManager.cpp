#include "apps/storage/DoVariableManager.h"

// The variable manager's window comes with the storage manager; until then
// there is nothing to show.
int DoVariableManager() { return 0; }
