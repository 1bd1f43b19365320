/*
 * Turns the window's mouse, wheel, pinch, key and soft-key events into messages for the
 * calculator. Break, pause and resume are requests rather than input: they are atomic flags that
 * ArmCheck raises and a timer lowers after 300 ms, so a working calculator can see them at once.
 * Nearly everything else goes through Deliver, which keeps pieces of input in the waiting list
 * until DrainInput finds the calculator parked with an empty queue, then runs them one at a time.
 * What depends on the focus is therefore looked up inside the delivered function, not when the
 * event arrives. Text longer than one key travels as a paste through the calculator's clipboard,
 * which is saved and put back around it.
 */
#include "host/QuandrelView.h"

#include <QMutexLocker>
#include <QThread>
#include <QTimer>

#include <string>

#include "core/QDString.h"
#include "host/CalculatorPort.h"
#include "host/QuandrelFile.h"
#include "host/QuandrelWindow.h"
#include "host/StringResource.h"
#include "mathedit/intermediate/InterMediateChars.h"
#include "mathml/UnicodeConverter.h"
#include "runtime/ShellHooks.h"
#include "runtime/Singleton.h"
#include "toolkit/kit/KitGlobals.h"
#include "toolkit/kit/KitMessage.h"
#include "toolkit/kit/KitMessageQueue.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/kit/KitThing.h"

const char QuandrelView::kSquareRootParen[] = "\xEE\x50\x28";
const char QuandrelView::kSum[] = "\xEE\x51\x28";
const char QuandrelView::kIntegral[] = "\xEE\x53\x28";
const char QuandrelView::kSinH[] = "\x73\x69\x6E\x68\xED\xFC\x28";
const char QuandrelView::kCosH[] = "\x63\x6F\x73\x68\xED\xFC\x28";
const char QuandrelView::kTanH[] = "\x74\x61\x6E\x68\xED\xFC\x28";

namespace {
// The widget under the focus waits for the dropped text.
constexpr unsigned short kMsgWaitForDrop = 63;

QuandrelWindow* viewWindow() { return Singleton<QuandrelWindow>::Instance(); }

// Reads the presentation manager without parking the calculator, so the caller must hold a
// ShellParkScope and have found it parked. Null when there is no presentation manager, and the
// callers take that as no target.
KitThing* inputThing() {
    KitPresentationManager* pm = gKit.presentation;
    return pm ? pm->inputThing : nullptr;
}

// The cast keeps a character above 127 from turning negative where char is signed, which could
// never equal a key code.
bool isKey(int key, char c) { return key == static_cast<unsigned char>(c); }

// The first bytes that the typed text maps through the international table.
bool isInternationalLeadByte(unsigned char b) {
    // Each byte listed here also needs an entry in keyMap: IsInkey looks it up there and would
    // send key 0 for one that is missing.
    static const unsigned char bytes[] = {0x83, 0x85, 0x88, 0x8A, 0x8C, 0x8E, 0x91,
                                          0x92, 0x93, 0x94, 0x95, 0x98, 0x9A, 0x9C,
                                          0x9E, 0x9F, 0xAA, 0xAD, 0xB4, 0xB5, 0xBA};
    for (unsigned char v : bytes)
        if (v == b) return true;
    return false;
}

// What a soft key's template code stands for: a click id for a math window and the text to paste
// where there is none. The text is needed even beside an id, because linear input and other
// windows use it.
struct TemplateEntry {
    unsigned short code;
    int id;  // 0: always the text
    const char* text;
};

// Searched from the top for an equal code, so a code should appear once. A code that is not listed
// sends nothing.
const TemplateEntry kTemplates[] = {
    {0xF101, 3870, "abs("},
    {0xF102, 3877, "[[,]]"},
    {0xF103, 3864, "diff("},
    {0xF104, 3863, "/"},
    {0xF105, 3862, "\xEE\x02\x5E\x28"},
    {0xF106, 3865, QuandrelView::kIntegral},
    {0xF107, 3866, "lim("},
    {0xF108, 3878, "log("},
    {0xF109, 3869, "()"},
    {0xF10A, 3871, "^("},
    {0xF10B, 3872, "\xEE\x52\x28"},
    {0xF10C, 3873, "^(1/2)"},
    {0xF10D, 3868, "[[],[]]"},
    {0xF10E, 3874, "solve("},
    {0xF10F, 3867, "[[,],[,]]"},
    {0xF110, 3875, QuandrelView::kSquareRootParen},
    {0xF111, 3876, QuandrelView::kSum},
    {0xF112, 3879, "{}"},
    {0xF113, 3890, "fourier("},
    {0xF114, 3891, "invfourier("},
    {0xF115, 3897, "gamma("},
    {0xF116, 3892, "laplace("},
    {0xF117, 3893, "invlaplace("},
    {0xF118, 3894, "heaviside("},
    {0xF119, 3895, "delta("},
    {0xF11A, 3896, "delta("},
    {0xF11B, 3862, "\xEE\x02\x5E\x28"},
    {0xF11C, 3898, "diff("},
    {0xF11D, 3899, "piecewise("},
    {0xF11E, 0, "[]"},
    {0xF11F, 3871, "^("},
    {0xF120, 0, "log(10,"},
    {0xF121, 3918, "dms("},
    {0xF122, 0, "Define "},
    {0xF123, 0, "solve("},
    {0xF124, 0, "toDMS("},
    {0xF125, 0, QuandrelView::kSinH},
    {0xF126, 0, QuandrelView::kCosH},
    {0xF127, 0, QuandrelView::kTanH},
};
}

// The timers are children of the view and go with it. They are repeating timers, so each time-out
// slot has to stop its own; otherwise it would go on clearing its flag every 300 ms, cutting later
// requests short.
QuandrelView::QuandrelView(QObject* parent) : QObject(parent) {
    breakTimer = new QTimer(this);
    pauseTimer = new QTimer(this);
    resumeTimer = new QTimer(this);
    connect(breakTimer, &QTimer::timeout, this, &QuandrelView::UpdateBreakCheckTimer);
    connect(pauseTimer, &QTimer::timeout, this, &QuandrelView::UpdatePauseCheckTimer);
    connect(resumeTimer, &QTimer::timeout, this, &QuandrelView::UpdateResumeProgramAppCheckTimer);
    initialize_key_map();
}

