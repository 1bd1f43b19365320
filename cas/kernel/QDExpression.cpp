/*
 * Holds CAS expression trees behind a reference-counted object: copies share one object, and a
 * change puts a new object in place of the old one, so other holders keep what they had. Trees
 * enter through the parser, conversions or CAS operations, pass through SetExpression, and are
 * freed when the last holder lets go. Results built from other expressions are computed first and
 * stored afterwards, because storing releases the old tree. The graphing calls also keep a route
 * byte in the shared object that decides between the fast BCD evaluator and the full CAS. Saving
 * and loading use a size word followed by a flat tree, with global serializer switches set and
 * restored around the conversion.
 */
#include "cas/kernel/QDExpression.h"

#include <cstdlib>
#include <cstring>
#include <vector>

#include "cas/kernel/Constants.h"
#include "cas/kernel/EntryLine.h"
#include "cas/kernel/ErrorFrames.h"
#include "cas/kernel/EvalAtBcd.h"
#include "cas/kernel/ExternCreateString.h"
#include "cas/kernel/ExternInterface.h"
#include "cas/kernel/FastBcdEval.h"
#include "cas/kernel/FlatTree.h"
#include "cas/kernel/Modes.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/ReplaceString.h"
#include "core/QDBreakCheckDisable.h"
#include "core/QDString.h"
#include "core/SCReal.h"
#include "core/streams/QDReadFile.h"
#include "core/streams/QDWriteFile.h"
#include "numbers/CalArith.h"
#include "numbers/CalIntegerConversions.h"
#include "numbers/CalRelations.h"
#include "toolkit/widgets/QuickFlags.h"

// Nothing is started at load time: the calculator system's open starts the
// CAS before the calculator runs, and a start during static initialisation
// could run before the CAS state itself is set up.
CASInit QDExpression::CAS(0);

namespace {

// The starting value wherever no number can be read, so a path that finds none returns undefined
// instead of zero.
obcd qdexpr_undefined() {
    obcd v{};
    Cal_setundef_OBC(&v);
    return v;
}

// The 8 name bytes of a symbol expression (empty for anything else).
void qdexpr_symbol_name(const alg_expr_node* t, char out[9]) {
    // Nine bytes are cleared and at most eight copied, so a name that fills all eight is still
    // terminated.
    std::memset(out, 0, 9);
    if (t && t->tag == TAG_SYMBOL) std::memcpy(out, alg_symbol_name(t), 8);
}

// ans replaced and 0x05 in texts made the quote again, as a checked parse
// leaves them.
alg_expr_node* qdexpr_cleanup(alg_expr_node* t) {
    alg_replace_string(&t, "\x05", "\"");
    return parse_cleanup(t);
}

// An index outside 0 to 3 is treated as 3, not comparable, so the table is never read out of
// bounds.
CASBOOL qdexpr_bool(int compare, const int (&table)[4]) {
    return CASBOOL(table[compare >= 0 && compare <= 3 ? compare : 3]);
}

// Indexed by the result of Compare (equal, greater, less, not comparable). An entry is 0 where the
// relation holds, 1 where it does not and 2 where it is undecided. For 5 < 7 Compare gives 2 and
// kLt[2] is 0, so the relation holds; kGt[2] is 1.
constexpr int kEq[4] = {0, 1, 1, 2};
constexpr int kNe[4] = {1, 0, 0, 2};
constexpr int kLt[4] = {1, 1, 0, 2};
constexpr int kLe[4] = {0, 1, 0, 2};
constexpr int kGt[4] = {1, 0, 1, 2};
constexpr int kGe[4] = {0, 0, 1, 2};

} // namespace

// Frees with std::free, so a tree put into an object must come from malloc throughout.
QDExpressionObject::~QDExpressionObject() { extern_delete(tree, std::free); }

// The count is left at 0 on purpose: whoever stores the clone must set it to 1, as Share,
// OwnContents and QDExpression::Clone do.
QDExpressionObject* QDExpressionObject::Clone() const {
    auto* c = new QDExpressionObject;
    c->tree = extern_copy(tree, std::malloc);
    c->route = route;
    c->evaluated = evaluated;
    return c;
}

QDExpression::QDExpression(const char* text, int evaluate) {
    int position = 0;
    QDExpressionFromString(text, evaluate, &position, 1);
}

