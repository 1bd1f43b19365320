#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>

#include <atomic>
#include <chrono>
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

} // namespace start_up_writes_test