QuandrelView::~QuandrelView() = default;

// Fills the map from one-byte codes to the calculator's two-byte codes. Typed text (IsInkey) and
// plain key codes (OnKeyDown) both use it.
void QuandrelView::initialize_key_map() {
    static const int pairs[][2] = {
        {0x80, 0xEE5E}, {0x83, 0xEE5F}, {0x85, 0xEE8F}, {0x88, 0xEE3B}, {0x8A, 0xEC50},
        {0x8C, 0xEC49}, {0x8E, 0xEC5E}, {0x91, 0xEE2C}, {0x92, 0xEE2D}, {0x93, 0xEE2F},
        {0x94, 0xEE2E}, {0x95, 0xEE9B}, {0x98, 0xEE3C}, {0x9A, 0xED50}, {0x9C, 0xED49},
        {0x9E, 0xED5E}, {0x9F, 0xEC20}, {0xA1, 0xEE58}, {0xA2, 0xEE59}, {0xA3, 0xEE5A},
        {0xA4, 0xEE73}, {0xA5, 0xEE5B}, {0xA6, 0xEE75}, {0xA7, 0xEE70}, {0xA8, 0xEE38},
        {0xA9, 0xEE8D}, {0xAA, 0xEE3E}, {0xAB, 0xEE17}, {0xAD, 0xEE32}, {0xAE, 0xEE8E},
        {0xB0, 0xEE06}, {0xB1, 0xEE14}, {0xB2, 0xEDF2}, {0xB3, 0xEDF3}, {0xB4, 0xEE09},
        {0xB5, 0xED72}, {0xB6, 0xEE72}, {0xB7, 0xEE92}, {0xB9, 0xEDF1}, {0xBA, 0xEE3F},
        {0xBB, 0xEE18}, {0xBC, 0xEE6D}, {0xBD, 0xEE6E}, {0xBE, 0xEE6F}, {0xBF, 0xEE57},
        {0xD7, 0xEE10}, {0xDF, 0xED1F}, {0xF7, 0xEE15}, {0xFF, 0xED20},
    };
    for (const auto& p : pairs) keyMap.insert(p[0], p[1]);
    // Runs of consecutive codes, as first, last and the code of the first: 0xC5 becomes 0xEC01 + 5
    // = 0xEC06. The runs leave out 0xD7, 0xDF, 0xF7 and 0xFF, which the pairs above map elsewhere.
    // Since 0xD7 takes no place in the target run, 0xD6 ends at 0xEC17 and 0xD8 goes on at 0xEC18.
    static const int ranges[][3] = {
        {0xC0, 0xD6, 0xEC01}, {0xD8, 0xDE, 0xEC18}, {0xE0, 0xF6, 0xED01}, {0xF8, 0xFE, 0xED18}};
    for (const auto& r : ranges)
        for (int k = r[0]; k <= r[1]; ++k) keyMap.insert(k, r[2] + (k - r[0]));
}

// ---- request flags -----------------------------------------------------------

// The flag is set even while its period runs: a program's Wait clears the
// resume flag when it begins, and a press within that period must still
// end the wait. The period itself is not prolonged.
void QuandrelView::ArmCheck(QTimer* timer, std::atomic<bool>& flag) {
    {
        QMutexLocker lock(&mutex);
        flag = true;
    }
    // Told after the flag is set and the mutex released, so whatever this call wakes finds the new
    // value and may take the mutex itself. A second request 250 ms into a running period thus
    // lasts only the 50 ms that are left of it.
    shellRequestNoted();
    if (!timer->isActive()) timer->start(300);
}

// Esc breaks a calculation that runs or is about to; at a calculator that
// waits for input with nothing queued it is only the key (it closes a box
// or a menu), and a break armed then would stop whatever calculation the
// next key begins within the check's period ("Break" for 1/3 typed at once).
void QuandrelView::ArmEscapeBreak() {
    if (Idle() && !HasWaitingInput()) return;
    ArmCheck(breakTimer, breakRequested);
}

// End of a break request's period: a calculation that has not looked at the flag by now is not
// stopped by it.
void QuandrelView::UpdateBreakCheckTimer() {
    {
        QMutexLocker lock(&mutex);
        breakRequested = false;
    }
    breakTimer->stop();
}

void QuandrelView::UpdatePauseCheckTimer() {
    {
        QMutexLocker lock(&mutex);
        pauseRequested = false;
    }
    pauseTimer->stop();
}

void QuandrelView::UpdateResumeProgramAppCheckTimer() {
    {
        QMutexLocker lock(&mutex);
        resumeRequested = false;
    }
    resumeTimer->stop();
}

// The three flags are read without the mutex, so a calculation that polls them never has to wait
// for the desktop thread.
bool QuandrelView::IsBreakRequested() { return breakRequested.load(std::memory_order_acquire); }

bool QuandrelView::IsPauseRequested() { return pauseRequested.load(std::memory_order_acquire); }

bool QuandrelView::IsResumeRequested() { return resumeRequested.load(std::memory_order_acquire); }

// Leaves the timer alone. After a clear, a new press sets the flag again even within the old
// period; after a set with no period running, the flag stays up until someone clears it.
void QuandrelView::SetResumeRequested(bool on) {
    QMutexLocker lock(&mutex);
    resumeRequested = on;
}

bool QuandrelView::IsDraggingText() {
    QMutexLocker lock(&mutex);
    return draggingText;
}

// Raises the flag and sends no key, unlike OnEscape.
void QuandrelView::OnBreak() { ArmCheck(breakTimer, breakRequested); }

void QuandrelView::OnResumeProgramApp() { ArmCheck(resumeTimer, resumeRequested); }

void QuandrelView::OnBackgroundChanged() {
    ArmCheck(resumeTimer, resumeRequested);
    {
        QMutexLocker lock(&mutex);
        // Set by hand, without starting the timer: unless a break period is already running, the
        // request stays up until OnForegroundChanged gives it one. ArmCheck would let it lapse
        // after 300 ms.
        breakRequested = true;
    }
    shellRequestNoted();
    SendBreakKey(MsgKeyDown, 27, 0);
}