// The parse position is dropped here; the constructor with a position argument reports it.
QDExpression::QDExpression(const QDString& text, int evaluate) {
    int position = 0;
    QDExpressionFromString(text.Text(), evaluate, &position, 1);
}

QDExpression::QDExpression(const QDString& text, int* code, int evaluate, int* position, int fresh_modes) {
    const int c = QDExpressionFromString(text.Text(), evaluate, position, fresh_modes);
    if (code) *code = c;
}

// The tree is copied, so the caller keeps ownership of its own. SetExpression is named with its
// class because virtual dispatch does not reach a derived override during construction.
QDExpression::QDExpression(const alg_expr_node* tree) {
    if (tree) QDExpression::SetExpression(extern_copy(tree, std::malloc));
}

QDExpression::QDExpression(const SCReal& value) { SetSCReal(value); }

QDExpression::QDExpression(const obcd& value) { QDExpression::SetExpression(extern_from_real(value)); }

// Goes through BCD, so a whole number ends up in the same kind of node as one given as an obcd.
QDExpression::QDExpression(int n) {
    obcd v{};
    Cal_longto_OBC(n, &v);
    QDExpression::SetExpression(extern_from_real(v));
}

QDExpression::QDExpression(const QDExpression& other) { Share(other); }

QDExpression& QDExpression::operator=(const QDExpression& other) {
    if (object_ != other.object_) Share(other);
    return *this;
}

QDExpression::~QDExpression() { Release(); }

// The last holder deletes the object, and with it the tree; others only lower the count. The
// pointer is cleared in both cases, so a second call does nothing.
void QDExpression::Release() {
    if (!object_) return;
    if (object_->references < 2)
        delete object_;
    else
        --object_->references;
    object_ = nullptr;
}

void QDExpression::Share(const QDExpression& other) {
    // Needed for self-assignment: with a count of 1, Release would delete the object and clear the
    // very pointer that is about to be shared.
    if (object_ == other.object_) return;
    Release();
    if (!other.object_) return;
    if (other.object_->references == UINT8_MAX) {
        // One holder more would wrap the count: this one gets its own copy.
        object_ = other.object_->Clone();
        // With 255 holders the next one starts a separate object at 1, while the original stays at
        // 255. Later copies of this one share the new object.
        object_->references = 1;
        return;
    }
    object_ = other.object_;
    ++object_->references;
}

// The old object is released before the new tree is stored, so tree must not be part of the tree
// held now. Other holders of the old object are unaffected, and the route byte starts again at 0
// because it described the old tree.
void QDExpression::SetExpression(alg_expr_node* tree) {
    Release();
    if (!tree) return;
    object_ = new QDExpressionObject;
    object_->tree = tree;
    object_->evaluated = 1;
    object_->references = 1;
}

alg_expr_node* QDExpression::GetInternalExpression() const { return object_ ? object_->tree : nullptr; }

int QDExpression::QDExpressionFromString(const char* text, int evaluate, int* position, int fresh_modes) {
    Release();
    int where = 0;
    alg_expr_node* tree = nullptr;
    const int code = extern_parse(text ? text : "", &tree, std::malloc, evaluate ? EXTERN_PARSE_STATEMENT : 0,
                                  position ? position : &where, fresh_modes);
    // Whatever the failed parse left is freed and an error node takes its place, so the failure
    // stays visible in the expression as well as in the returned code.
    if (code) {
        extern_delete(tree, std::free);
        tree = extern_error(code);
    }
    SetExpression(tree);
    // SetExpression has just marked the tree as a result. A text that was only parsed has to be
    // marked back, since printing, Compare and SameAsChar treat unevaluated trees differently.
    if (object_) object_->evaluated = static_cast<uint8_t>(evaluate ? 1 : 0);
    return code;
}

// Infinities and not-a-number become symbolic nodes; only the remaining values go into a real
// node.
void QDExpression::SetSCReal(const SCReal& value) {
    alg_expr_node* t;
    if (value.IsInfinite())
        t = value.IsNegative() ? extern_minus_infinity() : extern_infinity();
    else if (value.IsNotANumber())
        t = extern_indeterminate();
    else
        t = extern_from_real(value.Value());
    SetExpression(t);
}

