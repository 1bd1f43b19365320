// The child of the graph window that shows the graph. It owns the
// off-screen layers into which the graph engine and the graph operations
// draw (16-bit pixels, white 0xFFFF, graph-sized: (W - 9) by (H - 127) for
// the virtual screen size W by H), the engine's plot-point pool, the flags
// of which optional layers are shown, and the arrow buttons of the graph
// controller (while set-up flag 23 is on).
#pragma once

#include <cstdint>

#include "core/KitBitmap.h"
#include "toolkit/kit/KitBitmapButton.h"
#include "toolkit/kit/KitWindow.h"

// The graph-sized layers, by their place in the window.
enum GraphLayer : int {
    GraphLayerGraph,
    GraphLayerAxes,
    GraphLayerPattern1,
    GraphLayerPattern2,
    GraphLayerPattern3,
    GraphLayerPattern4,
    GraphLayerHighlight,
    GraphLayerBlink,
    GraphLayerShade,
    GraphLayerFill,
    GraphLayerMark,
    GraphLayerFirstMarker,
    GraphLayerLabel,
    GraphLayerSecondMarker,
    GraphLayerCount
};

// The plot-point pool: 19,200 records of four 32-bit words.
constexpr int kGraphPointPoolRecords = 19200;
constexpr int kGraphPointPoolWords = kGraphPointPoolRecords * 4;

class QDMultiButton;

class GraphBitmapWindow : public KitWindow {
public:
    // A full set holds every layer and the pool; the reduced set only the
    // graph layer and the frame strips.
    GraphBitmapWindow(const KitRect& rect, int fullSet);
    ~GraphBitmapWindow() override;

    // Composes the shown layers onto the screen, then draws the children.
    void Draw() override;
    // Hands pen and keys to the owner; in its resting pan state the owner
    // takes the zoom, axes and arrow keys as when idle. The controller
    // buttons become arrow keys.
    unsigned short Message(const KitMessage& m) override;
    void Resize(KitRect r) override;

    // Makes the controller buttons while set-up flag 23 is on, removes them
    // otherwise.
    void UpdateButton();
    void UpdateGraphControllerButton();
    // The rectangle of controller button i (up, down, left, right) for the
    // full rectangle r.
    static KitRect ButtonRect(int i, const KitRect& r);
    // Layers of a new screen size, and a ReDraw to fill them.
    void RebufferGraphs();
    // Moves the graph 24 pixels sideways in the layers the trace scrolls:
    // left for key 609, right for any other.
    void TraceScrollShift(short key);
    // The trace's key repeat speeds; the toolkit's repeat serves as it is.
    void KeyRepeatFast_() {}
    void KeyRepeatSlow_() {}

    void CreateAllBitmaps();
    void DestroyAllBitmaps();
    // Clears every layer and the frame strips to white and the point pool
    // to zero; forgets the found points unless a zoom runs.
    void ClearBitmap();
    // Clears one layer to white (a missing layer is passed over).
    void ClearLayer(int layer);

    // The layer that an engine drawing target names: 1 fill, 2 axes, 3 first
    // marker, 4 mark, 5 highlight, 6 second marker, 7 shade, anything else
    // the graph layer. Falls back to the graph layer in the reduced set.
    // The layer is handed out for drawing: see LayerDrawn.
    KitBitmap* TargetLayer(int target);
    // Whoever draws into a layer other than through TargetLayer says so
    // here: the trace's scroll then looks at the layer again rather than
    // taking it as white from an earlier look.
    void LayerDrawn(int layer);
    // Pixel (x, y) of a layer, or of the graph layer for target -1; 0xFFFF
    // outside it.
    unsigned short LayerPixel(int layer, int x, int y) const;
    // The pixels (c, r), x0 <= c < x1 and y0 <= r < y1, that the graph, the
    // axes or the fill layer draws: how much of the drawing a box covers.
    unsigned InkIn(int x0, int x1, int y0, int y1) const;

    // Shows the graph layer on the screen at the window's origin: its top
    // row, or 108 rows higher (upright) while the owner fills only half of
    // the frame.
    void DispBitmap();
    int OriginRow() const;

    // Sets one screen pixel, (x, y) relative to the full rectangle, when it
    // lies inside it: drawn at once while the engine draws into a layer.
    void PutPixel(int x, int y, unsigned short colour);

    // Graph-sized layer metrics, from the virtual screen size when the
    // layers were made.
    int LayerWidth() const { return layerWidth; }
    int LayerHeight() const { return layerHeight; }
    int LayerStride() const { return layerWidth * 2; }

    KitBitmap* layers[GraphLayerCount] = {};
    KitBitmap* background = nullptr;
    KitBitmap* leftColumn = nullptr;
    KitBitmap* rightColumn = nullptr;
    KitBitmap* topRow = nullptr;
    int32_t* pointPool = nullptr;
    unsigned char blinkActive = 0;
    int selectionCopy[4] = {};
    int fullSet = 0;
    // Set by an owner other than the 2D graph window while it fills the
    // whole height (the 3D graph window): the layers then start at the top.
    unsigned char tallOwner = 0;

    // Which optional layers are shown.
    unsigned char shadeShown = 0;
    unsigned char fillShown = 0;
    unsigned char axesShown = 0;
    unsigned char secondMarkerShown = 0;
    unsigned char foundPointsPresent = 0;
    unsigned char blinkShown = 0;
    // Where the x axis lies against the half-screen band (-1, 0, 1, 2).
    int xAxisBand = 0;
    // Up, down, left, right (ids 606-609), or null.
    QDMultiButton* buttons[4] = {};

private:
    // The layers in their order on the screen, the first drawn opaque.
    void Compose(KitPoint origin, int originRow);
    void ComposeStrips(short top);
    // The owner's answer to m, with its resting pan mode taken as idle for
    // the zoom, axes and arrow keys.
    unsigned short ToOwner(const KitMessage& m);
    int layerWidth = 0;
    int layerHeight = 0;
    // Layers a trace scroll found all white and nobody has drawn into
    // since: the next scroll passes them over without reading them.
    bool knownWhite[GraphLayerCount] = {};
};

// A bitmap button that goes on clicking while the pen rests on it (style
// bit 0x08: after 20 pointer moves, then at every move); a press moves the
// focus to the window that holds its toolbar. Repeats signal only while
// the button shows pressed (style bit 0x04).
class RepeatBitmapButton : public KitBitmapButton {
public:
    RepeatBitmapButton(KitRect& rect, KitBitmap* bitmap, unsigned short id);
    unsigned short Message(const KitMessage& m) override;

    int repeatCounter = 0;

private:
    void Repeat();
};

// The trace's key repeat speeds, for the callers outside a bitmap window.
inline void KeyRepeatFast() {}
inline void KeyRepeatSlow() {}
