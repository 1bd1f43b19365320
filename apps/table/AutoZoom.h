// The automatic view window: fits the stored view window's y range to the
// graph functions over the current x range. Until the table application's
// fitting lands, no fit is possible and the window is left alone.
#pragma once

class KitThing;

// 0 when the stored window was fitted, non-zero when no fit is possible.
// The draw engine passes a null text.
int AutoZoom(KitThing* window, const char* text);
