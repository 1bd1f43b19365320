// The start functions of the twenty applications, in application-number
// order; the host's application table holds them. Each builds its
// application's frame over the whole virtual screen with the frame's
// windows and adds it to the presentation manager.
#pragma once

class KitPresentationManager;

void KitAppInitialize_ICONMENU(KitPresentationManager* pm);
void KitAppInitialize_RUNCAS(KitPresentationManager* pm);
// The interactive-document application starts its own frame.
void KitAppInitialize_EZET(KitPresentationManager* pm);
void KitAppInitialize_STAT(KitPresentationManager* pm);
void KitAppInitialize_SHEET(KitPresentationManager* pm);
void KitAppInitialize_GRAPHT(KitPresentationManager* pm);
void KitAppInitialize_TDPLOT(KitPresentationManager* pm);
void KitAppInitialize_GEOMETRY(KitPresentationManager* pm);
void KitAppInitialize_PICTPLOT(KitPresentationManager* pm);
void KitAppInitialize_DERIVATIVE(KitPresentationManager* pm);
void KitAppInitialize_CONICS(KitPresentationManager* pm);
void KitAppInitialize_VFIELD(KitPresentationManager* pm);
void KitAppInitialize_NUMSOLVE(KitPresentationManager* pm);
void KitAppInitialize_SEQUENCE(KitPresentationManager* pm);
void KitAppInitialize_FINANCE(KitPresentationManager* pm);
void KitAppInitialize_PROGRAM(KitPresentationManager* pm);
void KitAppInitialize_COMM(KitPresentationManager* pm);
void KitAppInitialize_SYSTEM(KitPresentationManager* pm);
void KitAppInitialize_QUARKEL(KitPresentationManager* pm);
void KitAppInitialize_VEXO2(KitPresentationManager* pm);
