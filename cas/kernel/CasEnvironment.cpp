#include "cas/kernel/CasEnvironment.h"

#include <cstdlib>
#include <cstring>
#include <vector>

#include "cas/algebra/UninertifyFixed.h"
#include "cas/kernel/CasHeap.h"
#include "cas/kernel/CasStrings.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/ErrorFrames.h"
#include "cas/kernel/Evaluator.h"
#include "cas/kernel/FlatTree.h"
#include "cas/kernel/Modes.h"
#include "cas/kernel/Nodes.h"
#include "cas/solve/RemoveInert.h"
#include "core/storage/ClibList.h"
#include "core/storage/ClibLocal.h"
#include "core/storage/ClibPlainVar.h"
#include "core/storage/ClibVariables.h"
#include "core/storage/MCSFolders.h"
#include "core/storage/MCSStore.h"
#include "core/storage/MCSVariables.h"
#include "core/storage/McsFolderNames.h"
#include "mathedit/intermediate/InterMediateNameCheck.h"
#include "system/SetupFlags.h"

namespace {

constexpr int env_type_real = 1;
constexpr int env_type_complex = 2;
constexpr int env_type_text = 5;
constexpr int env_type_list = 10;
constexpr int env_type_matrix = 12;
constexpr int env_type_program = 71;
constexpr int env_type_function = 72;
constexpr int env_no_value = 1;
constexpr int env_system_missing = 33;
constexpr int env_not_in_folder = 48;
constexpr char env_answer_folder[] = "@APLWORK";
constexpr char env_answer_name[] = "Answer";

// A 9-byte name buffer from at most 8 bytes of text.
struct EnvName {
    char b[9] = {};
    EnvName() = default;
    explicit EnvName(const char* text) { set(text); }
    void set(const char* text) {
        std::memset(b, 0, sizeof b);
        if (text) std::strncpy(b, text, 8);
    }
    void set8(const unsigned char* bytes) {
        std::memset(b, 0, sizeof b);
        if (bytes) std::memcpy(b, bytes, 8);
    }
    bool empty() const { return b[0] == 0; }
};

// Runs f inside an error frame of its own and turns what it raises into a
// status; the heap is left as it is (the caller's calculation owns it).
template <class F>
int env_guarded(F&& f) {
    const int depth = g_cas.errors.jumpIndex;
    if (error_set_start()) return 4;
    try {
        f();
    } catch (const CasError& e) {
        g_cas.errors.jumpIndex = depth;
        return e.code ? e.code : 201;
    } catch (...) {
        g_cas.errors.jumpIndex = depth;
        throw;
    }
    error_set_end();
    return 0;
}

// Main memory keeps flat trees in native byte order.
struct NativeOrder {
    int saved = CASByteSwapping(0);
    NativeOrder() = default;
    ~NativeOrder() { CASByteSwapping(saved); }
    NativeOrder(const NativeOrder&) = delete;
    NativeOrder& operator=(const NativeOrder&) = delete;
};

int env_search(const char* folder, const char* name, unsigned char* type, unsigned char** data, uint32_t* size) {
    MCSDirEntry* entry = nullptr;
    return BMCSSearchVariable(folder, name, type, &entry, data, size);
}

// The value of a stored real: a node, or null with the status of an error
// value (a variable and a list element report them differently).
alg_expr_node* env_real(const unsigned char* bytes, int* status, bool element) {
    obcd x;
    std::memcpy(x.b, bytes, sizeof x.b);
    if (Cal_jdata_OBC(&x) == CERR) {
        const int n = Cal_werror_OBC(&x);
        if (element) *status = (n == 0 || n == 3 || n == 31) ? env_system_missing : n;
        else if (n == 0 || n == 31) *status = env_no_value;
        else *status = n == 3 ? env_system_missing : n;
        return nullptr;
    }
    return exCreateReal(x);
}

alg_expr_node* env_complex(const unsigned char* bytes) {
    cbcd z;
    std::memcpy(&z, bytes, sizeof z);
    if (Cal_jdata_OBC(&z.re) != CNUM) return exCreateReal(z.re);
    return exCreateRealComplex(z.re, z.im);
}

bool env_real_part_is_error(const unsigned char* bytes) {
    obcd re;
    std::memcpy(re.b, bytes, sizeof re.b);
    return Cal_jdata_OBC(&re) == CERR;
}

alg_expr_node* env_text(const unsigned char* bytes, uint32_t size) {
    const void* zero = std::memchr(bytes, 0, size);
    const size_t n = zero ? static_cast<size_t>(static_cast<const unsigned char*>(zero) - bytes) : size;
    std::vector<char> copy(bytes, bytes + n);
    copy.push_back(0);
    return exCreateString2(copy.data());
}

alg_expr_node* env_tree(const unsigned char* bytes, uint32_t size) {
    NativeOrder native;
    alg_expr_node* t = alg_unserialize_bounded(bytes, size);
    t = alg_remove_inert_no_reeval(t);
    return alg_uninertify_FIXED_noeval(t);
}

alg_expr_node* env_element(const unsigned char* element, int type, uint32_t size, int in_matrix, int* status);

// A stored list or matrix as a tree: the variable is looked up once and its
// elements read in place, each row grown at its end. *numbers: every
// element is a real or complex number.
alg_expr_node* env_list(const char* folder, const char* name, int* status, bool* numbers) {
    uint32_t size = 0, count = 0;
    unsigned char* data = nullptr;
    MCSDirEntry* entry = nullptr;
    if (int e = ClibGetListInfo(folder, name, &size, &data, &entry, &count)) {
        *status = e;
        return nullptr;
    }
    alg_expr_node* list = alg_create_tagged(TAG_LIST, 0);
    alg_appender elements(list);
    for (uint32_t i = 0; i < count; ++i) {
        uint32_t esize = 0;
        unsigned char* edata = nullptr;
        int etype = 0;
        if (int e = ClibGetListElementInfoIn(entry, data, i, &esize, &edata, &etype)) {
            *status = e;
            alg_delete(list);
            return nullptr;
        }
        if (etype != env_type_real && etype != env_type_complex) *numbers = false;
        alg_expr_node* element = env_element(edata, etype, esize, 0, status);
        if (*status) {
            alg_delete(list);
            return nullptr;
        }
        elements.add(element);
    }
    return alg_compute_numeric_flag(list);
}

alg_expr_node* env_matrix(const char* folder, const char* name, int* status, bool* numbers) {
    uint32_t size = 0, rows = 0, columns = 0;
    unsigned char* data = nullptr;
    MCSDirEntry* entry = nullptr;
    if (int e = ClibGetMatInfo(folder, name, &size, &data, &entry, &rows, &columns)) {
        *status = e;
        return nullptr;
    }
    alg_expr_node* matrix = alg_create_tagged(TAG_MATRIX, 0);
    // An element's node; false with the status set.
    alg_expr_node* element = nullptr;
    const auto cell = [&](uint32_t r, uint32_t c) {
        uint32_t esize = 0;
        unsigned char* edata = nullptr;
        int etype = 0;
        if (int e = ClibGetMatElementInfoIn(entry, data, r, c, &esize, &edata, &etype)) {
            *status = e;
            return false;
        }
        if (etype != env_type_real && etype != env_type_complex) *numbers = false;
        element = env_element(edata, etype, esize, 1, status);
        return *status == 0;
    };
    alg_appender matrixRows(matrix);
    for (uint32_t r = 0; r < rows && columns > 0; ++r) {
        if (!cell(r, 0)) {
            alg_delete(matrix);
            return nullptr;
        }
        alg_expr_node* row = alg_create_unary(TAG_MATRIX, element);
        alg_appender cells(row);
        for (uint32_t c = 1; c < columns; ++c) {
            if (!cell(r, c)) {
                alg_delete(row);
                alg_delete(matrix);
                return nullptr;
            }
            cells.add(element);
        }
        matrixRows.add(alg_compute_numeric_flag(row));
    }
    return alg_compute_numeric_flag(matrix);
}

// System variables that rSolve keeps symbolic while it runs.
bool env_rsolve_refused(const char* code) {
    const auto a = static_cast<unsigned char>(code[0]);
    const auto b = static_cast<unsigned char>(code[1]);
    if (a != 0xE4) return false;
    return b == 0x2E || (b >= 0x36 && b <= 0x44) || (b >= 0x49 && b <= 0x51) || (b >= 0x55 && b <= 0x57);
}

int env_store_status(int e) {
    if (e == 0) return 0;
    if (e == 50 || e == 52 || e == 53) return 47;
    return 4;
}

// A flat tree fit for storing: its size word names a tree that lies within
// the given size; a tree too large for the flat form is never stored empty.
int env_flat_refusal(const void* flat, uint32_t size) {
    if (!flat || size < 4 || size % 4) return 4;
    uint16_t word;
    std::memcpy(&word, flat, 2);
    if (const int e = alg_sizeof_check(word)) return e;
    return word > size ? 4 : 0;
}

} // namespace