void QuandrelView::OnForegroundChanged() {
    // A raised flag with a stopped timer is what OnBackgroundChanged leaves behind. It gets its
    // 300 ms from here, so that it does not break calculations begun later.
    if (IsBreakRequested() && !breakTimer->isActive()) {
        {
            QMutexLocker lock(&mutex);
            breakRequested = true;
        }
        shellRequestNoted();
        breakTimer->start(300);
    }
}

// A toggle: the first call asks for a pause, the next one, with the calculator pausing, ends it.
void QuandrelView::OnPause() {
    CalculatorPort& port = TheCalculatorPort();
    if (port.IsCalculatorPausing()) {
        {
            QMutexLocker lock(&mutex);
            // Taken back before the calculator resumes; a request still standing would pause it
            // again at once.
            pauseRequested = false;
        }
        pauseTimer->stop();
        port.ResumeCalculator();
    } else {
        ArmCheck(pauseTimer, pauseRequested);
    }
}

// ---- pen -------------------------------------------------------------------

bool QuandrelView::Idle() const { return TheCalculatorPort().IsInKitIdleFunction(); }

bool QuandrelView::GetPen() const { return getpen_flag != 0; }

// Window coordinates to the calculator's. On the turned screen the axes change places and y counts
// from the far end: (100, 28) becomes (528 - 28, 100) = (500, 100). Otherwise the point passes
// unchanged.
KitPoint QuandrelView::RotatePoint(QPoint point) const {
    QuandrelWindow* w = viewWindow();
    const bool turned = w->Mode() == 0 && w->kit_virtual_xsize() != 320;
    if (turned) return KitPoint(static_cast<short>(528 - point.y()), static_cast<short>(point.x()));
    return KitPoint(static_cast<short>(point.x()), static_cast<short>(point.y()));
}

// Expects a point already turned by RotatePoint. The bounds are inclusive, 18 by 18 pixels near
// the lower right corner: with a width of 320 and a height of 528, x runs from 277 to 294 and y
// from 506 to 523.
bool QuandrelView::IsPointInsidePauseIconRectangle(QPoint p) const {
    QuandrelWindow* w = viewWindow();
    const int W = w->kit_virtual_xsize();
    const int H = w->kit_virtual_ysize();
    return p.x() >= W - 43 && p.x() <= W - 26 && p.y() >= H - 22 && p.y() <= H - 5;
}

// Sends the message with no target through the port, for the calculator to handle when it next
// takes messages; FlushPointer is the way to have one handled at once.
void QuandrelView::PostPointer(unsigned short type, KitPoint p) const {
    KitMessage m(type);
    m.point = p;
    TheCalculatorPort().SendMessage(m);
}

// The presentation manager's pen flag is set and read only while the
// calculator is parked. A press that the view posted (or marked) stands for
// it meanwhile: the calculator may still be taking that press when the
// release comes, and the release must follow it.
void QuandrelView::MarkPenDown(bool heldByView) {
    if (heldByView) penPressed = true;
    ShellParkScope park;
    // Skipped when the calculator cannot be parked; penPressed alone then tells PenIsDown about
    // the press.
    if (park.Parked() && gKit.presentation) gKit.presentation->penDown = 1;
}

bool QuandrelView::PenIsDown() const {
    // Looked at first because it needs no parking, and because it is right while the press is
    // still waiting or not yet handled.
    if (penPressed) return true;
    ShellParkScope park;
    return park.Parked() && gKit.presentation && gKit.presentation->penDown;
}

// The one path for pointer events from the screen and the keypad. The point is turned once, here,
// and what is delivered later captures the turned copy by value, since the event is long over by
// then.
void QuandrelView::TranslateMouseMessage(MouseEvent event, QPoint point, double) {
    CalculatorPort& port = TheCalculatorPort();
    const KitPoint p = RotatePoint(point);
    switch (event) {
    case press: {
        // A program that waits for a tap takes it while it works; any other
        // press waits its turn. The release that follows knows of it at once.
        const bool waitingTap = GetPen() && !Idle();
        if (!waitingTap) penPressed = true;
        // Runs at once or from the waiting list. The pen state and location are set before a
        // message is posted, so the handler finds them up to date.
        auto pressNow = [this, p, waitingTap] {
            CalculatorPort& port = TheCalculatorPort();
            if (dropTargetActive) {
                port.DeactivateDropTarget();
                dropTargetActive = false;
            }
            port.PenDown();
            port.SetPenLocation(p);
            // The pause icon gets its own message, 48, even from a program that waits for a tap; a
            // tap elsewhere posts nothing to such a program and only changes the pen state and
            // location.
            if (IsPointInsidePauseIconRectangle(QPoint(p.x, p.y))) {
                MarkPenDown(waitingTap);
                PostPointer(48, p);
            } else if (!waitingTap) {
                PostPointer(MsgPointerDown, p);
            } else {
                MarkPenDown(true);
            }
        };
        // A tap the program waits for may not go into the waiting list: that list moves only when
        // the calculator is idle, and the program would not become idle before it had the tap.
        if (waitingTap) pressNow();
        else Deliver(pressNow, DeliverPen);
        return;
    }
    case release: {
        // A release without a known press is dropped, for instance one whose press fell outside
        // the view.
        if (!PenIsDown()) return;
        penPressed = false;
        if (!waiting.empty()) {
            // The press has not reached the calculator yet: the release
            // follows it there.
            Deliver([this, p] {
                TheCalculatorPort().PenUp();
                PostPointer(MsgPointerUp, p);
            }, DeliverPen);
            return;
        }
        // The press has been handed over but may still be in work. This holds the calling thread
        // for at most 250 times 10 ms, 2.5 seconds, until the calculator is idle or waits for a
        // tap; after that the release goes out regardless, so the pen cannot stay down.
        for (int i = 0; i < 250; ++i) {
            if (Idle() || GetPen()) break;
            QThread::msleep(10);
        }
        port.PenUp();
        PostPointer(MsgPointerUp, p);
        return;
    }
    case move: {
        // Both are read once so that the decisions below agree with each other, even if the
        // calculator changes state meanwhile.
        const bool idle = Idle();
        const bool getPen = GetPen();
        if (penPressed && !getPen && (!idle || !waiting.empty())) {
            // A drag whose press still waits moves after it.
            Deliver([this, p] {
                TheCalculatorPort().SetPenLocation(p);
                PostPointer(MsgPointerMove, p);
            }, DeliverMove);
            return;
        }
        // A move with no press held means nothing to a working calculator and is dropped. A
        // program that reads the pen gets the new location but no message.
        if (!idle && !getPen) return;
        port.SetPenLocation(p);
        if (!getPen && idle) PostPointer(MsgPointerMove, p);
        return;
    }
    case wheel:
        // Delivered parked because it has to find the input thing, which earlier input in the list
        // may still change.
        Deliver([p] {
            ShellParkScope park;
            KitPresentationManager* pm = park.Parked() ? gKit.presentation : nullptr;
            if (!pm || !pm->inputThing) return;
            CalculatorPort& port = TheCalculatorPort();
            const int v = p.y;
            // A thing of type 7 at or above the input thing is sent a click, id 900 or 901 in the
            // usual encoding (16 * 900 + 136 = 14536). Without one, the input thing gets key 606
            // or 607, the codes OnKeyDown sends for Up and Down.
            if (KitThing* bar = pm->inputThing->FindThingOrParentOfType(7)) {
                KitMessage click(static_cast<unsigned short>(v > 0 ? 16 * 900 + 136 : 16 * 901 + 136), bar);
                port.SendMessage(click);
            } else {
                KitMessage key(MsgKeyDown, pm->inputThing, nullptr, static_cast<unsigned short>(v > 0 ? 606 : 607));
                port.SendMessage(key);
            }
        }, DeliverParked);
        return;
    // Makes the calculator wait for dropped text. Both the location and the press fall inside the
    // pause icon's rectangle, and the wait message then carries the real point. The messages are
    // flushed, not posted, so they are handled in this order before the park ends.
    case dropEnter: {
        ShellParkScope park;
        if (!park.Parked()) return;
        QuandrelWindow* w = viewWindow();
        const int W = w->kit_virtual_xsize();
        const int H = w->kit_virtual_ysize();
        port.PenDown();
        port.SetPenLocation(KitPoint(static_cast<short>(W - 28), static_cast<short>(H - 8)));
        FlushPointer(MsgPointerDown, KitPoint(static_cast<short>(W - 26), static_cast<short>(H - 6)));
        FlushPointer(kMsgWaitForDrop, p);
        return;
    }
    case drop: {
        {
            ShellParkScope park;
            // A drop counts only while the press made on entering is still down; otherwise nothing
            // was prepared to take it.
            if (!park.Parked() || !gKit.presentation || !gKit.presentation->penDown) return;
            port.PenUp();
            FlushPointer(MsgPointerUp, p);
            port.DeactivateDropTarget();
            dropTargetActive = false;
        }
        // The icon's press was released in the block above, whose end also lifts the park. This
        // second release is at the drop point itself and is posted in the ordinary way.
        port.SetPenLocation(p);
        port.PenUp();
        PostPointer(MsgPointerUp, p);
        return;
    }
    default:
        return;
    }
}

