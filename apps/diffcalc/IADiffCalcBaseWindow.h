// The base of the pages the application's notebook shows: the test the
// notebook asks before it leaves a page, and the view-window services the
// pages share.
#pragma once

#include "apps/graph/ViewWindow.h"
#include "numbers/obcd.h"
#include "toolkit/widgets/QDWindow.h"

class IADiffCalcBaseWindow : public QDWindow {
public:
    IADiffCalcBaseWindow(const KitRect& rect, unsigned short style) : QDWindow(rect, style) {}

    // Whether the page may be left; a page that may not fills the error
    // for ErrFunction. The base leaves the error alone.
    virtual bool IsComplete(short* error) {
        (void)error;
        return complete;
    }
    // A page marks its faulty entry for the error; the base has none.
    virtual void ErrFunction(short error) { (void)error; }
    // With the show-message flag set, "ERROR!" and the window's answer;
    // otherwise nothing is shown and the answer is 0.
    virtual int ShowNoCompleteMessage();

    void SetShowMessageStatus(bool on) { showMessage = on; }
    bool GetShowMessageStatus() const { return showMessage; }

    static void InitViewWinValue();
    static int LoadViewWinValue(_ViewWindow& w);
    // Whether xmin <= x <= xmax of the stored view window.
    static int IsViewWinRange(const obcd& x);

protected:
    bool complete = true;
    bool showMessage = false;
};
