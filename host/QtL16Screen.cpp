#include "host/QtL16Screen.h"

QtL16Screen::~QtL16Screen() = default;
