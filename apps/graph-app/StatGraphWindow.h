// The graph window of statistical graphs (window kind 3002, module type
// 204): draws the StatGraphs of the "STATSYS" settings, or a set of
// descriptions it was handed with 3209 and keeps for every redraw, and
// offers the statistics calculations and settings in its menus.
#pragma once

#include "apps/graph-app/GraphWindow.h"

class QDMultiButton;
class QDToggleButton;
class StatGraphData;

// Where the statistics application's dialogs and result display plug in;
// until it fills them the calculation and settings dialogs answer Cancel
// (1003) and the results are not shown.
struct StatGraphWindowHooks {
    // The calculation dialog for a calculation type (1-14): 1002 when the
    // calculation ran, 1003 after Cancel or an error.
    unsigned short (*runCalculation)(int type) = [](int) -> unsigned short { return 1003; };
    // The StatGraph settings dialog: 1002 on OK.
    unsigned short (*runGraphSettings)() = []() -> unsigned short { return 1003; };
    // The result window showing the last calculation, of the type given.
    void (*showResults)(int calcType) = [](int) {};
};
StatGraphWindowHooks& statGraphWindowHooks();

class StatGraphWindow : public GraphWindow {
public:
    static constexpr int kWindowKind = 3002;

    StatGraphWindow(KitRect rect, QDMainFrame* frame);
    ~StatGraphWindow() override;

    unsigned short Message(const KitMessage& m) override;
    KitStatusBar* CreateStatusBar() override;
    void AddUI() override;
    void OnAddToFrame() override;
    KitMenuDescriptionML* GetMenuDescriptionML() override;
    void UpdateMenu() override;
    void UpdateStatus() override;

    // Takes the set over as the retained data (the old one is freed).
    void SetRetainedData(StatGraphData** set);
    StatGraphData** RetainedData() const { return retained; }

    QDToggleButton* panButton = nullptr;
    QDMultiButton* windowModeButton = nullptr;

private:
    void FreeRetained();
    void FollowWindowMode();
    // Posts a command to this window while it is the active one.
    void RequestRedraw();
    unsigned short Redraw(unsigned short code, const KitMessage& m);

    StatGraphData** retained = nullptr;
};
