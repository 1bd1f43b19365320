#include "host/Quandrel.h"

#include <QAction>
#include <QDebug>
#include <QMenu>
#include <QMenuBar>
#include <QFileInfo>
#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <climits>

#if defined(__GLIBC__)
#include <malloc.h>
#include <tuple>
#endif

#include "host/CalculatorPort.h"
#include "host/CalculatorScreen.h"
#include "host/QmlInvoker.h"
#include "host/QuandrelApplications.h"
#include "host/QuandrelEdit.h"
#include "host/QuandrelFile.h"
#include "host/QuandrelHelp.h"
#include "host/QuandrelMenus.h"
#include "host/QuandrelSettings.h"
#include "host/QuandrelTypedSettings.h"
#include "host/QuandrelView.h"
#include "host/QuandrelWindow.h"
#include "host/QuitOnSignal.h"
#include "host/ScreenFreeArea.h"
#include "host/StartUpWrites.h"
#include "runtime/HandOver.h"
#include "runtime/Singleton.h"
#include "system/AddinPresence.h"

Q_LOGGING_CATEGORY(lcStartup, "quandrel.startup", QtWarningMsg)

namespace {
QuandrelFile* file() { return Singleton<QuandrelFile>::Instance(); }

// The start builds and drops much (the pages' compilation, pictures decoded
// and scaled, the first drawings): once the first frame shows, the freed
// memory that the allocator keeps goes back to the system.
void ReleaseStartUpMemory() {
#if defined(__GLIBC__)
    QTimer::singleShot(0, [] { malloc_trim(0); });
#endif
}

// Between frames the screen keeps the images shown before the ones shown
// now to draw the next frame into (no fresh memory for each frame of a
// burst); a screen idle for this long gives them back to the system.
constexpr int kIdleScreenMs = 1000;

void ReleaseIdleScreenMemory() {
    if (!Singleton<QmlInvoker>::Instance()->ReleaseSpareImages())
        return;
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}
QuandrelWindow* window() { return Singleton<QuandrelWindow>::Instance(); }
QuandrelView* view() { return Singleton<QuandrelView>::Instance(); }
QuandrelHelp* help() { return Singleton<QuandrelHelp>::Instance(); }
QuandrelEdit* edit() { return Singleton<QuandrelEdit>::Instance(); }

long long distanceSquared(const QRect& r, const QPoint& p) {
    const long long dx = p.x() < r.left() ? r.left() - p.x() : p.x() > r.right() ? p.x() - r.right() : 0;
    const long long dy = p.y() < r.top() ? r.top() - p.y() : p.y() > r.bottom() ? p.y() - r.bottom() : 0;
    return dx * dx + dy * dy;
}

int nearestScreen(const QList<QRect>& screens, const QPoint& p) {
    int best = -1;
    long long bestDistance = LLONG_MAX;
    for (int i = 0; i < screens.size(); ++i) {
        const long long d = distanceSquared(screens[i], p);
        if (d < bestDistance) {
            bestDistance = d;
            best = i;
        }
    }
    return best;
}
}

QRect QdAdjustWindowPosition(const QRect& rectWin, const QList<QRect>& screens,
                             const QList<QRect>& availableAreas, const QMargins& frame) {
    if (availableAreas.isEmpty()) return rectWin;
    const QRect outer = rectWin.marginsAdded(frame);
    int best = -1;
    long long bestSeen = 0;
    for (int i = 0; i < availableAreas.size(); ++i) {
        const QRect seen = outer.intersected(availableAreas[i]);
        const long long a = seen.isValid() ? static_cast<long long>(seen.width()) * seen.height() : 0;
        if (a > bestSeen) {
            bestSeen = a;
            best = i;
        }
    }
    if (best < 0) best = nearestScreen(screens, outer.center());
    if (best < 0 || best >= availableAreas.size()) best = 0;
    const QRect area = availableAreas[best];
    // What of the window the area can show at most: all of it, or the
    // area's own size when the window is larger.
    const long long room = static_cast<long long>(std::min(outer.width(), area.width())) *
                           std::min(outer.height(), area.height());
    const QRect seen = outer.intersected(area);
    const bool titleIn = outer.top() >= area.top() && outer.top() <= area.bottom() && seen.isValid() &&
                         2 * seen.width() >= std::min(outer.width(), area.width());
    if (titleIn && 2 * bestSeen > room) return rectWin;
    const int x = std::max(area.left(), std::min(outer.left(), area.right() + 1 - outer.width()));
    const int y = std::max(area.top(), std::min(outer.top(), area.bottom() + 1 - outer.height()));
    return QRect(QPoint(x + frame.left(), y + frame.top()), rectWin.size());
}

