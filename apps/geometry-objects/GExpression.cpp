#include "apps/geometry-objects/GExpression.h"

#include <cctype>

#include "apps/geometry-engine/ConstraintEngine.h"
#include "apps/geometry-engine/GobList.h"
#include "apps/geometry-objects/GAnnotation2D.h"
#include "apps/geometry-objects/GMeasurement.h"
#include "cas/kernel/ErrorFrames.h"
#include "cas/kernel/ExternInterface.h"
#include "cas/kernel/Modes.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/QDExpression.h"
#include "cas/kernel/Tags.h"
#include "core/SystemHooks.h"
#include "core/streams/QDReadFile.h"
#include "core/streams/QDWriteFile.h"
#include "runtime/ErrWin.h"
#include "runtime/SystemState.h"
#include "system/GeometrySetupFlags.h"
#include "system/Messages.h"
#include "toolkit/widgets/QuickFlags.h"

namespace {

constexpr int kInvalidMeasurement = 1668;
constexpr int kInvalidSyntax = 345;
constexpr int kBreakError = 1;
constexpr int kReferenceDigits = 12;
// Longer chains of expressions referring to expressions are refused and
// not evaluated: no evaluation recurses without bound.
constexpr int kMaxChain = 32;

// The depth of the evaluation now running through expressions.
int g_value_depth = 0;

struct DepthScope {
    DepthScope() { ++g_value_depth; }
    ~DepthScope() { --g_value_depth; }
    DepthScope(const DepthScope&) = delete;
    DepthScope& operator=(const DepthScope&) = delete;
};

bool IsModifier(unsigned short c) { return c == 'X' || c == 'Y'; }

// The characters of a text as the counters take them: a byte from 0xEC up
// leads a two-byte character.
std::vector<unsigned short> Characters(const QDString& s) {
    std::vector<unsigned short> out;
    const auto* p = reinterpret_cast<const unsigned char*>(s.Text());
    while (*p) {
        if (*p >= 0xEC && p[1]) {
            out.push_back(static_cast<unsigned short>(p[0] << 8 | p[1]));
            p += 2;
        } else {
            out.push_back(*p++);
        }
    }
    return out;
}

void Append(QDString& s, unsigned short c) {
    char bytes[3] = {0, 0, 0};
    if (c > 0xFF) {
        bytes[0] = static_cast<char>(c >> 8);
        bytes[1] = static_cast<char>(c & 0xFF);
    } else {
        bytes[0] = static_cast<char>(c);
    }
    s += bytes;
}

QDString WithoutSpaces(const QDString& s) {
    QDString out;
    for (unsigned short c : Characters(s))
        if (c != ' ') Append(out, c);
    return out;
}

bool ReferenceKind(const gobject* o) {
    return o && (o->type() == gtype::kMeasurement || o->type() == gtype::kExpression);
}

// The pieces of a text by the grammar of references: "@", digits, and one
// "X" or "Y" not yet at the end. Each piece that ends is handed to ended
// with the character position that ended it; false from ended stops.
template <class Ended>
void Split(const QDString& s, gexpression::SubExpList& list, Ended ended) {
    const std::vector<unsigned short> chars = Characters(s);
    if (chars.empty()) return;
    gexpression::SubExp* piece = nullptr;
    for (size_t pos = 0; pos <= chars.size(); ++pos) {
        const unsigned short c = pos < chars.size() ? chars[pos] : 0;
        if (piece) {
            bool goes_on;
            if (piece->IsMeasurement())
                goes_on = (c >= '0' && c <= '9') || (IsModifier(c) && !piece->HasModifier());
            else
                goes_on = c != '@';
            if (goes_on) {
                if (c) piece->AddChar(c);
                continue;
            }
            if (!ended(*piece, static_cast<int>(pos))) return;
        }
        if (c == 0 && piece && !piece->IsMeasurement()) break;
        list.items.push_back(std::make_unique<gexpression::SubExp>());
        piece = list.items.back().get();
        if (c) piece->AddChar(c);
    }
}

// The CAS's answer to text parsed as one expression (never run as a
// statement): 0, or its error number and position.
int ParseExpression(const QDString& text, QDExpression& out, int* position) {
    int code = 0;
    out = QDExpression(text, &code, 0, position, 1);
    return code;
}

} // namespace

