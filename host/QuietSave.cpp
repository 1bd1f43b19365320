#include "host/QuietSave.h"

#include <QCoreApplication>
#include <QEvent>

#include <utility>

namespace {

// Looked at this often; a save comes at most this much after the quiet time.
constexpr int kLookMs = 500;

bool IsInput(QEvent::Type t) {
    switch (t) {
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::Wheel:
    case QEvent::TouchEnd:
    case QEvent::Drop:
        return true;
    default:
        return false;
    }
}

} // namespace

QuietSave::QuietSave(std::function<bool()> saveState, QObject* parent) : QObject(parent), save(std::move(saveState)) {
    if (QCoreApplication* app = QCoreApplication::instance()) app->installEventFilter(this);
    timer.setInterval(kLookMs);
    connect(&timer, &QTimer::timeout, this, &QuietSave::Look);
    timer.start();
}

QuietSave::~QuietSave() {
    if (QCoreApplication* app = QCoreApplication::instance()) app->removeEventFilter(this);
}

bool QuietSave::eventFilter(QObject* watched, QEvent* event) {
    // One input event passes every window and item of its way: it is
    // counted at the window only.
    if (event && watched && watched->isWindowType() && IsInput(event->type())) {
        pending = true;
        sinceInput.restart();
    }
    return QObject::eventFilter(watched, event);
}

void QuietSave::Look() {
    if (!pending || !sinceInput.isValid() || sinceInput.elapsed() < kQuietMs) return;
    if (save && save()) pending = false;
}