namespace {
long long overlapArea(const QRect& a, const QRect& b) {
    const QRect o = a.intersected(b);
    return o.isValid() ? static_cast<long long>(o.width()) * o.height() : 0;
}

// The gap between two rectangles along each axis, summed (0 when touching).
int gapBetween(const QRect& a, const QRect& b) {
    const int dx = std::max({0, b.left() - a.right() - 1, a.left() - b.right() - 1});
    const int dy = std::max({0, b.top() - a.bottom() - 1, a.top() - b.bottom() - 1});
    return dx + dy;
}
}

QPoint QdPlaceBesidePage(const QRect& pageFrame, const QSize& tool, const QList<QRect>& avoid,
                         const QList<QRect>& availableAreas, int menuRowHeight) {
    QRect area = pageFrame;
    long long bestSeen = -1;
    for (const QRect& a : availableAreas) {
        const long long seen = overlapArea(a, pageFrame);
        if (seen > bestSeen) {
            bestSeen = seen;
            area = a;
        }
    }
    const int w = tool.width();
    const int h = tool.height();
    QList<QRect> obstacles = avoid;
    obstacles.prepend(pageFrame);
    // Edges a tool window may line up with: the page's and the other
    // windows' sides, and the area's.
    QList<int> xs = {pageFrame.left(), pageFrame.right() + 1, pageFrame.left() - w, area.left(), area.right() + 1 - w};
    QList<int> ys = {pageFrame.bottom() + 1, pageFrame.top(), pageFrame.top() - h, area.top(), area.bottom() + 1 - h};
    for (const QRect& o : avoid) {
        xs << o.left() << o.right() + 1 << o.left() - w;
        ys << o.top() << o.bottom() + 1 << o.top() - h;
    }
    const auto clampX = [&](int x) { return std::max(area.left(), std::min(x, area.right() + 1 - w)); };
    const auto clampY = [&](int y) { return std::max(area.top(), std::min(y, area.bottom() + 1 - h)); };
    const QRect menuRow(pageFrame.topLeft(), QSize(pageFrame.width(), std::max(1, menuRowHeight)));

    bool found = false;
    QPoint best;
    // Clear places: nearest the page, then below it, then right of it,
    // then the top-most, left-most.
    std::tuple<int, int, int, int> bestKey;
    // Covered places, when none is clear: least of the menu row, of the
    // page, of the other windows, then nearest the page's bottom-left.
    std::tuple<long long, long long, long long, long long> bestCover;
    bool coverFound = false;
    QPoint bestCovered;
    for (int x0 : xs) {
        for (int y0 : ys) {
            const QRect r(QPoint(clampX(x0), clampY(y0)), tool);
            long long others = 0;
            for (const QRect& o : avoid) others += overlapArea(r, o);
            const long long onPage = overlapArea(r, pageFrame);
            if (onPage == 0 && others == 0) {
                const int side = r.top() > pageFrame.bottom() ? 0 : r.left() > pageFrame.right() ? 1 : 2;
                const auto key = std::make_tuple(gapBetween(r, pageFrame), side, r.top(), r.left());
                if (!found || key < bestKey) {
                    found = true;
                    bestKey = key;
                    best = r.topLeft();
                }
            } else if (!found) {
                const long long dx = r.left() - pageFrame.left();
                const long long dy = r.top() - pageFrame.bottom();
                const auto cover = std::make_tuple(overlapArea(r, menuRow), onPage, others, dx * dx + dy * dy);
                if (!coverFound || cover < bestCover) {
                    coverFound = true;
                    bestCover = cover;
                    bestCovered = r.topLeft();
                }
            }
        }
    }
    return found ? best : bestCovered;
}

