// What the physics add-in's windows share: their module types, the command
// of a signal, the rotation to and from the sideways display, and the
// window that shows beside another in the frame.
#pragma once

#include "toolkit/kit/KitMessage.h"

class QDModuleWindow;

namespace quarkel {

enum : unsigned char { kTopType = 247, kTableType = 248, kDetailType = 249, kConstantsType = 250 };

// Commands and controls shared by the windows.
enum : unsigned short {
    kOpenTable = 3000,
    kOpenDetail = 3001,
    kOpenConstants = 3002,
    kNormalLayout = 3003,
    kLargeLayout = 3004,
    kSearch = 3005,
    kSeriesButton = 3006,
    kFirstSeries = 3007,
    kLastSeries = 3012,
    kPrevious = 3013,
    kNext = 3014,
    kStore = 3015,
    kBrowse = 3016,
    kSortName = 3017,
    kSortNumber = 3018,
    kSortSymbol = 3019,
    kSortWeight = 3020,
    kTopPage = 3021,
    kFirstPage = 3022,
    kLastPage = 3026,
    kConstantDetail = 3027,
    kFirstValueField = 3100,
    kFirstListItem = 3099,  // + atomic number
};

// The frame asks a window to close its companion (message 3881).
constexpr unsigned short kCloseCompanion = 3881;

// The id of a clicked control or a chosen menu command (signal 8); 0 for
// any other message.
unsigned short CommandOf(const KitMessage& m);

// The other window of the frame when it has that module type, else null.
QDModuleWindow* CompanionOfType(QDModuleWindow* w, unsigned char type);

// Turning the display: message 66 asks for it, and the window passes it
// on as 67 when every shown window can turn (else an error shows); the
// resize that follows draws the window again. True when the message was
// handled here.
bool HandleRotation(QDModuleWindow* w, const KitMessage& m, short& rotating);

// Whether the display is turned sideways.
bool Sideways();

} // namespace quarkel
