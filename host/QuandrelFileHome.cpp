// The home folder, set up at the first start, and the list of recent
// documents.
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMutexLocker>
#include <QSettings>
#include <QStandardPaths>

#include <algorithm>
#include <optional>

#include "core/host/SafeFile.h"
#include "host/QuandrelFile.h"
#include "host/QuandrelHomeFolderDialog.h"
#include "host/QuandrelMessageBox.h"
#include "host/QuandrelSettings.h"
#include "host/QuandrelTypedSettings.h"
#include "host/QuitOnSignal.h"
#include "host/StartUpWrites.h"
#include "host/StringResource.h"

namespace {
// Settles the home folder and keeps the list of recent documents. A stored path that is still a
// folder is taken at once; otherwise a default is proposed, the user may change it, and starter
// files are copied there before the path is stored. The recent list lives in one ini group under
// numbered keys, with the newest document first. Reads look at writes held back during the start
// before they look at the ini file, and a change rewrites the list as a whole and ends in
// historyUpdated.
const char kRecentGroup[] = "Recent File List";
const char kRecentKey[] = "File";

// The context is the class name, so free functions here find the same translations as tr() does
// inside QuandrelFile.
QString translated(const char* text) { return QCoreApplication::translate("QuandrelFile", text); }

// Where an installation keeps the files a first start copies into the home
// folder: the program's data folders.
QString startupSource(const QString& name, QStandardPaths::LocateOptions kind) {
    return QStandardPaths::locate(QStandardPaths::AppDataLocation, name, kind);
}
} // namespace

QString QuandrelFile::DefaultHomeFolder() {
    // The three-argument arg() fills all places in one pass, so a "%2" inside the documents path
    // is not taken for a placeholder.
    return QString("%1/%2/%3")
        .arg(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation), translated("KORAX"),
             translated("Quandrel Manager for Quandrel II"));
}

void QuandrelFile::InitializeHomeFolderPath() {
    // The stored value is written back (with slashes) when this ends.
    QuandrelSettingsString stored("Settings2", "App", "HomeFolder", false);
    QString value = QString(stored).replace('\\', '/');
    if (!value.isEmpty() && QFileInfo(value).isDir()) {
        stored = value;
        QMutexLocker lock(&mutex);
        homeFolderPath = value;
        return;
    }
    // Only a stored path that is no longer a folder earns the warning; with nothing stored, the
    // dialog comes up without it.
    if (!value.isEmpty())
        QuandrelMessageBox::warning(StringResource().getMessage(178), QuandrelMessageBox::ProgramTitle(),
                                    QuandrelMessageBox::kWidth);
    const QString proposed = DefaultHomeFolder();
    {
        // The proposal is set before the dialog opens, so homeFolderPath already holds a path
        // while the user decides. homeFolderCreated stays untouched when a stored folder has
        // merely gone missing.
        QMutexLocker lock(&mutex);
        homeFolderPath = proposed;
        if (value.isEmpty())
            homeFolderCreated = true;
    }
    if (!QFileInfo::exists(proposed))
        QDir().mkpath(proposed);
    value = proposed;
    {
        // No lock is held here: a file handed over meanwhile is only
        // remembered until the set-up is done.
        QuandrelHomeFolderDialog dialog(value, nullptr);
        if (dialog.exec())
            value = dialog.GetPlainTextEditText();
    }
    // Cut short by a termination signal: nothing was chosen, and the next
    // start asks again.
    if (QdTerminationRequested())
        return;
    // Cancelling the dialog also leads here, with the proposed folder still in value.
    CopyStartupFiles(value);
    stored = value;
    QMutexLocker lock(&mutex);
    homeFolderPath = value;
}

void QuandrelFile::CopyStartupFiles(const QString& folder) const {
    const QString picture = translated("Picture");
    for (const QString& name : {picture, picture + "2"}) {
        const QString source = startupSource(name, QStandardPaths::LocateDirectory);
        const QString to = folder + "/" + name;
        // Without an installed source the folder is still made, but empty. Passing false for force
        // leaves files already in the home folder as they are.
        if (!source.isEmpty())
            copyDirRecursively(QFileInfo(source).absoluteFilePath(), to, false);
        else
            QDir(folder).mkdir(name);
    }
    const QString addIn = translated("Quarkel.q2e");
    const QString source = startupSource(addIn, QStandardPaths::LocateFile);
    if (!source.isEmpty())
        safefile::CopyToNewFile(source, folder + "/" + addIn);
}

