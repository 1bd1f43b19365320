#include "apps/ezettel/Close_eZetMCS.h"

// Nothing is open until the interactive-document application exists.
int Close_eZetMCS() { return 0; }