// Has a pointer message handled before it returns. It works on the toolkit's globals directly, so
// the caller must have the calculator parked, as both drop cases do.
void QuandrelView::FlushPointer(unsigned short type, KitPoint p) const {
    KitPresentationManager* pm = gKit.presentation;
    KitMessageQueue* queue = gKit.messageQueue;
    if (!pm || !queue) return;
    KitMessage m(type);
    m.point = p;
    // Must cover the flush as well as the push, since the message is handled during the flush, and
    // must be lowered afterwards or later pointer messages would go uncorrected too.
    pm->noPointerCorrection = 1;
    queue->Push(&m);
    queue->Flush();
    pm->noPointerCorrection = 0;
}

void QuandrelView::OnPress(QPoint point) {
    // Raised before the press is handled, so a program's wait can end even if the press itself has
    // to queue.
    ArmCheck(resumeTimer, resumeRequested);
    TranslateMouseMessage(press, point);
}

void QuandrelView::OnRelease(QPoint point) { TranslateMouseMessage(release, point); }

void QuandrelView::OnMouseMove(QPoint point) {
    // Outside the widened screen the pen drags text out of the calculator.
    if (viewWindow()->PointerRect().contains(point)) TranslateMouseMessage(move, point);
    else DoDragMovement();
}

void QuandrelView::OnMouseWheel(QPoint point) { TranslateMouseMessage(wheel, point); }

// Keypad points count from the keypad's own corner. With the keyboard at left 0 and top 300, (10,
// 20) becomes (10, 320), which the common pointer path understands.
void QuandrelView::TranslatePoint(QPoint& point) const {
    const KitRect r = TheCalculatorPort().KeyboardRectangle();
    point += QPoint(r.left, r.top);
}

void QuandrelView::OnKeypadPress(QPoint point) {
    ArmCheck(resumeTimer, resumeRequested);
    TranslatePoint(point);
    TranslateMouseMessage(press, point);
}

void QuandrelView::OnKeypadRelease(QPoint point) {
    TranslatePoint(point);
    TranslateMouseMessage(release, point);
}

void QuandrelView::OnKeypadMove(QPoint point) {
    TranslatePoint(point);
    TranslateMouseMessage(move, point);
}

void QuandrelView::OnPinchStarted(QPointF, double) {
    if (Idle()) pinching = true;
}

void QuandrelView::OnPinchUpdated(QPointF, double) {
    // Takes up a pinch that began while the calculator was working, as soon as an update finds it
    // idle.
    if (!Idle() || pinching) return;
    pinching = true;
}

void QuandrelView::OnPinchFinished(QPointF, double) {
    if (Idle() && pinching) pinching = false;
}

// ---- sending -------------------------------------------------------------------

bool QuandrelView::IsAllowedInputAllKey() const {
    CalculatorPort& port = TheCalculatorPort();
    // The exception Deliver makes for a working calculator: in application 2, with module type 201
    // or 237 active, posted keys go straight through instead of waiting.
    if (port.GetCurrentApplication() != 2) return false;
    const int type = port.ActiveModuleType();
    return type == 201 || type == 237;
}

// ---- ordered hand-over ------------------------------------------------------------

