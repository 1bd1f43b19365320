/*
 * Gives the shell tests a common starting point: one application, a temporary home folder, no
 * leftover settings and no surviving shell singletons. resetShellState comes first in a test,
 * because useHomeFolder builds its folder under the HOME it sets. findItem then looks up parts of
 * the QML scene by object name.
 */
#include "ShellTestSupport.h"

#include <QDir>
#include <QQuickItem>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "FakeCalculatorPort.h"
#include "HostTestSupport.h"
#include "core/QDString.h"
#include "host/ProgramEntry.h"
#include "host/QDResizeableKeyboardOwner.h"
#include "host/QmlInvoker.h"
#include "host/QuandrelApplications.h"
#include "host/QuandrelFile.h"
#include "host/QuandrelHelp.h"
#include "host/QuandrelSettings.h"
#include "host/QuandrelTypedSettings.h"
#include "host/QuandrelView.h"
#include "host/QuandrelWindow.h"
#include "host/ScreenFreeArea.h"
#include "runtime/Singleton.h"
#include "toolkit/kit/KitGlobals.h"
#include "toolkit/kit/KitPresentationManager.h"

namespace host_test {

void FakeCalculatorPort::SendMessage(KitThing*, const KitMessage& m) {
    record(m, true);
    if (recordClipboard && gKit.presentation) {
        QDString text;
        gKit.presentation->GetClipboardText(text);
        // Latin-1 turns each byte into one character, so a two-byte code such as EC 01 is kept as
        // two characters, and the explicit length keeps zero bytes.
        directClipboardTexts << QString::fromLatin1(text.Text(), text.ByteLength());
    }
}

QApplication* shellApplication() {
    // One application for the whole test program.
    return hosttest::App();
}

void resetShellState() {
    // Runs once per process, ahead of the application, because Qt reads the xcb environment
    // variables when it loads the platform plugin.
    static const bool sceneGraphChosen = (QdChooseSceneGraph(), true);
    (void)sceneGraphChosen;
    shellApplication();
    // Removed with the other statics when the tests end.
    static QTemporaryDir home;
    static const bool homeSet = [] {
        qputenv("HOME", home.path().toLocal8Bit());
        QStandardPaths::setTestModeEnabled(true);
        return true;
    }();
    (void)homeSet;
    QDir(QuandrelSettings::GenericConfigFolder() + "KORAX").removeRecursively();
    QDir(QuandrelSettings::GenericConfigFolder() + "Korax").removeRecursively();
    Singleton<QuandrelView>::Destroy();
    Singleton<QuandrelWindow>::Destroy();
    Singleton<QuandrelFile>::Destroy();
    Singleton<QuandrelHelp>::Destroy();
    Singleton<QuandrelApplications>::Destroy();
    Singleton<QmlInvoker>::Destroy();
    QDResizeableKeyboardOwner::SetShowing(false);
    KitSetVirtualSize(320, 528);
    // The headless platform's own screen (800 x 600).
    SetScreenFreeAreaStandIn(QSize());
}

QString settingsFile(const QString& name) { return QuandrelSettings::FilePath(name); }

QString useHomeFolder() {
    const QString folder = QDir::homePath() + "/QuandrelHome";
    // Deletes what an earlier call left, so the folder starts empty; without resetShellState this
    // would be under the real home.
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
    QuandrelSettingsString home("Settings2", "App", "HomeFolder", false);
    home = folder;
    // Answered before: the launcher asks no first-start questions.
    QuandrelSettingsInt language("Settings2", "App", "Language", 1, false);
    return folder;
}

// Depth-first over the visual children, starting with the item itself; with duplicate names the
// first one met wins, and a null start gives null.
QQuickItem* findItem(QQuickItem* from, const QString& name) {
    if (!from) return nullptr;
    if (from->objectName() == name) return from;
    for (QQuickItem* child : from->childItems())
        if (QQuickItem* found = findItem(child, name)) return found;
    return nullptr;
}

}  // namespace host_test
