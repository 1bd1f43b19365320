#include "apps/system/sysapp/MemoryPages.h"

#include <cstdio>
#include <string>

#include "apps/storage/StorageFreeSize.h"
#include "apps/system/EZettelMemoryList.h"
#include "apps/system/dialogs/PopupParts.h"
#include "mathedit/windows/QDStrings.h"
#include "runtime/SystemState.h"
#include "system/Messages.h"
#include "toolkit/kit/KitGlobals.h"
#include "toolkit/kit/KitMessage.h"
#include "toolkit/kit/KitPrompt.h"
#include "toolkit/kit/KitScreen.h"
#include "toolkit/kit/KitTextBox.h"
#include "toolkit/kit/ToolkitHostServices.h"
#include "toolkit/widgets/SmartKitWindow.h"

namespace memory_pages {

constexpr int kLineHeight = 22;
constexpr unsigned short kHeadingStyle = 24705;
constexpr unsigned short kKeyEnter = 13;

// How much wider than 320 the screen is, unless it is sideways.
short ExtraWidth() { return IsSideway() ? 0 : static_cast<short>(KIT_VIRTUAL_XSIZE - 320); }

bool Ticked(KitCheckBoxLine* line) { return line && line->IsSelected(); }

} // namespace memory_pages

using namespace memory_pages;

// -------------------------------------------------------------- KitNoCheckBox

KitNoCheckBox::KitNoCheckBox(const KitRect& rect, const char* text, unsigned short boxId, unsigned short boxStyle,
                             unsigned short align, bool locked)
    : KitButton(rect, boxId, boxStyle), KitTextThing(text, 1, 5), alignment(align), lock(locked) {
    type = 15;
    signalMask |= (1u << 9) | (1u << 10);
}

KitNoCheckBox::KitNoCheckBox(short x, short y, const char* text, unsigned short boxId, unsigned short boxStyle,
                             unsigned short, bool locked)
    : KitNoCheckBox(text ? KitRect(x, y, static_cast<short>(x + TextWidth(text, GetDefaultFont(5)) + 4),
                                   static_cast<short>(y + 8))
                         : KitRect(x, y, static_cast<short>(x + 10), static_cast<short>(y + 10)),
                    text, boxId, boxStyle, 0, locked) {}

unsigned short KitNoCheckBox::Message(const KitMessage& m) {
    switch (m.type) {
    case MsgPointerDown:
        if (style & StyleEnabled) CapturePointer();
        return 0;
    case MsgPointerUp:
        if (status & StatusOwnsPointer) {
            if (fullRect.Contains(GetMessageLocation(m))) SetSelected(!IsSelected());
            ReleasePointer();
        }
        return 0;
    case MsgKeyDown:
        if (m.data == kKeyEnter && (style & StyleEnabled)) {
            SetSelected(!IsSelected());
            return 0;
        }
        return KitThing::Message(m);
    case MsgKeyUp:
        if (m.data == kKeyEnter) return 0;
        return KitThing::Message(m);
    case MsgPointerMove:
    case MsgPointerExit:
        return 0;
    default:
        return KitButton::Message(m);
    }
}

void KitNoCheckBox::Draw() {
    KitScreen* scr = Screen();
    if (!parent || !scr || !text) return;
    scr->BeginDraw(this);
    KitColor ink(0, 0xFFFF, 0);
    const short th = scr->TextHeight(text, font), tw = scr->TextWidth(text, font, -1);
    const short y = static_cast<short>(clientRect.top + (clientRect.Height() - th) / 2);
    const short x = alignment == AlignRight ? static_cast<short>(clientRect.right - tw) : clientRect.left;
    DrawText(KitPoint(x, y), text, ink, font, -1);
    // A disabled box is struck through.
    if (!(style & StyleEnabled))
        LineR(x, static_cast<short>(y + th / 2), static_cast<short>(x + tw - 2), static_cast<short>(y + th / 2), ink, 1,
              0);
    scr->EndDraw();
}

void KitNoCheckBox::SetSelected(int on) {
    if (lock || (on != 0) == (IsSelected() != 0)) return;
    if (on) style |= StylePressed;
    else style &= static_cast<unsigned short>(~StylePressed);
    DrawNow();
    if (parent && id && (signalMask & (1u << (on ? 9 : 10)))) SendSignal(on ? 9 : 10);
}

// ------------------------------------------------------------ KitCheckBoxLine