// Input is never dropped because the calculator happens to be working: it
// waits here, in order, and each piece is handed over only when the
// calculator waits for input with nothing queued, so it sees the effect of
// everything typed before it (the focus, the math window, the clipboard).
void QuandrelView::Deliver(std::function<void()> send, DeliverKind kind) const {
    // A delivered function may itself send, as a template click calls SendMessageKey. That inner
    // piece runs at once, in the place of the outer one; queued, it would fall behind input typed
    // later.
    if (delivering) {
        send();
        return;
    }
    // Only DeliverPost may pass, since its functions just post a message and do not need the
    // calculator parked. The list must be empty too, or this piece would overtake what was typed
    // before it.
    if (kind == DeliverPost && waiting.empty() && !Idle() && IsAllowedInputAllKey()) {
        delivering = true;
        send();
        delivering = false;
        return;
    }
    // Consecutive moves fold into the newest, so a long drag does not pile up: press, move A, move
    // B leaves press, move B. A move is not folded across other input: in press, move A, key, move
    // B both moves stay.
    if (kind == DeliverMove && !waiting.empty() && waiting.back().move) waiting.back().send = std::move(send);
    else waiting.push_back({std::move(send), kind == DeliverMove});
    DrainInput();
}

void QuandrelView::DrainInput() const {
    CalculatorPort& port = TheCalculatorPort();
    while (!waiting.empty()) {
        // Reached again while a piece is being sent: the outer loop goes on with the list, and
        // starting the next piece here would mix the two.
        if (delivering) return;
        // Asked for before looking: a calculator that begins to wait after
        // the look below calls back.
        port.RequestInputDrain(true);
        ShellParkScope park;
        // Leaves with the drain request standing, so the calculator calls back. Of two keys typed
        // quickly, the first fills the queue, this check stops the loop, and the second waits
        // until the first has been handled.
        if (!park.Parked() || !port.IsQueueEmpty()) return;
        // Taken off the list before it runs, so that it does not count as waiting input while it
        // is being sent.
        WaitingInput next = std::move(waiting.front());
        waiting.pop_front();
        delivering = true;
        next.send();
        delivering = false;
    }
    // The list is empty, so the calculator need not call back each time it becomes idle.
    port.RequestInputDrain(false);
}

bool QuandrelView::TakenByCalculation() const { return TheCalculatorPort().IsCalcBusy(); }

// Shows a button as pressed for the three key message types; other types, such as template clicks,
// mark nothing.
void QuandrelView::MarkButton(int type, int data) const {
    CalculatorPort& port = TheCalculatorPort();
    if (type == MsgKeyCommand2) port.SetButtonPressed(12, 1);
    else if (type == MsgKeyCommand1) port.SetButtonPressed(144, 1);
    else if (type == MsgKeyDown) port.SetButtonPressed(data, 1);
}

// During a calculation the key only marks its button. The request flags, which callers deal with
// first, do the work; a queued Esc would arrive after the calculation and act again as an ordinary
// key.
void QuandrelView::SendBreakKey(int type, int data, int modifiers) const {
    if (TakenByCalculation()) MarkButton(type, data);
    else SendMessageKey(type, data, modifiers, TargetNone);
}

// Also false when the calculator cannot be parked, so a reliable answer needs a caller that is
// itself delivered parked, as the template clicks are.
bool QuandrelView::IsMathWindow() const {
    ShellParkScope park;
    KitThing* input = park.Parked() ? inputThing() : nullptr;
    if (!input) return false;
    const int t = input->type;
    return t == 80 || t == 81 || t == 82 || t == 88 || t == 89;
}

void QuandrelView::SendMessageKey(int type, int data, int modifiers, Target target) const {
    // The button shows at once, even when the message has to wait its turn.
    MarkButton(type, data);
    Deliver([type, data, modifiers, target] {
        CalculatorPort& port = TheCalculatorPort();
        KitMessage m(static_cast<unsigned short>(type), nullptr, nullptr, static_cast<unsigned short>(data));
        // Shift is not part of the key code: it travels as 3 in the message's number field.
        if (modifiers & kShiftModifier) m.number = 3;
        if (target == TargetInput) {
            // Unknown while the calculator works (the busy exception): the
            // queue routes it then.
            ShellParkScope park;
            if (park.Parked()) m.target = inputThing();
        } else if (target == TargetModule) m.target = port.HasMainFrame() ? port.ActiveModuleWindow() : nullptr;
        port.SendMessage(m);
    }, DeliverPost);
}

void QuandrelView::SendStringToCurrent(const char* text, int modifiers) const {
    // The text is copied, because the caller's bytes may be gone by the time it is delivered;
    // SoftKeyBytes' result, for one, lives only in its caller.
    Deliver([bytes = std::string(text), modifiers] {
        ShellParkScope park;
        if (!park.Parked()) return;
        KitPresentationManager* pm = gKit.presentation;
        if (!pm || !pm->inputThing) return;
        ClipboardSave save;
        // The order matters: save the clipboard, put the text in, paste straight into the input
        // thing, restore. A paste posted to the queue would be handled after the restore and would
        // insert the old clipboard.
        pm->SaveAndSetClipboard(bytes.c_str(), save);
        KitMessage paste(MsgPaste, pm->inputThing);
        if (modifiers & kShiftModifier) paste.number = 3;
        TheCalculatorPort().SendMessage(pm->inputThing, paste);
        pm->RestoreClipboard(save);
    }, DeliverParked);
}

// The codes SendSpecialCharacterToCurrent handles: 0xF000 and above, and three single ones that
// have cases of their own there. A code added in that switch below 0xF000 must be added here too,
// or soft keys send it as a plain key.
bool QuandrelView::IsSpecialCharacter(unsigned short code) const {
    return code > 0xEFFF || code == 0xEE0B || code == 0xEE15 || code == 0xEEA1;
}

void QuandrelView::SendSpecialCharacterToCurrent(unsigned short code, bool linear) const {
    switch (code) {
    case 0xEE0B:
        SendStringToCurrent("\xEE\x0B\x28", 0);
        return;
    case 0xEE15:
        SendSoftKeyClickToCurrent(static_cast<unsigned short>('/'));
        return;
    case 0xEEA1:
        // The same key code, 8, that OnKeyDown sends for Backspace.
        SendMessageKey(MsgKeyDown, 8, 0, TargetNone);
        return;
    case 0xF001:
    case 0xF002:
        Deliver([code] {
            KitMessage m(code == 0xF001 ? MsgCopy : MsgPaste);
            TheCalculatorPort().SendMessage(m);
        }, DeliverPost);
        return;
    default:
        break;
    }
    // In linear input the fraction template becomes a typed '/' key; the table would paste it as
    // text instead.
    if (code == 0xF104 && linear) {
        SendMessageKey(MsgKeyDown, '/', 0, TargetNone);
        return;
    }
    for (const TemplateEntry& t : kTemplates) {
        if (t.code != code) continue;
        // An entry with an id lets the window under the focus decide between template and text at
        // delivery; id 0 goes as text even in a math window.
        if (t.id != 0) SendClickToCurrent(t.id, t.text, 0, linear);
        else SendStringToCurrent(t.text, 0);
        return;
    }
}

