// Graph memories: one main-memory variable (type 80) that holds a snapshot
// of the 2D graph application: the hundred graph functions with their
// flags, the sheet names and the current sheet, the view window with its
// log and undefined flags, the table range and the zoom factors. Integers
// are in host order (the state file's converter turns them to device
// order); the layout:
//   0     5 x 16  sheet names (first byte 0: the sheet's default name)
//   80    132     view window
//   212   36      table start, end and step
//   248   12, 12  zoom factors x and y
//   272   4 x 4   current sheet, x-log, y-log, undefined
//   288   100 x 9 per function: main form (0 none, 1 y, 2 x, 3 r, 4 xt,
//                 5 shade), main record size, "yt" record size
//   1188  ...     the records, in function order, each main then "yt"
#pragma once

#include <cstdint>

constexpr int kGraphMemoryType = 80;
constexpr uint32_t kGraphMemoryHeaderSize = 1188;
constexpr int kGraphMemoryFunctions = 100;

// Stores the current state: 0, 47 (locked or protected), 64 (in use) or 4.
int StoGMEM(const char* folder, const char* name);
// Whether a recall fits into main memory (false for a missing variable or
// one that is no graph memory).
bool IsRclGMEM(const char* folder, const char* name);
// Recalls a graph memory: 0, 1 (break: the functions before it are
// recalled), 4 (a record could not be created: that function keeps what
// it had) or 32 (missing, not a graph memory, or a header or size that
// does not fit the variable; then nothing changes).
int RclGMEM(const char* folder, const char* name);

// The graph editor's File menu: asks for a folder and name, then saves or
// opens; an error is shown. Answers 0 or the error shown (1003 when the
// user cancelled).
int SaveGraphMemoryCommand();
int OpenGraphMemoryCommand();
