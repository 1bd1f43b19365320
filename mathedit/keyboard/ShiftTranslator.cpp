#include "mathedit/keyboard/ShiftTranslator.h"

// No shifted-key assignments exist until the soft keyboards do.
void ShiftTranslatorInit() {}

int ShiftTranslatorInterpret(const KitMessage*, KitThing*) { return 0; }
