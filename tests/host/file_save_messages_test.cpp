// File ▸ Save from the context menu when the document cannot be written:
// the box says which of the two it is. A document that is read-only is
// "Locked or Protected"; a write that failed (the disk full, the file too
// large) "cannot be saved", with the path and the reason. Either way the
// document on disk stays as it was, and no unfinished file is left.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>

#include <sys/resource.h>

#include <csignal>
#include <cstring>
#include <memory>

#include "DialogDriver.h"
#include "HostTestSupport.h"
#include "OffscreenProgram.h"
#include "host/QuandrelFile.h"
#include "host/QuandrelTypedSettings.h"
#include "runtime/Singleton.h"

namespace file_save_messages_test {

using hosttest::WaitWithEvents;

// Files of this process may grow no larger than a few bytes: a write past
// them fails as on a full disk, without root and without a stand-in for
// the file system. Undone when it goes.
class SmallFileLimit {
public:
    SmallFileLimit() {
        getrlimit(RLIMIT_FSIZE, &saved);
        // The signal would end the process; the write's error is what a
        // full disk gives the program.
        oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit small = saved;
        small.rlim_cur = 16;
        active = setrlimit(RLIMIT_FSIZE, &small) == 0;
    }
    ~SmallFileLimit() { Lift(); }
    void Lift() {
        if (!active) return;
        setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, oldHandler);
        active = false;
    }
    bool active = false;

private:
    rlimit saved{};
    void (*oldHandler)(int) = nullptr;
};

QByteArray bytesOf(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class FileSaveMessages : public host_test::OffscreenProgram {
protected:
    void start(int mode) {
        ASSERT_NO_FATAL_FAILURE(startProgramInMode(mode));
        // Its timer needs the application the start makes.
        if (!driver) driver = std::make_unique<host_test::DialogDriver>();
        document = Singleton<QuandrelFile>::Instance()->ActiveDocumentPath();
        ASSERT_TRUE(QFileInfo(document).isFile()) << qPrintable(document);
    }
    void stop() {
        ASSERT_TRUE(shell.ShutDown());
        SetQuandrelRunning(1);
    }

    // File ▸ Save of the context menu; the box it shows is answered with OK
    // once seen (then is run first, while the box is up).
    void saveByMenu(const std::function<void()>& then) {
        driver->Then([then](QWidget* w) {
            then();
            if (auto* box = qobject_cast<QMessageBox*>(w))
                if (QAbstractButton* ok = box->button(QMessageBox::Ok)) {
                    ok->click();
                    return;
                }
            static_cast<QDialog*>(w)->reject();
        });
        const size_t before = driver->seen.size();
        ASSERT_NO_FATAL_FAILURE(chooseFromContextMenu("ctxFile", "ctxSave"));
        ASSERT_TRUE(WaitWithEvents([&] { return driver->seen.size() > before && driver->StepsLeft() == 0; }, 20000))
            << "File > Save shows no box";
    }

    std::unique_ptr<host_test::DialogDriver> driver;
    QString document;
};

TEST_F(FileSaveMessages, AFailedWriteSaysWhyAndTheDocumentStays) {
    const struct {
        int mode;
        const char* name;
    } modes[] = {{0, "fixed"}, {1, "resizable"}, {2, "landscape"}};
    for (const auto& m : modes) {
        SCOPED_TRACE(m.name);
        ASSERT_NO_FATAL_FAILURE(start(m.mode));
        const QByteArray kept = bytesOf(document);
        ASSERT_GT(kept.size(), 16);
        const QStringList files = QDir(QFileInfo(document).path()).entryList(QDir::Files | QDir::Hidden);

        auto limit = std::make_unique<SmallFileLimit>();
        ASSERT_TRUE(limit->active);
        ASSERT_NO_FATAL_FAILURE(saveByMenu([&] { limit->Lift(); }));
        limit.reset();

        const auto& box = driver->seen.back();
        EXPECT_EQ(box.kind, "box");
        EXPECT_EQ(box.icon, QMessageBox::Warning);
        EXPECT_EQ(box.text.toStdString(), "The file cannot be saved.\n\"" + document.toStdString() + "\"\n" + std::strerror(EFBIG));
        EXPECT_EQ(bytesOf(document), kept);
        EXPECT_EQ(QDir(QFileInfo(document).path()).entryList(QDir::Files | QDir::Hidden), files);

        EXPECT_EQ(driver->unexpected, 0);
        ASSERT_NO_FATAL_FAILURE(stop());
    }
}

TEST_F(FileSaveMessages, AReadOnlyDocumentIsLockedOrProtectedAndStays) {
    ASSERT_NO_FATAL_FAILURE(start(0));
    const QByteArray kept = bytesOf(document);
    ASSERT_TRUE(QFile::setPermissions(document, QFileDevice::ReadOwner | QFileDevice::ReadGroup));
    if (QFileInfo(document).isWritable()) {
        QFile::setPermissions(document, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        GTEST_SKIP() << "a privileged user may write any file: the refusal is not seen";
    }
    ASSERT_NO_FATAL_FAILURE(saveByMenu([] {}));
    EXPECT_EQ(driver->seen.back().text.toStdString(), "Locked or Protected");
    EXPECT_EQ(bytesOf(document), kept);
    EXPECT_FALSE(QFileInfo(document).isWritable());
    QFile::setPermissions(document, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

} // namespace file_save_messages_test
