// The Files dialog's tool-bar pictures: up one folder, create a folder,
// search and search again.
#pragma once

#include "toolkit/kit/KitScreen.h"

extern KitBitmap gbStorageUpperFolder, gbStorageCreateFolder, gbStorageSearch, gbStorageSearchAgain;