void QDExpression::SetReal(const obcd& value) { SetExpression(extern_from_real(value)); }

// The new object has no tree yet, so IsEmpty still answers true until one is put in. The pointer
// stays owned by this expression, and the caller must not delete it.
QDExpressionObject* QDExpression::CreateExpressionObject() {
    Release();
    object_ = new QDExpressionObject;
    object_->references = 1;
    return object_;
}

void QDExpression::DestroyExpressionObject() { Release(); }

void QDExpression::OwnContents() {
    if (!object_ || object_->references < 2) return;
    QDExpressionObject* own = object_->Clone();
    // At least one other holder remains here, so lowering the count is enough and the shared
    // object must not be deleted.
    --object_->references;
    own->references = 1;
    object_ = own;
}

// Unlike the copy constructor, this duplicates the tree at once and shares nothing. The caller
// owns the returned expression and deletes it.
QDExpression* QDExpression::Clone() const {
    auto* e = new QDExpression;
    if (object_) {
        e->object_ = object_->Clone();
        e->object_->references = 1;
    }
    return e;
}

alg_expr_node* QDExpression::ReleaseExpression() {
    if (!object_) return nullptr;
    // Without a private copy, taking the tree out would empty every other holder of the object
    // too.
    OwnContents();
    alg_expr_node* t = object_->tree;
    // Cleared before the delete, because the object's destructor would otherwise free the tree
    // being handed to the caller.
    object_->tree = nullptr;
    delete object_;
    object_ = nullptr;
    return t;
}

void QDExpression::SetFlatTree(const void* flat) { SetExpression(extern_unserialize(flat)); }

void QDExpression::SetSymbol(const char* name) { SetExpression(extern_create_symbol(name)); }

void QDExpression::SetStringExpression(const char* text) { SetExpression(extern_create_string(text)); }

// There are two empty states: no object at all, and an object without a tree. Methods that reach
// into object_->tree rely on this test to cover both.
bool QDExpression::IsEmpty() const { return !object_ || !object_->tree; }

bool QDExpression::HasUsableExpression() const { return !IsEmpty() && object_->tree->tag != TAG_ERROR; }

int QDExpression::Tag() const { return IsEmpty() ? 0 : object_->tree->tag; }

int QDExpression::GetStringValue(QDString* out) const {
    if (!out) return 0;
    if (!HasUsableExpression()) {
        out->Init("");
        return 0;
    }
    int code = 0;
    // Results print with 0, while trees that were only parsed print with 1 as natural input. The
    // text comes from malloc, so it is freed here once out has been filled.
    char* text = extern_as_string(object_->tree, std::malloc, object_->evaluated ? 0 : 1, &code);
    out->Init(text ? text : "");
    std::free(text);
    return code;
}

int QDExpression::GetStringExpression(QDString& out) const {
    // A string node hands over its own characters without going through the printer; other kinds
    // of expression are printed.
    if (!IsEmpty() && object_->tree->tag == TAG_STRING) {
        out.Init(alg_string_of(object_->tree) ? alg_string_of(object_->tree) : "");
        return 0;
    }
    return GetStringValue(&out);
}

int QDExpression::SetStdString(QDString* out) const {
    QuickFlags flags;
    flags.SetFlag(1, 1);
    flags.SetFlag(0, 0);
    // The display flag is global, so the caller's setting is kept and put back after printing.
    const int display = get_DisplayFlagFor2D();
    set_DisplayFlagFor2D(1);
    const int code = GetStringValue(out);
    set_DisplayFlagFor2D(display);
    return code;
}

QDString QDExpression::AsString(int* code) const {
    QDString s;
    const int c = SetStdString(&s);
    if (code) *code = c;
    return s;
}