// ---- pieces

bool gexpression::SubExp::IsMeasurement() const { return m_text.Text()[0] == '@'; }

bool gexpression::SubExp::HasModifier() const {
    const std::vector<unsigned short> c = Characters(m_text);
    return !c.empty() && IsModifier(c.back());
}

unsigned short gexpression::SubExp::GetModifier() const {
    const std::vector<unsigned short> c = Characters(m_text);
    return c.empty() ? 0 : c.back();
}

QDString gexpression::SubExp::GetMeasurementName() const {
    std::vector<unsigned short> c = Characters(m_text);
    if (!c.empty() && c.front() == '@') c.erase(c.begin());
    if (!c.empty() && IsModifier(c.back())) c.pop_back();
    QDString out;
    for (unsigned short ch : c) Append(out, ch);
    return out;
}

void gexpression::SubExp::AddChar(unsigned short c) { Append(m_text, c); }

void gexpression::SubExp::Hold(gobject* object) {
    if (object == m_reference) return;
    if (object) object->AddReference();
    gobject* previous = m_reference;
    m_reference = object;
    if (previous) QDLinkableObject::Release(previous);
}

void gexpression::SubExp::Forget() {
    if (m_reference && m_reference->referenceCount > 0) --m_reference->referenceCount;
    m_reference = nullptr;
}

gmeasurement* gexpression::SubExp::GetMeasurement() const {
    gobject* o = Reference();
    return o && o->type() == gtype::kMeasurement ? static_cast<gmeasurement*>(o) : nullptr;
}

gexpression* gexpression::SubExp::GetExpression() const {
    gobject* o = Reference();
    return o && o->type() == gtype::kExpression ? static_cast<gexpression*>(o) : nullptr;
}

bool gexpression::SubExp::Validate(const QDString& own_name, constraint_engine* engine, QDString& error) {
    if (!IsMeasurement()) return true;
    const QDString name = GetMeasurementName();
    bool valid = false;
    if (!(name == own_name) && engine) {
        for (gobject* o : engine->object_list.live()) {
            if (!ReferenceKind(o) || !(o->get_name() == name)) continue;
            if (auto* e = dynamic_cast<gexpression*>(o)) {
                valid = !e->ReferencesExpression(own_name);
            } else {
                GeometrySelection* s = static_cast<gmeasurement*>(o)->selection();
                valid = !(s && s->IsVector()) || HasModifier();
            }
            if (valid) Hold(o);
            break;
        }
    }
    if (!valid) error = QDString(GetLang(kInvalidMeasurement)) + QDString(" ") + m_text;
    return valid;
}

QDString gexpression::SubExp::GetEvaluationText() const {
    const auto inParentheses = [](const QDString& v) { return QDString("(") + v + QDString(")"); };
    QDString modifier;
    if (HasModifier()) modifier += GetModifier() == 'X' ? "X" : "Y";
    if (gmeasurement* m = GetMeasurement()) {
        GeometrySelection* s = m->selection();
        if (HasModifier() && s && s->IsVector()) {
            const s_vector v = s->AsVector(s->DisplayType());
            return inParentheses(gmeasurement::RoundedText(GetModifier() == 'X' ? v.x : v.y, kReferenceDigits));
        }
        return inParentheses(m->GetValueAsString()) + modifier;
    }
    if (gexpression* e = GetExpression()) {
        const QDString v = e->GetValueAsString();
        if (v.IsEmpty()) return m_text;
        return inParentheses(v) + modifier;
    }
    return m_text;
}

