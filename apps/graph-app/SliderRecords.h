// The settings of the variable sliders, kept in main memory so that they
// outlive the slider window and are shared by the graph, conics, geometry
// and picture-plot applications: one 64-byte record per slider and one
// 12-byte record for the window's place, all of type 78 in "system". Also
// how slider-able names are taken from graph expressions, and which
// application window is showing.
#pragma once

#include <cstdint>

#include "core/QDString.h"
#include "numbers/obcd.h"

struct _GRAPHTYPE;

// A slider's record as the program holds it: the five 16-bit words (the
// exponent words of the four reals and the colour) in host order. In main
// memory they are big-endian.
struct SLIDER_DATA {
    char name[9] = {};
    unsigned char reserved[3] = {};
    obcd value{};
    obcd min{};
    obcd max{};
    obcd step{};
    uint16_t color = 0;
    uint16_t reserved2 = 0;
};
static_assert(sizeof(SLIDER_DATA) == 64);

// Where the slider window last stood; left == right means no place kept.
struct SLIDER_INFO {
    int16_t left = 0;
    int16_t top = 0;
    int16_t right = 0;
    int16_t bottom = 0;
    uint8_t open = 0;
    uint8_t reserved[3] = {};
};
static_assert(sizeof(SLIDER_INFO) == 12);

constexpr int kSliderRecordType = 78;

// Slider kinds: what the window drives.
enum : unsigned short {
    SliderKindGraph = 0,
    SliderKindConics = 1,
    SliderKindAngle = 2,
    SliderKindSuppAngle = 3,
    SliderKindLength = 4,
    SliderKindRadius = 5,
};
inline bool IsGeometrySliderKind(int kind) { return kind >= SliderKindAngle && kind <= SliderKindRadius; }

// Colour of every geometry slider, and of a variable shared by drawn items.
constexpr uint16_t kSharedSliderColor = 0xFDEF;

// Module types the slider code asks the frame about.
enum : unsigned char {
    ModuleGraphWindow = 204,
    ModuleGeometryWindow = 206,
    ModuleConicsEditor = 211,
    ModulePicturePlotGraph = 243,
};
// The graph id of the conics graph.
constexpr int kConicsGraphId = 3001;

// "SLD_GRA1".."SLD_GRA3" and "SLD_GEO1".."SLD_GEO4" (slot from 1).
void SliderGraphRecordName(int slot, char out[9]);
void SliderGeometryRecordName(int slot, char out[9]);
extern const char kSliderScratchRecord[];  // "SLD_GRAS"
extern const char kSliderInfoRecord[];     // "SLD_INFO"

// Byte order of the five (four) words, in place.
void SwapSliderData(SLIDER_DATA& record);
void SwapSliderInfo(SLIDER_INFO& info);

// Angle records ("SLD_GEO1", "SLD_GEO2") keep min, max and step in degrees,
// reduced into [0, 180]; these convert them from and to the geometry angle
// unit. The value is never converted.
void VarDataDegToOther(SLIDER_DATA& record);
void VarDataOtherToDeg(SLIDER_DATA& record);
// x modulo 360 when that is exactly 180 (x becomes 180, result 1); else 0
// and x unchanged.
int VarDataMod360(obcd& x);
// x reduced into [0, 180) (180 stays 180).
void VarDataMod180(obcd& x);

// Records in "system": 0, or 4 when missing or unreadable. A record read
// always has its name ended at byte 8.
int MCSGetVarData(const char* name, SLIDER_DATA* out);
// Writes a converted copy, overwriting or creating; 0, 4, or the creation
// error as a program-language error number.
int MCSSetVarData(const char* name, const SLIDER_DATA& record);
int MCSDeleteVarData(const char* name);
int MCSGetSliderInfo(const char* name, SLIDER_INFO* out);
int MCSSetSliderInfo(const char* name, const SLIDER_INFO& info);

bool MCSCheckExistVar(const char* folder, const char* name);
// Address of the data of a "system" variable; 0 or 4.
int MCSGetDataTop(const char* name, unsigned char** data);
// Stores the string with its NUL, padded to (bytes + 4) rounded down to a
// multiple of 4, as a type-78 "system" variable; 0 or 4.
int MCSSetStrData(const char* name, const QDString& text);
// True when the variable is missing or a real number (type 1 or 18).
bool MCSCheckOverWriteVarType(const char* folder, const char* name);

// Graph item n of the kind (graph editor, or the conics equation): 0
// found, 4 conics equation missing, -1 otherwise. texts[0] and texts[1]
// receive the tokenised expressions.
int MCSGetGraph(int kind, int n, const unsigned char* texts[2], _GRAPHTYPE* type);

// The record of the SLD_GRA slot naming the variable (returns the slot
// 1-3), or a new record (returns 0) whose range follows the variable's
// value in folder; the defaults 1, -10, 10, 1 when it has none.
int GetVarSliderData(SLIDER_DATA* out, const char* name, const char* folder);
// Such a new record, whatever the slots hold.
void NewVarSliderData(SLIDER_DATA* out, const char* name, const char* folder);
// The number a variable of folder holds, decimal or exact (as Main stores
// 1/3, at its decimal value): 0, or 4 when it is missing or holds no real
// number.
int ReadSliderVariable(const char* folder, const char* name, obcd* value);
// Writes the record into the slot naming the variable, else the first
// missing slot; false when all three hold other variables.
bool SetVarSliderData(const SLIDER_DATA& record, const char* name);
bool DeleteSliderData(const char* name);

// Whether the name may drive a slider of graphs of the type (0: the
// default graph type): the graph's own variable never does.
bool CheckValidVariable(const char* name, int graphType);
// The slider-able variables of a tokenised expression as "a,b,"; 0 or the
// first error of the listing.
int GetVariablesFromExpression(const unsigned char* expression, QDString& out, int graphType);
// Walks the comma-ended runs of list: accumulate appends to other the first
// valid run not yet in it; otherwise the first valid run equal to other
// stops. list keeps the run that stopped (or what followed the last comma).
bool GetOneVariable(QDString& list, QDString& other, bool accumulate);

bool CheckConicsSlider();
int GetActiveModuleType();
int GetNonActiveModuleType();
int GetGraphButtonId();
// The graph sheet whose items sliders scan: 0 under a picture-plot graph.
int GetCurrentPageNum();
// Band colour of a graph slider from its item's line colour.
uint16_t SliderBandColor(uint16_t lineColor);
