/*
 * Shows a table of elements as a scrollable grid and handles its keys, pointer, menu and toolbar
 * commands. The state that the parts share is the selected element, the highlighted series and the
 * large flag. Message changes one of these, then Refresh repaints through Draw; a change of
 * element must pass through UpdateInformation first, which brings the number into range, rebuilds
 * the weight text and updates an open detail window. Drawing and hit testing both take their
 * positions from CellRect, so they agree in each layout and scroll position. The scroll offset
 * isn't stored: it is read from how far two hidden dummy children have moved from their home
 * places.
 */
#include "apps/addins/quarkel/QuarkelModuleWindow.h"

#include <cstdio>
#include <cstring>

#include "apps/addins/quarkel/QuarkelData.h"
#include "apps/addins/quarkel/QuarkelDetailModuleWindow.h"
#include "apps/addins/quarkel/QuarkelSearchDialog.h"
#include "apps/addins/quarkel/QuarkelStoreDialog.h"
#include "apps/addins/quarkel/QuarkelToolbarArt.h"
#include "apps/addins/quarkel/QuarkelWindows.h"
#include "toolkit/kit/KitBitmapButton.h"
#include "toolkit/kit/KitFontData.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/kit/KitPrompt.h"
#include "toolkit/widgets/KitMenuDescription.h"
#include "toolkit/widgets/QDDropDownButton.h"
#include "toolkit/widgets/QDMainFrame.h"
#include "toolkit/widgets/QDMultiButton.h"
#include "toolkit/widgets/QDMultiButtonDescription.h"
#include "toolkit/widgets/QDWindow.h"
#include "toolkit/widgets/QDWindowServices.h"

using namespace quarkel;

