/*
 * Runs a stored program in a single loop, keeping nested program calls as a stack of local folders
 * instead of recursing. Opening a level saves the caller's program, position and control record in
 * the new folder; closing it puts them back. Positions are saved as offsets into the program
 * variable, because main memory can move. A call is first recognised and its arguments evaluated
 * into the result buffer, then the level is opened, the parameters are bound and the program
 * counter is set to the callee's start. The run's status decides whether the loop goes on or
 * closes levels.
 */
#include "apps/program/SentenceProgram.h"

#include "apps/shared/LinkPort.h"

#include <cstring>
#include <string>
#include <vector>

#include "apps/program/ProgTextOut.h"
#include "apps/program/ProgramState.h"
#include "apps/program/ProgramVariables.h"
#include "apps/program/SentenceActiveFolder.h"
#include "apps/program/SentenceArgs.h"
#include "apps/program/SentenceLet.h"
#include "apps/program/SentenceMemo.h"
#include "apps/program/SentenceMain.h"
#include "apps/program/SentencePC.h"
#include "apps/program/SentenceUserFunc.h"
#include "cas/kernel/ErrorFrames.h"
#include "cas/kernel/FlatTree.h"
#include "cas/kernel/KernelFlatTrees.h"
#include "cas/kernel/Modes.h"
#include "cas/kernel/Nodes.h"
#include "core/storage/ClibList.h"
#include "core/storage/ClibLocal.h"
#include "core/storage/ClibVariables.h"
#include "core/storage/MCSData.h"
#include "core/storage/MCSPrimitives.h"
#include "core/storage/MCSStore.h"
#include "core/storage/MCSVariables.h"
#include "mathedit/intermediate/InterMediateChars.h"
#include "mathedit/intermediate/InterMediateProgram.h"
#include "runtime/SystemState.h"
#include "toolkit/kit/KitGlobals.h"
#include "toolkit/kit/KitMessageQueue.h"
#include "numbers/QDStringFunctions.h"

