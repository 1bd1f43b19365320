// Transformations typed as math: the matrix and translation cells read
// back into a map (empty cells, the identity, singular and non-numeric
// entries), and the window's dialogs answered from the idle loop as the
// user would, with the angle unit the drawing's while they run.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "SelectionTestSupport.h"
#include "apps/geometry-objects/GSegment.h"
#include "apps/geometry-objects/GTransform.h"
#include "apps/geometry/GeometryDocument.h"
#include "apps/geometry/GeometryModuleWindow.h"
#include "apps/geometry/GeometryTransformDialogs.h"
#include "apps/graphics/PlaneTestSupport.h"
#include "apps/launcher/MessageWindowUser.h"
#include "cas/kernel/Modes.h"
#include "mathedit/MathInputArray.h"
#include "mathedit/MatrixMathObject.h"
#include "mathedit/StringMathObject.h"
#include "mathedit/windows/SlidingMathWindowQD.h"
#include "system/GeometrySetupFlags.h"
#include "system/Messages.h"
#include "system/SetupFlags.h"
#include "toolkit/kit/KitSignal.h"
#include "toolkit/kit/KitTestSupport.h"

using planetest::Near;
using planetest::P;
using planetest::R;

namespace {

// A matrix object of typed cells, row by row ("" an empty cell).
CLinearMathObject Grid(short rows, short columns, std::vector<const char*> cells) {
    // Cells are read row-major, i * columns + j, so in a 2 by 3 grid cell (1, 0) is entry 3. The
    // list must hold rows * columns texts, since the index into it is not checked.
    auto* a = new SMathInputArray(rows, columns);
    for (short i = 0; i < rows; ++i)
        for (short j = 0; j < columns; ++j)
            a->SetElement(i, j, CLinearMathObject(new StringMathObject(cells[static_cast<size_t>(i * columns + j)])));
    return CLinearMathObject(new MatrixMathObject(CLinearMathObject(a)));
}

// Flattens a matrix object to one string, so that a whole grid is compared in one expectation. A
// bar goes before each cell but the first: four empty cells give "|||", an empty column of two
// gives "|".
std::string Cells(const CLinearMathObject& m) {
    MathInputArray* a = m->GetArray();
    std::string s;
    for (short i = 0; i < a->Rows(); ++i)
        for (short j = 0; j < a->Columns(); ++j) {
            if (i || j) s += "|";
            s += a->GetElement(i, j)->ConvertToText().Text();
        }
    return s;
}

// Applies the map to one point and formats the result as "x,y", so maps are compared by what they
// do to a point and not by their stored coefficients.
std::string Image(const transform& t, const char* x, const char* y) {
    const s_point p = t * P(x, y);
    return planetest::S(p.x) + "," + planetest::S(p.y);
}

class TransformMath : public seltest::Drawing {};

} // namespace

TEST_F(TransformMath, MatrixCellsReadBackAsAMap) {
    struct Case {
        // valid is the expected return value. A null image marks a refused row, and for those
        // neither the map nor the translation flag is checked.
        const char* what;
        std::vector<const char*> matrix, vector;
        bool valid, translation;
        const char* image; // of (1, 1)
    };
    // An empty cell reads 0 unless all four matrix cells are empty, which gives the identity. So
    // {3, "", "", ""} has determinant 3*0 - 0*0 = 0 and is refused, while {0, -1, 1, ""} sends (1,
    // 1) to (0*1 - 1*1, 1*1 + 0*1) = (-1, 1).
    const Case cases[] = {
        {"all empty: the identity", {"", "", "", ""}, {"", ""}, true, false, "1,1"},
        {"a plain shift", {"1", "0", "0", "1"}, {"2", "3"}, true, true, "3,4"},
        {"an empty shift cell reads 0", {"2", "0", "0", "2"}, {"", "5"}, true, false, "2,7"},
        {"one empty matrix cell reads 0", {"0", "-1", "1", ""}, {"", ""}, true, false, "-1,1"},
        {"only the top-left: singular", {"3", "", "", ""}, {"", ""}, false, false, nullptr},
        {"a text that is no number", {"1", "0", "0", "x+"}, {"", ""}, false, false, nullptr},
    };
    for (const Case& c : cases) {
        // Starting from a shift by (9, 9) shows that the map was really written: left alone, it
        // would send (1, 1) to (10, 10), which no row expects.
        transform t = translate(s_vector(R("9"), R("9")));
        // The flag starts as the opposite of the expected value, so a call that forgets to set it
        // fails the check below.
        bool translation = !c.translation;
        const bool valid = TransformFromMathObjects(t, Grid(2, 2, c.matrix), Grid(2, 1, c.vector), translation);
        EXPECT_EQ(valid, c.valid) << c.what;
        if (c.image) {
            EXPECT_EQ(Image(t, "1", "1"), c.image) << c.what;
            EXPECT_EQ(translation, c.translation) << c.what;
        }
    }
}

