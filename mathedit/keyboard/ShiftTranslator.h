// The shift-key translator: the user's assignments of shifted keys.
#pragma once

struct KitMessage;
class KitThing;

void ShiftTranslatorInit();
// Non-zero when the translator handled the key (it is then not delivered).
int ShiftTranslatorInterpret(const KitMessage* key, KitThing* inputThing);