// Whether the input thing is a math window is known once the input before
// the click has reached it.
void QuandrelView::SendClickToCurrent(int id, int modifiers) const {
    Deliver([this, id, modifiers] {
        // The click of button id has message type 16 * id + 136: 3876 gives 62152. SendMessageKey
        // cuts the type to 16 bits, so an id above 4087 would wrap round to another message.
        // Outside a math window this form sends nothing.
        if (IsMathWindow()) SendMessageKey(16 * id + 136, id, modifiers, TargetInput);
    }, DeliverParked);
}

// The form with a fallback: linear input, or a focus outside a math window, gets the text by way
// of the clipboard. The calls inside run at once, since a delivery is already under way.
void QuandrelView::SendClickToCurrent(int id, const char* text, int modifiers, bool linear) const {
    Deliver([this, id, bytes = std::string(text), modifiers, linear] {
        if (IsMathWindow() && !linear) SendMessageKey(16 * id + 136, id, modifiers, TargetInput);
        else SendStringToCurrent(bytes.c_str(), modifiers);
    }, DeliverParked);
}

void QuandrelView::SendSoftKeyClickToCurrent(unsigned short code) const {
    Deliver([code] {
        KitMessage m(MsgKeyDown, nullptr, nullptr, code);
        {
            ShellParkScope park;
            if (!park.Parked()) return;
            // Looked up at delivery, so the key goes to where the input before it has moved the
            // focus.
            m.target = inputThing();
        }
        TheCalculatorPort().SendMessage(m);
    }, DeliverParked);
}

void QuandrelView::SendSoftKeyClickToCurrent(QString text) const {
    TranslateText(text);
    const QByteArray bytes = SoftKeyBytes(text);
    if (!bytes.isEmpty()) SendStringToCurrent(bytes.constData(), 0);
}

// Turns a key's label into what is to be entered. Whole labels are compared, so "sin" does not
// catch "sinh" and the order of the list is free; an unknown label stays as it is.
void QuandrelView::TranslateText(QString& text) const {
    const QString inverse = QString(QChar(0xEDFC));
    static const char* const withParen[] = {"ln", "sin", "cos", "tan", "sinh", "cosh",
                                            "tanh", "int", "nPr", "nCr"};
    for (const char* t : withParen) {
        if (text == QLatin1String(t)) {
            text += "(";
            return;
        }
    }
    if (text == "sin" + inverse || text == "cos" + inverse || text == "tan" + inverse) {
        text += "(";
    } else if (text == "x" + QString(QChar(0xEDF2))) {
        text = "^2";
    } else if (text == "x" + inverse) {
        text = "^(-1)";
    } else if (text == "dSlv") {
        text = "dSolve(";
    } else if (text == "rSlv") {
        text = "rSolve(";
    }
}

// Writes each UTF-16 unit as one byte, or as high byte then low byte when the high one is not
// zero: 'A' gives 41, 0xEDFC gives ED FC, so "A" followed by 0xEDFC makes three bytes. A zero low
// byte ends the text, as the result is passed on as a C string.
QByteArray QuandrelView::SoftKeyBytes(const QString& text) {
    QByteArray bytes;
    for (QChar c : text) {
        const unsigned short u = c.unicode();
        const char high = static_cast<char>(u >> 8);
        const char low = static_cast<char>(u & 0xFF);
        if (high != 0) bytes.append(high);
        if (low == 0) break;
        bytes.append(low);
    }
    // A text the calculator's 255-byte entry cannot take is not sent at all,
    // rather than cut inside a character.
    if (bytes.size() > 255) return QByteArray();
    return bytes;
}

// Takes the letter from the typed text because Qt's key code is the capital for both cases: key
// 'A' with text "a" gives 97, not 65. Text that yields no bytes gives 0.
void QuandrelView::TranslateAlphaKey(int& out, QString text) const {
    const QByteArray local = text.toLocal8Bit();
    out = local.isEmpty() ? 0 : static_cast<unsigned char>(local[0]);
}

// Changes the argument and returns it as well. An unmapped code becomes 0, whereas OnKeyDown's own
// look-up keeps the key as it was.
int QuandrelView::CheckInternationalKeyTranslation(int& code) const {
    auto it = keyMap.find(code);
    code = it != keyMap.end() ? it.value() : 0;
    return code;
}

// ---- keys ----------------------------------------------------------------------

void QuandrelView::OnEscape() {
    // Judged before the key is handed over: the Esc itself could otherwise count as waiting input
    // and arm a break at an idle calculator.
    ArmEscapeBreak();
    SendBreakKey(MsgKeyDown, 27, 0);
}

// Sends the first character of the typed text as one key and tells whether it did; false leaves
// the key to the caller. The key code itself is ignored, so the user's keyboard layout decides.
bool QuandrelView::IsInkey(int, int modifiers, QString text) {
    if (text.isEmpty()) return false;
    const QDString converted = UnicodeConverter::UnicodeToQDString(text.toStdWString());
    if (converted.ByteLength() <= 0) return false;
    const unsigned char* b = reinterpret_cast<const unsigned char*>(converted.Text());
    int code;
    if (isInternationalLeadByte(b[0])) {
        // A one-byte character that the calculator knows by a two-byte code: 0x8A goes out as
        // 0xEC50.
        code = keyMap.value(b[0], 0);
    } else if (InterMediate_2Byte(converted.Text())) {
        // Lead byte times 256 plus the second: ED FC gives 0xED * 256 + 0xFC = 0xEDFC, the same
        // form the mapped codes have.
        code = b[0] * 256 + (converted.ByteLength() >= 2 ? b[1] : 0);
    } else {
        code = b[0];
    }
    SendMessageKey(MsgKeyDown, code, modifiers, TargetNone);
    return true;
}

