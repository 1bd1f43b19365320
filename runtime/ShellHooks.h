// What the calculator runtime asks of the desktop shell above it: the
// window's break, pause and resume requests, a queued drain of typed input,
// the document's paths, the auto-save's save mark, the power-off of the
// calculator thread and the start of a calculation. The shell fills the
// entries when the program loads (host/RuntimeHooksInstall.cpp); each looks
// for its window or document when called. An empty entry, or one called without a window or a document,
// answers that nothing was asked for and does nothing.
#pragma once

#include <QString>

#include <atomic>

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

// A shell whose breakRequested and pauseRequested entries answer yes only
// after it has raised `noted` may register the two: the poll of a long
// computation then reads the flag and asks them only after a raise (it
// lowers the flag before asking and raises it again while a request is
// answered). The promise covers the two entries registered; entries put in
// their place later are asked at every poll as before.
struct ShellRequestWatch {
    bool (*breakEntry)() = nullptr;
    bool (*pauseEntry)() = nullptr;
    std::atomic<bool> noted{true};
};
ShellRequestWatch& shellRequestWatch();
void watchShellRequests(bool (*breakEntry)(), bool (*pauseEntry)());
// The shell has set a break, pause or resume request.
inline void shellRequestNoted() { shellRequestWatch().noted.store(true); }
