/*
 * Each command pulls its arguments from the statement through one NameArgs reader, checks that
 * nothing follows them, and only then makes a change, so a malformed statement alters nothing.
 * Where a name needs its folder, completeFolder fills it in, and texts such as a folder name or a
 * type reach the program's variable through storeString. Two error numberings meet here: a
 * main-memory result that is passed on goes through mapped once, while results of the reader,
 * completeFolder and storeString are returned as they come.
 */
#include "apps/program/VariableCommands.h"

#include <cstring>
#include <string>
#include <vector>

#include "apps/program/ProgramState.h"
#include "apps/program/SentenceArgs.h"
#include "apps/program/SentenceLet.h"
#include "apps/program/SentencePC.h"
#include "apps/storage/VariableDispList.h"
#include "cas/kernel/CasHeap.h"
#include "cas/kernel/EntryLine.h"
#include "cas/kernel/FlatTree.h"
#include "cas/kernel/KernelFlatTrees.h"
#include "core/storage/ClibList.h"
#include "core/storage/ClibMarks.h"
#include "core/storage/ClibVariables.h"
#include "core/storage/MCSFolders.h"
#include "core/storage/MCSStore.h"
#include "core/storage/MCSVariables.h"
#include "numbers/obcd.h"

namespace {

constexpr int kMaxNames = 99;
// These are program error numbers. Main-memory codes overlap them with other meanings: 65 here
// stands for an undefined variable, while a main-memory 65 becomes 38 in the table below.
constexpr int kSyntax = 2;
constexpr int kLocked = 47;
constexpr int kReserved = 35;
constexpr int kUndefined = 65;
constexpr int kFolderError = 111;
constexpr int kInvalidPath = 109;
constexpr int kNoMemory = 4;

// Main-memory errors 48 to 95.
constexpr unsigned char kMcsToProgram[48] = {
    65, 24, 47, 32, 64, 47, 104, 104, 104, 104, 104, 104, 104, 104, 104, 35, // 48-63
    111, 38, 66, 91, 104, 59, 47, 47, 67, 64, 104, 104, 104, 104, 104, 35,  // 64-79
    4, 4, 4, 4, 104, 104, 104, 104, 104, 104, 104, 104, 104, 104, 104, 4,    // 80-95
};

// The arguments of one statement, read in order.
class NameArgs {
public:
    explicit NameArgs(void* holder) : holder_(holder) {}

    // The next argument: the reader's error, or 2 when it is missing.
    int next(SentenceTarget& target, int usage) {
        // SentenceIncPC steps over the separator in front of every argument but the first. If the
        // previous argument was the last one, there is nothing to step to and the missing argument
        // is a syntax error.
        if (!first_) {
            if (last()) return kSyntax;
            SentenceIncPC(holder_);
        }
        first_ = false;
        start_ = SentencePCText(holder_);
        if (const int e = SentenceArgNameEval(holder_, &target, &flags_, usage)) return e;
        return flags_ & SENTENCE_ARG_PRESENT ? 0 : kSyntax;
    }
    // The next argument as a folder name. The reader refuses "system" as a
    // path error; each command answers that name with an error of its own.
    int folder(SentenceTarget& target, int systemError) {
        // Error 109 alone does not say which name was refused, so the text between the argument's
        // start and the reader's present position is compared with "system"; other bad paths keep
        // 109.
        const int e = next(target, SENTENCE_USAGE_FOLDER);
        return e == kInvalidPath && isSystem(start_, SentencePCText(holder_)) ? systemError : e;
    }
    // An optional argument: given false when there is none.
    int optional(SentenceTarget& target, int usage, bool& given) {
        given = false;
        if (!first_) {
            if (last()) return 0;
            SentenceIncPC(holder_);
        }
        first_ = false;
        if (const int e = SentenceArgNameEval(holder_, &target, &flags_, usage)) return e;
        given = (flags_ & SENTENCE_ARG_PRESENT) != 0;
        return 0;
    }
    // Nothing may follow the arguments read.
    int end() {
        // Relies on the flags of the argument read before it, so at least one next, folder or
        // optional call must come first. With something left over, the position moves on before
        // error 2 is returned.
        if (last()) return 0;
        SentenceIncPC(holder_);
        return kSyntax;
    }
    bool last() const { return (flags_ & SENTENCE_ARG_LAST) != 0; }

private:
    static bool isSystem(const char* from, const char* to) {
        while (from < to && *from == ' ') ++from;
        while (to > from && to[-1] == ' ') --to;
        return std::string(from, to) == "system";
    }

