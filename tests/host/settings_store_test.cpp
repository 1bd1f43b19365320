#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>

#include "ShellTestSupport.h"
#include "support/DeviceNode.h"
#include "support/FifoWatchdog.h"
#include "host/QuandrelFile.h"
#include "host/QuandrelSettings.h"
#include "host/QuandrelTypedSettings.h"
#include "runtime/Singleton.h"

namespace settings_store_test {

using host_test::settingsFile;

QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

class SettingsStore : public ::testing::Test {
protected:
    void SetUp() override { host_test::resetShellState(); }
    QString oldFile() const { return QuandrelSettings::SettingsFolder() + "Settings.ini"; }
};

TEST_F(SettingsStore, LivesInThePerUserConfigurationFolder) {
    const QString expected = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                             "/KORAX/Quandrel Manager for Quandrel II/Settings/Settings2.ini";
    EXPECT_EQ(QDir::cleanPath(settingsFile("Settings2")), QDir::cleanPath(expected));
    EXPECT_TRUE(settingsFile("WindowSettings2").endsWith("/Settings/WindowSettings2.ini"));
}

TEST_F(SettingsStore, FirstStartCreatesBothFilesWithTheirFirstKeys) {
    int updates = 0;
    auto c = QObject::connect(Singleton<QuandrelSettings>::Instance(), &QuandrelSettings::OnUpdateSettingsMap,
                              [&] { ++updates; });
    QuandrelSettings::Initialize();
    QObject::disconnect(c);
    EXPECT_EQ(updates, 1);

    QSettings app(settingsFile("Settings2"), QSettings::IniFormat);
    EXPECT_EQ(app.allKeys(), (QStringList{"App/HomeFolder", "App/LastDocumentPath"}));
    EXPECT_EQ(app.value("App/HomeFolder"), QVariant(QString("")));

    QSettings win(settingsFile("WindowSettings2"), QSettings::IniFormat);
    QStringList keys = win.allKeys();
    keys.sort();
    EXPECT_EQ(keys, (QStringList{"Palettes/LangPaletteOpen", "Palettes/MathPaletteOpen",
                                 "Palettes/SymbolPaletteOpen", "Palettes/TrigPaletteOpen",
                                 "Palettes/TwoDAdvPaletteOpen", "Palettes/TwoDPaletteOpen",
                                 "Palettes/VarPaletteOpen"}));
    for (const QString& k : keys) EXPECT_EQ(win.value(k).toInt(), 0) << qPrintable(k);

    // Every reader sees its default.
    EXPECT_EQ(QuandrelSettingsInt("Settings2", "App", "LastActiveWindow", 1, true), 1);
    EXPECT_EQ(QuandrelSettingsInt("Settings2", "App", "UpdateCheck", 1, true), 1);
    EXPECT_EQ(QuandrelSettingsInt("WindowSettings2", "Zoom", "CalculatorZoom", 100, true), 100);
    EXPECT_EQ(QPoint(QuandrelSettingsXY("WindowSettings2", "Popup", "TrigPalette", QPoint(30, 30), true)),
              QPoint(30, 30));
}

TEST_F(SettingsStore, ExistingFilesAreNotCompleted) {
    writeFile(settingsFile("Settings2"), "[App]\nLanguage=3\n");
    writeFile(settingsFile("WindowSettings2"), "[Zoom]\nCalculatorZoom=150\n");
    QuandrelSettings::Initialize();
    EXPECT_EQ(readAll(settingsFile("Settings2")), QByteArray("[App]\nLanguage=3\n"));
    EXPECT_EQ(readAll(settingsFile("WindowSettings2")), QByteArray("[Zoom]\nCalculatorZoom=150\n"));
}

// The older file's values all arrive, escapes included; Windows path
// separators in texts become "/". Files without any backslash are copied too.
TEST_F(SettingsStore, MigrationKeepsEveryOlderValue) {
    struct Case {
        const char* name;
        QByteArray old;
        QString key;
        QVariant expected;
    };
    const Case cases[] = {
        {"plain file", "[App]\nLastActiveWindow=2\nHomeFolder=/home/u/docs\n", "App/LastActiveWindow", 2},
        {"plain text", "[App]\nHomeFolder=/home/u/docs\n", "App/HomeFolder", QString("/home/u/docs")},
        {"windows path", "[App]\nHomeFolder=C:\\\\Users\\\\me\\\\Docs\n", "App/HomeFolder",
         QString("C:/Users/me/Docs")},
        {"quoted text", "[App]\nLastDocumentPath=\"a, b.vqd\"\n", "App/LastDocumentPath", QString("a, b.vqd")},
        {"unicode escape", "[App]\nHomeFolder=/home/j\\x00e9r\\x00f4me\n", "App/HomeFolder",
         QString::fromUtf8("/home/j\xc3\xa9r\xc3\xb4me")},
        {"recent files", "[Recent%20File%20List]\nFile1=/d/one.vqd\nFile2=/d/two.vqd\n",
         "Recent File List/File2", QString("/d/two.vqd")},
    };
    for (const Case& c : cases) {
        host_test::resetShellState();
        writeFile(oldFile(), c.old);
        QuandrelSettings::Initialize();
        QSettings migrated(settingsFile("Settings2"), QSettings::IniFormat);
        EXPECT_EQ(migrated.value(c.key).toString(), c.expected.toString()) << c.name;
        EXPECT_EQ(migrated.allKeys().size(), QSettings(oldFile(), QSettings::IniFormat).allKeys().size())
            << c.name << ": no defaults are added to a migrated file";
        EXPECT_EQ(readAll(oldFile()), c.old) << c.name << ": the old file stays as it was";
    }
}

TEST_F(SettingsStore, MigrationRunsOnlyWhileTheNewFileIsMissing) {
    writeFile(oldFile(), "[App]\nLastActiveWindow=2\n");
    QuandrelSettings::Initialize();
    { QuandrelSettingsInt mode("Settings2", "App", "LastActiveWindow", 0, false); mode = 0; }
    QuandrelSettings::Initialize();
    EXPECT_EQ(QuandrelSettingsInt("Settings2", "App", "LastActiveWindow", 1, true), 0);
}

TEST_F(SettingsStore, AnEmptyOldFileGivesTheDefaults) {
    writeFile(oldFile(), "");
    QuandrelSettings::Initialize();
    QSettings app(settingsFile("Settings2"), QSettings::IniFormat);
    EXPECT_EQ(app.allKeys(), (QStringList{"App/HomeFolder", "App/LastDocumentPath"}));
}

// A settings file far larger than the program ever writes would hold up
// the start for a long time (every read parses it whole): it is put aside
// whole, the defaults take its place, and a file of a sane size stays.
TEST_F(SettingsStore, OversizedFilesArePutAsideAndTheDefaultsUsed) {
    // Valid ini text: the values would be taken were the file read.
    QByteArray huge = "[App]\nLastActiveWindow=2\nLanguage=3\n[Zoom]\nCalculatorZoom=150\n"
                      "[Recent%20File%20List]\nFile1=/d/one.vqd\n[Padding]\n";
    while (huge.size() <= 1024 * 1024)
        huge += "Key" + QByteArray::number(huge.size()) + "=" + QByteArray(100, 'x') + "\n";
    const QByteArray sane = "[App]\nLanguage=3\n" + QByteArray(1000 * 1000, ';');
    struct Case {
        const char* name;
        QString path;
    };
    const Case cases[] = {
        {"Settings2", settingsFile("Settings2")},
        {"WindowSettings2", settingsFile("WindowSettings2")},
        {"recent documents", QuandrelFile::RecentFileStorePath()},
    };
    for (const Case& c : cases) {
        host_test::resetShellState();
        writeFile(c.path, huge);
        writeFile(c.path + ".too-large", "an earlier one");
        QuandrelSettings::Initialize();
        EXPECT_EQ(readAll(c.path + ".too-large-1"), huge) << c.name << ": put aside whole, beside the earlier one";
        EXPECT_EQ(readAll(c.path + ".too-large"), "an earlier one") << c.name;
        EXPECT_LT(QFileInfo(c.path).size(), 1000) << c.name;
        EXPECT_EQ(QuandrelSettingsInt("Settings2", "App", "LastActiveWindow", 1, true), 1) << c.name;
        EXPECT_EQ(QuandrelSettingsInt("WindowSettings2", "Zoom", "CalculatorZoom", 100, true), 100) << c.name;
        EXPECT_TRUE(Singleton<QuandrelFile>::Instance()->LoadRecentFileList().isEmpty()) << c.name;
    }

    host_test::resetShellState();
    writeFile(settingsFile("Settings2"), sane);
    QuandrelSettings::Initialize();
    EXPECT_EQ(readAll(settingsFile("Settings2")), sane);
    EXPECT_EQ(QuandrelSettingsInt("Settings2", "App", "Language", 1, true), 3);

    // An older file that size is not migrated either.
    host_test::resetShellState();
    writeFile(oldFile(), huge);
    QuandrelSettings::Initialize();
    EXPECT_EQ(readAll(oldFile() + ".too-large"), huge);
    EXPECT_EQ(QuandrelSettingsInt("Settings2", "App", "LastActiveWindow", 1, true), 1);
}

TEST_F(SettingsStore, TypedSettingsWriteOnlyWhenNotReadOnly) {
    QuandrelSettings::Initialize();
    const QByteArray before = readAll(settingsFile("Settings2"));
    {
        QuandrelSettingsInt ro("Settings2", "App", "Language", 1, true);
        ro = 4;
        QuandrelSettingsString s("Settings2", "App", "HomeFolder", true);
        s = "/elsewhere";
    }
    EXPECT_EQ(readAll(settingsFile("Settings2")), before);
    {
        QuandrelSettingsInt rw("Settings2", "App", "Language", 1, false);
        EXPECT_EQ(rw, 1);
        rw ^= 3;
        EXPECT_EQ(rw, 2);
    }
    EXPECT_EQ(QuandrelSettingsInt("Settings2", "App", "Language", 1, true), 2);
}

// A key written with the value it holds leaves its file as it is (the same
// file, not a copy put in its place); a new value, a new key or a value
// that only reads the same as a number is written.
TEST_F(SettingsStore, AnUnchangedValueLeavesTheFileInPlace) {
    const QString path = settingsFile("WindowSettings2");
    writeFile(path, "[Zoom]\nLCDZoom=100\n[Window]\nName=a b\nLeft=05\n");
    auto inode = [&] {
        struct stat s {};
        return ::stat(QFile::encodeName(path).constData(), &s) == 0 ? s.st_ino : 0;
    };
    const ino_t first = inode();
    ASSERT_NE(first, 0u);
    {
        QuandrelSettingsInt zoom("WindowSettings2", "Zoom", "LCDZoom", 150, false);
        EXPECT_EQ(zoom, 100);
        QuandrelSettingsString name("WindowSettings2", "Window", "Name", false);
        EXPECT_EQ(QString(name), "a b");
    }
    EXPECT_EQ(inode(), first);
    const struct {
        const char* key;
        int value;
        const char* stored;
    } writes[] = {
        {"LCDZoom", 125, "125"},
        {"Top", 0, "0"},
        {"Left", 5, "5"},
    };
    // Each write puts a new file in place. The file system may hand a freed
    // inode number out again, so each is compared with the one it replaced,
    // which still existed while the new file was made.
    ino_t previous = first;
    for (const auto& w : writes) {
        SCOPED_TRACE(w.key);
        {
            QuandrelSettingsInt setting("WindowSettings2", w.key == QLatin1String("LCDZoom") ? "Zoom" : "Window",
                                        w.key, 0, false);
            setting = w.value;
        }
        QSettings written(path, QSettings::IniFormat);
        EXPECT_EQ(written.value(QString(w.key == QLatin1String("LCDZoom") ? "Zoom/" : "Window/") + w.key).toString(),
                  w.stored);
        EXPECT_NE(inode(), previous);
        previous = inode();
    }
}

TEST_F(SettingsStore, NonNumericTextReadsAsZero) {
    writeFile(settingsFile("Settings2"), "[App]\nLanguage=abc\n");
    EXPECT_EQ(QuandrelSettingsInt("Settings2", "App", "Language", 1, true), 0);
}

// A hand-edited or damaged file never hands a reader a number it cannot use
// (extreme coordinates overflowed the page sizes computed from them): a
// number out of its key's range reads as the default.
TEST_F(SettingsStore, NumbersOutOfRangeReadAsTheirDefault) {
    writeFile(settingsFile("WindowSettings2"),
              "[Zoom]\nCalculatorZoom=0\nLandscape.ResizableLCDZoom=100000\nLCDZoom=150\n"
              "[Calculator]\nCalculatorX=2147483647\nCalculatorY=-2147483648\nLCDTopLeft.x=-1000000\n"
              "LCDTopLeft.y=1000001\n"
              "[Resizing]\nposition.left=10\nposition.top=20\nposition.right=2147483647\n"
              "position.bottom=547\n"
              "[Main]\nframe.showCmd=9\n");
    writeFile(settingsFile("Settings2"), "[App]\nUpdateCheck=99999999999\n");
    const char* const win = "WindowSettings2";
    EXPECT_EQ(QuandrelSettingsInt(win, "Zoom", "CalculatorZoom", 100, true), 100);
    EXPECT_EQ(QuandrelSettingsInt(win, "Zoom", "Landscape.ResizableLCDZoom", 100, true), 100);
    EXPECT_EQ(QuandrelSettingsInt(win, "Zoom", "LCDZoom", 100, true), 150);
    EXPECT_EQ(QuandrelSettingsInt("Settings2", "App", "UpdateCheck", 1, true), 1) << "past 32 bits";
    EXPECT_EQ(QPoint(QuandrelSettingsXY(win, "Calculator", "Calculator", QPoint(3, 4), true)), QPoint(3, 4));
    EXPECT_EQ(QPoint(QuandrelSettingsPoint(win, "Calculator", "LCDTopLeft", QPoint(3, 4), true)), QPoint(-1000000, 4));
    const QRect fallback(QPoint(0, 0), QPoint(319, 527));
    EXPECT_EQ(QRect(QuandrelSettingsRect(win, "Resizing", "position", fallback, true)),
              QRect(QPoint(10, 20), QPoint(319, 547)));
    EXPECT_FALSE(QuandrelSettingsWindow(win, "Main", "frame", fallback, true).isMaximized());
    // A writer repairs the file with what it holds.
    { QuandrelSettingsXY p(win, "Calculator", "Calculator", QPoint(3, 4), false); }
    QSettings s(settingsFile("WindowSettings2"), QSettings::IniFormat);
    EXPECT_EQ(s.value("Calculator/CalculatorY").toInt(), 4);
}

TEST_F(SettingsStore, CompositeSettingsUseTheirKeyForms) {
    QuandrelSettings::Initialize();
    { QuandrelSettingsPoint p("WindowSettings2", "Calculator", "LCDTopLeft", QPoint(), false); p = QPoint(5, 6); }
    { QuandrelSettingsXY p("WindowSettings2", "Popup", "VarPalette", QPoint(), false); p = QPoint(7, 8); }
    { QuandrelSettingsRect r("WindowSettings2", "Resizing", "position", QRect(), false);
      r = QRect(QPoint(1, 2), QPoint(320, 529)); }
    {
        QuandrelSettingsWindow w("WindowSettings2", "Main", "frame", QRect(QPoint(0, 0), QPoint(9, 9)), false);
        w.setShowCmd(false, true);
        EXPECT_TRUE(w.isMaximized());
    }
    QSettings s(settingsFile("WindowSettings2"), QSettings::IniFormat);
    EXPECT_EQ(s.value("Calculator/LCDTopLeft.x").toInt(), 5);
    EXPECT_EQ(s.value("Calculator/LCDTopLeft.y").toInt(), 6);
    EXPECT_EQ(s.value("Popup/VarPaletteX").toInt(), 7);
    EXPECT_EQ(s.value("Popup/VarPaletteY").toInt(), 8);
    EXPECT_EQ(s.value("Resizing/position.left").toInt(), 1);
    EXPECT_EQ(s.value("Resizing/position.top").toInt(), 2);
    EXPECT_EQ(s.value("Resizing/position.right").toInt(), 320);
    EXPECT_EQ(s.value("Resizing/position.bottom").toInt(), 529);
    EXPECT_EQ(s.value("Main/frame.showCmd").toInt(), 3);
    EXPECT_EQ(s.value("Main/frame.position.right").toInt(), 9);

    // (0, 0, 319, 527) describes a 320 x 528 window.
    { QuandrelSettingsRect r("WindowSettings2", "Resizing", "position", QRect(), false);
      r = QRect(QPoint(0, 0), QPoint(319, 527)); }
    const QRect r = QuandrelSettingsRect("WindowSettings2", "Resizing", "position", QRect(), true);
    EXPECT_EQ(r.size(), QSize(320, 528));
}

// Counts the saves of one settings file: each save writes a new file beside
// it and moves that into its place, events the system records at once.
class SaveCounter {
public:
    explicit SaveCounter(const QString& path) : name(QFileInfo(path).fileName().toUtf8() + '.') {
        fd = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        if (fd >= 0) inotify_add_watch(fd, QFile::encodeName(QFileInfo(path).path()).constData(), IN_MOVED_FROM);
    }
    ~SaveCounter() {
        if (fd >= 0) ::close(fd);
    }
    bool Watching() const { return fd >= 0; }
    // The saves since the last call.
    int Saves() {
        int saves = 0;
        alignas(inotify_event) char buffer[8192];
        for (;;) {
            const ssize_t n = ::read(fd, buffer, sizeof buffer);
            if (n <= 0) return saves;
            for (ssize_t at = 0; at < n;) {
                const auto* e = reinterpret_cast<const inotify_event*>(buffer + at);
                // The new file moves in under a name of its own (identical
                // events in a row would be counted as one).
                if (e->len > 0 && QByteArray(e->name).startsWith(name)) ++saves;
                at += static_cast<ssize_t>(sizeof(inotify_event) + e->len);
            }
        }
    }

private:
    QByteArray name;
    int fd = -1;
};

// A point's two keys, a rectangle's four and a window's five go into their
// file with one save (each save rewrites and flushes the whole file), and a
// composite whose keys all hold their values already saves nothing.
TEST_F(SettingsStore, ACompositeSettingIsSavedOnce) {
    QuandrelSettings::Initialize();
    const QString path = settingsFile("WindowSettings2");
    SaveCounter counter(path);
    ASSERT_TRUE(counter.Watching());
    const struct {
        const char* name;
        std::function<void()> write;
    } cases[] = {
        {"point", [] { QuandrelSettingsPoint p("WindowSettings2", "Calculator", "LCDTopLeft", QPoint(), false);
                       p = QPoint(5, 6); }},
        {"x and y", [] { QuandrelSettingsXY p("WindowSettings2", "Popup", "VarPalette", QPoint(), false);
                         p = QPoint(7, 8); }},
        {"rectangle", [] { QuandrelSettingsRect r("WindowSettings2", "Resizing", "position", QRect(), false);
                           r = QRect(QPoint(1, 2), QPoint(320, 529)); }},
        {"window", [] {
             QuandrelSettingsWindow w("WindowSettings2", "Main", "frame", QRect(QPoint(0, 0), QPoint(9, 9)), false);
             w = QRect(QPoint(3, 4), QPoint(30, 40));
             w.setShowCmd(false, true);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        counter.Saves();
        c.write();
        EXPECT_EQ(counter.Saves(), 1);
        c.write();
        EXPECT_EQ(counter.Saves(), 0);
    }
    QSettings s(path, QSettings::IniFormat);
    EXPECT_EQ(s.value("Calculator/LCDTopLeft.y").toInt(), 6);
    EXPECT_EQ(s.value("Popup/VarPaletteX").toInt(), 7);
    EXPECT_EQ(s.value("Resizing/position.bottom").toInt(), 529);
    EXPECT_EQ(s.value("Main/frame.showCmd").toInt(), 3);
    EXPECT_EQ(s.value("Main/frame.position.left").toInt(), 3);
    EXPECT_EQ(s.value("Main/frame.position.bottom").toInt(), 40);
}

// A settings file whose place holds a FIFO, a device, a folder or a link
// out of the settings folder is neither waited for nor replaced (a FIFO
// held the start in its open for ever, a device node was replaced by a
// file at exit): its readers keep their defaults, or read the file a link
// leads to, and nothing is written. A link inside the folder is written
// through and stays a link.
TEST_F(SettingsStore, OnlyRegularFilesInTheFolderAreReadAndReplaced) {
    const QString path = settingsFile("WindowSettings2");
    const QString folder = QuandrelSettings::SettingsFolder();
    const QString outside = QDir::homePath() + "/elsewhere.ini";
    const QByteArray stored = "[Zoom]\nCalculatorZoom=150\n";
    struct Case {
        const char* name;
        std::function<void()> make;
        int read;            // what the reader gets (the default is 100)
        QString writtenTo;   // the file a write changes; empty when refused
    };
    const Case cases[] = {
        {"FIFO", [&] { ASSERT_EQ(mkfifo(QFile::encodeName(path).constData(), 0644), 0); }, 100, {}},
        {"device", [&] { testsupport::MakeDeviceNode(QFile::encodeName(path).toStdString()); }, 100, {}},
        {"folder", [&] { QDir().mkpath(path); }, 100, {}},
        {"link out of the folder", [&] {
             writeFile(outside, stored);
             QFile::link(outside, path);
         },
         150, {}},
        {"dangling link out of the folder", [&] { QFile::link(outside, path); }, 100, {}},
        {"link inside the folder", [&] {
             writeFile(folder + "real.ini", stored);
             QFile::link("real.ini", path);
         },
         150, folder + "real.ini"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        host_test::resetShellState();
        QFile::remove(outside);
        QDir().mkpath(folder);
        c.make();
        struct stat before;
        ASSERT_EQ(::lstat(QFile::encodeName(path).constData(), &before), 0);
        const bool outsideBefore = QFileInfo::exists(outside);
        testsupport::FifoWatchdog watchdog(QFile::encodeName(path).toStdString());
        QuandrelSettings::Initialize();
        {
            QuandrelSettingsInt zoom("WindowSettings2", "Zoom", "CalculatorZoom", 100, false);
            EXPECT_EQ(zoom, c.read);
            zoom = 120;
        }
        EXPECT_FALSE(watchdog.Rescued()) << "a reader waited in the open of the FIFO";
        struct stat after;
        ASSERT_EQ(::lstat(QFile::encodeName(path).constData(), &after), 0);
        EXPECT_EQ(after.st_mode & S_IFMT, before.st_mode & S_IFMT) << "what stood there is still there";
        EXPECT_EQ(after.st_rdev, before.st_rdev);
        if (!c.writtenTo.isEmpty()) {
            EXPECT_EQ(QSettings(c.writtenTo, QSettings::IniFormat).value("Zoom/CalculatorZoom").toInt(), 120);
        }
        EXPECT_EQ(QFileInfo::exists(outside), outsideBefore) << "nothing is made out of the folder";
        if (outsideBefore) {
            EXPECT_EQ(readAll(outside), stored) << "nothing out of the folder is written";
        }
    }
    QFile::remove(outside);
}

// The usage-statistics choice is kept like every other setting, so an opt-out
// is really saved.
TEST_F(SettingsStore, MobileGroupKeepsTheUsersChoice) {
    QuandrelSettings::Initialize();
    EXPECT_EQ(QuandrelSettingsInt("Settings2", "Mobile", "GOOGLE_ANALYTICS", 1, true), 1);
    { QuandrelSettingsInt s("Settings2", "Mobile", "GOOGLE_ANALYTICS", 0, false); s = 0; }
    EXPECT_EQ(QuandrelSettingsInt("Settings2", "Mobile", "GOOGLE_ANALYTICS", 1, true), 0);
}

}  // namespace settings_store_test
