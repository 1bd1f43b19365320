#include "host/QuandrelSettings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QStringList>
#include <QTextCodec>

#include <utility>
#include <vector>

#include "core/host/SafeFile.h"
#include "host/QuandrelFile.h"
#include "host/StartUpWrites.h"
#include "runtime/Singleton.h"

namespace {
const char kSettingsSubFolder[] = "KORAX/Quandrel Manager for Quandrel II/Settings/";

// Past this a file cannot be one the program wrote (they hold a few dozen
// keys); every read parses the whole file, so a huge one would hold up the
// start for a long time.
constexpr qint64 kSettingsFileLimit = 1024 * 1024;

// An oversized settings file is put aside under a new name, whole, and the
// program goes on with its defaults: nothing of it is read, and nothing of
// it is lost.
void setAsideOversized(const QString& path) {
    const QFileInfo info(path);
    if (!info.isFile() || info.size() <= kSettingsFileLimit) return;
    QString aside = path + ".too-large";
    for (int n = 1; QFileInfo::exists(aside); ++n) aside = QString("%1.too-large-%2").arg(path).arg(n);
    if (QFile::rename(path, aside))
        qWarning("The settings file \"%s\" is too large to be read (%lld bytes); it is kept as \"%s\" and the "
                 "program starts with its default settings",
                 qPrintable(path), static_cast<long long>(info.size()), qPrintable(aside));
    else
        qWarning("The settings file \"%s\" is too large to be read and cannot be put aside", qPrintable(path));
}

QVariant withForwardSlashes(const QVariant& value) {
    if (value.type() == QVariant::String) return value.toString().replace('\\', '/');
    if (value.type() == QVariant::StringList) {
        QStringList list = value.toStringList();
        for (QString& s : list) s.replace('\\', '/');
        return list;
    }
    return value;
}

// Copies every key of the older file, parsed by the settings class so that
// its escapes survive; path separators in texts become "/". The old file is
// left in place.
void migrateOldSettings(const QString& oldPath, const QString& newPath) {
    if (!safefile::MayRead(oldPath) || !QFileInfo(oldPath).isReadable() || !safefile::MaySaveTo(newPath)) return;
    QSettings old(oldPath, QSettings::IniFormat);
    old.setIniCodec(QTextCodec::codecForLocale());
    const QStringList keys = old.allKeys();
    if (keys.isEmpty()) return;
    QSettings migrated(newPath, QSettings::IniFormat);
    for (const QString& key : keys) migrated.setValue(key, withForwardSlashes(old.value(key)));
    migrated.sync();
}

// A new file's defaults; during the start they wait for the first frame
// with the other settings writes.
void writeDefaults(const QString& path, const char* group, const std::vector<std::pair<const char*, QVariant>>& defaults) {
    bool held = true;
    for (const auto& [key, value] : defaults) held = HoldInitialSetting(path, group, key, value) && held;
    if (held) return;
    QSettings s(path, QSettings::IniFormat);
    s.beginGroup(group);
    for (const auto& [key, value] : defaults) QuandrelSettings::InitialValue(s, key, value);
    s.endGroup();
}
}

QuandrelSettings::QuandrelSettings(QObject* parent) : QObject(parent) {}

QuandrelSettings::~QuandrelSettings() = default;

QString QuandrelSettings::GenericConfigFolder() {
    // The per-user folder: the first existing one of the search list may be
    // a system-wide folder that the user cannot (or must not) write.
    QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    // Made when missing: every setting read asks for the folder, and making
    // a folder that is there costs far more than looking.
    if (!QFileInfo(folder).isDir()) QDir().mkpath(folder);
    if (!folder.endsWith('/')) folder += '/';
    return folder;
}

QString QuandrelSettings::SettingsFolder() { return GenericConfigFolder() + kSettingsSubFolder; }

QString QuandrelSettings::FilePath(const QString& fileName) {
    return SettingsFolder() + fileName + ".ini";
}

void QuandrelSettings::InitialValue(QSettings& settings, const QString& key, const QVariant& value) {
    if (settings.value(key) == QVariant()) settings.setValue(key, value);
}

void QuandrelSettings::Initialize() {
    const QString folder = SettingsFolder();
    QDir().mkpath(folder);
    for (const QString& path : {folder + "Settings.ini", folder + "Settings2.ini", folder + "WindowSettings2.ini",
                                QuandrelFile::RecentFileStorePath()})
        setAsideOversized(path);
    const QString settings2 = folder + "Settings2.ini";
    if (!QFile::exists(settings2) && QFile::exists(folder + "Settings.ini"))
        migrateOldSettings(folder + "Settings.ini", settings2);
    // A file of another kind, or a link out of the folder, is not replaced
    // (and its defaults are not written through it).
    if (!QFile::exists(settings2) && safefile::MaySaveTo(settings2))
        writeDefaults(settings2, "App", {{"LastDocumentPath", QString("")}, {"HomeFolder", QString("")}});
    const QString window2 = folder + "WindowSettings2.ini";
    if (!QFile::exists(window2) && safefile::MaySaveTo(window2)) {
        std::vector<std::pair<const char*, QVariant>> palettes;
        for (const char* key : {"VarPaletteOpen", "TrigPaletteOpen", "LangPaletteOpen", "SymbolPaletteOpen",
                                "MathPaletteOpen", "TwoDAdvPaletteOpen", "TwoDPaletteOpen"})
            palettes.emplace_back(key, 0);
        writeDefaults(window2, "Palettes", palettes);
    }
    emit Singleton<QuandrelSettings>::Instance()->OnUpdateSettingsMap();
}
