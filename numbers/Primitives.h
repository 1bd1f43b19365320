// The 67 primitive operations of the number kernel, reached through one
// table of entry points per back end, and the number mode that selects it.
//
// Mode 1 (initial): the default decimal back end, table SH3ASM.
// Mode 2: an optional external arithmetic library filling DoubleOBCDAPI.
// Mode 0 (and any other value): no table; each dispatch function computes in
// double precision itself.
//
// The mode and the table pointer belong to the calling thread: the
// calculator thread and the desktop thread (which formats numbers while a
// calculation runs) each have their own, so neither can disturb the other.
#pragma once

#include "numbers/obcd.h"

// Slot order is fixed: the external library fills the table in this order.
struct TOBCDAPI {
    void (*ext)(obcd* x, obcd2* w);                  // 0
    void (*rtn)(obcd2* w, obcd* x);                  // 1
    void (*vz_round)(obcd* x);                       // 2
    uint16_t (*jerror)(obcd* x);                     // 3
    uint16_t (*jerrors)(obcd2* w);                   // 4
    uint16_t (*jnum)(obcd* x);                       // 5
    uint16_t (*jnums)(obcd2* w);                     // 6
    int (*addcal)(obcd2* w1, obcd2* w2);             // 7
    int (*subcal)(obcd2* w1, obcd2* w2);             // 8
    int (*mulcal)(obcd2* w1, obcd2* w2);             // 9
    int (*divcal)(obcd2* w1, obcd2* w2);             // 10
    int (*root)(obcd2* w);                           // 11
    void (*abso)(void* word);                        // 12
    void (*sgn)(obcd* x);                            // 13
    void (*fix)(obcd2* w);                           // 14
    void (*frac)(obcd2* w);                          // 15
    uint16_t (*comp)(obcd* x1, obcd* x2);            // 16
    uint16_t (*compz)(obcd* x);                      // 17
    uint16_t (*compzs)(obcd2* w);                    // 18
    uint16_t (*equal)(obcd* x1, obcd* x2);           // 19
    uint16_t (*equalz)(obcd* x);                     // 20
    uint16_t (*wtype)(obcd* x);                      // 21
    void (*inv)(void* word);                         // 22
    void (*intg)(obcd2* w);                          // 23
    void (*cint)(obcd2* w);                          // 24
    void (*cintx)(obcd2* w, int n);                  // 25
    void (*rndupx)(obcd2* w, int n);                 // 26
    void (*digint)(obcd2* w);                        // 27
    int16_t (*wexpnt)(void* word);                   // 28
    void (*expnt)(obcd* x);                          // 29
    uint16_t (*shift)(obcd* x, int16_t n);           // 30
    uint16_t (*shifts)(obcd2* w, int16_t n);         // 31
    void (*wtoo)(int n, obcd* x);                    // 32  n: sign-extended 16-bit
    int16_t (*otow)(obcd* x, int16_t* out);          // 33
    void (*ltoo)(int32_t n, obcd* x);                // 34
    int32_t (*otol)(obcd* x, int32_t* out);          // 35
    int (*npr)(obcd2* w1, obcd2* w2);                // 36
    int (*ncr)(obcd2* w1, obcd2* w2);                // 37
    void (*asmlog)(obcd2* w);                        // 38
    void (*ln)(obcd2* w);                            // 39
    void (*flog)(obcd2* w);                          // 40
    void (*fln)(obcd2* w);                           // 41
    void (*asmexp)(obcd2* w);                        // 42
    void (*fexp)(obcd2* w);                          // 43
    void (*expe)(obcd2* w);                          // 44
    void (*asmpow)(obcd2* w1, obcd2* w2);            // 45
    void (*powrt)(obcd2* w1, obcd2* w2);             // 46
    void (*asmsin)(obcd2* w, int unit);              // 47
    void (*asmcos)(obcd2* w, int unit);              // 48
    void (*asmtan)(obcd2* w, int unit);              // 49
    void (*asmasin)(obcd2* w);                       // 50
    void (*asmacos)(obcd2* w);                       // 51
    void (*asmatan)(obcd2* w);                       // 52
    void (*asmsinh)(obcd2* w);                       // 53
    void (*asmcosh)(obcd2* w);                       // 54
    void (*asmtanh)(obcd2* w);                       // 55
    void (*vz_asinh)(obcd2* w);                      // 56
    void (*vz_acosh)(obcd2* w);                      // 57
    void (*vz_atanh)(obcd2* w);                      // 58
    void (*sinht)(obcd2* w);                         // 59
    void (*tanht)(obcd2* w);                         // 60
    void (*asinht)(obcd2* w);                        // 61
    void (*atanht)(obcd2* w);                        // 62
    uint16_t (*hexdec)(int n);                       // 63
    uint16_t (*dechex)(uint32_t b);                  // 64
    int (*addcalrnd)(obcd2* w1, obcd2* w2);          // 65
    int (*subcalrnd)(obcd2* w1, obcd2* w2);          // 66
};

