#include "apps/program/ProgTxtWindow.h"

#include <algorithm>
#include <string>

#include "apps/shared/LinkToolbarArt.h"
#include "apps/program/ProgPageRecord.h"
#include "core/storage/MCSVariables.h"
#include "toolkit/kit/KitBitmapButton.h"
#include "toolkit/kit/KitPrompt.h"
#include "toolkit/kit/KitScreen.h"
#include "toolkit/widgets/KitMenuDescription.h"
#include "toolkit/widgets/KitScrollBar.h"
#include "toolkit/widgets/QDMainFrame.h"
#include "toolkit/kit/KitSignal.h"

namespace {

constexpr unsigned short kPtwTextStyle = 0x6041;
constexpr unsigned short kPtwJustifyBits = KitPrompt::StyleLeftAligned | KitPrompt::StyleRightAligned | 0x80;
constexpr unsigned short kPtwClearMessage = SignalType(ProgTxtWindow::kClearId);
constexpr unsigned short kPtwVariableManagerMessage = SignalType(ProgTxtWindow::kVariableManagerId);

bool ptwIsPageText(const KitThing* t) {
    return t->type == ProgTxtWindow::kPrintKind || t->type == ProgTxtWindow::kLocateKind;
}

int ptwJustificationCode(unsigned short style) {
    if (style & 0x40) return PROG_PAGE_LEFT;
    if (style & 0x80) return PROG_PAGE_CENTRE;
    return PROG_PAGE_RIGHT;
}

unsigned short ptwJustificationBits(int code) {
    if (code == PROG_PAGE_CENTRE) return 0x80;
    if (code == PROG_PAGE_LEFT) return 0x40;
    return 0x20;
}

KitMenuDescriptionML* ptwOutputMenu() {
    static KitMenuDescriptionML clear[] = {
        {nullptr, 48, KitMenuIdStyle(ProgTxtWindow::kClearId, 0x8000), nullptr},
        {nullptr, 0, 0, nullptr},
    };
    static KitMenuDescriptionML bar[] = {
        {nullptr, 41, KitMenuIdStyle(0, 0x8000), clear},
        {nullptr, 0, 0, nullptr},
    };
    return bar;
}

} // namespace

ProgTxtWindow::ProgTxtWindow(const KitRect& rect, QDMainFrame* frame) : QDModuleWindow(rect, nullptr, nullptr, frame) {
    type = kModuleType;
    SetScrollMode(ScrollVerticalAuto | ScrollHorizontalAuto);
    RestoreDat();
}

ProgTxtWindow::~ProgTxtWindow() { StoreDat(); }

short ProgTxtWindow::VerticalOrigin() {
    KitScrollInfo info;
    GetVScrollInfo(&info);
    return info.minimum;
}

short ProgTxtWindow::HorizontalOrigin() {
    KitScrollInfo info;
    GetHScrollInfo(&info);
    return info.minimum;
}

KitPrompt* ProgTxtWindow::MakeText(const KitRect& r, const char* text, unsigned char kind,
                                   unsigned short justification, uint16_t colour) {
    KitColor ink(colour, 0xFFFF);
    const unsigned short style = static_cast<unsigned short>((kPtwTextStyle & ~kPtwJustifyBits) | justification);
    auto* p = new KitPrompt(r, text ? text : "", 0, style, &ink, nullptr, 1, 0xE71C, ShadowDown);
    p->SetFont(KitTextThing::GetBasicFont());
    p->SetShadow(0);
    p->SetShadowKind(0);
    p->type = kind;
    return p;
}

void ProgTxtWindow::ScrlTxt(short origin) {
    // Print lines move up a line, the top one goes; Locate texts stay.
    for (KitThing* c = first; c;) {
        KitThing* following = c->next;
        if (c->type == kPrintKind && c != anchor) {
            if (c->fullRect.top - origin > 19) {
                c->ParentShift(0, -kLineStep);
                KitRect r = c->fullRect;
                c->Resize(r);
            } else {
                Delete(c, 0);
            }
        }
        c = following;
    }
}

void ProgTxtWindow::PrintTxt(const char* text, int /*style*/, uint16_t colour) {
    const short origin = VerticalOrigin();
    const short left = HorizontalOrigin();
    if (linePosition + kLineStep < 601) linePosition += kLineStep;
    else ScrlTxt(origin);
    const short top = static_cast<short>(origin + linePosition);
    const short width = KitTextThing::TextWidth(text ? text : "", KitTextThing::GetBasicFont());
    const KitRect r(left, top, static_cast<short>(left + width + 1), static_cast<short>(top + kLineStep - 1));
    KitPrompt* p = MakeText(r, text, kPrintKind, KitPrompt::StyleLeftAligned, colour);
    Add(p, 0);
    CheckAutoScroll();
    ScrollRectOnScreen(p->fullRect);
}

void ProgTxtWindow::LocateTxt(const char* text, int x, int y, uint16_t colour) {
    const short width = KitTextThing::TextWidth(text ? text : "", KitTextThing::GetBasicFont());
    KitRect r(static_cast<short>(x), static_cast<short>(y + 1),
              static_cast<short>(std::min(x + width + 1, kPageWidth)), static_cast<short>(y + 21));
    r.Shift(HorizontalOrigin(), VerticalOrigin());
    // A later Locate at the same place replaces the earlier text.
    for (KitThing* c = first; c; c = c->next)
        if (c->type == kLocateKind && c->clientRect.left == r.left && c->clientRect.top == r.top) {
            Delete(c, 0);
            break;
        }
    Add(MakeText(r, text, kLocateKind, KitPrompt::StyleLeftAligned, colour), 0);
    CheckAutoScroll();
}