QPoint QdDialogPosition(const QRect& w, const QRect& d, const QSize& client,
                        const QList<QRect>& availableAreas) {
    QRect bounds(QPoint(0, 0), QPoint(-1, -1));
    long long bestArea = 0;
    for (const QRect& area : availableAreas) {
        const QRect overlap = area.intersected(w);
        const long long a = overlap.isValid() ? static_cast<long long>(overlap.width()) * overlap.height() : 0;
        if (a > bestArea) {
            bestArea = a;
            bounds = area;
        }
    }
    const int dw = d.width();
    const int dh = d.height();
    const int cx = (w.left() + w.right()) / 2;
    int x = cx - dw / 2;
    if (x < bounds.left()) x = bounds.left();
    else if (bounds.right() + 1 < cx + dw / 2) x = bounds.right() + 1 - dw;
    const int cy = (w.top() + w.bottom()) / 2;
    int y = cy - dh / 2;
    if (y < bounds.top()) y = bounds.top();
    else if (bounds.bottom() + 1 < cy + dh / 2) y = bounds.bottom() + 1 - dh;
    const int side = (dw - client.width()) / 2;
    return QPoint(x + side, y + (dh - client.height()) - side);
}

Quandrel::Quandrel(QObject* parent) : QObject(parent), QQuickImageProvider(QQmlImageProviderBase::Image) {
    connect(Singleton<QuandrelSettings>::Instance(), &QuandrelSettings::OnUpdateSettingsMap, this,
            &Quandrel::onUpdateSettingsMap, Qt::DirectConnection);
    connect(help(), &QuandrelHelp::autoNotificationUpdateChanged, this,
            &Quandrel::setAutoNotificationUpdateChanged);
    help()->Initialize();
    connect(file(), &QuandrelFile::fileLoaded, this, &Quandrel::fileLoaded);
    connect(file(), &QuandrelFile::historyUpdated, this, &Quandrel::historyUpdated);
    idleScreen = new QTimer(this);
    idleScreen->setSingleShot(true);
    idleScreen->setInterval(kIdleScreenMs);
    connect(idleScreen, &QTimer::timeout, this, [] { ReleaseIdleScreenMemory(); });
}

Quandrel::~Quandrel() {
    if (menus) {
        delete menus->bar;
        for (QMenu* menu : menus->menus)
            delete menu;
        delete menus;
    }
}

bool Quandrel::Initialize() {
    QD_InitializeScreenImages();

    const int lastMode = QuandrelSettingsInt("Settings2", "App", "LastActiveWindow", 1, true);
    file()->Initialize(lastMode == 2);
    StartStorageDrive();
    // The add-in applications come with the program: their files are
    // written to the storage drive when missing, so the launcher lists them.
    ProvideAddinFile(AddinQuarkel, "\\\\fls0\\quarkel.Q2E", MakeAddinFile("QUARKEL"));
    ProvideAddinFile(AddinVexo2, "\\\\fls0\\vexo2.Q2E", MakeAddinFile("VEXO2"));
    window()->Initialize();

    CalculatorPort& port = TheCalculatorPort();
    if (QObject* controller = port.Controller()) {
        connect(controller, SIGNAL(screenUpdated()), this, SLOT(UpdateScreen()), Qt::QueuedConnection);
        connect(controller, SIGNAL(calculatorFinished()), this, SLOT(FinishCalculator()),
                Qt::QueuedConnection);
        connect(controller, SIGNAL(calculatorStarted()), this, SLOT(setCalculatorStarted()));
        connect(controller, SIGNAL(calculatorStarted()), this, SIGNAL(calculatorStarted()),
                Qt::QueuedConnection);
    }
    // A termination signal during the set-up (a first start's dialog):
    // nothing is loaded yet, so nothing is started that would need saving.
    if (QdTerminationRequested())
        return false;
    port.StartController();
    return true;
}

QImage Quandrel::requestImage(const QString& id, QSize*, const QSize&) { return QD_RequestScreenImage(id); }

QImage Quandrel::requestTrackedImage(const QString& id, std::uint64_t since, std::uint64_t* version,
                                     QRect* changed) {
    return QD_RequestScreenImage(id, since, version, changed);
}