namespace {

constexpr char kRunWork[] = "@APLWORK";
constexpr char kAdr[] = "prg_kADR";
constexpr char kCtr[] = "prg_kCTR";
constexpr char kArgs[] = "prg_k1";
constexpr unsigned char kRecordType = 78;
constexpr int kRunBroken = 104;

// "prg_kADR": the caller's program and its position.
struct SavedPosition {
    char folder[10];
    char name[10];
    uint32_t offset;
};
// Two 10-byte names put the offset at byte 20, already aligned, so the record has no padding and
// can be stored and read as one block.
static_assert(sizeof(SavedPosition) == 24);

// Copies at most 8 bytes over a zeroed field, so the result is terminated even if the input fills
// its field; null gives an empty name.
void name9(char* out, const char* in) {
    std::memset(out, 0, 9);
    if (in) std::memcpy(out, in, strnlen(in, 8));
}

int pcErr(int code) { return SentenceMCSErrConv(code); }

// Keeps the screen's redraw flags across main-memory changes.
struct RedrawKeeper {
    uint32_t flags[32] = {};
    RedrawKeeper() { BMCSReadReDrawFlag(flags); }
    // Runs on each way out of the block, so an early error return restores the flags as well.
    ~RedrawKeeper() { BMCSWriteReDrawFlag(flags); }
};

int readRecords(const char* folder, SavedPosition* position, SentenceCtr* control) {
    if (const int e = BMCSReadData(folder, kAdr, 0, sizeof *position, position)) return pcErr(e);
    if (const int e = BMCSReadData(folder, kCtr, 0, sizeof *control, control)) return pcErr(e);
    // The names come from stored data, so byte 8 is forced to zero before they are used as
    // strings.
    position->folder[8] = position->name[8] = 0;
    return 0;
}

int writeRecords(const char* folder, const SavedPosition& position, const SentenceCtr& control) {
    // Old records go first and the results are ignored, so a missing one is no error.
    BMCSDeleteVariable(folder, kAdr);
    BMCSDeleteVariable(folder, kCtr);
    if (const int e = BMCSCreateVariable(folder, kAdr, kRecordType, sizeof position, &position)) return pcErr(e);
    if (const int e = BMCSCreateVariable(folder, kCtr, kRecordType, sizeof control, &control)) return pcErr(e);
    return 0;
}

// The active local folder's name (9 bytes).
int activeLocal(char* folder) {
    // The storage code is returned unconverted; callers pass it through pcErr.
    unsigned char* record = nullptr;
    int level = 0;
    if (const int e = ClibGetActiveLocalFolder(&record, &level)) return e;
    name9(folder, reinterpret_cast<const char*>(record));
    return 0;
}

// A program variable checked before any of its code runs.
int checkedProgram(const char* folder, const char* name, unsigned char** data, uint32_t* size, uint32_t* start,
                   uint32_t* end) {
    unsigned char type = 0;
    if (const int e = BMCSSearchVariable(folder, name, &type, nullptr, data, size)) return pcErr(e);
    // start and end are offsets into the data, whereas data points into main memory and goes stale
    // once a store moves the variable.
    return SentenceProgramCheck(*data, *size, start, end);
}

// Elements of a flat list (0 for anything that is no list).
int flatListCount(const unsigned char* flat) {
    int count = 0;
    alg_run_guarded([&] {
        alg_expr_node* t = alg_unserialize(flat);
        if (t && t->tag == TAG_LIST) count = t->count;
        alg_delete(t);
    });
    return count;
}

// Steps the holder past the statement at it and its delimiter.
void pastStatement(void* holder) {
    // For prog(3) closed by a line end, count is 7 and the line end adds 1, which puts the holder
    // on the first byte of the next line.
    int count = 0;
    SentenceCountToDelimCode(SentencePCText(holder), 1, &count);
    SentenceIncNPC(holder, count);
    SentenceIncNPC(holder, SentenceCountToNewCode(SentencePCText(holder)));
}

// Gives the parameter names, in order, the elements of the stored argument list. The callee's
// local folder must already be open, since the values become its local variables. A failure
// returns at once and leaves the parameters already bound to be removed with the level.
int bindParameters(const std::string& parameters, int arguments) {
    std::string text = parameters;
    size_t first = text.find_first_not_of(' ');
    int count = 0;
    if (first != std::string::npos) {
        count = 1;
        // The count is the commas plus one, so "A,B,C" needs 3 arguments; a blank text needs none.
        // A mismatch is error 45, found before any variable is created.
        for (char c : text) count += c == ',';
    }
    if (count != arguments) return 45;
    if (!count) return 0;
    text.push_back(0);
    // The address of an ordinary pointer serves as the holder here, so reading the names moves
    // cursor through the copied text and not the program counter.
    const char* cursor = text.c_str();
    for (int i = 0; i < count; ++i) {
        SentenceTarget target{};
        int flags = 0;
        if (i) SentenceIncPC(&cursor);
        if (const int e = SentenceArgNameEval(&cursor, &target, &flags, SENTENCE_USAGE_PARAMETER)) return e;
        if (!(flags & SENTENCE_ARG_PRESENT)) return 2;
        int level = 0;
        unsigned char number = 0;
        if (const int e = ClibCreateLocalVal(target.name, &level, &number)) return pcErr(e);
        uint32_t size = 0;
        unsigned char* data = nullptr;
        int type = 0;
        if (const int e = ClibGetListElementInfo(kRunWork, kArgs, static_cast<uint32_t>(i), &size, &data, &type))
            return pcErr(e);
        // Main memory moves with every store: work on a copy.
        const std::vector<unsigned char> element(data, data + size);
        if (type == 18) {
            if (SameVarCheck(element.data(), target.name)) return 75;
            int flatType = LookFlatTreeData(element.data());
            if (flatType == 1 || flatType == 2 || flatType == 6) flatType = 18;
            const cbcd none{};
            if (const int e = SentenceLet(&none, element.data(), &target, flatType)) return e;
        } else {
            // Data of another type bypasses SentenceLet and is stored byte for byte in the level's
            // folder, keeping its type.
            char local[9];
            if (const int e = activeLocal(local)) return pcErr(e);
            if (const int e = BMCSCreateVariable(local, target.name, type, size, element.data())) return pcErr(e);
        }
    }
    return 0;
}

} // namespace

