#include "apps/program/ProgTextOut.h"

#include <algorithm>
#include <cstring>

#include "apps/launcher/LinkToolbarArt.h"
#include "apps/program/ProgStatusBar.h"
#include "apps/program/ProgStoredText.h"
#include "apps/program/ProgramVariables.h"
#include "cas/kernel/ProgramCalls.h"
#include "core/storage/MCSVariables.h"
#include "system/Messages.h"
#include "toolkit/kit/KitBitmapButton.h"
#include "toolkit/kit/KitScreen.h"
#include "toolkit/kit/KitTextBox.h"
#include "toolkit/widgets/QDMainFrame.h"
#include "toolkit/widgets/QDWindow.h"

namespace {

constexpr char kPtoFolder[] = "@APLWORK";
constexpr char kPtoText[] = "prg_mTxt";
constexpr char kPtoName[] = "prg_mNam";

KitRect ptoControlRect(const KitRect& c) {
    return KitRect(static_cast<short>(c.left - 1), static_cast<short>(c.top - 1), static_cast<short>(c.right - 1),
                   static_cast<short>(c.bottom - 1));
}

} // namespace

ProgTextOut::ProgTextOut(const KitRect& rect, QDMainFrame* frame, const char* f, const char* n)
    : QDModuleWindow(rect, nullptr, nullptr, frame) {
    type = kModuleType;
    std::strncpy(folder, f ? f : "", 8);
    std::strncpy(name, n ? n : "", 8);
    shownName = name;
    if (std::strncmp(name, kPtoText, 8) == 0 && std::strncmp(folder, kPtoFolder, 8) == 0) {
        unsigned char* data = nullptr;
        uint32_t size = 0;
        if (BMCSSearchVariable(kPtoFolder, kPtoName, nullptr, nullptr, &data, &size) == 0)
            shownName.assign(reinterpret_cast<const char*>(data), strnlen(reinterpret_cast<const char*>(data), std::min<uint32_t>(size, 8)));
        else
            shownName.clear();
    }
    ProgStoredText stored;
    unsigned char t = 0;
    const bool found = BMCSSearchVariable(folder, name, &t, nullptr, nullptr, nullptr) == 0;
    if (found && t == 71 && ProgReadStored(folder, name, stored) == 0 && stored.kind != 1) {
        kind = stored.kind;
        textBox = new KitTextBox(ptoControlRect(clientRect), 0, 0xB001, const_cast<char*>(""),
                                 static_cast<unsigned short>(kTextMax - 1));
        textBox->SetFont(KitTextThing::GetBasicFont());
        textBox->SetShadow(0);
        textBox->SetColor(2, 0);
        textBox->SetScrollMode(2);
        textBox->DataSet(stored.text.c_str());
        Add(textBox, 0);
    }
}

std::string ProgTextOut::Text() const { return textBox && textBox->GetText() ? textBox->GetText() : ""; }

void ProgTextOut::KeepCopy() {
    if (!textBox) return;
    ClibProgDataSetSP(kPtoFolder, kPtoText, kind, Text().c_str(), "");
    BMCSDeleteVariable(kPtoFolder, kPtoName);
    char record[12] = {};
    std::strncpy(record, shownName.c_str(), 8);
    BMCSCreateVariable(kPtoFolder, kPtoName, 78, 12, record);
}

unsigned short ProgTextOut::Message(const KitMessage& m) {
    if (m.type == 7 || m.type == 44 || m.type == 3881) KeepCopy();
    return QDModuleWindow::Message(m);
}

void ProgTextOut::Draw() {
    KitScreen* scr = Screen();
    if (!scr || !IsVisible()) return;
    scr->BeginDraw(this);
    scr->Invalidate(fullRect);
    DrawFrame(1);
    DrawChildren();
    scr->EndDraw();
}

void ProgTextOut::Resize(KitRect r) {
    QDModuleWindow::Resize(r);
    if (textBox) textBox->Resize(ptoControlRect(clientRect));
    Redraw();
}

KitStatusBar* ProgTextOut::CreateStatusBar() {
    return new ProgStatusBar(shownName.empty() ? GetLangText(34) : shownName.c_str());
}

void ProgTextOut::AddUI() {
    auto* toolbar = dynamic_cast<QDWindow*>(uiWindow);
    if (!toolbar) return;
    KitRect r(0, 0, 42, 30);
    auto* b = new KitBitmapButton(r, &gbLinkVariableManager, 1904, 0x8000, KitBitmapButton::TypeToolbarButton, 0);
    b->SetAnalyticsMessage("SetupValMan");
    toolbar->AddToolbarButton(b, 0);
}

void ProgCom_DispTextOut(const char* folder, const char* name) {
    QDMainFrame* frame = QDWindow::GetMainFrame();
    if (!frame) return;
    frame->HideKeypad();
    QDModuleWindow* active = frame->ActiveWindow();
    ProgTextOut* w = nullptr;
    if (active && active->ModuleType() == ProgTextOut::kModuleType) {
        w = new ProgTextOut(active->fullRect, frame, folder, name);
        frame->ReplaceWindow(active, w, true);
    } else {
        w = new ProgTextOut(frame->AccompanyWindowRectangle(active), frame, folder, name);
        frame->AccompanyWindow(active, w, 0);
        frame->MoveFocusTree(w);
    }
    if (KitScreen* scr = KitThing::Screen()) {
        scr->Invalidate(w->fullRect);
        w->Draw();
    }
}
