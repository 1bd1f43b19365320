#include "host/QuandrelWindow.h"

#include <QMutexLocker>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <utility>

#include "host/CalculatorPort.h"
#include "host/QDResizeableKeyboardOwner.h"
#include "host/QmlInvoker.h"
#include "host/QuandrelMessageBox.h"
#include "host/QuandrelSettings.h"
#include "host/QuandrelTypedSettings.h"
#include "host/QuandrelView.h"
#include "host/StringResource.h"
#include "runtime/Singleton.h"
#include "runtime/ToolkitHostServices.h"
#include "system/Messages.h"
#include "toolkit/kit/KitGlobals.h"
#include "toolkit/kit/KitMessage.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/kit/KitScreen.h"

const char* const QuandrelWindow::kPaletteNames[kPaletteCount] = {
    "TrigPalette", "TwoDPalette", "TwoDAdvPalette", "VarPalette",
    "MathPalette", "SymbolPalette", "LangPalette"};

namespace {
const char kWindowFile[] = "WindowSettings2";
// The UI string that refuses a change of the window mode while a dialog runs.
constexpr int kDialogRunningText = 253;
constexpr int kOkText = 135;

QPoint defaultPalettePosition() { return QPoint(30, 30); }

// The calculator screen of the resizable page: 320..1920 wide and
// 528..1920 high (the frame buffer holds no more).
QSize limitedLcdSize(int w, int h) {
    return QSize(std::min(std::max(w, 320), 1920), std::min(std::max(h, 528), 1920));
}
}

QuandrelWindow::QuandrelWindow(QObject* parent) : QObject(parent) {
    resizeTimer = new QTimer(this);
    connect(resizeTimer, &QTimer::timeout, this, &QuandrelWindow::UpdateResizeTimer);
}

// The toolkit's window-mode test goes back to the fixed window.
QuandrelWindow::~QuandrelWindow() { QD_SetResizeableMode(0); }

int QuandrelWindow::Mode() {
    QMutexLocker lock(&mutex);
    return mode;
}

double QuandrelWindow::Zoom() {
    QMutexLocker lock(&mutex);
    return zoom;
}

QRect QuandrelWindow::PointerRect() {
    QMutexLocker lock(&mutex);
    return pointerRect;
}

bool QuandrelWindow::IsResizeTimerActive() const { return resizeTimer->isActive(); }

void QuandrelWindow::SetMode(int m) {
    {
        QMutexLocker lock(&mutex);
        mode = m;
    }
    PublishOrientation();
}

int QuandrelWindow::kit_virtual_xsize() {
    QMutexLocker lock(&mutex);
    return KIT_VIRTUAL_XSIZE.load();
}

int QuandrelWindow::kit_virtual_ysize() {
    QMutexLocker lock(&mutex);
    return KIT_VIRTUAL_YSIZE.load();
}

void QuandrelWindow::set_kit_virtual_xsize(int w) {
    {
        QMutexLocker lock(&mutex);
        KIT_VIRTUAL_XSIZE = w;
    }
    PublishOrientation();
}

void QuandrelWindow::set_kit_virtual_ysize(int h) {
    {
        QMutexLocker lock(&mutex);
        KIT_VIRTUAL_YSIZE = h;
    }
    PublishOrientation();
}

void QuandrelWindow::SetVirtualSize(int w, int h) {
    KitSetVirtualSize(w, h);
    PublishOrientation();
}

// The toolkit's orientation tests follow the mode and the virtual width.
void QuandrelWindow::PublishOrientation() {
    const int m = Mode();
    const bool turned = m == 0 && kit_virtual_xsize() != 320;
    QD_SetDisplayOrientation(IsSideway(m) ? 1 : 0, turned ? 1 : 0);
    QD_SetResizeableMode(m != 0);
}

bool QuandrelWindow::IsSideway(int m) {
    if (m == 1) return false;
    if (m == 2) return true;
    return kit_virtual_xsize() != 320;
}

bool QuandrelWindow::IsRotateEnableModule() {
    CalculatorPort& port = TheCalculatorPort();
    return !port.HasMainFrame() || port.CheckModuleTypeForSideway();
}

// The calculator turned its display (its Turn key swapped the virtual
// size): the window shows and takes taps by the new orientation.
void QuandrelWindow::OnScreenTurned() {
    PublishOrientation();
    RecomputePointerRect();
}

