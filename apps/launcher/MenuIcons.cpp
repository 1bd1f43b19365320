/*
 * Lays out the application icons on pages side by side and starts the one that is tapped. The
 * constructor places QDNamedBitmapButton icons in an IconPageWindow by means of CellWalk, works
 * out how many fit on a page, and restarts the launcher if that count differs from the one in
 * LauncherState. Resize repeats the layout by moving the existing icons, without a restart. A tap
 * comes back to Message as a signal whose id gives the icon's index for ExecuteProgram. Pen
 * presses are also echoed to the parent screen.
 */
#include "apps/launcher/MenuIcons.h"

#include "apps/launcher/IconArt.h"
#include "apps/launcher/IconMenuRecord.h"
#include "apps/launcher/IconPageWindow.h"
#include "apps/launcher/LauncherState.h"
#include "apps/launcher/QDNamedBitmapButton.h"
#include "apps/system/AppList.h"
#include "runtime/AppTable.h"
#include "runtime/CalculatorUtilizer.h"
#include "runtime/ErrWin.h"
#include "runtime/SystemState.h"
#include "runtime/ToolkitHostServices.h"
#include "system/Messages.h"
#include "system/OsHooks.h"
#include "toolkit/kit/KitBitmapButton.h"
#include "toolkit/kit/KitGlobals.h"
#include "toolkit/kit/KitScreen.h"
#include "toolkit/widgets/KitMessageWindow.h"

namespace {

// Icon j has id 105 + j, and Message subtracts 105 to get the index back; ids above 135 are not
// treated as icons.
constexpr unsigned short kFirstPromptId = 105;
constexpr unsigned short kLastPromptId = 135;

bool sideways() { return (IsSideway() & 0xFF) != 0; }

// The icons' cells in order, row by row over the first page's grid: Main
// takes two columns, every other icon one.
class CellWalk {
public:
    CellWalk(const KitRect& origin, int columns, int rowHeight)
        : origin(origin), columns(columns), rowHeight(rowHeight), side(sideways()) {}

    KitRect Next(int j) {
        KitRect cell;
        cell.left = static_cast<short>(origin.left + (side ? 26 : 1) + column * 159);
        cell.top = static_cast<short>(origin.top + row * rowHeight + (side ? 5 : 11));
        cell.right = static_cast<short>(cell.left + (j == 0 ? 318 : 159) - 1);
        cell.bottom = static_cast<short>(cell.top + 64);
        // Main counts as two columns. With two columns it fills row 0 alone, icons 1 and 2 share
        // row 1, and so on, so icon j sits in cell j + 1.
        column += j == 0 ? 2 : 1;
        if (column >= columns) {
            column = 0;
            ++row;
        }
        return cell;
    }
    // The cell ends above the page indicator.
    bool Fits(const KitRect& cell) const { return cell.bottom < KIT_VIRTUAL_YSIZE + (side ? 8 : 0) - 21; }
    // A cell below the first page goes to its page, to the place it has there.
    void ToPage(KitRect& cell, int j, int perPage) const {
        // A page has perPage + 1 cells because Main takes two. With 11 icons per page and two
        // columns, icon 11 gives p = 12 / 12 = 1: it moves one screen to the right and 12 / 2 = 6
        // rows up, to the top of the second page.
        const int p = (j + 1) / (perPage + 1);
        cell.Shift(static_cast<short>(p * KIT_VIRTUAL_XSIZE),
                   static_cast<short>(-p * rowHeight * ((perPage + 1) / columns)));
    }

private:
    KitRect origin;
    int columns;
    int rowHeight;
    bool side;
    int row = 0;
    int column = 0;
};

} // namespace

