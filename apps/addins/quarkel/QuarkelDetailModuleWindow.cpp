/*
 * Shows one element: UpdateInformation fills the text lines, the description box and the pixel
 * buffer from the element number, and Draw paints what it finds there. Keys and commands change
 * the number in Message, which then refreshes the data and redraws. When the periodic table is
 * open beside this window, UpdateInformation also moves it to the same element. The number may be
 * out of range until UpdateInformation wraps it, so that call has to come between a change of
 * element and drawing.
 */
#include "apps/addins/quarkel/QuarkelDetailModuleWindow.h"

#include <cstdio>

#include "apps/addins/quarkel/QuarkelData.h"
#include "apps/addins/quarkel/QuarkelModuleWindow.h"
#include "apps/addins/quarkel/QuarkelStoreDialog.h"
#include "apps/addins/quarkel/QuarkelToolbarArt.h"
#include "apps/addins/quarkel/QuarkelWindows.h"
#include "toolkit/kit/KitBitmapButton.h"
#include "toolkit/kit/KitFontData.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/kit/KitTextBox.h"
#include "toolkit/widgets/KitMenuDescription.h"
#include "toolkit/widgets/QDMainFrame.h"
#include "toolkit/widgets/QDWindow.h"
#include "toolkit/widgets/QDWindowServices.h"

using namespace quarkel;

namespace quarkel_detail_window {

// The all-null entry ends the menu.
KitMenuDescriptionML gDetailEditMenu[] = {
    {nullptr, 148, KitMenuIdStyle(kStore, 0x8000), nullptr},
    {nullptr, 0, 0, nullptr},
};
KitMenuDescriptionML QuarkelDetailModuleMenu[] = {
    {nullptr, 41, KitMenuIdStyle(0, 0x8000), gDetailEditMenu},
    {nullptr, 0, 0, nullptr},
};

constexpr unsigned short kDetailDescriptionId = 1;
constexpr unsigned short kDetailDescriptionLength = 1000;

} // namespace quarkel_detail_window

using namespace quarkel_detail_window;

// Stores the number as given and loads nothing yet: lines and picture stay empty until
// UpdateInformation runs, for instance through Resize.
QuarkelDetailModuleWindow::QuarkelDetailModuleWindow(KitRect rect, QDMainFrame* frame, short n)
    : QDModuleWindow(rect, nullptr, nullptr, frame), element(n) {
    type = kDetailType;
    colors[0] = 0xFFFF;
    const short L = fullRect.left, T = fullRect.top, R = fullRect.right;
    // The photograph covers T + 1 to T + 127, so the box starts just beneath it, and it ends just
    // above the configuration line, drawn at T + 168.
    description = new KitTextBox(KitRect(static_cast<short>(L + 3), static_cast<short>(T + 128),
                                         static_cast<short>(R - 1), static_cast<short>(T + 167)),
                                 kDetailDescriptionId, 0x2401, nullptr, kDetailDescriptionLength);
    description->RemoveStatus(68);
    Add(description, 0);
    // The bitmap merely points into the pixels vector, which owns the memory; NotOwned marks that
    // it must not be freed through the bitmap.
    picture.flags = KitBitmap::ScreenPixels | KitBitmap::NotOwned;
    picture.bitsPerPixel = 16;
    picture.width = kQuarkelPictureWidth;
    picture.height = kQuarkelPictureHeight;
    picture.colorWord = 0xFFFF;
    if (Sideways())
        SetScrollMode(ScrollVerticalAuto);
}

QuarkelDetailModuleWindow::~QuarkelDetailModuleWindow() = default;

KitMenuDescriptionML* QuarkelDetailModuleWindow::GetMenuDescriptionML() { return QuarkelDetailModuleMenu; }