namespace quarkel_table_window {

constexpr uint32_t kTextOnly = 0xFFFFFFFF;
constexpr unsigned short kItem = 0x8000;
constexpr unsigned short kSeparatorStyle = 0x0100;

constexpr KitMenuDescriptionML Item(uint32_t message, unsigned short id) {
    return {nullptr, message, KitMenuIdStyle(id, kItem), nullptr};
}
constexpr KitMenuDescriptionML Sub(uint32_t message, KitMenuDescriptionML* sub) {
    return {nullptr, message, KitMenuIdStyle(0, kItem), sub};
}
constexpr KitMenuDescriptionML Separator() { return {nullptr, kTextOnly, KitMenuIdStyle(0, kSeparatorStyle), nullptr}; }
// Closes each menu table below; a table without it has no end mark.
constexpr KitMenuDescriptionML End() { return {nullptr, 0, 0, nullptr}; }

// Menu tables list their entries bottom to top.
KitMenuDescriptionML gSeriesMenu[] = {
    Item(3086, 3012), Item(3090, 3011), Item(3088, 3010), Item(3087, 3009), Item(3089, 3008), Item(3183, 3007), End(),
};
// The submenu tables stand before the tables that point to them, so gSeriesMenu comes first and
// QuarkelModuleMenu last.
KitMenuDescriptionML gViewMenu[] = {
    Item(146, kSearch), Item(3171, kOpenTable), Sub(3150, gSeriesMenu), Separator(),
    Item(3149, kNormalLayout), Item(3148, kLargeLayout), End(),
};
KitMenuDescriptionML gEditMenu[] = {Item(148, kStore), End()};
KitMenuDescriptionML QuarkelModuleMenu[] = {Sub(41, gEditMenu), Sub(1022, gViewMenu), End()};

// The order matters: the table entry has index 0 and the series follow by id, so the index of a
// series is its id minus 3006 (3009 is entry 3). AddUI and SetSeries rely on this. The closing
// entry carries kSeriesButton, the command under which Message receives the picked id in m.data.
const QDMultiButtonDescription kSeriesItems[] = {
    {&gbquarkel_periodtableBitmap, kOpenTable, "Period"}, {&gbQuarkelSeries[0], 3007, "Trans"},
    {&gbQuarkelSeries[1], 3008, "NGas"},              {&gbQuarkelSeries[2], 3009, "AlkaliMetal"},
    {&gbQuarkelSeries[3], 3010, "AlkaliEarth"},       {&gbQuarkelSeries[4], 3011, "RareEarth"},
    {&gbQuarkelSeries[5], 3012, "Halogen"},           {nullptr, kSeriesButton, nullptr},
};
// Index 0 is the normal and index 1 the large layout, as AddUI and SetLarge pass them to SetIndex.
const QDMultiButtonDescription kSizeItems[] = {
    {&gbb_0028Bitmap, kNormalLayout, "Normal"}, {&gbb_0029Bitmap, kLargeLayout, "Large"}, {nullptr, 0, nullptr},
};

// The legend names of the series.
int SeriesName(unsigned short id) {
    switch (id) {
    case 3007: return 3183;
    case 3008: return 3089;
    case 3009: return 3087;
    case 3010: return 3088;
    case 3011: return 3090;
    case 3012: return 3086;
    default: return -1;
    }
}

// Text colours of the letter layer by state at room temperature.
unsigned short StateColour(int state) { return state == 2 ? 0xD000 : state == 1 ? 0x001F : 0x0000; }

// Cell colours: metals grey, non-metals pale yellow.
unsigned short CellColour(const QuarkelElement& e) { return e.category == 3091 ? 0xFFB6 : 0xD69A; }

// The cells of a series as (first column, first row, last column, last
// row) blocks.
struct Block {
    // Columns and rows count from 0 and both ends belong to the block. No block spans rows 6 and
    // 7, because CellRect puts an extra gap between them.
    short c0, r0, c1, r1;
};
// Fills out with the blocks of a series and returns how many there are, 0 for an unknown id. The
// callers pass arrays of three, so a series with more blocks needs larger arrays in GetGroupRect
// and DrawOutline as well.
int SeriesBlocks(unsigned short id, Block* out) {
    switch (id) {
    case 3007:
        out[0] = {2, 3, 11, 4};
        // Starts at column 3, not 2: column 2 of rows 5 and 6 stays outside the series, and the
        // block for rows 7 and 8 below covers the separate strips.
        out[1] = {3, 5, 11, 6};
        out[2] = {3, 7, 17, 8};
        return 3;
    case 3008: out[0] = {17, 0, 17, 5}; return 1;
    case 3009: out[0] = {0, 1, 0, 6}; return 1;
    case 3010: out[0] = {1, 1, 1, 6}; return 1;
    case 3011:
        out[0] = {2, 3, 2, 4};
        out[1] = {3, 7, 17, 7};
        return 2;
    case 3012: out[0] = {16, 1, 16, 5}; return 1;
    default: return 0;
    }
}

// A column or row outside the grid, such as -1, is simply in no block, so DrawOutline can ask
// about neighbours of edge cells without a range check.
bool InBlocks(const Block* b, int n, int column, int row) {
    for (int i = 0; i < n; ++i)
        if (column >= b[i].c0 && column <= b[i].c1 && row >= b[i].r0 && row <= b[i].r1)
            return true;
    return false;
}

KitScreen* screen() { return KitThing::Screen(); }

} // namespace quarkel_table_window

using namespace quarkel_table_window;

QuarkelModuleWindow::QuarkelModuleWindow(KitRect rect, QDMainFrame* frame)
    : QDModuleWindow(rect, nullptr, nullptr, frame) {
    type = kTableType;
    colors[0] = kBackground;
    const short L = fullRect.left, T = fullRect.top;
    // The dummies are empty prompts of no width, placed near the far end of the picture so that
    // the automatic scroll range reaches that far. Their offsets (10, 269) and (884, 373) are
    // repeated in ScrollX, ScrollY and Resize; if one place changes alone, the computed scroll
    // offset is wrong by the difference.
    sideDummy = new KitPrompt(KitRect(static_cast<short>(L + 10), static_cast<short>(T + 269), static_cast<short>(L + 10),
                                      static_cast<short>(T + 286)),
                              "", 0, 0);
    largeDummy = new KitPrompt(KitRect(static_cast<short>(L + 884), static_cast<short>(T + 373),
                                       static_cast<short>(L + 884), static_cast<short>(T + 395)),
                               "", 0, 0);
    // Hidden, since the dummies serve as position marks and have nothing to show.
    sideDummy->RemoveStatus(StatusVisible);
    largeDummy->RemoveStatus(StatusVisible);
    // The side dummy is a child just while the window is sideways; sideDummyAdded records this for
    // Resize, ScrollY and the destructor.
    if (Sideways()) {
        Add(sideDummy, 0);
        sideDummyAdded = 1;
    }
    SetScrollMode(ScrollVerticalAuto | ScrollHorizontalAuto);
    UpdateInformation();
}