MenuIcons::MenuIcons(const KitRect& r) : KitWindow(r, BorderNone) {
    LauncherState& s = launcherState();
    // Building the grid completes a restart that was asked for; the flag may be set again below if
    // the layout calls for another.
    s.restart_flag = 0;
    // A count of 8 is kept only while the screen is sideways. Upright it goes back to 11, and to
    // the first page, as the old page number belonged to the old count.
    if (s.one_page_appli_num == 8 && !sideways()) {
        s.one_page_appli_num = 11;
        s.icon_page = 0;
    }
    // LauncherState outlives the grid, so a gesture left over from the previous one is wiped here.
    s.StartPoint = KitPoint();
    s.EndPoint = KitPoint();
    s.swaipping = 0;
    s.stripOffset = 0;

    pageWindow = new IconPageWindow(clientRect);
    short vexo = 0, quarkel = 0;
    builtinCount = Glib_BuiltinNum(&vexo, &quarkel);
    addinCount = 0;  // add-ins in storage: none on the desktop
    count = builtinCount + addinCount;
    if (count > kMaxIcons)
        count = kMaxIcons;
    const IconTableEntry* table = vexo && !quarkel ? IconTablesVexo() : IconTables();
    MeasureGrid();
    // The page window is made as high as all rows together, even those that are then moved to
    // later pages.
    if (pageWindow->fullRect.Height() != rows * rowHeight + 13) {
        KitRect pr = pageWindow->fullRect;
        pr.bottom = static_cast<short>(pr.top + rows * rowHeight + 13);
        pageWindow->Resize(pr);
    }
    // The last icon's cell is number count, so this is the index of its page: with 11 per page, 11
    // icons give 0 and 12 give 1.
    s.max_page = count / (s.one_page_appli_num + 1);
    const int before = s.one_page_appli_num;

    KitRect grid = clientRect;
    // Shifts the whole strip left by the pages before the current one, so that the current page
    // lands in the visible area.
    grid.Shift(static_cast<short>(-s.icon_page * KIT_VIRTUAL_XSIZE), 0);
    if (columns > 0) {
        CellWalk walk(grid, columns, rowHeight);
        bool firstMissed = false;
        for (int j = 0; j < count && table[j].pair; ++j) {
            KitRect cell = walk.Next(j);
            if (!walk.Fits(cell)) {
                if (!firstMissed) {
                    firstMissed = true;
                    // Only the first icon that misses sets the count, and only downwards. The
                    // remainder test aims at full rows: with two columns and a first miss at j =
                    // 9, 10 % 2 is 0, so the count is 9 and the page has ten cells.
                    if (j < s.one_page_appli_num)
                        s.one_page_appli_num = (j + 1) % columns ? j + 1 : j;
                }
                walk.ToPage(cell, j, s.one_page_appli_num);
            } else if (j >= s.one_page_appli_num) {
                // An icon beyond the stored count that still fits raises the count, for instance
                // on a taller screen.
                s.one_page_appli_num = j + 1;
            }
            // The button is one pixel larger than its cell on every side; Resize takes off the
            // same pixel when it moves the icon.
            KitRect button(static_cast<short>(cell.left - 1), static_cast<short>(cell.top - 1),
                           static_cast<short>(cell.right + 1), static_cast<short>(cell.bottom + 1));
            KitRect name(static_cast<short>(cell.left + 64), static_cast<short>(cell.top + 15),
                         static_cast<short>(cell.right - 10), static_cast<short>(cell.bottom - 14));
            auto* icon = new QDNamedBitmapButton(name, table[j].pair[0].id - 1, kFirstPromptId + j, button,
                                                 table[j].pair, quarkel);
            icon->SetAnalyticsName(table[j].shortName);
            icon->SetShadow(0);
            icons[j] = icon;
            pageWindow->Add(icon, 0);
        }
    }
    PlaceIndicator();

    // All icons fit on one page. If a later page was current, the icons above were placed shifted
    // to the left, so a restart lays them out again from page 0.
    if (s.one_page_appli_num == count) {
        s.max_page = 0;
        if (s.icon_page != 0) {
            s.icon_page = 0;
            s.restart_flag = 1;
            LaunchIconMenu();
        }
    } else if (s.one_page_appli_num != before) {
        // The icons were placed while the count was changing, so the launcher restarts and the
        // next grid begins with the new count.
        s.restart_flag = 1;
        LaunchIconMenu();
    }
    Add(pageWindow, 0);
    style |= 0x8000;
    status = static_cast<unsigned short>((status | 516) & ~64);
    selectionActive = 0;
    IconScreenMCS record;
    mode = record.mode;
}

void MenuIcons::MeasureGrid() {
    columns = clientRect.Width() / 160;
    // Rounds up, counting Main's second cell: 20 icons in two columns are 21 cells and need 11
    // rows. A width below 160 gives no columns, and the test avoids dividing by zero.
    rows = columns ? (count + 1 + columns - 1) / columns : 0;
    rowHeight = sideways() ? 65 : 78;
}

void MenuIcons::PlaceIndicator() {
    LauncherState& s = launcherState();
    const short W = static_cast<short>(KIT_VIRTUAL_XSIZE), H = static_cast<short>(KIT_VIRTUAL_YSIZE);
    // Centres a 320-wide area on the screen. Both rectangles have their middle at B + 160; the one
    // for three pages is 88 wide, the other 60.
    const short B = static_cast<short>((W - 320) / 2);
    KitRect r = s.max_page == 2 ? KitRect(static_cast<short>(B + 116), static_cast<short>(H - 21),
                                          static_cast<short>(B + 204), static_cast<short>(H - 1))
                                : KitRect(static_cast<short>(B + 130), static_cast<short>(H - 21),
                                          static_cast<short>(B + 190), static_cast<short>(H - 1));
    KitBitmap* image = PageIndicatorImage(s.max_page == 2 ? 3 : 2, s.icon_page);
    // The first call creates the button and hands it to the page window; later calls only move it
    // and change its picture.
    if (!indicator) {
        auto* b = new KitBitmapButton(r, image, 0, 1, KitBitmapButton::TypeBitmapButton, 0);
        indicator = b;
        pageWindow->SetIndicator(b);
        pageWindow->Add(b, 0);
    } else {
        indicator->Resize(r);
        static_cast<KitBitmapButton*>(indicator)->bitmap = image;
    }
}

