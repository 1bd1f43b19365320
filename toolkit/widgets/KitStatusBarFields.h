// The fields of status bars: prompts drawn on the status-bar pattern, plain
// or pressable. A pressable field presses when the pen goes down on its
// text, follows the pen while it holds it, and signals 8 once on a release
// inside it, never after the pen left it. Style 0x0040 aligns the text
// left, 0x0020 right, neither centres it; style 0x0004 is a pressable
// field's pressed state.
#pragma once

#include "toolkit/kit/KitPrompt.h"

class KitStatusBarPrompt : public KitPrompt {
public:
    // The client area lies 2 pixels lower than the field.
    KitStatusBarPrompt(const KitRect& rect, const char* text, unsigned short id, unsigned short style);
    void Draw() override;

protected:
    // The field lit, as a chosen entry of a list shows: inverted, its text
    // in white, placed as Draw places it.
    void DrawLit();
};

class KitPromptButton : public KitPrompt {
public:
    enum : unsigned short { StylePressed = 0x0004 };

    KitPromptButton(const KitRect& rect, const char* text, unsigned short id, unsigned short style);
    unsigned short Message(const KitMessage& m) override;
    void Draw() override;

    // Redraws when the pressed state changes.
    void SetSelected(int on);
    bool IsPressed() const { return (style & StylePressed) != 0; }
    // The part of the client area that a pen press must hit: narrowed to
    // the text.
    KitRect HotRect();
};
