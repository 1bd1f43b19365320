// A launcher icon: the application's picture in a normal and a pressed
// look with its name under it in one or two lines. A tap starts the
// application; a slide hands the gesture to the page strip.
#pragma once

#include "toolkit/kit/KitBitmapButton.h"

struct QDMultiButtonDescription;

class QDNamedBitmapButton : public KitBitmapButton {
public:
    QDNamedBitmapButton(KitRect& nameRect, int appIndex, int promptId, KitRect& cell,
                        const QDMultiButtonDescription* pair, short quarkelPresent);
    ~QDNamedBitmapButton() override;

    unsigned short Message(const KitMessage& m) override;
    void Draw() override;
    // The name moves with the picture (the launcher's layout after a turn).
    void ParentShift(short dx, short dy) override;
    // Draws the icon onto canvas shifted right by dx (the strip's offset).
    void DrawAt(KitThing* canvas, short dx);

    void SetIndex(int i);
    int Index() const { return index; }
    void SetAnalyticsName(const char* name);
    const char* AnalyticsName() const { return analyticsName; }

    int AppIndex() const { return appIndex; }
    int PromptId() const { return promptId; }
    int LineCount() const { return lines; }
    const char* Line(int i) const { return text[i]; }
    const KitRect& LineRect(int i) const { return lineRect[i]; }

private:
    void HandToPageWindow(const KitMessage& m);

    const QDMultiButtonDescription* pair;
    int appIndex;
    int promptId;
    int index = 0;
    int lines = 0;
    char text[2][64] = {};
    KitRect lineRect[2];
    unsigned short textColour = 0x5ACB;
    int nameShadow = 0;
    char* analyticsName = nullptr;
};
