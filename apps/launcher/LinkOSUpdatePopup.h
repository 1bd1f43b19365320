// The warning before an operating-system update, opened by the system's
// operating-system mismatch screen.
#pragma once

// Modal; answers the button that closed it: 1002 (OK) or 1003 (Cancel).
int LinkOSUpdatePopup();
