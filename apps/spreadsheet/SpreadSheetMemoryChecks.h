// The sheet's memory checks before a change: a block of 56320 bytes must be
// to be had, so that a change never stops halfway for want of memory.
#pragma once

// Shows the memory error when the block cannot be had.
bool SpreadSheetMemoryCheckAndError();
// As above; a failure also drops the frame's undo step and clipboard, which
// a clear about to run would otherwise have to share the memory with.
bool SpreadSheetMemoryCheckAndFree();
// Silent; a failure releases every pointer capture.
bool SpreadSheetMemoryCheck();