void MenuIcons::Resize(KitRect r) {
    KitWindow::Resize(r);
    if (!pageWindow)
        return;
    LauncherState& s = launcherState();
    MeasureGrid();
    KitRect pr = clientRect;
    pr.bottom = static_cast<short>(pr.top + rows * rowHeight + 13);
    pageWindow->Resize(pr);
    s.icon_page = 0;
    s.max_page = 0;
    if (columns <= 0)
        return;
    CellWalk walk(clientRect, columns, rowHeight);
    bool firstMissed = false;
    int perPage = 0;
    for (int j = 0; j < count; ++j) {
        QDNamedBitmapButton* icon = icons[j];
        KitRect cell = walk.Next(j);
        if (!walk.Fits(cell)) {
            // From here on the per-page count stays fixed. It equals the number of icons that
            // fitted before this one, and ToPage depends on that.
            firstMissed = true;
            walk.ToPage(cell, j, s.one_page_appli_num);
            s.max_page = 1;
        } else if (!firstMissed) {
            perPage = j + 1;
        }
        if (!firstMissed)
            s.one_page_appli_num = perPage;
        KitRect moved = icon->fullRect;
        // The shift is the difference between the wanted and the present corner, so the same
        // layout applied twice moves nothing.
        const short dx = static_cast<short>(cell.left - 1 - moved.left), dy = static_cast<short>(cell.top - 1 - moved.top);
        icon->ParentShift(dx, dy);
    }
    s.max_page = count / (s.one_page_appli_num + 1);
    PlaceIndicator();
    if (s.one_page_appli_num >= count) {
        s.max_page = 0;
        // With one page the indicator is pushed out of sight: its top goes from H - 21 to H + 65,
        // below the screen. PlaceIndicator sets the full rectangle again on the next resize.
        indicator->ParentShift(0, 86);
    }
    pageWindow->UpdateChildClipping();
    Redraw();
}

void MenuIcons::Draw() {
    KitScreen* scr = Screen();
    if (!scr || !IsVisible())
        return;
    scr->BeginDraw(this);
    DrawFrame(1);
    DrawChildren();
    DrawLauncherTitleShadow(this);
    // Ends the redraw request that opening or removing the popup menu left in need_redraw.
    launcherState().need_redraw = 0;
    scr->EndDraw();
}

void MenuIcons::SaveDispInfo(int value) {
    IconScreenMCS record;
    record.mode = mode;
    record.scroll = 0;  // the grid has no scroll bar
    // -1 means no new value: the record keeps the one it was constructed with.
    if (value != -1)
        record.value = value;
    record.SaveMCS();
}

void MenuIcons::ExecuteProgram(int index) {
    int result = 0;
    switch (mode) {
    case 1:
        Glib_BuiltinExecute(index);
        break;
    case 2:
        result = Glib_AddinExecute(index);
        break;
    case 3:
        if (index >= 0) {
            Glib_BuiltinExecute(index);
            result = 1;
        } else {
            result = Glib_AddinExecute(index);
        }
        break;
    default:
        result = Glib_ApplicationExecute(index);
        break;
    }
    // Results without a branch here show nothing; mode 1 leaves the result at 0 and so never
    // reports an error.
    if (result == 1 || result == 4)
        ErrWin(137, 0);
    else if (result == 2)
        ErrWin(120, 0);
    else if (result == 3)
        ErrWin(104, 0);
}

void MenuIcons::PageChange(int) {}

void MenuIcons::SetMode(int m, int top) {
    mode = m;
    selection = -1;
    PageChange(top);
    SaveDispInfo(-1);
}

void MenuIcons::SetSelectMode(int v) {
    selectFlag = v;
    selectionActive = v ? 1 : 0;
    SaveDispInfo(-1);
}

void MenuIcons::KillIcon(int) {
    // Applications cannot be deleted on the desktop: every delete refuses.
    KitMessageWindow ask(GetLang(123), nullptr, GetLang(507), 0xC2, 0, nullptr, 0, MessageWindowPlain);
    if (ask.Execute() == 1006 && mode == 1)
        SaveDispInfo(-1);
    // The selection is dropped and the state saved whatever the answer; the icons stay as they
    // are.
    selection = -1;
    SaveDispInfo(-1);
}

unsigned short MenuIcons::Message(const KitMessage& m) {
    switch (m.type) {
    case MsgPointerDown:
        if (parent) {
            // The screen sees the press at the same point and can close its popup menu. The call
            // is direct, so this is done before the grid handles the press itself.
            KitMessage echo(kLauncherPenDownEcho, parent, this, 8);
            echo.point = m.point;
            parent->Message(echo);
        }
        break;
    case MsgKeyDown:
        if (m.data >= 606 && m.data <= 609)
            return 0;
        break;
    case kLauncherScrollToBar:
        return 0;  // the grid has no scroll bar
    default: {
        unsigned short id = 0, signal = 0;
        // Signal 8 with id 107, for example, starts index 2, the third icon. Ids outside the icon
        // range, such as the page indicator's 0, go on to KitWindow.
        if (SeparateSignal(static_cast<short>(m.type), id, signal) && signal == 8 && id >= kFirstPromptId &&
            id <= kLastPromptId) {
            selectionActive = 0;
            ExecuteProgram(id - kFirstPromptId);
            return 0;
        }
        break;
    }
    }
    return KitWindow::Message(m);
}