// The three refused shapes are a matrix with a third column, a shift given as a row instead of a
// column, and a plain text that is no matrix at all. One look at the origin's image after them
// covers all three calls.
TEST_F(TransformMath, ShapesOtherThanTwoByTwoAndAColumnAreRefusedUntouched) {
    const transform shift = translate(s_vector(R("9"), R("9")));
    transform t = shift;
    bool translation = false;
    EXPECT_FALSE(TransformFromMathObjects(t, Grid(2, 3, {"1", "0", "0", "0", "1", "0"}), Grid(2, 1, {"", ""}),
                                          translation));
    EXPECT_FALSE(TransformFromMathObjects(t, Grid(2, 2, {"1", "0", "0", "1"}), Grid(1, 2, {"1", "1"}), translation));
    EXPECT_FALSE(TransformFromMathObjects(t, CLinearMathObject(new StringMathObject("1")), Grid(2, 1, {"", ""}),
                                          translation));
    EXPECT_EQ(Image(t, "0", "0"), "9,9");

    s_vector v(R("4"), R("4"));
    EXPECT_FALSE(VectorFromMathObject(v, Grid(2, 2, {"1", "2", "3", "4"})));
    // The first cell is a good number and only the second is not. That v.x is still 4 afterwards
    // shows the vector is not half written when a later cell fails.
    EXPECT_FALSE(VectorFromMathObject(v, Grid(2, 1, {"1", "y+"})));
    EXPECT_EQ(planetest::S(v.x), "4");
    EXPECT_TRUE(VectorFromMathObject(v, Grid(2, 1, {"", "-2.5"})));
    EXPECT_EQ(planetest::S(v.x) + "," + planetest::S(v.y), "0,-2.5");
}

TEST_F(TransformMath, AMapShowsItsRowsAndShiftTo3Digits) {
    int fail = 0;
    // The first two vectors are the rows of the matrix and the third is the shift, as the cells
    // expected below show: 2, 0.5 over -1, 1.23456, then 7, -3.
    const transform t =
        createtransform(s_vector(R("2"), R("0.5")), s_vector(R("-1"), R("1.23456")), s_vector(R("7"), R("-3")), fail);
    ASSERT_EQ(fail, 0);
    CLinearMathObject matrix, vector;
    MathObjectsFromTransform(t, true, matrix, vector);
    EXPECT_EQ(Cells(matrix), "2|0.5|-1|1.23");
    EXPECT_EQ(Cells(vector), "7|-3");
    // With false the cells come out blank instead of showing the map. The same two objects are
    // passed again, so their earlier contents must be replaced.
    MathObjectsFromTransform(t, false, matrix, vector);
    EXPECT_EQ(Cells(matrix), "|||");
    EXPECT_EQ(Cells(vector), "|");
    MathObjectFromVector(s_vector(R("1.5"), R("-2")), true, vector);
    EXPECT_EQ(Cells(vector), "1.5|-2");
}

// ---- the dialogs, run modally from the window --------------------------

namespace {

// A dialog call does not return until the dialog is closed, so a test cannot act on it from
// outside. It stores its reaction in answer first and then makes the call; the idle handler finds
// the open dialog and runs the reaction from inside the modal loop.
class TransformDialogs : public seltest::Drawing {
protected:
    void SetUp() override {
        seltest::Drawing::SetUp();
        Qd_SetLangNo(1);
        // The setup flag is global and some tests change it, so TearDown puts this value back for
        // the tests that follow.
        savedGraphUnit = GetGSETUP_FLAG(GSETUP_GEOMETRY2);
        window = std::make_unique<GeometryModuleWindow>(KitRect(0, 30, 319, 400), nullptr, nullptr, false);
        launchertest::MessageWindowUser::seen.clear();
        launchertest::MessageWindowUser::button = 1002;
        SetKitIdleHandler(&TransformDialogs::Idle);
    }
    void TearDown() override {
        SetKitIdleHandler(kittest::failOnIdle);
        // The stored function is static and outlives the test, while its captures refer to the
        // test's locals. It must not stay behind for a later test to run.
        answer = nullptr;
        window.reset();
        kit.Drain();
        SetGSETUP_FLAG(GSETUP_GEOMETRY2, savedGraphUnit);
        seltest::Drawing::TearDown();
    }

