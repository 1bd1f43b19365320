/*
 * Stores a function definition as a variable, replacing one of the same name only if the whole
 * definition succeeds. The parameter list is checked first, and a reserved name is also entered as
 * a graph expression. An existing variable is then copied to a work folder and deleted, the body
 * is evaluated once as a trial unless graphFlag is set, and the new record is built and created.
 * Each return after the copy passes through Backup's destructor, which restores the old variable
 * or drops the copy.
 */
#include "apps/program/SentenceFuncLet.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "apps/program/GraphComEntry.h"
#include "apps/program/SentenceArgNameCheck.h"
#include "apps/program/SentenceEval.h"
#include "apps/program/SentenceProgram.h"
#include "cas/kernel/ExternInterface.h"
#include "cas/kernel/KernelFlatTrees.h"
#include "core/storage/MCSStore.h"
#include "core/storage/MCSVariables.h"
#include "mathedit/intermediate/InterMediateNameCheck.h"

namespace {

constexpr char kSflWork[] = "@APLWORK";
constexpr char kBackup[] = "prg_k1";
constexpr uint32_t kTypeWord = 4;
// Bytes ahead of the text: three 4-byte words at 0, 4 and 8, then the 8 graph bytes at 12.
constexpr uint32_t kCodeArea = 20;

void putWord(std::vector<unsigned char>& d, uint32_t offset, uint32_t v) { std::memcpy(d.data() + offset, &v, 4); }

// Graph type and where the function number starts, by the name's letters.
bool graphKind(const char* name, int* type, int* numberAt) {
    // For example, "y12" gives type 1 and number 12, while "yt3" gives type 4 and number 3. For a
    // one-letter name b is the terminator, so the read stays inside the string.
    const char a = name[0], b = name[1];
    switch (a) {
    case 'y': *type = b == 't' ? 4 : 1; *numberAt = b == 't' ? 2 : 1; return true;
    case 'x': *type = b == 't' ? 3 : 0; *numberAt = b == 't' ? 2 : 1; return true;
    case 'r': *type = 2; *numberAt = 1; return true;
    case 'z': *type = 5; *numberAt = 1; return true;
    case 'p': *type = b == 'y' ? 1 : 0; *numberAt = b == 'y' ? 2 : 0; return true;
    case 'X': *type = 6; *numberAt = 3; return true;
    case 'Y': *type = 7; *numberAt = 3; return true;
    case 'Z': *type = 8; *numberAt = 3; return true;
    default: return false;
    }
}

// Puts the saved variable back when a definition failed.
struct Backup {
    const char* folder;
    const char* name;
    bool saved = false;
    bool keep = false; // the definition succeeded
    ~Backup() {
        if (!saved) return;
        if (!keep) {
            // Whatever stands under the name is removed before the old variable is copied back;
            // the backup itself goes last.
            BMCSDeleteVariable(folder, name);
            BMCSCopyVariable(kSflWork, kBackup, folder, name);
        }
        BMCSDeleteVariable(kSflWork, kBackup);
    }
};

int trialEvaluation(const char* name, const std::string& parameters, const char* body, int bodyLength) {
    if (const int e = ArgumentProtect(parameters.c_str(), static_cast<int>(parameters.size()))) return e;
    std::vector<unsigned char> flat(SENTENCE_RESULT_SIZE, 0);
    cbcd value{};
    int error = 0;
    const int outcome = EvaluateProcess(body, bodyLength, &value, flat.data(), &error, 0, SENTENCE_RESULT_SIZE);
    // Done before the outcome is looked at, so each return below leaves the parameters unprotected
    // again.
    extern_unprotect_variable_xy();
    // Of the failed evaluations only errors 1 and 2 reject the definition; any other number lets
    // it stand.
    if (outcome == 3) return error == 2 || error == 1 ? error : 0;
    if (outcome == 1 && SameVarCheck(flat.data(), name)) return 75;
    return 0;
}

} // namespace

