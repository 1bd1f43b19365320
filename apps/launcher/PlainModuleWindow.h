// The plain window for a module type or code that no window class answers
// (every application's own windows are built): its application's name and
// window code on the
// application's colour, a mark where the pen last touched and a box in the
// colour of the last key code, so that input visibly arrives.
#pragma once

#include <cstdint>

#include "toolkit/widgets/QDModuleWindow.h"

class PlainModuleWindow : public QDModuleWindow {
public:
    // code: the module type or window command code it stands for.
    PlainModuleWindow(const KitRect& r, QDMainFrame* frame, int app, unsigned short code);

    unsigned short Message(const KitMessage& m) override;
    void Draw() override;

    int App() const { return app; }
    unsigned short Code() const { return code; }
    // The last message of the frames' own kinds (slider removal, forwarded
    // menu commands) that reached this window.
    unsigned short LastFrameMessage() const { return lastFrameMessage; }

private:
    KitRect KeyBoxRect() const;
    KitRect MarkRect() const;
    void Refresh(const KitRect& r);

    int app;
    unsigned short code;
    unsigned short lastKey = 0xFFFF;
    unsigned short lastFrameMessage = 0;
    KitPoint penMark;
    bool hasPenMark = false;
};

// The background colour of application n's plain window.
uint16_t PlainApplicationColour(int n);