// With both parts at their limit of 8 bytes, text needs room for 18: the two names, the backslash
// and the closing zero. Without a folder only the name is written.
void SentenceFolderWithVar(const char* folder, const char* name, char* text) {
    text[0] = 0;
    if (folder && folder[0]) {
        QD_StringByteCat(text, folder, 8);
        std::strcat(text, "\\");
    }
    QD_StringByteCat(text, name ? name : "", 8);
}

int SentenceRelToAbsAdrs(const char* folder, const char* name, void* holder, uint32_t offset) {
    unsigned char type = 0;
    unsigned char* data = nullptr;
    uint32_t size = 0;
    if (const int e = BMCSSearchVariable(folder, name, &type, nullptr, &data, &size)) return pcErr(e);
    // An offset equal to size is accepted and gives the position just past the data.
    if (offset > size) return kRunBroken;
    SentenceSetPC(holder, reinterpret_cast<const char*>(data + offset));
    return 0;
}

int SentenceAbsToRelAdrs(const char* folder, const char* name, void* holder, uint32_t* offset) {
    const char* at = holder ? SentencePCText(holder) : nullptr;
    if (!at) return kRunBroken;
    unsigned char type = 0;
    unsigned char* data = nullptr;
    uint32_t size = 0;
    if (const int e = BMCSSearchVariable(folder, name, &type, nullptr, &data, &size)) return pcErr(e);
    const auto* p = reinterpret_cast<const unsigned char*>(at);
    // The position must lie in this very variable, its end included. A position 20 bytes into the
    // data gives 20, which SentenceRelToAbsAdrs turns back into an address even after the variable
    // has moved.
    if (p < data || p > data + size) return kRunBroken;
    *offset = static_cast<uint32_t>(p - data);
    return 0;
}

int SentenceLocalVarCheck(const char* name) {
    char local[9];
    if (const int e = activeLocal(local)) return pcErr(e);
    unsigned char type = 0;
    unsigned char* data = nullptr;
    uint32_t size = 0;
    const int e = BMCSSearchVariable(local, name, &type, nullptr, &data, &size);
    if (e == 0x30) return 76;
    return pcErr(e);
}

int SentenceCreateLocalFolder(SentenceCtr* control) {
    RedrawKeeper keep;
    SavedPosition position{};
    char folder[9], name[9];
    SentenceGetActiveFolVar(folder, name);
    std::memcpy(position.folder, folder, 9);
    std::memcpy(position.name, name, 9);
    // Only levels 1 and 3 have a stored program behind the program counter; for the others the
    // offset stays 0. It is taken before the folder is created, because that changes main memory.
    if (control->level == 1 || control->level == 3)
        if (const int e = SentenceAbsToRelAdrs(folder, name, SentenceGetAdrsPC(), &position.offset)) return e;
    char local[9] = {};
    int previous = 0;
    unsigned char number = 0;
    if (const int e = ClibCreateLocalFolder(local, &previous, &number)) {
        // A level that could not be opened is not left counted.
        if (e != 0x70) ClibDeleteLocalFolder(0);
        return pcErr(e);
    }
    // A level without its records could not lead back to its caller, so the folder is removed at
    // once.
    if (const int e = writeRecords(local, position, *control)) {
        ClibDeleteLocalFolder(0);
        return e;
    }
    return 0;
}

// Closes the active level and restores the caller's control record, position and active program.
// The folder is deleted even when its records cannot be read or the position cannot be restored,
// and that earlier error is returned in preference to one from the deletion.
int SentenceDeleteLocalFolder(SentenceCtr* control) {
    RedrawKeeper keep;
    char local[9];
    if (const int e = activeLocal(local)) return pcErr(e);
    SavedPosition position{};
    SentenceCtr saved{};
    int e = readRecords(local, &position, &saved);
    if (!e) {
        *control = saved;
        if (saved.level == 1 || saved.level == 3)
            e = SentenceRelToAbsAdrs(position.folder, position.name, SentenceGetAdrsPC(), position.offset);
        SentenceSetActiveFolVar(position.folder, position.name);
    }
    if (const int d = ClibDeleteLocalFolder(0)) return e ? e : pcErr(d);
    return e;
}

