// The application object: the one object the QML user interface talks to
// ("qObjApp"), and the image provider of the LCD and keypad images. Almost
// every slot forwards to one host service; commands that change the
// document, the mode or the running application are refused while a
// calculation runs.
#pragma once

#include <QList>
#include <QMargins>
#include <QMap>
#include <QObject>
#include <QPoint>
#include <QPointF>
#include <QQuickImageProvider>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVariantList>
#include <QVariantMap>

#include <cstdint>

#include "host/TrackedImageProvider.h"

class QAction;
class QTimer;
class QWindow;
struct QuandrelMenus;

class Quandrel : public QObject, public QQuickImageProvider, public TrackedImageProvider {
    Q_OBJECT
    Q_PROPERTY(QVariantMap onLoadSettingsMap READ settingsMap WRITE setSettingsMap NOTIFY settingsChanged)
    Q_PROPERTY(bool isCalculatorStarted READ calculatorStartedFlag WRITE setCalculatorStartedFlag)
    Q_PROPERTY(bool autoNotificationUpdate READ autoNotificationUpdateFlag WRITE
                   setAutoNotificationUpdateFlag NOTIFY autoNotificationUpdateChanged)
public:
    explicit Quandrel(QObject* parent = nullptr);
    ~Quandrel() override;

    // Sets up the documents, the storage and the window, then starts the
    // calculator; false (nothing started) when a termination signal came
    // during the set-up.
    bool Initialize();

    // The native menu bar, shown by platforms that have an application-wide
    // bar; the start builds it only where PlatformHasNativeMenuBar.
    void createMacMenu();
    // Whether the platform takes a menu bar into a native one of its own.
    static bool PlatformHasNativeMenuBar();
    void fixedMenu();
    void resizableMenu();
    void landscapeMenu();
    const QuandrelMenus* MacMenus() const { return menus; }

    // The calculator's command catalogue of one category as two entries: the
    // names, and the position where each letter "A".."Z" and "*" begins.
    Q_INVOKABLE QVariantList getUserCatalogList(int catalogType);
    // Calculator characters: a byte above 0x7E and the byte after it form
    // one character (lead x 256 + next); the codes stay the calculator's.
    static QString convertToUTF8(const char* text);

    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;
    QImage requestTrackedImage(const QString& id, std::uint64_t since, std::uint64_t* version,
                               QRect* changed) override;

    QVariantMap settingsMap() const { return map; }
    void setSettingsMap(const QVariantMap& m);
    bool calculatorStartedFlag() const { return isCalculatorStarted; }
    void setCalculatorStartedFlag(bool on) { isCalculatorStarted = on; }
    bool autoNotificationUpdateFlag() const { return autoNotificationUpdate; }
    void setAutoNotificationUpdateFlag(bool on);

signals:
    void finished();
    void fileLoaded();
    void historyUpdated();
    void macMenuPressed(int menuId);
    void launched();
    void calculatorStarted();
    void settingsChanged();
    void autoNotificationUpdateChanged();

public slots:
    // Documents.
    void onFileNew();
    void onFileOpen();
    void onFileSave();
    void onFileSaveAs();
    void onFileReset();
    void onFileChangeHomeFolder();
    void onMathMLExport();
    void onFilePrint();
    void onOpenRecentFile(QString path);
    void onAppExit();
    bool isDraggableFile(QUrl filePath);
    void onDropFile(QUrl filePath);
    void onDropFiles(QList<QUrl> filePaths);
    QString onActiveDocument();
    QVariantList onLoadRecentFileList();
    bool isDraggableText();
    void onDropText(QPoint point);
    void onDropTextEnter(QString text, QPoint point);
    void onDropTextOver(QPoint point);
    void onDropExit();

    // Edit: copies, paste and captures.
    void onEZetToClipZoom1();
    void onEZetToClipZoom2();
    void onMathMLToClipContent();
    void onMathMLToClipPresentation();
    void onMathMLToClipCombined();
    void onUnicodeToClip();
    void onEditPasteWindowsText();
    void onCaptureScreen();
    void onCapturePanel();

    // Applications.
    void onApplication(int id);
    QVariantList onLoadApplicationsList(bool isLandscape);
    QVariantList onLoadApplicationsList();

