/*
 * Makes folders one level at a time and formats debug lines; the remaining calls answer with empty
 * values.
 */
#include "core/host/UtlHost.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>

#include <cstdarg>
#include <cstdio>

int MaybeCreateChildDirectory(QString& path, const QString& child) {
    if (!path.endsWith('/'))
        path += '/';
    path += child;
    if (QFileInfo(path).isDir())
        return 1;
    // mkdir makes no missing parents, so a deeper path needs one call per level.
    return QDir().mkdir(path) ? 1 : 0;
}

void UtlDebugOut(const char* format, ...) {
    char line[1024];
    va_list args;
    va_start(args, format);
    // Longer output is cut to 1023 bytes and a terminating zero.
    std::vsnprintf(line, sizeof line, format, args);
    va_end(args);
    qDebug().noquote() << QString::fromLocal8Bit(line);
}

QString UtlSystemError() { return QString(); }

QIcon UtlLoadIconFromDLL(const char*, const char*, int, int, int) { return QIcon(); }

QString CStringEx::LoadString(unsigned) { return QString(); }
