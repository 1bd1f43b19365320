// The window object: owns the window mode (0 fixed size, 1 resizable,
// 2 landscape), the calculator's virtual screen size, the zoom and pointer
// tolerance, the keypad's place and visibility, and the positions of the
// shell's windows in "WindowSettings2.ini". GUI thread, except the virtual
// size and mode readers, which the calculator thread uses too.
#pragma once

#include <QList>
#include <QMutex>
#include <QObject>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

class KitThing;
struct KitRect;
class QTimer;

class QuandrelWindow : public QObject {
    Q_OBJECT
public:
    static constexpr int kPaletteCount = 7;
    // Palette names in palette order (ids 0-6).
    static const char* const kPaletteNames[kPaletteCount];

    explicit QuandrelWindow(QObject* parent = nullptr);
    ~QuandrelWindow() override;

    void Initialize();

    bool OnFixedSizeView();
    bool OnResizableView();
    bool OnLandscapeView();
    // True, once its warning is answered, when the change to mode to is
    // refused: the landscape page while the application shown cannot turn
    // sideways, and a change that lays the application out anew for the
    // other orientation while a dialog runs over it (the restart would close
    // the dialog). The present page stays shown behind the warning. False
    // when the change may go on, to the mode shown, or while the calculator
    // works.
    bool ModeChangeRefused(int to);
    // The same test without the warning: whether a menu offers the change.
    bool RefusesModeChange(int to) { return ParkedModeChangeRefusal(to, nullptr) != 0; }

    // Sets the virtual size and resizes and redraws the presentation; false,
    // changing nothing, while the calculator works.
    bool ResizePresentation(int w, int h, bool force);
    void OnSize(QSize size, QSize base = QSize(-1, -1));
    void StartResizeTimer();
    // A size the page reported waits to be given to the calculator.
    bool IsResizePending() const;

    bool IsSideway(int mode);
    // Calculator thread: the screen has turned (the size is swapped).
    void OnScreenTurned();
    bool IsRotateEnableModule();
    int kit_virtual_xsize();
    int kit_virtual_ysize();
    void set_kit_virtual_xsize(int w);
    void set_kit_virtual_ysize(int h);
    void ResizeThing(KitThing* thing, const KitRect& rect);
    void DrawThing(KitThing* thing);
    void ShowWindow();
    void SetAspectRatio(QSize& size) const;

    // Zoom.
    void OnViewZoom(double z);
    void SetZoom(double z);
    QString GetZoomKey();
    void OnZoomChanged(double previous);
    void OnLCDViewZoom(double z);

    // Keypad.
    void InitializeKeypad();
    bool IsKeypadShowing();
    // givenBack: turning on again the keypad a change of window mode took.
    void ShowKeypad(bool givenBack = false);
    void HideKeypad();
    void OnWindowKeyboard();
    void ChangeKeyboardVisible();

    // Window events kept for the next save.
    void OnWindowRect(QRect rect);
    void OnLCDWindowRect(QRect rect);
    void OnFloatingWindowRect(QRect rect);
    void OnKeyboardWindowPoint(QPoint point);
    void OnPaletteWindowRect(int index, QRect rect);

    // Window events written at once.
    void OnAlwaysOnTop(bool on);
    void OnWindowView(bool maximized);
    void OnFloatingWindowView(bool minimized);
    void OnLCDWindowView(bool open);
    void OnPaletteWindowView(int index, bool open);

    // The calculator's resize and swap keys.
    void OnResize();
    void OnSwap();

    // The palette windows are opened by the pages themselves.
    void OnInsertTrig() {}
    void OnInsert2D() {}
    void OnInsert2DAdv() {}
    void OnInsertVar() {}
    void OnInsertMath() {}
    void OnInsertSymbol() {}
    void OnInsertLanguage() {}

    void saveWindowSettings();
    void loadWindowSettings();
    void AutoSaveSettings() { saveWindowSettings(); }

    // Locked readers.
    int Mode();
    double Zoom();
    QRect PointerRect();

    // Unlocked views for tests and the settings map.
    QString KeyPrefix() const { return keyPrefix; }
    QRect WindowRect() const { return windowRect; }
    QPoint LcdTopLeft() const { return lcdTopLeft; }
    QPoint FloatingMenuPos() const { return floatingMenuPos; }
    QPoint PopupKeyboardPos() const { return popupKeyboardPos; }
    QList<QPoint> PalettePositions() const { return palettePositions; }
    QSize PendingSize() const { return pendingSize; }
    bool IsResizeTimerActive() const;

public slots:
    void UpdateResizeTimer();

private:
    // The change to mode to by change, unless it is refused (with its
    // warning) or the mode is shown already.
    bool ChangeMode(int to, bool (QuandrelWindow::*change)());
    // The changes themselves, the calculator parked.
    bool ChangeToFixedSize();
    bool ChangeToResizable();
    bool ChangeToLandscape();
    // Whether a change to mode to restarts the application for the other
    // orientation: into or out of the landscape page, and from the turned
    // fixed page to the resizable one.
    bool ChangeRestartsApplication(int to);
    // The UI string of the warning that refuses the change to mode to, or
    // 0; the calculator parked.
    int ModeChangeRefusal(int to);
    // ModeChangeRefusal with the calculator parked, and its language then;
    // 0 for the mode shown or while the calculator works.
    int ParkedModeChangeRefusal(int to, int* language);
    // That UI string in a warning box titled with the application's name.
    // The refusal speaks the calculator's language (Qd_GetLangNo's number),
    // as the application it refuses for does.
    void WarnModeChangeRefused(int text, int language);
    void ToggleKeypad();
    void SetMode(int m);
    void SetVirtualSize(int w, int h);
    void RecomputePointerRect();
    void PublishOrientation();
    void BeginEndDraw();
    void WriteWindowInt(const QString& group, const QString& key, int value);

    QMutex mutex;
    int mode = 0;
    int marginX = 15;
    int marginY = 5;
    double zoom = 1.0;
    QRect pointerRect{QPoint(56, 72), QPoint(431, 671)};
    QString keyPrefix;
    QRect windowRect;
    QSize pendingSize{-1, -1};
    QPoint lcdTopLeft{0, 0};
    QPoint floatingMenuPos{0, 0};
    QPoint popupKeyboardPos{0, 0};
    QList<QPoint> palettePositions;
    QTimer* resizeTimer = nullptr;
};