    void* holder_;
    const char* start_ = nullptr;
    int flags_ = 0;
    bool first_ = true;
};

// Zero is kept apart because ConvMCSErr2ErrWin would answer 104 for it.
int mapped(int error) { return error ? ConvMCSErr2ErrWin(error) : 0; }

// Fills in the folder a name is written to (the active local folder, the
// current folder, or "system" for a system variable).
int completeFolder(SentenceTarget& t) {
    // The result is already a program error, so callers return it without mapped; converting twice
    // would turn a main-memory 48 into 65 and then into 38.
    const int e = ClibSetFolderNameWrite(t.folder, t.name);
    return e && e >= 48 && e <= 95 ? ConvMCSErr2ErrWin(e) : e;
}

// Reads 1 to 99 names of the usage.
int readNames(NameArgs& args, int usage, std::vector<SentenceTarget>& names) {
    // Exactly 99 names are accepted; when another follows, end() gives error 2 before the caller
    // has touched a single variable.
    for (;;) {
        SentenceTarget t{};
        if (const int e = args.next(t, usage)) return e;
        names.push_back(t);
        if (args.last()) return 0;
        if (static_cast<int>(names.size()) == kMaxNames) return args.end();
    }
}

int storeString(const SentenceTarget& target, const char* text) {
    unsigned char* flat = StrToFlatConvert(text);
    if (!flat) return SentenceBreakPending() ? 1 : 4;
    // The flat text is copied and its heap block freed before the assignment, so a failing
    // SentenceLet leaves nothing to release.
    std::vector<unsigned char> copy(flat, flat + alg_get_size_flat(flat));
    do_free(flat);
    return SentenceLet(nullptr, copy.data(), &target, 5);
}

std::string currentFolder() {
    char name[9] = {};
    BMCSGetCurrentFolder(name, nullptr, nullptr);
    return name;
}

// LockFolder and UnlockFolder.
int folderLock(void* holder, int (*change)(const void*)) {
    NameArgs args(holder);
    SentenceTarget folder{};
    if (const int e = args.folder(folder, kFolderError)) return e;
    if (const int e = args.end()) return e;
    return mapped(change(folder.folder));
}

// Lock and Unlock: every name in order, the first failure ends the command.
int nameLock(void* holder, int (*change)(const void*, const void*)) {
    NameArgs args(holder);
    std::vector<SentenceTarget> names;
    if (const int e = readNames(args, SENTENCE_USAGE_VARIABLE, names)) return e;
    // Names handled before the failing one stay changed; nothing is rolled back.
    for (SentenceTarget& t : names) {
        if (const int e = completeFolder(t)) return e;
        if (const int e = change(t.folder, t.name)) return mapped(e);
    }
    return 0;
}

} // namespace

// The table starts at 48, so error 80 reads entry 32 and gives 4. The range test keeps the index
// inside the table.
int ConvMCSErr2ErrWin(int error) {
    if (error < 48 || error > 95) return 104;
    return kMcsToProgram[error - 48];
}

int Com_DelFolder(void* holder) {
    NameArgs args(holder);
    SentenceTarget folder{};
    if (const int e = args.folder(folder, kLocked)) return e;
    if (const int e = args.end()) return e;
    const int e = BMCSDeleteFolder(folder.folder);
    // Main-memory 64, a folder that does not exist, counts as success instead of becoming 111.
    return e == 64 ? 0 : mapped(e);
}

