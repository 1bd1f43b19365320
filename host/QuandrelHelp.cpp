#include "host/QuandrelHelp.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QUrl>

#include "host/QuandrelMessageBox.h"
#include "host/QuandrelSettings.h"
#include "host/QuandrelTypedSettings.h"
#include "host/StringResource.h"

namespace {

// One document of the Help menus: the installed file (relative to the
// documents folder) or the web address, and the name a failure names.
struct ManualStrategy {
    QString localFileName;
    QString documentName;
    QString webAddress;
};

void showDocumentMissing(const ManualStrategy& document) {
    const QString text = StringResource().getMessage(235).arg(document.documentName);
    QuandrelMessageBox::warning(text, QuandrelMessageBox::ProgramTitle(), QuandrelMessageBox::kWidth);
}

void openWebDocument(const ManualStrategy& document) {
    if (!QDesktopServices::openUrl(QUrl(document.webAddress, QUrl::TolerantMode)))
        showDocumentMissing(document);
}

void openLocalDocument(const ManualStrategy& document) {
    const QString path = QDir(QuandrelHelp::DocumentsFolder() + "/" + document.localFileName).canonicalPath();
    if (path.isEmpty() || !QDesktopServices::openUrl(QUrl::fromLocalFile(path)))
        showDocumentMissing(document);
}

}  // namespace

QuandrelHelp::QuandrelHelp(QObject* parent) : QObject(parent) {}

QuandrelHelp::~QuandrelHelp() = default;

void QuandrelHelp::Initialize() {
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope,
                       QuandrelSettings::GenericConfigFolder());
    QuandrelSettings::Initialize();
}

QString QuandrelHelp::DocumentsFolder() {
    const QStringList installed = QStandardPaths::locateAll(QStandardPaths::AppLocalDataLocation, QString(),
                                                            QStandardPaths::LocateDirectory);
    if (!installed.isEmpty()) return installed.last();
    QDir dir(QCoreApplication::applicationDirPath());
    if (dir.exists("../Resources")) dir.cd("../Resources");
    return dir.path();
}

void QuandrelHelp::OnSearchManual() {
    const StringResource strings;
    openWebDocument({QString(), strings.getMessage(8021), strings.getMessage(1000)});
}

void QuandrelHelp::OnSearchManagerManual() {
    const StringResource strings;
    openLocalDocument({strings.getMessage(6000), strings.getMessage(8022), QString()});
}

void QuandrelHelp::OnViewLicense() {
    const StringResource strings;
    const QString file = strings.getMessage(7000);
    openLocalDocument({file, QFileInfo(file).fileName(), QString()});
}

bool QuandrelHelp::OnInfoGoogleAnalytics() const {
    return QuandrelSettingsInt("Settings2", "Mobile", "GOOGLE_ANALYTICS", 1, true) != 0;
}

void QuandrelHelp::OnInfoGoogleAnalytics(bool enabled) {
    QuandrelSettingsInt setting("Settings2", "Mobile", "GOOGLE_ANALYTICS", enabled ? 1 : 0, false);
    setting = enabled ? 1 : 0;
}

bool QuandrelHelp::OnAutoUpdateNotification() const {
    return QuandrelSettingsInt("Settings2", "App", "UpdateCheck", 1, true) != 0;
}

void QuandrelHelp::OnAutoUpdateNotification(bool enabled) {
    QuandrelSettingsInt setting("Settings2", "App", "UpdateCheck", enabled ? 1 : 0, false);
    setting = enabled ? 1 : 0;
}