// Pointer points are the page's: a display turned inside the fixed window
// is shown upright, 320 wide.
void QuandrelWindow::RecomputePointerRect() {
    int w = kit_virtual_xsize();
    int h = kit_virtual_ysize();
    if (Mode() == 0 && w != 320) std::swap(w, h);
    QMutexLocker lock(&mutex);
    const int dx = static_cast<int>(std::trunc(marginX * zoom));
    const int dy = static_cast<int>(std::trunc(marginY * zoom));
    pointerRect = QRect(QPoint(-dx, -dy), QPoint(w - 1 + dx, h - 1 + dy));
}

void QuandrelWindow::Initialize() {
    int stored = QuandrelSettingsInt("Settings2", "App", "LastActiveWindow", 1, true);
    // A mode this program does not know opens the fixed page, as the pages do.
    if (stored < 0 || stored > 2) stored = 0;
    SetMode(stored);
    loadWindowSettings();
    if (stored == 2) SetVirtualSize(528, 320);
    else SetVirtualSize(320, 528);
    RecomputePointerRect();
    InitializeKeypad();
}

void QuandrelWindow::BeginEndDraw() {
    ShellParkScope park;
    if (!park.Parked()) return;
    KitPresentationManager* pm = gKit.presentation;
    if (pm && gKit.screen) {
        gKit.screen->BeginDraw(pm);
        gKit.screen->EndDraw();
    }
}

// A mode change holds the calculator parked from its first step to its
// last: the presentation, the screen and the keypad change together. The
// refusal's warning runs with the calculator free again.
bool QuandrelWindow::ChangeMode(int to, bool (QuandrelWindow::*change)()) {
    if (Mode() == to) return false;
    int refusal = 0;
    int language = 1;
    {
        ShellParkScope park;
        if (!park.Parked()) return false;
        refusal = ModeChangeRefusal(to);
        if (!refusal) return (this->*change)();
        language = Qd_GetLangNo();
    }
    WarnModeChangeRefused(refusal, language);
    return false;
}

bool QuandrelWindow::OnFixedSizeView() { return ChangeMode(0, &QuandrelWindow::ChangeToFixedSize); }

bool QuandrelWindow::ChangeToFixedSize() {
    CalculatorPort& port = TheCalculatorPort();
    port.StopTimer();
    const int oldMode = Mode();
    const bool keypadWasShowing = IsKeypadShowing();
    ResizePresentation(320, 528, true);
    saveWindowSettings();
    SetMode(0);
    loadWindowSettings();
    InitializeKeypad();
    BeginEndDraw();
    if (oldMode != 2 && keypadWasShowing) ShowKeypad(true);
    port.StartTimer();
    if (oldMode == 2) port.RelayoutApplication();
    return true;
}

bool QuandrelWindow::OnResizableView() { return ChangeMode(1, &QuandrelWindow::ChangeToResizable); }

bool QuandrelWindow::ChangeToResizable() {
    CalculatorPort& port = TheCalculatorPort();
    port.StopTimer();
    const int oldMode = Mode();
    const int oldWidth = kit_virtual_xsize();
    bool keypadWasShowing;
    if (oldMode == 2) {
        keypadWasShowing = IsKeypadShowing();
    } else {
        keypadWasShowing = port.HasMainFrame() && port.MainFrameKeypadOn();
        if (keypadWasShowing) port.MainFrameHideKeypad();
    }
    saveWindowSettings();
    SetMode(1);
    loadWindowSettings();
    InitializeKeypad();
    if (oldMode == 2 || (oldMode == 0 && oldWidth != 320)) {
        // The stored rectangle comes from a file the user may have edited.
        const QSize size = limitedLcdSize(windowRect.right() - windowRect.left() + 1,
                                          windowRect.bottom() - windowRect.top() + 1);
        ResizePresentation(size.width(), size.height(), true);
    }
    if (keypadWasShowing) ShowKeypad(true);
    port.StartTimer();
    if (oldMode == 2 || kit_virtual_xsize() != 320)
        port.RelayoutApplication();
    return true;
}

bool QuandrelWindow::OnLandscapeView() { return ChangeMode(2, &QuandrelWindow::ChangeToLandscape); }

bool QuandrelWindow::ModeChangeRefused(int to) {
    int language = 1;
    const int refusal = ParkedModeChangeRefusal(to, &language);
    if (!refusal) return false;
    WarnModeChangeRefused(refusal, language);
    return true;
}

int QuandrelWindow::ParkedModeChangeRefusal(int to, int* language) {
    if (to == Mode()) return 0;
    ShellParkScope park;
    if (!park.Parked()) return 0;
    if (language) *language = Qd_GetLangNo();
    return ModeChangeRefusal(to);
}

