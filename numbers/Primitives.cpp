/*
 * Routes the kernel primitives to the back end chosen for the calling thread. A dispatch function
 * reads ObcdDApi and calls the matching slot, or falls back to its dbl_ counterpart when the
 * pointer is null. alg_set_obcd_mode keeps the pointer and not_float in step, whereas SetObcdApi,
 * SetShObcd and SetLDObcd move the pointer alone. addcalrnd and subcalrnd stand apart: they run on
 * SH3ASM whichever mode the thread is in.
 */
#include "numbers/Primitives.h"

#include "numbers/DoubleBackend.h"

// The mode and the current table are per thread: a call on the desktop thread
// (number formatting) never switches the back end under a calculation running
// on the calculator thread. Both live in the initial thread-local block (see
// QD_TABLE_TLS).
constinit QD_TABLE_TLS thread_local const TOBCDAPI* ObcdDApi = &SH3ASM;

namespace {
// Starts at 1 to agree with the initial SH3ASM pointer. The dispatch functions test the pointer
// and not this number, so a change of mode must update both.
QD_TABLE_TLS thread_local int not_float = 1;

// Runs one rounded addition or subtraction in the default back end whatever
// the mode, restoring the mode afterwards as alg_set_obcd_mode would.
template <typename Op>
int inDefaultBackEnd(Op op) {
    const int saved = not_float;
    const TOBCDAPI* savedTable = ObcdDApi;
    // In mode 1 nothing is switched, even if SetObcdApi has installed another table; op still gets
    // SH3ASM through its argument.
    if (saved != 1) {
        // The thread's pointer is switched as well, so a dispatch function called while op runs
        // also reaches SH3ASM.
        ObcdDApi = &SH3ASM;
        not_float = 1;
    }
    const int status = op(SH3ASM);
    if (saved != not_float) {
        // The saved pointer goes back with the mode, so a table set through SetObcdApi survives
        // the detour.
        not_float = saved;
        ObcdDApi = savedTable;
    }
    return status;
}
} // namespace

bool LoadExternalObcdApi(TOBCDAPI* table); // CalLibrary.cpp

int alg_get_obcd_mode() { return not_float; }

// Leaves the mode number as it is. A null table sends the dispatch functions to their dbl_
// versions.
void SetObcdApi(const TOBCDAPI* table) { ObcdDApi = table; }

// The returned 1 equals the mode number of this table, but not_float is left for the caller to
// set.
int SetShObcd() {
    ObcdDApi = &SH3ASM;
    return 1;
}

// Reports whether the external table is now current. The switch comes after a successful load, so
// on false the thread keeps the table it had.
bool SetLDObcd() {
    // The library is process-wide (loaded once); the table it filled is
    // read-only afterwards, so threads may share it.
    static TOBCDAPI DoubleOBCDAPI;
    if (!LoadExternalObcdApi(&DoubleOBCDAPI))
        return false;
    SetObcdApi(&DoubleOBCDAPI);
    return true;
}

// Returns the mode in force before the call, whether or not the switch succeeds, so a caller can
// pass it back later to restore it. To learn whether mode 2 was entered, read alg_get_obcd_mode
// afterwards.
int alg_set_obcd_mode(int mode) {
    const int previous = not_float;
    // Asking for the current mode changes nothing, so a table installed by SetObcdApi stays in
    // place.
    if (mode == not_float)
        return previous;
    if (mode == 2) {
        // A failed load keeps both mode and table: from mode 0 a request for 2 returns 0 and the
        // thread stays in mode 0.
        if (SetLDObcd())
            not_float = 2;
    } else if (mode == 1) {
        SetShObcd();
        not_float = 1;
    } else {
        // Any other number is stored as given; mode 5 computes like mode 0, yet alg_get_obcd_mode
        // then reports 5.
        ObcdDApi = nullptr;
        not_float = mode;
    }
    return previous;
}

// There is no dbl_ fallback here: in mode 0 or 2 the addition borrows SH3ASM for this one call,
// then the thread's own table returns.
int addcalrnd(obcd2* w1, obcd2* w2) {
    return inDefaultBackEnd([&](const TOBCDAPI& t) { return t.addcalrnd(w1, w2); });
}

int subcalrnd(obcd2* w1, obcd2* w2) {
    return inDefaultBackEnd([&](const TOBCDAPI& t) { return t.subcalrnd(w1, w2); });
}

