// The module windows that Graph&Table's window switch (ReplaceModuleWindow)
// and Main's module launcher open beside the active one. Most of their classes live in the
// applications above Graph&Table (Main, the tables, conics and 3D, the
// add-ins, the launcher's plain window), so the launcher fills this table when
// the program loads; an empty entry builds nothing.
#pragma once

struct KitRect;
class QDMainFrame;
class QDModuleWindow;

struct ModuleWindowHooks {
    // A new window of the module type and kind a code wants, over r; a
    // plain window carrying the type (and the kind as its code) for a kind
    // no window class answers.
    QDModuleWindow* (*Build)(short code, int type, int kind, const KitRect& r, QDMainFrame* frame,
                             bool graphFlag) = nullptr;
    // The plain window for a code 1-255 that no module type answers,
    // carrying the code, over r.
    QDModuleWindow* (*StandIn)(const KitRect& r, QDMainFrame* frame, unsigned short code) = nullptr;
    // The kind of a window other than a graph window: a table's kind, a
    // plain window's code above 255, else its module type.
    int (*KindOf)(const QDModuleWindow* window) = nullptr;
    // The window of a module type that Main's module launcher opens beside
    // Main; a plain window of Main's application for a type no window
    // class answers.
    QDModuleWindow* (*Launch)(unsigned short type, const KitRect& r, QDMainFrame* frame) = nullptr;
    // For the verify window the launcher opens: the keypad page it is typed
    // on (-1 for another window), and its cursor put in the first row.
    int (*KeypadPageOf)(const QDModuleWindow* window) = nullptr;
    void (*CursorToFirst)(QDModuleWindow* window) = nullptr;
    // For a table: built anew when the functions changed since it last
    // read them, or once it shows again when the keypad hides it (nothing
    // for another window).
    void (*RefreshChangedFunctions)(QDModuleWindow* window) = nullptr;
};

ModuleWindowHooks& moduleWindowHooks();
