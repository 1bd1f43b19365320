// The help service, as far as the desktop shell uses it so far: the start-up
// of the settings store, the two opt-in settings (update notification and
// usage statistics) and the manuals and licence document of the Help menus.
#pragma once

#include <QObject>

class QuandrelHelp : public QObject {
    Q_OBJECT
public:
    explicit QuandrelHelp(QObject* parent = nullptr);
    ~QuandrelHelp() override;

    // Points the settings class at the per-user configuration folder and
    // creates or migrates the settings files.
    void Initialize();
    void OnAppExit() {}

    // The calculator's user's guide on the web, the desktop program's guide
    // and the licence agreement installed with the program. A document that
    // cannot be opened is reported in a warning box.
    void OnSearchManual();
    void OnSearchManagerManual();
    void OnViewLicense();
    // Where the installed documents are.
    static QString DocumentsFolder();

    bool OnInfoGoogleAnalytics() const;
    void OnInfoGoogleAnalytics(bool enabled);
    bool OnAutoUpdateNotification() const;
    void OnAutoUpdateNotification(bool enabled);

signals:
    void autoNotificationUpdateChanged(bool value);
};