// The pointer is copied to t once, so the null test and the call use the same table. The functions
// from here to dechex share this pattern and pass arguments and results through unchanged.
void ext(obcd* x, obcd2* w) {
    if (const TOBCDAPI* t = ObcdDApi) {
        t->ext(x, w);
        return;
    }
    dbl_ext(x, w);
}

void rtn(obcd2* w, obcd* x) {
    if (const TOBCDAPI* t = ObcdDApi) {
        t->rtn(w, x);
        return;
    }
    dbl_rtn(w, x);
}

void vz_round(obcd* x) {
    if (const TOBCDAPI* t = ObcdDApi) {
        t->vz_round(x);
        return;
    }
    dbl_vz_round(x);
}

uint16_t jerror(obcd* x) {
    if (const TOBCDAPI* t = ObcdDApi)
        return t->jerror(x);
    return dbl_jerror(x);
}

// Takes an obcd2 where jerror takes an obcd; jnums, compzs and shifts differ from their shorter
// namesakes in the same way.
uint16_t jerrors(obcd2* w) {
    if (const TOBCDAPI* t = ObcdDApi)
        return t->jerrors(w);
    return dbl_jerrors(w);
}

uint16_t jnum(obcd* x) {
    if (const TOBCDAPI* t = ObcdDApi)
        return t->jnum(x);
    return dbl_jnum(x);
}

uint16_t jnums(obcd2* w) {
    if (const TOBCDAPI* t = ObcdDApi)
        return t->jnums(w);
    return dbl_jnums(w);
}

// Unlike addcalrnd this follows the thread's mode, so the same operands may be added by a
// different back end after a mode switch.
int addcal(obcd2* w1, obcd2* w2) {
    if (const TOBCDAPI* t = ObcdDApi)
        return t->addcal(w1, w2);
    return dbl_addcal(w1, w2);
}

int subcal(obcd2* w1, obcd2* w2) {
    if (const TOBCDAPI* t = ObcdDApi)
        return t->subcal(w1, w2);
    return dbl_subcal(w1, w2);
}

int mulcal(obcd2* w1, obcd2* w2) {
    if (const TOBCDAPI* t = ObcdDApi)
        return t->mulcal(w1, w2);
    return dbl_mulcal(w1, w2);
}

int divcal(obcd2* w1, obcd2* w2) {
    if (const TOBCDAPI* t = ObcdDApi)
        return t->divcal(w1, w2);
    return dbl_divcal(w1, w2);
}

int root(obcd2* w) {
    if (const TOBCDAPI* t = ObcdDApi)
        return t->root(w);
    return dbl_root(w);
}

// word is untyped, as in inv and wexpnt, so the compiler cannot catch a pointer of the wrong kind.
void abso(void* word) {
    if (const TOBCDAPI* t = ObcdDApi) {
        t->abso(word);
        return;
    }
    dbl_abso(word);
}

void sgn(obcd* x) {
    if (const TOBCDAPI* t = ObcdDApi) {
        t->sgn(x);
        return;
    }
    dbl_sgn(x);
}

void fix(obcd2* w) {
    if (const TOBCDAPI* t = ObcdDApi) {
        t->fix(w);
        return;
    }
    dbl_fix(w);
}

void frac(obcd2* w) {
    if (const TOBCDAPI* t = ObcdDApi) {
        t->frac(w);
        return;
    }
    dbl_frac(w);
}

uint16_t comp(obcd* x1, obcd* x2) {
    if (const TOBCDAPI* t = ObcdDApi)
        return t->comp(x1, x2);
    return dbl_comp(x1, x2);
}

uint16_t compz(obcd* x) {
    if (const TOBCDAPI* t = ObcdDApi)
        return t->compz(x);
    return dbl_compz(x);
}

uint16_t compzs(obcd2* w) {
    if (const TOBCDAPI* t = ObcdDApi)
        return t->compzs(w);
    return dbl_compzs(w);
}

uint16_t equal(obcd* x1, obcd* x2) {
    if (const TOBCDAPI* t = ObcdDApi)
        return t->equal(x1, x2);
    return dbl_equal(x1, x2);
}

uint16_t equalz(obcd* x) {
    if (const TOBCDAPI* t = ObcdDApi)
        return t->equalz(x);
    return dbl_equalz(x);
}

