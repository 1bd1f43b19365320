// The toolkit's message box: a framed window with an optional title and
// icon, a message or two text areas, and a row of standard buttons. Run
// modally it answers the id of the button that ended it; shown modeless it
// tells its owner (message 37, data the button's signal) and destroys
// itself. Layouts are designed for the 320 x 528 screen and moved by
// ((W - 320) / 2, (H - 528) / 2) on a larger upright screen; the sideways
// rules apply on the sideways display.
#pragma once

#include "toolkit/kit/KitActionKeys.h"
#include "toolkit/kit/KitTextThing.h"
#include "toolkit/kit/KitWindow.h"

class KitTitle;
class KitTextBox;
struct KitBitmap;

// The layouts of the three-text constructors; any other value adds no text
// areas. MessageWindowPlain is the error layout's older name.
enum MessageWindowTypeEnum { MessageWindowError = 0, MessageWindowPlain = 0, MessageWindowTwoSection = 1 };

class KitMessageWindow : public KitWindow, public KitTextThing {
public:
    enum : unsigned short {
        // The result report of a modeless window to its owner.
        MsgMessageWindowResult = 37,
    };
    enum : unsigned short {
        ButtonSet = 0x01,
        ButtonInput = 0x02,
        ButtonCopy = 0x04,
        ButtonExe = 0x08,
        ButtonGoto = 0x10,
        ButtonEsc = 0x20,
    };

    // A window in rect.
    KitMessageWindow(const KitRect& rect, const char* title, const char* message, unsigned short style,
                     unsigned short buttons, KitBitmap* icon, KitThing* owner);
    // Sized to the title, the message and the buttons, 315 pixels wide;
    // centred on the owner, else with its bottom at 280.
    KitMessageWindow(const char* title, const char* message, unsigned short style, unsigned short buttons,
                     KitBitmap* icon, KitThing* owner);
    // The error or two-section layout; spare has no effect.
    KitMessageWindow(const char* title, const char* text1, const char* text2, unsigned short style,
                     unsigned short buttons, KitBitmap* icon, unsigned short spare, MessageWindowTypeEnum layout);
    // The same with the style of the second text's box; the client area is
    // the whole window.
    KitMessageWindow(const char* title, const char* text1, const char* text2, unsigned short style,
                     unsigned short buttons, KitBitmap* icon, unsigned short spare, MessageWindowTypeEnum layout,
                     unsigned short text2Style);
    ~KitMessageWindow() override;

    unsigned short Message(const KitMessage& m) override;
    void Draw() override;
    unsigned short ExecuteFlush(bool flush, bool destroyAfter) override;
    unsigned short ExecuteDispatch(KitMessage& m) override;
    void DrawFrame(int fill) override;

    void AddButtons();
    void CalcButtonWidth();
    void SetPlainTitle();
    void DrawBk(const KitRect& r);
    void MakeErrorWindow();
    void MakeTwoSectionWindow();
    // The offset of the design screen on the present one: (0, 0) on the
    // sideways display.
    static KitPoint ScreenOffset();

    KitTitle* title = nullptr;
    KitThing* owner = nullptr;
    KitBitmap* icon = nullptr;
    short buttonHeight = 0;
    short buttonWidth = 0;
    short messageWidth = 0;
    const char* text1 = nullptr;
    const char* text2 = nullptr;
    short text2Width = 0;
    short text1Height = 0;
    short text2Height = 0;
    unsigned short buttons = 0;
    KitActionKeys keys;
    unsigned short text2Style = 0x0441;
    // The text areas of the layouts (children), null when absent.
    KitTextBox* text1Box = nullptr;
    KitTextBox* text2Box = nullptr;
    // The message of the windows without a layout, wrapped into lines
    // inside the window (a child); null while it is drawn as one line.
    KitTextBox* messageBox = nullptr;

private:
    void AddTitle(const char* text);
    KitTextBox* AddTextBox(KitRect r, unsigned short boxStyle, const char* text);
    void MakeLayout(MessageWindowTypeEnum layout);
    void PlaceAtBottom();
    // Whether the message is drawn as one line: it has no line break, no
    // icon stands beside it and it fits across the client.
    bool MessageOnOneLine() const;
    // The message's lines wrapped to the width of the client's text area,
    // and their height.
    int MessageLineCount(short* lineHeight);
    // Puts the message into a wrapping text box from top to bottom, between
    // the margins (and right of the icon); it scrolls when the lines need
    // more room.
    void AddMessageBox(short top, short bottom);
    short MessageLeft() const;
    short MessageRight() const;
};
