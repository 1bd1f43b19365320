#include "apps/program/GraphComCallOnly.h"

#include "apps/graph-app/GraphFunctionChanged.h"
#include "apps/graph-app/ReplaceModuleWindow.h"
#include "apps/program/SentenceArgs.h"
#include "core/storage/MCSVariables.h"
#include "toolkit/kit/KitGlobals.h"
#include "toolkit/kit/KitMessage.h"
#include "toolkit/kit/KitMessageQueue.h"
#include "toolkit/kit/KitThing.h"

namespace {

constexpr int kRedrawFailed = 135;

// Sends window the command h and waits for its answer: non-zero is 135.
int SendCommand(KitThing* window, unsigned short h) {
    KitMessage m(CommandMessageType(h), window, nullptr, h);
    return window->Message(m) != 0 ? kRedrawFailed : 0;
}

// Puts the window of module type into the main frame, its pending
// messages dropped; null without a frame.
KitThing* PutWindow(short type) {
    KitThing* w = ReplaceModuleWindow(type, nullptr, 1, false);
    if (w && gKit.messageQueue)
        gKit.messageQueue->Purge(w);
    return w;
}

// A table shown afresh: its stored table deleted first, then the window
// of type asked for command h.
int ShowTable(const char* variable, short type, unsigned short h) {
    BMCSDeleteVariable("system", variable);
    KitThing* w = PutWindow(type);
    return w ? SendCommand(w, h) : kRedrawFailed;
}

} // namespace

int GraphCom_CallOnly(void* holder, unsigned short code) {
    Com_DAMMY(holder);
    switch (code) {
    case 0xE82E: return ShowTable("\xE4\x5C", 205, 3102);
    case 0xE82F: return ShowTable("\xE4\x48", 3003, 3104);
    case 0xE865: return ShowTable("\xE4\x48", 3003, 3105);
    case 0xE8CC: return ShowTable("\xE4\x48", 3003, 3106);
    case 0xE8D7: return ShowTable("\xE4\x48", 3003, 3107);
    case 0xE8E3: return ShowTable("\xE4\x48", 3003, 3108);
    case 0xE830: return ShowTable("summary", 218, 3103);
    default: return 104;
    }
}

int Com_DispFTable(void* h) { return GraphCom_CallOnly(h, 0xE82E); }
int Com_DispSeqTbl(void* h) { return GraphCom_CallOnly(h, 0xE82F); }
int Com_DispDfrTbl(void* h) { return GraphCom_CallOnly(h, 0xE865); }
int Com_DispQutTbl(void* h) { return GraphCom_CallOnly(h, 0xE8CC); }
int Com_DispDQTbl(void* h) { return GraphCom_CallOnly(h, 0xE8D7); }
int Com_DispFibTbl(void* h) { return GraphCom_CallOnly(h, 0xE8E3); }
int Com_DispSmryTbl(void* h) { return GraphCom_CallOnly(h, 0xE830); }

// The 3D graph is not drawn from programs.
int Com_Draw3D(void*) { return 2; }
int Com_SelOn3D(void*) { return 2; }
int Com_ClearSheet3D(void*) { return 2; }
int Com_SheetName3D(void*) { return 2; }
int Com_SheetActive3D(void*) { return 2; }
int Com_Viewwindow3D(void*) { return 2; }
