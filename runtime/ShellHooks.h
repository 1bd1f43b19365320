// What the calculator runtime asks of the desktop shell above it: the
// window's break, pause and resume requests, a queued drain of typed input,
// the document's paths, the auto-save's save mark, the power-off of the
// calculator thread and the start of a calculation. The shell fills the
// entries when the program loads (host/RuntimeHooksInstall.cpp); each looks
// for its window or document when called. An empty entry, or one called without a window or a document,
// answers that nothing was asked for and does nothing.
#pragma once

#include <QString>

struct ShellHooks {
    bool (*breakRequested)() = [] { return false; };
    bool (*pauseRequested)() = [] { return false; };
    bool (*resumeRequested)() = [] { return false; };
    void (*setResumeRequested)(bool on) = [](bool) {};
    void (*drainInputLater)() = [] {};
    // Empty without a document.
    QString (*activeDocumentPath)() = [] { return QString(); };
    QString (*homeFolder)() = [] { return QString(); };
    void (*setSaveOnAutoSave)(bool on) = [](bool) {};
    void (*powerOff)() = [] {};
    // A calculation began (calculator thread): the desktop's busy display
    // runs again.
    void (*calculationStarted)() = [] {};
};
ShellHooks& shellHooks();