KitCheckBoxLine::KitCheckBoxLine(const KitRect& rect, MemoryItem* shown)
    : KitCheckBox(rect, nullptr, LineId, 0x8000), isProtected(shown && shown->protectedFlag), item(shown) {
    const short x0 = rect.left, y0 = rect.top, e = ExtraWidth();
    const char* name = "";
    if (item) name = item->value != -1 ? GetLangText(item->value) : (item->name ? item->name : "");
    QDStrings shortened(reinterpret_cast<const unsigned char*>(name), GetDefaultFont(5));
    nameBox = new KitNoCheckBox(KitRect(static_cast<short>(x0 + 28), static_cast<short>(y0 + 2),
                                        static_cast<short>(x0 + e + 234), static_cast<short>(y0 + 20)),
                                shortened.StringLengthConv(static_cast<short>(206 + e)), LineId, 0x8000, 0, false);
    Add(nameBox, 0);
    const char* unit = " ";
    if (item) {
        if (item->kind == MemoryItem::KindStorage || item->kind == MemoryItem::KindLanguage)
            MakeSizeChar_Storage(item->size, numberText, &unit);
        else
            MakeSizeChar(item->size, numberText, &unit);
    }
    // Protected language lines show no size.
    if (!(isProtected && item && item->kind == MemoryItem::KindLanguage)) {
        numberBox = new KitNoCheckBox(KitRect(static_cast<short>(x0 + e + 228), static_cast<short>(y0 + 2),
                                              static_cast<short>(x0 + e + 266), static_cast<short>(y0 + 20)),
                                      numberText, LineId, 0x8000, KitNoCheckBox::AlignRight, isProtected);
        const short w = TextWidth(unit, GetDefaultFont(5));
        unitBox = new KitNoCheckBox(KitRect(static_cast<short>(x0 + e + 266), static_cast<short>(y0 + 2),
                                            static_cast<short>(x0 + e + 266 + w), static_cast<short>(y0 + 20)),
                                    unit, LineId, 0x8000, 0, isProtected);
        Add(numberBox, 0);
        Add(unitBox, 0);
    }
    if (isProtected) Disable();
}

void KitCheckBoxLine::MakeSizeChar(unsigned size, char* number, const char** unit) {
    if (size < 1000) {
        std::snprintf(number, 12, "%u", size);
        *unit = " ";
    } else if (size < 1000000) {
        std::snprintf(number, 12, "%u", (size + 999) / 1000);
        *unit = GetLangText(1026);
    } else if (size <= 999999999) {
        std::snprintf(number, 12, "%u", (size + 999999) / 1000000);
        *unit = GetLangText(1027);
    } else {
        std::snprintf(number, 12, "OV");
        *unit = "-";
    }
}

void KitCheckBoxLine::MakeSizeChar_Storage(unsigned size, char* number, const char** unit) {
    if (size <= 9999) {
        std::snprintf(number, 12, "%u", size);
        *unit = " ";
    } else if (size <= 1048575) {
        std::snprintf(number, 12, "%u", size >> 10);
        *unit = GetLangText(1026);
    } else {
        std::snprintf(number, 12, "%u", size >> 20);
        *unit = GetLangText(1027);
    }
}

void KitCheckBoxLine::ReSize(MemoryItem* shown) {
    if (!shown) return;
    const char* unit = " ";
    if (shown->kind == MemoryItem::KindStorage || shown->kind == MemoryItem::KindLanguage)
        MakeSizeChar_Storage(shown->size, numberText, &unit);
    else
        MakeSizeChar(shown->size, numberText, &unit);
    if (numberBox) {
        numberBox->DataSet(numberText);
        numberBox->Style(static_cast<unsigned short>(32801));
    }
    if (unitBox) unitBox->DataSet(unit);
}

void KitCheckBoxLine::Draw() {
    KitCheckBox::Draw();
    for (KitNoCheckBox* b : {nameBox, numberBox, unitBox})
        if (b) b->Draw();
}

unsigned short KitCheckBoxLine::Message(const KitMessage& m) {
    if (m.type == MsgBoxOn || m.type == MsgBoxOff) {
        if (GetDebugInformationDisplayON() && item) {
            SmartKitWindow popup(new UsedByteSizePopup(item));
            popup.DoModal();
        }
        if (isProtected) {
            style &= static_cast<unsigned short>(~StylePressed);
            DrawNow();
        } else {
            SetSelected(!IsSelected());
        }
        return 0;
    }
    return KitCheckBox::Message(m);
}

// ------------------------------------------------------------ list pages

MemoryListPage::MemoryListPage(const KitRect& rect, const char* headingText) : KitWindow(rect, BorderNone) {
    KitFont* bold = KitTextThing::GetBoldFont();
    headingHeight = KitTextThing::TextHeight(GetLangText(981), bold);
    heading = new KitPrompt(clientRect.left, clientRect.top, 314, headingText, 0, kHeadingStyle, bold);
    Add(heading, 0);
}