uint16_t wtype(obcd* x) {
    if (const TOBCDAPI* t = ObcdDApi)
        return t->wtype(x);
    return dbl_wtype(x);
}

void inv(void* word) {
    if (const TOBCDAPI* t = ObcdDApi) {
        t->inv(word);
        return;
    }
    dbl_inv(word);
}

void intg(obcd2* w) {
    if (const TOBCDAPI* t = ObcdDApi) {
        t->intg(w);
        return;
    }
    dbl_intg(w);
}

void cint(obcd2* w) {
    if (const TOBCDAPI* t = ObcdDApi) {
        t->cint(w);
        return;
    }
    dbl_cint(w);
}

void cintx(obcd2* w, int n) {
    if (const TOBCDAPI* t = ObcdDApi) {
        t->cintx(w, n);
        return;
    }
    dbl_cintx(w, n);
}

void rndupx(obcd2* w, int n) {
    if (const TOBCDAPI* t = ObcdDApi) {
        t->rndupx(w, n);
        return;
    }
    dbl_rndupx(w, n);
}

void digint(obcd2* w) {
    if (const TOBCDAPI* t = ObcdDApi) {
        t->digint(w);
        return;
    }
    dbl_digint(w);
}

int16_t wexpnt(void* word) {
    if (const TOBCDAPI* t = ObcdDApi)
        return t->wexpnt(word);
    return dbl_wexpnt(word);
}

void expnt(obcd* x) {
    if (const TOBCDAPI* t = ObcdDApi) {
        t->expnt(x);
        return;
    }
    dbl_expnt(x);
}

// n is 16 bits wide, so a larger count is narrowed at the call: 65537 arrives as 1.
uint16_t shift(obcd* x, int16_t n) {
    if (const TOBCDAPI* t = ObcdDApi)
        return t->shift(x, n);
    return dbl_shift(x, n);
}

uint16_t shifts(obcd2* w, int16_t n) {
    if (const TOBCDAPI* t = ObcdDApi)
        return t->shifts(w, n);
    return dbl_shifts(w, n);
}

// n is passed on as a full int, so the caller must sign-extend a 16-bit value first: 0xFFFF meant
// as -1 has to arrive as -1, not 65535.
void wtoo(int n, obcd* x) {
    if (const TOBCDAPI* t = ObcdDApi) {
        t->wtoo(n, x);
        return;
    }
    dbl_wtoo(n, x);
}

int16_t otow(obcd* x, int16_t* out) {
    if (const TOBCDAPI* t = ObcdDApi)
        return t->otow(x, out);
    return dbl_otow(x, out);
}

void ltoo(int32_t n, obcd* x) {
    if (const TOBCDAPI* t = ObcdDApi) {
        t->ltoo(n, x);
        return;
    }
    dbl_ltoo(n, x);
}

int32_t otol(obcd* x, int32_t* out) {
    if (const TOBCDAPI* t = ObcdDApi)
        return t->otol(x, out);
    return dbl_otol(x, out);
}

int npr(obcd2* w1, obcd2* w2) {
    if (const TOBCDAPI* t = ObcdDApi)
        return t->npr(w1, w2);
    return dbl_npr(w1, w2);
}

int ncr(obcd2* w1, obcd2* w2) {
    if (const TOBCDAPI* t = ObcdDApi)
        return t->ncr(w1, w2);
    return dbl_ncr(w1, w2);
}

void asmlog(obcd2* w) {
    if (const TOBCDAPI* t = ObcdDApi) {
        t->asmlog(w);
        return;
    }
    dbl_asmlog(w);
}

void ln(obcd2* w) {
    if (const TOBCDAPI* t = ObcdDApi) {
        t->ln(w);
        return;
    }
    dbl_ln(w);
}

void flog(obcd2* w) {
    if (const TOBCDAPI* t = ObcdDApi) {
        t->flog(w);
        return;
    }
    dbl_flog(w);
}

void fln(obcd2* w) {
    if (const TOBCDAPI* t = ObcdDApi) {
        t->fln(w);
        return;
    }
    dbl_fln(w);
}

void asmexp(obcd2* w) {
    if (const TOBCDAPI* t = ObcdDApi) {
        t->asmexp(w);
        return;
    }
    dbl_asmexp(w);
}

