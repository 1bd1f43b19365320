// "Draw Shade": a lower and an upper function, the two ends of an x range,
// and the style and colour of the shading. GetData builds the command's
// argument: "{" f1 "," f2 "}" "|" a "<x" "<" b, pieces left out for empty
// fields. Nothing is checked here; the caller converts and draws.
#pragma once

#include "core/QDString.h"
#include "mathedit/windows/QDDialog.h"

class KitString;
class KitTextButton;

class DrawShadePopUp : public QDDialog {
public:
    static constexpr unsigned short kLowerId = 800;
    static constexpr unsigned short kUpperId = 801;
    static constexpr unsigned short kMinId = 802;
    static constexpr unsigned short kMaxId = 803;
    static constexpr unsigned short kStyleId = 550;

    DrawShadePopUp(const QDString& lowerFunc, const QDString& upperFunc, const QDString& xMin, const QDString& xMax,
                   int type, unsigned short colour);
    unsigned short Message(const KitMessage& m) override;
    QDString GetData(int* type, unsigned short* colour, QDString* lowerFunc, QDString* upperFunc, QDString* xMin,
                     QDString* xMax);

    // Lower function, upper function, x min, x max.
    KitString* fields[4] = {};
    int8_t lineType = 0;
    unsigned short colour = 0;
};

// The argument text from the four field texts; an out-text is written only
// for a part that counts.
QDString DrawShadeText(const char* lower, const char* upper, const char* xMin, const char* xMax, QDString* lowerOut,
                       QDString* upperOut, QDString* xMinOut, QDString* xMaxOut);