int ClibGetFolderName_fast_find_var(char* folder, char* name, unsigned char* type, unsigned char** data,
                                    uint32_t* size) {
    if (folder && folder[0]) return env_search(folder, name, type, data, size) == 0 ? 0 : env_not_in_folder;
    char system[9] = {};
    if (InterMediate_SysVarCheck(name, system) == 1) {
        std::memset(folder, 0, 9);
        std::strncpy(folder, CONST_MCS_SYSTEM_FOLDER_NAME, 8);
        std::memcpy(name, system, 9);
        return env_search(folder, name, type, data, size);
    }
    return ClibFindUserVar(folder, name, type, data, size);
}

namespace {

// A name no kept place serves: the active local folder, the current folder,
// then the library (out of line, so that a kept place's use stays short).
[[gnu::noinline]] int findUserVarUnkept(char* folder, const char* name, unsigned char* type, unsigned char** data,
                                        uint32_t* size) {
    unsigned char* local = nullptr;
    int level = 0;
    if (ClibGetActiveLocalFolder(&local, &level) == 0 && local) {
        EnvName lf;
        lf.set8(local);
        if (env_search(lf.b, name, type, data, size) == 0) {
            std::memcpy(folder, lf.b, 9);
            return -1;
        }
    }
    EnvName current;
    MCSFolderRecord* record = nullptr;
    unsigned char number = 0;
    if (int e = BMCSGetCurrentFolder(current.b, &record, &number)) return e;
    if (env_search(current.b, name, type, data, size) == 0) {
        std::memcpy(folder, current.b, 9);
        return 0;
    }
    const EnvName library(CONST_MCS_LIBRARY_FOLDER_NAME);
    const int e = env_search(library.b, name, type, data, size);
    if (e == 0) std::memcpy(folder, library.b, 9);
    return e;
}

} // namespace

