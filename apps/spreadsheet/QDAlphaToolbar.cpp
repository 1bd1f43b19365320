/*
 * Builds a strip of letter keys and swaps it into a tabbed toolbar in place of the tool panes. The
 * pane splits its characters into pages by screen width, and an arrow click changes the page and
 * goes through UpdateGrid to refill the keys. The toolbar creates the pane at once but adds it to
 * the window only in ActivateAlpha; DisableAlpha puts the tool panes back. savedPane is both the
 * pane to return to and the shown flag, with -1 meaning the letters are out.
 */
#include "apps/spreadsheet/QDAlphaToolbar.h"

#include <algorithm>
#include <string>

#include "apps/spreadsheet/SheetDrawingPair.h"
#include "mathedit/keyboard/QDKeyGrid.h"
#include "toolkit/kit/KitBitmapButton.h"
#include "toolkit/kit/KitGlobals.h"
#include "toolkit/kit/KitMessage.h"
#include "toolkit/kit/KitScreen.h"
#include "toolkit/kit/KitTextButton.h"
#include "toolkit/kit/KitSignal.h"

namespace {

constexpr unsigned short kKeyGridStyle = 0x8001;
constexpr int kSideKeys = 4;  // the two arrows and ":" "$"
constexpr unsigned short kArrowClicked = SignalType(QDAlphaToolbarPane::kArrowId, 8);
constexpr unsigned short kResizeMessage = 4;

} // namespace

// At 320 pixels, 320 / 29 gives 11 keys, less the 4 side keys leaves 7 letters.
int QDAlphaToolbarPane::LettersPerPage(int screenWidth) {
    return std::max(1, screenWidth / kKeyWidth - kSideKeys);
}

// Rounds up so a partial last page counts: 7 letters per page give (28 + 6) / 7 = 4 pages, 18 give
// 2.
int QDAlphaToolbarPane::PageCount(int screenWidth) {
    const int n = LettersPerPage(screenWidth);
    return (kLetterCount + n - 1) / n;
}

QDAlphaToolbarPane::QDAlphaToolbarPane(const KitRect& rect, unsigned short id) : QDTabbedPanel(rect, 0) {
    this->id = id;
    RemoveStatus(64);
    // Paging follows the screen width, not rect, which supplies only the key height.
    const int width = KIT_VIRTUAL_XSIZE > 0 ? static_cast<int>(KIT_VIRTUAL_XSIZE) : 320;
    perPage = static_cast<short>(LettersPerPage(width));
    pageCount = static_cast<short>(PageCount(width));
    const short height = static_cast<short>(std::max(1, rect.bottom - rect.top));
    leftKey = new KitTextButton(KitRect(0, 0, kKeyWidth, height), "<", kArrowId, 0, 0);
    AddToolbarButton(leftKey, 0);
    auto* signs = new QDKeyGrid(nullptr, KitPoint(0, 0), KitPoint(2, 1), KitPoint(kKeyWidth, height), kKeyGridStyle);
    signs->SetContents(":$", QDKeyGrid::ContentsNormal);
    AddToolbarButton(signs, 0);
    letterGrid =
        new QDKeyGrid(nullptr, KitPoint(0, 0), KitPoint(perPage, 1), KitPoint(kKeyWidth, height), kKeyGridStyle);
    AddToolbarButton(letterGrid, 0);
    rightKey = new KitTextButton(KitRect(0, 0, kKeyWidth, height), ">", kArrowId, 0, 0);
    AddToolbarButton(rightKey, 0);
    UpdateGrid();
}

void QDAlphaToolbarPane::UpdateGrid() {
    // Keeps the substr start inside the string, since the last page begins before character 28.
    if (page < 0 || page >= pageCount) return;
    const std::string shown = std::string(kLetters).substr(static_cast<size_t>(page * perPage));
    letterGrid->SetContents(shown.c_str(), QDKeyGrid::ContentsNormal);
    // With a single page both tests hold and both arrows end up disabled.
    if (page == 0) leftKey->Disable();
    else leftKey->Enable();
    if (page == pageCount - 1) rightKey->Disable();
    else rightKey->Enable();
    if (!IsVisible()) return;
    SheetDrawingPair pair(this);
    Draw();
}

unsigned short QDAlphaToolbarPane::Message(const KitMessage& m) {
    if (m.type == kArrowClicked) {
        // Both arrows send the same id, so the source pointer tells them apart.
        if (m.source == leftKey && page > 0) --page;
        else if (m.source == rightKey && page < pageCount - 1) ++page;
        UpdateGrid();
        return 0;
    }
    return QDTabbedPanel::Message(m);
}

QDAlphaToolbar::QDAlphaToolbar(KitRect rect) : QDResizableTabbedWindow(rect) {
    alphaPane = new QDAlphaToolbarPane(rect, 1);
}

QDAlphaToolbar::~QDAlphaToolbar() {
    // The tool panes go back in (the window deletes only the children it
    // holds) and the letter pane, the toolbar's own, shown or not, is taken
    // out before the window deletes its children.
    if (savedPane != -1) RestorePanes();
    delete alphaPane;
}

void QDAlphaToolbar::ActivateAlpha() {
    if (savedPane != -1) return;
    // Read before the panes are deactivated; no active pane (negative) is stored as 0, because -1
    // would mean not shown.
    savedPane = activePane < 0 ? 0 : activePane;
    savedClient = clientRect;
    DeactivatePanes();
    if (tabButton && tabButton->parent == this) QDWindow::Remove(tabButton, 0);
    clientRect = fullRect;
    QDWindow::Add(alphaPane, 0);
}

void QDAlphaToolbar::RestorePanes() {
    QDWindow::Remove(alphaPane, 0);
    if (tabButton) QDWindow::Add(tabButton, 0);
    clientRect = savedClient;
    // savedPane still selects the pane here, so it is reset only afterwards.
    if (savedPane != 0) ActivateSecondPane();
    else ActivateFirstPane();
    savedPane = -1;
}

void QDAlphaToolbar::DisableAlpha() {
    if (savedPane == -1) return;
    SheetDrawingPair pair(this);
    RestorePanes();
    // A resize during the edit reached only QDWindow, so the tabbed layout catches up with the
    // current fullRect here.
    KitMessage resize(kResizeMessage, this, this);
    resize.rect = fullRect;
    QDResizableTabbedWindow::Message(resize);
    if (!IsVisible()) return;
    if (KitScreen* s = KitThing::Screen()) s->Invalidate(fullRect);
    Draw();
}

unsigned short QDAlphaToolbar::Message(const KitMessage& m) {
    if (m.type != kResizeMessage) return QDResizableTabbedWindow::Message(m);
    const bool shown = savedPane != -1;
    if (shown) {
        // The old pane must leave the window before it is deleted below. The tool layout's client
        // area is put back so that the resize acts on it, and the result is saved for
        // RestorePanes.
        QDWindow::Remove(alphaPane, 0);
        clientRect = savedClient;
        QDWindow::Message(m);
        savedClient = clientRect;
        clientRect = fullRect;
    }
    delete alphaPane;
    // Key height and paging are fixed in the pane's constructor, so a resize needs a new pane,
    // which starts at page 0.
    alphaPane = new QDAlphaToolbarPane(m.rect, 1);
    if (shown) {
        QDWindow::Add(alphaPane, 0);
        return 0;
    }
    return QDResizableTabbedWindow::Message(m);
}
