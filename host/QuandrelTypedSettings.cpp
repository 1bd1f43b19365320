#include "host/QuandrelTypedSettings.h"

#include <QCoreApplication>
#include <QSettings>
#include <QThread>
#include <QVariant>

#include <map>
#include <memory>
#include <vector>

#include "core/host/SafeFile.h"
#include "host/QuandrelSettings.h"
#include "host/StartUpWrites.h"
#include "runtime/Singleton.h"

namespace {
// While the start holds its settings writes, the desktop thread reads some
// eighty keys before the first frame; a settings object made for each
// looked the file and every folder above it up again (half a dozen system
// calls a key). Then one reader per file serves them all: the files are
// not written meanwhile (what is held is read from the holding first), and
// the readers share the process's view of a file with every other
// settings object. They go once the writes are no longer held.
struct StartUpReader {
    std::unique_ptr<QSettings> settings;  // null: the file may not be read
};
// The files' paths are kept too: each asked for the user's configuration
// folder again (the standard paths' look-up and a look at the folder, a
// system call), some eighty times before the first frame; the environment
// that names the folder does not change meanwhile.
struct StartUpReads {
    std::map<QString, QString> paths;  // by file name
    std::map<QString, StartUpReader> readers;  // by path
    bool empty() const { return paths.empty() && readers.empty(); }
};
// Never destroyed: the exit's clean-up empties it whenever that runs.
StartUpReads& startUpReads() {
    static auto* reads = new StartUpReads;
    return *reads;
}

void dropStartUpReads() {
    startUpReads().paths.clear();
    startUpReads().readers.clear();
}

bool onDesktopThread() {
    const QCoreApplication* app = QCoreApplication::instance();
    return app && QThread::currentThread() == app->thread();
}

QString startUpPath(StartUpReads& reads, const QString& fileName) {
    auto found = reads.paths.find(fileName);
    if (found == reads.paths.end()) {
        if (reads.empty()) QdRegisterSingletonCleanup(&dropStartUpReads);
        found = reads.paths.emplace(fileName, QuandrelSettings::FilePath(fileName)).first;
    }
    return found->second;
}

// A settings file is read only when it is a regular file (a FIFO in its
// place would hold the start in the open for ever) and written only where
// a save may go: never through a link out of the settings folder, never
// over anything but a regular file. Otherwise the defaults are kept.
QVariant readTypedSetting(const QString& fileName, const QString& group, const QString& key,
                          const QVariant& defaultValue) {
    const bool desktop = onDesktopThread();
    const bool startUp = desktop && AreStartUpWritesHeld();
    const QString path = startUp ? startUpPath(startUpReads(), fileName) : QuandrelSettings::FilePath(fileName);
    if (const std::optional<QVariant> held = HeldSettingValue(path, group, key))
        return held->isValid() ? *held : defaultValue;
    if (desktop) {
        StartUpReads& reads = startUpReads();
        if (startUp) {
            auto found = reads.readers.find(path);
            if (found == reads.readers.end()) {
                StartUpReader reader;
                if (safefile::MayRead(path)) reader.settings = std::make_unique<QSettings>(path, QSettings::IniFormat);
                found = reads.readers.emplace(path, std::move(reader)).first;
            }
            QSettings* settings = found->second.settings.get();
            if (!settings) return defaultValue;
            settings->beginGroup(group);
            const QVariant value = settings->value(key, defaultValue);
            settings->endGroup();
            return value;
        }
        if (!reads.empty()) dropStartUpReads();
    }
    if (!safefile::MayRead(path)) return defaultValue;
    QSettings settings(path, QSettings::IniFormat);
    settings.beginGroup(group);
    return settings.value(key, defaultValue);
}

// Settings files are outside input: a number outside the range its reader
// can take falls back to the reader's default. Coordinates and sizes stay
// within a million, far beyond any screen, so that widths and moved
// rectangles computed from a few of them cannot overflow; a few keys have
// narrower ranges of their own.
struct SettingRange {
    const char* group;  // null: any group
    const char* key;    // the key without the landscape prefix, or a suffix
    bool suffix;
    int minimum;
    int maximum;
};

constexpr int kCoordinateLimit = 1000000;
const SettingRange kSettingRanges[] = {
    {"Zoom", "CalculatorZoom", false, 75, 200},
    {"Zoom", "ResizableLCDZoom", false, 75, 200},
    {"Zoom", "LCDZoom", false, 75, 200},
    {nullptr, ".showCmd", true, 1, 3},
};

bool settingInRange(const QString& group, QString key, int value) {
    if (key.startsWith(QLatin1String("Landscape."))) key.remove(0, 10);
    for (const SettingRange& r : kSettingRanges) {
        if (r.group && group != QLatin1String(r.group)) continue;
        if (r.suffix ? !key.endsWith(QLatin1String(r.key)) : key != QLatin1String(r.key)) continue;
        return value >= r.minimum && value <= r.maximum;
    }
    return value >= -kCoordinateLimit && value <= kCoordinateLimit;
}

struct TypedWrite {
    QString group;
    QString key;
    QVariant value;
};

// Writes keys of one file with one save of it, made only when one changes.
void writeTypedSettings(const QString& fileName, const std::vector<TypedWrite>& writes) {
    const QString path = QuandrelSettings::FilePath(fileName);
    if (writes.empty() || !safefile::MaySaveTo(path)) return;
    // During the start they wait for the first frame.
    if (AreStartUpWritesHeld()) {
        bool held = true;
        for (const TypedWrite& w : writes) held = HoldSettingWrite(path, w.group, w.key, w.value) && held;
        if (held) return;
    }
    QSettings settings(path, QSettings::IniFormat);
    for (const TypedWrite& w : writes) {
        settings.beginGroup(w.group);
        // A key that already holds the value is left alone: any change,
        // even to the same value, makes the whole file be written and
        // flushed to disk, a few milliseconds each, several times over at
        // start and end.
        if (!settings.contains(w.key) || settings.value(w.key).toString() != w.value.toString())
            settings.setValue(w.key, w.value);
        settings.endGroup();
    }
}

void writeTypedSetting(const QString& fileName, const QString& group, const QString& key,
                       const QVariant& value) {
    writeTypedSettings(fileName, {TypedWrite{group, key, value}});
}
}

