// The physics add-in's first window (module type 247): its name and two
// buttons, the periodic table and the fundamental physical constants.
#pragma once

#include "toolkit/widgets/QDModuleWindow.h"

class QuarkelTopModuleWindow : public QDModuleWindow {
public:
    QuarkelTopModuleWindow(KitRect rect, QDMainFrame* frame);

    unsigned short Message(const KitMessage& m) override;
    void AddUI() override;

    // Opens the periodic table (with the detail beside it) or the
    // constants over the frame's application area.
    void OpenTable();
    void OpenConstants();

private:
    short rotating = 0;
};

// The launcher's start of the add-in: the frame's first window.
QDModuleWindow* CreateQuarkelTopWindow(const KitRect& r, QDMainFrame* frame);
