// The part the variable manager's two screens share: a column of lines
// over a longer list, scrolled by the arrow keys on its first and last line.
#pragma once

#include "mathedit/windows/QDDialog.h"

class ValLineControl;

class ValLineScreen : public QDDialog {
public:
    enum : int { MaxLines = 14, LineHeight = 24 };
    using QDDialog::QDDialog;

    // The list built again and shown in the lines.
    virtual void ReSetData() = 0;

    int listedCount = 0;
    int firstVisible = 0;
    int visibleLines = 0;
    ValLineControl* lines[MaxLines] = {};

protected:
    // The line of that id (1 for the top line), null past the shown ones.
    ValLineControl* LineOf(unsigned short lineId);
    // Up and down on a line move the cursor line, scrolling at the ends;
    // false when the focus is on no line.
    bool LineKey(unsigned short key);
    // The list scrolled to start at entry first, the cursor on line lineId.
    void ScrollTo(int first, int lineId);
    // Whether a line shows an entry of the list.
    virtual bool Listed(const ValLineControl& line) const = 0;

    // Set while the cursor line moves, so that the focus the old line
    // loses does not take the cursor off every entry meanwhile.
    bool maskFocusLost = false;
};