void Quandrel::setSettingsMap(const QVariantMap& m) {
    if (m == map) return;
    map = m;
    emit settingsChanged();
}

void Quandrel::setAutoNotificationUpdateFlag(bool on) {
    if (on == autoNotificationUpdate) return;
    autoNotificationUpdate = on;
    emit autoNotificationUpdateChanged();
}

bool Quandrel::Busy() { return TheCalculatorPort().IsCalcBusy(); }

// ---- documents ---------------------------------------------------------------

void Quandrel::onFileNew() { if (!Busy()) file()->OnFileNew(); }
void Quandrel::onFileOpen() { if (!Busy()) file()->OnFileOpen(); }
void Quandrel::onFileSave() { if (!Busy()) file()->OnFileSave(); }
void Quandrel::onFileSaveAs() { if (!Busy()) file()->OnFileSaveAs(); }
void Quandrel::onFileReset() { if (!Busy()) file()->OnFileReset(); }
void Quandrel::onFileChangeHomeFolder() { if (!Busy()) file()->OnFileChangeHomeFolder(); }
void Quandrel::onMathMLExport() { if (!Busy()) file()->OnMathMLExport(); }
void Quandrel::onFilePrint() { if (!Busy()) file()->OnFilePrint(); }
void Quandrel::onOpenRecentFile(QString path) { if (!Busy()) file()->OnOpenRecentFile(path); }

void Quandrel::onAppExit() {
    if (!TheCalculatorPort().IsCalculatorFinished()) file()->OnAppExit();
}

bool Quandrel::isDraggableFile(QUrl filePath) { return file()->IsDraggableFile(filePath); }

void Quandrel::onDropFile(QUrl filePath) { if (!Busy()) file()->OnDropFile(filePath); }

void Quandrel::onDropFiles(QList<QUrl> filePaths) { if (!Busy()) file()->OnDropFiles(filePaths); }

QString Quandrel::onActiveDocument() { return file()->ActiveDocumentPath(); }

QVariantList Quandrel::onLoadRecentFileList() { return file()->LoadRecentFileList(); }

bool Quandrel::isDraggableText() { return !view()->IsDraggingText(); }

void Quandrel::onDropText(QPoint point) { if (!Busy()) view()->OnDropText(point); }
void Quandrel::onDropTextEnter(QString text, QPoint point) { if (!Busy()) view()->OnDropTextEnter(text, point); }
void Quandrel::onDropTextOver(QPoint point) { if (!Busy()) view()->OnDropTextOver(point); }
void Quandrel::onDropExit() { if (!Busy()) view()->OnDropExit(); }

// ---- edit ----------------------------------------------------------------------

void Quandrel::onEZetToClipZoom1() { if (!Busy()) edit()->OnEZettelToClipboard(1); }
void Quandrel::onEZetToClipZoom2() { if (!Busy()) edit()->OnEZettelToClipboard(2); }
void Quandrel::onMathMLToClipContent() { if (!Busy()) edit()->OnMathMLToClipContent(); }
void Quandrel::onMathMLToClipPresentation() { if (!Busy()) edit()->OnMathMLToClipPresentation(); }
void Quandrel::onMathMLToClipCombined() { if (!Busy()) edit()->OnMathMLToClipCombined(); }
void Quandrel::onUnicodeToClip() { if (!Busy()) edit()->OnUnicodeToClip(); }
void Quandrel::onEditPasteWindowsText() { if (!Busy()) TheCalculatorPort().OnEditPasteWindowsText(); }
void Quandrel::onCaptureScreen() { if (!Busy()) TheCalculatorPort().OnCaptureScreen(); }
void Quandrel::onCapturePanel() { if (!Busy()) TheCalculatorPort().OnCapturePanel(); }

// ---- applications ------------------------------------------------------------

void Quandrel::onApplication(int id) {
    if (!Busy()) Singleton<QuandrelApplications>::Instance()->OnApplication(id);
}

QVariantList Quandrel::onLoadApplicationsList(bool isLandscape) {
    return Singleton<QuandrelApplications>::Instance()->LoadApplicationsList(isLandscape);
}