bool QuandrelWindow::ChangeRestartsApplication(int to) {
    const int from = Mode();
    return to == 2 || from == 2 || (from == 0 && to == 1 && kit_virtual_xsize() != 320);
}

int QuandrelWindow::ModeChangeRefusal(int to) {
    if (to == 2 && !IsRotateEnableModule()) return 180;
    // The restart would close the dialog, and what it was doing, without a
    // word.
    if (ChangeRestartsApplication(to) && TheCalculatorPort().DialogRunning()) return kDialogRunningText;
    return 0;
}

void QuandrelWindow::WarnModeChangeRefused(int text, int language) {
    QuandrelMessageBox::warning(StringResource::messageInCalculatorLanguage(text, language),
                                TheCalculatorPort().ApplicationDisplayName(), 290,
                                StringResource::messageInCalculatorLanguage(kOkText, language));
}

bool QuandrelWindow::ChangeToLandscape() {
    CalculatorPort& port = TheCalculatorPort();
    port.StopTimer();
    const int oldMode = Mode();
    bool keypadWasShowing;
    if (oldMode == 1) {
        keypadWasShowing = IsKeypadShowing();
    } else {
        keypadWasShowing = port.HasMainFrame() && port.MainFrameKeypadOn();
        if (keypadWasShowing) port.MainFrameHideKeypad();
    }
    saveWindowSettings();
    SetMode(2);
    loadWindowSettings();
    ResizePresentation(528, 320, true);
    InitializeKeypad();
    BeginEndDraw();
    if (keypadWasShowing) ShowKeypad(true);
    port.StartTimer();
    port.RelayoutApplication();
    return true;
}

bool QuandrelWindow::ResizePresentation(int w, int h, bool force) {
    ShellParkScope park;
    if (!park.Parked()) return false;
    CalculatorPort& port = TheCalculatorPort();
    KitPresentationManager* pm = gKit.presentation;
    if (pm && gKit.screen) gKit.screen->BeginDraw(pm);
    if (force || w != kit_virtual_xsize() || h != kit_virtual_ysize()) {
        SetVirtualSize(w, h);
        RecomputePointerRect();
        if (gKit.screen) port.ClearScreen();
        if (gKit.messageQueue && pm) {
            KitMessage resize(MsgResize, pm);
            resize.rect = KitRect(0, 0, static_cast<short>(w - 1), static_cast<short>(h - 1));
            port.SendMessage(pm, resize);
        }
    }
    if (pm) {
        port.SendMessage(pm, KitMessage(MsgRedraw, pm));
        if (gKit.screen) gKit.screen->EndDraw();
    }
    return true;
}

void QuandrelWindow::OnSize(QSize size, QSize base) {
    int w = size.width();
    int h = size.height();
    if (base.width() > 0 && base.height() > 0) {
        if (base.width() < 320 || base.height() < 528) {
            w = 320;
            h = 528;
        } else {
            w = std::max(w, 320);
            h = std::max(h, 528);
        }
    }
    pendingSize = limitedLcdSize(w, h);
    StartResizeTimer();
}

void QuandrelWindow::StartResizeTimer() {
    if (resizeTimer->isActive()) resizeTimer->stop();
    resizeTimer->start(250);
    TheCalculatorPort().StopTimer();
}

bool QuandrelWindow::IsResizePending() const { return resizeTimer && resizeTimer->isActive(); }

void QuandrelWindow::UpdateResizeTimer() {
    if (ResizePresentation(pendingSize.width(), pendingSize.height(), true)) {
        resizeTimer->stop();
        TheCalculatorPort().StartTimer();
    } else {
        resizeTimer->start(250);
        TheCalculatorPort().StopTimer();
    }
}

void QuandrelWindow::ResizeThing(KitThing* thing, const KitRect& rect) {
    ShellParkScope park;
    if (!park.Parked() || !gKit.presentation) return;
    KitMessage m(MsgResize, thing);
    m.rect = rect;
    TheCalculatorPort().SendMessage(gKit.presentation, m);
}

void QuandrelWindow::DrawThing(KitThing* thing) {
    ShellParkScope park;
    if (!park.Parked() || !gKit.presentation) return;
    TheCalculatorPort().SendMessage(gKit.presentation, KitMessage(MsgRedraw, thing));
}

void QuandrelWindow::ShowWindow() { BeginEndDraw(); }

