// The two halves of an attached angle mark: the arc drawn at the vertex of
// two lines or segments (the symbol), which the user drags into any of the
// four angles they form, and the label with the angle's size, which the
// user drags around the vertex. Each is a measurement of the same pair
// selection with its attachment behaviour from here; the window links the
// two after making them.
#pragma once

#include "apps/geometry-objects/GMeasurement.h"

class gmeasurement::AttachedAngleBase : public gmeasurement::AttachmentBehavior {
public:
    // Angles in radians counter-clockwise from the positive x axis.
    struct ArcValues {
        s_point centre;
        s_point first;
        s_point middle;
        s_point second;
        SCReal radius;
        SCReal first_angle;
        SCReal middle_angle;
        SCReal second_angle;
    };

    // The angle from the first arm to the second, in the measurement unit.
    static SCReal GetValue(const ArcValues& arc);
    static void GetArcValueAsString(const ArcValues& arc, int digits, QDString& text);
};

class gmeasurement::AttachedAngleSymbol : public gmeasurement::AttachedAngleBase {
public:
    void SetOldValue() override { m_old_quadrant = m_quadrant; }
    void SwapOldAndNewValues() override;
    // These act on the label half when there is one.
    bool Caption(gmeasurement* m, QDString& text) override;
    bool SetCaption(gmeasurement* m, const QDString& text) override;
    bool CopyCaption(gmeasurement* m, QDString& text) override;
    // The arc and its arms; the text box is the handle at the arc's middle.
    bool Draw(gmeasurement* m, SCWorldWindow* w, int selected, unsigned short colour) override;
    bool Highlight(gmeasurement* m, SCWorldWindow* w, bool on) override;
    // Two segments with a common end start inside their angle.
    void Init(gmeasurement* m) override;
    // A drag moves the mark into the angle under the pen.
    bool ApplyMovement(gmeasurement* m, const Movement& movement) override;
    bool GetSelectionBoundingBox(s_region& box) override;
    bool PreferredSelection() override { return true; }
    bool GetValueAsString(gmeasurement* m, int digits, QDString& text) override;
    bool GetsButton() override { return false; }
    // The links, then the quadrant.
    void Write(QDWriteFile& file) override;
    void Read(QDReadFile& file) override;

    // The arc at the vertex, radius 20 pixels of the window (1 without
    // one); false without two members, with parallel lines or a member
    // without direction.
    bool GetArcValues(gmeasurement* m, SCWorldWindow* w, ArcValues& arc);
    // 0-3 is stored; anything else is refused.
    bool SetQuadrant(int q);
    // Turns the arm directions u (along line 0) and w (along line 1) so
    // that they point along the arms of angle q.
    static void SetQuadrant(const s_line& line0, const s_line& line1, int q, s_vector& u, s_vector& w);
    // Bit 0: the angle lies on the negative side of line 0; bit 1: of
    // line 1.
    static int DetermineQuadrant(const s_line& line0, const s_line& line1, const s_vector& u, const s_vector& w);
    static int DetermineQuadrant(const s_line& line0, const s_line& line1, const s_point& p);
    // Of the measurement's first two members; -1 without them.
    static int DetermineQuadrant(gmeasurement* m, const s_point& p);
    int quadrant() const { return m_quadrant; }

private:
    int m_quadrant = 0;
    s_region m_symbol_box;
    int m_old_quadrant = 0;
};

class gmeasurement::AttachedAngleLabel : public gmeasurement::AttachedAngleBase {
public:
    // On the arc's middle direction, 40 pixels from the vertex.
    AttachedAngleLabel();
    void SetOldValue() override;
    void SwapOldAndNewValues() override;
    bool CopyCaption(gmeasurement* m, QDString& text) override;
    // Not while its symbol is selected: the pair is copied through it.
    bool CopyOK() override;
    // The caption and the angle centred at its place about the vertex.
    bool Draw(gmeasurement* m, SCWorldWindow* w, int selected, unsigned short colour) override;
    bool Highlight(gmeasurement* m, SCWorldWindow* w, bool on) override;
    // Moves the label and keeps its place relative to the vertex.
    bool ApplyMovement(gmeasurement* m, const Movement& movement) override;
    bool GetSelectionBoundingBox(s_region& box) override;
    bool GetValueAsString(gmeasurement* m, int digits, QDString& text) override;
    // The links, then the angle offset and the distance.
    void Write(QDWriteFile& file) override;
    void Read(QDReadFile& file) override;

    // Its symbol's arc.
    bool GetArcValues(gmeasurement* m, SCWorldWindow* w, ArcValues& arc);
    // The caption and the angle in the label's format.
    QDString GetDisplayString(gmeasurement* m, const ArcValues& arc);

    SCReal angle_offset;
    // Pixels from the vertex.
    SCReal distance;
    SCReal scale;

private:
    SCReal m_old_angle_offset;
    SCReal m_old_distance;
};

// The behaviour of an attachment: a symbol, a label, or null for none.
gmeasurement::AttachmentBehavior* MakeAttachedAngle(int attachment);
