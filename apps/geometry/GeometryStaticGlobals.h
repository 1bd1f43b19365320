// Remembered display kinds of the geometry selections.
#pragma once

// Every selection kind goes back to its default display kind.
void ResetGeometryStaticGlobals();
