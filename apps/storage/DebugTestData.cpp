#include "apps/storage/DebugTestData.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "cas/kernel/ProgramCalls.h"
#include "core/storage/ClibList.h"
#include "core/storage/MCSFolders.h"
#include "core/storage/MCSStore.h"
#include "core/storage/MCSVariables.h"
#include "mathedit/windows/CMNPUPInputType1.h"
#include "numbers/QDStringFunctions.h"
#include "numbers/format/DisplayFormat.h"
#include "runtime/DeviceServices.h"
#include "toolkit/widgets/ErrorWindow.h"
#include "toolkit/widgets/SmartKitWindow.h"

namespace debug_data {

const char* const kValueTexts[DebugTestClass::ValueCount] = {
    "0",      "-987654321.012345678", "12",       "123",       "1234", "12345",
    "123456", "1234567",              "12345678", "123456789", "123",  "456",
};

// A name of folder in a 9-byte buffer, as the table creators want it:
// at most its first 8 bytes.
struct Name9 {
    explicit Name9(const char* text) { std::memcpy(b, text, strnlen(text, sizeof b - 1)); }
    char b[9] = {};
};

} // namespace debug_data

using namespace debug_data;

DebugTestClass::DebugTestClass() {
    DataMake();
    MakeProgDataType();
    FolderFullSet();
    for (const char* folder : {"main", "Folder04"}) MakeVariablelder_a2z(folder);
    MakeMatDataType("Folder03");
    MakeMatDataType1("Folder03");
    MakeMatDataType2("Folder03");
    MakeListDataType("Folder03");
    MakeListDataType1("Folder03");
    MakeListDataType2("Folder03");
    MakeListDataType3("Folder03");
    MakeVariablelder_Use("Folder05");
    ManyValSet("Folder08");
}

int DebugTestClass::Execute() { return ErrorWindow("DebugDataSet", "Data Set End", false); }

int DebugTestClass::DataMake() {
    for (int i = 0; i < ValueCount; ++i) QD_codech_OBC(kValueTexts[i], &values[i]);
    return 0;
}

int DebugTestClass::Real(const char* folder, const char* name, int value) {
    return BMCSCreateVariable(folder, name, 1, sizeof(obcd), &values[value]);
}

int DebugTestClass::MakeProgDataType() {
    static const struct {
        const char* name;
        int kind;
        const char* text;
    } programs[] = {
        {"ProgProg", 0, "P+r+o+g+P+r+o+g"}, {"ProgText", 2, "P+r+o+g+T+e+x+t"}, {"ProgExe", 1, "P+r+o+g+E+x+e"},
        {"FuncFunc", 3, "F+u+n+c+F+u+n+c"}, {"FuncMac", 4, "F+u+n+c+M+a+c+r+o"},
    };
    int errors = 0;
    for (const auto& p : programs)
        errors |= programCallHooks().ClibProgDataSetSP("main", p.name, p.kind, p.text, "a,b,c");
    return errors;
}

int DebugTestClass::FolderFullSet() {
    // Until the folder table is full.
    for (int n = 1;; ++n) {
        char name[20];
        std::snprintf(name, sizeof name, "Folder%02d", n);
        unsigned char number = 0;
        if (const int r = BMCSCreateFolder(name, &number)) return r;
    }
}

int DebugTestClass::MakeVariablelder_a2z(const char* folder) {
    int errors = 0;
    for (char c = 'a'; c <= 'z'; ++c) {
        const char name[2] = {c, 0};
        errors |= Real(folder, name, 1 + (c - 'a') % 9);
    }
    cbcd z{values[10], values[11]};
    errors |= BMCSCreateVariable(folder, "CBCD", 2, sizeof z, &z);
    return errors;
}

int DebugTestClass::Matrix(const char* folder, const char* name, const int* column, int rows, int columns) {
    Name9 f(folder), n(name);
    if (const int r = ClibCreateMatrix(f.b, n.b, sizeof(obcd), (uint32_t)rows, (uint32_t)columns, 1)) return r;
    int errors = 0;
    for (int c = 0; c < columns; ++c)
        for (int r = 0; r < rows; ++r)
            errors |= ClibSetMatData(folder, name, sizeof(obcd), (uint32_t)r, (uint32_t)c, 1, &values[column[r]]);
    return errors;
}

int DebugTestClass::MakeMatDataType(const char* folder) {
    static const int column[15] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 5, 2, 3, 4, 5, 6};
    return Matrix(folder, "MatData", column, 15, 10);
}

int DebugTestClass::MakeMatDataType1(const char* folder) {
    static const int column[3] = {1, 2, 3};
    return Matrix(folder, "MatData1", column, 3, 3);
}

int DebugTestClass::MakeMatDataType2(const char* folder) {
    static const int column[20] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 3, 1, 2, 3, 4, 5, 6, 7, 8, 9, 3};
    return Matrix(folder, "MatData2", column, 20, 1);
}

int DebugTestClass::RealList(const char* folder, const char* name, const int* order, int count) {
    Name9 f(folder), n(name);
    int errors = ClibCreateList(f.b, n.b, sizeof(obcd), (uint32_t)count, 1);
    for (int i = 0; i < count; ++i) errors |= ClibSetListData(folder, name, sizeof(obcd), (uint32_t)i, 1, &values[order[i]]);
    return errors;
}

