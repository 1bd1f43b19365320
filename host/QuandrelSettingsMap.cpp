// The settings map that the QML pages read (the application object's
// "onLoadSettingsMap"), rebuilt from the settings files.
#include "host/Quandrel.h"

#include "host/CalculatorPort.h"
#include "host/QuandrelTypedSettings.h"
#include "host/QuandrelWindow.h"
#include "runtime/Singleton.h"

void Quandrel::onUpdateSettingsMap() {
    const char* const app = "Settings2";
    const char* const win = "WindowSettings2";
    map["homefolder"] = QString(QuandrelSettingsString(app, "App", "HomeFolder", true));
    map["lastdocpath"] = QString(QuandrelSettingsString(app, "App", "LastDocumentPath", true));
    const int mode = QuandrelSettingsInt(app, "App", "LastActiveWindow", 1, true);
    map["mode"] = mode;
    const bool updateCheck = QuandrelSettingsInt(app, "App", "UpdateCheck", 1, true) == 1;
    map["updateCheck"] = updateCheck;
    if (updateCheck != autoNotificationUpdate) {
        autoNotificationUpdate = updateCheck;
        onAutoUpdateNotification(updateCheck);
        emit autoNotificationUpdateChanged();
    }
    map["language"] = int(QuandrelSettingsInt(app, "App", "Language", 1, true));
    map["isAlwaysOnTop"] = int(QuandrelSettingsInt(win, "App", "AlwaysOnTop", 0, true));
    map["googleAnalytics"] = int(QuandrelSettingsInt(app, "Mobile", "GOOGLE_ANALYTICS", 1, true));

    const QString p = mode == 2 ? "Landscape." : "";
    CalculatorPort& port = TheCalculatorPort();
    if (mode != 0) {
        QuandrelWindow* window = Singleton<QuandrelWindow>::Instance();
        const int w = window->kit_virtual_xsize();
        const int h = window->kit_virtual_ysize();
        const QRect r = QuandrelSettingsRect(win, "Resizing", p + "position",
                                             QRect(QPoint(0, 0), QPoint(w - 1, h - 1)), true);
        map["x"] = r.left();
        map["y"] = r.top();
        map["width"] = r.right() - r.left() + 1;
        map["height"] = r.bottom() - r.top() + 1;
        map["isMaximized"] = QuandrelSettingsInt(win, "Resizing", p + "isMaximize", 0, true) != 0;
        const int zoom = QuandrelSettingsInt(win, "Zoom", p + "ResizableLCDZoom", 100, true);
        map["zoom"] = zoom;
        port.SetCaptureScale(zoom / 100.0);
        const QPoint menu = QuandrelSettingsPoint(win, "FloatingMenu", p + "position", QPoint(0, 0), true);
        map["menu_x"] = menu.x();
        map["menu_y"] = menu.y();
        // A position never stored reads as its default with either default:
        // such a window is placed beside the page instead of at (0, 0).
        map["menu_stored"] = QPoint(QuandrelSettingsPoint(win, "FloatingMenu", p + "position", QPoint(1, 1), true))
                             != QPoint(1, 1) || menu != QPoint(0, 0);
        map["menu_isMinimized"] = QuandrelSettingsInt(win, "FloatingMenu", p + "isMinimize", 0, true) != 0;
        const QPoint keyboard = QuandrelSettingsXY(win, "Popup", p + "PopupKeyboard", QPoint(0, 0), true);
        map["keyboard_x"] = keyboard.x();
        map["keyboard_y"] = keyboard.y();
        map["keyboard_stored"] = QPoint(QuandrelSettingsXY(win, "Popup", p + "PopupKeyboard", QPoint(1, 1), true))
                                 != QPoint(1, 1) || keyboard != QPoint(0, 0);
        for (const char* name : {"VarPaletteOpen", "TrigPaletteOpen", "LangPaletteOpen", "SymbolPaletteOpen",
                                 "MathPaletteOpen", "TwoDAdvPaletteOpen", "TwoDPaletteOpen"})
            map[name] = int(QuandrelSettingsInt(win, "Palettes", p + name, 0, true));
        for (const char* name : QuandrelWindow::kPaletteNames)
            map[name] = QPoint(QuandrelSettingsXY(win, "Popup", p + name, QPoint(30, 30), true));
    } else {
        const QPoint pos = QuandrelSettingsXY(win, "Calculator", "Calculator", QPoint(0, 0), true);
        map["x"] = pos.x();
        map["y"] = pos.y();
        const QPoint lcd = QuandrelSettingsPoint(win, "Calculator", "LCDTopLeft", QPoint(0, 0), true);
        map["lcd_x"] = lcd.x();
        map["lcd_y"] = lcd.y();
        map["lcdopen"] = int(QuandrelSettingsInt(win, "Calculator", "LCDOpen", 0, true));
        const int zoom = QuandrelSettingsInt(win, "Zoom", "CalculatorZoom", 100, true);
        map["zoom"] = zoom;
        port.SetCaptureScale(zoom / 100.0);
        map["lcdzoom"] = int(QuandrelSettingsInt(win, "Zoom", "LCDZoom", 100, true));
    }
    emit settingsChanged();
}
