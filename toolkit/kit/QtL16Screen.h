// The hooks around the calculator's frame buffer: taking and
// releasing the hand-over at the outermost draw pass, whether the desktop
// clipboard takes the calculator's copies, and the screen data word. The
// desktop screen overrides what it needs.
#pragma once

class QtL16Screen {
public:
    virtual ~QtL16Screen();
    virtual void BeginDraw_Get() {}
    virtual void EndDraw_Release() {}
    // The desktop clipboard always takes what the calculator copies.
    virtual int IsClipboardWindow() { return 1; }

    void SetScreenData(int data) { screenData = data; }
    int GetHWnd() const { return screenData; }
    // The desktop window sizes itself; the sizes are left as they are.
    void GetClientRectSize(int&, int&) const {}

private:
    int screenData = 0;
};
