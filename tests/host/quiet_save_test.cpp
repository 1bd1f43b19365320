// The open document is written once the user pauses, so that a program
// ended without its own quit (a kill, a crash, a power cut) keeps what was
// done until a few seconds before.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QQuickWindow>
#include <QWindow>

#include <utility>

#include "HostTestSupport.h"
#include "OffscreenProgram.h"
#include "WidgetProbe.h"
#include "host/QuandrelFile.h"
#include "host/QuietSave.h"
#include "runtime/Singleton.h"

namespace quiet_save_test {

using hosttest::WaitWithEvents;

QByteArray Contents(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class QuietSaveTest : public host_test::OffscreenProgram {
protected:
    // A key pressed on the keyboard, where the keys go.
    void key(int code, const char* text) {
        ASSERT_TRUE(WaitWithEvents([] { return settled(); }));
        QWindow* target = QGuiApplication::focusWindow() ? QGuiApplication::focusWindow() : window;
        QKeyEvent down(QEvent::KeyPress, code, Qt::NoModifier, QString(text));
        QCoreApplication::sendEvent(target, &down);
        QKeyEvent up(QEvent::KeyRelease, code, Qt::NoModifier, QString(text));
        QCoreApplication::sendEvent(target, &up);
    }
};

// Guards against work lost to a kill: the document was written only at the
// quit and at a change of document, so a calculation done in Main was gone
// after a kill minutes later. A calculation typed and run writes the
// document within a few seconds of the last key, and the document stays
// untouched while nothing is typed.
TEST_F(QuietSaveTest, ACalculationIsInTheDocumentSecondsAfterTheLastKey) {
    ASSERT_NO_FATAL_FAILURE(startProgram());
    ASSERT_TRUE(widgetprobe::OpenFromLauncher("RUNCAS", 1, [&](KitPoint p) { tap(p); }));
    window->requestActivate();
    ASSERT_TRUE(WaitWithEvents([&] { return settled() && QGuiApplication::focusWindow() == window; }));
    const QString doc = Singleton<QuandrelFile>::Instance()->LoadedDocumentPath();
    ASSERT_FALSE(doc.isEmpty());
    // The save the launcher's tap brings comes first.
    WaitWithEvents([] { return false; }, QuietSave::kQuietMs + 1500);
    ASSERT_TRUE(WaitWithEvents([] { return settled(); }));
    const QByteArray before = Contents(doc);
    ASSERT_FALSE(before.isEmpty());
    WaitWithEvents([] { return false; }, QuietSave::kQuietMs + 1000);
    ASSERT_EQ(Contents(doc), before) << "written with nothing typed";

    for (const auto& [code, text] : {std::pair<int, const char*>{Qt::Key_6, "6"}, {Qt::Key_Asterisk, "*"},
                                     {Qt::Key_7, "7"}, {Qt::Key_Return, "\r"}})
        ASSERT_NO_FATAL_FAILURE(key(code, text));
    QElapsedTimer clock;
    clock.start();
    EXPECT_TRUE(WaitWithEvents([&] { return Contents(doc) != before; }, QuietSave::kQuietMs + 3000))
        << "the document is not written after the calculation";
    EXPECT_GE(clock.elapsed(), QuietSave::kQuietMs - 1000) << "written before the user paused";
}

} // namespace quiet_save_test