int SentenceFuncLet2(const char* folder, const char* name, const char* parameters, const char* body,
                     int parameterLength, int bodyLength, const unsigned char* record, int graphFlag) {
    if (parameterLength < 0 || bodyLength < 0) return 4;
    std::vector<char> list(static_cast<size_t>(parameterLength) + 2, 0);
    if (const int e = SentenceArgNameCheck(parameters, parameterLength, list.data())) {
        if (!(graphFlag == 1 && e == 35)) return e;
        // With graphFlag 1, error 35 is tolerated and the parameters are taken as written, not as
        // the check left them.
        std::memcpy(list.data(), parameters, static_cast<size_t>(parameterLength));
        list[static_cast<size_t>(parameterLength)] = 0;
    }
    const std::string normalised(list.data());
    unsigned char graph[8] = {};
    if (record) std::memcpy(graph, record, 8);
    const char* fixed = nullptr;
    if (InterMediate_ReservedCheck2(name, static_cast<int>(std::strlen(name)), &fixed)) {
        // A reserved name accepts exactly its fixed parameter list; a null list means that there
        // must be no parameters.
        if (normalised != (fixed ? fixed : "")) return 8;
        int type = 0, at = 0;
        if (!graphKind(name, &type, &at)) return 8;
        const int number = std::atoi(name + at);
        if (const int e = GraphCom_GraphExpEntly(graph, number, type, graphFlag)) return e;
    }
    unsigned char existingType = 0;
    unsigned char* data = nullptr;
    uint32_t size = 0;
    const int found = BMCSSearchVariable(folder, name, &existingType, nullptr, &data, &size);
    // 0 means the variable exists and 0x30 is accepted as not there; other codes end the
    // definition before anything is changed.
    if (found && found != 0x30) return SentenceMCSErrConv(found);
    Backup backup{folder, name};
    if (!found) {
        BMCSDeleteVariable(kSflWork, kBackup);
        if (const int e = BMCSCopyVariable(folder, name, kSflWork, kBackup)) return SentenceMCSErrConv(e);
        // Set before the delete, so that a failed delete also goes through the restore.
        backup.saved = true;
        if (const int e = BMCSDeleteVariable(folder, name)) return SentenceMCSErrConv(e);
    }
    // Runs after the delete, so a body that mentions its own name cannot pick up the old
    // definition from this folder.
    if (graphFlag == 0)
        if (const int e = trialEvaluation(name, normalised, body, bodyLength)) return e;
    const auto pl = static_cast<uint32_t>(normalised.size());
    const auto bl = static_cast<uint32_t>(bodyLength);
    // Header, both texts with a terminator each, rounded up to a multiple of 4: 1 parameter byte
    // and 3 body bytes need 26, so total is 28. The zero fill supplies the terminators and the
    // padding.
    const uint32_t total = (kCodeArea + pl + 1 + bl + 1 + 3) & ~3u;
    std::vector<unsigned char> out(total, 0);
    putWord(out, 0, 0);
    // Counts both texts and their terminators but not the header or padding: 6 in that example.
    putWord(out, 4, pl + bl + 2);
    putWord(out, 8, kTypeWord);
    std::memcpy(out.data() + 12, graph, 8);
    std::memcpy(out.data() + kCodeArea, normalised.data(), pl);
    if (bl) std::memcpy(out.data() + kCodeArea + pl + 1, body, bl);
    if (const int e = BMCSCreateVariable(folder, name, MCS_TYPE_FUNCTION, total, out.data())) {
        BMCSDeleteVariable(folder, name);
        return SentenceMCSErrConv(e);
    }
    // Set only once the new variable exists; until then, leaving the function brings the old one
    // back.
    backup.keep = true;
    return 0;
}

int SentenceFuncLet(const char* folder, const char* name, const char* parameters, const char* body,
                    int parameterLength, int bodyLength) {
    // Without a record the graph bytes start as zeros, and flag 0 means that the trial evaluation
    // is made.
    return SentenceFuncLet2(folder, name, parameters, body, parameterLength, bodyLength, nullptr, 0);
}
