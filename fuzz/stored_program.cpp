// Stored programs: a program variable comes from documents, whole-state
// files and exported data, so its bytes are outside input. The runner checks
// it before any level starts and must end every run with a status, never a
// read outside the variable. Byte 0 is the number of statements allowed
// before a break ends the run (endless loops are valid programs); the rest
// is the variable's data. Wait, GetKey and GetPen wait in real time, which
// the statement budget cannot count: a held key and pen answer them at once,
// as a user's would.
#include <cstdlib>
#include <vector>

#include "FuzzSupport.h"
#include "apps/program/ProgramState.h"
#include "apps/program/ProgramVariables.h"
#include "apps/program/SentenceActiveFolder.h"
#include "apps/program/SentenceProgram.h"
#include "cas/kernel/CasEnvironment.h"
#include "cas/kernel/CasState.h"
#include "core/storage/MCSStore.h"
#include "core/storage/MCSVariables.h"
#include "runtime/KeyPenState.h"
#include "runtime/ShellHooks.h"
#include "system/SetupFlags.h"

namespace {

int statementsLeft = 0;

unsigned short budgetedBreak() { return statementsLeft-- <= 0 ? 1 : 0; }

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1 || size > 20000) return 0;
    fuzz::startCasHeap();
    do_free_all();
    if (BMCSInitial() != 0 || QD_init_system() == 0) std::abort();
    SetGSETUP_FLAG(GSETUP_COMPLEX, 0);
    SetGSETUP_FLAG(GSETUP_ASSISTANT, 0);
    programState().breakCheck = &budgetedBreak;
    shellHooks().resumeRequested = [] { return true; };
    QuandrelSetButtonPressed(13, 2); // EXE, held
    QuandrelPenDown();
    statementsLeft = data[0] * 4;
    g_cas.variables.CAS_Prog = 1;
    SentenceSetActiveFolVar("", "");

    // An exact-size copy, so a read past the variable is caught.
    const std::vector<unsigned char> bytes(data + 1, data + size);
    if (BMCSCreateVariable("main", "FUZZ", 71, static_cast<uint32_t>(bytes.size()), bytes.data()) == 0) {
        uint32_t codeStart = 0, codeEnd = 0;
        unsigned char type = 0;
        unsigned char* stored = nullptr;
        uint32_t storedSize = 0;
        if (BMCSSearchVariable("main", "FUZZ", &type, nullptr, &stored, &storedSize) == 0)
            SentenceProgramCheck(stored, storedSize, &codeStart, &codeEnd);
        std::vector<unsigned char> result(SENTENCE_RUN_RESULT_SIZE, 0);
        char folder[9] = "main", name[9] = "FUZZ";
        int position = 0, line = 0;
        SentenceProgram(folder, name, result.data(), &position, &line, 0);
    }

    programState().breakCheck = nullptr;
    QuandrelSetButtonPressed(13, 0);
    QuandrelPenUp();
    g_cas.variables.CAS_Prog = 0;
    SentenceSetActiveFolVar("", "");
    QD_destroy_system();
    BMCSFreeBlock();
    do_free_all();
    return 0;
}
