// The conic operations of the draw engine. Their bodies live with the
// conics application, which fills this table when the program loads, so
// that the engine needs nothing of it; an empty entry draws and solves
// nothing.
#pragma once

class GraphDraw;
struct KitMessage;

struct GraphConicsHooks {
    // Draws the conic equation (the stored record, or the engine's
    // modification text): 0, 1 after a shown error or a break (1 then
    // through breakOut when given), or the redraw's answer.
    int (*ConicsDraw)(GraphDraw& engine, bool fromModification, int* breakOut) = nullptr;
    // The conic G-Solve: a new command (mode non-zero) or a key (mode 0):
    // 0 shown, 1 the conic did not analyse, 2 the solve ends.
    int (*ConicsSolve)(GraphDraw& engine, int mode, const KitMessage* key, unsigned short colour) = nullptr;
};

GraphConicsHooks& graphConicsHooks();

// Through the table: 1 when the entry is empty.
int GraphConicsDraw(GraphDraw& engine, bool fromModification, int* breakOut);
int GraphConicsSolve(GraphDraw& engine, int mode, const KitMessage* key, unsigned short colour);