// Approximates a separate tree and reads a number from it; the held expression does not change.
// Results that are neither a real, a negated real nor an infinity give undefined.
obcd QDExpression::AsReal() const {
    if (IsEmpty()) return qdexpr_undefined();
    alg_expr_node* a = extern_approx(object_->tree);
    obcd v = qdexpr_undefined();
    if (a) {
        if (a->tag == TAG_REAL) {
            // A negative number can arrive as a minus node over a positive real. For a minus over
            // 2.5, the 2.5 is read and its sign turned, giving -2.5.
            v = alg_real_of(a);
        } else if (a->tag == TAG_UNARY_MINUS && a->count >= 1 && a->first && a->first->tag == TAG_REAL) {
            v = alg_real_of(a->first);
            Cal_minus_OBC(&v);
        } else if (alg_is_infinity(a)) {
            Cal_setinfp_OBC(&v);
        } else if (alg_is_minus_infinity(a)) {
            Cal_setinfm_OBC(&v);
        }
    }
    extern_delete(a, std::free);
    return v;
}

SCReal QDExpression::AsSCReal() const { return SCReal(AsReal()); }

void QDExpression::RoundFP(int digits) {
    if (IsEmpty()) return;
    // Rounding works on a copy, so other holders of the tree keep the unrounded value.
    SetExpression(ex_round_fp(extern_copy(object_->tree, std::malloc), digits));
}

// The rounded tree lives in a temporary, which leaves this expression at full precision.
QDString QDExpression::AsRoundedString(int digits) const {
    QDExpression rounded;
    if (!IsEmpty()) rounded.SetExpression(ex_round_fp(extern_copy(object_->tree, std::malloc), digits));
    QDString s;
    rounded.SetStdString(&s);
    return s;
}

bool QDExpression::SameAsChar(int c) const {
    if (IsEmpty()) return false;
    const alg_expr_node* t = object_->tree;
    alg_expr_node* evaluated = nullptr;
    // A tree that was only parsed, such as 1+2, is no number node yet and could not match 3, so it
    // is evaluated into a temporary. The held tree stays as typed.
    if (!object_->evaluated) {
        alg_set_verify_flag(1);
        evaluated = extern_evaluate(t, std::malloc);
        alg_set_verify_flag(0);
        t = evaluated;
    }
    bool same = false;
    if (t && t->tag == TAG_REAL) {
        obcd v = alg_real_of(t);
        obcd n{};
        Cal_longto_OBC(c, &n);
        same = Cal_relateq(&v, &n) == REQ;
    } else if (t && t->tag == TAG_INTEGER) {
        // A negative c is tested by its magnitude: for c = -3 the integer must be minus 3, asked
        // as alg_isminus_byte(t, 3).
        same = c >= 0 ? alg_sameas_byte(t, c) : alg_isminus_byte(t, -c);
    }
    extern_delete(evaluated, std::free);
    return same;
}

// The operators leave their operands as they are and return a new expression. If an operand is
// empty the result is empty too, not an error node.
QDExpression QDExpression::ApplyUnary(uint8_t tag) const {
    QDExpression r;
    if (!IsEmpty()) r.SetExpression(extern_apply_unary_tag(tag, object_->tree));
    return r;
}

QDExpression QDExpression::ApplyBinary(uint8_t tag, const QDExpression& b) const {
    QDExpression r;
    if (!IsEmpty() && !b.IsEmpty()) r.SetExpression(extern_apply_binary_tag(tag, object_->tree, b.object_->tree));
    return r;
}

QDExpression QDExpression::ApplyTernary(uint8_t tag, const QDExpression& b, const QDExpression& c) const {
    QDExpression r;
    if (!IsEmpty() && !b.IsEmpty() && !c.IsEmpty())
        r.SetExpression(extern_apply_ternary_tag(tag, object_->tree, b.object_->tree, c.object_->tree));
    return r;
}

QDExpression QDExpression::ApplyQuaternary(uint8_t tag, const QDExpression& b, const QDExpression& c,
                                           const QDExpression& d) const {
    QDExpression r;
    if (!IsEmpty() && !b.IsEmpty() && !c.IsEmpty() && !d.IsEmpty())
        r.SetExpression(
            extern_apply_quaternary_tag(tag, object_->tree, b.object_->tree, c.object_->tree, d.object_->tree));
    return r;
}

QDExpression QDExpression::ApplyBinaryVar(uint8_t tag, const QDExpression& var) const {
    QDExpression r;
    if (IsEmpty() || var.IsEmpty()) return r;
    if (var.object_->tree->tag == TAG_SYMBOL)
        r.SetExpression(extern_apply_binary_tag(tag, object_->tree, var.object_->tree));
    else
        r.SetExpression(extern_error(43));
    return r;
}