void QuandrelWindow::SetAspectRatio(QSize& size) const {
    const int w = size.width();
    const int h = size.height();
    if (w <= 0 || h <= 0) return;
    if (w > h) size = QSize(1920, static_cast<int>(static_cast<long long>(h) * 1920 / w));
    else size = QSize(static_cast<int>(static_cast<long long>(w) * 1920 / h), 1920);
}

// ---- zoom ------------------------------------------------------------------

void QuandrelWindow::SetZoom(double z) {
    double previous;
    {
        QMutexLocker lock(&mutex);
        previous = zoom;
        zoom = z;
    }
    OnZoomChanged(previous);
    // A working calculator redraws when it is done; the parked one now.
    ShellParkScope park;
    if (KitPresentationManager* pm = park.Parked() ? gKit.presentation : nullptr) {
        KitMessage draw(MsgRedraw, pm);
        TheCalculatorPort().SendMessage(draw);
    }
}

void QuandrelWindow::OnZoomChanged(double) { RecomputePointerRect(); }

QString QuandrelWindow::GetZoomKey() {
    if (Mode() == 0) return "CalculatorZoom";
    return keyPrefix + "ResizableLCDZoom";
}

void QuandrelWindow::WriteWindowInt(const QString& group, const QString& key, int value) {
    QuandrelSettingsInt setting(kWindowFile, group, key, value, false);
    setting = value;
}

void QuandrelWindow::OnViewZoom(double z) {
    SetZoom(z);
    WriteWindowInt("Zoom", GetZoomKey(), static_cast<int>(Zoom() * 100));
}

void QuandrelWindow::OnLCDViewZoom(double z) {
    WriteWindowInt("Zoom", "LCDZoom", static_cast<int>(z * 100));
}

// ---- keypad ----------------------------------------------------------------

void QuandrelWindow::InitializeKeypad() {
    if (Mode() == 0) TheCalculatorPort().InstallStandardKeypadFactory();
    else QDResizeableKeyboardOwner::InstallFactory();
}

bool QuandrelWindow::IsKeypadShowing() {
    if (Mode() != 0) return QDResizeableKeyboardOwner::IsResizeableKeypadShowing();
    CalculatorPort& port = TheCalculatorPort();
    return port.HasMainFrame() && port.MainFrameKeypadOn();
}

void QuandrelWindow::ShowKeypad(bool givenBack) {
    CalculatorPort& port = TheCalculatorPort();
    if (Mode() != 0) {
        if (QDResizeableKeyboardOwner::IsResizeableKeypadShowing()) return;
        QDResizeableKeyboardOwner::ShowResizeableKeypad();
    }
    if (port.HasMainFrame() && !port.MainFrameKeypadOn()) {
        KitMessage toggle(MsgKeyCommand1, nullptr, nullptr, givenBack ? KeypadCommandGivenBack : 0);
        port.SendMessage(toggle);
    }
}

void QuandrelWindow::HideKeypad() {
    CalculatorPort& port = TheCalculatorPort();
    if (Mode() != 0) {
        if (!QDResizeableKeyboardOwner::IsResizeableKeypadShowing()) return;
        QDResizeableKeyboardOwner::HideResizeableKeypad();
    }
    if (port.HasMainFrame() && port.MainFrameKeypadOn()) {
        KitMessage toggle(MsgKeyCommand1);
        port.SendMessage(toggle);
    }
}

void QuandrelWindow::OnWindowKeyboard() {
    if (Mode() != 0) {
        ToggleKeypad();
        return;
    }
    // The fixed window's keypad is drawn by the calculator.
    ShellParkScope park;
    if (park.Parked()) ToggleKeypad();
}

void QuandrelWindow::ToggleKeypad() {
    if (IsKeypadShowing()) HideKeypad();
    else ShowKeypad();
}

void QuandrelWindow::ChangeKeyboardVisible() {
    if (Mode() == 0) OnWindowKeyboard();
    else Singleton<QmlInvoker>::Instance()->ChangeKeyboardVisible();
}

// ---- window events -----------------------------------------------------------

void QuandrelWindow::OnWindowRect(QRect rect) { windowRect = rect; }

void QuandrelWindow::OnLCDWindowRect(QRect rect) { lcdTopLeft = rect.topLeft(); }

void QuandrelWindow::OnFloatingWindowRect(QRect rect) { floatingMenuPos = rect.topLeft(); }

void QuandrelWindow::OnKeyboardWindowPoint(QPoint point) { popupKeyboardPos = point; }