int ClibFindUserVar(char* folder, const char* name, unsigned char* type, unsigned char** data, uint32_t* size) {
    // A loop's names are looked up at every turn: their places are kept
    // (the folder's name is written only when found).
    MCSDirEntry* entry;
    unsigned char* found;
    if (ClibFindPlainVar(name, folder, &entry, &found) != 0)
        return findUserVarUnkept(folder, name, type, data, size);
    if (type) *type = entry->type;
    if (data) *data = found;
    if (size) *size = entry->size;
    return std::memcmp(folder, "@LOCAL", 6) == 0 ? -1 : 0;
}

namespace {

// An element's value as a node, unguarded: the callers are inside a guard.
alg_expr_node* env_element(const unsigned char* element, int type, uint32_t size, int in_matrix, int* status) {
    *status = 0;
    switch (type) {
    case env_type_real:
        if (size < sizeof(obcd)) break;
        return env_real(element, status, true);
    case env_type_complex:
        if (size < sizeof(cbcd)) break;
        return env_complex(element);
    case env_type_text:
        if (in_matrix) break;
        return env_text(element, size);
    case CAS_VAR_TREE:
        return env_tree(element, size);
    default:
        break;
    }
    return alg_create_error_node(251);
}

} // namespace

alg_expr_node* change_element_type(const unsigned char* element, int type, uint32_t size, int in_matrix,
                                   int* status) {
    *status = 0;
    alg_expr_node* result = nullptr;
    int inner = 0;
    const int raised = env_guarded([&] { result = env_element(element, type, size, in_matrix, &inner); });
    if (raised) {
        *status = raised;
        return nullptr;
    }
    *status = inner;
    return result;
}