// Binds the argument list in result to the parameters of the active program, so the callee must
// have been made active and its level opened. The parameter text is the zero-terminated string
// right after the program header.
int SentenceArgEntry(unsigned char* result) {
    char folder[9], name[9];
    SentenceGetActiveFolVar(folder, name);
    if (const int e = ClibSetFolderNameRead(folder, name)) return pcErr(e);
    unsigned char type = 0;
    unsigned char* data = nullptr;
    uint32_t size = 0;
    if (const int e = BMCSSearchVariable(folder, name, &type, nullptr, &data, &size)) return pcErr(e);
    // A size no larger than the header is refused here; otherwise the unsigned length given to
    // memchr would be zero or wrap round.
    if (size <= PROG_HEADER_SIZE) return kRunBroken;
    const auto* start = data + PROG_HEADER_SIZE;
    const auto* zero = static_cast<const unsigned char*>(std::memchr(start, 0, size - PROG_HEADER_SIZE));
    if (!zero) return kRunBroken;
    // Copied out because storing the argument list below can move the program that start points
    // into.
    const std::string parameters(reinterpret_cast<const char*>(start), reinterpret_cast<const char*>(zero));
    const int arguments = flatListCount(result);
    BMCSDeleteVariable(kRunWork, kArgs);
    if (arguments) {
        if (const int e = FlatTreeToList(kRunWork, kArgs, result, 0)) return e;
    }
    const int e = bindParameters(parameters, arguments);
    // The work list is removed whether or not the binding succeeded, so the next call starts
    // without it.
    BMCSDeleteVariable(kRunWork, kArgs);
    return e;
}

int SentenceProgArgToFlat(const char* text, int length, unsigned char* result) {
    // The braces make one list of the arguments: "1,2" is evaluated as {1,2}, from which
    // flatListCount later reads 2. Without them a single argument would be no list and count as 0.
    std::string list = "{";
    list.append(text, static_cast<size_t>(length));
    list.push_back('}');
    return ArgumentEvaluate(list.c_str(), result);
}

// Opens a level for the callee. The caller's state is saved first, while its name and control
// record are still the active ones; control is reset only when everything else has succeeded. A
// failure after the first step leaves the new level open, and the run loop closes it through
// unwind.
int SentenceProgPreExe(void* holder, const char* folder, const char* name, unsigned char* result,
                       SentenceCtr* control, int levelKind) {
    if (const int e = SentenceCreateLocalFolder(control)) return e;
    char f[9], n[9];
    name9(f, folder);
    name9(n, name);
    if (const int e = ClibSetFolderNameRead(f, n)) return pcErr(e);
    SentenceSetActiveFolVar(f, n);
    unsigned char type = 0;
    unsigned char* data = nullptr;
    uint32_t size = 0;
    if (const int e = BMCSSearchVariable(f, n, &type, nullptr, &data, &size)) return pcErr(e);
    // Function levels accept only a variable of type 72; a program level makes no such test here.
    if ((levelKind == 2 || levelKind == 3) && type != 72) return 32;
    int typeWord = 0;
    uint32_t codeStart = 0, codeLength = 0;
    if (const int e = SentenceObjDataGet(f, n, &typeWord, &codeStart, &codeLength)) return e;
    if (codeLength == 0 || typeWord == 3 || typeWord == 4) return kRunBroken;
    uint32_t start = 0, end = 0;
    if (const int e = checkedProgram(f, n, &data, &size, &start, &end)) return e;
    if (const int e = SentenceArgEntry(result)) return e;
    // Binding the parameters stores into main memory, so the start is kept as an offset until now
    // and only then made a position.
    if (const int e = SentenceRelToAbsAdrs(f, n, holder, start)) return e;
    SentenceInicialCtr(control);
    control->level = static_cast<unsigned char>(levelKind);
    return 0;
}

