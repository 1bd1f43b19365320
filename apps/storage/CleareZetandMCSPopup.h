// The "Reset" popup a replacing restore shows while it deletes every
// eZettel document and resets main memory: the work is done once, when
// the popup first gains the focus (or when its runner asks, should the
// focus never reach it).
#pragma once

#include "mathedit/windows/QDDialog.h"

class CleareZetandMCSPopup : public QDDialog {
public:
    explicit CleareZetandMCSPopup(int dummyMenu);
    unsigned short Message(const KitMessage& m) override;
    void DoWork();

    int dummyMenu;
    bool pending = true;
};

// The clearing itself: every eZettel folder of the flash image with its
// documents, then main memory.
void ClearDocumentsAndMainMemory();
