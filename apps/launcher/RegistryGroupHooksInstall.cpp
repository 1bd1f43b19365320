// Fills the system data registry's table of group handlers when the program
// loads: the handlers read the records of Graph&Table, the statistics, Main,
// the solver and the set-up, which only the launcher sees all of.
#include "apps/launcher/RegistryGroupHandlers.h"
#include "apps/shared/registry/RegistryGroups.h"

namespace {

[[maybe_unused]] const bool registryGroupHooksInstalled = [] {
    RegistryGroupHooks& h = registryGroupHooks();
    h.graph = {Regist_GraphInitCode, Regist_GraphInitFile, Regist_GraphInitTokubetuCode,
               Regist_GraphSizeTokubetuCode, Regist_GraphLinkTokubetuCode};
    h.stat = {Regist_StatInitCode, Regist_StatInitFile, Regist_StatInitTokubetuCode, Regist_StatSizeTokubetuCode,
              Regist_StatLinkTokubetuCode};
    h.runcas = {Regist_RuncasInitCode, Regist_RuncasInitFile, Regist_RuncasInitTokubetuCode,
                Regist_RuncasSizeTokubetuCode, Regist_RuncasLinkTokubetuCode};
    h.solve = {Regist_SolveInitCode, Regist_SolveInitFile, Regist_SolveInitTokubetuCode,
               Regist_SolveSizeTokubetuCode, Regist_SolveLinkTokubetuCode};
    h.calc = {Regist_CalcInitCode, Regist_CalcInitFile, Regist_CalcInitTokubetuCode, Regist_CalcSizeTokubetuCode,
              Regist_CalcLinkTokubetuCode};
    h.setup = {Regist_SetupInitCode, Regist_SetupInitFile, Regist_SetupInitTokubetuCode,
               Regist_SetupSizeTokubetuCode, Regist_SetupLinkTokubetuCode};
    return true;
}();

} // namespace
