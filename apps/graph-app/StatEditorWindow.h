// The graph editor as the statistics application shows it (module type
// 208, opened with 3204): the graph functions with a smaller toolbar and
// menu, whose draw command draws the statistical graphs with them.
#pragma once

#include "apps/graph-app/GraphEditorWindow.h"

class StatEditorWindow : public GraphEditorWindow {
public:
    StatEditorWindow(const KitRect& rect, QDModuleWindow* owner, QDDocument* document, QDMainFrame* frame);

    unsigned short Message(const KitMessage& m) override;
    void AddUI() override;
    KitMenuDescriptionML* GetMenuDescriptionML() override;
};
