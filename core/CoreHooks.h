// What main memory, the streams and the clipboard ask of the toolkit and
// the math editor above them: the error windows of a file, the main frame's
// notices of changed data, the name checks of the math editor's
// intermediate code, and the math and bitmap forms of clipboard items.
// The owners fill their entries when the program loads
// (toolkit/widgets/CoreHooksInstall.cpp,
// mathedit/intermediate/IntermediateHooksInstall.cpp,
// toolkit/widgets/QDBitmapClipboard.cpp, mathedit/windows/QDMathInputClipboard.cpp).
// An empty entry shows nothing, tells nothing, finds every name acceptable
// and none special, finds no math in an item, and stores and reads no math
// or bitmap item.
#pragma once

#include "core/QDClipboard.h"
#include "core/streams/QDWriteFile.h"

class QDBitmap;
class QDDocument;
class QDModuleWindow;
class QDReadFile;
class QDString;

struct CoreHooks {
    // The error window of a file: title and message, with an OK button.
    // The popup form first closes the open drawing brackets so that the
    // window reaches the display, and reopens them after.
    void (*fileErrorWindow)(const char* title, const char* text) = [](const char*, const char*) {};
    void (*fileErrorPopup)(const char* title, const char* text) = [](const char*, const char*) {};

    // The main frame's notice that a document's data, or the data of a
    // module window's document, changed.
    void (*documentChanged)(QDDocument* document) = [](QDDocument*) {};
    void (*moduleWindowChanged)(QDModuleWindow* window) = [](QDModuleWindow*) {};

    // Intermediate-code name checks (mathedit/intermediate/InterMediateNameCheck.h).
    int (*VariableAndReservedCheck)(const char* name, int* kind) = [](const char*, int* kind) {
        if (kind)
            *kind = 0;
        return 0;
    };
    int (*OneCharVarNameCheck)(const char* name, int length) = [](const char*, int) { return 0; };
    int (*OneCharVarConvert)(const char* character, char* name) = [](const char*, char*) { return 0; };
    int (*SysVarCheck)(const char* name, char* out) = [](const char*, char*) { return 0; };
    int (*QdCodeCheck)(const char* character) = [](const char*) { return 0; };

    // The math of a clipboard item as linear text: false when it has none.
    bool (*clipboardMathText)(QDClipboard& item, QDString& out) = [](QDClipboard&, QDString&) { return false; };
    // The math of an item drawn into out, emptied first.
    void (*clipboardMathBitmap)(QDClipboard& item, QDBitmap& out) = [](QDClipboard&, QDBitmap&) {};
    // The stored form of an item with math or with a bitmap: its kind word
    // and its data (the empty kind when there is nothing to store).
    void (*clipboardWriteMath)(QDClipboard& item, QDWriteFile& file) = [](QDClipboard&, QDWriteFile& file) {
        file.WriteWord(QDClipboard::KindEmpty);
    };
    void (*clipboardWriteBitmap)(QDClipboard& item, QDWriteFile& file) = [](QDClipboard&, QDWriteFile& file) {
        file.WriteWord(QDClipboard::KindEmpty);
    };
    // A new item from the data after a math or a bitmap kind word; null
    // when it cannot be read.
    QDClipboard* (*clipboardReadMath)(QDReadFile& file) = [](QDReadFile&) -> QDClipboard* { return nullptr; };
    QDClipboard* (*clipboardReadBitmap)(QDReadFile& file) = [](QDReadFile&) -> QDClipboard* { return nullptr; };
};
CoreHooks& coreHooks();
