#include "toolkit/kit/QtL16Screen.h"

QtL16Screen::~QtL16Screen() = default;