int Com_DelVar(void* holder) {
    NameArgs args(holder);
    std::vector<SentenceTarget> names;
    if (const int e = readNames(args, SENTENCE_USAGE_FUNCTION, names)) return e;
    // Failures below leave the loop with break, not return, because system variables already
    // deleted must still be announced through set_graph_function_changed.
    bool systemGone = false;
    int status = 0;
    for (SentenceTarget& t : names) {
        int e = 0;
        if (t.kind == SENTENCE_TARGET_SYSTEM || t.kind == SENTENCE_TARGET_GRAPH_FUNCTION) {
            // An answer of 1 allows the deletion and 2 means the list is emptied instead; anything
            // else stops the command with 47.
            const int able = SentenceDelAbleSysVarCheck(t.name);
            if (able == 2) {
                // list1 to list6 stay, emptied.
                char system[9] = "system";
                if (const int c = ClibCreateList(system, t.name, 12, 0, MCS_TYPE_REAL)) {
                    status = mapped(c);
                    break;
                }
                continue;
            }
            if (able != 1) {
                status = kLocked;
                break;
            }
            e = BMCSDeleteVariable("system", t.name);
            if (e == 0) systemGone = true;
        } else {
            if (const int c = completeFolder(t)) {
                status = c;
                break;
            }
            e = BMCSDeleteVariable(t.folder, t.name);
        }
        // A 48 is passed over, so an absent variable is no error and the remaining names are still
        // handled.
        if (e && e != 48) {
            status = mapped(e);
            break;
        }
    }
    if (systemGone) set_graph_function_changed(1);
    return status;
}

int Com_GetFolder(void* holder) {
    NameArgs args(holder);
    SentenceTarget result{};
    if (const int e = args.next(result, SENTENCE_USAGE_STORE)) return e;
    if (const int e = args.end()) return e;
    return storeString(result, currentFolder().c_str());
}

int Com_GetType(void* holder) {
    NameArgs args(holder);
    SentenceTarget name{}, result{};
    if (const int e = args.next(name, SENTENCE_USAGE_VARIABLE)) return e;
    if (const int e = args.next(result, SENTENCE_USAGE_STORE)) return e;
    if (const int e = args.end()) return e;
    if (const int e = completeFolder(name)) return e;
    char text[8] = {};
    if (const int e = SetTypeString(name.folder, name.name, text)) return mapped(e);
    return storeString(result, text);
}

int Com_Lock(void* holder) { return nameLock(holder, BMCSVariableLockOn); }
int Com_Unlock(void* holder) { return nameLock(holder, BMCSVariableLockOff); }

int Com_MoveVar(void* holder) {
    NameArgs args(holder);
    SentenceTarget name{}, from{}, to{};
    if (const int e = args.next(name, SENTENCE_USAGE_PARAMETER)) return e;
    if (const int e = args.next(from, SENTENCE_USAGE_FOLDER)) return e;
    if (const int e = args.next(to, SENTENCE_USAGE_FOLDER)) return e;
    if (const int e = args.end()) return e;
    // Naming the same folder twice succeeds at once, without asking main memory whether the
    // variable exists.
    if (std::strcmp(from.folder, to.folder) == 0) return 0;
    return mapped(BMCSMoveVariable(from.folder, name.name, to.folder, name.name));
}

int Com_NewFolder(void* holder) {
    NameArgs args(holder);
    SentenceTarget folder{};
    if (const int e = args.folder(folder, kReserved)) return e;
    if (const int e = args.end()) return e;
    const int e = BMCSCreateFolder(folder.folder, nullptr);
    // A folder that already exists (66) counts as success, except that "main" and "library" answer
    // 35.
    if (e == 66) {
        const bool reserved = std::strcmp(folder.folder, "main") == 0 || std::strcmp(folder.folder, "library") == 0;
        return reserved ? kReserved : 0;
    }
    return mapped(e);
}

int Com_Rename(void* holder) {
    NameArgs args(holder);
    SentenceTarget old{}, renamed{};
    if (const int e = args.next(old, SENTENCE_USAGE_VARIABLE)) return e;
    if (const int e = args.next(renamed, SENTENCE_USAGE_PARAMETER)) return e;
    if (const int e = args.end()) return e;
    if (const int e = completeFolder(old)) return e;
    return mapped(BMCSRenameVariable(old.folder, old.name, renamed.name));
}

