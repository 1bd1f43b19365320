// The pieces the system popups are built from: explanation boxes, choice
// lists and the 97 x 34 buttons at the bottom left, bottom right or bottom
// centre of a dialog's client area.
#pragma once

#include "toolkit/kit/KitRect.h"
#include "toolkit/kit/KitSignal.h"

class KitWindow;
class KitTextBox;
class KitTextButton;

namespace popup {

enum class Place { Left, Right, Centre };

// A word-wrapped box with a private copy of the text.
KitTextBox* AddText(KitWindow* dialog, const KitRect& r, const char* text, unsigned short style = 0x441);
// A standard button showing message textMessage.
KitTextButton* AddButton(KitWindow* dialog, Place place, int textMessage, unsigned short id);
// The click of a button: signal 8 of the id.
// A message followed by the ellipsis character.
const char* WithEllipsis(int message, char* buffer, int size);

} // namespace popup
