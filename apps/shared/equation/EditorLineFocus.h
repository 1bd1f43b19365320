// Moving the input focus between the lines of an editor page with the up
// and down arrows and the tab key. Lines are found by geometry, not by the
// order they were made in: the next line is the child whose edge lies
// nearest above or below the focused one. A window that has no further line
// hands the move on to the window around it, which enters its next
// container at that container's top or bottom line. There is no wrap-around.
#pragma once

class KitThing;
struct KitMessage;

namespace editorfocus {
constexpr unsigned short KeyUp = 606;
constexpr unsigned short KeyDown = 607;
constexpr unsigned short KeyTab = 9;
// The message a window with a scroll bar gets to bring a rectangle into view.
constexpr unsigned short ScrollIntoView = 59;
// The type byte of a bare math window.
constexpr unsigned char MathWindowType = 88;
} // namespace editorfocus

// The child of window on the way from the focused thing up to window; null
// when the focus is not inside it.
KitThing* GetCurrentChild(KitThing* window);
// Focus the line above (below) y in window unless it is current; the line
// focused, or null.
KitThing* MoveFocusUp(KitThing* window, KitThing* current, short y);
KitThing* MoveFocusDown(KitThing* window, KitThing* current, short y);
// Focus the window's top (bottom) line.
KitThing* SetFocusTop(KitThing* window);
KitThing* SetFocusBottom(KitThing* window);
// For a key entering window from outside: tab and down focus its top line,
// up its bottom line; null for anything else.
KitThing* FocusUpDownMessage(KitThing* window, const KitMessage& m);
// Moves the focus for up, down or tab inside window or, failing that, in the
// windows around it; the line newly focused, or null.
KitThing* KeyUpDownMessage(KitThing* window, const KitMessage& m);
// KeyUpDownMessage for the three keys; a key that moves nothing goes on to
// the parent, whose answer is returned.
unsigned short KeyUpDownMessageHandler(KitThing* window, const KitMessage& m);