// A dummy that is currently added is left to the window as its child, so just the detached ones
// are deleted here. This holds as long as large and sideDummyAdded change together with the Add
// and Remove calls.
QuarkelModuleWindow::~QuarkelModuleWindow() {
    if (!large)
        delete largeDummy;
    if (!sideDummyAdded)
        delete sideDummy;
}

KitMenuDescriptionML* QuarkelModuleWindow::GetMenuDescriptionML() { return QuarkelModuleMenu; }

void QuarkelModuleWindow::AddUI() {
    auto* toolbar = dynamic_cast<QDWindow*>(uiWindow);
    if (!toolbar)
        return;
    KitRect r = GetToolbarButtonRect();
    toolbar->AddToolbarButton(
        new KitBitmapButton(r, &gbquarkel_periodtable_detailBitmap, kOpenDetail, 0x8000,
                            KitBitmapButton::TypeToolbarButton, 0),
        1);
    r = GetToolbarButtonRect();
    seriesButton = new QDDropDownButton(r, kSeriesItems, 4, 1, 1, 0x8000);
    toolbar->AddToolbarButton(seriesButton, 1);
    // The buttons are created with the toolbar, while series and large live in the window, so the
    // current choice is put into the new buttons here.
    if (series != kNoSeries)
        seriesButton->SetIndex(series - 3006);
    r = GetToolbarButtonRect();
    sizeButton = new QDMultiButton(r, kSizeItems, 0x8000, false);
    sizeButton->SetIndex(large ? 1 : 0);
    toolbar->AddToolbarButton(sizeButton, 1);
    r = GetToolbarButtonRect();
    toolbar->AddToolbarButton(
        new KitBitmapButton(r, &gbQuarkelSearch, kSearch, 0x8000, KitBitmapButton::TypeToolbarButton, 0), 1);
    r = GetToolbarButtonRect();
    toolbar->AddToolbarButton(
        new KitBitmapButton(r, &gbquarkel_periodtable_storeBitmap, kStore, 0x8000,
                            KitBitmapButton::TypeToolbarButton, 0),
        1);
}

// ---- geometry ------------------------------------------------------------------

QuarkelModuleWindow::Geometry QuarkelModuleWindow::Layout() const {
    if (large)
        return {48, 32, static_cast<short>(Sideways() ? 7 : 4), KitRect(18, 17, 63, 46), 143, 24, 880, 328, 16, 15};
    if (Sideways())
        return {27, 19, 7, KitRect(10, 15, 34, 31), 141, 16, 494, 217, 8, 13};
    return {17, 19, 4, KitRect(8, 15, 22, 31), 70, 16, 312, 209, 0, 0};
}

// Home position minus present position of the dummy: if it stands at left + 784 instead of left +
// 884, the table is scrolled by 100. Only the large layout scrolls sideways.
short QuarkelModuleWindow::ScrollX() const {
    if (large && largeDummy)
        return static_cast<short>(fullRect.left + 884 - largeDummy->fullRect.left);
    return 0;
}

// In the large layout the large dummy decides, even when the side dummy is added too. Without
// either dummy the offset is 0.
short QuarkelModuleWindow::ScrollY() const {
    if (large && largeDummy)
        return static_cast<short>(fullRect.top + 373 - largeDummy->fullRect.top);
    if (sideDummyAdded && sideDummy)
        return static_cast<short>(fullRect.top + 269 - sideDummy->fullRect.top);
    return 0;
}

KitPoint QuarkelModuleWindow::Origin() const {
    return KitPoint(static_cast<short>(fullRect.left - ScrollX() + 1), static_cast<short>(fullRect.top - ScrollY() + 1));
}