QVariantList Quandrel::onLoadApplicationsList() { return onLoadApplicationsList(false); }

// ---- window modes, views and tool windows ------------------------------------

bool Quandrel::onFixedSizeView() {
    if (Busy() || !window()->OnFixedSizeView()) return false;
    fixedMenu();
    return true;
}

bool Quandrel::onResizableView() {
    if (Busy() || !window()->OnResizableView()) return false;
    resizableMenu();
    return true;
}

bool Quandrel::onLandscapeView() {
    if (Busy() || !window()->OnLandscapeView()) return false;
    landscapeMenu();
    return true;
}

namespace {

int modeNumber(const QString& mode) {
    return mode == QLatin1String("Fixed") ? 0 : mode == QLatin1String("Resizable") ? 1 : 2;
}

} // namespace

bool Quandrel::onModeChangeRefused(QString toMode) { return !Busy() && window()->ModeChangeRefused(modeNumber(toMode)); }

bool Quandrel::isModeChangeRefused(QString toMode) {
    return !Busy() && window()->RefusesModeChange(modeNumber(toMode));
}

void Quandrel::onLCDWindow() { window()->OnLCDWindowView(true); }
void Quandrel::onAlwaysOnTop(bool isChecked) {
    window()->OnAlwaysOnTop(isChecked);
    if (QAction* item = menus ? menus->Find(QuandrelMenus::Window, 39) : nullptr) item->setChecked(isChecked);
}

void Quandrel::onViewZoom(double zoom) {
    window()->OnViewZoom(zoom);
    TheCalculatorPort().SetCaptureScale(zoom);
    checkZoomItem(static_cast<int>(window()->Zoom() * 100.0));
}

void Quandrel::onWindowKeyboard() { window()->OnWindowKeyboard(); }
void Quandrel::onInsertTrig() { window()->OnInsertTrig(); }
void Quandrel::onInsert2D() { window()->OnInsert2D(); }
void Quandrel::onInsert2DAdv() { window()->OnInsert2DAdv(); }
void Quandrel::onInsertVar() { window()->OnInsertVar(); }
void Quandrel::onInsertMath() { window()->OnInsertMath(); }
void Quandrel::onInsertSymbol() { window()->OnInsertSymbol(); }
void Quandrel::onInsertLanguage() { window()->OnInsertLanguage(); }
void Quandrel::onResize() { if (!Busy()) window()->OnResize(); }
void Quandrel::onSwap() { if (!Busy()) window()->OnSwap(); }
bool Quandrel::isKeypadShowing() { return window()->IsKeypadShowing(); }

QRect Quandrel::adjustWindowPosition(QRect rectWin, QObject* windowObject) {
    QList<QRect> screens;
    QList<QRect> areas;
    ScreenAreas(&screens, &areas);
    auto* w = qobject_cast<QWindow*>(windowObject);
    return QdAdjustWindowPosition(rectWin, screens, areas, w ? w->frameMargins() : QMargins());
}

QPoint Quandrel::placeBesidePage(QObject* pageObject, QObject* windowObject, QObject* otherObject) {
    auto* page = qobject_cast<QWindow*>(pageObject);
    auto* w = qobject_cast<QWindow*>(windowObject);
    if (!w) return QPoint();
    if (!page) return w->position();
    QList<QRect> screens;
    QList<QRect> areas;
    ScreenAreas(&screens, &areas);
    // A window not yet shown has no frame yet: it gets one like the page's.
    const QMargins frame = w->frameMargins().isNull() ? page->frameMargins() : w->frameMargins();
    const QSize tool = w->size().grownBy(frame);
    QList<QRect> avoid;
    if (auto* other = qobject_cast<QWindow*>(otherObject))
        avoid << other->geometry().marginsAdded(other->frameMargins().isNull() ? page->frameMargins()
                                                                                : other->frameMargins());
    // The application's menu row is in the page's top rows: its title bar
    // and the top of the screen picture below it.
    const QRect pageFrame = page->frameGeometry();
    const int menuRow = page->frameMargins().top() + page->height() / 4;
    const QPoint p = QdPlaceBesidePage(pageFrame, tool, avoid, areas, menuRow);
    return QPoint(p.x() + frame.left(), p.y() + frame.top());
}

