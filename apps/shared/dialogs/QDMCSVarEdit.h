// The dialog field that names a main-memory variable, with or without its
// folder ("folder\name"): it splits what was typed into folder and name and,
// when the dialog asks, checks that the path names a variable that can be
// shown.
#pragma once

#include "apps/shared/dialogs/QDValidateString.h"
#include "core/QDString.h"

class QDMCSVarEdit : public QDValidateString {
public:
    QDMCSVarEdit(short width, const char* text, unsigned short id, unsigned short style, short maxLength);

    // 0 for a usable path; 134 after a message saying what is wrong (an
    // empty field gives 134 without one).
    unsigned short Validate() override;

    // Splits at the first backslash; without one the whole text is the name
    // in the current folder.
    void ParseFullPath(const QDString& path);
    // "folder\name", or the name alone without a folder.
    QDString GetFullPath() const;
    // The six system lists live in no folder: for them the folder is
    // emptied and the answer is true.
    bool IsSystemList();
    static bool IsViewableType(unsigned char type);

    QDString varName;
    QDString folderName;
    // Set: the folder must exist, the variable need not (a place to store).
    bool folderOnly = false;

protected:
    // The checks after the split: names, folder, variable and its type.
    unsigned short CheckParsedPath();
};

// The path of a variable to import: a reserved name (a system variable such
// as list1 or a one-character variable) is taken without a folder.
class QDMCSImportEdit : public QDMCSVarEdit {
public:
    using QDMCSVarEdit::QDMCSVarEdit;
    unsigned short Validate() override;
};
