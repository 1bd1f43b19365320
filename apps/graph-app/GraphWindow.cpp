#include "apps/graph-app/GraphWindow.h"

#include "apps/graph-app/GraphBitmapWindow.h"
#include "apps/graph/GraphDraw.h"
#include "toolkit/kit/KitGlobals.h"

GraphWindow::GraphWindow(KitRect rect, QDMainFrame* frame, bool statistics)
    : QDModuleWindow(rect, nullptr, nullptr, frame) {
    type = kModuleType;
    KitRect area = clientRect;
    area.bottom = static_cast<short>(area.bottom - kEntryLineHeight);
    bitmapWindow = new GraphBitmapWindow(area, 1);
    fullHeight = FullHeightFor(rect);
    statisticsOnly = statistics ? 1 : 0;
    Add(bitmapWindow, 0);
    drawEngine = new GraphDraw(this);
    penMode = statisticsOnly ? 0 : 1;
}

GraphWindow::~GraphWindow() {
    // The engine reaches into the bitmap window, which goes with the children.
    delete drawEngine;
    drawEngine = nullptr;
}

int GraphWindow::FullHeightFor(const KitRect& r) {
    return r.bottom - r.top + 1 >= (KIT_VIRTUAL_YSIZE - 107) / 2 + 69 ? 1 : 0;
}

void GraphWindow::Resize(KitRect r) {
    QDModuleWindow::Resize(r);
    fullHeight = FullHeightFor(r);
}

bool GraphWindow::IsStatGraph() const {
    const unsigned c = lastCommand;
    if (c == 3189 || (c >= 3200 && c <= 3204) || (c >= 3207 && c <= 3211) || (c >= 3091 && c <= 3096))
        return true;
    return windowKind == 3002 || statisticsOnly || statGraph;
}

void GraphWindow::AddPrompt_Shiki(const char* text, unsigned short colour) {
    formulaLine[0] = QDString(text ? text : "");
    formulaColour[0] = colour;
    promptShown = 1;
    if (formulaLines < 1) formulaLines = 1;
}

void GraphWindow::AddPrompt_Shiki2(const char* text, unsigned short colour) {
    formulaLine[1] = QDString(text ? text : "");
    formulaColour[1] = colour;
    secondPromptShown = 1;
    formulaLines = 2;
}

void GraphWindow::RemoveFormulaPrompts() {
    formulaLine[0] = QDString();
    formulaLine[1] = QDString();
    formulaLines = 0;
    promptShown = 0;
    secondPromptShown = 0;
}
