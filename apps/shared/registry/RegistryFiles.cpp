// The registry files of the six groups, written from their fixed
// definitions.
#include <initializer_list>

#include "apps/shared/registry/Registry.h"
#include "apps/shared/registry/RegistryGroups.h"

namespace {

using Entries = std::initializer_list<const char*>;

const unsigned char* u(const char* s) { return reinterpret_cast<const unsigned char*>(s); }

// Joins the entries with commas into one content field. It fails before anything is appended when
// they do not fit.
bool line(Registry& r, const char* group, const char* item, Entries entries) {
    unsigned char content[Registry::kLineMax] = {};
    bool first = true;
    for (const char* e : entries) {
        if (!(first ? Registry::MakeLineBufferFirst(content, u(e)) : Registry::MakeLineBuffer(content, u(e))))
            return false;
        first = false;
    }
    return r.MakeLine(u(group), u(item), content);
}

// Entries only refers to its array, so a Line must not be kept after the build call that it was
// written for.
struct Line {
    const char* group;
    const char* item;
    Entries entries;
};

// Stops at the first failure and leaves what was written so far. By then FileOpen has deleted the
// former file, so a false result can mean a file without its closing line or end mark.
bool build(const char* file, std::initializer_list<Line> lines) {
    Registry r(u(file));
    // The null arguments take the name given to the constructor and version word 1.
    if (!r.FileOpen(nullptr, nullptr) || !r.MakeLineControl(u("LINK"), false))
        return false;
    for (const Line& l : lines)
        if (!line(r, l.group, l.item, l.entries))
            return false;
    return r.MakeLineControl(u("LINK"), true) && r.FileClose();
}

} // namespace

bool Resist_SetupMake() {
    // In a quoted entry the doubled backslash is one byte in the file, the one that GetStringCode
    // splits folder and name at.
    return build("Setup", {{"Setup",
                            "Setup",
                            {"\"system\\StupList\"", "\"system\\StupPict\"", "\"system\\StupFLG1\"",
                             "\"system\\StupFLG3\"", "(StupFLG2)", "(shiftK)"}}});
}

// "\xE4\x26~\xE4\x2B" is a range of six codes, but "(f1-f100)" is a single word that goes whole to
// the group's handler. A hex escape must be followed by a quote, a backslash or a character that
// is no hex digit, or the compiler reads on into it.
bool Resist_GraphMake() {
    return build("Graph",
                 {{"Graph",
                   "Graph Sheet 2D",
                   {"(Sheet)", "\xE4\x26~\xE4\x2B", "\xE4\x30", "\xE4\x31", "\xE4\x33", "\xE4\x34", "\xE4\x35",
                    "(f1-f100)", "(Modify)", "(Graph2D)"}},
                  {"Graph", "Graph Sheet 3D", {"(Sheet3D)", "\xE4\x32", "(z1-z100)", "(Graph3D)"}},
                  {"Graph", "Graph Summary", {"(summary)"}},
                  {"Graph", "View Window", {"\xE4\x1A~\xE4\x23", "\xE4\xD0", "(ViewWindow)"}},
                  {"Graph", "View Window 3D", {"\xE4\x10~\xE4\x19", "\xE4\xD7~\xE4\xDB"}},
                  {"Graph", "Factor", {"\xE4\x24", "\xE4\x25"}},
                  {"Graph", "Table", {"\xE4\x2F", "\xE4\x2C", "\xE4\x2D", "\xE4\x2E"}},
                  {"Graph", "Conics Eq", {"\xE4\x5C"}},
                  {"Graph",
                   "Sequence",
                   {"\xE4\x47", "\xE4\x45", "\xE4\x46", "\xE4\x48", "\xE4\x52", "\xE4\x53", "\xE4\x54",
                    "\xE4\x49~\xE4\x51", "(an-cn+2)", "(seq_hist)", "(Sequence)"}}});
}

// The first line carries the group and item "Setup" although it is in this file. AnalizeType acts
// on quoted entries only under that item, so the same two entries under "Stat List" are parsed and
// passed over.
bool Resist_StatMake() {
    return build("Stat", {{"Setup", "Setup", {"\"system\\STATSYS\"", "\"system\\LISTSYS\""}},
                          {"Stat", "Stat List", {"\"system\\STATSYS\"", "\"system\\LISTSYS\"", "\xE4\x5D~\xE4\x62"}},
                          {"Stat", "Stat Result", {"\xE4\x63", "\xE4\x64~\xE4\x75", "(IntrnalCodeS)"}}});
}

bool Resist_SolveMake() { return build("Solve", {{"Solve", "Numeric Solve", {"(NumericSolveData)"}}}); }

// Callers select a line by its item text, compared in full without regard to case, so they must
// pass exactly these spellings.
bool Resist_RuncasMake() {
    return build("Runcas", {{"Runcas", "Ans Memory", {"(ANSMEM)"}},
                            {"Runcas", "Main History", {"(HISTRY)"}},
                            {"Runcas", "eZet", {"(EZE_TEMP)"}},
                            {"Runcas", "Geometry", {"(GEO_TEMP)"}},
                            {"Runcas", "Diff Eq Graph", {"(DEQ_TEMP)"}},
                            {"Runcas", "Clipboad", {"(CLIP)"}},
                            {"Runcas", "Spreadsheet", {"(SS_TEMP)"}},
                            {"Runcas", "Finance", {"(FIN_TEMP)"}},
                            {"Runcas", "Verify", {"(VER_TEMP)"}}});
}

bool Resist_CalcMake() { return build("Calc", {{"Calc", "Random Value", {"(CalRandom)"}}}); }

// These six rebuild their file on every call, whether or not one exists.
bool Resist_CheckMakeSetupFile() { return Resist_SetupMake(); }
bool Resist_CheckMakeGraphFile() { return Resist_GraphMake(); }
bool Resist_CheckMakeStatFile() { return Resist_StatMake(); }
bool Resist_CheckMakeSolveFile() { return Resist_SolveMake(); }
bool Resist_CheckMakeRuncasFile() { return Resist_RuncasMake(); }
bool Resist_CheckMakeCalcFile() { return Resist_CalcMake(); }
