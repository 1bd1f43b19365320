// The system data registry: per application group, a registry file in
// "@REV3" (data type 85) lists in text which main-memory variables make up
// the group's system data. The registry builds these files, reads their
// lines back and interprets each definition to create, reset, measure or
// mark the variables it names.
//
// File data: a 4-byte version word, lines of calculator text each padded
// with NULs to a multiple of 4 bytes, and four 0xFF bytes. A definition line
// is "group TAB item TAB content"; a control line "<name>" or "</name>"
// opens or closes a section. Every read is bounded by the variable's size:
// registry files arrive with whole-state files from outside.
#pragma once

#include <cstdint>

// The folder of the registry files and the folder of the system data.
inline constexpr char kRegistryFileFolder[] = "@REV3";
inline constexpr char kRegistrySystemFolder[] = "system";

struct moduleversion {
    unsigned char major = 0;
    unsigned char minor = 0;
    unsigned char reserved[2] = {0, 0};
};

// Group numbers of the definition lines' group field.
enum RegistryGroup {
    kRegistryGroupNone = 0,
    kRegistryGroupGraph = 1,
    kRegistryGroupStat = 2,
    kRegistryGroupRuncas = 3,
    kRegistryGroupSolve = 4,
    kRegistryGroupCalc = 5,
    kRegistryGroupSetup = 6,
};

// Operations of AnalizeType.
enum RegistryOperation { kRegistryInitialize = 1, kRegistrySize = 2, kRegistryLink = 3 };

class Registry {
public:
    static constexpr int kNameMax = 8;
    static constexpr int kLineMax = 256;
    static constexpr int kFileLimit = 300;

    Registry();
    // Keeps the name only when it has 1 to 8 bytes.
    explicit Registry(const unsigned char* name);
    ~Registry();
    Registry(const Registry&) = delete;
    Registry& operator=(const Registry&) = delete;

    void Init();
    void DelMem();

    // ---- building ----
    // Deletes and recreates the file with the version word (1 without one).
    bool FileOpen(const unsigned char* name, const moduleversion* version);
    bool MakeLineControl(const unsigned char* name, bool close);
    bool MakeLine(const unsigned char* group, const unsigned char* item, const unsigned char* content);
    static bool MakeLineBufferFirst(unsigned char* buffer, const unsigned char* text);
    static bool MakeLineBuffer(unsigned char* buffer, const unsigned char* text);
    bool FileClose();

    // ---- reading (positions are offsets into the file's data) ----
    // One line into out (at most max - 1 bytes, two-byte characters whole);
    // the offset where the next line starts. At 0xFF (or the data's end)
    // out gets 0xFF and the offset stays.
    static uint32_t GetLine(unsigned char* out, short max, const unsigned char* data, uint32_t from,
                            uint32_t end);
    // From from (the text's start when 0) reads lines up to a control
    // line: its name, the lines read (the control line included) and the
    // offset after it; 0 when none.
    uint32_t SearchCommand(unsigned char* name, uint32_t from, short* count);
    uint32_t SearchCommand(unsigned char* name, uint32_t from);
    // Lines from the one after the opening control line of name up to and
    // including its closing line; 0 when either is missing.
    int GetItemNumName(const unsigned char* name, uint32_t* first);
    int GetItemNumLINK();
    // Splits a NUL-ended line into group, item and content.
    const unsigned char* AnalizeLine(const unsigned char* line);
    // The k-th line after the opening "LINK" line; false when the section
    // is shorter, true without copying for k < 1.
    bool GetLineLink(unsigned char* out, short max, int k);
    bool SetFileName(const unsigned char* name);
    bool GetVersion(moduleversion* version);
    bool CheckFile();

    const unsigned char* Group() const { return group; }
    const unsigned char* Item() const { return item; }
    const unsigned char* Content() const { return content; }
    const unsigned char* FileName() const { return fileName; }

    // ---- content scanners ----
    // Reads a code (unless read is true) and answers what follows: 0 ","
    // and 1 "~" (both skipped), 2 the end, 3 another character, 4 or 5 when
    // the code read was a double quote or "(".
    static int GetICode(unsigned short* code, const unsigned char** cursor, bool read);
    // A file entry after its opening quote: folder up to "\", name up to
    // the closing quote, each 1 to 8 bytes (9-byte buffers).
    static bool GetStringCode(const unsigned char** cursor, unsigned char* folder, unsigned char* name);
    // A special entry's word after "(" up to ")", at most max - 1 bytes.
    static bool GetTokubetuCode(const unsigned char** cursor, unsigned char* word, int max);

    // ---- operations ----
    static int GetGroup(const unsigned char* name);
    int Initialize(const unsigned char* item);
    unsigned GetDataSize(const unsigned char* item);
    bool AnalizeType(int operation, int groupNumber, const unsigned char* itemName, const unsigned char* text,
                     unsigned* size);
    bool InitType(int groupNumber, const unsigned char* itemName, const unsigned char* text);
    bool InitType(const unsigned char* groupName, const unsigned char* itemName, const unsigned char* text);
    bool LineInitialize(const unsigned char* line);
    unsigned SizeType(int groupNumber, const unsigned char* itemName, const unsigned char* text);
    unsigned SizeType(const unsigned char* groupName, const unsigned char* itemName, const unsigned char* text);
    unsigned LineSize(const unsigned char* line);
    static unsigned SizeCode(unsigned short code);
    static unsigned SizeFile(const void* folder, const void* name);
    // Marks the variables of every line whose item matches (the link
    // operation); answers the number of registry files.
    int Link(const unsigned char* item);

private:
    // The file's data and size in main memory, looked up afresh: group
    // initialisers move main memory between two reads.
    bool fileData(const unsigned char** data, uint32_t* size) const;
    bool appendLine(const unsigned char* text, uint32_t length, uint32_t padded);
    int walk(int operation, const unsigned char* item, unsigned* size);
    static unsigned char* copyField(const unsigned char* from, uint32_t length);

    unsigned char fileName[kNameMax + 1] = {};
    unsigned char* group = nullptr;
    unsigned char* item = nullptr;
    unsigned char* content = nullptr;
};

// The name of a one- or two-byte code followed by NUL (3-byte buffer).
void RegistryCodeName(unsigned short code, unsigned char* name);
// Case-insensitive comparison of two NUL-ended texts.
bool RegistryNameEquals(const unsigned char* a, const char* b);
