// Fills the CAS kernel's entries of the lower layers' hooks when the
// program loads.
#include <cstdlib>

#include "cas/kernel/CasEnvironment.h"
#include "cas/kernel/CasHeap.h"
#include "cas/kernel/ErrorFrames.h"
#include "cas/kernel/Modes.h"
#include "cas/kernel/QDExpression.h"
#include "cas/kernel/UtlConvertTree.h"
#include "core/SCReal.h"
#include "core/SystemHooks.h"

namespace {

[[maybe_unused]] const bool casHooksInstalled = [] {
    SystemHooks& h = systemHooks();
    h.EvaluateToReal = [](const QDString& text, obcd* out) { *out = QDExpression(text, 1).AsSCReal().Value(); };
    h.OpenCasHeap = [] {
        if (CAS_HEAP) return 1;
        CAS_HEAP = std::malloc(CAS_HEAP_SIZE);
        malloc_ini();
        try {
            malloc_init();
        } catch (const CasError&) {
            // No block, or the record could not take it: the system has no heap.
            std::free(CAS_HEAP);
            CAS_HEAP = nullptr;
            malloc_ini();
            return 0;
        }
        return 1;
    };
    h.CloseCasHeap = [] { malloc_destroy(); };
    h.FreeAllCas = [] { do_free_all(); };
    h.SetEZetFlag = [](bool on) { on ? IseZetFlagOn() : IseZetFlagOff(); };
    h.InitCasSystem = [] { return QD_init_system(); };
    h.DestroyCasSystem = [] { QD_destroy_system(); };
    h.StoreAnswer = &store_answer;
    h.IsVerifyMode = &alg_is_verify_flag;
    h.ConvertFlatTree = [](void* data, int direction, uint32_t size, bool checkOnly) {
        return checkOnly ? UtlFlatTreeCheck(data, direction, size) : UtlConvertTree(data, direction, size);
    };
    return true;
}();

} // namespace