// The positions exist once a resizable or landscape page has read them; a
// report before that (or with an unknown id) has nothing to change.
void QuandrelWindow::OnPaletteWindowRect(int index, QRect rect) {
    if (index < 0 || index >= kPaletteCount || index >= palettePositions.size()) return;
    palettePositions[index] = rect.topLeft();
}

void QuandrelWindow::OnAlwaysOnTop(bool on) { WriteWindowInt("App", "AlwaysOnTop", on ? 1 : 0); }

void QuandrelWindow::OnWindowView(bool maximized) {
    if (Mode() == 0) return;
    WriteWindowInt("Resizing", keyPrefix + "isMaximize", maximized ? 1 : 0);
}

void QuandrelWindow::OnFloatingWindowView(bool minimized) {
    if (Mode() == 0) return;
    WriteWindowInt("FloatingMenu", keyPrefix + "isMinimize", minimized ? 1 : 0);
}

void QuandrelWindow::OnLCDWindowView(bool open) {
    WriteWindowInt("Calculator", "LCDOpen", open ? 1 : 0);
}

void QuandrelWindow::OnPaletteWindowView(int index, bool open) {
    if (Mode() == 0 || index < 0 || index >= kPaletteCount) return;
    WriteWindowInt("Palettes", keyPrefix + kPaletteNames[index] + "Open", open ? 1 : 0);
}

void QuandrelWindow::OnResize() { Singleton<QuandrelView>::Instance()->OnChar(42, "TYPE"); }

void QuandrelWindow::OnSwap() { Singleton<QuandrelView>::Instance()->OnChar(43, "TYPE"); }

// ---- window settings ---------------------------------------------------------

void QuandrelWindow::loadWindowSettings() {
    const int m = Mode();
    bool rewritten = false;
    {
        QuandrelSettingsInt stored("Settings2", "App", "LastActiveWindow", 1, true);
        if (stored != m) rewritten = true;
    }
    if (rewritten) {
        QuandrelSettingsInt stored("Settings2", "App", "LastActiveWindow", m, false);
        stored = m;
    }
    keyPrefix = m == 2 ? "Landscape." : "";
    if (m != 0) {
        const int w = kit_virtual_xsize();
        const int h = kit_virtual_ysize();
        windowRect = QuandrelSettingsRect(kWindowFile, "Resizing", keyPrefix + "position",
                                          QRect(QPoint(0, 0), QPoint(w - 1, h - 1)), true);
        floatingMenuPos = QuandrelSettingsPoint(kWindowFile, "FloatingMenu", keyPrefix + "position",
                                                QPoint(0, 0), true);
        popupKeyboardPos = QuandrelSettingsXY(kWindowFile, "Popup", keyPrefix + "PopupKeyboard",
                                              QPoint(0, 0), true);
        palettePositions.clear();
        for (const char* name : kPaletteNames)
            palettePositions.append(QuandrelSettingsXY(kWindowFile, "Popup", keyPrefix + name,
                                                       defaultPalettePosition(), true));
    } else {
        const QPoint topLeft = QuandrelSettingsXY(kWindowFile, "Calculator", "Calculator",
                                                  QPoint(0, 0), true);
        windowRect.moveTopLeft(topLeft);
        lcdTopLeft = QuandrelSettingsPoint(kWindowFile, "Calculator", "LCDTopLeft", QPoint(0, 0), true);
    }
    if (rewritten) emit Singleton<QuandrelSettings>::Instance()->OnUpdateSettingsMap();
}

void QuandrelWindow::saveWindowSettings() {
    if (Mode() != 0) {
        QuandrelSettingsRect(kWindowFile, "Resizing", keyPrefix + "position", windowRect, false) =
            windowRect;
        QuandrelSettingsPoint(kWindowFile, "FloatingMenu", keyPrefix + "position", floatingMenuPos,
                              false) = floatingMenuPos;
        QuandrelSettingsXY(kWindowFile, "Popup", keyPrefix + "PopupKeyboard", popupKeyboardPos,
                           false) = popupKeyboardPos;
        for (int i = 0; i < kPaletteCount && i < palettePositions.size(); ++i)
            QuandrelSettingsXY(kWindowFile, "Popup", keyPrefix + kPaletteNames[i],
                               palettePositions[i], false) = palettePositions[i];
    } else {
        QuandrelSettingsXY(kWindowFile, "Calculator", "Calculator", windowRect.topLeft(), false) =
            windowRect.topLeft();
        QuandrelSettingsPoint(kWindowFile, "Calculator", "LCDTopLeft", lcdTopLeft, false) = lcdTopLeft;
    }
}