KitRect MemoryListPage::ScrollRect() const {
    const KitRect& c = clientRect;
    return KitRect(static_cast<short>(c.left + 2), static_cast<short>(c.top + headingHeight + 4),
                   static_cast<short>(c.right - 2), static_cast<short>(c.bottom - 2));
}

void MemoryListPage::ResizeScroller() {
    if (scroller) scroller->Resize(ScrollRect());
}

void MemoryListPage::SizeContainer(int lines) {
    const KitRect& c = clientRect;
    const short top = static_cast<short>(c.top + headingHeight + 10);
    // Keep the container where the scrolled view shows it.
    const short shift = scroller && container ? static_cast<short>(container->fullRect.top - top) : 0;
    const KitRect r(static_cast<short>(c.left + 2), static_cast<short>(top + shift), static_cast<short>(c.right - 2),
                    static_cast<short>(top + shift + kLineHeight * (lines > 0 ? lines : 0)));
    if (container) container->Resize(r);
    else container = new KitWindow(r, BorderNone);
}

KitRect MemoryListPage::LineRect(int i) const {
    const KitRect& r = container->fullRect;
    return KitRect(static_cast<short>(clientRect.left + 6), static_cast<short>(r.top + kLineHeight * i),
                   static_cast<short>(clientRect.right - 6), static_cast<short>(r.top + kLineHeight * (i + 1)));
}

MainMemoryTabWindow::MainMemoryTabWindow(const KitRect& rect) : MemoryListPage(rect, GetLangText(981)) {
    list = new MainMemory(true);
    const KitRect& c = clientRect;
    scroller = new KitWindow(KitRect(static_cast<short>(c.left + 2), static_cast<short>(c.top + headingHeight + 4),
                                     static_cast<short>(c.right - 2), static_cast<short>(c.bottom - 34)),
                             BorderThin);
    SizeContainer(list->GetItemCount());
    ReMakeItemS(true);
    scroller->Add(container, 0);
    scroller->SetScrollMode(ScrollVerticalAuto);
    Add(scroller, 0);
}

MainMemoryTabWindow::~MainMemoryTabWindow() { delete list; }

void MainMemoryTabWindow::ReMakeItemS(bool first) {
    SizeContainer(list->GetItemCount());
    if (!first)
        for (KitCheckBoxLine*& line : lines) {
            if (line && line->parent) container->Remove(line, 0);
            delete line;
            line = nullptr;
        }
    for (int i = 0; i < list->GetItemCount() && i < kMemoryBoxCount; ++i) {
        lines[i] = new KitCheckBoxLine(LineRect(i), list->GetItem(i));
        container->AddToEnd(lines[i], 0);
    }
    if (!first) ResizeScroller();
}

void MainMemoryTabWindow::ReDraw() {
    ResizeScroller();
    for (int i = 0; i < kMemoryBoxCount; ++i) {
        if (!lines[i]) continue;
        lines[i]->ReSize(list->GetItem(i));
        if (KitScreen* scr = Screen()) scr->Invalidate(lines[i]->clipRect);
        lines[i]->Draw();
    }
}

bool MainMemoryTabWindow::AnyTicked() const {
    for (KitCheckBoxLine* line : lines)
        if (Ticked(line)) return true;
    return false;
}

bool MainMemoryTabWindow::DeleteItem(bool all) {
    auto* popup = new NowDeletingPopup();
    Add(popup, 1);
    bool deleted = false;
    for (int i = 0; i < kMemoryBoxCount; ++i) {
        if (!lines[i] || !(all || Ticked(lines[i]))) continue;
        deleted = list->DelFile(i) || deleted;
        lines[i]->SetSelected(0);
    }
    Remove(popup, 1);
    delete popup;
    ReDraw();
    return deleted;
}

eZetTabWindow::eZetTabWindow(const KitRect& rect) : MemoryListPage(rect, GetLangText(981)) {
    list = new eZet(true);
    const KitRect& c = clientRect;
    scroller = new KitWindow(KitRect(static_cast<short>(c.left + 2), static_cast<short>(c.top + headingHeight + 4),
                                     static_cast<short>(c.right - 2), static_cast<short>(c.bottom - 34)),
                             BorderThin);
    SizeContainer(list->GetFileNum());
    ReMakeItemS(true);
    scroller->Add(container, 0);
    scroller->SetScrollMode(ScrollVerticalAuto);
    Add(scroller, 0);
}

eZetTabWindow::~eZetTabWindow() {
    // The lines are children of the container and go with it; the array
    // is ours.
    delete[] lines;
    delete list;
}

void eZetTabWindow::DropLines() {
    for (int i = 0; i < lineCount; ++i) {
        if (lines[i] && lines[i]->parent) container->Remove(lines[i], 0);
        delete lines[i];
    }
    delete[] lines;
    lines = nullptr;
    lineCount = 0;
}