// Tries Alt, then Ctrl, then the named keys, then the typed text, and last the bare key code.
// Named keys come before the text because some of them, such as Return and Tab, carry text too.
void QuandrelView::OnKeyDown(int key, int modifiers, QString text) {
    ArmCheck(resumeTimer, resumeRequested);
    const int passed = modifiers & ~kKeypadModifier;
    if (key == 165) key = '\\';
    // Qt::Key_unknown: a key Qt cannot name is sent as '^'.
    if (key == 0x1FFFFFF) {
        SendMessageKey(MsgKeyDown, '^', passed, TargetNone);
        return;
    }
    if (modifiers & kAltModifier) {
        // Alt combinations without a meaning here are typed as text. As OnAltDown refuses Ctrl
        // with Alt, characters made with AltGr, which may report both, arrive this way as well.
        if (!OnAltDown(key, passed, text)) IsInkey(key, passed, text);
        return;
    }
    if (modifiers & kControlModifier) {
        // Gets the modifiers with the keypad bit still in, because some Ctrl keys differ on the
        // keypad.
        OnCtrlDown(key, modifiers, text);
        return;
    }
    const bool shift = (modifiers & kShiftModifier) != 0;
    switch (key) {
    case Qt::Key_Escape:
        ArmEscapeBreak();
        SendBreakKey(MsgKeyDown, 27, passed);
        return;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        SendMessageKey(MsgKeyDown, 9, passed, TargetNone);
        return;
    case Qt::Key_Backspace:
        SendMessageKey(MsgKeyDown, 8, passed, TargetNone);
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        SendMessageKey(MsgKeyDown, 13, passed, TargetNone);
        return;
    case Qt::Key_Insert:
        if (shift) SendMessageKey(MsgPaste, 0, passed, TargetNone);
        else SendMessageKey(MsgKeyDown, 601, passed, TargetNone);
        return;
    case Qt::Key_Delete:
        if (shift) SendMessageKey(MsgCut, 0, passed, TargetNone);
        else SendMessageKey(MsgKeyDown, 600, passed, TargetNone);
        return;
    case Qt::Key_Pause:
        // The break is raised with or without Shift. With Shift the controller is stopped only
        // when idle, and no key is sent.
        ArmCheck(breakTimer, breakRequested);
        if (shift) {
            if (Idle()) TheCalculatorPort().StopController();
        } else {
            SendBreakKey(MsgKeyCommand2, 0, passed);
        }
        return;
    case Qt::Key_Home: SendMessageKey(MsgKeyDown, 602, passed, TargetNone); return;
    case Qt::Key_End: SendMessageKey(MsgKeyDown, 603, passed, TargetNone); return;
    case Qt::Key_Left: SendMessageKey(MsgKeyDown, 608, passed, TargetNone); return;
    case Qt::Key_Up: SendMessageKey(MsgKeyDown, 606, passed, TargetNone); return;
    case Qt::Key_Right: SendMessageKey(MsgKeyDown, 609, passed, TargetNone); return;
    case Qt::Key_Down: SendMessageKey(MsgKeyDown, 607, passed, TargetNone); return;
    case Qt::Key_PageUp: SendMessageKey(MsgKeyDown, 604, passed, TargetNone); return;
    case Qt::Key_PageDown: SendMessageKey(MsgKeyDown, 605, passed, TargetNone); return;
    case Qt::Key_F8: TheCalculatorPort().OnCaptureScreen(); return;
    default:
        break;
    }
    if (IsInkey(key, passed, text)) return;
    // Qt's codes for non-character keys lie far above 255; those not handled above have no code in
    // the calculator.
    if (key > 255) return;
    int code = key;
    // Not a letter: the mapped code if there is one, otherwise the key itself. A letter needs its
    // text to tell the case and is dropped without it.
    if (key < 'A' || key > 'Z') {
        auto it = keyMap.find(key);
        if (it != keyMap.end()) code = it.value();
    } else {
        if (text.isEmpty()) return;
        TranslateAlphaKey(code, text);
    }
    SendMessageKey(MsgKeyDown, code, passed, TargetNone);
}

// True when the combination was taken; on false the caller tries the text. Shift is settled first
// because it changes the meaning: Alt+S is the root, Alt+Shift+S the sum.
bool QuandrelView::OnAltDown(int key, int modifiers, QString text) const {
    if (modifiers & kControlModifier) return false;
    if (modifiers & kShiftModifier) {
        if (isKey(key, 'S')) {
            SendClickToCurrent(3876, kSum, modifiers, false);
            return true;
        }
        if (isKey(key, 'I')) {
            SendClickToCurrent(3865, kIntegral, modifiers, false);
            return true;
        }
        return false;
    }
    switch (key) {
    case '-': SendMessageKey(MsgKeyDown, 45, 0, TargetNone); return true;
    case 'D': SendMessageKey(MsgKeyDown, 0xEE06, 0, TargetNone); return true;
    case 'E':
        // Qt reports key 'E' for both cases, so the text decides: a small e is refused here and
        // typed as a letter.
        if (text != "E") return false;
        SendMessageKey(MsgKeyDown, 0xEE03, 0, TargetNone);
        return true;
    case 'I': SendMessageKey(MsgKeyDown, 0xEE05, 0, TargetNone); return true;
    case 'S': SendClickToCurrent(3875, kSquareRootParen, 0, false); return true;
    case 'V': TheCalculatorPort().OnEditPasteWindowsText(); return true;
    case 'X': SendMessageKey(MsgKeyDown, 0xEDB8, 0, TargetNone); return true;
    case 'Y': SendMessageKey(MsgKeyDown, 0xEDB9, 0, TargetNone); return true;
    case 'Z': SendMessageKey(MsgKeyDown, 0xEDBA, 0, TargetNone); return true;
    case Qt::Key_Backspace: SendMessageKey(3846, 0, 0, TargetInput); return true;
    case Qt::Key_Up: SendClickToCurrent(3871, "^(", 0, false); return true;
    default: return false;
    }
}

