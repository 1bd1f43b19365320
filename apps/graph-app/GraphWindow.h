// The module window (type 204) in which 2D graphs are shown: it owns the
// draw engine and the bitmap window into which the engine draws, and holds
// what the drawing passes read and set on it (full-height flag, formula
// prompts, leading-cursor slot, statistics and derivative flags).
#pragma once

#include "core/QDString.h"
#include "toolkit/widgets/QDModuleWindow.h"

class GraphBitmapWindow;
class GraphDraw;
class KitMenuButton;
class QDMainFrame;

class GraphWindow : public QDModuleWindow {
public:
    static constexpr unsigned char kModuleType = 204;
    // The entry line along the bottom edge is this many rows high.
    static constexpr short kEntryLineHeight = 23;

    GraphWindow(KitRect rect, QDMainFrame* frame, bool statisticsOnly);
    ~GraphWindow() override;

    void Resize(KitRect r) override;
    // Commands, keys and toolkit messages (GraphWindowCommands.cpp): 0 when
    // handled, 1 when a drawing command failed and cleared the graph.
    unsigned short Message(const KitMessage& m) override;
    // The mode the window rests in between interactions: idle for a
    // statistics graph, waiting to pan otherwise.
    int RestingMode() const { return IsStatGraph() ? 0 : 1; }
    // Menu bar, toolbar and the menu's enabling rules (GraphWindowMenu.cpp).
    KitMenuDescriptionML* GetMenuDescriptionML() override;
    void AddUI() override;
    // Re-evaluates the menu after the draw list changed.
    virtual void UpdateMenu();
    // Enables the item of menu with message text when some drawn item has a
    // kind bit of a and none of b (two items for the intersection items).
    void UpdateMenuSub(unsigned a, unsigned b, KitMenuButton* menu, int text);
    virtual void UpdateStatus() {}
    // Redraws the stored intersection marks after a redraw.
    virtual void DrawIntersection() {}
    bool IsStatGraph() const;
    // Full height: the window is at least (H - 107) / 2 + 69 rows high.
    static int FullHeightFor(const KitRect& r);

    int firstShowPending = 1;
    int fullHeight = 0;
    KitThing* formulaPrompt = nullptr;
    KitThing* formulaPrompt2 = nullptr;
    int promptShown = 0;
    int secondPromptShown = 0;
    // The top text line that the drawing passes set.
    QDString topText;
    // Children of the coordinate box: four value fields and a further one.
    KitThing* coordFields[5] = {};
    // The selection mark shown on the bitmap window, or null.
    KitThing* selectionMark = nullptr;
    GraphBitmapWindow* bitmapWindow = nullptr;
    GraphDraw* drawEngine = nullptr;
    int penMode = 1;
    unsigned short lastCommand = 0;
    // 204 graph window, 3000 sequence, 3001 conics, 3002 statistics graph.
    int windowKind = kModuleType;
    unsigned char statisticsOnly = 0;
    unsigned char statGraph = 0;
    // 0xFF and 1 in the graph window of the derivative application.
    unsigned char windowTypeByte = 0;
    unsigned char derivative = 0;
    // The leading cursor shown, or null.
    KitThing* leadingCursor = nullptr;
    int menuUpdates = 0;
    // Set while a zoom or full redraw runs: found points survive it.
    unsigned char zoomInProgress = 0;

    // The formula lines shown over the graph while an item is drawn: text
    // (display characters) and colour of the first and second line. They
    // stand in for the prompts until the window shows them itself.
    void AddPrompt_Shiki(const char* text, unsigned short colour);
    void AddPrompt_Shiki2(const char* text, unsigned short colour);
    void RemoveFormulaPrompts();
    QDString formulaLine[2];
    unsigned short formulaColour[2] = {};
    int formulaLines = 0;
};
