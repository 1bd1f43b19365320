// The applications that live in strips beside this one (geometry, conics
// and 3D graphs, the list editor, the numeric solver, probability,
// financial, the differential-equation windows and picture plot) are out
// of this folder's reach; the launcher, which sees them all, fills this
// table when the program loads. Left empty, those strips open nothing.
#pragma once

struct KitRect;
class QDDocument;
class QDMainFrame;
class QDModuleWindow;
class QDSequenceableObject;

struct EZettelStripHooks {
    // The window of that module type for a strip: on the document when one
    // is given (an older worksheet's own document), else on the main-memory
    // variable folder/item (null names: the application's own data).
    // current is the frame's current window, the editors' parent.
    QDModuleWindow* (*BuildWindow)(int moduleType, const KitRect& rect, QDMainFrame* frame, QDModuleWindow* current,
                                   QDDocument* document, const char* folder, const char* item) = nullptr;
    // A new empty object of a worksheet stream's code kept elsewhere (the
    // geometry document 206 and its hot-link client 503), or null.
    QDSequenceableObject* (*NewObject)(int code) = nullptr;
    // Whether the current 3D sheet has a function to draw, and the conics
    // graph a conic.
    bool (*Has3DFunction)() = nullptr;
};
EZettelStripHooks& ezettelStripHooks();