void Quandrel::saveWindowSettings() { window()->saveWindowSettings(); }
void Quandrel::onSize(QSize size, QSize base) { window()->OnSize(size, base); }
void Quandrel::onSize(QSize size) { window()->OnSize(size, QSize(-1, -1)); }
void Quandrel::onWindowRect(QRect rect) { window()->OnWindowRect(rect); }
void Quandrel::onWindowView(bool isMaximize) { window()->OnWindowView(isMaximize); }
void Quandrel::onLCDWindowRect(QRect rect) { window()->OnLCDWindowRect(rect); }
void Quandrel::onLCDWindowView(bool isShow) { window()->OnLCDWindowView(isShow); }
void Quandrel::onLCDViewZoom(double zoom) { window()->OnLCDViewZoom(zoom); }
void Quandrel::onFloatingWindowRect(QRect rect) { window()->OnFloatingWindowRect(rect); }
void Quandrel::onFloatingWindowView(bool isMinimize) { window()->OnFloatingWindowView(isMinimize); }
void Quandrel::onKeyboardWindowPoint(QPoint point) { window()->OnKeyboardWindowPoint(point); }
void Quandrel::onPaletteWindowRect(int id, QRect rect) { window()->OnPaletteWindowRect(id, rect); }
void Quandrel::onPaletteWindowView(int id, bool isShow) { window()->OnPaletteWindowView(id, isShow); }

void Quandrel::onWindowRaise(QWindow* sender) {
    for (QWindow* w : QGuiApplication::topLevelWindows())
        if (w != sender && w->isVisible()) w->raise();
    if (sender) sender->raise();
}

QPoint Quandrel::getDialogPosition(QObject* windowObject, QObject* dialogObject) {
    auto* w = qobject_cast<QWindow*>(windowObject);
    auto* d = qobject_cast<QWindow*>(dialogObject);
    if (!w || !d) return QPoint();
    QList<QRect> areas;
    for (QScreen* s : QGuiApplication::screens()) areas.append(s->availableGeometry());
    return QdDialogPosition(w->frameGeometry(), d->frameGeometry(), d->size(), areas);
}

QSize Quandrel::screenFreeArea(QObject* windowObject) { return ScreenFreeArea(qobject_cast<QWindow*>(windowObject)); }
QRect Quandrel::screenFreeRect(QObject* windowObject) { return ScreenFreeRect(qobject_cast<QWindow*>(windowObject)); }

// ---- input -------------------------------------------------------------------

void Quandrel::onPress(QPoint point) { view()->OnPress(point); }
void Quandrel::onRelease(QPoint point) { view()->OnRelease(point); }
void Quandrel::onMouseMove(QPoint point) { view()->OnMouseMove(point); }
void Quandrel::onMouseWheel(QPoint angleDelta) { view()->OnMouseWheel(angleDelta); }
void Quandrel::onKeypadPress(QPoint point) { view()->OnKeypadPress(point); }
void Quandrel::onKeypadRelease(QPoint point) { view()->OnKeypadRelease(point); }
void Quandrel::onKeypadMove(QPoint point) { view()->OnKeypadMove(point); }
void Quandrel::onSoftKeyPress(int id, QString text, bool isLine) { view()->OnSoftKeyPress(id, text, isLine); }
void Quandrel::onKeyDown(int key, int modifiers, QString text) { view()->OnKeyDown(key, modifiers, text); }
void Quandrel::onChar(int key, QString text) { view()->OnChar(key, text); }
void Quandrel::onEscape() { view()->OnEscape(); }
void Quandrel::onPinchStarted(QPointF center, double distance) { view()->OnPinchStarted(center, distance); }
void Quandrel::onPinchUpdated(QPointF center, double distance) { view()->OnPinchUpdated(center, distance); }
void Quandrel::onPinchFinished(QPointF center, double distance) { view()->OnPinchFinished(center, distance); }

// ---- help, manuals and web pages -------------------------------------------------

void Quandrel::onSearchManual() { if (!Busy()) help()->OnSearchManual(); }
void Quandrel::onSearchManagerManual() { if (!Busy()) help()->OnSearchManagerManual(); }
void Quandrel::onViewLicense() { if (!Busy()) help()->OnViewLicense(); }