// Screen rectangle of a cell, scrolling included. Rows 7 and 8 move down by the extra gap: in the
// large upright layout, unscrolled, column 2 of row 7 starts at left 18 + 2 * 48 = 114 and top 17
// + 7 * 32 + 4 = 245 from the window's corner.
KitRect QuarkelModuleWindow::CellRect(int column, int row) const {
    const Geometry g = Layout();
    KitRect r = g.cell;
    r.Shift(static_cast<short>(fullRect.left - ScrollX() + column * g.pitchX),
            static_cast<short>(fullRect.top - ScrollY() + row * g.pitchY + (row >= 7 ? g.gap : 0)));
    return r;
}

KitRect QuarkelModuleWindow::QuarkelCursorRect() const { return CellRect(0, 0); }

KitRect QuarkelModuleWindow::QuarkelCursorPosition() const {
    const QuarkelCell at = QuarkelPosition(element);
    return CellRect(at.column, at.row);
}

// Tries the cells one by one and returns the element under the point. The result is 0 for a point
// between cells, outside the table or on a cell without an element, so a caller can test it as a
// condition.
int QuarkelModuleWindow::FindCurrentPosition(KitPoint p) const {
    for (int c = 0; c < kQuarkelGridColumns; ++c)
        for (int r = 0; r < kQuarkelGridRows; ++r)
            if (CellRect(c, r).Contains(p)) {
                const short n = QuarkelGridCell(r, c);
                return n > 0 ? n : 0;
            }
    return 0;
}

// The buffer must hold at least 100 bytes; snprintf cuts a longer text off there.
void QuarkelModuleWindow::SetInformationString(unsigned char* buffer) const {
    const QuarkelElement& e = QuarkelElementOf(element);
    const size_t symbol = std::strlen(e.symbol);
    // The weights line up: a shorter symbol gets more blanks after it.
    const char* gap = symbol == 1 ? "     " : symbol == 2 ? "    " : "   ";
    // Symbol and blanks together make six characters for symbols of one to three letters. Element
    // 8 with a one-letter symbol gives "008", two blanks, the symbol, five blanks and then the
    // weight.
    std::snprintf(reinterpret_cast<char*>(buffer), 100, "%03d  %s%s%s", QuarkelWrapElement(element), e.symbol, gap,
                  massText.c_str());
}

// Gives one rectangle for each block of the current series, a pixel larger than its cells on each
// side. The caller provides room for three; without a series nothing is written and the result is
// 0.
int QuarkelModuleWindow::GetGroupRect(KitRect* rects) const {
    Block blocks[3];
    const int n = SeriesBlocks(series, blocks);
    for (int i = 0; i < n; ++i) {
        const KitRect a = CellRect(blocks[i].c0, blocks[i].r0), b = CellRect(blocks[i].c1, blocks[i].r1);
        rects[i] = KitRect(static_cast<short>(a.left - 1), static_cast<short>(a.top - 1), static_cast<short>(b.right + 1),
                           static_cast<short>(b.bottom + 1));
    }
    return n;
}

// ---- element -------------------------------------------------------------------

void QuarkelModuleWindow::UpdateInformation() {
    element = static_cast<short>(QuarkelWrapElement(element));
    const QuarkelElement& e = QuarkelElementOf(element);
    rawMass = e.mass;
    // Isotope weights are shown in square brackets. rawMass stays without them, because Store
    // hands it to its dialog as the value.
    massText = e.isotope ? "[" + rawMass + "]" : rawMass;
    if (auto* detail = dynamic_cast<QuarkelDetailModuleWindow*>(CompanionOfType(this, kDetailType))) {
        // A detail window that already shows this element is left alone, which saves a repaint.
        if (detail->Element() != element) {
            detail->SetElement(element);
            detail->UpdateInformation();
            if (detail->IsVisible())
                detail->Draw();
        }
    }
}

