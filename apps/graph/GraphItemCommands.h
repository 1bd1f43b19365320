// Which graph items a trace, G-Solve or sketch command can work on, and the
// mark of a found point. The engine's members pass the current point
// record's command code and item indices.
#pragma once

#include <cstdint>

class GraphFunction;

// True when an item of this kind is offered to the command: it has a bit of
// the command's required set and none of its excluded set; auxiliary items
// never are.
bool GraphItemOffered(uint32_t kind, int command);
// The items of the list offered to the command.
int CountEffectiveItems(GraphFunction* const* items, int count, int command);
// Mark of a found point: 2 (open) for a strict inequality, else 1
// (closed). first and second are the picked items of Intersection (3064),
// item the point's own item; indices outside the list count as 1.
int GraphFoundPointMark(GraphFunction* const* items, int count, int command, int first, int second, int item,
                        int orEqualAsClosed);
