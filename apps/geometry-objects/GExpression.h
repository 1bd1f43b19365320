// A label that computes with measurements: the user types an expression in
// which "@" and a name stands for the current value of the measurement or
// expression of that name ("@3+@4", "@12X" for the x of a point); the label
// shows the caption and the value, which the CAS recomputes at every draw.
// The text is kept as pieces, plain text and references; a reference holds
// a counted handle of its object, so it follows renames and a deleted
// object takes the expression along.
//
// The text is only ever read as one expression: stored or typed, it is
// parsed without running it as a statement, and nothing that stores or
// assigns is evaluated. A reference never leads back to the expression
// itself, however long the chain (refused when typed and when read), and
// evaluation of a chain of expressions stops at a fixed depth.
#pragma once

#include <memory>
#include <vector>

#include "apps/geometry-objects/GAnnotation.h"
#include "core/streams/QDLinkableObject.h"

class QDReadFile;
class QDWriteFile;
class constraint_engine;
class gmeasurement;

class gexpression : public gannotation {
public:
    // One piece of the typed text.
    class SubExp {
    public:
        SubExp() = default;
        explicit SubExp(const QDString& text) : m_text(text) {}
        ~SubExp() { ClearMeasurement(); }
        SubExp(const SubExp&) = delete;
        SubExp& operator=(const SubExp&) = delete;

        // Its text begins with "@".
        bool IsMeasurement() const;
        // Its text ends with "X" or "Y".
        bool HasModifier() const;
        unsigned short GetModifier() const;
        // The text after "@", without a final "X" or "Y".
        QDString GetMeasurementName() const;
        const QDString& GetExpressionText() const { return m_text; }
        void AddChar(unsigned short c);
        gmeasurement* GetMeasurement() const;
        gexpression* GetExpression() const;
        // A counted reference of the object.
        void SetMeasurement(gannotation* object) { Hold(object); }
        void ClearMeasurement() { Hold(nullptr); }
        // Drops the reference without ever freeing the object: while a
        // stream is read its object table may still name it, and the
        // reader frees what nothing holds.
        void Forget();
        gobject* Reference() const { return m_reference; }
        // A reference to a measurement or expression of that name in the
        // engine that cannot lead back to own_name; error gets the message.
        bool Validate(const QDString& own_name, constraint_engine* engine, QDString& error);
        // What the piece puts into the text the CAS evaluates.
        QDString GetEvaluationText() const;
        bool ReferencesExpression(const QDString& name) const;
        bool IsMarkedForDeletion() const;
        std::unique_ptr<SubExp> Clone() const;
        // Text, 1 or 0, and the referenced object when 1.
        void Write(QDWriteFile& file) const;
        void Read(QDReadFile& file);

    private:
        void Hold(gobject* object);

        QDString m_text;
        // Counted by hand, so that a reference can be forgotten.
        gobject* m_reference = nullptr;
    };

    class SubExpList {
    public:
        SubExpList() = default;
        SubExpList(const SubExpList& other) { *this = other; }
        // Clones of the other's pieces.
        SubExpList& operator=(const SubExpList& other);

        bool ReferencesExpression(const QDString& name) const;
        // The count, then the pieces.
        void Write(QDWriteFile& file) const;
        void Read(QDReadFile& file);

        std::vector<std::unique_ptr<SubExp>> items;
    };

    // For the reader.
    gexpression() = default;
    explicit gexpression(const s_point& p);
    void Init() { m_current = 0; }

    geometry_type type() const override { return gtype::kExpression; }
    graph_element_type ce_type() const override { return cetype::kAnnotation; }
    bool has_display_format() override { return true; }

    // The label's record, then the pieces.
    void Write(QDWriteFile& file) override;
    // Pieces that do not form one expression, or that refer to an object
    // that is no measurement or expression, are a damaged record.
    void Read(QDReadFile& file) override;

    // The caption and the value (or the error's text), in the label's own
    // number format and the graph angle unit.
    void create_display_object() override;
    QDString DisplayString() override { return m_display; }
    // Marked with any object it refers to.
    void perhaps_mark_for_deletion() override;
    // Refers only to objects of the list, and never back to itself: a
    // drawing read with such a chain is damaged.
    bool links_within(const gob_list& list) override;
    // Lets go of the objects it refers to that something else holds too.
    void clean_for_deletion() override;
    // A math label of the current text, selected.
    gobject* copy_to_list(gob_list* target) override;
    void copy_data(gobject* other) override;
    void set_old_value() override;
    void swap_old_and_new_values() override;

    // "@" and the object's name; empty for none.
    static QDString CreateMeasurementToken(const gobject* object);
    // -1 when the text (without its spaces) is taken or is empty;
    // otherwise the character position of the error, with its message in
    // error, and the expression stays as it was.
    int SetExpressionString(constraint_engine* engine, const QDString& text, QDString& error);
    QDString GetExpressionString() const;
    // The pieces' evaluation texts joined; empty for a chain that is too
    // deep or leads back here.
    QDString GetValueAsString() const;
    // "approx(" value ")", or empty.
    QDString GetEvaluationString() const;
    // This expression is named name, or refers to one that is (through
    // other expressions).
    bool ReferencesExpression(const QDString& name) const;
    // Refers, through other expressions or what measurements measure, back
    // to itself.
    bool ReferencesItself() const;
    // The current, spare and undo pieces.
    std::vector<const SubExpList*> lists() const { return {&m_lists[0], &m_lists[1], &m_old}; }

    const SubExpList& current() const { return m_lists[m_current]; }

private:
    SubExpList& current_list() { return m_lists[m_current]; }
    // The pieces with every reference as a plain number: whether they form
    // one expression.
    bool ParsesAsExpression() const;

    QDString m_display;
    int m_current = 0;
    SubExpList m_lists[2];
    SubExpList m_old;
};

// Whether the labels start holds by handles (an expression's references, a
// measurement's measured labels), and those they hold in turn, lead to
// target; a chain too long to follow counts as leading there.
bool LabelsLeadTo(const gobject* start, const gobject* target);