// Assumes x as the variable, for operators called without one.
QDExpression QDExpression::ApplyBinaryDefaultVar(uint8_t tag) const {
    QDExpression x;
    x.SetSymbol("x");
    return ApplyBinary(tag, x);
}

void QDExpression::Evaluate() {
    if (IsEmpty()) return;
    // The result is computed in full before SetExpression releases the tree it is read from.
    // Copies sharing the old object keep the unevaluated form.
    SetExpression(extern_evaluate(object_->tree, std::malloc));
}

void QDExpression::Substitute(const QDExpression& var, const QDExpression& value) {
    alg_expr_node* t = extern_subst(GetInternalExpression(), var.GetInternalExpression(),
                                    value.GetInternalExpression());
    // A null result is turned into an undefined node, so a failed substitution does not look like
    // an empty expression.
    SetExpression(t ? t : extern_indeterminate());
}

namespace {

// The fast evaluator first while the route allows, the full CAS (full)
// otherwise; the route byte follows what worked.
template <class SetVars, class Full>
obcd qdexpr_graph(QDExpressionObject* object, const QDExpression& self, SetVars setVars, Full full) {
    if (!object || object->route != 0) {
        obcd r = full(self.GetInternalExpression());
        if (object && object->route != 2 && Cal_werror_OBC(&r) == 0) object->route = 0;
        return r;
    }
    // The fast evaluator is given only the tree and takes variable values from global slots, so
    // these must be filled before each call.
    setVars();
    obcd r = OBCD_ex_evaluate(self.GetInternalExpression());
    // Error value 1 is a break: it is passed on and the route stays.
    if (Cal_werror_OBC(&r) > 1) {
        // Set before the full CAS runs, so a failure there too leaves the route at 1.
        object->route = 1;
        r = full(self.GetInternalExpression());
        if (Cal_werror_OBC(&r) == 0) object->route = 2;
    }
    return r;
}

} // namespace

// The variable slots are filled only when the fast evaluator is used, and code is written past its
// initial 0 only by the full CAS. An error from the fast path that is passed on shows in the
// returned value, not in code.
obcd QDExpression::GraphAtOBCD(const QDExpression& var, const obcd& value, int graph, int* code) {
    if (code) *code = 0;
    const alg_expr_node* v = var.GetInternalExpression();
    return qdexpr_graph(
        object_, *this,
        [&] {
            char name[9];
            qdexpr_symbol_name(v, name);
            set_OBCD_var(0, name, &value);
            // The slot after the last one in use is cleared, so a second variable left by an
            // earlier two-variable call does not take part.
            clear_OBCD_var(1);
        },
        [&](const alg_expr_node* t) { return extern_graph_at_OBCD_werr(t, v, value, graph, code); });
}

obcd QDExpression::GraphAtOBCD(const QDExpression& var, const obcd& value, int graph) {
    return GraphAtOBCD(var, value, graph, nullptr);
}

obcd QDExpression::EvaluateAtOBCD(const QDExpression& var, const obcd& value) { return GraphAtOBCD(var, value, 0); }

// Works like the one-variable form with slots 0 and 1 filled and slot 2 cleared. Its fallback
// substitutes the first value into the tree and evaluates at the second.
obcd QDExpression::GraphAtOBCD2(const QDExpression& firstVar, const obcd& firstValue, const QDExpression& secondVar,
                                const obcd& secondValue, int graph, int* code) {
    if (code) *code = 0;
    const alg_expr_node* v1 = firstVar.GetInternalExpression();
    const alg_expr_node* v2 = secondVar.GetInternalExpression();
    return qdexpr_graph(
        object_, *this,
        [&] {
            char n1[9];
            char n2[9];
            qdexpr_symbol_name(v1, n1);
            qdexpr_symbol_name(v2, n2);
            set_OBCD_var(0, n1, &firstValue);
            set_OBCD_var(1, n2, &secondValue);
            clear_OBCD_var(2);
        },
        [&](const alg_expr_node* t) { return EvalAtOBCD2(t, v1, firstValue, v2, secondValue, graph, code); });
}

