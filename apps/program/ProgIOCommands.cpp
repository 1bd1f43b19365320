/*
 * Runs the input and output commands of a program: each Com_ function reads its arguments from the
 * sentence holder, checks them and passes plain values to a ProgCom_ function. PioArgs does the
 * reading and carries the flags of the last argument, which tell whether another one follows.
 * Methods return 0 or an error code, and callers stop at the first error. Most commands finish
 * with end() before they act, so a surplus argument prevents the output or dialog; the key and pen
 * commands act first and check afterwards.
 */
#include "apps/program/ProgIOCommands.h"

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "apps/program/GraphComDraw.h"
#include "apps/program/ProgComGlue.h"
#include "apps/program/ProgDialogs.h"
#include "apps/program/ProgramState.h"
#include "apps/program/SentenceArgs.h"
#include "apps/program/SentenceEval.h"
#include "apps/program/SentenceLet.h"
#include "apps/program/SentenceMain.h"
#include "apps/program/SentencePC.h"
#include "apps/program/SentenceProgram.h"
#include "apps/program/SentenceUserFunc.h"
#include "core/storage/ClibVariables.h"
#include "mathedit/intermediate/InterMediateBlock.h"
#include "mathedit/intermediate/InterMediateChars.h"
#include "mathedit/intermediate/InterMediateConvert.h"
#include "numbers/CalIntegerConversions.h"
#include "numbers/CalRounding.h"

namespace {

// Arguments read in order; the holder stands on the comma or delimiter
// after the last one read.
class PioArgs {
public:
    explicit PioArgs(void* h) : holder(h), result(SENTENCE_RESULT_SIZE, 0) {}

    // False before the first argument has been read, whatever the text holds, so it can only
    // answer for the second argument onwards.
    bool more() const { return !first && !(flags & SENTENCE_ARG_LAST); }
    // Steps over the comma before every argument but the first.
    void step() {
        if (!first) SentenceIncPC(holder);
        first = false;
    }
    // A value in mode 2 turned into its display text; strings unquoted.
    int display(std::string& out, int* typeOut = nullptr) {
        step();
        cbcd v{};
        int type = 0;
        // Arguments must be read strictly in order, because each evaluation moves the holder and
        // overwrites both result and flags.
        if (const int e = SentenceArgInEval(holder, &v, result.data(), &type, &flags, 2)) return e;
        if (!(flags & SENTENCE_ARG_PRESENT)) return 2;
        // These two types are converted to the flat form and then displayed as type 18. The caller
        // is given the type from before the conversion, which Com_Print needs to choose its style.
        if (type == 1 || type == 2) {
            if (const int e = SentenceFlatTreeConvert(&v, result.data(), type)) return e;
            if (typeOut) *typeOut = type;
            type = 18;
        } else if (typeOut) {
            *typeOut = type;
        }
        lastType = type;
        char* text = SentenceFlatToDispData(result.data(), type, 1);
        // No text means either that the user broke off (1) or that the conversion failed (4). A
        // returned text belongs to this method, which copies and frees it.
        if (!text) return SentenceBreakPending() ? 1 : 4;
        out = text;
        std::free(text);
        return 0;
    }
    // A string argument's text (32 for another type).
    int string(std::string& out) {
        int type = 0;
        if (const int e = display(out, &type)) return e;
        // The text has already been stored in out when 32 is returned, so callers must go by the
        // result.
        return type == 5 ? 0 : 32;
    }
    // A coordinate: a real truncated to a whole number, at least 1.
    int coordinate(int& out) {
        step();
        cbcd v{};
        int type = 0;
        if (const int e = SentenceArgInEval(holder, &v, result.data(), &type, &flags, 1)) return e;
        if (!(flags & SENTENCE_ARG_PRESENT)) return 2;
        if (type != 1) return 32;
        // Truncation comes before the range test: 3.7 becomes 3 and is accepted, while 0.9 becomes
        // 0 and gives 8.
        obcd whole = v.re;
        Cal_int_OBC(&whole);
        int32_t n = 0;
        if (const int e = Cal_tolong_OBC(&whole, &n)) return e;
        if (n <= 0) return 8;
        out = n;
        return 0;
    }
    // An optional colour word: exactly one of the seven, else 8.
    int colour(uint16_t& out) {
        // Without a further argument the caller's colour stays as it was, so callers set their
        // default beforehand.
        if (!more()) return 0;
        step();
        const char* text = nullptr;
        int length = 0;
        SentenceStrGet(holder, &text, &length, &flags);
        return GetColorFromCommand2(text, length, &out) ? 8 : 0;
    }
    int name(SentenceTarget& target, int usage) {
        step();
        if (const int e = SentenceArgNameEvalEx(holder, &target, &flags, usage, nullptr)) return e;
        return flags & SENTENCE_ARG_PRESENT ? 0 : 2;
    }
    // No further argument may follow.
    int end() {
        // On a surplus argument the holder is moved past the comma before the error is returned.
        if (!more()) return 0;
        SentenceIncPC(holder);
        return 8;
    }
    int storeReal(const SentenceTarget& target, int n) {
        cbcd v{};
        Cal_longto_OBC(n, &v.re);
        return SentenceLet(&v, nullptr, &target, 1);
    }
    // Marks the first argument as read (for commands that read it by hand).
    void started(int f) {
        first = false;
        flags = f;
    }

