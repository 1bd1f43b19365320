// The shell's entries in the hooks of the layers below it: the calculator
// runtime asks for the window's break, pause and resume requests, the
// document's paths, the power-off and the busy display's clock; the toolkit
// for the desktop clipboard and its timers' clock.
// Each entry looks for its object when called, so it answers as "none"
// before the window and the document exist and after they are gone.
#include <QMetaObject>
#include <QThread>

#include "host/CalculatorController.h"
#include "host/QDWinClipboard.h"
#include "host/QuandrelFile.h"
#include "host/QuandrelView.h"
#include "runtime/ShellHooks.h"
#include "runtime/Singleton.h"
#include "toolkit/kit/ToolkitHostServices.h"

namespace {

QuandrelView* existingView() {
    return Singleton<QuandrelView>::Exists() ? Singleton<QuandrelView>::Instance() : nullptr;
}

QuandrelFile* existingFile() {
    return Singleton<QuandrelFile>::Exists() ? Singleton<QuandrelFile>::Instance() : nullptr;
}

[[maybe_unused]] const bool runtimeHooksInstalled = [] {
    ShellHooks& hooks = shellHooks();
    hooks.breakRequested = [] {
        QuandrelView* view = existingView();
        return view && view->IsBreakRequested();
    };
    hooks.pauseRequested = [] {
        QuandrelView* view = existingView();
        return view && view->IsPauseRequested();
    };
    // The view raises the watch's flag after it sets any request.
    watchShellRequests(hooks.breakRequested, hooks.pauseRequested);
    hooks.resumeRequested = [] {
        QuandrelView* view = existingView();
        return view && view->IsResumeRequested();
    };
    hooks.setResumeRequested = [](bool on) {
        if (QuandrelView* view = existingView())
            view->SetResumeRequested(on);
    };
    hooks.drainInputLater = [] {
        if (QuandrelView* view = existingView())
            QMetaObject::invokeMethod(view, [view] { view->DrainInput(); }, Qt::QueuedConnection);
    };
    hooks.activeDocumentPath = [] {
        QuandrelFile* file = existingFile();
        return file ? file->ActiveDocumentPath() : QString();
    };
    hooks.homeFolder = [] {
        QuandrelFile* file = existingFile();
        return file ? file->HomeFolder() : QString();
    };
    hooks.setSaveOnAutoSave = [](bool on) {
        if (QuandrelFile* file = existingFile())
            file->SetSaveOnAutoSave(on);
    };
    hooks.powerOff = [] {
        if (!Singleton<CalculatorController>::Exists())
            return;
        CalculatorController* controller = Singleton<CalculatorController>::Instance();
        if (QThread::currentThread() == controller->QObject::thread())
            controller->Stop();
        else
            QMetaObject::invokeMethod(controller, "Stop", Qt::QueuedConnection);
    };
    hooks.calculationStarted = [] { WakeDesktopClocks(false); };
    toolkitHostHooks().timerStarted = [] { WakeDesktopClocks(true); };

    toolkitHostHooks().copyToDesktopClipboard = [](QDClipboard* clip, bool asMathML) {
        return CopyToWinClipboard(clip, asMathML ? MathMLCopyCombined : MathMLCopyUnicode);
    };
    return true;
}();

} // namespace