// Works depth first: subfolders, hidden ones included, are copied before the files beside them.
// The result says only whether the target exists at the end, not whether each file was copied.
bool QuandrelFile::copyDirRecursively(const QString& source, const QString& target, bool force) const {
    const QDir from(source);
    if (!from.exists())
        return false;
    QDir().mkpath(target);
    for (const QString& name : from.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden)) {
        const QString to = target + "/" + name;
        QDir().mkdir(to);
        copyDirRecursively(source + "/" + name, to, force);
    }
    for (const QString& name : from.entryList(QDir::Files | QDir::Hidden)) {
        const QString to = target + "/" + name;
        // A copy never replaces a file, so with force an existing one
        // stays; nor does it follow a link out of the folder.
        if (force || !QFileInfo::exists(to))
            safefile::CopyToNewFile(source + "/" + name, to);
    }
    return QFileInfo(target).exists();
}

// ---- recent files -----------------------------------------------------------------------

QString QuandrelFile::RecentFileStorePath() {
    return QuandrelSettings::GenericConfigFolder() + "Korax/Quandrel Manager Subscription for Quandrel II.ini";
}

QString QuandrelFile::LoadRegistryRecentFile(int position) const {
    const QString key = kRecentKey + QString::number(position + 1);
    // A held entry wins over the ini file, which does not have it yet. An invalid held value
    // stands for a removal and gives a null string, just as a missing key does. Position 0 reads
    // "File1".
    if (const std::optional<QVariant> held = HeldSettingValue(RecentFileStorePath(), kRecentGroup, key))
        return held->isValid() ? held->toString() : QString();
    if (!safefile::MayRead(RecentFileStorePath()))
        return QString();
    QSettings store(RecentFileStorePath(), QSettings::IniFormat);
    store.beginGroup(kRecentGroup);
    const QVariant entry = store.value(key);
    store.endGroup();
    return entry.isValid() ? entry.toString() : QString();
}

QVariantList QuandrelFile::LoadRecentFileList() const {
    QVariantList list;
    for (int i = 0; i < recentFileLimit; ++i) {
        const QString entry = LoadRegistryRecentFile(i);
        // The first missing key ends the list: with File1 and File3 present but no File2, only
        // File1 is returned.
        if (entry.isNull())
            break;
        list.append(entry);
    }
    return list;
}

void QuandrelFile::SaveRegistryRecentFileList(const QVariantList& list) {
    const QString path = RecentFileStorePath();
    const int n = std::min<int>(recentFileLimit, list.size());
    // During the start the list waits for the first frame.
    if (safefile::MaySaveTo(path) && AreStartUpWritesHeld()) {
        bool held = true;
        for (int i = 0; i < recentFileLimit; ++i) {
            const QString key = kRecentKey + QString::number(i + 1);
            // The hold call stands before "&& held" so that it runs for each key even after one
            // has failed. A single failure leaves held false, and the list is then written
            // directly below.
            held = (i < n ? HoldSettingWrite(path, kRecentGroup, key, list[i].toString())
                          : HoldSettingRemoval(path, kRecentGroup, key)) &&
                   held;
        }
        if (held) {
            emit historyUpdated();
            return;
        }
    }
    if (safefile::MaySaveTo(path)) {
        QSettings store(path, QSettings::IniFormat);
        store.beginGroup(kRecentGroup);
        for (int i = 0; i < n; ++i)
            store.setValue(kRecentKey + QString::number(i + 1), list[i].toString());
        // Keys past the new end are removed, or a shortened list would keep its old tail: going
        // from three entries to two must drop File3.
        for (int i = n; i < recentFileLimit; ++i)
            store.remove(kRecentKey + QString::number(i + 1));
        store.endGroup();
    }
    emit historyUpdated();
}

void QuandrelFile::SaveRegistryRecentFile(const QString& path) {
    if (!QFileInfo(path).isReadable() || !IsVqdFile(path))
        return;
    QVariantList list = LoadRecentFileList();
    const int at = list.indexOf(path);
    // A document already at the front needs no write, but listeners are still told.
    if (at == 0) {
        emit historyUpdated();
        return;
    }
    // Taking out the old entry first keeps the path from appearing twice: opening c with the list
    // a, b, c gives c, a, b. In a full list a new path pushes out the last one, since the save
    // stops at recentFileLimit.
    if (at > 0)
        list.removeAt(at);
    list.prepend(path);
    SaveRegistryRecentFileList(list);
}