// Decides whether the statement at the holder calls a stored program. For a call it fills in the
// callee's names, evaluates the arguments into result and leaves the holder on the calling
// statement, so that the return can find and step past it. A return of 0 with *isCall at 0 leaves
// the work to the statement runner.
int SentenceProgCheck(void* holder, unsigned char* result, char* calleeFolder, char* calleeName, int context,
                      int* isCall) {
    *isCall = 0;
    const char* text = SentencePCText(holder);
    // A statement that starts with a command's code names no program (the
    // commands and control codes of a loop come by at every turn).
    const char* first = text;
    while (*first == ' ') ++first;
    // A kept statement is neither of the two below: its form says it all.
    const SentenceMemo* memo = SentenceMemoFind(first);
    if (memo && memo->noCall) return 0;
    if (static_cast<unsigned char>(*first) >= 0xE8 && static_cast<unsigned char>(*first) <= 0xEB) return 0;
    // Nor does an empty one (a name would come before its delimiter).
    if (SentenceDelimCodeCheck(first, 1) != SENTENCE_DELIM_NONE) return 0;
    SentenceTarget target{};
    const char* open = nullptr;
    int parenthesis = 0;
    // A failure to read a name is not reported: text that is no name with a parenthesis is left
    // for the statement runner to judge.
    if (SentenceFuncNameGet(text, &target, &open, &parenthesis) || !parenthesis) return 0;
    char f[9], n[9];
    name9(f, target.folder);
    name9(n, target.name);
    if (const int e = ClibSetFolderNameRead(f, n)) return pcErr(e);
    int type = 0;
    if (const int e = SentenceMCSVarTypeCheck(f, n, &type)) return e;
    if (type != 71) return 0;
    // A program can be called only from a program; in a line or a function body the same statement
    // is error 107.
    if (context != SENTENCE_CONTEXT_PROGRAM) return 107;
    // The argument text runs to the matching ")".
    int depth = 0;
    bool quoted = false;
    const char* p = open;
    // Moves by whole characters, so a second byte is not taken for a quote or parenthesis. In
    // prog(f(2),")") depth goes 1, 2, 1, the quoted ")" is passed over, and the last one brings it
    // to 0. A delimiter met before that, even inside quotes, is error 8.
    for (;; p += InterMediate_2Byte(p) && p[1] ? 2 : 1) {
        if (SentenceDelimCodeCheck(p, 1) != SENTENCE_DELIM_NONE) return 8;
        if (*p == '"') quoted = !quoted;
        if (quoted) continue;
        if (*p == '(') ++depth;
        if (*p == ')' && --depth == 0) break;
    }
    const char* close = p;
    for (++p; *p == ' '; ++p) {
    }
    // Only blanks may stand between the ")" and the delimiter, so prog(1)+2 is error 2.
    if (SentenceDelimCodeCheck(p, 1) == SENTENCE_DELIM_NONE) return 2;
    uint32_t typeWord = 0;
    if (const int e = InterMediate_TypeRead(f, n, &typeWord)) return e;
    // A program of type word 0 is shown as text and opens no level. The holder is moved on here,
    // and with *isCall still 0 the loop goes straight on to the following statement.
    if (typeWord == 0) {
        ProgCom_DispTextOut(f, n);
        pastStatement(holder);
        return 0;
    }
    const std::string arguments(open + 1, close);
    name9(calleeFolder, f);
    name9(calleeName, n);
    *isCall = 1;
    return SentenceProgArgToFlat(arguments.data(), static_cast<int>(arguments.size()), result);
}

// Finds the line of the current position by walking the active program from its start and counting
// line ends. The names are filled in even when the position cannot be placed; the line is then 0.
int SentenceErrReplay(char* folder, char* name, void* holder, int* line) {
    *line = 0;
    const char* at = SentenceReadPC(holder);
    SentenceGetActiveFolVar(folder, name);
    if (!at) return kRunBroken;
    if (QtIsPCexePointer(at)) at = SentencePCText(const_cast<char*>(at));
    unsigned char* data = nullptr;
    uint32_t size = 0, start = 0, end = 0;
    if (const int e = checkedProgram(folder, name, &data, &size, &start, &end)) return e;
    const auto* p = reinterpret_cast<const unsigned char*>(at);
    if (p < data + start || p > data + end) return kRunBroken;
    const auto stop = static_cast<uint32_t>(p - data);
    int lines = 1;
    // After code 0xE809 the next zero byte belongs to the statement and ends no line. For a line
    // end, 0xE809, A, zero, 9, zero, the count goes from 1 to 2, stays 2 at the inner zero and
    // becomes 3 at the last.
    bool forOpen = false;
    for (uint32_t i = start; i < stop;) {
        const unsigned char c = data[i];
        if (c == 0) {
            if (forOpen)
                forOpen = false;
            else
                ++lines;
            ++i;
            continue;
        }
        if (c >= 0x80 && c != 0xFF && i + 1 < end) {
            const unsigned short code = static_cast<unsigned short>((c << 8) | data[i + 1]);
            i += 2;
            if (code == 0xE809) forOpen = true;
            // Four bytes of data follow these codes; they are skipped unread, because a zero among
            // them would be counted as a line.
            if (code >= 0xE802 && code <= 0xE804) i += 4;
            continue;
        }
        ++i;
    }
    *line = lines;
    return 0;
}

