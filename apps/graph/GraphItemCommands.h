// Which graph items a trace, G-Solve or sketch command can work on, and the
// mark of a found point. The engine's members pass the current point
// record's command code and item indices.
#pragma once

#include <cstdint>

class GraphFunction;

// What a command admits: an item whose kind shares a bit with accept and
// none with reject. Every drawn item has a kind bit, so kGraphEveryItem
// admits them all.
constexpr uint32_t kGraphEveryItem = 0xFFFFFFFFu;
struct GraphCommandMasks {
    uint32_t accept;
    uint32_t reject;
};
GraphCommandMasks GraphAdmissionMasks(int command);
bool GraphItemAdmitted(uint32_t kind, const GraphCommandMasks& masks);

// True when an item of this kind counts for the command: admitted, and not
// auxiliary (an auxiliary item is stepped over, never counted).
bool GraphItemOffered(uint32_t kind, int command);
// The items of the list offered to the command.
int CountEffectiveItems(GraphFunction* const* items, int count, int command);
// Mark of a found point: 2 (open) for a strict inequality, else 1
// (closed). first and second are the picked items of Intersection (3064),
// item the point's own item; indices outside the list count as 1.
int GraphFoundPointMark(GraphFunction* const* items, int count, int command, int first, int second, int item,
                        int orEqualAsClosed);
