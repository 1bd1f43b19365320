// The Files dialog's tool-bar pictures: up one folder, create a folder,
// search and search again; the browse button of the sideways save.
#pragma once

#include "toolkit/kit/KitScreen.h"

extern KitBitmap gbStorageUpperFolder, gbStorageCreateFolder, gbStorageSearch, gbStorageSearchAgain, gbStorageBrowse;