// Clears the levels and in-use marks left by an earlier run. Deleting the two records in the work
// folder also means that a paused run can no longer be resumed.
void SentenceProgInitial() {
    ClibInitLocalFolder();
    BMCSValUsedFlagAllClear();
    LinkInit38kPort();
    BMCSDeleteVariable(kRunWork, kAdr);
    BMCSDeleteVariable(kRunWork, kCtr);
}

namespace {

// The state of one run. A status of 0 lets the loop go on, a returned value ends one level and is
// then cleared, and other statuses close level after level until the run is over.
struct Run {
    char* folder;
    char* name;
    unsigned char* result;
    int* errorLine;
    void* holder;
    SentenceCtr control{};
    char callFolder[9] = {};
    char callName[9] = {};
    bool pendingCall = false;
    int activations = 0;
    int returned = 1;
    int recorded = 0;
    bool reported = false;
    int status = 0;

    // Only the first error is kept, since the same status is still set while the outer levels
    // close. It must be called before the level is deleted, because deletion replaces the active
    // program and position that the report is read from.
    void report(int error) {
        if (reported) return;
        reported = true;
        recorded = error;
        char f[9], n[9];
        int line = 0;
        SentenceErrReplay(f, n, holder, &line);
        std::memcpy(folder, f, 9);
        std::memcpy(name, n, 9);
        *errorLine = line;
    }

    // One level ends; false when the run is over.
    bool unwind() {
        const bool error = status != 0 && status != SENTENCE_RETURN_VALUE && status != SENTENCE_STOP;
        if (error) report(status);
        const int pop = SentenceDeleteLocalFolder(&control);
        // A level that cannot be closed ends the run, and its error becomes the outcome only where
        // no earlier error is being passed up.
        if (pop) {
            if (status == 0 || status == SENTENCE_STOP || status == SENTENCE_RETURN_VALUE) {
                status = pop;
                report(pop);
            }
            return false;
        }
        if (control.level == 0) return false;
        // The restored position is still the calling statement; without this step the same call
        // would run again.
        pastStatement(holder);
        return true;
    }

    int loop() {
        for (;;) {
            // Closes one level per turn: an error three programs deep passes here three times, and
            // the third finds level 0 and finishes.
            if (status != 0 && status != SENTENCE_RETURN_VALUE) {
                if (!unwind()) return finish();
                continue;
            }
            status = 0;
            // (No position is set before the first call.)
            const bool stepping = control.level == 1 && !pendingCall;
            int endFlag = 0;
            // Empty statements and control codes (a loop's To, exit jump and
            // Next) run one after another without the statement runner's
            // measuring; it takes the first statement of another kind.
            int r = stepping ? SentenceControlRun(holder, &control) : 0;
            if (r == 0) {
                const auto first = stepping ? static_cast<unsigned char>(*SentencePCText(holder)) : 0xFF;
                // A statement that starts with a command's code names no program.
                if (stepping && !(first >= 0xE8 && first <= 0xEB)) {
                    int isCall = 0;
                    if (const int e = SentenceProgCheck(holder, result, callFolder, callName,
                                                        SENTENCE_CONTEXT_PROGRAM, &isCall)) {
                        status = e;
                        continue;
                    }
                    pendingCall = isCall != 0;
                }
                // Reached both for a call just recognised and for the program the run starts with,
                // whose names were set before the loop.
                if (pendingCall) {
                    ++activations;
                    pendingCall = false;
                    if (const int e = SentenceProgPreExe(holder, callFolder, callName, result, &control, 1)) {
                        status = e;
                        continue;
                    }
                    char f[9], n[9];
                    SentenceGetActiveFolVar(f, n);
                    if (const int e = BMCSVariableUsedOn(f, n)) status = SentenceMCSErrConv(e);
                    continue;
                }
                getpen_flag = 1;
                r = SentenceLineExeMain(holder, result, &control, SENTENCE_CONTEXT_PROGRAM, &endFlag, 1);
                MessageFlush();
            }
            if (r == SENTENCE_DONE) r = 0;
            // A pause skips unwind, so the levels stay open for a later resume; finish leaves the
            // in-use marks for the same reason.
            if (r == SENTENCE_PAUSED) {
                status = r;
                return finish();
            }
            status = r;
            if (r == SENTENCE_RETURN_VALUE) {
                // A value returned ends its level as a plain Return does.
                returned = activations - 1;
                endFlag = 1;
            }
            // The end of a level closes it right here, while an error without endFlag stays in
            // status and is unwound on the next turn.
            if (endFlag && !unwind()) return finish();
        }
    }

