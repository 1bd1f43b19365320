#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QSystemSemaphore>
#include <QTemporaryDir>

#include <thread>

#include "core/host/UCString.h"
#include "core/host/UtlHost.h"
#include "core/host/UtlSettings.h"

namespace {

const char kApp[] = "Settings Test App";

// Every test gets a fresh temporary home, so the configuration folder is
// never the user's; a child writer process shares its parent's.
struct SettingsValues : ::testing::Test {
    QTemporaryDir temporaryHome;
    QString homePath;
    void SetUp() override {
        ASSERT_TRUE(temporaryHome.isValid());
        homePath = qEnvironmentVariableIsSet("QD_SETTINGS_HOME") ? qEnvironmentVariable("QD_SETTINGS_HOME")
                                                                  : temporaryHome.path();
        qputenv("HOME", homePath.toLocal8Bit());
        QStandardPaths::setTestModeEnabled(true);
        UtlSettingsPath::SetApplicationName(kApp);
        ASSERT_TRUE(UtlSettingsPath::GetSettingsPath().startsWith(homePath));
    }
    QSettings file(const QString& name) { return QSettings(UtlSettingsPath::GetSettingsPath() + name, QSettings::IniFormat); }
};

// Guards against a settings folder outside the per-user configuration
// folder, or paths changed by an empty name.
TEST_F(SettingsValues, FolderIsBuiltUnderTheConfigurationFolder) {
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    EXPECT_EQ(UtlSettingsPath::GetApplicationPath(), config + "/KORAX/" + kApp);
    EXPECT_EQ(UtlSettingsPath::GetSettingsPath(), config + "/KORAX/" + kApp + "/");
    EXPECT_TRUE(QFileInfo(UtlSettingsPath::GetApplicationPath()).isDir());
    UtlSettingsPath::SetApplicationName("");
    EXPECT_EQ(UtlSettingsPath::GetApplicationPath(), config + "/KORAX/" + kApp);

    QString path = homePath + "/a/";
    EXPECT_EQ(MaybeCreateChildDirectory(path, "b"), 0);  // "a" is missing: one level only
    EXPECT_EQ(path, homePath + "/a/b");
    path = homePath + "/";
    EXPECT_EQ(MaybeCreateChildDirectory(path, "c"), 1);
    EXPECT_EQ(path, homePath + "/c");
    EXPECT_EQ(MaybeCreateChildDirectory(path, "c"), 1);  // exists already
    QFile plain(homePath + "/file");
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    path = homePath;
    EXPECT_EQ(MaybeCreateChildDirectory(path, "file"), 0);
}

// Guards against values that skip the renamed file, write when read-only,
// or lose the order of a composite's keys.
TEST_F(SettingsValues, ValuesReadWhenMadeAndWriteWhenDropped) {
    {
        UtlProfileInt missing("Settings.ini", "App", "Mode", 7, 0);
        EXPECT_EQ(int(missing), 7);
        missing ^= 3;
    }
    EXPECT_FALSE(QFile::exists(UtlSettingsPath::GetSettingsPath() + "Settings.ini"));
    EXPECT_EQ(file("Settings2.ini").value("App/Mode").toInt(), 4);
    {
        UtlProfileInt ro("Settings.ini", "App", "Mode", 0, 1);
        EXPECT_EQ(int(ro), 4);
        ro = 99;
    }
    EXPECT_EQ(file("Settings2.ini").value("App/Mode").toInt(), 4);
    {
        UtlProfileRect win("WindowSettings.ini", "Window", "Win", QRect(QPoint(1, 2), QPoint(30, 40)), 0);
        EXPECT_EQ(QRect(win), QRect(QPoint(1, 2), QPoint(30, 40)));
        win->setRight(50);
        UtlProfilePoint at("WindowSettings.ini", "Window", "At", QPoint(5, 6), 0);
        at = QPoint(-3, 8);
    }
    QSettings w = file("WindowSettings2.ini");
    EXPECT_EQ(w.value("Window/Win.left").toInt(), 1);
    EXPECT_EQ(w.value("Window/Win.top").toInt(), 2);
    EXPECT_EQ(w.value("Window/Win.right").toInt(), 50);
    EXPECT_EQ(w.value("Window/Win.bottom").toInt(), 40);
    EXPECT_EQ(w.value("Window/At.x").toInt(), -3);
    EXPECT_EQ(w.value("Window/At.y").toInt(), 8);
    UtlProfilePoint again("WindowSettings.ini", "Window", "At", QPoint(0, 0), 1);
    EXPECT_EQ(QPoint(again), QPoint(-3, 8));
}

// Guards against backslashes stored as such (the file keeps "/") and
// against empty defaults that are not empty.
TEST_F(SettingsValues, StringsStoreSlashesAndReadBackslashes) {
    {
        UtlProfileString s("Settings.ini", "App", "HomeFolder", 0);
        EXPECT_TRUE(QString(s).isEmpty());
        s = "C:\\Users\\me";
    }
    EXPECT_EQ(file("Settings2.ini").value("App/HomeFolder").toString(), "C:/Users/me");
    {
        UtlProfileString s("Settings.ini", "App", "HomeFolder", 1);
        EXPECT_EQ(QString(s), "C:\\Users\\me");
        s = "changed";
    }
    EXPECT_EQ(file("Settings2.ini").value("App/HomeFolder").toString(), "C:/Users/me");
}

// Guards against a string value that reads the file while another holder
// of the settings lock is still writing it.
TEST_F(SettingsValues, StringValuesWaitForTheSettingsLock) {
    QSystemSemaphore lock("Mutex_SettingsIni", 1, QSystemSemaphore::Open);
    ASSERT_TRUE(lock.acquire());
    QString seen;
    std::thread reader([&] { seen = QString(UtlProfileString("Settings.ini", "App", "Locked", 1)); });
    file("Settings2.ini").setValue("App/Locked", "written under the lock");
    lock.release();
    reader.join();
    EXPECT_EQ(seen, "written under the lock");
}

// Run only as a child of the test below: writes its own keys many times.
TEST_F(SettingsValues, DISABLED_ChildWriter) {
    const QByteArray id = qgetenv("QD_SETTINGS_CHILD");
    ASSERT_FALSE(id.isEmpty());
    for (int i = 1; i <= 10; ++i) {
        UtlProfileInt n("Settings.ini", "Shared", "int" + QString::fromLatin1(id), 0, 0);
        n = i;
        UtlProfileString s("Settings.ini", "Shared", "text" + QString::fromLatin1(id), 0);
        s = QString("v\\%1").arg(i);
    }
}

// Guards against two instances losing each other's settings when they write
// the same file at once.
TEST_F(SettingsValues, TwoProcessesKeepEachOthersKeys) {
    const QString self = QFileInfo("/proc/self/exe").symLinkTarget();
    QProcess children[2];
    for (int i = 0; i < 2; ++i) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QD_SETTINGS_CHILD", QString::number(i));
        env.insert("QD_SETTINGS_HOME", homePath);
        children[i].setProcessEnvironment(env);
        children[i].start(self, {"--gtest_also_run_disabled_tests", "--gtest_filter=SettingsValues.DISABLED_ChildWriter"});
    }
    for (QProcess& child : children) {
        ASSERT_TRUE(child.waitForFinished(120000));
        EXPECT_EQ(child.exitCode(), 0) << child.readAllStandardOutput().toStdString();
    }
    QSettings shared = file("Settings2.ini");
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(shared.value(QString("Shared/int%1").arg(i)).toInt(), 10);
        EXPECT_EQ(shared.value(QString("Shared/text%1").arg(i)).toString(), "v/10");
    }
}

// Guards against byte conversions that dangle or drop non-ASCII text.
TEST(UCStringTest, ConvertsBetweenTextAndBytes) {
    UCString empty(static_cast<const char*>(nullptr));
    EXPECT_TRUE(empty.Text().isEmpty());
    UCString name("caf\xC3\xA9");
    EXPECT_EQ(name.Text(), QString::fromUtf8("caf\xC3\xA9"));
    UCString copy(name);
    unsigned char* bytes = copy;
    EXPECT_EQ(QString::fromLocal8Bit(reinterpret_cast<char*>(bytes)), name.Text());
    UCString ascii(QString("abc"));
    EXPECT_STREQ(reinterpret_cast<char*>(static_cast<unsigned char*>(ascii)), "abc");
}

} // namespace
