// The stand-in for an application's module window until that application's
// own windows are built: its application's name and module type on the
// application's colour, a mark where the pen last touched and a box in the
// colour of the last key code, so that input visibly arrives.
#pragma once

#include <cstdint>

#include "toolkit/kit/KitWindow.h"

class PlainModuleWindow : public KitWindow {
public:
    // The thing type by which frames find their stand-in windows.
    static constexpr unsigned char kThingType = 160;

    PlainModuleWindow(const KitRect& r, int app, unsigned short moduleType);

    unsigned short Message(const KitMessage& m) override;
    void Draw() override;

    int App() const { return app; }
    unsigned short ModuleType() const { return moduleType; }
    // The messages of the frame's own kinds (slider removal, forwarded menu
    // commands) that reached this window, newest last; kept small.
    unsigned short LastFrameMessage() const { return lastFrameMessage; }

private:
    KitRect KeyBoxRect() const;
    KitRect MarkRect() const;
    void Refresh(const KitRect& r);

    int app;
    unsigned short moduleType;
    unsigned short lastKey = 0xFFFF;
    unsigned short lastFrameMessage = 0;
    KitPoint penMark;
    bool hasPenMark = false;
};

// The background colour of application n's stand-in window.
uint16_t PlainApplicationColour(int n);