bool gexpression::SubExp::ReferencesExpression(const QDString& name) const {
    gexpression* e = GetExpression();
    return e && e->ReferencesExpression(name);
}

bool gexpression::SubExp::IsMarkedForDeletion() const {
    gobject* o = Reference();
    return ReferenceKind(o) && o->marked_for_deletion();
}

std::unique_ptr<gexpression::SubExp> gexpression::SubExp::Clone() const {
    auto copy = std::make_unique<SubExp>(m_text);
    copy->Hold(m_reference);
    return copy;
}

void gexpression::SubExp::Write(QDWriteFile& file) const {
    m_text.Write(file);
    gobject* o = Reference();
    if (ReferenceKind(o)) {
        file.WriteInt(1);
        file.WriteObject(o);
    } else {
        file.WriteInt(0);
    }
}

void gexpression::SubExp::Read(QDReadFile& file) {
    m_text.Read(file);
    const int has = file.ReadInt();
    if (file.ErrorFlag() || has == 0) return;
    gobject* o = has == 1 ? gobject::read_reference(file) : nullptr;
    if (!ReferenceKind(o)) {
        file.SetErrorFlag(QDFile::ErrDataError);
        return;
    }
    Hold(o);
}

// ---- lists

gexpression::SubExpList& gexpression::SubExpList::operator=(const SubExpList& other) {
    if (this == &other) return *this;
    std::vector<std::unique_ptr<SubExp>> copies;
    for (const auto& piece : other.items) copies.push_back(piece->Clone());
    items = std::move(copies);
    return *this;
}

bool gexpression::SubExpList::ReferencesExpression(const QDString& name) const {
    for (const auto& piece : items)
        if (piece->ReferencesExpression(name)) return true;
    return false;
}

void gexpression::SubExpList::Write(QDWriteFile& file) const {
    file.WriteInt(static_cast<int>(items.size()));
    for (const auto& piece : items) piece->Write(file);
}

void gexpression::SubExpList::Read(QDReadFile& file) {
    items.clear();
    const int n = file.ReadInt();
    // Each piece takes at least its text's length and its flag.
    if (file.ErrorFlag() || n < 0 || !file.EnoughLeft(6LL * n)) {
        file.SetErrorFlag(QDFile::ErrDataError);
        return;
    }
    for (int i = 0; i < n && !file.ErrorFlag(); ++i) {
        items.push_back(std::make_unique<SubExp>());
        items.back()->Read(file);
    }
}

// ---- the expression

gexpression::gexpression(const s_point& p) : gannotation(p) {}

QDString gexpression::CreateMeasurementToken(const gobject* object) {
    if (!object) return QDString();
    return QDString("@") + object->get_name();
}

QDString gexpression::GetExpressionString() const {
    QDString out;
    for (const auto& piece : current().items) out += piece->GetExpressionText();
    return out;
}

QDString gexpression::GetValueAsString() const {
    if (g_value_depth >= kMaxChain) return QDString();
    DepthScope depth;
    QDString out;
    for (const auto& piece : current().items) out += piece->GetEvaluationText();
    return out;
}

QDString gexpression::GetEvaluationString() const {
    const QDString value = GetValueAsString();
    if (value.IsEmpty()) return QDString();
    return QDString("approx(") + value + QDString(")");
}

bool gexpression::ReferencesExpression(const QDString& name) const {
    if (get_name() == name) return true;
    // A chain this long is taken as leading back: it is never evaluated.
    if (g_value_depth >= kMaxChain) return true;
    DepthScope depth;
    return current().ReferencesExpression(name);
}

bool gexpression::ReferencesItself() const { return LabelsLeadTo(this, this); }

