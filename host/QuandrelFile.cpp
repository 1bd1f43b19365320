#include "host/QuandrelFile.h"

#include <QFileInfo>
#include <QMutexLocker>
#include <QSettings>
#include <QThread>

#include "host/CalculatorPort.h"
#include "host/QuandrelSettings.h"
#include "host/QuandrelTypedSettings.h"
#include "host/QuandrelWindow.h"
#include "host/Singleton.h"

namespace {
bool hasSuffix(const QString& path, const char* suffix) {
    return QFileInfo(path).suffix().compare(QLatin1String(suffix), Qt::CaseInsensitive) == 0;
}
}

QuandrelFile::QuandrelFile(QObject* parent) : QObject(parent) {}

QuandrelFile::~QuandrelFile() = default;

void QuandrelFile::Initialize(bool landscape) {
    const QString home = QuandrelSettingsString("Settings2", "App", "HomeFolder", true);
    const QString active = QuandrelSettingsString("Settings2", "App", "LastDocumentPath", true);
    QMutexLocker lock(&mutex);
    homeFolder = home;
    activeDocumentPath = active;
    if (!pendingFile.isEmpty() && !landscape) {
        const QString path = pendingFile.toLocalFile();
        if (hasSuffix(path, "vqd")) activeDocumentPath = path;
        else if (hasSuffix(path, "xqd")) pendingImport = path;
    }
    initialized = true;
}

bool QuandrelFile::IsInitialized() {
    QMutexLocker lock(&mutex);
    return initialized;
}

void QuandrelFile::SetPendingFile(const QUrl& url) {
    QMutexLocker lock(&mutex);
    pendingFile = url;
}

QUrl QuandrelFile::PendingFile() {
    QMutexLocker lock(&mutex);
    return pendingFile;
}

QString QuandrelFile::PendingImport() {
    QMutexLocker lock(&mutex);
    return pendingImport;
}

QString QuandrelFile::ActiveDocumentPath() {
    QMutexLocker lock(&mutex);
    return activeDocumentPath;
}

QString QuandrelFile::HomeFolder() {
    QMutexLocker lock(&mutex);
    return homeFolder;
}

bool QuandrelFile::KeyboardVisibleRequest() {
    QMutexLocker lock(&mutex);
    return keyboardVisibleRequest;
}

void QuandrelFile::SetKeyboardVisibleRequest(bool on) {
    QMutexLocker lock(&mutex);
    keyboardVisibleRequest = on;
}

void QuandrelFile::SetSaveOnAutoSave(bool on) {
    QMutexLocker lock(&mutex);
    saveOnAutoSave = on;
}

bool QuandrelFile::SaveOnAutoSave() {
    QMutexLocker lock(&mutex);
    return saveOnAutoSave;
}

void QuandrelFile::OnAppExit() {
    CalculatorPort& port = TheCalculatorPort();
    port.ExitCalculator();
    for (int i = 0; i < 30; ++i) {
        if (port.IsInKitIdleFunction()) break;
        QThread::msleep(100);
    }
    port.PowerOff();
}

bool QuandrelFile::IsDraggableFile(const QUrl& url) const {
    if (!url.isLocalFile()) return false;
    const QString path = url.toLocalFile();
    return hasSuffix(path, "xqd") || hasSuffix(path, "vqd");
}

void QuandrelFile::OnDropFile(const QUrl& url) {
    if (url.isEmpty() || TheCalculatorPort().IsCalcBusy()) return;
    if (Singleton<QuandrelWindow>::Instance()->Mode() == 2) return;
    if (!IsDraggableFile(url)) return;
    SetPendingFile(url);
}

void QuandrelFile::OnDropFiles(const QList<QUrl>& urls) {
    for (const QUrl& url : urls) OnDropFile(url);
}

QVariantList QuandrelFile::LoadRecentFileList() const {
    QVariantList list;
    QSettings settings(QuandrelSettings::FilePath("Settings2"), QSettings::IniFormat);
    settings.beginGroup("Recent File List");
    for (int i = 1; i <= kMaxRecentFiles; ++i) {
        const QVariant entry = settings.value(QString("File%1").arg(i));
        if (!entry.isValid()) break;
        list.append(entry.toString());
    }
    return list;
}
