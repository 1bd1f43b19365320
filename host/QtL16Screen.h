// The host's hooks around the calculator's frame buffer: taking and
// releasing the hand-over at the outermost draw pass, and whether the
// desktop clipboard window is active. The desktop screen overrides them.
#pragma once

class QtL16Screen {
public:
    virtual ~QtL16Screen();
    virtual void BeginDraw_Get() {}
    virtual void EndDraw_Release() {}
    virtual int IsClipboardWindow() { return 0; }
};