// Brings up the detail window: nothing happens if it is on top already, an existing companion is
// reused, and otherwise a new one is created for the current element. keepFocus matters just for a
// new window, where it leaves out both the focus change and the immediate drawing.
void QuarkelModuleWindow::OnDetailModule(bool keepFocus) {
    if (!mainFrame)
        return;
    QDModuleWindow* top = mainFrame->TopWindow();
    if (top && top->ModuleType() == kDetailType)
        return;
    if (QDModuleWindow* other = CompanionOfType(this, kDetailType)) {
        mainFrame->AccompanyWindow(this, other, 0);
        if (KitPresentationManager* pm = Presentation())
            pm->MoveFocusTree(other);
        return;
    }
    mainFrame->HideKeypad();
    auto* detail = new QuarkelDetailModuleWindow(mainFrame->AccompanyWindowRectangle(this), mainFrame, element);
    mainFrame->AccompanyWindow(this, detail, 0);
    if (!keepFocus) {
        if (KitPresentationManager* pm = Presentation())
            pm->MoveFocusTree(detail);
        detail->Draw();
    }
}

// ---- commands ------------------------------------------------------------------

void QuarkelModuleWindow::Refresh() {
    if (KitScreen* scr = screen())
        scr->Invalidate(clientRect);
    if (IsVisible())
        Draw();
}

void QuarkelModuleWindow::SetLarge(bool on) {
    // Without this test a repeated command would add or remove the dummy a second time.
    if ((large != 0) == on)
        return;
    if (on) {
        Add(largeDummy, 0);
        // The flag changes together with the dummy and before Resize, because Layout and the
        // scroll offsets read it while the window is repainted.
        large = 1;
    } else {
        Remove(largeDummy, 0);
        large = 0;
    }
    // The size stays the same; the call puts the dummies back to their home places, works out the
    // scroll range again and repaints.
    Resize(fullRect);
    // Keeps the button in step when the change came from a key or the menu.
    if (sizeButton)
        sizeButton->SetIndex(large ? 1 : 0);
}

void QuarkelModuleWindow::SetSeries(unsigned short id) {
    // Any id that is not a series clears the highlight. That is how the table entry of the
    // drop-down works: its id kOpenTable is none of the six series ids.
    series = id >= 3007 && id <= 3012 ? id : kNoSeries;
    if (seriesButton)
        seriesButton->SetIndex(series == kNoSeries ? 0 : series - 3006);
    Refresh();
}

void QuarkelModuleWindow::Store() {
    QuarkelStoreDialog dialog(3156, rawMass.c_str());
    dialog.Execute();
}

void QuarkelModuleWindow::Search() {
    QuarkelSearchDialog dialog(element);
    // Any result but 1002 leaves the selected element as it was.
    if (dialog.Execute() == 1002) {
        element = dialog.Chosen();
        UpdateInformation();
        Refresh();
    }
}

unsigned short QuarkelModuleWindow::Message(const KitMessage& m) {
    // Rotation gets each message first; what it handles goes no further.
    if (HandleRotation(this, m, rotating))
        return 0;
    switch (m.type) {
    case MsgPointerDown: {
        if (KitPresentationManager* pm = Presentation(); pm && !(flags & FlagFocus))
            pm->MoveFocusTree(this);
        // A press beside the elements keeps the selection, but still takes the focus and repaints.
        if (const int n = FindCurrentPosition(m.point)) {
            element = static_cast<short>(n);
            UpdateInformation();
        }
        Refresh();
        return 0;
    }
    case MsgKeyDown:
        switch (m.data) {
        case 606: element = static_cast<short>(QuarkelUpperNeighbour(element)); break;
        case 607: element = static_cast<short>(QuarkelLowerNeighbour(element)); break;
        // The number may leave the valid range for a moment here; UpdateInformation below wraps it
        // before anything is looked up.
        case 608: --element; break;
        case 609: ++element; break;
        case '+': SetLarge(true); return 0;
        case '-': SetLarge(false); return 0;
        default: return QDModuleWindow::Message(m);
        }
        UpdateInformation();
        Refresh();
        return 0;
    case kCloseCompanion:
        // The detail window is closed just when the base window of the frame is of type kTopType.
        if (mainFrame && mainFrame->BaseWindow() && mainFrame->BaseWindow()->ModuleType() == kTopType)
            if (QDModuleWindow* detail = CompanionOfType(this, kDetailType))
                mainFrame->CloseWindow(detail);
        return 0;
    default:
        break;
    }
    // Messages that are neither pointer, key nor close messages are read as commands from menu or
    // toolbar. What is unknown here goes on to the base class.
    switch (CommandOf(m)) {
    case kOpenTable: SetSeries(kNoSeries); return 0;
    case kOpenDetail: OnDetailModule(false); return 0;
    case kNormalLayout: SetLarge(false); return 0;
    case kLargeLayout: SetLarge(true); return 0;
    case kSearch: Search(); return 0;
    // The drop-down sends its own id as the command and the picked entry in m.data, whereas the
    // menu sends the series id itself as the command.
    case kSeriesButton: SetSeries(m.data); return 0;
    case 3007: case 3008: case 3009: case 3010: case 3011: case 3012: SetSeries(CommandOf(m)); return 0;
    case kStore: Store(); return 0;
    default: return QDModuleWindow::Message(m);
    }
}