int Com_SetFolder(void* holder) {
    NameArgs args(holder);
    SentenceTarget folder{}, result{};
    bool given = false;
    if (const int e = args.folder(folder, kFolderError)) return e;
    if (const int e = args.optional(result, SENTENCE_USAGE_STORE, given)) return e;
    if (const int e = args.end()) return e;
    // Fetched before the switch, since afterwards the current folder is already the new one.
    const std::string former = currentFolder();
    if (std::strcmp(folder.folder, "library") == 0) return kFolderError;
    int e = BMCSSetCurrentFolder(folder.folder, nullptr, nullptr);
    // A folder that does not exist yet (64) is created and the switch is tried once more.
    if (e == 64) {
        e = BMCSCreateFolder(folder.folder, nullptr);
        if (e == 0) e = BMCSSetCurrentFolder(folder.folder, nullptr, nullptr);
    }
    if (e) return mapped(e);
    // The switch has already happened here: if the store fails, its error is returned but the new
    // folder stays current.
    return given ? storeString(result, former.c_str()) : 0;
}

int Com_CopyVar(void* holder) {
    NameArgs args(holder);
    SentenceTarget source{}, target{};
    if (const int e = args.next(source, SENTENCE_USAGE_VARIABLE)) return e;
    if (const int e = args.next(target, SENTENCE_USAGE_VARIABLE)) return e;
    if (const int e = args.end()) return e;
    if (const int e = completeFolder(source)) return e;
    if (const int e = completeFolder(target)) return e;
    // Both folders are filled in first, so one variable written with and without its folder is
    // recognised as the same. Copying it onto itself then succeeds without touching memory.
    if (std::strcmp(source.folder, target.folder) == 0 && std::strcmp(source.name, target.name) == 0) return 0;
    unsigned char type = 0;
    unsigned char* data = nullptr;
    uint32_t size = 0;
    if (BMCSSearchVariable(source.folder, source.name, &type, nullptr, &data, &size) == 0) {
        // A stored real can hold an error value; code 31 is answered as undefined (65) and not
        // copied. The size test keeps memcpy within the data. A source that was not found skips
        // these checks and fails in BMCSCopyVariable.
        if (type == MCS_TYPE_REAL && size >= sizeof(obcd)) {
            obcd value{};
            std::memcpy(&value, data, sizeof value);
            if (Cal_werror_OBC(&value) == 31) return kUndefined;
        }
        // The copy replaces an existing target in place and leaves it as it
        // was when it fails; deleting the target first would lose it then.
        // Growing it in place needs the difference free, which is told here
        // as the shortage of memory it is.
        unsigned char* targetData = nullptr;
        uint32_t targetSize = 0, total = 0, used = 0, free = 0;
        // With a source of 500 bytes, a target of 200 and 250 free, the 300 more that are needed
        // do not fit and the answer is 4. Testing size > targetSize first keeps the unsigned
        // difference from wrapping.
        if (BMCSSearchVariable(target.folder, target.name, nullptr, nullptr, &targetData, &targetSize) == 0 &&
            size > targetSize && BMCSGetCapacity(&total, &used, &free) == 0 && free < size - targetSize)
            return kNoMemory;
    }
    return mapped(BMCSCopyVariable(source.folder, source.name, target.folder, target.name));
}

int Com_LockFolder(void* holder) { return folderLock(holder, ClibFolderLockOn); }
int Com_UnlockFolder(void* holder) { return folderLock(holder, ClibFolderLockOff); }

int Com_Clear_a_z(void* holder) {
    NameArgs args(holder);
    SentenceTarget folder{};
    bool given = false;
    if (const int e = args.optional(folder, SENTENCE_USAGE_FOLDER, given)) return e;
    if (const int e = args.end()) return e;
    std::string where;
    if (!given) {
        where = currentFolder();
    } else {
        if (BMCSSearchFolder(folder.folder, nullptr, nullptr)) return kFolderError;
        where = folder.folder;
    }
    for (const char* letters : {"abcdefghijklmnopqrstuvwxyz", "ABCDEFGHIJKLMNOPQRSTUVWXYZ"}) {
        for (const char* c = letters; *c; ++c) {
            char name[9] = {};
            if (SentenceVarResCheck(c, 1, name)) continue;
            // The result is ignored on purpose of the loop: a letter that is absent or cannot be
            // deleted does not stop the others.
            BMCSDeleteVariable(where.c_str(), name);
        }
    }
    return 0;
}