// Differs from GraphAtOBCD in the fallback, which uses the geometry evaluator and reports no error
// code. Both use the same route byte, so what one learns about the tree also steers the other.
obcd QDExpression::GeomGraphAtOBCD(const QDExpression& var, const obcd& value, int graph) {
    const alg_expr_node* v = var.GetInternalExpression();
    return qdexpr_graph(
        object_, *this,
        [&] {
            char name[9];
            qdexpr_symbol_name(v, name);
            set_OBCD_var(0, name, &value);
            clear_OBCD_var(1);
        },
        [&](const alg_expr_node* t) { return extern_graph_at_OBCD_for_geometry(t, v, value, graph); });
}

int QDExpression::Compare(const QDExpression& other) const {
    if (IsEmpty() || other.IsEmpty()) return 3;
    const alg_expr_node* a = object_->tree;
    const alg_expr_node* b = other.object_->tree;
    alg_expr_node* ta = nullptr;
    alg_expr_node* tb = nullptr;
    // Evaluating first is a one-time request made through two global flags: both must be set, and
    // both are cleared here, so the next comparison works on the trees as they stand. Sides
    // already marked as evaluated are not evaluated again.
    if (alg_is_verify_flag() && alg_get_graph_calc_ok()) {
        if (!object_->evaluated) a = ta = extern_evaluate(a, std::malloc);
        if (!other.object_->evaluated) b = tb = extern_evaluate(b, std::malloc);
        alg_set_verify_flag(0);
        alg_clear_graph_calc_ok();
    }
    // An error on either side, or an evaluation that gave no tree, counts as not comparable.
    const int r = (!a || !b || a->tag == TAG_ERROR || b->tag == TAG_ERROR) ? 3 : extern_compare(a, b);
    // Only the temporaries are deleted; a and b may still point at the trees held by the two
    // expressions.
    extern_delete(ta, std::free);
    extern_delete(tb, std::free);
    return r;
}

// The record is a size word and then that many bytes. An empty expression is the single word 0,
// which Read turns back into an empty one.
void QDExpression::Write(QDWriteFile& file) const {
    QDBreakCheckDisable noBreak;
    if (IsEmpty()) {
        file.WriteWord(0);
        return;
    }
    alg_expr_node* tree = object_->tree;
    const uint16_t size = alg_sizeofW(tree);
    if (size == 0) {
        // Too large for a flat tree: the save fails instead of storing an
        // empty expression in its place.
        file.WriteWord(0);
        file.SetErrorCode(QDFile::ErrInsufficientMemory);
        return;
    }
    std::vector<unsigned char> buffer(size, 0);
    // Both switches are global and change how the serializer works. The guarded run returns a code
    // when serializing fails, so the lines that restore them are still reached.
    const int incoming = SetCASisIncoming(0);
    const int swapping = CASByteSwapping(1);
    const int code = alg_run_guarded([&] { alg_serialize(&tree, buffer.data(), size); });
    CASByteSwapping(swapping);
    SetCASisIncoming(incoming);
    if (code) {
        // Nothing has been written up to here, so the record is still well formed: a 0 word, with
        // the file's error code marking the failed save.
        file.WriteWord(0);
        file.SetErrorCode(QDFile::ErrInsufficientMemory);
        return;
    }
    file.WriteWord(size);
    file.WriteBytes(buffer.data(), size);
}

void QDExpression::Read(QDReadFile& file) {
    QDBreakCheckDisable noBreak;
    // Releasing first means that each early return below leaves the expression empty instead of
    // holding its former value.
    Release();
    const uint16_t size = file.ReadWord();
    // The size is checked against what the file still holds before a buffer of that size is made
    // and filled.
    if (size == 0 || file.ErrorFlag() || !file.EnoughLeft(size)) return;
    std::vector<unsigned char> buffer(size, 0);
    file.ReadBytes(buffer.data(), size);
    if (file.ErrorFlag()) return;
    // The tree's own size word (device order) must lie within what was read.
    const unsigned inner = static_cast<unsigned>(buffer[0]) << 8 | buffer[1];
    if (size < 2 || inner > size) {
        // Inconsistent data becomes an error node, so it can be told from a record that was empty
        // or cut short.
        SetExpression(extern_error(CAS_FLAT_BAD_DATA));
        return;
    }
    // Byte swapping must match what Write used, or multi-byte values would be read in the wrong
    // order; the incoming switch is 1 here and 0 there.
    const int incoming = SetCASisIncoming(1);
    const int swapping = CASByteSwapping(1);
    alg_expr_node* tree = extern_unserialize_all(buffer.data());
    CASByteSwapping(swapping);
    SetCASisIncoming(incoming);
    SetExpression(tree);
}

