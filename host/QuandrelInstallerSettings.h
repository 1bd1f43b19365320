// Reader of the installer's information in the platform's native system
// settings. Nothing fills the stored values yet; they stay empty.
#pragma once

#include <QObject>
#include <QString>
#include <QVariant>

class QuandrelInstallerSettings : public QObject {
    Q_OBJECT
public:
    explicit QuandrelInstallerSettings(QObject* parent = nullptr);

    // Reads key (default "error") into out; false exactly when "error" came back.
    bool getSettings(const QString& organisation, const QString& application, const QString& key,
                     QVariant& out);
    QString getIniFile() const { return iniFile; }
    QString getInstallDrectory() const { return installDirectory; }
    int getLanguage() const { return language; }

private:
    QString iniFile;
    QString installDirectory;
    int language = 0;
};