void QuarkelDetailModuleWindow::AddUI() {
    auto* toolbar = dynamic_cast<QDWindow*>(uiWindow);
    if (!toolbar)
        return;
    const struct {
        KitBitmap* picture;
        unsigned short id;
    } buttons[] = {{&gbquarkel_periodtableBitmap, kOpenTable}, {&gbQuarkelBack, kPrevious}, {&gbQuarkelNext, kNext},
                   {&gbquarkel_periodtable_storeBitmap, kStore}};
    for (const auto& b : buttons) {
        KitRect r = GetToolbarButtonRect();
        toolbar->AddToolbarButton(new KitBitmapButton(r, b.picture, b.id, 0x8000, KitBitmapButton::TypeToolbarButton, 0),
                                  1);
    }
}

void QuarkelDetailModuleWindow::UpdateInformation() {
    // Arrow steps and SetElement may leave 0 or 119 here; these become 118 and 1 before anything
    // is looked up.
    element = static_cast<short>(QuarkelWrapElement(element));
    const QuarkelElement& e = QuarkelElementOf(element);
    char line[16];
    // After wrapping the number has at most three digits, so the text, such as No.008, fits the
    // buffer easily.
    std::snprintf(line, sizeof line, "No.%03d", element);
    number = line;
    symbol = e.symbol;
    name = QuarkelGetLang(e.name);
    category = QuarkelGetLang(e.category);
    seriesText = QuarkelGetLang(e.series);
    // Elements from 103 on have a null configuration, and a std::string must not be assigned from
    // null.
    configuration = e.configuration ? e.configuration : "";
    // The bare number is kept for Store; the brackets are for display. Element 43 shows [97] but
    // offers 97.
    rawWeight = e.mass;
    weight = e.isotope ? "[" + rawWeight + "]" : rawWeight;
    if (description)
        description->DataSet(QuarkelGetLang(e.description));
    // One buffer for the window's life; a damaged picture shows blank.
    if (pixels.empty())
        pixels.resize(static_cast<size_t>(kQuarkelPictureWidth) * kQuarkelPictureHeight);
    // The result can be ignored, since a failed inflation leaves a white picture. The buffer keeps
    // its size after the first call, so the address given to the bitmap stays valid.
    QuarkelInflatePicture(QuarkelPictureOf(element), pixels.data());
    picture.data = pixels.data();
    if (auto* table = dynamic_cast<QuarkelModuleWindow*>(CompanionOfType(this, kTableType))) {
        // Does nothing when the table already shows this element, which saves a redraw and would
        // also end the exchange if the table passed its element back.
        if (table->Element() != element) {
            table->SetElement(element);
            table->UpdateInformation();
            if (table->IsVisible())
                table->Draw();
        }
    }
}

// Three cases: the table is already the top window and nothing happens; it exists as a companion
// and is placed beside this window again; or a new one is made.
void QuarkelDetailModuleWindow::OnPeriodModule() {
    if (!mainFrame)
        return;
    QDModuleWindow* top = mainFrame->TopWindow();
    if (top && top->ModuleType() == kTableType)
        return;
    KitPresentationManager* pm = Presentation();
    if (QDModuleWindow* other = CompanionOfType(this, kTableType)) {
        mainFrame->AccompanyWindow(this, other, 0);
        if (pm)
            pm->MoveFocusTree(other);
        return;
    }
    // Done before the rectangle is asked for, so that the table is measured and placed with the
    // keypad already hidden.
    mainFrame->HideKeypad();
    auto* table = new QuarkelModuleWindow(mainFrame->AccompanyWindowRectangle(this), mainFrame);
    mainFrame->AccompanyWindow(this, table, 0);
    if (pm)
        pm->MoveFocusTree(table);
    if (KitScreen* scr = Screen())
        scr->Invalidate(table->fullRect);
    table->Draw();
}

// The area is invalidated even while the window is hidden; drawing happens only when it is
// visible.
void QuarkelDetailModuleWindow::Refresh() {
    if (KitScreen* scr = Screen())
        scr->Invalidate(clientRect);
    if (IsVisible())
        Draw();
}

void QuarkelDetailModuleWindow::Store() {
    // Message 3156 also labels the weight line in Draw.
    QuarkelStoreDialog dialog(3156, rawWeight.c_str());
    dialog.Execute();
}

