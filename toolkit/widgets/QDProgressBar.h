// Progress bars: a value within a range shown as a filled part, optionally
// with the value or a percentage as text. The product bar has a blue
// gradient on a framed track, with its text above the track (type 1) or at
// its right in the status-bar look (type 2).
#pragma once

#include "toolkit/kit/KitThing.h"

class KitButton;
struct KitFont;

class KitProgressBar : public KitThing {
public:
    enum : unsigned short {
        StyleShowValue = 0x0100,
        StylePressedBar = 0x0200,
        StyleSegmented = 0x0400,
        StyleVertical = 0x0800,
        StylePercent = 0x1000,
        StyleNoBorder = 0x4000,
    };

    KitProgressBar(const KitRect& rect, unsigned short style, short minimum, short maximum, short value);

    void Draw() override;

    // The filled part: the whole client area for an empty range.
    void GetButtonRect();
    // Draws only when the moving edge moved.
    void Update(short value, int redraw);
    // The value, or the percentage with "%", as shown; an empty range reads
    // as 100 %.
    void ValueText(char* out, int size) const;

    KitButton* bar = nullptr;
    KitFont* font = nullptr;
    KitRect barRect;
    short minimum = 0;
    short maximum = 0;
    short value = 0;

protected:
    // The text in colour 2, the part over the filled part in colour 3.
    void DrawSplitText(KitPoint p, const char* text);
};

class QDProgressBar : public KitProgressBar {
public:
    enum : unsigned short { TypePlain = 0, TypeTextAbove = 1, TypeStatusBar = 2 };

    QDProgressBar(const KitRect& rect, short kind, unsigned short style, short minimum, short maximum, short value);
    ~QDProgressBar() override;

    void Draw() override;
    void DrawBk(const KitRect& r);
    void DrawProgressbarBk(const KitRect& r);
};