void fexp(obcd2* w) {
    if (const TOBCDAPI* t = ObcdDApi) {
        t->fexp(w);
        return;
    }
    dbl_fexp(w);
}

void expe(obcd2* w) {
    if (const TOBCDAPI* t = ObcdDApi) {
        t->expe(w);
        return;
    }
    dbl_expe(w);
}

void asmpow(obcd2* w1, obcd2* w2) {
    if (const TOBCDAPI* t = ObcdDApi) {
        t->asmpow(w1, w2);
        return;
    }
    dbl_asmpow(w1, w2);
}

void powrt(obcd2* w1, obcd2* w2) {
    if (const TOBCDAPI* t = ObcdDApi) {
        t->powrt(w1, w2);
        return;
    }
    dbl_powrt(w1, w2);
}

// unit is forwarded uninterpreted, so the tables and dbl_asmsin must agree on its codes. asmasin,
// asmacos and asmatan take no unit.
void asmsin(obcd2* w, int unit) {
    if (const TOBCDAPI* t = ObcdDApi) {
        t->asmsin(w, unit);
        return;
    }
    dbl_asmsin(w, unit);
}

void asmcos(obcd2* w, int unit) {
    if (const TOBCDAPI* t = ObcdDApi) {
        t->asmcos(w, unit);
        return;
    }
    dbl_asmcos(w, unit);
}

void asmtan(obcd2* w, int unit) {
    if (const TOBCDAPI* t = ObcdDApi) {
        t->asmtan(w, unit);
        return;
    }
    dbl_asmtan(w, unit);
}

void asmasin(obcd2* w) {
    if (const TOBCDAPI* t = ObcdDApi) {
        t->asmasin(w);
        return;
    }
    dbl_asmasin(w);
}

void asmacos(obcd2* w) {
    if (const TOBCDAPI* t = ObcdDApi) {
        t->asmacos(w);
        return;
    }
    dbl_asmacos(w);
}

void asmatan(obcd2* w) {
    if (const TOBCDAPI* t = ObcdDApi) {
        t->asmatan(w);
        return;
    }
    dbl_asmatan(w);
}

void asmsinh(obcd2* w) {
    if (const TOBCDAPI* t = ObcdDApi) {
        t->asmsinh(w);
        return;
    }
    dbl_asmsinh(w);
}

void asmcosh(obcd2* w) {
    if (const TOBCDAPI* t = ObcdDApi) {
        t->asmcosh(w);
        return;
    }
    dbl_asmcosh(w);
}

void asmtanh(obcd2* w) {
    if (const TOBCDAPI* t = ObcdDApi) {
        t->asmtanh(w);
        return;
    }
    dbl_asmtanh(w);
}

void vz_asinh(obcd2* w) {
    if (const TOBCDAPI* t = ObcdDApi) {
        t->vz_asinh(w);
        return;
    }
    dbl_vz_asinh(w);
}

void vz_acosh(obcd2* w) {
    if (const TOBCDAPI* t = ObcdDApi) {
        t->vz_acosh(w);
        return;
    }
    dbl_vz_acosh(w);
}

void vz_atanh(obcd2* w) {
    if (const TOBCDAPI* t = ObcdDApi) {
        t->vz_atanh(w);
        return;
    }
    dbl_vz_atanh(w);
}

void sinht(obcd2* w) {
    if (const TOBCDAPI* t = ObcdDApi) {
        t->sinht(w);
        return;
    }
    dbl_sinht(w);
}

void tanht(obcd2* w) {
    if (const TOBCDAPI* t = ObcdDApi) {
        t->tanht(w);
        return;
    }
    dbl_tanht(w);
}

void asinht(obcd2* w) {
    if (const TOBCDAPI* t = ObcdDApi) {
        t->asinht(w);
        return;
    }
    dbl_asinht(w);
}

void atanht(obcd2* w) {
    if (const TOBCDAPI* t = ObcdDApi) {
        t->atanht(w);
        return;
    }
    dbl_atanht(w);
}

// No obcd is involved, yet the conversion still goes through the table, so the mode decides which
// code runs.
uint16_t hexdec(int n) {
    if (const TOBCDAPI* t = ObcdDApi)
        return t->hexdec(n);
    return dbl_hexdec(n);
}

uint16_t dechex(uint32_t b) {
    if (const TOBCDAPI* t = ObcdDApi)
        return t->dechex(b);
    return dbl_dechex(b);
}
