// The backlight-brightness popup: levels 1-13 stepped by two arrows, an
// "Initial" button for level 7 and Set; leaving without Set puts back the
// level it found. The desktop display keeps no level (it always reports 7),
// so there the arrows show 8 and 6 however often they are pressed.
#pragma once

#include "toolkit/kit/KitDialog.h"
#include "toolkit/kit/KitSignal.h"

class KitTextBox;
struct KitBitmap;

class ContrastPopup : public KitDialog {
public:
    enum : unsigned short { BrighterId = 100, DimmerId = 101, InitialId = 110, SetId = 1002 };
    enum : unsigned short {
        MsgBrighter = SignalType(BrighterId, 8), // 1736
        MsgDimmer = SignalType(DimmerId, 8),     // 1752
        MsgInitial = SignalType(InitialId, 8),   // 1896
    };

    explicit ContrastPopup(bool startSequence);
    unsigned short Message(const KitMessage& m) override;
    void Draw() override;
    // Sets the display contrast for 26-50; other values change nothing.
    static void SetContrast(int contrast);

    bool startSequence = false;
    KitTextBox* valueBox = nullptr;
    int brightnessAtStart = 0;
    char levelShown[16] = {};

private:
    void ShowLevel(int level);
    short BarLeft() const;
};

// The popup's pictures.
const KitBitmap* gbContrastBarBackBitmap();
const KitBitmap* gbContrastBarBitmap();
const KitBitmap* gbleftBitmap();
const KitBitmap* gbrightBitmap();
