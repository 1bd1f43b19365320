// The toolbar pictures of the physics add-in: one-bit, 24 x 18, drawn in
// the colour of the button's state.
#pragma once

#include "toolkit/kit/KitScreen.h"

// Periodic table, constants, element detail, store, search, the previous
// and next element, the normal and large layouts.
extern KitBitmap gbquarkel_periodtableBitmap, gbQuarkelConstants, gbquarkel_periodtable_detailBitmap;
extern KitBitmap gbquarkel_periodtable_storeBitmap, gbQuarkelSearch;
extern KitBitmap gbQuarkelBack, gbQuarkelNext, gbb_0028Bitmap, gbb_0029Bitmap;
// The series: transition, noble gas, alkali metal, alkaline earth, rare
// earth, halogen.
extern KitBitmap gbQuarkelSeries[6];
// The sort orders: number, symbol, name, weight.
extern KitBitmap gbquarkel_periodtable_sortnumBitmap, gbquarkel_periodtable_sortsymbolBitmap;
extern KitBitmap gbquarkel_periodtable_sortnameBitmap, gbquarkel_periodtable_sortweightBitmap;
