// The bitmap editor's menus and the tool lists of its buttons and floating
// toolbar, with their icons.
#pragma once

#include "toolkit/widgets/KitMenuDescription.h"
#include "toolkit/widgets/QDMultiButtonDescription.h"

struct KitBitmap;

const QDMultiButtonDescription* BitEditFloatingToolbarList();
const QDMultiButtonDescription* BitEditViewList();
const QDMultiButtonDescription* BitEditToolsList();
const QDMultiButtonDescription* BitEditWidthList();
const QDMultiButtonDescription* BitEditColorList();
const QDMultiButtonDescription* BitEditPatternList();
const QDMultiButtonDescription* BitEditShortPatternList();
// The toolbar icon of a command id.
KitBitmap* BitEditIcon(unsigned short id);
// File, Edit, View and Draw, stored in reverse order as the toolkit wants.
KitMenuDescriptionML* BitEditMenu();
