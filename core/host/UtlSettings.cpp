/*
 * Keeps single settings values in ini files under a per-user folder. Making a value object works
 * out its file path and reads its key under the semaphore; destroying it writes the current value
 * back unless it is read-only. Points and rectangles work on a copy, which their destructors hand
 * to the integer members before those save themselves. SetApplicationName has to run before value
 * objects are made, because each one fixes its path at construction.
 */
#include "core/host/UtlSettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QSettings>
#include <QStandardPaths>
#include <QSystemSemaphore>

#include "core/host/SafeFile.h"
#include "core/host/UtlHost.h"

QString UtlSettingsPath::applicationPath;
QString UtlSettingsPath::settingsPath;

void UtlSettingsPath::SetApplicationName(const QString& name) {
    if (name.isEmpty())
        return;
    settingsPath = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    if (!settingsPath.isEmpty()) {
        // The configuration folder itself may not exist yet on a fresh
        // account; without it nothing could ever be saved.
        QDir().mkpath(settingsPath);
        if (!MaybeCreateChildDirectory(settingsPath, "KORAX"))
            return;
        if (!MaybeCreateChildDirectory(settingsPath, name))
            return;
    } else {
        settingsPath = QCoreApplication::applicationDirPath();
    }
    applicationPath = settingsPath;
    // The empty child only adds the trailing "/": "KORAX/App" becomes "KORAX/App/", while
    // applicationPath, copied just before, keeps the form without it.
    MaybeCreateChildDirectory(settingsPath, QString());
}

QString UtlSettingsPath::GetApplicationPath() { return applicationPath; }

QString UtlSettingsPath::GetSettingsPath() { return settingsPath; }

QString UtlSettingsFilePath(const QString& fileName) {
    QString name = fileName;
    // The match is case-sensitive: "settings.ini" stays as it is. The result is then joined
    // without a separator, so it relies on the "/" that ends the settings path.
    name.replace("Settings.ini", "Settings2.ini");
    return UtlSettingsPath::GetSettingsPath() + name;
}

namespace {
// The value objects open this key with a count of 1. In Open mode the count applies only when the
// semaphore does not exist yet; later ones join it, so there is one holder at a time across
// processes.
const char kSemaphoreKey[] = "Mutex_SettingsIni";

// Holds the semaphore for one read or write.
class SemaphoreHold {
public:
    explicit SemaphoreHold(QSystemSemaphore& s) : semaphore(s) { semaphore.acquire(); }
    ~SemaphoreHold() { semaphore.release(); }

private:
    QSystemSemaphore& semaphore;
};

// Only a regular file is read, and written only where a save may go (never
// through a link out of the settings folder); otherwise the defaults stay.
QVariant readSetting(const QString& path, const QString& group, const QString& key, const QVariant& defaultValue) {
    if (!safefile::MayRead(path))
        return defaultValue;
    QSettings settings(path, QSettings::IniFormat);
    settings.beginGroup(group);
    return settings.value(key, defaultValue);
}

void writeSetting(const QString& path, const QString& group, const QString& key, const QVariant& value) {
    if (!safefile::MaySaveTo(path))
        return;
    QSettings settings(path, QSettings::IniFormat);
    settings.beginGroup(group);
    settings.setValue(key, value);
    settings.endGroup();
    // The file is written while the caller still holds the semaphore, so another instance cannot
    // read or write its settings in the middle of the update.
    settings.sync();
}
} // namespace

UtlProfileInt::UtlProfileInt(const QString& fileName, const QString& group_, const QString& key_, int defaultValue,
                             int readOnly_)
    : group(group_), key(key_), path(UtlSettingsFilePath(fileName)),
      semaphore(new QSystemSemaphore(kSemaphoreKey, 1, QSystemSemaphore::Open)), value(defaultValue),
      readOnly(readOnly_) {
    SemaphoreHold hold(*semaphore);
    // The default stands in only for a missing key or a refused file; stored text that is not a
    // number gives 0.
    value = readSetting(path, group, key, defaultValue).toInt();
}

UtlProfileInt::~UtlProfileInt() {
    if (!readOnly) {
        SemaphoreHold hold(*semaphore);
        writeSetting(path, group, key, value);
    }
    // Deleted only after the block above has ended, because hold releases the semaphore through
    // its reference.
    delete semaphore;
}

// Call UnLock before a settings value is made or a writable one dropped: those steps wait for the
// same single count, even in the same thread.
void UtlProfileInt::Lock() { semaphore->acquire(); }

void UtlProfileInt::UnLock() { semaphore->release(); }

// point is declared after x and y, so both have been read by the time it is built from them.
UtlProfilePoint::UtlProfilePoint(const QString& fileName, const QString& group, const QString& key,
                                 const QPoint& d, int readOnly)
    : x(fileName, group, key + ".x", d.x(), readOnly), y(fileName, group, key + ".y", d.y(), readOnly),
      point(x, y) {}

// The members are destroyed after this body, ".y" first; each writes itself.
UtlProfilePoint::~UtlProfilePoint() {
    x = point.x();
    y = point.y();
}

// The corners are inclusive on both sides of the round trip: a rectangle at 10 with width 5 stores
// left 10 and right 14, and reading these gives width 5 again.
UtlProfileRect::UtlProfileRect(const QString& fileName, const QString& group, const QString& key, const QRect& d,
                               int readOnly)
    : left(fileName, group, key + ".left", d.left(), readOnly), top(fileName, group, key + ".top", d.top(), readOnly),
      right(fileName, group, key + ".right", d.right(), readOnly),
      bottom(fileName, group, key + ".bottom", d.bottom(), readOnly), rect(QPoint(left, top), QPoint(right, bottom)) {}

// Destroyed after this body in the order bottom, right, top, left.
UtlProfileRect::~UtlProfileRect() {
    left = rect.left();
    top = rect.top();
    right = rect.right();
    bottom = rect.bottom();
}

UtlProfileString::UtlProfileString(const QString& fileName, const QString& group_, const QString& key_,
                                   int readOnly_)
    : group(group_), key(key_), path(UtlSettingsFilePath(fileName)), readOnly(readOnly_) {
    QSystemSemaphore semaphore(kSemaphoreKey, 1, QSystemSemaphore::Open);
    SemaphoreHold hold(semaphore);
    value = readSetting(path, group, key, QString()).toString();
    value.replace('/', '\\');
}

UtlProfileString::~UtlProfileString() {
    if (readOnly)
        return;
    QString stored = value;
    // Reverses the swap made on reading, on a copy: "a\b" is stored as "a/b".
    stored.replace('\\', '/');
    QSystemSemaphore semaphore(kSemaphoreKey, 1, QSystemSemaphore::Open);
    SemaphoreHold hold(semaphore);
    writeSetting(path, group, key, stored);
}