unsigned char* ReqVarTree(const char* name, const char* folder, int* status, int* is_local, alg_expr_node** kept) {
    int st = 0;
    int local = 0;
    unsigned char* flat = nullptr;
    if (kept) *kept = nullptr;
    // Numbers and lists or matrices of them: a tree the reading builds as
    // it was written.
    bool numbers = false;
    alg_expr_node* written = nullptr;
    const int raised = env_guarded([&] {
        EnvName f(folder), n(name);
        bool system = false;
        if (f.empty()) {
            char code[9] = {};
            if (InterMediate_SysVarCheck(name, code) == 1) {
                if (get_rsolve_system_ok() && env_rsolve_refused(code)) {
                    st = env_no_value;
                    return;
                }
                system = true;
            }
        }
        unsigned char type = 0;
        unsigned char* data = nullptr;
        uint32_t size = 0;
        const int found = ClibGetFolderName_fast_find_var(f.b, n.b, &type, &data, &size);
        if (found > 0) {
            st = system ? env_system_missing : env_no_value;
            return;
        }
        local = found == -1;
        alg_expr_node* tree = nullptr;
        numbers = type == env_type_real || type == env_type_complex || type == env_type_list ||
                  type == env_type_matrix;
        switch (type) {
        case env_type_real:
            if (size >= sizeof(obcd)) tree = env_real(data, &st, false);
            break;
        case env_type_complex:
            // A real part that is an error value is read as a stored real:
            // its number is the status, not an error node.
            if (size < sizeof(cbcd)) break;
            tree = env_real_part_is_error(data) ? env_real(data, &st, false) : env_complex(data);
            break;
        case env_type_text:
            tree = env_text(data, size);
            if (!alg_string_of(tree)) {
                alg_delete(tree);
                tree = nullptr;
            }
            break;
        case env_type_list:
            tree = env_list(f.b, n.b, &st, &numbers);
            break;
        case env_type_matrix:
            tree = env_matrix(f.b, n.b, &st, &numbers);
            break;
        case CAS_VAR_TREE: {
            // The stored tree as it is, once its size word is found to fit.
            uint16_t word = 0;
            if (size >= 2) std::memcpy(&word, data, 2);
            if (size < 2 || word > size) {
                st = CAS_FLAT_BAD_DATA;
                return;
            }
            flat = static_cast<unsigned char*>(do_malloc(size + 1));
            std::memcpy(flat, data, size);
            flat[size] = 0;
            return;
        }
        case env_type_program:
        case env_type_function:
            st = 8;
            break;
        default:
            st = 58;
            break;
        }
        if (st || !tree) {
            alg_delete(tree);
            if (!st) st = env_no_value;
            return;
        }
        const NativeOrder native;
        const uint16_t flatSize = alg_sizeofW(tree);
        // A value too large for the flat form is an error, never "no value".
        if (const int refused = alg_sizeof_check(flatSize)) {
            alg_delete(tree);
            st = refused;
            return;
        }
        if (kept && numbers) {
            written = tree;
            return;
        }
        flat = static_cast<unsigned char*>(do_malloc(flatSize + (type == env_type_list ? 1u : 0u)));
        alg_serialize(&tree, flat, flatSize);
        alg_delete(tree);
    });
    if (raised) st = raised;
    if (st) flat = nullptr;
    if (status) *status = st;
    if (is_local) *is_local = local;
    if (written) {
        // Made in the caller's byte order, as the caller's reading would be;
        // a tree the reading would build otherwise (a damaged number) is
        // read again and written.
        if (!st && alg_flat_adopt(written)) {
            *kept = written;
            return nullptr;
        }
        alg_delete(written);
        if (!st) return ReqVarTree(name, folder, status, is_local, nullptr);
    }
    return flat;
}

unsigned char* ReqVarData(const char* name, const char* folder, int* status, int* is_local) {
    return ReqVarTree(name, folder, status, is_local, nullptr);
}

// The folder that a store of the name writes to: the active local folder
// when the name is found there, else the current folder. 0 or 4.
int env_store_folder(EnvName& folder, const EnvName& name) {
    unsigned char type = 0;
    unsigned char* data = nullptr;
    uint32_t found = 0;
    EnvName n = name;
    folder.set(nullptr);
    if (ClibCASSearchVariable(folder.b, n.b, &type, &data, &found) == -1) return 0;
    MCSFolderRecord* record = nullptr;
    unsigned char number = 0;
    folder.set(nullptr);
    return BMCSGetCurrentFolder(folder.b, &record, &number) ? 4 : 0;
}

int SetVarData(const void* flat, const char* name, uint32_t size) {
    if (const int refused = env_flat_refusal(flat, size)) return refused;
    EnvName folder;
    const EnvName n(name);
    if (env_store_folder(folder, n)) return 4;
    return env_store_status(BMCSCreateVariable(folder.b, n.b, CAS_VAR_TREE, size, flat));
}

