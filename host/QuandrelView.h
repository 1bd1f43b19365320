// Input translation: turns the desktop's pen presses, moves, releases, wheel
// turns, keys, hard keys of the key skin and soft keys into the calculator's
// own messages, and keeps the short-lived break, pause and resume requests
// that the calculator thread polls. GUI thread.
#pragma once

#include <QMap>
#include <QMutex>
#include <QObject>
#include <QPoint>
#include <QPointF>
#include <QString>

#include <atomic>
#include <deque>
#include <functional>
#include <string>

#include "toolkit/kit/KitRect.h"

class QMimeData;
class QTimer;
class KitThing;
struct KitMessage;

class QuandrelView : public QObject {
    Q_OBJECT
public:
    enum MouseEvent { press = 0, release = 1, move = 2, wheel = 3, dropEnter = 7, drop = 8 };
    enum Target { TargetNone = 0, TargetInput = 1, TargetModule = 2 };

    // Qt modifier bits as the key events carry them.
    static constexpr int kShiftModifier = 0x02000000;
    static constexpr int kControlModifier = 0x04000000;
    static constexpr int kAltModifier = 0x08000000;
    static constexpr int kKeypadModifier = 0x20000000;

    static const char kSquareRootParen[];
    static const char kSum[];
    static const char kIntegral[];
    static const char kSinH[];
    static const char kCosH[];
    static const char kTanH[];

    explicit QuandrelView(QObject* parent = nullptr);
    ~QuandrelView() override;

    // Pen and wheel.
    void OnPress(QPoint point);
    void OnRelease(QPoint point);
    void OnMouseMove(QPoint point);
    void OnMouseWheel(QPoint point);
    void TranslateMouseMessage(MouseEvent event, QPoint point, double = 0.0);
    void OnKeypadPress(QPoint point);
    void OnKeypadRelease(QPoint point);
    void OnKeypadMove(QPoint point);
    void TranslatePoint(QPoint& point) const;
    void OnPinchStarted(QPointF center, double scale);
    void OnPinchUpdated(QPointF center, double scale);
    void OnPinchFinished(QPointF center, double scale);

    // Keys.
    void OnKeyDown(int key, int modifiers, QString text);
    bool OnAltDown(int key, int modifiers, QString text) const;
    void OnCtrlDown(int key, int modifiers, QString text);
    bool IsInkey(int key, int modifiers, QString text);
    void OnChar(int code, QString kind);
    void OnEscape();
    void OnSoftKeyPress(int id, QString text, bool linear);

    // Sending.
    void SendMessageKey(int type, int data, int modifiers, Target target) const;
    void SendStringToCurrent(const char* text, int modifiers) const;
    void SendSpecialCharacterToCurrent(unsigned short code, bool linear) const;
    bool IsSpecialCharacter(unsigned short code) const;
    bool IsMathWindow() const;
    void SendClickToCurrent(int id, int modifiers) const;
    void SendClickToCurrent(int id, const char* text, int modifiers, bool linear) const;
    void SendSoftKeyClickToCurrent(unsigned short code) const;
    void SendSoftKeyClickToCurrent(QString text) const;
    void TranslateText(QString& text) const;
    void TranslateAlphaKey(int& out, QString text) const;
    int CheckInternationalKeyTranslation(int& code) const;

    // Text drag and drop. A drop from the desktop reaches the calculator as
    // a press near the bottom-right corner, a wait-for-drop message at the
    // entry point, moves, and a release where the text is dropped; the main
    // frame's drop handler holds the text meanwhile.
    void OnDropTextEnter(QString text, QPoint point);
    bool SetKitDragDropData(QString text);
    void OnDropTextOver(QPoint point);
    void OnDropText(QPoint point);
    void OnDropExit() {}
    // A pen drag that left the screen: the dragged or selected text leaves
    // as plain text in a desktop drag.
    void DoDragMovement();
    bool GetDragTextAndType(std::string& text);
    void CancelKitDragDrop();
    void StartWindowsDragDrop(std::string text);
    // Runs the desktop drag of the data (which it owns); by default a copy
    // drag from the view. Tests look at the data instead.
    using DragRunner = std::function<void(QMimeData* data)>;
    void SetDragRunner(DragRunner runner);
    bool IsDropTargetActive();

