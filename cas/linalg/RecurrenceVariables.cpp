/*
 * Names are looked up in one ordered table, and the position found becomes a bit that is tested
 * against the set of the requested type. The tree search applies that test to symbol after symbol
 * and stops at the first hit. The renamings use the same table but overwrite the name bytes inside
 * the nodes, so the caller's tree changes without being rebuilt. The enum, the name table and the
 * type table must stay in step.
 */
#include "cas/linalg/RecurrenceVariables.h"

#include <cstdint>
#include <initializer_list>

#include "cas/kernel/Nodes.h"
#include "cas/kernel/Tags.h"
#include "cas/kernel/TreeQueries.h"

const char n_nn[8] = "n";
// Each value is two bytes and then zeros, which is the length that rename tests before it looks
// for a match.
const char n_An[8] = "\xE4\x36", n_An1[8] = "\xE4\x37", n_An2[8] = "\xE4\x38";
const char n_Bn[8] = "\xE4\x3B", n_Bn1[8] = "\xE4\x3C", n_Bn2[8] = "\xE4\x3D";
const char n_Cn[8] = "\xE4\x40", n_Cn1[8] = "\xE4\x41", n_Cn2[8] = "\xE4\x42";
const char n_A0[8] = "\xE4\x49", n_A1[8] = "\xE4\x4A", n_A2[8] = "\xE4\x4B";
const char n_B0[8] = "\xE4\x4C", n_B1[8] = "\xE4\x4D", n_B2[8] = "\xE4\x4E";
const char n_C0[8] = "\xE4\x4F", n_C1[8] = "\xE4\x50", n_C2[8] = "\xE4\x51";

namespace {

// The 19 recurrence symbols in a fixed order; the types are bit sets over it.
enum Symbol { N, AN, AN1, AN2, BN, BN1, BN2, CN, CN1, CN2, A0, A1, A2, B0, B1, B2, C0, C1, C2, SYMBOLS };

// Indexed by Symbol, so both lists must keep the same order: symbolOf returns a position here that
// is then used as a bit number.
const char* const kNames[SYMBOLS] = {n_nn, n_An, n_An1, n_An2, n_Bn, n_Bn1, n_Bn2, n_Cn, n_Cn1, n_Cn2,
                                     n_A0, n_A1, n_A2,  n_B0,  n_B1, n_B2, n_C0, n_C1, n_C2};

constexpr uint32_t bit(Symbol s) { return 1u << s; }
// With 19 symbols this is bits 1 to 18, or 524286; n, bit 0, is taken out so that a coefficient in
// n alone does not count as a forbidden term.
constexpr uint32_t kCharacters = ((1u << SYMBOLS) - 1) & ~bit(N);

// The row number is the type that callers pass, so rows cannot be reordered. Type 1, for example,
// leaves out a[n] and a[n+1] but still has a[n+2], the b and c characters and the initial values.
constexpr uint32_t kTypes[REC_TYPE_LAST + 1] = {
    kCharacters | bit(N),                                  // 0: anything of a recurrence
    kCharacters & ~(bit(AN) | bit(AN1)),                   // 1: not in a first-order a-recurrence
    kCharacters & ~(bit(BN) | bit(BN1)),                   // 2
    kCharacters & ~(bit(CN) | bit(CN1)),                   // 3
    bit(AN),                                               // 4
    bit(AN1),                                              // 5
    bit(AN2),                                              // 6
    bit(N),                                                // 7
    kCharacters & ~(bit(AN) | bit(AN1) | bit(AN2)),        // 8: not in a second-order a-recurrence
    kCharacters & ~(bit(BN) | bit(BN1) | bit(BN2)),        // 9
    kCharacters & ~(bit(CN) | bit(CN1) | bit(CN2)),        // 10
    (kCharacters & ~(bit(AN) | bit(AN1) | bit(BN) | bit(BN1))) | bit(N), // 11: not in a system
    bit(BN),                                               // 12
    bit(BN1),                                              // 13
    bit(A0),                                               // 14
    bit(A1),                                               // 15
    bit(A2),                                               // 16
    bit(B0),                                               // 17
    bit(B1),                                               // 18
};

// Names compare over at most 8 bytes, up to and including the first zero.
bool sameName(const char* a, const char* b) {
    for (int i = 0; i < ALG_SYMBOL_NAME_SIZE; ++i) {
        if (a[i] != b[i]) return false;
        if (a[i] == 0) return true;
    }
    return true;
}

// -1 marks a name outside the table and has to be tested before the result is used as a shift
// count.
int symbolOf(const char* name) {
    for (int s = 0; s < SYMBOLS; ++s)
        if (sameName(name, kNames[s])) return s;
    return -1;
}

// The renamings: pairs exchanged (modes 1 to 3) or renamed one way (4 to 6).
struct Renaming {
    const Symbol (*pairs)[2];
    int count;
    bool exchange;
};

// Initial values move together with the terms, so a recurrence and its starting conditions still
// belong to the same sequence afterwards.
constexpr Symbol kAB[][2] = {{AN, BN}, {AN1, BN1}, {AN2, BN2}, {A0, B0}, {A1, B1}, {A2, B2}};
constexpr Symbol kAC[][2] = {{AN, CN}, {AN1, CN1}, {AN2, CN2}, {A0, C0}, {A1, C1}, {A2, C2}};
constexpr Symbol kBC[][2] = {{BN, CN}, {BN1, CN1}, {BN2, CN2}, {B0, C0}, {B1, C1}, {B2, C2}};
constexpr Symbol kA1A[][2] = {{AN1, AN}};
constexpr Symbol kA2A[][2] = {{AN2, AN}};
constexpr Symbol kA2A1[][2] = {{AN2, AN1}};

bool renamingOf(int mode, Renaming* r) {
    switch (mode) {
    case 1: *r = {kAB, 6, true}; return true;
    case 2: *r = {kAC, 6, true}; return true;
    case 3: *r = {kBC, 6, true}; return true;
    case 4: *r = {kA1A, 1, false}; return true;
    case 5: *r = {kA2A, 1, false}; return true;
    case 6: *r = {kA2A1, 1, false}; return true;
    default: return false;
    }
}

void rename(alg_expr_node* n, const Renaming& r) {
    if (n->tag == TAG_SYMBOL) {
        char* name = reinterpret_cast<char*>(alg_payload(n));
        // Only the characters themselves: a longer name that starts with one
        // is a user's name.
        if (name[0] == 0 || name[1] == 0 || name[2] != 0) return;
        // Returning after the first replacement matters for an exchange: in mode 1 a[n] becomes
        // b[n], and the second test on the same pair would turn it straight back.
        for (int i = 0; i < r.count; ++i) {
            if (sameName(name, kNames[r.pairs[i][0]])) {
                alg_copy_token(kNames[r.pairs[i][1]], name);
                return;
            }
            if (r.exchange && sameName(name, kNames[r.pairs[i][1]])) {
                alg_copy_token(kNames[r.pairs[i][0]], name);
                return;
            }
        }
        return;
    }
    if (n->tag < TAG_RATIONAL || n->count == 0) return;
    rename(n->first, r);
    for (alg_link_node* cell = n->rest; cell; cell = cell->next) rename(cell->operand, r);
}

} // namespace

