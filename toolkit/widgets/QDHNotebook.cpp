#include "toolkit/widgets/QDHNotebook.h"

#include "toolkit/widgets/KitSpinButton.h"
#include "toolkit/widgets/QDNotebookArt.h"

QDHNotebook::QDHNotebook(const KitRect& rect, unsigned short styleValue, unsigned char pages, unsigned char extra)
    : KitNotebook(rect, styleValue, pages, extra) {}

void QDHNotebook::DrawFrame(int) { QDDrawNotebookFrame(this); }

// The tab width comes from the client's width alone: texts and the extra
// width do not count.
void QDHNotebook::CalculateTabPositions() {
    InitClient();
    const int width = clientRect.Width();
    tabWidth = (short)((width - 4) / 4);
    tabHeight = 31;
    pageRect = clientRect;
    pageRect.top = (short)(clientRect.top + 32);
    visibleTabs = FitCount(width - 4, tabWidth);
    if (tabScroller) {
        Remove(tabScroller, 0);
        delete tabScroller;
        tabScroller = nullptr;
    }
    firstVisibleTab = 0;
    PlaceTabWidgets();
}
