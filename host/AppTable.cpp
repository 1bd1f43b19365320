/*
 * Starts the application chosen from a fixed table of slots and answers questions about the
 * running one. KitAppInitialize is the entry: it settles the slot number, records it in the shared
 * AppTableState, runs the slot's start function and registers the start function for the next
 * round. Slots without a start function of their own open a plain window that shows pen and key
 * input. The same shared state holds the screen capture that one display function saves and
 * another restores.
 */
#include "host/AppTable.h"

#include <QtGlobal>

#include "apps/system/Messages.h"
#include "host/CalculatorHooks.h"
#include "host/HandOver.h"
#include "host/ToolkitHostServices.h"
#include "toolkit/kit/KitFontData.h"
#include "toolkit/kit/KitGlobals.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/kit/KitWindow.h"
#include "toolkit/widgets/KitMessageWindow.h"

// The slot number is the index, shared with kAppNames and the colour list, so the order of all
// three must agree. The table is not const: a slot may be given another start function, or null,
// which startFunctionOf turns back into the plain one.
KitAppStartFunction gAppTable[kAppCount] = {
    PlainApplicationStart, PlainApplicationStart, PlainApplicationStart, PlainApplicationStart,
    PlainApplicationStart, PlainApplicationStart, PlainApplicationStart, PlainApplicationStart,
    PlainApplicationStart, PlainApplicationStart, PlainApplicationStart, PlainApplicationStart,
    PlainApplicationStart, PlainApplicationStart, PlainApplicationStart, PlainApplicationStart,
    PlainApplicationStart, PlainApplicationStart, PlainApplicationStart, PlainApplicationStart,
};

AppTableState& appTableState() {
    static AppTableState state;
    return state;
}

namespace {

const char* const kAppNames[kAppCount] = {
    "ICONMENU", "RUNCAS",  "EZET",     "STAT",    "SHEET",   "GRAPHT", "TDPLOT",
    "GEOMETRY", "PICTPLOT", "DERIVATIVE", "CONICS", "VFIELD", "NUMSOLVE", "SEQUENCE",
    "FINANCE",  "PROGRAM", "COMM",     "SYSTEM",  "QUARKEL", "VEXO2",
};

bool inTable(int n) { return n >= 0 && n < kAppCount; }

// Does not check the range itself; callers pass n through inTable first.
KitAppStartFunction startFunctionOf(int n) { return gAppTable[n] ? gAppTable[n] : PlainApplicationStart; }

// The stand-in application window: the application's name on its own
// colour, a mark where the pen last touched and a box in the colour of the
// last key code, so that input visibly arrives.
class PlainApplicationFrame : public KitWindow {
public:
    PlainApplicationFrame(const KitRect& r, int app) : KitWindow(r, BorderNone), app(app) {
        colors[0] = PlainApplicationColour(app);
    }

    unsigned short Message(const KitMessage& m) override {
        switch (m.type) {
        case MsgClose:
            // Returns at once after Destroy, so no member is touched once the window is given up.
            Destroy(this);
            return 0;
        case MsgPointerDown:
        case MsgPointerMove:
            penMark = m.point;
            hasPenMark = true;
            Refresh(MarkRect());
            return 0;
        case MsgKeyDown:
            // The key code is kept as it is and serves directly as the 16-bit fill colour of the
            // key box; 0xFFFF stands there until the first key.
            lastKey = m.data;
            Refresh(KeyBoxRect());
            return 0;
        default:
            return KitWindow::Message(m);
        }
    }

    void Draw() override {
        KitScreen* scr = Screen();
        if (!IsVisible() || !scr)
            return;
        scr->BeginDraw(this);
        DrawFrame(1);
        KitColor text(0x0000, colors[0]);
        // The text starts 24 pixels in, clear of the key box, which ends at left + 15.
        DrawText(KitPoint(static_cast<short>(clientRect.left + 24), static_cast<short>(clientRect.top + 4)),
                 AppTableName(app), text, &basic_font, -1);
        scr->Rectangle(this, KeyBoxRect(), KitColor(lastKey, lastKey, KitColor::Fill), 0, 0, 0);
        if (hasPenMark)
            scr->Rectangle(this, MarkRect(), KitColor(0x0000, 0x0000, KitColor::Fill), 0, 0, 0);
        scr->EndDraw();
    }

private:
    KitRect KeyBoxRect() const {
        return KitRect(clientRect.left, clientRect.top, static_cast<short>(clientRect.left + 15),
                       static_cast<short>(clientRect.top + 15));
    }
    // Three pixels square around the pen: a touch at (10, 20) gives 9 to 11 across and 19 to 21
    // down.
    KitRect MarkRect() const {
        return KitRect(static_cast<short>(penMark.x - 1), static_cast<short>(penMark.y - 1),
                       static_cast<short>(penMark.x + 1), static_cast<short>(penMark.y + 1));
    }
    void Refresh(const KitRect& r) {
        if (KitScreen* scr = Screen()) {
            scr->Invalidate(r);
            Draw();
        }
    }

    int app;
    unsigned short lastKey = 0xFFFF;
    KitPoint penMark;
    bool hasPenMark = false;
};

} // namespace

