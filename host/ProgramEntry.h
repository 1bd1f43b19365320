// The program's start and orderly end: the single-instance hand-over, the
// interface language, the QML window, the event loop and the shut-down of the
// calculator.
#pragma once

#include <QString>
#include <QStringList>

class QQmlContext;
class QObject;
class Quandrel;

// The first of the user's interface languages that the program has texts for
// ("es", "en", "de", "fi", "fr"), each cut at "_" and then "-"; else "en".
QString QdChooseUiLanguage(const QStringList& uiLanguages);

// Publishes the application object and the data object to the QML context,
// as the pages expect them.
void QdSetShellContext(QQmlContext* context, Quandrel* application, QObject* data);

// The window shows pictures only: the software scene graph draws them on any
// display, with or without OpenGL (a plain X server, the offscreen platform).
// A renderer chosen through the environment is kept; with the software
// scene graph the X platform is told not to load OpenGL, and to send the
// windows' pixels without shared memory (unless the environment says).
void QdChooseSceneGraph();

// Threads begun from now on share the malloc heaps there are (mostly the
// desktop thread's) instead of taking one of their own: a heap of its own
// for the calculator's thread keeps freed pieces (the applications' working
// memory, the document's images) that the other threads could reuse, about
// a megabyte more once an application has run. The start's helper threads
// (the fonts, the engine's loader) take theirs before: on one heap their
// work, done beside the desktop thread's, queued for its lock (the first
// frame came 10 to 20 ms later). Does nothing where the C library has no
// such heaps.
void QdShareHeapsFromNow();

int QuandrelMain(int argc, char** argv);
