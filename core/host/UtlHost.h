// Small host utilities of the desktop build: folder creation, the debug
// log, and the few platform calls that have nothing to do on the desktop.
#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>

// Appends "/" (unless path already ends with one) and child to path and
// creates that folder, one level. 1 when it was made or already is a
// folder, else 0. path keeps the appended text either way.
int MaybeCreateChildDirectory(QString& path, const QString& child);

// printf-style; one line to the host's debug log.
void UtlDebugOut(const char* format, ...) __attribute__((format(printf, 1, 2)));

QString UtlSystemError();
QIcon UtlLoadIconFromDLL(const char* file, const char* name, int, int, int);

// A scratch drawing surface; always empty here.
class UtlTempDC : public QPixmap {
public:
    UtlTempDC() = default;
    explicit UtlTempDC(void*) {}
    virtual ~UtlTempDC() = default;
};

class CStringEx : public QString {
public:
    // No string resources on the desktop: empty text.
    static QString LoadString(unsigned id);
};