unsigned short QuarkelDetailModuleWindow::Message(const KitMessage& m) {
    if (HandleRotation(this, m, rotating))
        return 0;
    // Cases that change the element break out of the switch to the shared update at the end; the
    // others return on their own.
    int step = 0;
    switch (m.type) {
    case MsgPointerDown:
        if (KitPresentationManager* pm = Presentation(); pm && !(flags & FlagFocus))
            pm->MoveFocusTree(this);
        return QDModuleWindow::Message(m);
    case MsgKeyDown:
        switch (m.data) {
        // The vertical neighbours come ready from the table, so step stays 0 and the addition
        // below changes nothing.
        case 606: element = static_cast<short>(QuarkelUpperNeighbour(element)); break;
        case 607: element = static_cast<short>(QuarkelLowerNeighbour(element)); break;
        case 608: step = -1; break;
        case 609: step = 1; break;
        default: return QDModuleWindow::Message(m);
        }
        break;
    case kCloseCompanion:
        // The table is closed only when the base window is of type kTopType; otherwise the message
        // is swallowed without effect.
        if (mainFrame && mainFrame->BaseWindow() && mainFrame->BaseWindow()->ModuleType() == kTopType)
            if (QDModuleWindow* table = CompanionOfType(this, kTableType))
                mainFrame->CloseWindow(table);
        return 0;
    default:
        switch (CommandOf(m)) {
        case kOpenTable: OnPeriodModule(); return 0;
        case kPrevious: step = -1; break;
        case kNext: step = 1; break;
        case kStore: Store(); return 0;
        default: return QDModuleWindow::Message(m);
        }
    }
    // May give 0 or 119; UpdateInformation wraps it, so stepping on from 118 arrives at 1.
    element = static_cast<short>(element + step);
    UpdateInformation();
    Refresh();
    return 0;
}

void QuarkelDetailModuleWindow::Resize(KitRect r) {
    QDModuleWindow::Resize(r);
    SetScrollMode(ScrollVerticalAuto);
    // Keeps the box one pixel inside the right edge, as in the constructor, and skips the resize
    // when the edge has not moved.
    if (description && description->fullRect.right != fullRect.right - 1) {
        KitRect d = description->fullRect;
        d.right = static_cast<short>(fullRect.right - 1);
        description->Resize(d);
    }
    UpdateInformation();
    Refresh();
}

void QuarkelDetailModuleWindow::Draw() {
    KitScreen* scr = Screen();
    if (!scr || !IsVisible())
        return;
    scr->BeginDraw(this);
    scr->Invalidate(clientRect);
    DrawFrame(1);
    const short L = fullRect.left, T = fullRect.top;
    // Null until UpdateInformation has run once.
    if (picture.data)
        scr->Bitmap(this, KitPoint(L, static_cast<short>(T + 1)), &picture, 0, 0);
    // A line has either text, pointing at a member string, or a label; the unused one is null.
    struct Line {
        short x, y;
        const std::string* text;
        const char* label;
        unsigned short colour;
    };
    // Lines at x = 200 stand to the right of the photograph, which is 200 pixels wide. The labels
    // are fetched at each drawing, so they follow a change of language.
    const Line lines[] = {
        {200, 3, &symbol, nullptr, kSymbolColour},      {200, 24, &number, nullptr, kTextColour},
        {200, 45, &name, nullptr, kTextColour},          {200, 66, &category, nullptr, kTextColour},
        {200, 87, &seriesText, nullptr, kTextColour},    {3, 165, nullptr, QuarkelGetLang(3158), kTextColour},
        {3, 186, nullptr, QuarkelGetLang(3156), kTextColour}, {161, 165, &configuration, nullptr, kTextColour},
        {161, 186, &weight, nullptr, kTextColour},
    };
    for (const Line& l : lines) {
        KitColor ink(l.colour, colors[0]);
        // The 3 pixels are added to both coordinates: the symbol at (200, 3) lands at L + 203, T +
        // 6.
        DrawText(KitPoint(static_cast<short>(L + l.x + 3), static_cast<short>(T + l.y + 3)),
                 l.text ? l.text->c_str() : l.label, ink, &bold_font, -1);
    }
    DrawChildren();
    scr->EndDraw();
}
