// Typed settings: one value bound to a file ("Settings2" or
// "WindowSettings2"), a group and a key. The value is read when the object is
// built and written back when it is destroyed, unless it is read-only. A
// stored number out of its key's range (coordinates: within a million)
// reads as the default.
#pragma once

#include <QPoint>
#include <QRect>
#include <QString>

#include <initializer_list>

class QuandrelSettingsInt {
public:
    QuandrelSettingsInt(const QString& fileName, const QString& group, const QString& key,
                        int defaultValue, bool readOnly);
    virtual ~QuandrelSettingsInt();

    operator int() const { return value; }
    operator int&() { return value; }
    int operator=(int v) { return value = v; }
    int operator^=(int v) { return value ^= v; }
    // Writes the values of keys of one file with one save of it (each save
    // rewrites and flushes the whole file) and leaves them nothing to write
    // when they are destroyed.
    static void WriteTogether(std::initializer_list<QuandrelSettingsInt*> parts);

private:
    QString fileName;
    QString group;
    QString key;
    int value = 0;
    bool readOnly;
};

class QuandrelSettingsString {
public:
    QuandrelSettingsString(const QString& fileName, const QString& group, const QString& key,
                           bool readOnly);
    virtual ~QuandrelSettingsString();

    operator QString() const { return value; }
    QString operator=(const QString& v) { return value = v; }
    QString* operator->() { return &value; }
    const QString* operator->() const { return &value; }

private:
    QString fileName;
    QString group;
    QString key;
    QString value;
    bool readOnly;
};

// A point stored as two integer keys, K + a suffix for each coordinate.
class QuandrelSettingsPointPair {
public:
    virtual ~QuandrelSettingsPointPair();

    operator const QPoint&() const { return value; }
    QPoint* operator->() { return &value; }
    const QPoint* operator->() const { return &value; }

protected:
    QuandrelSettingsPointPair(const QString& fileName, const QString& group, const QString& xKey,
                              const QString& yKey, const QPoint& defaultValue, bool readOnly);
    QPoint value;

private:
    QuandrelSettingsInt x;
    QuandrelSettingsInt y;
};

// A point stored as K + ".x" and K + ".y".
class QuandrelSettingsPoint : public QuandrelSettingsPointPair {
public:
    QuandrelSettingsPoint(const QString& fileName, const QString& group, const QString& key,
                          const QPoint& defaultValue, bool readOnly);

    QuandrelSettingsPoint& operator=(const QPoint& v) { value = v; return *this; }
};

// A point stored as K + "X" and K + "Y".
class QuandrelSettingsXY : public QuandrelSettingsPointPair {
public:
    QuandrelSettingsXY(const QString& fileName, const QString& group, const QString& key,
                       const QPoint& defaultValue, bool readOnly);

    QuandrelSettingsXY& operator=(const QPoint& v) { value = v; return *this; }
};

// A rectangle stored as K + ".left", ".top", ".right", ".bottom" (inclusive).
class QuandrelSettingsRect {
public:
    QuandrelSettingsRect(const QString& fileName, const QString& group, const QString& key,
                         const QRect& defaultValue, bool readOnly);
    virtual ~QuandrelSettingsRect();

    operator const QRect&() const { return value; }
    QuandrelSettingsRect& operator=(const QRect& v) { value = v; return *this; }
    QRect* operator->() { return &value; }
    const QRect* operator->() const { return &value; }

private:
    friend class QuandrelSettingsWindow;
    // Hands the rectangle to its four keys.
    void StoreParts();

    QuandrelSettingsInt left;
    QuandrelSettingsInt top;
    QuandrelSettingsInt right;
    QuandrelSettingsInt bottom;
    QRect value;
};

// A window: K + ".showCmd" (1 normal, 2 minimised, 3 maximised) and the
// rectangle K + ".position".
class QuandrelSettingsWindow {
public:
    QuandrelSettingsWindow(const QString& fileName, const QString& group, const QString& key,
                           const QRect& defaultValue, bool readOnly);
    virtual ~QuandrelSettingsWindow();

    QuandrelSettingsWindow& operator=(const QRect& v) { geometry = v; return *this; }
    void setShowCmd(bool minimized, bool maximized);
    QRect geometory() const { return geometry; }
    bool isMinimized() const { return showCmd == 2; }
    bool isMaximized() const { return showCmd == 3; }

private:
    QuandrelSettingsInt showCmdPart;
    QuandrelSettingsRect geometryPart;
    int showCmd;
    QRect geometry;
};
