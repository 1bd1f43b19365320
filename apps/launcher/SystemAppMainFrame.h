// The application frame of SYSTEM: the frame holds the System
// application's module window (apps/system/sysapp/SystemAppFrame.h), whose
// menu is the whole menu bar.
#pragma once

#include "apps/launcher/AppFrame.h"

class KitPresentationManager;
class SystemAppFrame;

class SystemAppMainFrame : public AppFrame {
public:
    explicit SystemAppMainFrame(const KitRect& rect);
    // The module window's menu is the whole menu bar.
    KitMenuDescriptionML* GetMenuDescriptionML() override { return nullptr; }
    SystemAppFrame* Module() const { return module; }

private:
    SystemAppFrame* module = nullptr;
};

// The launcher's start of SYSTEM.
void StartSystemApplication(KitPresentationManager* pm);
