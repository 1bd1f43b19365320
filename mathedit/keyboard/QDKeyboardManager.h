// The soft keypad as a notebook: a column of tabs, one per keyboard page,
// beside the keyboard of the selected page. It draws no frame of its own,
// stays in front of its siblings and tells the keypad access point when it
// goes.
#pragma once

#include "toolkit/widgets/QDCKeyboadNotebook.h"

class QDKeyboardManager : public QDCKeyboadNotebook {
public:
    explicit QDKeyboardManager(KitRect rect);
    ~QDKeyboardManager() override;

    void Draw() override;
    // The keypad's rectangle around an application rectangle.
    static KitRect GetMyRectFromAppRect(KitRect r);
    // Queues the message to the focused widget; nothing without one.
    static void ForwardMessageToCurrentThing(KitMessage& m);
    // Cut, copy and paste keys in a row at the top right.
    void AddEditButtons();
};