    // The open transformation dialog gets the answer; an error window gets
    // its OK.
    static void Idle() {
        // Message windows are looked for first, over the whole list, because one can be open
        // together with the dialog that raised it. Pressing it away uses up no answer.
        for (KitThing* t = KitThing::Presentation()->first; t; t = t->next) {
            if (t->type == KitThing::TypeMessageWindow) {
                launchertest::MessageWindowUser::Press();
                return;
            }
        }
        QDAutoTransformDialog* d = nullptr;
        for (KitThing* t = KitThing::Presentation()->first; t && !d; t = t->next)
            d = dynamic_cast<QDAutoTransformDialog*>(t);
        // Idling with no dialog open, or with the answer already spent, means that the test is
        // waiting for input nobody will give, so it fails instead of hanging.
        if (!d || !answer) kittest::failOnIdle();
        // The answer is copied and cleared before it runs, so each one serves a single dialog. A
        // dialog that stays open, or a second one, then ends in the failure above.
        auto a = answer;
        answer = nullptr;
        a(d);
    }
    // The button signal is queued, not delivered on the spot: the dialog handles it in its own
    // loop after the idle handler has returned, with the typed cells already in place.
    static void Press(QDAutoTransformDialog* d, unsigned short button) {
        KitMessage m(SignalType(button), d, nullptr, button);
        KitThing::MessageQueue()->Push(&m);
    }
    static void Type(SlidingMathWindowQD* w, const CLinearMathObject& content) {
        // A fatal assertion leaves only this helper. The calling answer goes on to its Press, so
        // the dialog still gets its button.
        ASSERT_NE(w, nullptr);
        w->GetMathWindow()->SetMathObject(content, true);
    }

    // Static because the idle handler is a plain function without a fixture object to reach it
    // through.
    static inline std::function<void(QDAutoTransformDialog*)> answer;
    kittest::Toolkit kit;
    std::unique_ptr<GeometryModuleWindow> window;
    int savedGraphUnit = 0;
};

} // namespace

// A typed plain shift is taken as a translation; the cells are evaluated in
// the drawing's graph angle unit (degrees here) and the unit is put back.
TEST_F(TransformDialogs, TheMatrixDialogGivesTheTypedMapInTheDrawingsAngleUnit) {
    SetGSETUP_FLAG(GSETUP_GEOMETRY2, 2); // degrees
    // The kernel starts in another mode than the one expected during the dialog (0), so both the
    // switch and the return to 1 can be seen.
    alg_set_angle_mode(1);
    bool openDuring = false;
    int unitDuring = -1;
    answer = [&](QDAutoTransformDialog* d) {
        openDuring = window->dialogOpen;
        unitDuring = alg_get_angle_mode();
        // sin(90) is 1 only in degrees. Then the matrix is the identity, the map counts as a plain
        // shift and (1, 1) goes to (3, 4). In radians it would be about 0.894, giving neither the
        // image nor the translation.
        Type(d->matrixWindow, Grid(2, 2, {"sin(90)", "0", "0", "1"}));
        Type(d->vectorWindow, Grid(2, 1, {"2", "3"}));
        Press(d, 1002);
    };
    transform t;
    EXPECT_EQ(window->TransformDialog2(t, false), 1002);
    EXPECT_TRUE(openDuring);
    EXPECT_EQ(unitDuring, 0);
    EXPECT_EQ(alg_get_angle_mode(), 1);
    EXPECT_FALSE(window->dialogOpen);
    EXPECT_TRUE(window->translationEntered);
    EXPECT_EQ(Image(t, "1", "1"), "3,4");
    EXPECT_TRUE(launchertest::MessageWindowUser::seen.empty());
}

