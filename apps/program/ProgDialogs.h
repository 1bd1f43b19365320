// The modal dialogs of the program commands: MsgOUT (a message with OK and
// Cancel), MsgIN (a prompt and an entry field whose text is stored into a
// variable or defines a function) and ProgDispNatural (an expression in
// natural display). Each ends its run with 100 + an interpreter error
// number (OK), 101 (Cancel) or 234 (closed by the toolkit).
#pragma once

#include <string>

#include "apps/program/SentenceLet.h"
#include "mathedit/windows/QDDialog.h"

class KitString;
class KitTextBox;
class ScrollableMathWindowQD;

constexpr int PROG_DIALOG_OK = 100;
constexpr int PROG_DIALOG_CANCEL = 101;
constexpr int PROG_DIALOG_CLOSED = 234;

// Input modes of MsgIN.
constexpr int PROG_INPUT_VALUE = 1;
constexpr int PROG_INPUT_STRING = 2;
constexpr int PROG_INPUT_REAL = 3;
constexpr int PROG_INPUT_FUNCTION = 4;

// The function that InputFunc defines.
struct ProgFuncDesc {
    char folder[9] = {};
    char name[9] = {};
    std::string parameters;
};

// What OK does with the entry text: 0 or an error ends the dialog with
// it; stayOpen asks for another entry (the error, when shown, in *shown).
int ProgInputAccept(const char* text, int mode, const SentenceTarget* target, const ProgFuncDesc* function,
                    bool* stayOpen, int* shown);

// The shared placement of the three dialogs on a screen W pixels wide.
KitRect ProgDialogRect();

class MsgOUT : public QDDialog {
public:
    MsgOUT(const char* title, const char* text);
    unsigned short Message(const KitMessage& m) override;
};

class MsgIN : public QDDialog {
public:
    MsgIN(const char* title, const char* prompt, int mode);
    unsigned short Message(const KitMessage& m) override;
    void SetVar(const SentenceTarget* target);
    void SetFunc(const ProgFuncDesc* function);
    KitString* Entry() const { return entry; }

private:
    int mode;
    SentenceTarget target{};
    ProgFuncDesc function;
    KitString* entry = nullptr;
};

class ProgDispNatural : public QDDialog {
public:
    ProgDispNatural(const char* title, const char* expression);
    unsigned short Message(const KitMessage& m) override;

private:
    ScrollableMathWindowQD* math = nullptr;
};

// A message box of the program application (the toolkit's, with the
// style's buttons): the id of the button that ended it (1002 OK, 1006
// Yes, 1007 No, 1003 Cancel).
int ProgMessageBox(const char* title, const char* text, unsigned short style);

// A one-line text asked for in the common input popup: 0 with the text,
// 1 when cancelled.
int ProgAskText(const char* title, const char* prompt, std::string* out);

// Tests stand in for the user: kind 1 MsgOUT, 2 MsgIN, 3 ProgDispNatural,
// 4 a message box, 5 the one-line input popup. The answer is 0 OK (with
// *entry the text typed into MsgIN or the popup), 1 Cancel, 2 the toolkit's
// close (for a message box: No). MsgIN asks again while its entry keeps it
// open. A message box answers OK 1002 or, with a Yes button, 1006 for 0,
// 1003 for 1 and 1007 for 2.
struct ProgDialogHooks {
    int (*answer)(int kind, const std::string& title, const std::string& text, std::string* entry) = nullptr;
};
ProgDialogHooks& progDialogHooks();

// Runs a dialog modally: the command's result (0 or an error, 1 for
// Cancel, 134 when the dialog was closed).
int ProgRunMsgOUT(const char* title, const char* text);
int ProgRunDispNatural(const char* title, const char* expression);
int ProgRunMsgIN(const char* title, const char* prompt, int mode, const SentenceTarget* target,
                 const ProgFuncDesc* function);