    // Window modes, views and tool windows.
    bool onFixedSizeView();
    bool onResizableView();
    bool onLandscapeView();
    // Asked before the page is taken down for the page of mode toMode
    // ("Fixed", "Resizable", "Landscape"): true when the change is refused
    // (with a warning).
    bool onModeChangeRefused(QString toMode);
    // Whether that change would be refused, asked without a warning by the
    // menus as they open: they grey what would be refused.
    bool isModeChangeRefused(QString toMode);
    void onLCDWindow();
    void onAlwaysOnTop(bool isChecked);
    void onViewZoom(double zoom);
    void onWindowKeyboard();
    void onInsertTrig();
    void onInsert2D();
    void onInsert2DAdv();
    void onInsertVar();
    void onInsertMath();
    void onInsertSymbol();
    void onInsertLanguage();
    void onResize();
    void onSwap();
    bool isKeypadShowing();
    // window, when given, adds its frame (the title bar) to the rectangle.
    QRect adjustWindowPosition(QRect rectWin, QObject* window = nullptr);
    // The client position of a tool window that was never placed: beside
    // page, clear of it and of other (may be null), never over its menu row.
    QPoint placeBesidePage(QObject* page, QObject* window, QObject* other = nullptr);
    void saveWindowSettings();
    void onSize(QSize size, QSize base);
    void onSize(QSize size);
    void onWindowRect(QRect rect);
    void onWindowView(bool isMaximize);
    void onLCDWindowRect(QRect rect);
    void onLCDWindowView(bool isShow);
    void onLCDViewZoom(double zoom);
    void onFloatingWindowRect(QRect rect);
    void onFloatingWindowView(bool isMinimize);
    void onKeyboardWindowPoint(QPoint point);
    void onPaletteWindowRect(int id, QRect rect);
    void onPaletteWindowView(int id, bool isShow);
    void onWindowRaise(QWindow* sender);
    QPoint getDialogPosition(QObject* window, QObject* dialog);
    // The room the contents of window may take on its screen: the screen's
    // free area (task bars left out) less the window's frame.
    QSize screenFreeArea(QObject* window);
    // Where the contents of window may lie on the screen that holds it: its
    // screen's free area less its frame.
    QRect screenFreeRect(QObject* window);

    // Pen, key and gesture input.
    void onPress(QPoint point);
    void onRelease(QPoint point);
    void onMouseMove(QPoint point);
    void onMouseWheel(QPoint angleDelta);
    void onKeypadPress(QPoint point);
    void onKeypadRelease(QPoint point);
    void onKeypadMove(QPoint point);
    void onSoftKeyPress(int id, QString text, bool isLine);
    void onKeyDown(int key, int modifiers, QString text);
    void onChar(int key, QString text);
    void onEscape();
    void onPinchStarted(QPointF center, double distance);
    void onPinchUpdated(QPointF center, double distance);
    void onPinchFinished(QPointF center, double distance);

    // Help, manuals and web pages.
    void onSearchManual();
    void onSearchManagerManual();
    void onViewLicense();

    // Opt-in settings.
    bool onInfoUsageStatistics();
    void onInfoUsageStatistics(bool enabled);
    bool onAutoUpdateNotification();
    void onAutoUpdateNotification(bool enabled);
    void setAutoNotificationUpdateChanged(bool value);

    // State queries and other invokables.
    bool isCalcBusy();
    bool isCalcBusy_2();
    int getSoftkeyType();
    char onCheckExistQuarkel();
    char onCheckExistVexo2();
    QString getDefaultFontFamily();
    int getDefaultFontPixelSize();
    int getDefaultFontWidth(QString text);
    int getDefaultFontHeight();
    void onOtherInstance(QStringList args);
    void onUpdateSettingsMap();
    void onLaunching();
    void onLaunched();
    void onActive() {}
    void onInactive() {}

    // Relays of the calculator controller.
    void UpdateScreen();
    void FinishCalculator();
    void setCalculatorStarted();

private slots:
    void onMenuTriggered();
    void onMacAboutToShow();
    void updateRecentFile();

private:
    bool Busy();
    void modeMenu(int mode);
    void invokeHelp(const char* slot);
    void checkZoomItem(int percent);
    void getUserCatalogList_private(int catalogType, QList<QString>& names, QMap<QString, QVariant>& index);

    QVariantMap map;
    bool isCalculatorStarted = false;
    bool autoNotificationUpdate = false;
    QuandrelMenus* menus = nullptr;
    // Restarted by every frame: a screen left unchanged this long lets the
    // images kept for the next frame go.
    QTimer* idleScreen = nullptr;
};

// Nearest screen test and dialog placement, kept apart for testing.
// Where a window of client rectangle rectWin and frame margins frame is
// shown: where it is when its title and most of it lie in the free area it
// shows most on (or, on none, that of the screen nearest its centre);
// otherwise moved the least that puts it inside that area (its top-left
// corner first when it is larger than the area).
QRect QdAdjustWindowPosition(const QRect& rectWin, const QList<QRect>& screens,
                             const QList<QRect>& availableAreas, const QMargins& frame = QMargins());
// The frame position of a tool window of frame size tool beside the page
// frame: in the free area the page shows most on, clear of the page and of
// the avoid frames, as near the page as can be (below it first). With no
// such room, where it covers least of the page's top rows (menuRowHeight
// high: the application's menu row), then least of the page.
QPoint QdPlaceBesidePage(const QRect& pageFrame, const QSize& tool, const QList<QRect>& avoid,
                         const QList<QRect>& availableAreas, int menuRowHeight);
// The client position that centres a dialog frame on a window frame, kept
// inside the available area that overlaps the window most.
QPoint QdDialogPosition(const QRect& windowFrame, const QRect& dialogFrame, const QSize& dialogClient,
                        const QList<QRect>& availableAreas);
