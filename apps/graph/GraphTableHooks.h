// What the graph engine and the graph window ask of the tables: the
// automatic view window, the cursor of the summary table beside a linked
// trace and the derivative columns of the table shown. Their bodies live
// with the table application, which fills this table when the program
// loads, so that the graph needs nothing of it; an empty entry answers as
// when no table is there.
#pragma once

class KitThing;
struct obcd;

struct GraphTableHooks {
    // AutoZoom (apps/table/AutoZoom.h): 0 when the view window was derived
    // and stored, 1 when it was left alone.
    int (*AutoZoom)(KitThing* window, const char* text) = nullptr;
    // When source is the summary table: true, with the x of its cursor.
    bool (*SummaryCursorX)(const KitThing* source, obcd& x) = nullptr;
    // CheckTableDerivativeDraw (apps/table/TableGraphQueries.h).
    bool (*CheckTableDerivativeDraw)() = nullptr;
};

GraphTableHooks& graphTableHooks();

// Through the table: 1, false and false when the entry is empty.
int GraphAutoZoom(KitThing* window, const char* text);
bool GraphSummaryCursorX(const KitThing* source, obcd& x);
bool GraphTableDerivativeShown();
