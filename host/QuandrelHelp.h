// The help service: the manuals, the licence and the web pages of the Help
// menus, the update-notification and usage-statistics settings, and the
// start-up update check with its dialog. At start-up it also points the
// settings store at the per-user configuration folder. Desktop thread only;
// the application object calls it only while the calculator is not busy.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

class AppUpdateManager;
class QNetworkReply;

// One document of the Help menus: the installed file (relative to the
// documents folder), the name a failure names, and the web address.
class ManualStrategy {
public:
    virtual ~ManualStrategy() = default;
    virtual QString GetLocalFileName() const { return QString(); }
    virtual QString GetDocumentName() const = 0;
    virtual QString GetWebAddress() const { return QString(); }
};

class QuandrelHelp : public QObject {
    Q_OBJECT
public:
    // Not translated, and the same in every language.
    static const char* const kPrivacyPolicyAddress;

    explicit QuandrelHelp(QObject* parent = nullptr);
    ~QuandrelHelp() override;

    // The settings store and its defaults, then the update check unless
    // "UpdateCheck" is 0: due once the window shows its first frame (the
    // network and its encryption are set up for it, which the frame need
    // not wait for), or kUpdateCheckDelayMs after this call without one.
    void Initialize();
    static constexpr int kUpdateCheckDelayMs = 1000;
    // Sends the check that Initialize made due, once.
    void StartUpdateCheck();
    // Ends the update checker; a second call does nothing.
    void OnAppExit();

    void OnQuandrelManual();
    void OnQuandrelAppManual();
    void OnEducationWebsite();
    void OnPrivacyPolicy();
    void OnSearchManual();
    void OnSearchManagerManual();
    void OnViewLicense();

    // Where the installed documents are.
    static QString DocumentsFolder();
    // The three ways of opening a strategy's document. A document that
    // cannot be opened is reported in a warning box.
    static void OpenWebDocument(const ManualStrategy& document);
    static void OpenLocalDocument(const ManualStrategy& document);
    static void ShowDocumentMissing(const ManualStrategy& document);

    bool OnAutoUpdateNotification() const;
    void OnAutoUpdateNotification(bool enabled);
    // The usage-statistics opt-in. Nothing is ever sent, whatever it says.
    bool OnInfoUsageStatistics() const;
    void OnInfoUsageStatistics(bool enabled);
    void postUsageStatistics(QString, QString, QString) {}

    // The checker, while it lives (null after OnAppExit).
    AppUpdateManager* UpdateChecker() const { return checker; }

    // Hooks of other editions; nothing to do here.
    void OnQuandrelApp(QStringList) {}
    void OnAppAbout(QStringList) {}
    void AutoSaveBackgroundDate(bool) {}
    void OnBackgroundChanged() {}
    void OnForegroundChanged() {}

signals:
    void autoNotificationUpdateChanged(bool value);

public slots:
    // The service says a newer version exists: the dialog, modal; its box
    // decides whether the check stays on.
    void slotUpperVersionDetected();
    void slotUsageStatistics(QString, QString, QString) {}
    void serviceRequestFinished(QNetworkReply*) {}

private:
    AppUpdateManager* checker = nullptr;
    bool updateCheckDue = false;
};
