// The interactive-document application's frame and start: the frame shows
// the eZettel window (and, beside it, the window of an open strip), offers
// the application menu and passes the frame commands on that concern the
// worksheet.
#pragma once

#include "toolkit/widgets/QDMainFrame.h"

class KitPresentationManager;

class EZettelApp : public QDMainFrame {
public:
    // Commands the frame handles itself.
    enum : unsigned short {
        MsgRemoveSliders = 71,
        MsgCloseSlider = 72,
        MsgUndo = 3846,
        MsgUndoKey = 61672,
        MsgClearCommand = 30744, // command 1913
        MsgFileNew = 16760,
    };
    static constexpr unsigned char kPicturePlotModule = 244;

    explicit EZettelApp(const KitRect& rect);

    unsigned short Message(const KitMessage& m) override;
    KitMenuDescriptionML* GetMenuDescriptionML() override;
    // Sends the window message 72 (close the slider); 1, or 0 without one.
    static int DestroySlider(QDModuleWindow* window);
};

// The application table's start of the interactive-document application:
// the frame over the whole screen with a new worksheet in its window.
void KitAppInitialize_EZET(KitPresentationManager* pm);
