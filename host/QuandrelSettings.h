// The desktop shell's own settings: two ini files in a per-user folder,
// created on the first start and migrated once from the older file. The store
// keeps no cache; every read or write goes through a short-lived typed
// setting (QuandrelTypedSettings.h).
#pragma once

#include <QObject>
#include <QString>
#include <QVariant>

class QSettings;

class QuandrelSettings : public QObject {
    Q_OBJECT
public:
    explicit QuandrelSettings(QObject* parent = nullptr);
    ~QuandrelSettings() override;

    // Puts aside a settings file (or the recent-document list) too large to
    // be the program's (past 1 MiB; renamed "<name>.too-large"), creates or
    // migrates the files, then tells the settings map to rebuild.
    static void Initialize();
    // Writes value under key in the current group only when the key is absent.
    static void InitialValue(QSettings& settings, const QString& key, const QVariant& value);

    // The per-user configuration folder of this platform, with a trailing "/".
    static QString GenericConfigFolder();
    // GenericConfigFolder() + "KORAX/Quandrel Manager for Quandrel II/Settings/".
    static QString SettingsFolder();
    // The ini path of "Settings2" or "WindowSettings2".
    static QString FilePath(const QString& fileName);

signals:
    void OnUpdateSettingsMap();
};