    int finish() {
        getpen_flag = 0;
        SentenceMemoForget();
        int outcome = status;
        // The recorded error takes precedence over whatever status the closing of the levels left
        // behind.
        if (recorded && recorded != SENTENCE_RETURN_VALUE) {
            outcome = recorded;
            set_force_to_decimal(0);
        }
        if (outcome != SENTENCE_PAUSED) {
            BMCSValUsedFlagAllClear();
            LinkInit38kPort();
            set_force_to_decimal(0);
        }
        if (returned == 0 && !recorded) return 0;
        // Running to the end, Stop and a returned value all count as done without a value at this
        // point; other statuses pass through unchanged.
        if (outcome == 0 || outcome == SENTENCE_STOP || outcome == SENTENCE_RETURN_VALUE) return SENTENCE_DONE;
        return outcome;
    }
};

} // namespace

// Starts a program, or with resume set continues a paused one. A fresh start queues the program as
// a pending call at level 0, so it is opened by the same path as a called one. An error report
// overwrites folder and name with the failing program's, so both need room for 9 bytes.
int SentenceProgram(char* folder, char* name, unsigned char* result, int* errorPosition, int* errorLine, int resume) {
    int position = 0, line = 0;
    if (!errorPosition) errorPosition = &position;
    if (!errorLine) errorLine = &line;
    *errorPosition = *errorLine = 0;
    SentenceSetExeType(2);
    void* holder = SentenceGetAdrsPC();
    if (!holder) return 4;
    SentenceWritePC(nullptr);
    // Statements read in an earlier run are read again: the program may
    // have been edited since.
    SentenceMemoForget();
    Run run{folder, name, result, errorLine, holder};
    if (!resume) {
        SentenceProgInitial();
        run.control.level = 0;
        run.pendingCall = true;
        name9(run.callFolder, folder);
        name9(run.callName, name);
        return run.loop();
    }
    SavedPosition saved{};
    SentenceCtr control{};
    if (const int e = readRecords(kRunWork, &saved, &control)) return e;
    {
        RedrawKeeper keep;
        // Both records are already copied, so they can go; a pause can thus be resumed only once.
        BMCSDeleteVariable(kRunWork, kAdr);
        BMCSDeleteVariable(kRunWork, kCtr);
    }
    unsigned char* data = nullptr;
    uint32_t size = 0, start = 0, end = 0;
    if (const int e = checkedProgram(saved.folder, saved.name, &data, &size, &start, &end)) return e;
    // A statement must stand at the saved offset, so the end of the code is refused, although
    // SentenceRelToAbsAdrs would accept it.
    if (saved.offset < start || saved.offset >= end) return kRunBroken;
    if (const int e = SentenceRelToAbsAdrs(saved.folder, saved.name, holder, saved.offset)) return e;
    SentenceSetActiveFolVar(saved.folder, saved.name);
    run.control = control;
    if (control.level == 0) return run.finish();
    // The saved position is the statement that paused; the run continues with the one after it.
    pastStatement(holder);
    return run.loop();
}