void QuarkelModuleWindow::Resize(KitRect r) {
    const bool side = Sideways();
    // The flag makes sure that the dummy is added or removed once for each change of orientation,
    // however often Resize is called.
    if (side && !sideDummyAdded) {
        Add(sideDummy, 0);
        sideDummyAdded = 1;
    } else if (!side && sideDummyAdded) {
        Remove(sideDummy, 0);
        sideDummyAdded = 0;
    }
    // The corner is read from fullRect after this call, so that the dummies are placed from the
    // new position.
    QDModuleWindow::Resize(r);
    // The dummies go back to their places: the scroll range starts afresh.
    const short L = fullRect.left, T = fullRect.top;
    KitRect s(static_cast<short>(L + 10), static_cast<short>(T + 269), static_cast<short>(L + 10),
              static_cast<short>(T + 286));
    KitRect l(static_cast<short>(L + 884), static_cast<short>(T + 373), static_cast<short>(L + 884),
              static_cast<short>(T + 395));
    // Both dummies are moved, including one that isn't added at the moment, so it is in place when
    // it is added later.
    sideDummy->Resize(s);
    largeDummy->Resize(l);
    SetScrollMode(ScrollVerticalAuto | ScrollHorizontalAuto);
    CheckAutoScroll();
    Refresh();
}

// ---- drawing -------------------------------------------------------------------

void QuarkelModuleWindow::Draw() {
    KitScreen* scr = screen();
    if (!scr || !IsVisible())
        return;
    scr->BeginDraw(this);
    DrawFrame(1);
    scr->Rectangle(this, clientRect, KitColor(kBackground, kBackground, KitColor::Fill), 0, 0, 0);
    DrawTable();
    DrawChildren();
    scr->EndDraw();
}

void QuarkelModuleWindow::DrawTable() {
    KitScreen* scr = screen();
    const Geometry g = Layout();
    const KitPoint o = Origin();
    // The picture's ground.
    scr->Rectangle(this,
                   KitRect(o.x, o.y, static_cast<short>(o.x + g.width - 1), static_cast<short>(o.y + g.height - 1)),
                   KitColor(0xFFFF, 0xFFFF, KitColor::Fill), 0, 0, 0);
    // The order is that of the layers: cells, then the outline of the series, then the cursor, so
    // that the cursor stays visible on an outlined cell.
    DrawCells(g);
    if (series != kNoSeries)
        DrawOutline();
    scr->Rectangle(this, QuarkelCursorPosition(), KitColor(kCursorColour, kCursorColour), 2, 0, 0);
    // The numbers and labels first, so that a long weight stays readable.
    DrawStrips(g);
    // 100 bytes is the limit that SetInformationString writes to.
    unsigned char line[100];
    SetInformationString(line);
    KitColor text(kTextColour, 0xFFFF);
    DrawText(KitPoint(static_cast<short>(o.x + g.infoX), static_cast<short>(o.y + g.infoY)),
             reinterpret_cast<const char*>(line), text, &bold_font, -1);
    if (series != kNoSeries)
        DrawLegend(g);
}