void QuandrelSettingsInt::WriteTogether(std::initializer_list<QuandrelSettingsInt*> parts) {
    // The keys of a composite share one file; any other part is left to
    // write itself.
    const QString* file = nullptr;
    std::vector<TypedWrite> writes;
    for (QuandrelSettingsInt* part : parts) {
        if (part->readOnly || (file && part->fileName != *file)) continue;
        file = &part->fileName;
        writes.push_back({part->group, part->key, QVariant(part->value)});
        part->readOnly = true;
    }
    if (file) writeTypedSettings(*file, writes);
}

QuandrelSettingsInt::QuandrelSettingsInt(const QString& fileName_, const QString& group_,
                                         const QString& key_, int defaultValue, bool readOnly_)
    : fileName(fileName_), group(group_), key(key_), value(defaultValue), readOnly(readOnly_) {
    value = readTypedSetting(fileName, group, key, QVariant(defaultValue)).toInt();
    if (!settingInRange(group, key, value)) value = defaultValue;
}

QuandrelSettingsInt::~QuandrelSettingsInt() {
    if (!readOnly) writeTypedSetting(fileName, group, key, QVariant(value));
}

QuandrelSettingsString::QuandrelSettingsString(const QString& fileName_, const QString& group_,
                                               const QString& key_, bool readOnly_)
    : fileName(fileName_), group(group_), key(key_), readOnly(readOnly_) {
    value = readTypedSetting(fileName, group, key, QVariant(QString())).toString();
}

QuandrelSettingsString::~QuandrelSettingsString() {
    if (!readOnly) writeTypedSetting(fileName, group, key, QVariant(value));
}

QuandrelSettingsPointPair::QuandrelSettingsPointPair(const QString& fileName, const QString& group,
                                                     const QString& xKey, const QString& yKey,
                                                     const QPoint& d, bool readOnly)
    : x(fileName, group, xKey, d.x(), readOnly), y(fileName, group, yKey, d.y(), readOnly) {
    value = QPoint(x, y);
}

// Runs before the two keys are destroyed: both go in one save.
QuandrelSettingsPointPair::~QuandrelSettingsPointPair() {
    x = value.x();
    y = value.y();
    QuandrelSettingsInt::WriteTogether({&x, &y});
}

QuandrelSettingsPoint::QuandrelSettingsPoint(const QString& fileName, const QString& group,
                                             const QString& key, const QPoint& d, bool readOnly)
    : QuandrelSettingsPointPair(fileName, group, key + ".x", key + ".y", d, readOnly) {}

QuandrelSettingsXY::QuandrelSettingsXY(const QString& fileName, const QString& group,
                                       const QString& key, const QPoint& d, bool readOnly)
    : QuandrelSettingsPointPair(fileName, group, key + "X", key + "Y", d, readOnly) {}

QuandrelSettingsRect::QuandrelSettingsRect(const QString& fileName, const QString& group,
                                           const QString& key, const QRect& d, bool readOnly)
    : left(fileName, group, key + ".left", d.left(), readOnly),
      top(fileName, group, key + ".top", d.top(), readOnly),
      right(fileName, group, key + ".right", d.right(), readOnly),
      bottom(fileName, group, key + ".bottom", d.bottom(), readOnly),
      value(QPoint(left, top), QPoint(right, bottom)) {}

void QuandrelSettingsRect::StoreParts() {
    left = value.left();
    top = value.top();
    right = value.right();
    bottom = value.bottom();
}

QuandrelSettingsRect::~QuandrelSettingsRect() {
    StoreParts();
    QuandrelSettingsInt::WriteTogether({&left, &top, &right, &bottom});
}

QuandrelSettingsWindow::QuandrelSettingsWindow(const QString& fileName, const QString& group,
                                               const QString& key, const QRect& d, bool readOnly)
    : showCmdPart(fileName, group, key + ".showCmd", 1, readOnly),
      geometryPart(fileName, group, key + ".position", d, readOnly),
      showCmd(showCmdPart),
      geometry(geometryPart) {}

QuandrelSettingsWindow::~QuandrelSettingsWindow() {
    showCmdPart = showCmd;
    geometryPart = geometry;
    geometryPart.StoreParts();
    QuandrelSettingsInt::WriteTogether({&showCmdPart, &geometryPart.left, &geometryPart.top, &geometryPart.right,
                                        &geometryPart.bottom});
}

void QuandrelSettingsWindow::setShowCmd(bool minimized, bool maximized) {
    showCmd = minimized ? 2 : maximized ? 3 : 1;
}