void ProgTxtWindow::ClrTxtScreen() {
    for (KitThing* c = first; c;) {
        KitThing* following = c->next;
        if (ptwIsPageText(c)) Delete(c, 0);
        c = following;
    }
    anchor = nullptr;
    linePosition = kEmptyLinePosition;
    PlaceAnchor();
    Redraw();
    CheckAutoScroll();
}

KitPrompt* ProgTxtWindow::Reprint(const char* text, int x, int y, unsigned short justification, unsigned char kind,
                            int verticalOrigin, uint16_t colour) {
    const short left = static_cast<short>(clientRect.left + x);
    const short top = static_cast<short>(verticalOrigin + y);
    const short width = KitTextThing::TextWidth(text ? text : "", KitTextThing::GetBasicFont());
    const KitRect r(left, top, static_cast<short>(left + width + 1), static_cast<short>(top + kLineStep - 1));
    KitPrompt* p = MakeText(r, text, kind, justification, colour);
    Add(p, 0);
    return p;
}

void ProgTxtWindow::ReadPage(ProgPage& page) {
    page = ProgPage{};
    page.linePosition = linePosition;
    KitScrollInfo info;
    GetVScrollInfo(&info);
    page.height = info.maximum - info.minimum;
    // Written last child first: adding them back in record order, each to
    // the front, restores the child order.
    for (KitThing* c = Last(); c; c = c->prev) {
        if (!ptwIsPageText(c)) continue;
        ProgPageEntry e;
        e.kind = c->type == kPrintKind ? PROG_PAGE_PRINT : PROG_PAGE_LOCATE;
        e.justification = ptwJustificationCode(c->style);
        e.y = c->clientRect.top - info.minimum;
        e.x = c->clientRect.left - clientRect.left;
        e.colour = c->GetColor(2);
        if (auto* p = dynamic_cast<KitPrompt*>(c); p && p->GetText()) e.text = p->GetText();
        page.entries.push_back(std::move(e));
    }
}

int ProgTxtWindow::StoreDat() {
    ProgPage page;
    ReadPage(page);
    const std::vector<unsigned char> bytes = ProgPageEncode(page);
    const int e = BMCSCreateVariable(PROG_PAGE_FOLDER, PROG_PAGE_NAME, 5, static_cast<uint32_t>(bytes.size()),
                                     bytes.data());
    // A page is saved whole or not at all.
    if (e) BMCSDeleteVariable(PROG_PAGE_FOLDER, PROG_PAGE_NAME);
    return e;
}

void ProgTxtWindow::PlaceAnchor() {
    // The placeholder holds the page origin where the first line's page
    // starts; scrolling never takes it away.
    anchor = Reprint(" ", 0, 0, KitPrompt::StyleLeftAligned, kPrintKind, VerticalOrigin(), 0xFFFF);
}

void ProgTxtWindow::RestoreDat() {
    PlaceAnchor();
    const short origin = VerticalOrigin();
    unsigned char* data = nullptr;
    uint32_t size = 0;
    if (BMCSSearchVariable(PROG_PAGE_FOLDER, PROG_PAGE_NAME, nullptr, nullptr, &data, &size) != 0) return;
    ProgPage page;
    if (!ProgPageDecode(data, size, page)) return;
    // Stored values come from documents: the line position stays on the
    // page and texts far off any page are left out.
    linePosition = std::clamp<int32_t>(page.linePosition, kEmptyLinePosition, 581);
    for (const ProgPageEntry& e : page.entries) {
        if (e.x < -kPageWidth || e.x > kPageWidth || e.y < -20000 || e.y > 20000) continue;
        // The earlier window's placeholder is not kept twice.
        if (e.kind == PROG_PAGE_PRINT && e.y == 0 && e.x == 0 && e.colour == 0xFFFF && e.text == " ") continue;
        Reprint(e.text.c_str(), e.x, e.y, ptwJustificationBits(e.justification),
                e.kind == PROG_PAGE_PRINT ? kPrintKind : kLocateKind, origin, e.colour);
    }
    CheckAutoScroll();
}

unsigned short ProgTxtWindow::Message(const KitMessage& m) {
    if (m.type == kPtwClearMessage) {
        ClrTxtScreen();
        return 0;
    }
    if (m.type == kPtwVariableManagerMessage) {
        const unsigned short answer = QDModuleWindow::Message(m);
        Redraw();
        return answer;
    }
    return QDModuleWindow::Message(m);
}

void ProgTxtWindow::Resize(KitRect r) {
    QDModuleWindow::Resize(r);
    CheckAutoScroll();
}

void ProgTxtWindow::AddUI() {
    auto* toolbar = dynamic_cast<QDWindow*>(uiWindow);
    if (!toolbar) return;
    KitRect r(0, 0, 42, 30);
    auto* b = new KitBitmapButton(r, &gbLinkVariableManager, kVariableManagerId, 0x8000,
                                  KitBitmapButton::TypeToolbarButton, 0);
    b->SetAnalyticsMessage("SetupValMan");
    toolbar->AddToolbarButton(b, 0);
}

KitMenuDescriptionML* ProgTxtWindow::GetMenuDescriptionML() { return ptwOutputMenu(); }
