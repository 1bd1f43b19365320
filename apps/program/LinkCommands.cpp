/*
 * Checks the variable named by a link command, prepares it and then reports that communication
 * failed. The transfer commands all run through linkCommand, where a LinkKind selects the error
 * numbers, the folder search and the side effects. An argument error therefore takes precedence
 * over the communication error. The two port commands go through setPort instead, which can
 * succeed.
 */
#include "apps/program/LinkCommands.h"

#include <cstring>

#include "apps/program/SentenceArgs.h"
#include "apps/program/SentenceLet.h"
#include "core/storage/ClibVariables.h"
#include "core/storage/MCSData.h"
#include "core/storage/MCSFolders.h"
#include "core/storage/MCSStore.h"
#include "core/storage/MCSVariables.h"
#include "numbers/obcd.h"
#include "system/OsHooks.h"

namespace {

enum class LinkKind { Send, Receive, SendVar };

constexpr int kIncorrectArgument = 8;
constexpr int kCommunicationFailure = 10;
constexpr int kWrongArgumentType = 43;
constexpr int kLocked = 47;
constexpr int kInvalidDataType = 32;
constexpr int kInsufficientMemory = 4;
constexpr int kUnassignedLocal = 31;

// list1 to list6 as system variables (codes 0xE45D to 0xE462).
bool isListOneToSix(const SentenceTarget& t) {
    // The codes run in order, so E4 5F is list3. The unsigned casts are needed for the comparison
    // with 0xE4.
    const auto a = static_cast<unsigned char>(t.name[0]), b = static_cast<unsigned char>(t.name[1]);
    return a == 0xE4 && b >= 0x5D && b <= 0x62;
}

// A declared but never assigned local (a real holding error 31) is sent
// as 0.
void zeroUnassignedLocal(const SentenceTarget& t) {
    // Variables outside the local folders are never altered.
    if (!LinkLocalFolderCheck(t.folder))
        return;
    unsigned char type = 0;
    unsigned char* data = nullptr;
    uint32_t size = 0;
    // The type and the exact size are checked before the bytes are copied as one number, so lists,
    // strings and other data are left alone.
    if (BMCSSearchVariable(t.folder, t.name, &type, nullptr, &data, &size) != 0 || type != MCS_TYPE_REAL ||
        size != sizeof(obcd) || !data)
        return;
    obcd value;
    std::memcpy(&value, data, sizeof value);
    if (Cal_werror_OBC(&value) != kUnassignedLocal)
        return;
    Cal_setn_OBC(0, &value);
    // Replaces the value in place at offset 0 with the same size. The local keeps this 0 after the
    // command has returned its error.
    BMCSOverWriteData(t.folder, t.name, 0, sizeof value, &value);
}

int linkCommand(void* holder, LinkKind kind) {
    SentenceTarget target;
    int flags = 0;
    if (const int e = SentenceArgNameEval(holder, &target, &flags, SENTENCE_USAGE_INDEXED))
        return e;
    if (!(flags & SENTENCE_ARG_PRESENT) || !target.name[0])
        return kIncorrectArgument;
    switch (target.kind) {
    case SENTENCE_TARGET_PLAIN:
        break;
    case SENTENCE_TARGET_SYSTEM:
        // Of the system variables only list1 to list6 pass, for every kind of command. Their
        // folder is filled in here, so the search below is skipped.
        if (!isListOneToSix(target))
            return kWrongArgumentType;
        std::strcpy(target.folder, "system");
        break;
    case SENTENCE_TARGET_GRAPH_FUNCTION:
        // A graph function is the wrong type to send and locked against receiving; only SendVar
        // goes on with it.
        if (kind == LinkKind::Send)
            return kWrongArgumentType;
        if (kind == LinkKind::Receive)
            return kLocked;
        break;
    case SENTENCE_TARGET_ELEMENT:
    case SENTENCE_TARGET_MATRIX_ELEMENT:
        return kInvalidDataType;
    default:
        return kind == LinkKind::Send ? kWrongArgumentType : kIncorrectArgument;
    }
    if (!target.folder[0]) {
        // Receiving would write the variable, so it uses the write search, while sending uses the
        // read search. If the search fails the current folder is taken, and 4 is returned only
        // when that fails too.
        const int found = kind == LinkKind::Receive ? ClibSetFolderNameWrite(target.folder, target.name)
                                                    : ClibSetFolderNameRead(target.folder, target.name);
        if (found != 0 && BMCSGetCurrentFolder(target.folder, nullptr, nullptr) != 0)
            return kInsufficientMemory;
    }
    // Send clears this work variable even though no transfer follows.
    if (kind == LinkKind::Send)
        BMCSDeleteVariable("@APLWORK", "com_temp");
    if (kind == LinkKind::SendVar)
        zeroUnassignedLocal(target);
    return kCommunicationFailure;
}

int setPort(void* holder, int value) {
    const char* text = nullptr;
    int length = 0, flags = 0;
    // The argument text is read but not used; an error in reading it leaves the port flag
    // unchanged.
    if (const int e = SentenceStrGet(holder, &text, &length, &flags))
        return e;
    QD_Clib_COMM38KFlagInfo(value);
    return 0;
}

} // namespace

int Com_Send(void* holder) { return linkCommand(holder, LinkKind::Send); }
int Com_Send38k(void* holder) { return linkCommand(holder, LinkKind::Send); }
int Com_Receive(void* holder) { return linkCommand(holder, LinkKind::Receive); }
int Com_Receive38k(void* holder) { return linkCommand(holder, LinkKind::Receive); }
// Shares the Receive rules, so a graph function gives 47 here as well.
int Com_GetVar(void* holder) { return linkCommand(holder, LinkKind::Receive); }
int Com_SendVar(void* holder) { return linkCommand(holder, LinkKind::SendVar); }
int Com_OpenComPort38k(void* holder) { return setPort(holder, 1); }
int Com_CloseComPort38k(void* holder) { return setPort(holder, 0); }

// Compares a prefix only, so a longer name such as "@LOCAL2" counts too. Null gives 0.
int LinkLocalFolderCheck(const char* name) { return name && std::strncmp(name, "@LOCAL", 6) == 0 ? 1 : 0; }