namespace {

// The labels o holds by handles: an expression's references (in any of its
// lists), a measurement's measured objects that are labels.
void LabelsHeldBy(const gobject* o, std::vector<const gobject*>& out) {
    if (const auto* e = dynamic_cast<const gexpression*>(o)) {
        for (const auto* l : e->lists())
            for (const auto& piece : l->items)
                if (gobject* r = piece->Reference(); ReferenceKind(r)) out.push_back(r);
    } else if (const auto* m = dynamic_cast<const gmeasurement*>(o); m && m->selection()) {
        for (int i = 0; i < kMaxChain; ++i) {
            // A damaged record may leave a gap before a member that loops.
            gobject* r = m->selection()->Object(i);
            if (r && ReferenceKind(r)) out.push_back(r);
        }
    }
}

} // namespace

bool LabelsLeadTo(const gobject* start, const gobject* target) {
    // Depth-first, bounded like evaluation: a chain too long to follow
    // counts as leading there.
    std::vector<std::pair<const gobject*, int>> stack{{start, 0}};
    int visits = 0;
    while (!stack.empty()) {
        const auto [o, depth] = stack.back();
        stack.pop_back();
        if (++visits > kMaxChain * kMaxChain) return true;
        std::vector<const gobject*> next;
        LabelsHeldBy(o, next);
        for (const gobject* n : next) {
            if (n == target || depth + 1 >= kMaxChain) return true;
            stack.emplace_back(n, depth + 1);
        }
    }
    return false;
}

int gexpression::SetExpressionString(constraint_engine* engine, const QDString& text, QDString& error) {
    const QDString s = WithoutSpaces(text);
    if (s.IsEmpty()) return -1;
    m_current ^= 1;
    SubExpList& list = current_list();
    list.items.clear();
    int answer = -1;
    const QDString own = get_name();
    Split(s, list, [&](SubExp& piece, int pos) {
        if (piece.Validate(own, engine, error)) return true;
        answer = pos;
        return false;
    });
    // The name check misses a chain back through expressions that share a
    // name or have none.
    if (answer < 0 && ReferencesItself()) {
        for (const auto& piece : list.items)
            if (piece->GetExpression()) error = QDString(GetLang(kInvalidMeasurement)) + QDString(" ") + piece->GetExpressionText();
        answer = Characters(s).size() > 0 ? static_cast<int>(Characters(s).size()) : 0;
    }
    if (answer < 0) {
        int position = 0;
        QDExpression parsed;
        if (ParseExpression(GetEvaluationString(), parsed, &position) != 0) {
            answer = position;
            error = QDString(GetLang(kInvalidSyntax));
        }
    }
    if (answer >= 0) m_current ^= 1;
    // The other list is never read again: it holds no references, which
    // could otherwise tie expressions to each other in a loop.
    m_lists[m_current ^ 1].items.clear();
    return answer;
}

bool gexpression::ParsesAsExpression() const {
    if (current().items.empty()) return true;
    QDString shape("approx(");
    for (const auto& piece : current().items) {
        if (piece->Reference()) {
            shape += "(1)";
            if (piece->HasModifier()) shape += piece->GetModifier() == 'X' ? "X" : "Y";
        } else {
            shape += piece->GetExpressionText();
        }
    }
    shape += ")";
    int position = 0;
    QDExpression parsed;
    return ParseExpression(shape, parsed, &position) == 0;
}