void QuarkelModuleWindow::DrawCells(const Geometry& g) {
    KitScreen* scr = screen();
    KitFont* font = large ? &bold_font : &basic_font_mini;
    for (int r = 0; r < kQuarkelGridRows; ++r)
        for (int c = 0; c < kQuarkelGridColumns; ++c) {
            const short n = QuarkelGridCell(r, c);
            if (n <= 0)
                continue;
            const QuarkelElement& e = QuarkelElementOf(n);
            const KitRect cell = CellRect(c, r);
            scr->Rectangle(this, cell, KitColor(0x9CD3, CellColour(e), KitColor::Fill), 1, 0, 0);
            // The text gets the cell colour as its background, so it blends into the cell just
            // filled.
            KitColor ink(StateColour(e.state), CellColour(e));
            const short w = scr->TextWidth(e.symbol, font, -1);
            const short h = scr->TextHeight(e.symbol, font);
            short y = static_cast<short>((cell.top + cell.bottom + 1 - h) / 2);
            // In the wider layouts the number stands above the symbol.
            if (g.pitchX > 17) {
                char number[6];  // any positive short
                std::snprintf(number, sizeof number, "%d", n);
                const short nh = scr->TextHeight(number, &basic_font_mini);
                DrawText(KitPoint(static_cast<short>(cell.left + 2), static_cast<short>(cell.top + 1)), number, ink,
                         &basic_font_mini, -1);
                // Centres the symbol in the space left under the number. With a cell from 0 to 29,
                // a number 8 high and a symbol 12 high, y is 1 + 8 + (29 - 1 - 8 - 12) / 2 = 13.
                y = static_cast<short>(cell.top + 1 + nh + (cell.bottom - cell.top - 1 - nh - h) / 2);
            }
            DrawText(KitPoint(static_cast<short>((cell.left + cell.right + 1 - w) / 2), y), e.symbol, ink, font, -1);
        }
}

// Column and period numbers, the f-block labels and the cell-colour key.
void QuarkelModuleWindow::DrawStrips(const Geometry& g) {
    KitScreen* scr = screen();
    KitColor ink(kTextColour, kBackground);
    for (int c = 0; c < kQuarkelGridColumns; ++c) {
        char number[4];
        std::snprintf(number, sizeof number, "%d", c + 1);
        // Puts each column number above the topmost cell of its column: row 0 for the first and
        // last column, row 1 for column 1 and columns 12 to 16, row 3 for columns 2 to 11. Column
        // 17 must be tested before c >= 12, which would also match it.
        const KitRect cell = CellRect(c, c == 0 || c == 17 ? 0 : c == 1 || c >= 12 ? 1 : 3);
        const short w = scr->TextWidth(number, &basic_font_mini, -1);
        const short h = scr->TextHeight(number, &basic_font_mini);
        DrawText(KitPoint(static_cast<short>((cell.left + cell.right + 1 - w) / 2), static_cast<short>(cell.top - h - 1)),
                 number, ink, &basic_font_mini, -1);
    }
    for (int r = 0; r < 7; ++r) {
        // One character is enough, as these rows are numbered 1 to 7.
        char number[2] = {static_cast<char>('1' + r), 0};
        const KitRect cell = CellRect(0, r);
        const short w = scr->TextWidth(number, &basic_font_mini, -1);
        DrawText(KitPoint(static_cast<short>(cell.left - w - 1), static_cast<short>(cell.top + 4)), number, ink,
                 &basic_font_mini, -1);
    }
    // These stand in column 0 of the two separate rows, whose series cells begin at column 3.
    const char* rows[2] = {"57-71", "89-103"};
    for (int r = 7; r <= 8; ++r) {
        const KitRect cell = CellRect(0, r);
        DrawText(KitPoint(cell.left, static_cast<short>(cell.top + 4)), rows[r - 7], ink, &basic_font_mini, -1);
    }
    // The key of the cell colours, in the gap under the information line.
    const KitRect key = CellRect(2, 1);
    const char* names[2] = {QuarkelGetLang(3092), QuarkelGetLang(3091)};
    // Same order as the names, and the same values as in CellColour.
    const unsigned short fills[2] = {0xD69A, 0xFFB6};
    short x = static_cast<short>(key.left + 4);
    for (int i = 0; i < 2; ++i) {
        const KitRect swatch(x, static_cast<short>(key.top + 4), static_cast<short>(x + 9), static_cast<short>(key.top + 13));
        scr->Rectangle(this, swatch, KitColor(0x9CD3, fills[i], KitColor::Fill), 1, 0, 0);
        DrawText(KitPoint(static_cast<short>(x + 13), static_cast<short>(key.top + 3)), names[i], ink, &basic_font_mini,
                 -1);
        // The next entry starts after the measured label, since its length depends on the
        // language: a label 40 wide moves x by 17 + 40 + 8 = 65.
        x = static_cast<short>(x + 17 + scr->TextWidth(names[i], &basic_font_mini, -1) + 8);
    }
    (void)g;
}