const char* AppTableName(int n) { return inTable(n) ? kAppNames[n] : ""; }

int GetCurrentApplication() { return QD_GetChosenApplication(); }

// The start function may itself choose another application, so the choice is read again after it
// returns. If that new number is outside the table, the slot just started is registered instead.
void KitAppInitialize(KitPresentationManager* pm) {
    int n = QD_GetChosenApplication();
    if (!inTable(n)) {
        qWarning("Application %d is not in the table; the launcher starts instead", n);
        n = 0;
        ChooseApplication(0);
    }
    // Must be stored before the start function runs, because PlainApplicationStart takes the
    // window's name and colour from it.
    appTableState().OpenedApp = n;
    QD_SetMainMenuRunning(n == 0);
    startFunctionOf(n)(pm);
    int again = QD_GetChosenApplication();
    if (!inTable(again))
        again = n;
    KitAppSetInitialize(startFunctionOf(again));
}

// Counts 17 fixed applications plus one for each optional one whose hook is set and answers yes,
// so the result is 17 to 19. Either pointer may be null; the flags are cleared first, so an unset
// hook reads as absent.
int Glib_BuiltinNum(short* hasVexo, short* hasQuarkel) {
    if (hasVexo)
        *hasVexo = 0;
    if (hasQuarkel)
        *hasQuarkel = 0;
    int count = 17;
    const CalculatorHooks& hooks = calculatorHooks();
    if (hooks.checkExistVexo2 && hooks.checkExistVexo2()) {
        if (hasVexo)
            *hasVexo = 1;
        ++count;
    }
    if (hooks.checkExistQuarkel && hooks.checkExistQuarkel()) {
        if (hasQuarkel)
            *hasQuarkel = 1;
        ++count;
    }
    return count;
}

// Answers 0 for nothing running, 1 for a slider animation, 2 for a geometry animation, 3 for a
// blinking graph and 4 for a modified program, the last only when kind is 1. Where two apply, the
// earlier test wins: a blinking graph with a moving slider gives 3.
int Qt_GetAppExecuteType(int kind) {
    const CalculatorHooks& hooks = calculatorHooks();
    ModuleExecuteFacts f;
    if (!KitThing::Presentation() || !hooks.activeModuleFacts || !hooks.activeModuleFacts(&f))
        return 0;
    switch (f.moduleType) {
    case 204:
        if (!f.hasModuleWindow)
            return 0;
        if (f.graphBlinking)
            return 3;
        return f.sliderAnimating ? 1 : 0;
    case 206:
        if (!f.hasModuleWindow)
            return 0;
        if (f.geometryAnimating)
            return 2;
        return f.sliderAnimating ? 1 : 0;
    case 214:
        return kind == 1 && f.hasModuleWindow && f.programModified ? 4 : 0;
    case 243:
    case 244:
        return f.hasModuleWindow && f.sliderAnimating ? 1 : 0;
    default:
        return 0;
    }
}

void ShowFeatureIsQDOnlyDialog() {
    KitMessageWindow box(GetLang(2774), nullptr, GetLang(ModelTypeUSA_ExOUT() ? 3221 : 2724), 0x22, 0, nullptr, 0,
                         MessageWindowPlain);
    box.Execute();
}

void QD_Bdisp_GraphicDisp(const void*) {}

void QD_Bdisp_SaveDispAll() {
    KitScreen* scr = KitThing::Screen();
    if (!scr)
        return;
    // The corners are inclusive, hence the minus one: a screen 320 wide is captured from 0 to 319.
    KitRect whole(0, 0, static_cast<short>(scr->xRes - 1), static_cast<short>(scr->yRes - 1));
    scr->Capture(&appTableState().gDisplayCapture, whole);
}

void QD_Bdisp_OpenDispAll() {
    KitScreen* scr = KitThing::Screen();
    KitPresentationManager* pm = KitThing::Presentation();
    KitCapture& saved = appTableState().gDisplayCapture;
    if (!scr || !pm || !saved.valid)
        return;
    // All early returns come before this line, so the flag is not left set when there is nothing
    // to restore.
    gDisableBatteryDisplay = 1;
    scr->BeginDraw(pm);
    scr->Invalidate(pm->clientRect);
    scr->Restore(pm, &saved, 1);
    scr->EndDraw();
    gDisableBatteryDisplay = 0;
}

void PlainApplicationStart(KitPresentationManager* pm) {
    if (!pm)
        return;
    pm->Add(new PlainApplicationFrame(pm->clientRect, appTableState().OpenedApp.load()), 1);
}

uint16_t PlainApplicationColour(int n) {
    static const uint16_t colours[kAppCount] = {
        0xFFFF, 0xDFFF, 0xFFDB, 0xDFFB, 0xFEFF, 0xF7DE, 0xEF7F, 0xDEFB, 0xFFF0, 0xF79F,
        0xE7FC, 0xFF3C, 0xCFFF, 0xFFD9, 0xDDFF, 0xF7FB, 0xEFFF, 0xFFFD, 0xE7FF, 0xFFEF,
    };
    return inTable(n) ? colours[n] : 0xFFFF;
}
