/*
 * Defines the single state object behind the header's reference names.
 */
#include "apps/graph/GraphEngineState.h"

GraphEngineState gGraphEngine;