void gexpression::create_display_object() {
    m_display = QDString();
    QDString value;
    {
        int kind = 0, digits = 0;
        get_display_format(kind, digits, true);
        QuickFlags flags;
        flags.SetFlag(0, kind);
        flags.SetFlag(1, digits);
        const QDString text = GetEvaluationString();
        if (!text.IsEmpty()) {
            const int saved_angle = alg_get_angle_mode();
            const int unit = GetGeometryGraphFormat();
            if (unit >= 0 && unit <= 2) alg_set_angle_mode(unit);
            // Parsed as one expression and then evaluated: a statement in
            // the text never runs.
            int position = 0;
            QDExpression result;
            int code = ParseExpression(text, result, &position);
            if (code == 0) {
                result.Evaluate();
                if (result.Tag() == TAG_ERROR) code = alg_get_first_error(result.GetInternalExpression());
            }
            alg_set_angle_mode(saved_angle);
            if (code == 0) {
                code = result.GetStringValue(&value);
            }
            if (code == kBreakError && g_value_depth == 0) {
                // Once more with the break test held off, so that the label
                // shows a value; the outer operation still sees the break.
                CalcBusyDispOFF();
                DepthScope once;
                create_display_object();
                CalcBusyDispON();
                QDSYSGLOBAL[kSysBreakSeen] = 1;
                return;
            }
            if (code != 0) value = QDString(GetLang(GetLanNoFromErrorNo(code)));
        }
    }
    if (value.IsEmpty()) return;
    const QDString caption = Caption();
    m_display = caption.IsEmpty() ? value : caption + value;
}

void gexpression::Write(QDWriteFile& file) {
    gannotation::Write(file);
    current().Write(file);
}

void gexpression::Read(QDReadFile& file) {
    gannotation::Read(file);
    m_current = 0;
    SubExpList& list = current_list();
    list.Read(file);
    // Every expression this one reaches has been read by now, except those
    // still reading around it: a chain back is complete here. It is broken
    // at once, without freeing anything, or its handles would keep every
    // expression on it alive.
    if (ReferencesItself()) {
        file.SetErrorFlag(QDFile::ErrDataError);
        for (const auto& piece : list.items) piece->Forget();
        return;
    }
    if (file.ErrorFlag()) return;
    // The stored pieces must be what the typed text would have given: the
    // same pieces by the grammar, a reference in each reference, no
    // reference to itself, and together one expression. (Nothing is let go
    // here: the stream's object table may still name what the pieces hold.)
    SubExpList again;
    Split(GetExpressionString(), again, [](SubExp&, int) { return true; });
    bool sound = again.items.size() == list.items.size();
    for (size_t i = 0; sound && i < list.items.size(); ++i) {
        const SubExp& piece = *list.items[i];
        sound = piece.GetExpressionText() == again.items[i]->GetExpressionText() &&
                piece.IsMeasurement() == (piece.Reference() != nullptr) && piece.Reference() != this;
    }
    if (!sound || !ParsesAsExpression()) file.SetErrorFlag(QDFile::ErrDataError);
}

bool gexpression::links_within(const gob_list& list) {
    // Once the whole drawing is read: every object named is in it, and no
    // chain of expressions leads back here.
    for (const auto& piece : current().items)
        if (gobject* o = piece->Reference(); o && !list.contains(o)) return false;
    return !ReferencesItself();
}

void gexpression::clean_for_deletion() {
    // An object only a piece holds goes with this expression.
    for (SubExpList* l : {&m_lists[0], &m_lists[1], &m_old})
        for (const auto& piece : l->items)
            if (gobject* o = piece->Reference(); o && o->referenceCount >= 2) piece->ClearMeasurement();
}

void gexpression::perhaps_mark_for_deletion() {
    if (marked_for_deletion()) return;
    for (const auto& piece : current().items) {
        if (piece->IsMarkedForDeletion()) {
            set_marked_for_deletion(true);
            return;
        }
    }
}

gobject* gexpression::copy_to_list(gob_list* target) {
    auto* copy = new gannotation2D(as_point(), this);
    if (target) target->add(copy);
    copy->set_selected(true);
    return copy;
}

void gexpression::copy_data(gobject* other) {
    gannotation::copy_data(other);
    auto* e = dynamic_cast<gexpression*>(other);
    if (!e || e == this) return;
    current_list() = e->current();
}

void gexpression::set_old_value() {
    m_old = current();
    gannotation::set_old_value();
}

void gexpression::swap_old_and_new_values() {
    SubExpList previous = current();
    current_list() = m_old;
    m_old = previous;
    gannotation::swap_old_and_new_values();
}
