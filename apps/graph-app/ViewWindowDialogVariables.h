// View windows kept in main-memory lists, for the View Window dialog's File
// menu and the program commands that store and recall view windows: a list
// of 14 reals, the 11 values followed by the x-log, y-log and undefined
// flags as the logical values true and false.
#pragma once

#include "apps/graph/ViewWindow.h"

constexpr int kViewWindowListElements = 14;

// 0, or 47 (locked or protected), 64 (in use), 4 (any other failure).
int StoreViewWindow(const char* folder, const char* name, const _ViewWindow& w, int xlog, int ylog, int undefined);
// 0, or 32 when the variable is no list of 14 reals whose last three are
// logical values, 4 when it cannot be read. Values read before a failure
// stay written into w.
int RecallViewWindow(const char* folder, const char* name, _ViewWindow& w, int& xlog, int& ylog, int& undefined);

// The checks that the View Window dialog's OK applies to a whole window:
// 84 for a value out of range, 48 for a parameter step not positive, 82 for
// a log axis with a bound not positive, 81 for a minimum not below its
// maximum, 83 for a negative scale; 0 when it may become the view window.
int CheckViewWindow(const _ViewWindow& w, int xlog, int ylog);

// Stores the current view window with its three flags.
int StoVWin(const char* folder, const char* name);
// Makes the variable's window the current view window with its flags; on
// any error (a window that fails the checks above included) nothing
// changes.
int RclVWin(const char* folder, const char* name);