constexpr int OBCD_API_SLOTS = 67;
static_assert(sizeof(TOBCDAPI) == OBCD_API_SLOTS * sizeof(void*));

// The built-in table of the default back end.
extern const TOBCDAPI SH3ASM;

// Every primitive call reads the calling thread's table. The library is
// loaded with the program (never opened later), so the table pointer lives
// in the initial thread-local block and a read is one instruction rather
// than a call to the loader; read in place, it costs the public operations'
// quick paths no call (and no frame around one).
#if defined(__GNUC__) && defined(__ELF__)
#define QD_TABLE_TLS __attribute__((tls_model("initial-exec")))
#else
#define QD_TABLE_TLS
#endif
extern constinit QD_TABLE_TLS thread_local const TOBCDAPI* ObcdDApi;

// Number mode.
int alg_set_obcd_mode(int mode);
int alg_get_obcd_mode();
inline const TOBCDAPI* GetObcdApi() { return ObcdDApi; }
void SetObcdApi(const TOBCDAPI* table);
int SetShObcd();
bool SetLDObcd();

// Where the external arithmetic library is looked for. It is loaded only
// from this explicit path (empty by default: mode 2 is then never entered);
// a bare name is never resolved through the library search path.
void SetCalLibraryPath(const char* path);

// The dispatch functions, one per slot.
void ext(obcd* x, obcd2* w);
void rtn(obcd2* w, obcd* x);
void vz_round(obcd* x);
uint16_t jerror(obcd* x);
uint16_t jerrors(obcd2* w);
uint16_t jnum(obcd* x);
uint16_t jnums(obcd2* w);
int addcal(obcd2* w1, obcd2* w2);
int subcal(obcd2* w1, obcd2* w2);
int mulcal(obcd2* w1, obcd2* w2);
int divcal(obcd2* w1, obcd2* w2);
int root(obcd2* w);
void abso(void* word);
void sgn(obcd* x);
void fix(obcd2* w);
void frac(obcd2* w);
uint16_t comp(obcd* x1, obcd* x2);
uint16_t compz(obcd* x);
uint16_t compzs(obcd2* w);
uint16_t equal(obcd* x1, obcd* x2);
uint16_t equalz(obcd* x);
uint16_t wtype(obcd* x);
void inv(void* word);
void intg(obcd2* w);
void cint(obcd2* w);
void cintx(obcd2* w, int n);
void rndupx(obcd2* w, int n);
void digint(obcd2* w);
int16_t wexpnt(void* word);
void expnt(obcd* x);
uint16_t shift(obcd* x, int16_t n);
uint16_t shifts(obcd2* w, int16_t n);
void wtoo(int n, obcd* x);
int16_t otow(obcd* x, int16_t* out);
void ltoo(int32_t n, obcd* x);
int32_t otol(obcd* x, int32_t* out);
int npr(obcd2* w1, obcd2* w2);
int ncr(obcd2* w1, obcd2* w2);
void asmlog(obcd2* w);
void ln(obcd2* w);
void flog(obcd2* w);
void fln(obcd2* w);
void asmexp(obcd2* w);
void fexp(obcd2* w);
void expe(obcd2* w);
void asmpow(obcd2* w1, obcd2* w2);
void powrt(obcd2* w1, obcd2* w2);
void asmsin(obcd2* w, int unit);
void asmcos(obcd2* w, int unit);
void asmtan(obcd2* w, int unit);
void asmasin(obcd2* w);
void asmacos(obcd2* w);
void asmatan(obcd2* w);
void asmsinh(obcd2* w);
void asmcosh(obcd2* w);
void asmtanh(obcd2* w);
void vz_asinh(obcd2* w);
void vz_acosh(obcd2* w);
void vz_atanh(obcd2* w);
void sinht(obcd2* w);
void tanht(obcd2* w);
void asinht(obcd2* w);
void atanht(obcd2* w);
uint16_t hexdec(int n);
uint16_t dechex(uint32_t b);
int addcalrnd(obcd2* w1, obcd2* w2);
int subcalrnd(obcd2* w1, obcd2* w2);
