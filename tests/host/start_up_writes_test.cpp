#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

#include "host/StartUpWrites.h"

namespace start_up_writes_test {

// The document a start writes aside and the settings that name it. Guards
// against a flush that puts the settings on disk before the document they
// name (a start cut short there would report its document missing), and
// against a write begun outside the start, which nothing would wait for.
TEST(StartUpWrites, TheFlushWaitsForTheDocumentWrittenAside) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString doc = dir.path() + "/doc.vqd";
    const QString ini = dir.path() + "/Settings2.ini";

    HoldStartUpWrites();
    std::atomic<bool> go{false};
    std::atomic<int> outcome{-1};
    // Held back until well after the flush has begun: a flush that does
    // not wait returns before the document exists.
    auto write = [&] {
        while (!go)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        QFile f(doc);
        return f.open(QIODevice::WriteOnly) && f.write("whole") == 5;
    };
    ASSERT_TRUE(WriteStartUpDocumentAside(write, [&](bool ok) { outcome = ok; }));
    ASSERT_TRUE(HoldSettingWrite(ini, "App", "LastDocumentPath", doc));
    std::thread later([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        go = true;
    });
    FlushStartUpWrites();
    EXPECT_TRUE(QFileInfo(doc).isFile());
    EXPECT_EQ(outcome, 1) << "the outcome is told before the flush goes on";
    EXPECT_EQ(QSettings(ini, QSettings::IniFormat).value("App/LastDocumentPath").toString(), doc);
    later.join();

    // Not held: nothing begins aside, the caller writes at once.
    bool ran = false;
    EXPECT_FALSE(WriteStartUpDocumentAside([&] { return ran = true; }, nullptr));
    WaitForStartUpDocument();
    EXPECT_FALSE(ran);

    // A failed write tells its outcome; waiting for it needs no flush.
    HoldStartUpWrites();
    outcome = -1;
    ASSERT_TRUE(WriteStartUpDocumentAside([] { return false; }, [&](bool ok) { outcome = ok; }));
    WaitForStartUpDocument();
    EXPECT_EQ(outcome, 0);
    EXPECT_TRUE(AreStartUpWritesHeld());
    FlushStartUpWrites();
}

// The shell defers the document to its first frame, whose flush writes it.
// Guards against a write begun before that (the frame's work shared the
// machine with it), against one that never comes (a load would wait for
// ever, or the program end without its document), against a flush that
// puts the settings on disk before the document they name, and against a
// deferring that outlives the start.
TEST(StartUpWrites, ADeferredDocumentIsWrittenByTheFlushOrTheFirstWait) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString ini = dir.path() + "/Settings2.ini";
    std::atomic<bool> released{false};
    std::atomic<bool> begunEarly{false};
    std::atomic<int> outcome{-1};
    // Writes doc; notes a write that began before the test let it.
    const auto writer = [&](const QString& doc) {
        return [&, doc] {
            begunEarly = begunEarly || !released;
            QFile f(doc);
            return f.open(QIODevice::WriteOnly) && f.write("whole") == 5;
        };
    };
    const struct {
        const char* how;
        std::function<void()> release;
    } cases[] = {
        {"the flush", [] { FlushStartUpWrites(); }},
        {"a wait for it",
         [&] {
             WaitForStartUpDocument();
             EXPECT_EQ(outcome, 1) << "written, its outcome told, before the wait ends";
             EXPECT_TRUE(AreStartUpWritesHeld());
             FlushStartUpWrites();
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        const QString doc = dir.path() + "/" + c.how + ".vqd";
        released = false;
        begunEarly = false;
        outcome = -1;
        HoldStartUpWrites();
        DeferStartUpDocument();
        // The start's load waits for any document before it makes the new
        // one: with nothing to write, that ends no deferring.
        WaitForStartUpDocument();
        ASSERT_TRUE(WriteStartUpDocumentAside(writer(doc), [&](bool ok) { outcome = ok; }));
        ASSERT_TRUE(HoldSettingWrite(ini, "App", "LastDocumentPath", doc));
        EXPECT_EQ(outcome, -1) << "the document is written before the frame";
        released = true;
        c.release();
        EXPECT_FALSE(begunEarly);
        EXPECT_TRUE(QFileInfo(doc).isFile());
        EXPECT_EQ(outcome, 1);
        EXPECT_FALSE(AreStartUpWritesHeld());
        EXPECT_EQ(QSettings(ini, QSettings::IniFormat).value("App/LastDocumentPath").toString(), doc);
    }

    // The flush ended the deferring: a later write aside begins at once,
    // and ends with nothing waiting for it.
    HoldStartUpWrites();
    const QString later = dir.path() + "/later.vqd";
    std::mutex m;
    std::condition_variable cv;
    bool written = false;
    ASSERT_TRUE(WriteStartUpDocumentAside(writer(later), [&](bool) {
        std::lock_guard<std::mutex> lock(m);
        written = true;
        cv.notify_all();
    }));
    {
        std::unique_lock<std::mutex> lock(m);
        ASSERT_TRUE(cv.wait_for(lock, std::chrono::seconds(30), [&] { return written; }));
    }
    EXPECT_TRUE(QFileInfo(later).isFile());
    FlushStartUpWrites();
}

} // namespace start_up_writes_test