void QuandrelView::OnCtrlDown(int key, int modifiers, QString) {
    const int passed = modifiers & ~kKeypadModifier;
    const bool keypad = (modifiers & kKeypadModifier) != 0;
    // Posts a message that has no key code or target. It keeps its place among the typed keys, so
    // a copy right after typing sees what was typed.
    auto guarded = [this](unsigned short type) {
        Deliver([type] {
            KitMessage m(type);
            TheCalculatorPort().SendMessage(m);
        }, DeliverPost);
    };
    if (modifiers & kShiftModifier) {
        switch (key) {
        case 'D': SendClickToCurrent(3898, "diff(", passed, false); return;
        case 'E': SendMessageKey(MsgKeyDown, 0xEE03, 0, TargetNone); return;
        case 'I': SendClickToCurrent(3865, kIntegral, passed, false); return;
        case 'L': SendClickToCurrent(3866, "lim(", passed, false); return;
        case 'S': SendClickToCurrent(3873, "^(1/2)", passed, false); return;
        default: return;
        }
    }
    switch (key) {
    case Qt::Key_Space: SendMessageKey(MsgKeyDown, 0, 0, TargetNone); return;
    case ',':
    case '<': SendMessageKey(MsgKeyDown, 0xEE12, passed, TargetInput); return;
    case '-':
    case '=':
        // On the keypad Ctrl with this key does nothing; the main keyboard's key sends the code.
        if (!keypad) SendMessageKey(MsgKeyDown, 0xEDFC, passed, TargetInput);
        return;
    case '.':
    case '>':
        if (!keypad) SendMessageKey(MsgKeyDown, 0xEE13, passed, TargetInput);
        return;
    case '/':
    case '?':
        if (!keypad) SendClickToCurrent(3863, "/", 0, false);
        return;
    case '6': SendClickToCurrent(3871, "^(", 0, false); return;
    // Already in the click encoding: 16616 = 16 * 1030 + 136, and 16728 below is id 1037. They go
    // to the active module's window, not to the input thing.
    case 'A': SendMessageKey(16616, 0, 0, TargetModule); return;
    case 'B': SendMessageKey(16728, 0, 0, TargetModule); return;
    case 'C':
    case Qt::Key_Insert: guarded(MsgCopy); return;
    case 'D': SendClickToCurrent(3864, "diff(", 0, false); return;
    case 'E': SendMessageKey(MsgKeyDown, 0xEE02, 0, TargetNone); return;
    case 'I': SendMessageKey(MsgKeyDown, 0xEE01, 0, TargetNone); return;
    case 'K': viewWindow()->ChangeKeyboardVisible(); return;
    case 'L': SendClickToCurrent(3878, "log(", 0, false); return;
    case 'M':
        TheCalculatorPort().EzettelToggleMath();
        SendMessageKey(MsgKeyDown, 0, 0, TargetNone);
        return;
    case 'N': Singleton<QuandrelFile>::Instance()->OnFileNew(); return;
    case 'O': Singleton<QuandrelFile>::Instance()->OnFileOpen(); return;
    case 'S': Singleton<QuandrelFile>::Instance()->OnFileSave(); return;
    case 'P': SendMessageKey(MsgKeyDown, 0xEE04, 0, TargetNone); return;
    case 'R':
        // Refused during a calculation, not left waiting: a delivered message would act once the
        // calculation had ended, when it is no longer expected.
        if (!TheCalculatorPort().IsCalcBusy()) guarded(42);
        return;
    case 'T': SendMessageKey(MsgKeyDown, 0xED6E, 0, TargetNone); return;
    case 'V': guarded(MsgPaste); return;
    case 'X': guarded(MsgCut); return;
    case 'Z': SendMessageKey(3846, 0, passed, TargetInput); return;
    case Qt::Key_F8: TheCalculatorPort().OnCapturePanel(); return;
    default: return;
    }
}

// With kind "TYPE" the code is a message type, otherwise a key code. The pause and break handling
// for 8 and 27 comes first, ahead of the queue, so it reaches a running calculation.
void QuandrelView::OnChar(int code, QString kind) {
    ArmCheck(resumeTimer, resumeRequested);
    if (code == 8) OnPause();
    if (code == 27) ArmEscapeBreak();
    if (kind != "TYPE") {
        if (code == 8 || code == 27) SendBreakKey(MsgKeyDown, code, 0);
        else SendMessageKey(MsgKeyDown, code, 0, TargetNone);
        return;
    }
    if (code == MsgKeyCommand2) {
        CalculatorPort& port = TheCalculatorPort();
        // The calculator's own Shift state turns this key into the controller's stop, as
        // Shift+Pause does on the keyboard; while it is not idle the key then does nothing.
        if (port.GetShiftState()) {
            if (Idle()) port.StopController();
            return;
        }
        ArmCheck(breakTimer, breakRequested);
        SendBreakKey(code, 0, 0);
        return;
    }
    SendMessageKey(code, 0, 0, TargetNone);
}

// The checks run from the special to the general: fixed ids, single characters, labels from the
// string resources, then plain text. An empty text is ignored even for the ids that do not use it.
void QuandrelView::OnSoftKeyPress(int id, QString text, bool linear) {
    ArmCheck(resumeTimer, resumeRequested);
    if (text.isEmpty()) return;
    // These keys send their first character as a plain key, even where IsSpecialCharacter would
    // have made it a template.
    if (id == 12 || id == 595 || id == 713) {
        SendSoftKeyClickToCurrent(text.at(0).unicode());
        return;
    }
    if (id >= 735 && id <= 738) {
        // 735 to 738 become 606 to 609, the codes OnKeyDown sends for Up, Down, Left and Right.
        SendMessageKey(MsgKeyDown, id - 129, 0, TargetNone);
        return;
    }
    if (text.size() == 1) {
        const unsigned short c = text.at(0).unicode();
        if (IsSpecialCharacter(c)) SendSpecialCharacterToCurrent(c, linear);
        else SendSoftKeyClickToCurrent(c);
        return;
    }
    const StringResource strings;
    // The labels are compared with the string resources, not with fixed words, so the keys still
    // work when the resource text changes. This has to come before the text is sent, or the label
    // itself would be pasted.
    if (text == strings.getMessage(193)) {
        SendMessageKey(MsgKeyDown, 13, 0, TargetNone);
        return;
    }
    if (text == strings.getMessage(196)) {
        SendMessageKey(MsgKeyDown, 32, 0, TargetNone);
        return;
    }
    // These two replace the label and go on, so the new text is still pasted like other text
    // below.
    if (text == strings.getMessage(197)) text = "ans";
    if (text == "(-)") text = "-";
    SendSoftKeyClickToCurrent(text);
}
