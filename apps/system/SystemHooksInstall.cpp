// Fills the system application's entries of the lower layers' hooks when
// the program loads.
#include "apps/system/HeapErrorPopup.h"
#include "apps/shared/PersonalSettings.h"
#include "apps/system/SetupFlagsReload.h"
#include "apps/system/UserFunctionList.h"
#include "core/SystemHooks.h"
#include "runtime/ErrWin.h"
#include "runtime/SystemState.h"
#include "system/Messages.h"
#include "system/SetupFlags.h"
#include "system/StackCheck.h"

namespace {

[[maybe_unused]] const bool systemHooksInstalled = [] {
    SystemHooks& h = systemHooks();
    h.MessageTableText = [](int language, int n) -> const char* {
        static const MessageTable* const tables[6] = {&EnglishMessageData, &EnglishMessageData, &FranceMessageData,
                                                      &GermanMessageData,  &FinnishMessageData, &SpanishMessageData};
        return language >= 0 && language <= 5 && n >= 0 && n < kMessageCount ? (*tables[language])[n] : nullptr;
    };
    h.GetLang = &GetLang;
    h.GetLangText = &GetLangText;
    h.MCSErrorToLangNo = &MCSErrorToLangNo;
    h.FileErrorToLangNo = &FileErrorToLangNo;
    h.CalcBusyDispON = &CalcBusyDispON;
    h.CalcBusyDispOFF = &CalcBusyDispOFF;
    h.BreakCheckDisableSet = &BreakCheckDisableSet;
    h.BreakCheckDisableSetAndState = &BreakCheckDisableSetAndState;
    h.BreakCheckDisableGet = &BreakCheckDisableGet;
    h.GetShiftState = &GetShiftState;
    h.SetShiftState = &SetShiftState;
    h.GetQuitCode = &GetQuitCode;
    h.SetQuitOK = &SetQuitOK;
    h.CanQuit = &CanQuit;
    h.SetDebugInformationDisplayFlag = &SetDebugInformationDisplayFlag;
    h.POWEROFF_APPLICATION = &POWEROFF_APPLICATION;
    h.GetGSETUP_FLAG = &GetGSETUP_FLAG;
    h.GetGSETUP_FLAG_BUFFER = &GetGSETUP_FLAG_BUFFER;
    h.GSETUP_MCS2GLB_FLAG = &GSETUP_MCS2GLB_FLAG;
    h.GetFontInfo = &GetFontInfo;
    h.GetImaginaryCharInfo = &GetImaginaryCharInfo;
    h.SidewayErrWin = &SidewayErrWin;
    h.StkSizeCheck = &StkSizeCheck;
    h.GetSoftkeyType = &GetSoftkeyType;
    h.CatalogueUserFuncProcess = &CatalogueUserFuncProcess;
    h.MakeHeapErrorPopup = [](bool startSequence) -> KitWindow* {
        return new HeapErrorPopup(startSequence);
    };
    h.FlushHeapErrorPopup = [](KitWindow* popup) {
        auto* p = static_cast<HeapErrorPopup*>(popup);
        p->ResetKeyPushedStatus();
        p->ExecuteFlush(false, false);
    };
    return true;
}();

} // namespace
