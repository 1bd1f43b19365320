// The twelve toolbar pictures of the System application.
#pragma once

#include "core/KitBitmap.h"

extern KitBitmap gbSysReset, gbSysInit, gbSysContrast, gbSysPower, gbSysLang, gbSysKeyboard, gbSysShift, gbSysMemory, gbSysEndScreen, gbSysTouch, gbSysBattery, gbSysVersion;