    void* holder;
    std::vector<unsigned char> result;
    int flags = 0;
    int lastType = 0;
    bool first = true;
};

// The prompt and title after the first argument of Input, InputStr and
// InputFunc.
int pioPromptAndTitle(PioArgs& a, std::string& prompt, std::string& title, bool& hasPrompt) {
    // Kept apart from the text so that an explicit empty prompt is respected and not replaced by
    // the default one. A title can only follow a prompt.
    hasPrompt = false;
    if (a.more()) {
        if (const int e = a.string(prompt)) return e;
        hasPrompt = true;
        if (a.more())
            if (const int e = a.string(title)) return e;
    }
    return a.end();
}

int pioInput(void* holder, bool str) {
    PioArgs a(holder);
    SentenceTarget target{};
    if (const int e = a.name(target, SENTENCE_USAGE_STORE)) return e;
    std::string prompt, title;
    bool hasPrompt = false;
    if (const int e = pioPromptAndTitle(a, prompt, title, hasPrompt)) return e;
    const bool system = target.kind >= SENTENCE_TARGET_SYSTEM && target.kind <= SENTENCE_TARGET_SYSTEM_2D;
    if (!hasPrompt) {
        if (system) {
            std::vector<char> text(64, 0);
            int length = 0;
            char code[3] = {target.name[0], target.name[1], 0};
            // If the conversion fails the prompt stays empty, and the user sees just "?".
            if (InterMediate_ConvertReverse(code, text.data(), &length, 64) == 0) prompt.assign(text.data());
        } else {
            // Nine zeroed bytes with eight copied leave a terminating NUL even after a name of
            // full length.
            char folder[9] = {}, name[9] = {};
            std::memcpy(folder, target.folder, 8);
            std::memcpy(name, target.name, 8);
            if (!folder[0]) ClibSetFolderNameWrite(folder, name);
            char text[20] = {};
            SentenceFolderWithVar(folder, name, text);
            prompt = text;
        }
        // Added to default prompts only; a prompt from the program is shown as written.
        prompt += "?";
    }
    int mode = PROG_INPUT_VALUE;
    if (str) {
        mode = PROG_INPUT_STRING;
    } else if (system) {
        // The first byte is the high one. Going through unsigned char matters where char is
        // signed: a byte such as 0xE9 would otherwise be extended with ones and spoil the code.
        const unsigned short code = static_cast<unsigned short>(static_cast<unsigned char>(target.name[0]) << 8 |
                                                                static_cast<unsigned char>(target.name[1]));
        if (SentenceDataTypeSysVarCheck(code) == 1) mode = PROG_INPUT_REAL;
    }
    return ProgCom_input(title.c_str(), prompt.c_str(), &target, mode);
}

} // namespace

int GetColorFromCommand2(const char* text, int length, uint16_t* colour) {
    // Tested first, so that the bytes are read only when there are exactly two. The results 1 to 3
    // tell the causes apart, but PioArgs::colour turns them all into 8.
    if (length != 2 || !text) return 3;
    if (static_cast<unsigned char>(text[0]) != 0xE9) return 2;
    // The graph commands' colours for the same words.
    const int c = GetColorFromCommand(text, length);
    if (c < 0) return 1;
    if (colour) *colour = static_cast<uint16_t>(c);
    return 0;
}

int Com_Print(void* holder) {
    PioArgs a(holder);
    std::string text;
    int type = 0;
    if (const int e = a.display(text, &type)) return e;
    // Types 1, 2 and 5 (a string) use style 1, the rest style 2.
    const int style = type == 1 || type == 2 || type == 5 ? 1 : 2;
    uint16_t colour = 0;
    if (const int e = a.colour(colour)) return e;
    if (const int e = a.end()) return e;
    return ProgCom_Print(text.c_str(), style, colour);
}

int Com_Locate(void* holder) {
    PioArgs a(holder);
    int x = 0, y = 0;
    if (const int e = a.coordinate(x)) return e;
    if (!a.more()) return 2;
    if (const int e = a.coordinate(y)) return e;
    if (!a.more()) return 2;
    std::string text;
    if (const int e = a.display(text)) return e;
    uint16_t colour = 0;
    if (const int e = a.colour(colour)) return e;
    if (const int e = a.end()) return e;
    // Cut once 98 bytes are reached, keeping a two-byte character whole.
    size_t n = 0;
    // A two-byte character starting at offset 97 is kept, so up to 99 bytes can remain. A lead
    // byte at the very end counts as one, so n never exceeds the size and resize cannot lengthen
    // the text.
    while (n < text.size() && n < static_cast<size_t>(PROG_LOCATE_MAX))
        n += InterMediate_2Byte(text.c_str() + n) && n + 1 < text.size() ? 2 : 1;
    text.resize(n);
    return ProgCom_Locate(x, y, text.c_str(), colour);
}