void eZetTabWindow::ReMakeItemS(bool first) {
    const int n = list ? list->GetFileNum() : 0;
    SizeContainer(n);
    DropLines();
    if (n > 0) {
        lines = new KitCheckBoxLine*[n]();
        for (int i = 0; i < n; ++i) {
            MemoryItem* item = list->GetItem(i);
            if (!item) continue;
            lines[i] = new KitCheckBoxLine(LineRect(i), item);
            container->AddToEnd(lines[i], 0);
        }
        lineCount = n;
    }
    if (!first) ResizeScroller();
}

bool eZetTabWindow::KillFile(int i) { return list && list->DelFile(i + 1); }

bool eZetTabWindow::AnyTicked() const {
    for (int i = 0; i < lineCount; ++i)
        if (Ticked(lines[i])) return true;
    return false;
}

bool eZetTabWindow::DeleteItem() {
    auto* popup = new NowDeletingPopup();
    Add(popup, 1);
    bool deleted = false;
    for (int i = lineCount - 1; i >= 0; --i)
        if (Ticked(lines[i]) && KillFile(i)) deleted = true;
    Remove(popup, 1);
    delete popup;
    if (deleted) ResetItem(lineCount);
    return deleted;
}

void eZetTabWindow::ResetItem(int) {
    KitScreen* scr = Screen();
    if (scr) scr->BeginDraw(this);
    DropLines();
    delete list;
    list = new eZet(false);
    ReMakeItemS(false);
    if (scr) {
        scr->Invalidate(fullRect);
        Draw();
        scr->EndDraw();
    }
}

StorageTabWindow::StorageTabWindow(const KitRect& rect) : MemoryListPage(rect, "") {
    const KitRect& c = clientRect;
    const short h = headingHeight;
    scroller = new KitWindow(KitRect(static_cast<short>(c.left + 2), static_cast<short>(c.top + h + 4), c.right,
                                     static_cast<short>(c.bottom - 62)),
                             BorderNone);
    const int texts[3] = {2299, 2300, 2301};
    for (int i = 0; i < 3; ++i) {
        radios[i] = new KitRadioButton(static_cast<short>(c.left + 10), static_cast<short>(c.top + h + 44 + 68 * i),
                                       GetLangText(texts[i]), static_cast<unsigned short>(ViewId + i), 41025);
        scroller->AddToEnd(radios[i], 0);
    }
    radios[0]->SetSelected(1);
    Add(scroller, 0);
    Reset();
}

int StorageTabWindow::Reset() {
    const int bytes = GetStorageFreeSize();
    usedKB = (2147483647 - bytes) / 1024;
    freeKB = bytes / 1024;
    return freeKB;
}

unsigned short StorageTabWindow::Chosen() const {
    for (KitRadioButton* r : radios)
        if (r && r->IsSelected()) return r->id;
    return 0;
}

// ----------------------------------------------------------------- popups

DeleteYesNoPopup::DeleteYesNoPopup() : QDDialog(0, 1, GetLangText(123), nullptr, 0, KeypadLeave) {
    const KitRect& c = clientRect;
    popup::AddText(this,
                   KitRect(static_cast<short>(c.left + 4), static_cast<short>(c.top + 10),
                           static_cast<short>(c.right - 4), static_cast<short>(c.top + 34)),
                   GetLangText(1356));
    popup::AddButton(this, popup::Place::Left, 93, 1002);
    popup::AddButton(this, popup::Place::Right, 94, 1003);
}

NowDeletingPopup::NowDeletingPopup() : QDDialog(0, 1, GetLangText(123), nullptr, 0, KeypadLeave) {
    SetPlainTitle();
    const KitRect& c = clientRect;
    char text[64];
    popup::AddText(this,
                   KitRect(static_cast<short>(c.left + 4), static_cast<short>(c.top + 10),
                           static_cast<short>(c.right - 4), static_cast<short>(c.top + 60)),
                   popup::WithEllipsis(139, text, sizeof text));
}

UsedByteSizePopup::UsedByteSizePopup(const MemoryItem* item) : QDDialog(1, 0, "Size", nullptr, 0, KeypadLeave) {
    const KitRect& c = clientRect;
    char text[32];
    std::snprintf(text, sizeof text, "%u byte", item ? item->size : 0u);
    popup::AddText(this,
                   KitRect(static_cast<short>(c.left + 4), static_cast<short>(c.top + 40),
                           static_cast<short>(c.right - 4), static_cast<short>(c.top + 180)),
                   text, 9281);
    popup::AddButton(this, popup::Place::Left, 98, 1002);
    popup::AddButton(this, popup::Place::Right, 99, 1003);
}