// A singular matrix is reported once as a degenerate map and refused; the
// map given in stays as it was. Cancel refuses without a word.
TEST_F(TransformDialogs, RefusedAndCancelledMatricesLeaveTheMap) {
    struct Case {
        std::function<void(QDAutoTransformDialog*)> answer;
        std::vector<std::string> messages;
    };
    const Case cases[] = {
        {[](QDAutoTransformDialog* d) {
             // Here the other three cells read 0, so the determinant is 4*0 - 0*0 = 0.
             Type(d->matrixWindow, Grid(2, 2, {"4", "", "", ""}));
             Press(d, 1002);
         },
         {"Degenerate Transform"}},
        {[](QDAutoTransformDialog* d) { Press(d, 1003); }, {}},
    };
    for (const Case& c : cases) {
        // The list of seen messages is shared by all cases, so it is emptied for each one;
        // otherwise the cancelled case would find the message of the case before.
        launchertest::MessageWindowUser::seen.clear();
        answer = c.answer;
        transform t = translate(s_vector(R("1"), R("0")));
        // The result is 1003 in both cases: a matrix refused after OK is reported to the caller
        // just like Cancel.
        EXPECT_EQ(window->TransformDialog2(t, true), 1003);
        std::vector<std::string> seen;
        for (const auto& s : launchertest::MessageWindowUser::seen) seen.push_back(s.text);
        EXPECT_EQ(seen, c.messages);
        EXPECT_EQ(Image(t, "0", "0"), "1,0");
        EXPECT_FALSE(window->dialogOpen);
    }
}

// The dialog opens filled with the map it is given.
TEST_F(TransformDialogs, AFilledDialogShowsTheMap) {
    std::string shown;
    answer = [&](QDAutoTransformDialog* d) {
        shown = Cells(d->matrixWindow->GetMathWindow()->ValidateMathObject());
        Press(d, 1002);
    };
    transform t = translate(s_vector(R("2"), R("-1")));
    EXPECT_EQ(window->TransformDialog2(t, true), 1002);
    EXPECT_EQ(shown, "1|0|0|1");
    // OK without typing reads the shown cells back, so this also checks that showing a map and
    // reading it again gives the same map.
    EXPECT_EQ(Image(t, "0", "0"), "2,-1");
}

