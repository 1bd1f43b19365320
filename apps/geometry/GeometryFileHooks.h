// What the geometry window's File commands use of the applications beside
// it: the storage dialog that picks a main-memory variable and the check of
// a variable path. The launcher fills the table when the program loads;
// without it the dialog is cancelled and every path is taken.
#pragma once

class QDString;

struct GeometryFileHooks {
    // Runs the storage dialog (action 0 open, 1 save) for variables of
    // type over name and folder, under title; the id of the button that
    // ended it.
    unsigned short (*ChooseVariable)(QDString* name, QDString* folder, int action, unsigned type,
                                     const char* title) = nullptr;
    // The error number of a folder\name path as a variable target, 0 when
    // it is one.
    int (*CheckVariablePath)(const char* path, int length) = nullptr;
};

GeometryFileHooks& geometryFileHooks();
