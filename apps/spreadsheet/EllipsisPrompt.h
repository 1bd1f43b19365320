// Static texts that end with an ellipsis where they would run past their
// field: the grid's cells and the status bars of the sheet and chart windows.
#pragma once

#include "toolkit/kit/KitPrompt.h"
#include "toolkit/widgets/KitStatusBar.h"

class EllipsisPrompt : public KitPrompt {
public:
    using KitPrompt::KitPrompt;
    void Draw() override;
    // Draws text from at, cut at the right edge of thing's client area with
    // the ellipsis character there. Nothing for no thing or no text.
    static void DrawTextEllipsis(KitThing* thing, KitPoint at, char* text, KitColor colour, KitFont* font);
};

class EllipsisStatusBarPrompt : public EllipsisPrompt {
public:
    using EllipsisPrompt::EllipsisPrompt;
    void Draw() override;
};

class EllipsisKitStatusBar : public KitStatusBar {
public:
    KitPrompt* AddTextField(short width, unsigned short id, const char* text) override;
};