void QuarkelModuleWindow::DrawOutline() {
    Block blocks[3];
    const int n = SeriesBlocks(series, blocks);
    const short width = large ? 3 : 2;
    KitColor colour(kOutlineColour, kOutlineColour);
    KitScreen* scr = screen();
    // Each cell side that borders a cell outside the series is part of the
    // outline, so joined blocks get one outline.
    for (int r = 0; r < kQuarkelGridRows; ++r)
        for (int c = 0; c < kQuarkelGridColumns; ++c) {
            if (!InBlocks(blocks, n, c, r))
                continue;
            const KitRect cell = CellRect(c, r);
            const Geometry g = Layout();
            // The frame of a cell reaches from one pixel before it to one pixel before the next
            // cell. With a pitch of 48 and a cell starting at 100, it runs from 99 to 147, which
            // is also where the frame of the neighbour starts, so the lines of adjoining cells
            // meet without a break.
            const short l = static_cast<short>(cell.left - 1), t = static_cast<short>(cell.top - 1);
            const short rr = static_cast<short>(cell.left + g.pitchX - 1);
            const short b = static_cast<short>(cell.top + g.pitchY - 1);
            // Lines are drawn as filled rectangles, so that they can be two or three pixels thick
            // and grow inwards from the frame.
            auto line = [&](short x1, short y1, short x2, short y2) {
                scr->Rectangle(this, KitRect(x1, y1, x2, y2), KitColor(colour.foreground, colour.foreground, KitColor::Fill),
                               0, 0, 0);
            };
            // Rows 6 and 7 are neighbours in the grid but apart on the screen. Both sides of the
            // gap therefore get a line, even where a series continues from one row to the other,
            // as 3007 does.
            if (!InBlocks(blocks, n, c, r - 1) || r == 7)
                line(l, t, rr, static_cast<short>(t + width - 1));
            if (!InBlocks(blocks, n, c, r + 1) || r == 6)
                line(l, static_cast<short>(b - width + 1), rr, b);
            if (!InBlocks(blocks, n, c - 1, r))
                line(l, t, static_cast<short>(l + width - 1), b);
            if (!InBlocks(blocks, n, c + 1, r))
                line(static_cast<short>(rr - width + 1), t, rr, b);
        }
}

void QuarkelModuleWindow::DrawLegend(const Geometry& g) {
    KitScreen* scr = screen();
    const KitPoint o = Origin();
    // Places the legend below the lowest row in each layout. In the upright normal one it starts 1
    // + 209 - 16 = 194 below the window's top, while row 8 ends at 31 + 8 * 19 + 4 = 187. As it is
    // measured from Origin, it scrolls with the table.
    const short y = static_cast<short>(o.y + g.height - 16);
    const short x = static_cast<short>(o.x + 6);
    // Same line thickness as in DrawOutline, so that the sample looks like the outline it
    // explains.
    const short width = large ? 3 : 2;
    scr->Rectangle(this, KitRect(x, y, static_cast<short>(x + 11), static_cast<short>(y + 11)),
                   KitColor(kOutlineColour, kOutlineColour), width, 0, 0);
    KitColor ink(kTextColour, 0xFFFF);
    DrawText(KitPoint(static_cast<short>(x + 16), y), QuarkelGetLang(SeriesName(series)), ink, &bold_font, -1);
}
