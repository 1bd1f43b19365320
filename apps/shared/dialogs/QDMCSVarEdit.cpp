/*
 * Turns the text of an edit field into a folder and a variable name and checks both against the
 * stored folders and variables. Validate clears the old names, runs the base check, splits the
 * text and then either accepts a name that needs no folder or goes on to CheckParsedPath. The
 * result stays in varName and folderName, which are meant to be read after Validate has returned
 * 0.
 */
#include "apps/shared/dialogs/QDMCSVarEdit.h"

#include <cstring>
#include <string>

#include "apps/shared/MCSNameCheck.h"
#include "apps/shared/dialogs/QDValidatingThing.h"
#include "core/CalculatorCharset.h"
#include "core/storage/ClibFolders.h"
#include "core/storage/MCSFolders.h"
#include "core/storage/MCSVariables.h"
#include "system/Messages.h"
#include "toolkit/widgets/ErrorWindow.h"

namespace {

// The ClibMCSNameChk result on which QDMCSImportEdit takes a name without its folder.
constexpr int kReservedName = 35;

unsigned short VarEditRefuse(const char* text) {
    ErrorWindow(GetLangText(340), text, true);
    return ValidReported;
}

} // namespace

QDMCSVarEdit::QDMCSVarEdit(short width, const char* text, unsigned short id, unsigned short style, short maxLength)
    : QDValidateString(width, text, id, style, maxLength) {
    // An empty start text leaves both names empty; parsing it would fill in the current folder.
    if (text && *text)
        ParseFullPath(QDString(text));
}

void QDMCSVarEdit::ParseFullPath(const QDString& path) {
    const char* s = path.Text();
    const size_t n = std::strlen(s);
    // A second byte of a two-byte character may have the backslash's code.
    size_t at = n;
    // Steps over both bytes of a two-byte character; a lead byte that ends the text counts as one.
    for (size_t i = 0; i < n; i += IsLeadByte(static_cast<unsigned char>(s[i])) && i + 1 < n ? 2 : 1)
        if (s[i] == '\\') {
            at = i;
            break;
        }
    // "main\abc" has its backslash at 4, giving folder "main" and name "abc". Further backslashes
    // stay in the name.
    if (at < n) {
        folderName = QDString(std::string(s, at).c_str());
        varName = QDString(s + at + 1);
        return;
    }
    varName = path;
    // Starts zeroed, so the folder comes out empty if the call writes nothing.
    char current[9] = {};
    BMCSGetCurrentFolder(current, nullptr, nullptr);
    folderName = QDString(current);
}

QDString QDMCSVarEdit::GetFullPath() const {
    if (folderName.IsEmpty())
        return varName;
    QDString path(folderName);
    path += "\\";
    path += varName;
    return path;
}

bool QDMCSVarEdit::IsSystemList() {
    static const char* const kLists[] = {"list1", "list2", "list3", "list4", "list5", "list6"};
    // The comparison is exact, so "List1" does not match. A folder typed before a matching name is
    // dropped.
    for (const char* list : kLists)
        if (std::strcmp(varName.Text(), list) == 0) {
            folderName = QDString("");
            return true;
        }
    return false;
}

bool QDMCSVarEdit::IsViewableType(unsigned char type) {
    return (type >= 1 && type <= 6) || type == 10 || type == 12 || type == 18;
}

unsigned short QDMCSVarEdit::Validate() {
    // Cleared first, so that a refusal before the split leaves no names from an earlier check.
    varName = QDString("");
    folderName = QDString("");
    const QDString text = Text();
    // Tested ahead of the base check, which may put up a message for an empty field.
    if (text.IsEmpty())
        return ValidReported;
    if (const unsigned short r = QDValidateString::Validate())
        return r;
    ParseFullPath(text);
    // System lists must be accepted here, before the folder lookup.
    if (IsSystemList())
        return 0;
    return CheckParsedPath();
}

unsigned short QDMCSVarEdit::CheckParsedPath() {
    // The names are checked before they are used in any lookup.
    if (MCSNameCheck(varName.Text()) || MCSNameCheck(folderName.Text()))
        return ValidReported;
    if (BMCSSearchFolder(folderName.Text(), nullptr, nullptr) != 0)
        return VarEditRefuse("MCS Folder not found.");
    // Must come before the variable search, since a place to store may be a new name.
    if (folderOnly)
        return 0;
    unsigned char type = 0;
    if (BMCSSearchVariable(folderName.Text(), varName.Text(), &type, nullptr, nullptr, nullptr) != 0)
        return VarEditRefuse("MCS Variable not found.");
    if (!IsViewableType(type))
        return VarEditRefuse("Cannot import variable of this type.");
    return 0;
}

unsigned short QDMCSImportEdit::Validate() {
    varName = QDString("");
    folderName = QDString("");
    const QDString text = Text();
    if (text.IsEmpty())
        return ValidReported;
    if (const unsigned short r = QDValidateString::Validate())
        return r;
    ParseFullPath(text);
    // The name check writes a one-character name in its stored form.
    char name[32] = {};
    // The check gets a copy it can rewrite; at most 31 characters are copied, so the zeroed last
    // byte ends the string.
    std::strncpy(name, varName.Text(), sizeof name - 1);
    if (ClibMCSNameChk(name) == kReservedName) {
        varName = QDString(name);
        folderName = QDString("");
        return 0;
    }
    return CheckParsedPath();
}
