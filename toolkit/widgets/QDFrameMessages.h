// The message numbers that the main frame, the application windows and the
// controls exchange.
#pragma once

enum QDFrameMessage : unsigned short {
    // The source thing asks to have the message's rectangle scrolled into
    // view.
    MsgShowRect = 59,
    // Asks a child for its cursor rectangle (pointer field: a KitRect to
    // fill); nonzero when it has a cursor.
    MsgCursorRect = 61,
    MsgSystemSettingsChanged = 3841,
    MsgKeypadToggled = 3844,
    MsgGetDropData = 3854,
    MsgCloseRequest = 3881,
    MsgWindowAdded = 3882,
    MsgWindowRemoved = 3883,
    MsgShowBaseWindow = 3884,
    MsgMemoryError = 3886,
    MsgDocumentChanged = 3887,
    MsgShowError = 3888,
    MsgShowWarning = 3889,
    MsgRelay = 3914,
};