// The answers are three-valued, so != is not simply the opposite of ==: operands that cannot be
// compared give 2 for both. Each operator runs Compare once and so can use up a pending request to
// evaluate first.
CASBOOL operator==(const QDExpression& a, const QDExpression& b) { return qdexpr_bool(a.Compare(b), kEq); }
CASBOOL operator!=(const QDExpression& a, const QDExpression& b) { return qdexpr_bool(a.Compare(b), kNe); }
CASBOOL operator<(const QDExpression& a, const QDExpression& b) { return qdexpr_bool(a.Compare(b), kLt); }
CASBOOL operator<=(const QDExpression& a, const QDExpression& b) { return qdexpr_bool(a.Compare(b), kLe); }
CASBOOL operator>(const QDExpression& a, const QDExpression& b) { return qdexpr_bool(a.Compare(b), kGt); }
CASBOOL operator>=(const QDExpression& a, const QDExpression& b) { return qdexpr_bool(a.Compare(b), kGe); }
// The number is wrapped in a temporary expression already marked as evaluated, so only the left
// side can need evaluating in Compare.
CASBOOL operator==(const QDExpression& a, int b) { return a == QDExpression(b); }
CASBOOL operator!=(const QDExpression& a, int b) { return a != QDExpression(b); }
CASBOOL operator<(const QDExpression& a, int b) { return a < QDExpression(b); }
CASBOOL operator<=(const QDExpression& a, int b) { return a <= QDExpression(b); }
CASBOOL operator>(const QDExpression& a, int b) { return a > QDExpression(b); }
CASBOOL operator>=(const QDExpression& a, int b) { return a >= QDExpression(b); }
CASBOOL operator==(const QDExpression& a, const obcd& b) { return a == QDExpression(b); }
CASBOOL operator!=(const QDExpression& a, const obcd& b) { return a != QDExpression(b); }
CASBOOL operator<(const QDExpression& a, const obcd& b) { return a < QDExpression(b); }
CASBOOL operator<=(const QDExpression& a, const obcd& b) { return a <= QDExpression(b); }
CASBOOL operator>(const QDExpression& a, const obcd& b) { return a > QDExpression(b); }
CASBOOL operator>=(const QDExpression& a, const obcd& b) { return a >= QDExpression(b); }

obcd EvalAtOBCD2(const alg_expr_node* tree, const alg_expr_node* firstVar, const obcd& firstValue,
                 const alg_expr_node* secondVar, const obcd& secondValue, int graph, int* code) {
    if (code) *code = 0;
    alg_expr_node* leaf = extern_from_real(firstValue);
    alg_expr_node* substituted = extern_subst(tree, firstVar, leaf);
    obcd r = qdexpr_undefined();
    // If the substitution gives no tree, the result stays undefined and code stays 0, so callers
    // have to look at the value as well.
    if (substituted) {
        r = extern_graph_at_OBCD_werr(substituted, secondVar, secondValue, graph, code);
        extern_delete(substituted, std::free);
    }
    // The leaf is still owned here after the substitution and is freed on both paths.
    extern_delete(leaf, std::free);
    return r;
}

QDExpression QDEpi() {
    QDExpression pi;
    pi.SetExpression(extern_pi());
    return pi;
}

alg_expr_node* ExpressionFromString(const char* text, int* code, int* position) {
    if (code) *code = 0;
    QDBreakCheckDisable noBreak;
    alg_expr_node* tree = nullptr;
    int where = 0;
    if (const int c = extern_parse_process(text, &tree, position ? position : &where)) {
        if (code) *code = c;
        return extern_error(c);
    }
    // Cleanup runs on the parsed tree with break checks off and may itself end in an error node.
    tree = extern_apply_no_break(tree, qdexpr_cleanup);
    // Such a node is returned as the tree, and its first error is also reported, so code is set
    // for failures after parsing too.
    if (tree && tree->tag == TAG_ERROR && code) *code = alg_get_first_error(tree);
    return tree;
}
