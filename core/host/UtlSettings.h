// Per-user settings values of the desktop host: each value reads its key of
// an ini file in the settings folder when it is made and writes it back when
// it is dropped, unless it is read-only. Every read and write of every kind
// of value takes the system-wide semaphore "Mutex_SettingsIni", so that two
// running instances never lose each other's settings.
#pragma once

#include <QPoint>
#include <QRect>
#include <QString>

class QSystemSemaphore;

class UtlSettingsPath {
public:
    // Builds the folder <per-user configuration>/KORAX/<name>/, creating
    // what is missing. An empty name changes nothing.
    static void SetApplicationName(const QString& name);
    // The folder without, and with, its trailing "/"; empty until set.
    static QString GetApplicationPath();
    static QString GetSettingsPath();

private:
    static QString applicationPath;
    static QString settingsPath;
};

// The ini file of a settings file name: "Settings.ini" in the name becomes
// "Settings2.ini", inside the settings folder.
QString UtlSettingsFilePath(const QString& fileName);

class UtlProfileInt {
public:
    UtlProfileInt(const QString& fileName, const QString& group, const QString& key, int defaultValue,
                  int readOnly);
    ~UtlProfileInt();
    UtlProfileInt(const UtlProfileInt&) = delete;
    UtlProfileInt& operator=(const UtlProfileInt&) = delete;

    operator int() const { return value; }
    operator int&() { return value; }
    operator const int&() const { return value; }
    int operator=(int v) { return value = v; }
    int operator^=(int v) { return value ^= v; }

    void Lock();
    void UnLock();

private:
    QString group;
    QString key;
    QString path;
    QSystemSemaphore* semaphore;
    int value;
    int readOnly;
};

// Stored as key + ".x" and key + ".y".
class UtlProfilePoint {
public:
    UtlProfilePoint(const QString& fileName, const QString& group, const QString& key, const QPoint& defaultValue,
                    int readOnly);
    ~UtlProfilePoint();

    operator const QPoint&() const { return point; }
    UtlProfilePoint& operator=(const QPoint& p) {
        point = p;
        return *this;
    }
    QPoint* operator->() { return &point; }
    const QPoint* operator->() const { return &point; }

private:
    UtlProfileInt x;
    UtlProfileInt y;
    QPoint point;
};

// Stored as key + ".left", ".top", ".right", ".bottom" (right and bottom
// inclusive).
class UtlProfileRect {
public:
    UtlProfileRect(const QString& fileName, const QString& group, const QString& key, const QRect& defaultValue,
                   int readOnly);
    ~UtlProfileRect();

    operator const QRect&() const { return rect; }
    UtlProfileRect& operator=(const QRect& r) {
        rect = r;
        return *this;
    }
    QRect* operator->() { return &rect; }
    const QRect* operator->() const { return &rect; }

private:
    UtlProfileInt left;
    UtlProfileInt top;
    UtlProfileInt right;
    UtlProfileInt bottom;
    QRect rect;
};

// A text setting. The value holds "\" where the file holds "/". A missing
// key reads as empty text.
class UtlProfileString {
public:
    UtlProfileString(const QString& fileName, const QString& group, const QString& key, int readOnly);
    ~UtlProfileString();
    UtlProfileString(const UtlProfileString&) = delete;
    UtlProfileString& operator=(const UtlProfileString&) = delete;

    operator QString() const { return value; }
    QString operator=(const QString& v) { return value = v; }
    QString* operator->() { return &value; }
    const QString* operator->() const { return &value; }

private:
    QString group;
    QString key;
    QString value;
    QString path;
    int readOnly;
};