int Com_ClrText(void* holder) {
    // The result is saved because Com_DAMMY handles the holder whether or not the command
    // succeeded.
    const int e = ProgCom_ClrText();
    Com_DAMMY(holder);
    return e;
}

int Com_DispText(void* holder) {
    const int e = ProgCom_DispText();
    Com_DAMMY(holder);
    return e;
}

int Com_Message(void* holder) {
    PioArgs a(holder);
    std::string text, title;
    // The message has to be a string, while Com_PrintNatural displays other values too.
    if (const int e = a.string(text)) return e;
    if (a.more())
        if (const int e = a.string(title)) return e;
    if (const int e = a.end()) return e;
    return ProgCom_Msg(title.c_str(), text.c_str());
}

int Com_PrintNatural(void* holder) {
    PioArgs a(holder);
    std::string text, title;
    if (const int e = a.display(text)) return e;
    if (a.more())
        if (const int e = a.string(title)) return e;
    if (const int e = a.end()) return e;
    return ProgCom_PrintN(title.c_str(), text.c_str());
}

int Com_Input(void* holder) { return pioInput(holder, false); }

int Com_InputStr(void* holder) { return pioInput(holder, true); }

int Com_InputFunc(void* holder) {
    // The function heading is scanned by hand because it is a name with a parameter list, not a
    // value to evaluate.
    const char* text = SentencePCText(holder);
    SentenceTarget target{};
    const char* open = nullptr;
    int parenthesis = 0;
    if (const int e = SentenceFuncNameGet(text, &target, &open, &parenthesis)) return e;
    ProgFuncDesc function;
    std::memcpy(function.folder, target.folder, 8);
    std::memcpy(function.name, target.name, 8);
    if (!function.folder[0])
        if (const int e = ClibSetFolderNameWrite(function.folder, function.name)) return SentenceMCSErrConv(e);
    const char* p = open + 1;
    while (*p != ')') {
        if (SentenceDelimCodeCheck(p, 0) != SENTENCE_DELIM_NONE) return 8;
        // Two-byte characters are skipped whole, so a second byte equal to ")" does not end the
        // list. The test of p[1] keeps the scan from jumping over the terminating NUL.
        p += InterMediate_2Byte(p) && p[1] ? 2 : 1;
    }
    // Takes what lies between the parentheses: for "f(x,y)" the parameters are "x,y".
    function.parameters.assign(open + 1, p);
    for (++p; *p == ' '; ++p) {
    }
    const bool comma = *p == ',';
    if (!comma && SentenceDelimCodeCheck(p, 0) == SENTENCE_DELIM_NONE) return 2;
    // Brings the holder to the comma or delimiter, where PioArgs expects it. Without a comma the
    // LAST flag makes more() false, and the default prompt is used.
    SentenceIncNPC(holder, static_cast<int>(p - text));
    PioArgs a(holder);
    a.started(comma ? SENTENCE_ARG_PRESENT : SENTENCE_ARG_PRESENT | SENTENCE_ARG_LAST);
    std::string prompt, title;
    bool hasPrompt = false;
    if (const int e = pioPromptAndTitle(a, prompt, title, hasPrompt)) return e;
    if (!hasPrompt) prompt = std::string(function.name) + "?";
    return ProgCom_Finput(title.c_str(), prompt.c_str(), &function);
}

int Com_Getkey(void* holder) {
    // The key is read before the argument is looked at.
    int code = 0;
    if (const int e = ProgCom_GetKey(&code)) return e;
    PioArgs a(holder);
    SentenceTarget target{};
    if (const int e = a.name(target, SENTENCE_USAGE_VARIABLE)) return e;
    // The variable is set before end() looks for a surplus argument, so it keeps the key code even
    // when 8 is returned.
    if (const int e = a.storeReal(target, code)) return e;
    return a.end();
}

int Com_GetPen(void* holder) {
    int x = 0, y = 0;
    if (const int e = ProgCom_GetPen(&x, &y)) return e;
    PioArgs a(holder);
    SentenceTarget target{};
    if (const int e = a.name(target, SENTENCE_USAGE_VARIABLE)) return e;
    if (const int e = a.storeReal(target, x)) return e;
    // The second variable is optional; with only one, y is dropped. x is stored before the second
    // name is read, so an error there leaves the first variable changed.
    if (a.more()) {
        if (const int e = a.name(target, SENTENCE_USAGE_VARIABLE)) return e;
        if (const int e = a.storeReal(target, y)) return e;
    }
    return a.end();
}