    // Break and pause.
    void OnBreak();
    void OnPause();
    void OnResumeProgramApp();
    void OnBackgroundChanged();
    void OnForegroundChanged();
    bool IsBreakKeyPressed(int code) const { return code == 27; }
    bool IsPauseKeyPressed(int code) const { return code == 8; }
    bool IsPointInsidePauseIconRectangle(QPoint point) const;
    bool IsAllowedInputAllKey() const;

    // The request flags, each read or written under the mutex.
    bool IsBreakRequested();
    bool IsPauseRequested();
    bool IsResumeRequested();
    void SetResumeRequested(bool on);
    bool IsDraggingText();
    bool IsPinching() const { return pinching; }

    const QMap<int, int>& KeyMap() const { return keyMap; }
    // Calculator bytes of a soft-key text; empty when it does not fit 255 bytes.
    static QByteArray SoftKeyBytes(const QString& text);

    // Input the calculator could not take at once, in the order it came;
    // handed over one by one as the calculator waits for input with nothing
    // queued (the calculator asks for it then).
    void DrainInput() const;
    bool HasWaitingInput() const { return !waiting.empty(); }

public slots:
    void UpdateBreakCheckTimer();
    void UpdatePauseCheckTimer();
    void UpdateResumeProgramAppCheckTimer();

private:
    void initialize_key_map();
    void ArmCheck(QTimer* timer, std::atomic<bool>& flag);
    void ArmEscapeBreak();
    KitPoint RotatePoint(QPoint point) const;
    bool Idle() const;
    bool GetPen() const;
    void PostPointer(unsigned short type, KitPoint p) const;
    // Pushes the message and dispatches the queue at once, the calculator
    // held parked; pointer corrections are off meanwhile.
    void FlushPointer(unsigned short type, KitPoint p) const;
    void SetDraggingText(bool on);
    // heldByView: the view's own mark stands for the press until the release.
    void MarkPenDown(bool heldByView);
    bool PenIsDown() const;

    mutable QMutex mutex;
    QMap<int, int> keyMap;
    bool pinching = false;
    QTimer* breakTimer = nullptr;
    // Written under the mutex, read without it: a running program asks for
    // a break and a pause before every statement.
    std::atomic<bool> breakRequested{false};
    QTimer* pauseTimer = nullptr;
    std::atomic<bool> pauseRequested{false};
    QTimer* resumeTimer = nullptr;
    std::atomic<bool> resumeRequested{false};
    bool draggingText = false;
    bool dropTargetActive = false;
    bool penPressed = false;  // a press was posted, marked or is waiting, no release yet
    DragRunner dragRunner;

    // How a piece of input reaches the calculator: a post (which the busy
    // exception lets through while it works), work on its objects that
    // needs it parked, a pen press or release, or a pen move (a move
    // waiting last is replaced by the newer one).
    enum DeliverKind { DeliverPost, DeliverParked, DeliverPen, DeliverMove };
    // Runs send now when the calculator waits for input with nothing queued
    // and no earlier input waits; otherwise send waits behind that input.
    void Deliver(std::function<void()> send, DeliverKind kind) const;
    // The key state that a program's key polling reads, set as the key comes.
    void MarkButton(int type, int data) const;
    // A key that is also the break (or pause) key: while a calculation
    // runs it is taken as that, and is not sent.
    void SendBreakKey(int type, int data, int modifiers) const;
    // A break or pause key pressed while a calculation runs is that
    // calculation's break or pause, not input for later.
    bool TakenByCalculation() const;
    struct WaitingInput {
        std::function<void()> send;
        bool move = false;
    };
    mutable std::deque<WaitingInput> waiting;
    mutable bool delivering = false;
};