int DebugTestClass::MakeListDataType(const char* folder) {
    static const int order[5] = {0, 1, 2, 3, 4};
    return RealList(folder, "ListDat1", order, 5);
}

int DebugTestClass::MakeListDataType1(const char* folder) {
    static const int order[5] = {5, 6, 7, 8, 9};
    return RealList(folder, "ListDat2", order, 5);
}

int DebugTestClass::MakeListDataType2(const char* folder) {
    Name9 f(folder), n("ListDat3");
    int errors = ClibCreateList(f.b, n.b, 20, 5, 5);
    for (int i = 0; i < 5; ++i) {
        char text[20] = {};
        std::memset(text, '1' + i, 19);
        errors |= ClibSetListData(folder, "ListDat3", sizeof text, (uint32_t)i, 5, text);
    }
    return errors;
}

int DebugTestClass::MakeListDataType3(const char* folder) {
    static const int order[5] = {5, 6, 7, 8, 9};
    return RealList(folder, "x", order, 5);
}

int DebugTestClass::MakeVariablelder_Use(const char* folder) {
    int errors = 0;
    for (int i = 1; i <= 4; ++i) {
        char name[9];
        std::snprintf(name, sizeof name, "Use%02d", i);
        errors |= Real(folder, name, i);
        errors |= BMCSVariableUsedOn(folder, name);
    }
    for (int i = 0; i < 3; ++i) {
        const char abc[2] = {(char)('a' + i), 0}, def[2] = {(char)('d' + i), 0};
        errors |= Real("Folder06", abc, i + 1);
        errors |= Real("Folder07", def, i + 1);
    }
    return errors;
}

int DebugTestClass::ManyValSet(const char* folder) {
    int errors = 0;
    for (int i = 1; i <= 300; ++i) {
        char hex[8] = {};
        QD_ShortToStringHex(i, hex);
        const std::string name = std::string("Val_") + hex;
        errors |= Real(folder, name.c_str(), 1);
    }
    return errors;
}

MakeOTHR_MEM::MakeOTHR_MEM() {
    static const struct {
        const char* name;
        int type;
        const char* bytes;
    } items[] = {
        {"OA", 32, "1234567890@"},   {"OB", 96, "234567890@1"},   {"Mem1", 78, "1234567890@"},
        {"Mem2", 78, "234567890@1"}, {"Mem3", 78, "34567890@12"},
    };
    char folder[9] = {};
    BMCSGetCurrentFolder(folder, nullptr, nullptr);
    for (const auto& item : items) {
        char data[12] = {};
        std::memcpy(data, item.bytes, 11);
        BMCSCreateVariable(folder, item.name, item.type, sizeof data, data);
    }
    char text[100] = {};
    for (int i = 0; i < 99; ++i) text[i] = (char)('0' + (i + 1) % 10);
    BMCSCreateVariable(folder, "String", 5, sizeof text, text);
}

FullDataSet::FullDataSet() {
    char folder[9] = {};
    BMCSGetCurrentFolder(folder, nullptr, nullptr);
    for (unsigned counter = 0;; ++counter) {
        char hex[8] = {};
        QD_ShortToStringHex((int)(counter & 0xFFFF), hex);
        Name9 f(folder), n((std::string("Full") + hex).c_str());
        // Names repeat after 65536 lists; a list that only replaces another
        // would never fill the memory.
        if (counter > 0xFFFF) break;
        if (ClibCreateList(f.b, n.b, sizeof(obcd), 500, 1) != 0) break;
    }
}

int MakeBigSizeVariable() {
    // Lists hold at most 9999 elements: the first thousand tries fail on
    // the count; from there each try wants less memory.
    for (int count = 10999; count >= 0; --count) {
        Name9 f("main"), n("BigVal");
        if (ClibCreateList(f.b, n.b, 60, (uint32_t)count, 5) == 0) return count;
    }
    return -1;
}

int ShowMCSFreeSize() {
    unsigned char* top = nullptr;
    const std::string text = std::to_string(MCSGetFreeTopAddress(&top)) + " Bytes";
    return ErrorWindow("MCS Free Size", text.c_str(), false);
}

int DebugTimeAdjustment() {
    if (out_DebugTimeAdjustment_1() == 0) ErrorWindow("FileError", "Close Target File", false);
    static const char* const prompts[4] = {"YearHigh", "YearLow", "Month", "Day"};
    unsigned char numbers[4] = {};
    std::string file;
    for (int i = 0; i < 4; ++i) {
        char answer[8] = {};
        unsigned short r;
        {
            SmartKitWindow popup(new CMNPUPInputType1("TimeNow", prompts[i], answer, 2, 0));
            r = popup.DoModal();
        }
        if (r != 1002) return r;
        numbers[i] = (unsigned char)QD_StringToChar(answer);
        file += std::to_string(numbers[i]);
    }
    file += ".txt";
    std::string path = file;
    const int r = out_DebugTimeAdjustment_2(reinterpret_cast<unsigned char*>(path.data()), numbers[0], numbers[1],
                                            numbers[2], numbers[3]);
    if (r != 0) return r;
    return ErrorWindow("FileError", "Close Target File", false);
}

int StackSizeChk(int n) { return ErrorWindow("NowStackSize", std::to_string(n).c_str(), false); }
