// Screen copies into the chosen presentation: while set-up flag 46 is on,
// the host's screen-capture command adds the screen as the next page
// ("P" + number, type 77) of the presentation named by "PreFilNo".
#pragma once

#include "runtime/SystemState.h"

// With flag 46 on, GetPrefil's result; otherwise 0.
int LinkHardIcon();
// The same for the desktop thread while it holds the calculator: no modal
// window can run there, so an error window is left open for the calculator
// to run when it goes on.
int LinkHardIconFromDesktop();
// Adds one page: 0 with the presentation's and the page's names copied out
// (8 bytes each, either pointer may be null), 1 when nothing was added.
// Errors are shown in the error window.
int GetPrefil(char* folderOut, char* pageOut, int blank);
// Captures the screen above the bottom 30 rows into the page file (blank:
// an empty white page); the stream's error code, 0 on success.
int GetPreBitMapV3(char* folder, char* page, int blank);
int GetPreBitMap(char* folder, char* page, int blank);

// The pause after a page is added (half a second), for the presentation
// window to catch up; tests put a wait of no time in its place. Answers the
// previous one; null puts the real wait back.
SystemWaitFunction SetPageCaptureWait(SystemWaitFunction wait);