int SetVarDataPair(const void* flatA, const char* nameA, uint32_t sizeA, const void* flatB, const char* nameB,
                   uint32_t sizeB) {
    if (const int refused = env_flat_refusal(flatA, sizeA)) return refused;
    if (const int refused = env_flat_refusal(flatB, sizeB)) return refused;
    EnvName folder;
    const EnvName n(nameA);
    if (env_store_folder(folder, n)) return 4;
    // What the first name held, put back should the second store fail.
    unsigned char type = 0;
    MCSDirEntry* entry = nullptr;
    unsigned char* data = nullptr;
    uint32_t size = 0;
    const bool existed = BMCSSearchVariable(folder.b, n.b, &type, &entry, &data, &size) == 0;
    std::vector<unsigned char> previous;
    if (existed && data) previous.assign(data, data + size);
    if (const int code = env_store_status(BMCSCreateVariable(folder.b, n.b, CAS_VAR_TREE, sizeA, flatA))) return code;
    const int code = SetVarData(flatB, nameB, sizeB);
    if (code) {
        if (existed)
            BMCSCreateVariable(folder.b, n.b, type, static_cast<uint32_t>(previous.size()),
                               previous.empty() ? nullptr : previous.data());
        else
            BMCSDeleteVariable(folder.b, n.b);
    }
    return code;
}

int SetVarDataLocal(const void* flat, const char* folder, const char* name, uint32_t size) {
    if (const int refused = env_flat_refusal(flat, size)) return refused;
    const EnvName f(folder), n(name);
    return env_store_status(BMCSCreateVariable(f.b, n.b, CAS_VAR_TREE, size, flat));
}

int ReqAnsData(char* buffer) {
    unsigned char type = 0;
    unsigned char* data = nullptr;
    uint32_t size = 0;
    if (env_search(env_answer_folder, env_answer_name, &type, &data, &size)) return -1;
    const void* zero = std::memchr(data, 0, size);
    const size_t n = zero ? static_cast<size_t>(static_cast<const unsigned char*>(zero) - data) : size;
    if (n >= static_cast<size_t>(CAS_CHAR_BUFFER_SIZE)) return 4;
    std::memcpy(buffer, data, n);
    buffer[n] = 0;
    return 0;
}

int store_answer(const char* text) {
    const size_t n = text ? std::strlen(text) : 0;
    const size_t size = (n + 4) & ~static_cast<size_t>(3);
    // Every line stores its answer, most of them short: those go through a
    // buffer on the stack rather than the host allocator.
    char small[256];
    std::vector<char> large;
    char* data = small;
    if (size > sizeof small) {
        large.resize(size);
        data = large.data();
    }
    if (n) std::memcpy(data, text, n);
    std::memset(data + n, 0, size - n);
    // Replaced in place, not deleted first: when main memory refuses, the
    // previous answer stays.
    return BMCSCreateVariable(env_answer_folder, env_answer_name, env_type_text, static_cast<uint32_t>(size), data);
}

int ReqAnsType() {
    int a = 0;
    switch (GetGSETUP_FLAG(GSETUP_ANGLE)) {
    case 0: a = 1; break;
    case 2: a = 12; break;
    default: a = 0; break;
    }
    const int c = GetGSETUP_FLAG(GSETUP_COMPLEX) ? 2 : 0;
    int m;
    if (GetGSETUP_FLAG(GSETUP_ASSISTANT)) {
        m = GetGSETUP_FLAG(GSETUP_DECIMAL) == 0 ? 8 : 0;
    } else {
        m = 4;
        SetGSETUP_FLAG(GSETUP_ASSISTANT, 0);
    }
    g_cas.env.ansType = a + c + m;
    return g_cas.env.ansType;
}

int QD_init_system() {
    CasEnvState& env = g_cas.env;
    if (env.systemCount == 0) {
        g_cas.text.outputBuffer = static_cast<char*>(std::malloc(CAS_CHAR_BUFFER_SIZE));
        set_output_char_count(0);
        if (g_cas.text.outputBuffer) env.systemCount = 1;
    } else {
        ++env.systemCount;
    }
    set_DisplayFlagFor2D(0);
    set_auto_insert_ans(1);
    alg_reset_callbacks();
    return env.systemCount;
}

int QD_destroy_system() {
    CasEnvState& env = g_cas.env;
    if (env.systemCount == 0) return 0;
    if (--env.systemCount == 0) {
        std::free(g_cas.text.outputBuffer);
        g_cas.text.outputBuffer = nullptr;
    }
    return env.systemCount;
}

void destroy_all_memories() {}
void destroy_equation_histories() {}
