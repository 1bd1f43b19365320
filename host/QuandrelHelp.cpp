#include "host/QuandrelHelp.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QTimer>
#include <QUrl>

#include "host/AppUpdateManager.h"
#include "host/AutoNotificationUpdateDialog.h"
#include "host/EmptyWidget.h"
#include "host/QuandrelMessageBox.h"
#include "host/QuandrelSettings.h"
#include "host/QuandrelTypedSettings.h"
#include "host/StringResource.h"

namespace {

// A strategy whose names are host texts or fixed texts.
class Document : public ManualStrategy {
public:
    Document(QString local, QString name, QString web)
        : local(std::move(local)), name(std::move(name)), web(std::move(web)) {}
    QString GetLocalFileName() const override { return local; }
    QString GetDocumentName() const override { return name; }
    QString GetWebAddress() const override { return web; }

private:
    QString local;
    QString name;
    QString web;
};

Document ManualQuandrelManualStrategy() {
    const StringResource s;
    return Document(QString(), s.getMessage(61), s.getMessage(2000));
}
Document ManualQuandrelAppManualStrategy() {
    const StringResource s;
    return Document(QString(), s.getMessage(62), s.getMessage(3000));
}
Document SupportEducationWebsiteStrategy() {
    const StringResource s;
    return Document(QString(), s.getMessage(71), s.getMessage(1000));
}
Document SupportPrivacyPolicyStrategy() {
    return Document(QString(), QuandrelHelp::kPrivacyPolicyAddress, QuandrelHelp::kPrivacyPolicyAddress);
}
// The calculator's guide is read on the web; the installed name is unused.
Document QuandrelManualStrategy() {
    const StringResource s;
    return Document("QuandrelForQDII.pdf", s.getMessage(8021), s.getMessage(1000));
}
Document ManagerManualStrategy() {
    const StringResource s;
    return Document(s.getMessage(6000), s.getMessage(8022), QString());
}
Document LicenseStrategy() {
    const QString file = StringResource().getMessage(7000);
    return Document(file, QFileInfo(file).fileName(), QString());
}

} // namespace

const char* const QuandrelHelp::kPrivacyPolicyAddress = "https://world.korax.example/privacy/";

QuandrelHelp::QuandrelHelp(QObject* parent) : QObject(parent), checker(new AppUpdateManager) {}

QuandrelHelp::~QuandrelHelp() { delete checker; }

void QuandrelHelp::Initialize() {
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, QuandrelSettings::GenericConfigFolder());
    QuandrelSettings::Initialize();
    if (!checker)
        return;
    connect(checker, &AppUpdateManager::upperVersionDetected, this, &QuandrelHelp::slotUpperVersionDetected,
            Qt::UniqueConnection);
    if (OnAutoUpdateNotification()) {
        updateCheckDue = true;
        QTimer::singleShot(kUpdateCheckDelayMs, this, &QuandrelHelp::StartUpdateCheck);
    }
}

void QuandrelHelp::StartUpdateCheck() {
    if (!updateCheckDue || !checker)
        return;
    updateCheckDue = false;
    checker->updateCheckStart();
}

void QuandrelHelp::OnAppExit() {
    delete checker;
    checker = nullptr;
}

QString QuandrelHelp::DocumentsFolder() {
    const QStringList installed = QStandardPaths::locateAll(QStandardPaths::AppLocalDataLocation, QString(),
                                                            QStandardPaths::LocateDirectory);
    if (!installed.isEmpty())
        return installed.last();
    QDir dir(QCoreApplication::applicationDirPath());
    if (dir.exists("../Resources"))
        dir.cd("../Resources");
    return dir.path();
}

void QuandrelHelp::ShowDocumentMissing(const ManualStrategy& document) {
    const QString text = StringResource().getMessage(235).arg(document.GetDocumentName());
    QuandrelMessageBox::warning(text, QuandrelMessageBox::ProgramTitle(), QuandrelMessageBox::kWidth);
}

void QuandrelHelp::OpenWebDocument(const ManualStrategy& document) {
    if (!QDesktopServices::openUrl(QUrl(document.GetWebAddress(), QUrl::TolerantMode)))
        ShowDocumentMissing(document);
}

void QuandrelHelp::OpenLocalDocument(const ManualStrategy& document) {
    const QString path = QDir(DocumentsFolder() + "/" + document.GetLocalFileName()).canonicalPath();
    if (path.isEmpty() || !QFileInfo(path).isFile() || !QDesktopServices::openUrl(QUrl::fromLocalFile(path)))
        ShowDocumentMissing(document);
}

void QuandrelHelp::OnQuandrelManual() { OpenWebDocument(ManualQuandrelManualStrategy()); }
void QuandrelHelp::OnQuandrelAppManual() { OpenWebDocument(ManualQuandrelAppManualStrategy()); }
void QuandrelHelp::OnEducationWebsite() { OpenWebDocument(SupportEducationWebsiteStrategy()); }
void QuandrelHelp::OnPrivacyPolicy() { OpenWebDocument(SupportPrivacyPolicyStrategy()); }
void QuandrelHelp::OnSearchManual() { OpenWebDocument(QuandrelManualStrategy()); }
void QuandrelHelp::OnSearchManagerManual() { OpenLocalDocument(ManagerManualStrategy()); }
void QuandrelHelp::OnViewLicense() { OpenLocalDocument(LicenseStrategy()); }

void QuandrelHelp::slotUpperVersionDetected() {
    const bool onTop = QuandrelSettingsInt("WindowSettings2", "App", "AlwaysOnTop", 0, true) != 0;
    EmptyWidget parent(onTop, Qt::Dialog, nullptr);
    AutoNotificationUpdateDialog dialog(&parent);
    if (onTop)
        dialog.setWindowFlags(dialog.windowFlags() | Qt::WindowStaysOnTopHint);
    dialog.setChecked(QuandrelSettingsInt("Settings2", "App", "UpdateCheck", 1, true) == 0);
    dialog.exec();
    emit autoNotificationUpdateChanged(!dialog.isChecked());
}

bool QuandrelHelp::OnInfoUsageStatistics() const {
    return QuandrelSettingsInt("Settings2", "Mobile", "GOOGLE_ANALYTICS", 1, true) != 0;
}

void QuandrelHelp::OnInfoUsageStatistics(bool enabled) {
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