// ---- opt-in settings -----------------------------------------------------------

bool Quandrel::onInfoUsageStatistics() { return help()->OnInfoUsageStatistics(); }

void Quandrel::onInfoUsageStatistics(bool enabled) {
    if (!Busy()) help()->OnInfoUsageStatistics(enabled);
}

bool Quandrel::onAutoUpdateNotification() { return help()->OnAutoUpdateNotification(); }

void Quandrel::onAutoUpdateNotification(bool enabled) {
    if (Busy()) return;
    help()->OnAutoUpdateNotification(enabled);
    if (QAction* item = menus ? menus->Find(QuandrelMenus::Help, 57) : nullptr)
        item->setChecked(help()->OnAutoUpdateNotification());
}

void Quandrel::setAutoNotificationUpdateChanged(bool value) {
    if (value == autoNotificationUpdate) return;
    autoNotificationUpdate = value;
    onAutoUpdateNotification(value);
    emit autoNotificationUpdateChanged();
}

// ---- state queries -------------------------------------------------------------

bool Quandrel::isCalcBusy() { return TheCalculatorPort().IsCalcBusy(); }
bool Quandrel::isCalcBusy_2() { return TheCalculatorPort().IsCalcBusy_2(); }
int Quandrel::getSoftkeyType() { return TheCalculatorPort().GetSoftkeyType(); }
char Quandrel::onCheckExistQuarkel() { return TheCalculatorPort().CheckExistQuarkel() ? 1 : 0; }
char Quandrel::onCheckExistVexo2() { return TheCalculatorPort().CheckExistVexo2() ? 1 : 0; }
QString Quandrel::getDefaultFontFamily() { return QFont().family(); }
int Quandrel::getDefaultFontPixelSize() { return QFont().pixelSize(); }

int Quandrel::getDefaultFontWidth(QString text) { return QFontMetrics(QFont()).horizontalAdvance(text); }

int Quandrel::getDefaultFontHeight() { return QFontMetrics(QFont()).height(); }

void Quandrel::onOtherInstance(QStringList args) {
    // Any local program can write into the segment: only an absolute path
    // (a relative one names a file in the wrong folder) of an existing
    // regular file of a kind the shell opens is taken.
    if (!args.isEmpty()) {
        const QFileInfo info(args.first());
        if (info.isAbsolute() && info.isFile() && QuandrelFile::IsAvailableFile(info.filePath()))
            file()->OnDropFile(QUrl::fromLocalFile(info.filePath()));
    }
    for (QWindow* w : QGuiApplication::topLevelWindows()) {
        if (!w->isVisible()) continue;
        w->setWindowStates(w->windowStates() & ~Qt::WindowMinimized);
        w->raise();
        w->requestActivate();
    }
}

void Quandrel::onLaunching() { emit launched(); }

// The window reports its first frame with the calculator's screen; the
// start-up benchmark reads this line (QT_LOGGING_RULES="quandrel.startup=true").
void Quandrel::onLaunched() {
    qCInfo(lcStartup) << "first screen frame shown";
    // What the start held back, before the update check (another process
    // that reads the settings) starts: a first start's new document, which
    // the frame did not need on disk, is written now, then the settings
    // that name it.
    FlushStartUpWrites();
    help()->StartUpdateCheck();
    ReleaseStartUpMemory();
    // Shown only where the platform has an application-wide bar; made
    // after the first frame, which does not need it, and only where the
    // platform takes a menu bar as its own: elsewhere (a plain X11 desktop)
    // nothing shows it, and its menus held about half a megabyte.
    if (PlatformHasNativeMenuBar())
        createMacMenu();
}

bool Quandrel::PlatformHasNativeMenuBar() {
    const QMenuBar probe;
    return probe.isNativeMenuBar();
}

void Quandrel::UpdateScreen() {
    Singleton<QmlInvoker>::Instance()->UpdateScreen();
    idleScreen->start();
}

void Quandrel::FinishCalculator() { emit finished(); }

void Quandrel::setCalculatorStarted() { isCalculatorStarted = true; }
