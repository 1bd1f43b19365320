// The differential-calculus application keeps its state in "iadc..."
// variables that a loaded state file may have filled with anything: any
// type and bytes under those names must read as a value or as empty, never
// past a variable, and the texts read must go through the function checks
// and the derivative texts without a crash or a hang; the texts the graph
// draws as layers (f, the secant, the predicted and regression functions)
// are converted as the graph tool converts them.
//
// Each record of the input: a key index byte, a type byte, a length byte,
// then that many data bytes.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "FuzzSupport.h"
#include "apps/diffcalc/IADiffCalcMcs.h"
#include "apps/diffcalc/IADiffCalcMisc.h"
#include "apps/graph/ViewWindow.h"
#include "cas/kernel/CasEnvironment.h"
#include "core/storage/MCSStore.h"
#include "core/storage/MCSVariables.h"
#include "core/storage/McsFolderNames.h"
#include "runtime/HandOver.h"

namespace {

const char* const kKeys[] = {gStrFunctionKey,        gStrDeterminedKey,   gStrRegressionKey, gStrCoordDxKey,
                             gStrCoordExKey,         gStrTableChangeKey,  gStrTableInputStartKey,
                             gStrTableInputEndKey,   gStrTableInputPitchKey};
constexpr int kKeyCount = sizeof kKeys / sizeof kKeys[0];

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 2048) return 0;
    static const bool started = [] {
        fuzz::startCasHeap();
        do_free_all();
        if (BMCSInitial() != 0 || QD_init_system() == 0) std::abort();
        SetQuandrelRunning(1);
        return true;
    }();
    (void)started;
    const char* system = CONST_MCS_SYSTEM_FOLDER_NAME;
    for (const char* key : kKeys) BMCSDeleteVariable(system, key);
    for (const char* key : {gStrViewWindowKey, gStrEqSecantKey, gStrCoordDyKey})
        BMCSDeleteVariable(CONST_MCS_APLWORK_FOLDER_NAME, key);
    const char* const work[] = {gStrViewWindowKey, gStrEqSecantKey, gStrCoordDyKey};
    for (size_t i = 0; i + 3 <= size;) {
        const int key = data[i] % (kKeyCount + 3);
        const int type = data[i + 1];
        const size_t length = data[i + 2];
        i += 3;
        if (i + length > size) break;
        if (key >= kKeyCount)
            BMCSCreateVariable(CONST_MCS_APLWORK_FOLDER_NAME, work[key - kKeyCount], type,
                               static_cast<uint32_t>(length), data + i);
        else
            BMCSCreateVariable(system, kKeys[key], type, static_cast<uint32_t>(length), data + i);
        i += length;
    }
    std::string f, predicted, regression;
    IADiffCalcMcs::LoadString(system, gStrFunctionKey, f);
    IADiffCalcMcs::LoadString(system, gStrDeterminedKey, predicted);
    IADiffCalcMcs::LoadString(system, gStrRegressionKey, regression);
    obcd v{};
    const obcd fallback{};
    IADiffCalcMcs::LoadObcd(system, gStrCoordDxKey, v);
    IADiffCalcMcs::LoadObcd(system, gStrCoordExKey, v, fallback, false);
    IADiffCalcMcs::LoadObcd(system, gStrTableInputPitchKey, v, fallback, true);
    int32_t change = 0;
    IADiffCalcMcs::LoadInteger(system, gStrTableChangeKey, change, 0, true);
    _ViewWindow w{};
    IADiffCalcMcs::LoadViewWin(CONST_MCS_APLWORK_FOLDER_NAME, gStrViewWindowKey, w);
    if (f.size() < 200) {
        IADiffCalcMisc::CheckList(f, nullptr);
        IADiffCalcMisc::DerivativeText(f, 2);
    }
    std::string secant, code;
    IADiffCalcMcs::LoadString(CONST_MCS_APLWORK_FOLDER_NAME, gStrEqSecantKey, secant);
    for (const std::string* text : {&f, &predicted, &regression, &secant})
        if (text->size() < 200)
            IADiffCalcMisc::DispCodeToInCode(code, *text);
    IADiffCalcMcs::LoadObcd(CONST_MCS_APLWORK_FOLDER_NAME, gStrCoordDyKey, v);
    return 0;
}
