/*
 * Connects the program commands for text output, dialogs, waiting and input to the windows and
 * device services that perform them. Text commands pass through ProgCom_QDMWindow, which finds or
 * opens the text window, applies one operation and redraws the frame. The others hand their
 * arguments straight to a dialog or device function and return its result.
 */
#include "apps/program/ProgComGlue.h"

#include "apps/program/ProgDialogs.h"
#include "apps/program/ProgTxtWindow.h"
#include "runtime/DeviceServices.h"
#include "toolkit/kit/KitScreen.h"
#include "toolkit/widgets/QDMainFrame.h"
#include "toolkit/widgets/QDWindow.h"

// The table is passed without its length, so its 35 entries and their order must be kept. The
// codes 12 and 45 each occur twice, so a code alone does not identify an entry.
const int kProgGetKeyCodes[35] = {
    144, 28,  12,  30,  31,  8,   29,  12,  61,  0xEDB8, 0xEDB9, 0xEDBA, 94, 47, 40, 55, 56, 57,
    0xEE10, 41, 52, 53, 54, 45, 44, 49, 50, 51, 43, 45, 48, 46, 147, 13, 160,
};

namespace {

// Looks for an existing text window before making one: first the active window, then its
// companion, then the base window. A companion that is reused gets the focus; a base window that
// is reused has the companion closed. Only when all three fail is a new window placed beside the
// active one.
ProgTxtWindow* pcgFindOrOpen(QDMainFrame* frame) {
    QDModuleWindow* active = frame->ActiveWindow();
    if (active && active->ModuleType() == ProgTxtWindow::kModuleType) return static_cast<ProgTxtWindow*>(active);
    QDModuleWindow* companion = active ? frame->OtherWindow(active) : nullptr;
    // Taken before any window is moved or closed, for use by a new window.
    const KitRect place = frame->AccompanyWindowRectangle(active);
    if (companion && companion->ModuleType() == ProgTxtWindow::kModuleType) {
        frame->AccompanyWindow(active, companion, 0);
        frame->MoveFocusTree(companion);
        return dynamic_cast<ProgTxtWindow*>(companion);
    }
    QDModuleWindow* base = frame->BaseWindow();
    if (base && base->ModuleType() == ProgTxtWindow::kModuleType && companion) {
        frame->CloseWindow(companion);
        return dynamic_cast<ProgTxtWindow*>(base);
    }
    auto* w = new ProgTxtWindow(place, frame);
    frame->AccompanyWindow(active, w, 0);
    frame->MoveFocusTree(w);
    return w;
}

} // namespace

int ProgCom_QDMWindow(int operation, const char* text, int x, int y, int /*ignored*/, uint16_t colour) {
    QDMainFrame* frame = QDWindow::GetMainFrame();
    // Without a main frame the command does nothing and still returns 0.
    if (!frame) return 0;
    KitScreen* scr = KitThing::Screen();
    // Opens a drawing bracket that EndDraw closes below; both are skipped when there is no screen.
    if (scr) scr->BeginDraw(frame);
    frame->HideKeypad();
    ProgTxtWindow* w = pcgFindOrOpen(frame);
    if (w) {
        switch (operation) {
        case PROG_WINDOW_LOCATE: w->LocateTxt(text, x, y, colour); break;
        case PROG_WINDOW_PRINT: w->PrintTxt(text, 0, colour); break;
        case PROG_WINDOW_CLEAR: w->ClrTxtScreen(); break;
        // PROG_WINDOW_SHOW ends up here: the window has already been found or opened, and its text
        // stays unchanged.
        default: break;
        }
    }
    if (scr) {
        scr->Invalidate(frame->fullRect);
        frame->Draw();
        scr->EndDraw();
    }
    return 0;
}

int ProgCom_ClrText() { return ProgCom_QDMWindow(PROG_WINDOW_CLEAR, "", 0, 0, 0, 0); }

int ProgCom_DispText() { return ProgCom_QDMWindow(PROG_WINDOW_SHOW, "", 0, 0, 0, 0); }

int ProgCom_Print(const char* text, int style, uint16_t colour) {
    return ProgCom_QDMWindow(PROG_WINDOW_PRINT, text, 0, 0, style, colour);
}

int ProgCom_Locate(int x, int y, const char* text, uint16_t colour) {
    // 580 is the largest value accepted for either coordinate; 581 returns 8 before a window is
    // opened.
    if (x > 580 || y > 580) return 8;
    return ProgCom_QDMWindow(PROG_WINDOW_LOCATE, text, x, y, 0, colour);
}

int ProgCom_Msg(const char* title, const char* text) { return ProgRunMsgOUT(title, text); }

int ProgCom_PrintN(const char* title, const char* expression) { return ProgRunDispNatural(title, expression); }

int ProgCom_input(const char* title, const char* prompt, const SentenceTarget* target, int mode) {
    // Shares ProgRunMsgIN with ProgCom_Finput. This one passes a variable target and the caller's
    // mode, the other a function description and a fixed mode.
    return ProgRunMsgIN(title, prompt, mode, target, nullptr);
}

int ProgCom_Finput(const char* title, const char* prompt, const ProgFuncDesc* function) {
    return ProgRunMsgIN(title, prompt, PROG_INPUT_FUNCTION, nullptr, function);
}

int ProgCom_Wait(int seconds) { return out_ProgCom_Wait(seconds); }

int ProgCom_GetKey(int* code) { return out_ProgCom_GetKey(code, kProgGetKeyCodes); }

int ProgCom_GetPen(int* x, int* y) { return out_ProgCom_GetPen(x, y); }