int alg_rec_vartype(int secondOrder, const char* name, int* sequence, int* index) {
    struct Initial {
        Symbol symbol;
        int sequence, index;
    };
    // The entries with index 2 stand last so that the limit of 6 cuts them off: a[2] gives 0
    // without secondOrder, and sequence 0, index 2 with it.
    static const Initial order[] = {{A0, 0, 0}, {A1, 0, 1}, {B0, 1, 0}, {B1, 1, 1}, {C0, 2, 0},
                                    {C1, 2, 1}, {A2, 0, 2}, {B2, 1, 2}, {C2, 2, 2}};
    const int tried = secondOrder ? 9 : 6;
    for (int i = 0; i < tried; ++i) {
        if (sameName(name, kNames[order[i].symbol])) {
            *sequence = order[i].sequence;
            *index = order[i].index;
            return 1;
        }
    }
    return 0;
}

int alg_rec_varcheck(const alg_expr_node* node, int type) {
    if (!node || node->tag != TAG_SYMBOL || type < 0 || type > REC_TYPE_LAST) return 0;
    // For a[n+1] and type 5, s is 2 and 1 << 2 is the set of that type, so the answer is 1.
    const int s = symbolOf(alg_symbol_name(node));
    return s >= 0 && (kTypes[type] & (1u << s)) ? 1 : 0;
}

int alg_is_exist_rec_vartype(const alg_expr_node* tree, int type) {
    if (!tree) return 0;
    if (tree->tag == TAG_SYMBOL) return alg_rec_varcheck(tree, type);
    if (tree->tag < TAG_RATIONAL || tree->count == 0) return 0;
    if (alg_is_exist_rec_vartype(tree->first, type)) return 1;
    for (const alg_link_node* cell = tree->rest; cell; cell = cell->next)
        if (alg_is_exist_rec_vartype(cell->operand, type)) return 1;
    return 0;
}

// Applying an exchange twice restores the tree, while modes 4 to 6 merge names: after mode 4 a
// former a[n+1] cannot be told from an a[n].
void alg_swap_var(alg_expr_node** tree, int mode) {
    Renaming r;
    if (!tree || !*tree || !renamingOf(mode, &r)) return;
    rename(*tree, r);
}

void alg_non_use_variable_search2(const alg_expr_node* tree, alg_expr_node** symbol) {
    auto freeName = [&](const char* name) {
        alg_expr_node* s = exCreateSymbol(name);
        if (!alg_is_present(s, tree)) {
            *symbol = s;
            return true;
        }
        alg_delete(s);
        return false;
    };
    for (const char* name : {"k", "x", "y", "z"})
        if (freeName(name)) return;
    for (char c = 'a'; c <= 'w'; ++c) {
        // k has already been tried, and n is the recurrence index even when this tree does not
        // hold it.
        if (c == 'k' || c == 'n') continue;
        const char name[2] = {c, 0};
        if (freeName(name)) return;
    }
    for (char d = '0'; d <= '9'; ++d) {
        const char name[3] = {'k', d, 0};
        if (freeName(name)) return;
    }
    *symbol = exCreateSymbol("0");
}
