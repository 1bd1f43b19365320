// The graph window of the sequence application (window kind 3000, module
// type 204): a graph window whose toolbar opens the sequence tables, the
// sequence editor and the calculation window.
#pragma once

#include "apps/graph-app/GraphWindow.h"

class QDDropDownButton;

class SequenceGraphWindow : public GraphWindow {
public:
    static constexpr int kWindowKind = 3000;

    SequenceGraphWindow(KitRect rect, QDMainFrame* frame);

    unsigned short Message(const KitMessage& m) override;
    void OnGetFocus() override;
    void AddUI() override;
    KitMenuDescriptionML* GetMenuDescriptionML() override;

    // The sequence-table button, none until the toolbar is built.
    QDDropDownButton* tableButton = nullptr;

private:
    // The button shows the table of the sequence table flag.
    void FollowTable();
};