// The one-matrix form opens on its template whatever the map, takes a map
// over the last row 0, 0, 1 and refuses anything else silently, leaving
// the map given in as it was.
TEST_F(TransformDialogs, TheOneMatrixDialogTakesAnAffineMatrixOrNothing) {
    struct Case {
        const char* what;
        std::vector<const char*> cells;  // empty: Cancel
        unsigned short result;
        const char* image;  // of (1, 1)
    };
    // The image column is traced from the rows: {2, 0, 1} and {0, 3, 2} send (1, 1) to (2 + 0 + 1,
    // 0 + 3 + 2) = (3, 5). Refused rows keep the starting shift by (1, 0), hence "2,1". Unlike the
    // two-part dialog, empty upper rows are not taken as the identity here.
    const Case cases[] = {
        {"a map with a shift", {"2", "0", "1", "0", "3", "2", "0", "0", "1"}, 1002, "3,5"},
        {"empty cells read as 0", {"1", "", "", "", "1", "4", "", "", "1"}, 1002, "1,5"},
        {"the template as it comes", {"", "", "", "", "", "", "0", "0", "1"}, 1003, "2,1"},
        {"another last row", {"1", "0", "0", "0", "1", "0", "0", "1", "1"}, 1003, "2,1"},
        {"no number", {"1", "0", "x", "0", "1", "0", "0", "0", "1"}, 1003, "2,1"},
        {"cancelled", {}, 1003, "2,1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        launchertest::MessageWindowUser::seen.clear();
        std::string shown;
        answer = [&](QDAutoTransformDialog* d) {
            // If this fails, the answer ends without pressing a button; the next idle round then
            // finds the answer spent and fails the test.
            ASSERT_NE(d->matrixWindow, nullptr);
            EXPECT_EQ(d->vectorWindow, nullptr);
            shown = Cells(d->matrixWindow->GetMathWindow()->ValidateMathObject());
            if (c.cells.empty()) {
                Press(d, 1003);
                return;
            }
            Type(d->matrixWindow, Grid(3, 3, c.cells));
            Press(d, 1002);
        };
        transform t = translate(s_vector(R("1"), R("0")));
        // The second argument asks for a filled dialog, yet the cells shown are the blank template
        // with 0, 0, 1 below.
        EXPECT_EQ(window->TransformDialog(t, true), c.result);
        EXPECT_EQ(shown, "||||||0|0|1");
        EXPECT_EQ(Image(t, "1", "1"), c.image);
        EXPECT_TRUE(launchertest::MessageWindowUser::seen.empty());
        EXPECT_FALSE(window->dialogOpen);
    }
}

TEST_F(TransformDialogs, TheTranslationDialogTakesAColumnOrLeavesToPickAVector) {
    struct Case {
        std::function<void(QDAutoTransformDialog*)> answer;
        unsigned short result;
        const char* vector;
    };
    // An empty cell reads 0, as in the matrix dialog. A text that is no number turns OK into 1003,
    // and 1006 is handed back as it is, so the caller can tell picking from cancelling. In those
    // cases v keeps its (7, 7).
    const Case cases[] = {
        {[](QDAutoTransformDialog* d) {
             Type(d->vectorWindow, Grid(2, 1, {"1.5", ""}));
             Press(d, 1002);
         },
         1002, "1.5,0"},
        {[](QDAutoTransformDialog* d) {
             Type(d->vectorWindow, Grid(2, 1, {"1", "+"}));
             Press(d, 1002);
         },
         1003, "7,7"},
        {[](QDAutoTransformDialog* d) { Press(d, 1006); }, 1006, "7,7"},
        {[](QDAutoTransformDialog* d) { Press(d, 1003); }, 1003, "7,7"},
    };
    for (const Case& c : cases) {
        answer = c.answer;
        s_vector v(R("7"), R("7"));
        EXPECT_EQ(window->TranslationDialog(v, false), c.result) << c.vector;
        EXPECT_EQ(planetest::S(v.x) + "," + planetest::S(v.y), c.vector);
        EXPECT_FALSE(window->dialogOpen);
    }
    // The list is not emptied between the cases, so this one check covers them all: even the
    // unreadable cell is refused without a message.
    EXPECT_TRUE(launchertest::MessageWindowUser::seen.empty());
}

// ---- maps of the selection through the window's commands ----------------

namespace {

class MapCommands : public TransformDialogs {
protected:
    GeometryDocument* Doc() { return window->Document(); }
    // The message is handed to the window directly, so the call returns only when the command and
    // any dialog it runs are done. The answer must be set before it.
    void Command(unsigned short id) {
        KitMessage m(SignalType(id), window.get(), window.get(), id);
        window->Message(m);
    }
    gpoint* At(const char* x, const char* y) { return Doc()->CreatePoint(P(x, y), true); }
    gsegment* Segment(gpoint* a, gpoint* b) {
        gsegment* s = Doc()->CreateSegment(a, b);
        Doc()->engine.add(s);
        Doc()->engine.resolve_constraints();
        return s;
    }
    // The flags are set on the objects themselves, so the document has to look up its selection
    // afterwards. The commands and Create calls that follow work on what it finds.
    void Select(std::initializer_list<gobject*> objects) {
        Doc()->SelectAll(false);
        for (gobject* o : objects) o->set_selected(true);
        Doc()->FindCurrentSelection();
    }
    // The places of the live points, in filing order.
    std::vector<std::string> Points() {
        std::vector<std::string> out;
        for (gobject* o : Doc()->engine.display_list.live())
            if (o->type() == gtype::kPoint) out.push_back(geomtest::XY(o));
        return out;
    }
    // Counts the live objects of one type on the display list; each comparison adds 0 or 1.
    int Count(int type) {
        int n = 0;
        for (gobject* o : Doc()->engine.display_list.live()) n += o->type() == type;
        return n;
    }
};

} // namespace

// Construct > General Transform maps the selected segment by the typed map;
// a plain shift is kept as a similarity, so circles stay circles.
TEST_F(MapCommands, GeneralTransformMapsTheSelection) {
    // Made one by one: the order of a call's arguments is the compiler's.
    gpoint* a = At("0", "0");
    gpoint* b = At("1", "0");
    gsegment* s = Segment(a, b);
    Select({s});
    answer = [](QDAutoTransformDialog* d) {
        Type(d->matrixWindow, Grid(2, 2, {"1", "0", "0", "1"}));
        Type(d->vectorWindow, Grid(2, 1, {"2", "3"}));
        Press(d, 1002);
    };
    Command(2126);
    EXPECT_EQ(Count(gtype::kSegment), 2);
    // The originals stay and the images are new objects: the segment's end points (0, 0) and (1,
    // 0) gain copies moved by (2, 3).
    EXPECT_EQ(Points(), (std::vector<std::string>{"0,0", "1,0", "2,3", "3,3"}));
    gtransform* map = nullptr;
    for (gobject* o : Doc()->engine.object_list.live())
        if (o->type() == gtype::kTransform) map = static_cast<gtransform*>(o);
    ASSERT_NE(map, nullptr);
    EXPECT_TRUE(map->is_similarity());
    EXPECT_FALSE(window->dialogOpen);

    // Cancelled, nothing more is made.
    answer = [](QDAutoTransformDialog* d) { Press(d, 1003); };
    Command(2126);
    EXPECT_EQ(Count(gtype::kSegment), 2);
}

// With nothing drawn the map commands open no dialog (the idle loop would
// fail on one).
TEST_F(MapCommands, AnEmptyDrawingHasNothingToMap) {
    Command(2126);
    Command(2129);
    // The map itself is an object in the drawing too, so a count of 0 also shows that no unused
    // map was filed.
    EXPECT_EQ(Doc()->engine.count(), 0);
    EXPECT_FALSE(window->dialogOpen);
}

// Construct > Translation with nothing selected maps every shown object;
// "Select Vector" leaves the dialog for the pen to pick a vector, and the
// picked vector then maps the selection.
TEST_F(MapCommands, TranslationTypedOrByAPickedVector) {
    // The point is left unselected on purpose. The shift (0, -2) takes it from (1, 1) to (1, -1).
    At("1", "1");
    answer = [](QDAutoTransformDialog* d) {
        Type(d->vectorWindow, Grid(2, 1, {"0", "-2"}));
        Press(d, 1002);
    };
    Command(2129);
    EXPECT_EQ(Points(), (std::vector<std::string>{"1,1", "1,-1"}));

    answer = [](QDAutoTransformDialog* d) { Press(d, 1006); };
    Command(2129);
    // Through the command, dialogOpen stays set after "Select Vector", unlike after a direct
    // TranslationDialog call. It is cleared when CreateTranslation has received the vector.
    EXPECT_TRUE(window->dialogOpen) << "picking the vector";
    // From (0, 5) to (3, 5) the vector is (3, 0), so the point selected below goes from (-4, 0) to
    // (-1, 0).
    gobject* v = Doc()->CreateVector(P("0", "5"), P("3", "5"), R("0.1"), R("0.01"));
    ASSERT_NE(v, nullptr);
    gpoint* p = At("-4", "0");
    Select({p});
    window->CreateTranslation(static_cast<gvector*>(v));
    EXPECT_FALSE(window->dialogOpen);
    const std::vector<std::string> after = Points();
    // Earlier points are still in the drawing, so the image is counted and the whole list is not
    // compared.
    EXPECT_EQ(std::count(after.begin(), after.end(), "-1,0"), 1);
}

// The maps the pen tools build from picked objects: a point's image under
// each, the centre or axis itself not mapped.
TEST_F(MapCommands, ReflectionRotationAndDilatationMapTheSelection) {
    struct Case {
        const char* name;
        std::function<void(GeometryModuleWindow&, GeometryDocument&)> map;
        const char* image;
    };
    const Case cases[] = {
        {"reflection in the y axis",
         [](GeometryModuleWindow& w, GeometryDocument& d) {
             // The coefficients 1, 0, 0 stand for 1*x + 0*y + 0 = 0, which is the y axis, so (1,
             // 2) is mirrored to (-1, 2).
             auto* axis = new gline(s_line(R("1"), R("0"), R("0")));
             d.engine.add(axis);
             w.CreateReflection(axis);
         },
         "-1,2"},
        {"rotation by a right angle",
         [](GeometryModuleWindow& w, GeometryDocument& d) {
             // The angle is a quarter turn in radians, taking (x, y) to (-y, x): (1, 2) becomes
             // (-2, 1).
             w.CreateRotation(d.CreatePoint(P("0", "0"), true), R("1.570796326794896619"));
         },
         "-2,1"},
        {"dilatation by 3",
         [](GeometryModuleWindow& w, GeometryDocument& d) { w.CreateDilatation(d.CreatePoint(P("0", "0"), true), R("3")); },
         "3,6"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // One window serves all the cases, so it is emptied first; points left from the case
        // before could otherwise be counted.
        window->OnClear();
        gpoint* p = At("1", "2");
        // The selection is made before the map runs, so the centre or axis that the case creates
        // afterwards is not part of it.
        Select({p});
        c.map(*window, *Doc());
        const std::vector<std::string> points = Points();
        EXPECT_EQ(std::count(points.begin(), points.end(), c.image), 1);
        // The picked point must not move: the map adds an image and leaves its source in place.
        EXPECT_EQ(geomtest::XY(p), "1,2");
    }
}
