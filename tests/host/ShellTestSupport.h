// Shared set-up of the desktop shell's tests: the program's one GUI
// application, settings in a private per-process folder, and fresh host
// objects for every test.
#pragma once

#include <QApplication>
#include <QString>

class QQuickItem;

namespace host_test {

QApplication* shellApplication();
// Points the per-user configuration folder at a private folder of this
// process, empties the settings folder, and drops the shell's host objects
// so the next use builds fresh ones.
void resetShellState();
QString settingsFile(const QString& name);
// An empty home folder in the private home, stored as the document service's
// home folder, and a stored language, so that neither the document service
// nor the launcher asks anything at the start. Returns its path.
QString useHomeFolder();
// The item of that object name under from, searched through the visual
// tree: delegates of repeaters are not object children of their view.
QQuickItem* findItem(QQuickItem* from, const QString& name);

}  // namespace host_test
