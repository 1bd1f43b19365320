// Puts the stored 3D view window back to its initial values, as a reset of
// the set-up does.
#pragma once

void InitialViewWin3D();
