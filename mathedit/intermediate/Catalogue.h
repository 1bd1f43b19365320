// The command catalogue: fixed lists of functions, system variables and
// commands with their display forms, the user functions of main memory, the
// catalogue order of names and the pages of up to 7 names.
#pragma once

#include <array>

// Categories of GetCatalogue.
enum : int {
    CAT_FUNCTION = 0,
    CAT_SYSVAR = 1,
    CAT_COMMAND = 2,
    CAT_USER = 3,
    CAT_ALL = 4,
};

// Display kinds: the name, the name and "(", the name and a blank, a blank,
// the name and a blank.
enum : unsigned char {
    CAT_SHOW_NAME = 0,
    CAT_SHOW_CALL = 1,
    CAT_SHOW_BLANK_AFTER = 2,
    CAT_SHOW_BLANKS = 3,
};

constexpr int CATALOGUE_SLOTS = 7;
constexpr int CATALOGUE_SLOT_SIZE = 19;
constexpr int CATALOGUE_PAGE_SIZE = CATALOGUE_SLOTS * CATALOGUE_SLOT_SIZE;
// A user-function list holds 9-byte names ended by an empty one; the
// all-folder list 19-byte records ended by an empty one.
constexpr int CATALOGUE_NAME_SIZE = 9;
constexpr int CATALOGUE_RECORD_SIZE = 19;

struct CatalogueEntry {
    const char* name;
    unsigned char category; // CAT_FUNCTION, CAT_SYSVAR or CAT_COMMAND
    unsigned char kind;     // display kind in the "all" category (commands: also their own)
};

constexpr int CATALOGUE_ALL_COUNT = 702;
constexpr int CATALOGUE_FUNC_COUNT = 215;
constexpr int CATALOGUE_SYS_COUNT = 180;
constexpr int CATALOGUE_COM_COUNT = 307;

extern const std::array<CatalogueEntry, CATALOGUE_ALL_COUNT> CatalogAll;
extern const std::array<const CatalogueEntry*, CATALOGUE_FUNC_COUNT> CatalogFunc;
extern const std::array<const CatalogueEntry*, CATALOGUE_SYS_COUNT> CatalogSys;
extern const std::array<const CatalogueEntry*, CATALOGUE_COM_COUNT> CatalogCom;

// Fills the page (CATALOGUE_PAGE_SIZE bytes: 7 zero-ended slots of 19) for
// the category from *startIndex, or, with a start letter ("A".."Z" or "*"),
// from the first entry that starts with it or a later letter (*startIndex
// gets its index, -1 when none). Returns the number of entries of the
// category. library is the list of CatalogueFirstProcess, allFolders the
// all-folder list (category 3 only); null lists count as empty.
int GetCatalogue(char* page, const char* library, const char* allFolders, int category, int startLetter,
                 int* startIndex);
// The sorted names of the user functions of the folder "library"; null when
// memory is short. Release with CatalogueLastProcess.
char* CatalogueFirstProcess();
void CatalogueLastProcess(char* list);
// Catalogue order of two names: negative, 0 or positive.
int CatalogueInCmp(const char* a, const char* b);
void CatalogueInSort(char* names, int count);
// 0 when the name starts with the letter, -100 when it sorts before it,
// 100 when after.
int CatalogueOneCharCmp(const char* name, int letter);
// Order of a catalogue name and a user-function name in the "all" category.
int CatalogueSpecialCmp(const char* catalogueName, const char* userName);
