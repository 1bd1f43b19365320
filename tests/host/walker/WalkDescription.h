// What the application walker types and does before an entry, where an
// entry shows what it did, the entries spared a check (each with its
// reason), and which checks fail the walk.
#pragma once

#include <algorithm>
#include <iterator>
#include <string>

namespace application_walker_test {

// ---- the walk's description ------------------------------------------------

// What a user types into an application before walking it, so that the
// entries that need data have some: a line, a list, a function.
struct Fixture {
    const char* icon;
    const char* keys;  // typed at the desktop's keyboard; \r is Return
};

const Fixture kFixtures[] = {
    {"RUNCAS", "1+2\r3"},
    {"STAT", "1\r2\r3\r"},
    {"SHEET", "1\r2\r3\r"},
    {"GRAPHT", "x^2\r"},
    {"SEQUENCE", "n\r"},
    {"CONICS", "x^2+y^2=4\r"},
    {"DERIVATIVE", "x^2\r"},
};

inline const char* FixtureKeys(const std::string& icon) {
    for (const Fixture& f : kFixtures)
        if (icon == f.icon) return f.keys;
    return "";
}

// What a user does first so that an entry has something to act on: a
// typed text selected for Cut, Delete and Select All, a copied text for
// Paste, a figure in the drawing for the drawing's edits, a cell entered
// or a block of cells marked or copied for a sheet's edits.
enum class Before {
    Nothing,
    TypedSelection,
    TypedText,
    Clipboard,
    Figure,
    FigureSelected,
    FigureCopied,
    Animation,
    AnimationRunning,
    ToolChosen,
    PointDrawn,
    FigureHidden,
    NamesHidden,
    Checked,
    DraggedSelection,
    DraggedClipboard,
    PageOpened,
    PageTyped,
    PageSelected,
    PageCopied,
    WentBack,
    OtherPageInFront,
    Conic,
    ConicWithParameter,
    CellEntered,
    CellsSelected,
    CellsCopied,
    RowSeries,
    MathRowAnswered,
    LongCellMarked,
    ListShown,
    FractionInList,
    OtherChoice,
    OtherView,
    ScatterChart,
    BoxChart,
    ChartRegression,
    RowUnlikeTheNext,
    UnsortedCells,
    CellsSelectedAboveOthers,
    FixtureAgain,
};
// Where an entry shows what it did: on the screen at once, at the next
// tap on the drawing (a drawing tool), in its own menu when it opens
// again (a tick), or at the next steps of the clock (an animation).
// An entry that runs until the user breaks it (a rotation) is stopped with
// the break key once it shows.
enum class ShowsAt { Screen, NextTapOnDrawing, ItsMenu, WhileItRuns, UntilBroken };

struct Need {
    const char* icon;   // "" any application
    const char* entry;  // the entry's name, or its start when it ends in a space
    Before before;
    ShowsAt showsAt = ShowsAt::Screen;
    // "" any window, "first" the one an application shows first, else the
    // name of one behind it (WindowsToWalk)
    const char* window = "";
};

const Need kNeeds[] = {
    // The maps act on the figures selected: a cancelled one leaves them.
    {"GEOMETRY", "Draw > Construct > Translation", Before::FigureSelected},
    {"GEOMETRY", "Draw > Construct > General Transform", Before::FigureSelected},
    // The templates, types and sheets walked before leave the lines as no
    // user would draw them: the editor cleared and the fixture typed again.
    {"GRAPHT", "toolbar button 3097", Before::FixtureAgain, ShowsAt::Screen, "first"},
    {"GEOMETRY", "Draw > ", Before::Nothing, ShowsAt::NextTapOnDrawing},
    {"GEOMETRY", "Edit > Undo/Redo", Before::PointDrawn},
    {"GEOMETRY", "Edit > Show All", Before::FigureHidden},
    {"GEOMETRY", "Edit > Properties > Show Name", Before::NamesHidden},
    {"GEOMETRY", "Edit > Cut", Before::FigureSelected},
    {"GEOMETRY", "Edit > Properties > ", Before::FigureSelected},
    {"GEOMETRY", "Edit > Paste", Before::FigureCopied},
    {"GEOMETRY", "Edit > Animate > Stop", Before::AnimationRunning},
    {"GEOMETRY", "Edit > Animate > Go ", Before::Animation, ShowsAt::WhileItRuns},
    {"GEOMETRY", "Edit > Animate > ", Before::Animation},
    {"GEOMETRY", "Edit > ", Before::Figure},
    {"GEOMETRY", "View > Select", Before::ToolChosen},
    {"GEOMETRY", "toolbar button 2114", Before::ToolChosen},
    {"GEOMETRY", "File > ", Before::Figure},
    {"GEOMETRY", "View > ", Before::Figure},
    {"STAT", "SetGraph > ", Before::Nothing, ShowsAt::ItsMenu},
    // The list editor's entries act on the list in the cursor's column
    // (an earlier Close List closes it, Clear All empties it), Approx on
    // a fraction.
    {"STAT", "Edit > CSV > Save CSV", Before::ListShown},
    {"STAT", "Edit > Jump > Top", Before::ListShown},
    {"STAT", "Edit > Delete > Cell", Before::ListShown},
    {"STAT", "Edit > Delete > List Variable", Before::ListShown},
    {"STAT", "toolbar button 2012", Before::FractionInList},  // Approx
    // No function of the graph editor to draw with the plots: the tick shows.
    {"STAT", "\xEE\x83 > Graph Function", Before::Nothing, ShowsAt::ItsMenu, "graph"},
    // A choice already made shows once another was made first: the
    // fixture's line is a y= line, the statistics graph's window automatic
    // from the start.
    {"SEQUENCE", "Type > ", Before::OtherChoice},
    {"GRAPHT", "Type > y=Type", Before::OtherChoice},
    {"STAT", "\xEE\x83 > Stat Window Auto > On", Before::OtherChoice, ShowsAt::ItsMenu},
    {"SEQUENCE", "\xEE\x83 > \xEE\x51 display > ", Before::OtherChoice, ShowsAt::ItsMenu},
    {"SEQUENCE", "\xEE\x83 > Set Sequence > ", Before::OtherChoice, ShowsAt::ItsMenu},
    {"TDPLOT", "toolbar button 1029", Before::TypedText},  // Delete: the focused line's text
    {"TDPLOT", "\xEE\x83 > Rotating > ", Before::Nothing, ShowsAt::UntilBroken},
    {"EZET", "File > New", Before::TypedText},
    {"EZET", "toolbar button 2615", Before::MathRowAnswered},  // the row's Standard/Decimal
    {"EZET", "Edit > Clear All", Before::TypedText},
    {"EZET", "Edit > Delete Line", Before::TypedText},
    {"EZET", "Edit > Undo/Redo", Before::TypedText},
    {"SHEET", "Edit > Undo/Redo", Before::CellEntered},
    {"SHEET", "Edit > Cut", Before::CellsSelected},
    // Rows and cells deleted or inserted show where the block has values;
    // the rows deleted are unlike those below them, which move up.
    {"SHEET", "Edit > Delete > Rows", Before::CellsSelectedAboveOthers},
    {"SHEET", "Edit > Delete > ", Before::CellsSelected},
    {"SHEET", "Edit > Insert > Rows", Before::CellsSelected},
    {"SHEET", "Edit > Paste", Before::CellsCopied},
    // Sort acts on the block marked: one out of order, apart from the others.
    {"SHEET", "Edit > Sort/Search > Sort", Before::UnsortedCells},
    {"SHEET", "Graph > Column Series", Before::RowSeries, ShowsAt::ItsMenu},
    {"SHEET", "Edit > Format > Color Link", Before::Nothing, ShowsAt::ItsMenu},
    {"SHEET", "Edit > Format > AutoFit Selection", Before::LongCellMarked},
    {"PICTPLOT", "Edit > Undo/Redo", Before::CellEntered},
    // New shows only over a plot that holds something.
    {"PICTPLOT", "File > New", Before::CellEntered},
    {"PICTPLOT", "Edit > Cut", Before::CellsSelected},
    {"PICTPLOT", "Edit > Paste", Before::CellsCopied},
    {"PICTPLOT", "Graph > DispStat", Before::Nothing, ShowsAt::ItsMenu},
    {"VEXO2", "Edit > Clear Zone", Before::TypedText},
    {"VEXO2", "Check > Clear All Marks", Before::Checked},
    {"VEXO2", "Check > Clear Marks", Before::Checked},
    // Delete Line and its button empty the focused line.
    {"DIFFEQ", "Edit > Delete Line", Before::TypedText},
    {"DIFFEQ", "toolbar button 1029", Before::TypedText},
    // No Select All: the text is selected by a drag over it.
    {"VEXO2", "Edit > Cut", Before::DraggedSelection},
    {"VEXO2", "Edit > Paste", Before::DraggedClipboard},
    // The values are typed into a calculation page's fields; the menu page
    // has none. Delete empties the focused field.
    {"FINANCE", "Edit > Cut", Before::PageSelected},
    {"FINANCE", "toolbar button 1026", Before::PageSelected},  // Cut
    {"FINANCE", "Edit > Paste", Before::PageCopied},
    {"FINANCE", "toolbar button 1028", Before::PageCopied},  // Paste
    {"FINANCE", "Edit > Delete", Before::PageTyped},
    {"FINANCE", "Edit > Clear Page", Before::PageTyped},
    {"FINANCE", "Edit > Clear All", Before::PageTyped},
    {"FINANCE", "Edit > Delete Page", Before::PageOpened},
    {"FINANCE", "toolbar button 1997", Before::WentBack},  // Forward
    // The entries above leave a Simple Interest page in front, which a new
    // one, taking over its values, looks like.
    {"FINANCE", "Calc(1) > Simple Interest", Before::OtherPageInFront},
    // The conic's commands act on a typed conic: one in none of the
    // standard forms, and one with a parameter for the dynamic graph.
    {"CONICS", "toolbar button 3098", Before::Conic},  // Draw
    {"CONICS", "toolbar button 3100", Before::Conic},  // Fit into Conics Form
    {"CONICS", "Fit > Fit into Conics Form", Before::Conic},
    {"CONICS", "toolbar button 3226", Before::ConicWithParameter},  // Dynamic Graph
    {"CONICS", "\xEE\x83 > Dynamic Graph", Before::ConicWithParameter},
    // The chart's calculations act on a scatter (the Type entries before
    // them leave another kind), its outliers on a box and whisker.
    // Clear All takes the regressions away: one is drawn first.
    {"SHEET", "Calc > Show Outliers", Before::BoxChart, ShowsAt::ItsMenu, "chart"},
    {"SHEET", "Calc > DispStat", Before::ScatterChart, ShowsAt::ItsMenu, "chart"},
    {"SHEET", "Calc > ", Before::ScatterChart, ShowsAt::Screen, "chart"},
    {"SHEET", "Edit > Clear All", Before::ChartRegression, ShowsAt::Screen, "chart"},
    // A view of other ranges and steps than the initial, square one: the
    // zooms that make it square, round or initial have something to do.
    {"", "Zoom > Square", Before::OtherView},
    {"", "Zoom > Round", Before::OtherView},
    {"", "Zoom > Initialize", Before::OtherView},
    {"", "Zoom > Original", Before::OtherView},
    // The table selects its own cells; a digit typed there, in the trace
    // and in the graph window opens a dialog for a value, which the walk
    // would tap the menus over.
    // Add and Insert copy the cursor's row: a Delete of the row below
    // would look the same on a row like the next.
    {"GRAPHT", "T-Fact > Delete", Before::RowUnlikeTheNext, ShowsAt::Screen, "table"},
    {"GRAPHT", "Edit > Cut", Before::Nothing, ShowsAt::Screen, "table"},
    {"GRAPHT", "Edit > Paste", Before::Nothing, ShowsAt::Screen, "table"},
    {"GRAPHT", "Edit > Select All", Before::Nothing, ShowsAt::Screen, "table"},
    {"GRAPHT", "Edit > Cut", Before::Nothing, ShowsAt::Screen, "trace"},
    {"GRAPHT", "Edit > Paste", Before::Nothing, ShowsAt::Screen, "trace"},
    {"GRAPHT", "Edit > Select All", Before::Nothing, ShowsAt::Screen, "trace"},
    {"GRAPHT", "Edit > Cut", Before::Nothing, ShowsAt::Screen, "graph"},
    {"GRAPHT", "Edit > Paste", Before::Nothing, ShowsAt::Screen, "graph"},
    {"GRAPHT", "Edit > Select All", Before::Nothing, ShowsAt::Screen, "graph"},
    {"", "Edit > Cut", Before::TypedSelection},
    {"", "Edit > Delete", Before::TypedSelection},
    {"", "Edit > Select All", Before::TypedText},
    {"", "Edit > Paste", Before::Clipboard},
};

// Whether the name holds one of the |-separated texts (WALK_ENTRIES).
inline bool NameHoldsOneOf(const std::string& name, const std::string& texts) {
    size_t from = 0;
    for (size_t bar = texts.find('|'); from <= texts.size(); bar = texts.find('|', from)) {
        const std::string one = texts.substr(from, bar == std::string::npos ? std::string::npos : bar - from);
        if (!one.empty() && name.find(one) != std::string::npos) return true;
        if (bar == std::string::npos) break;
        from = bar + 1;
    }
    return false;
}

inline bool NameMatches(const std::string& name, const std::string& pattern) {
    if (pattern.size() >= 3 && pattern.compare(pattern.size() - 3, 3, " > ") == 0)
        return name.compare(0, pattern.size(), pattern) == 0;
    if (pattern.back() == ' ') return name.compare(0, pattern.size(), pattern) == 0;
    return name == pattern;
}

inline const Need* NeedOf(const std::string& icon, const std::string& window, const std::string& entry) {
    for (const Need& n : kNeeds)
        if ((!*n.icon || icon == n.icon) &&
            (!*n.window || window == n.window || (window.empty() && std::string(n.window) == "first")) &&
            NameMatches(entry, n.entry))
            return &n;
    return nullptr;
}

// Entries the walker does not hold to every check, each with its reason.
struct Exception {
    const char* icon;    // "" any application
    const char* entry;   // the entry's path as the walker names it, or its start ending in " > "
    const char* check;   // the check it is spared
    const char* reason;
};

// An entry that shows the window or application already in front has
// nothing to do.
const char kInFront[] = "shows what is already in front";

const Exception kExceptions[] = {
    {"", "Edit > Copy", "TapChangedSomething", "copies to the clipboard, which the screen does not show"},
    {"FINANCE", "toolbar button 1027", "TapChangedSomething", "copies to the clipboard, which the screen does not show"},
    {"RUNCAS", "(app menu) > Main", "TapChangedSomething", kInFront},
    {"EZET", "(app menu) > eZettel", "TapChangedSomething", kInFront},
    {"GEOMETRY", "(app menu) > Geometry", "TapChangedSomething", kInFront},
    {"SHEET", "(app menu) > Spreadsheet", "TapChangedSomething", kInFront},
    {"GRAPHT", "(app menu) > Window > Graph Editor", "TapChangedSomething", kInFront},
    {"CONICS", "(app menu) > Window > Conics Editor", "TapChangedSomething", kInFront},
    {"STAT", "(app menu) > Window > Stat Editor", "TapChangedSomething", kInFront},
    {"TDPLOT", "(app menu) > Window > 3D Graph Editor", "TapChangedSomething", kInFront},
    {"NUMSOLVE", "(app menu) > Window > NumSolve", "TapChangedSomething", kInFront},
    {"FINANCE", "(app menu) > Window > Financial", "TapChangedSomething", kInFront},
    {"PROGRAM", "(app menu) > Window > Program Loader", "TapChangedSomething", kInFront},
    {"SEQUENCE", "(app menu) > Window > Sequence Editor", "TapChangedSomething", kInFront},
    {"PICTPLOT", "(app menu) > Window > Sheet", "TapChangedSomething", kInFront},
    {"GRAPHT", "(app menu) > Window > Graph", "TapChangedSomething", kInFront},
    {"GRAPHT", "(app menu) > Window > Table", "TapChangedSomething", kInFront},
    {"CONICS", "(app menu) > Window > Graph", "TapChangedSomething", kInFront},
    {"STAT", "(app menu) > Window > Graph", "TapChangedSomething", kInFront},
    // The chart: nothing of it is selected to delete, its undo holds no
    // change of its own, a scatter's markers always show, and it is fitted
    // already.
    {"SHEET", "Edit > Delete", "TapChangedSomething", "nothing of the chart is selected"},
    {"SHEET", "Edit > Undo/Redo", "TapChangedSomething", "the chart holds no change of its own to undo"},
    {"SHEET", "View > Markers", "TapChangedSomething", "a scatter shows its markers always"},
    {"SHEET", "View > Zoom to Fit", "TapChangedSomething", "the chart is fitted already"},
    {"SHEET", "View > Select", "TapChangedSomething", "the pointer is chosen already"},
    // The graph window holds no text of its own: its Edit entries act on
    // the lines of its dialogs, which are closed here.
    {"GRAPHT", "Edit > Cut", "TapChangedSomething", "the graph window holds no text to cut"},
    {"GRAPHT", "Edit > Paste", "TapChangedSomething", "the graph window holds no text to paste into"},
    {"GRAPHT", "Edit > Select All", "TapChangedSomething", "the graph window holds no text to select"},
    {"GRAPHT", "\xEE\x83 > ReDraw", "TapChangedSomething", "the graph is drawn as it was"},
    {"GRAPHT", "Analysis > Trace", "TapChangedSomething", "walked in the trace, which runs already"},
    {"TDPLOT", "(app menu) > Window > 3D Graph", "TapChangedSomething", kInFront},
    {"TDPLOT", "\xEE\x83 > ReDraw", "TapChangedSomething", "the graph is drawn as it was"},
    {"TDPLOT", "Analysis > Sketch > Cls", "TapChangedSomething", "nothing is sketched to clear"},
    {"TDPLOT", "Analysis > Trace", "TapChangedSomething", "walked in the trace, which runs already"},
    {"TDPLOT", "toolbar button 3008", "TapChangedSomething", "walked in the trace, which runs already"},
    // The axes' style changes only while no point is traced or looked at.
    {"TDPLOT", "toolbar button 3212", "TapChangedSomething", "the axes keep their style while a point is traced or looked at"},
    {"GRAPHT", "toolbar button 3008", "TapChangedSomething", "walked in the trace, which runs already"},
    // Where the drawing's parts lie one over another, and when it is
    // dragged.
    {"GEOMETRY", "Edit > Properties > To the front", "TapChangedSomething", "the order shows only where parts overlap"},
    {"GEOMETRY", "Edit > Properties > To the back", "TapChangedSomething", "the order shows only where parts overlap"},
    {"GEOMETRY", "Edit > Properties > All Text", "TapChangedSomething", "the order shows only where parts overlap"},
    {"GEOMETRY", "Edit > Clear Constraints", "TapChangedSomething", "a figure without its constraints shows it when dragged"},
    // The base drop-down's icon applies the base it shows, the one in use
    // (its arrow opens the list).
    {"RUNCAS", "toolbar button 0", "TapChangedSomething", "the base it shows is the one in use"},
    {"SEQUENCE", "toolbar button 3136", "TapChangedSomething", "the type it shows is the one in use"},
    // The bounds are their defaults.
    {"NUMSOLVE", "\xEE\x83 > Initialize Boundary", "TapChangedSomething", "the bounds are their defaults already"},
    // The walk's sheets bear their default names already.
    {"GRAPHT", "\xEE\x83 > Sheet > Default Name", "TapChangedSomething", "the sheet's name is its default already"},
    {"TDPLOT", "Sheet > Default Name", "TapChangedSomething", "the sheet's name is its default already"},
    // The equation editor hands the graph's commands to the graph window,
    // which it shows in the keypad's room.
    {"DIFFEQ", "(app menu) > View Window", "KeypadAsTheUserLeftIt", "the graph window takes the keypad's room"},
    {"DIFFEQ", "toolbar button 1905", "KeypadAsTheUserLeftIt", "the graph window takes the keypad's room"},
    // A regression from the sheet opens the x-y graph it is fitted on in
    // the keypad's room; its statistics, shown from inside the fit, are the
    // window the walk closes.
    {"PICTPLOT", "Graph > Regression > Linear Reg", "KeypadAsTheUserLeftIt", "the x-y graph takes the keypad's room"},
    {"PICTPLOT", "Graph > Regression > MedMed Line", "KeypadAsTheUserLeftIt", "the x-y graph takes the keypad's room"},
    {"PICTPLOT", "Graph > Regression > Quadratic Reg", "KeypadAsTheUserLeftIt", "the x-y graph takes the keypad's room"},
    {"PICTPLOT", "Graph > Regression > Cubic Reg", "KeypadAsTheUserLeftIt", "the x-y graph takes the keypad's room"},
    {"PICTPLOT", "Graph > Regression > Quartic Reg", "KeypadAsTheUserLeftIt", "the x-y graph takes the keypad's room"},
    {"PICTPLOT", "Graph > Regression > Logarithmic Reg", "KeypadAsTheUserLeftIt", "the x-y graph takes the keypad's room"},
    {"PICTPLOT", "Graph > Regression > Exponential Reg", "KeypadAsTheUserLeftIt", "the x-y graph takes the keypad's room"},
    {"PICTPLOT", "Graph > Regression > Power Reg", "KeypadAsTheUserLeftIt", "the x-y graph takes the keypad's room"},
    {"PICTPLOT", "Graph > Regression > abExponential Reg", "KeypadAsTheUserLeftIt", "the x-y graph takes the keypad's room"},
    {"PICTPLOT", "Graph > Regression > Sinusoidal Reg", "KeypadAsTheUserLeftIt", "the x-y graph takes the keypad's room"},
    {"PICTPLOT", "Graph > Regression > Logistic Reg", "KeypadAsTheUserLeftIt", "the x-y graph takes the keypad's room"},
    // A new strip opens its window in the keypad's room, as the worksheet
    // does when it opens a document again.
    {"EZET", "Insert > Strip(2) > Probability", "KeypadAsTheUserLeftIt", "the strip's window takes the keypad's room"},
    // Esc closes the strip's first dialog; the strip and its window stay,
    // in front, as the entry put them there.
    {"EZET", "Insert > Strip(2) > Probability", "EscClosesAndRestoresScreen", "the entry adds a strip and opens its window"},
    {"EZET", "Insert > Strip(2) > Probability", "ScreenAsBeforeTheTap", "the entry adds a strip and opens its window"},
    // Greyed where the fixture cannot give the entry what it acts on.
    {"", "(app menu) > Close", "EntryEnabledForTheWalk",
     "closes one of two windows shown; greyed while the application shows one"},
    {"EZET", "Insert > Add Strip Help", "EntryEnabledForTheWalk", "acts on a strip, and the caret's row is none"},
    {"GEOMETRY", "Draw > Measurement > ", "EntryEnabledForTheWalk",
     "offered for the figures selected, as the measurement button offers it; the Draw entries are walked with none"},
    {"GEOMETRY", "Draw > Slider > ", "EntryEnabledForTheWalk",
     "offered for the figures selected, as the measurement button offers it; the Draw entries are walked with none"},
    {"GEOMETRY", "Edit > Properties > Number Format", "EntryEnabledForTheWalk",
     "formats measurements, and the walk's circle shows none"},
    {"GEOMETRY", "Edit > Properties > Pin", "EntryEnabledForTheWalk", "pins a point on a figure; the walk selects a circle"},
    {"GEOMETRY", "Edit > Properties > Unpin", "EntryEnabledForTheWalk", "unpins a pinned point; the walk pins none"},
    {"SEQUENCE", "n,a\xEC\xFE > ", "EntryEnabledForTheWalk",
     "shows a sequence's values when its line is ticked and filled; the fixture fills a(n+1) alone"},
    {"SHEET", "File > Recalculate", "TapChangedSomething", "the walk's sheet holds no formula whose value would change"},
    {"SHEET", "toolbar button 2615", "TapChangedSomething", "the walk's cells hold whole numbers, which decimal shows alike"},
    // The font chosen holds for the text typed next at the caret: the
    // Backspace takes the choice with the 7, and the second 7 takes the
    // line's font.
    {"EZET", "toolbar button 1035", "DigitReachesEditor", "the font chosen goes with the first 7 typed"},
    {"SEQUENCE", "after Type > ", "SettingDrawnSameAfterReopen",
     "the table's marked cell is the user's place, which the application opened again does not keep"},
    // The confirmed templates before it leave a line wider than the
    // sideways screen, which slides on by itself after a key.
    {"RUNCAS", "Interactive > Calculation > \xEE" "S", "DigitReachesEditor",
     "the line the confirmed templates filled slides on after a key"},
    // No file or memory holds anything for the walk to open: OK waits for
    // a choice.
    {"", "\xEE\x83 > Open Picture", "OkClosesTheDialog", "no picture is stored to open"},
    {"", "File > Open", "OkClosesTheDialog", "no file is stored to open"},
    {"EZET", "toolbar button 1038", "OkClosesTheDialog", "no file is stored to open"},  // Open
    {"", "File > CSV > Open CSV", "OkClosesTheDialog", "no CSV file is stored to open"},
    {"", "Edit > CSV > Open CSV", "OkClosesTheDialog", "no CSV file is stored to open"},
    {"GRAPHT", "File > Open Graph Memory", "OkClosesTheDialog", "no graph memory is stored to open"},
    // Greyed in the windows behind the first where the fixture gives the
    // entry nothing to act on.
    {"CONICS", "Analysis > G-Solve > Asymptotes", "EntryEnabledForTheWalk", "the fixture's conic is a circle, which has none"},
    {"CONICS", "Analysis > G-Solve > Directrix", "EntryEnabledForTheWalk", "the fixture's conic is a circle, which has none"},
    {"CONICS", "Analysis > G-Solve > Eccentricity", "EntryEnabledForTheWalk",
     "the fixture's conic is a circle, whose eccentricity the entry does not offer"},
    {"CONICS", "Analysis > G-Solve > Focus", "EntryEnabledForTheWalk", "the fixture's conic is a circle, which has none"},
    {"CONICS", "Analysis > G-Solve > Latus Rectum Length", "EntryEnabledForTheWalk",
     "the fixture's conic is a circle, which has none"},
    {"CONICS", "Analysis > G-Solve > Symmetry", "EntryEnabledForTheWalk",
     "the fixture's conic is a circle, whose axes of symmetry the entry does not offer"},
    {"CONICS", "Analysis > G-Solve > Vertex", "EntryEnabledForTheWalk", "the fixture's conic is a circle, which has none"},
    {"GRAPHT", "Analysis > G-Solve > Intersection", "EntryEnabledForTheWalk",
     "the fixture draws one graph, and an intersection needs two"},
    {"GRAPHT", "(app menu) > Window > Stat Editor", "EntryEnabledForTheWalk",
     "greyed in the sideways display, where the list editor cannot open beside the graph and table"},
    {"SHEET", "Calc > Bin Width", "EntryEnabledForTheWalk", "acts on a histogram; the walk's chart is a scatter chart"},
    {"STAT", "Analysis > Modify", "EntryEnabledForTheWalk", "modifies a graph function, and the walk draws the lists only"},
    {"STAT", "Analysis > Sketch > Inverse", "EntryEnabledForTheWalk",
     "sketches from a graph function, and the walk draws the lists only"},
    {"STAT", "Analysis > Sketch > Normal", "EntryEnabledForTheWalk",
     "sketches from a graph function, and the walk draws the lists only"},
    {"STAT", "Analysis > Sketch > Tangent", "EntryEnabledForTheWalk",
     "sketches from a graph function, and the walk draws the lists only"},
    {"STAT", "Zoom > Auto", "EntryEnabledForTheWalk",
     "the statistics graph's window is automatic from the start, which the entry would set"},
    {"", "\xEE\x83 > Clear Picture", "EntryEnabledForTheWalk", "acts on a background picture, and the walk opens none"},
    {"", "\xEE\x83 > Fade I/O", "EntryEnabledForTheWalk", "acts on a background picture, and the walk opens none"},
    {"GRAPHT", "Analysis > G-Solve > Integral > \xEE" "Sdx Intersection", "EntryEnabledForTheWalk",
     "the fixture draws one graph, and the area between intersections needs two"},
    // A chart command makes a new chart of the marked cells, shown with the
    // default view and style (its option flags carry over): after a reopen
    // the way back through Graph > Scatter is such a command.
    {"SHEET", "after Type > ", "SettingDrawnSameAfterReopen",
     "the way back after the reopen charts anew, which shows the default view"},
    {"SHEET", "after View > ", "SettingDrawnSameAfterReopen",
     "the way back after the reopen charts anew, which shows the default view"},
};

// Entries whose job is to change the screen though the window they open
// is closed unused: after Esc the screen is held against the same screen
// drawn afresh, not against the screen before the tap. Each says what it
// changes.
struct ScreenChanger {
    const char* icon;
    const char* entry;  // the entry's name, or its start when it ends in a space
    const char* job;
    // "" any window, "first" the one an application shows first, else the
    // name of one behind it (WindowsToWalk)
    const char* window = "";
};

// The walk types a digit and takes it back after each entry: a list's
// cell and a graph line may stay in their edit, which the next entry ends.
const char kEndsTheListEdit[] = "ends the edit of the list's cell, which shows its value again";
const char kEndsTheGraphsInteraction[] = "ends the trace, G-Solve result or box zoom on the graph before it asks for its values";
const char kBackToThePointer[] = "takes the drawing back to the pointer, which the toolbar's first button shows";

const ScreenChanger kScreenChangers[] = {
    {"STAT", "(app menu) > ", kEndsTheListEdit},
    {"STAT", "Calc > ", kEndsTheListEdit},
    {"STAT", "Edit > ", kEndsTheListEdit},
    {"STAT", "SetGraph > ", kEndsTheListEdit},
    {"STAT", "toolbar button ", kEndsTheListEdit},
    {"PICTPLOT", "Graph > Regression > ", "fits the curve and shows it in the x-y graph, whose statistics Esc closes"},
    {"GRAPHT", "toolbar button 3005", "ends the edit of the line, which shows it in 2D again"},
    {"GEOMETRY", "File > Save", kBackToThePointer},
    {"GEOMETRY", "Edit > Clear All", kBackToThePointer},
    {"GEOMETRY", "Draw > Special Polygon > Regular n-gon", kBackToThePointer},
    {"GEOMETRY", "Draw > Construct > Translation", kBackToThePointer},
    {"GEOMETRY", "Draw > Construct > General Transform", kBackToThePointer},
    // Each command of a graph window first ends what runs on the graph
    // (the trace, a G-Solve result, the box zoom's wait for a drag), then
    // asks for its values: a cancel leaves the graph as the command found
    // it, without the point or result the walk's entry before left.
    {"GRAPHT", "Zoom > Factor", kEndsTheGraphsInteraction, "graph"},
    {"GRAPHT", "Analysis > Sketch > Text", kEndsTheGraphsInteraction, "graph"},
    {"GRAPHT", "Analysis > G-Solve > ", kEndsTheGraphsInteraction, "graph"},
    {"GRAPHT", "Analysis > Modify", kEndsTheGraphsInteraction, "graph"},
    {"GRAPHT", "toolbar button 3061", kEndsTheGraphsInteraction, "graph"},  // G-Solve
    {"GRAPHT", "\xEE\x83 > Draw Shade", kEndsTheGraphsInteraction, "graph"},
    {"GRAPHT", "Zoom > Factor", kEndsTheGraphsInteraction, "trace"},
    {"GRAPHT", "Analysis > Sketch > Text", kEndsTheGraphsInteraction, "trace"},
    {"GRAPHT", "Analysis > G-Solve > ", kEndsTheGraphsInteraction, "trace"},
    {"GRAPHT", "Analysis > Modify", kEndsTheGraphsInteraction, "trace"},
    {"GRAPHT", "toolbar button 3061", kEndsTheGraphsInteraction, "trace"},
    {"GRAPHT", "\xEE\x83 > Draw Shade", kEndsTheGraphsInteraction, "trace"},
    {"CONICS", "Zoom > Factor", kEndsTheGraphsInteraction, "graph"},
    {"CONICS", "Analysis > Sketch > Text", kEndsTheGraphsInteraction, "graph"},
    {"CONICS", "Analysis > G-Solve > ", kEndsTheGraphsInteraction, "graph"},
    {"STAT", "Zoom > Factor", kEndsTheGraphsInteraction, "graph"},
    {"STAT", "Analysis > Sketch > Text", kEndsTheGraphsInteraction, "graph"},
    {"TDPLOT", "Analysis > Sketch > Text", kEndsTheGraphsInteraction, "trace"},
    {"TDPLOT", "Edit > Clear All", kEndsTheGraphsInteraction, "trace"},
    {"TDPLOT", "Analysis > Sketch > Text", kEndsTheGraphsInteraction, "zcal"},
    {"TDPLOT", "Edit > Clear All", kEndsTheGraphsInteraction, "zcal"},
    // With the keypad shown the equation editor hands the view window to
    // the graph window, which it shows in the keypad's room.
    {"DIFFEQ", "(app menu) > View Window", "shows the graph window in the keypad's room"},
    {"DIFFEQ", "toolbar button 1905", "shows the graph window in the keypad's room"},
    // The tutor's step buttons name the step chosen in the status bar, and
    // the dialog ends the edit of the line, which shows laid out again.
    {"VEXO2", "toolbar button 2002", "names the step chosen in the status bar and ends the line's edit"},
    {"VEXO2", "toolbar button 2003", "names the step chosen in the status bar and ends the line's edit"},
};

inline const char* ScreenChangedOnCancel(const std::string& icon, const std::string& window, const std::string& entry) {
    for (const ScreenChanger& c : kScreenChangers)
        if (*c.entry && (!*c.icon || icon == c.icon) && (!*c.window || window == c.window) && NameMatches(entry, c.entry))
            return c.job;
    return nullptr;
}

inline bool Excepted(const std::string& icon, const std::string& entry, const std::string& check) {
    for (const Exception& e : kExceptions) {
        if (!*e.entry) continue;
        if ((!*e.icon || icon == e.icon) && NameMatches(entry, e.entry) && check == e.check) return true;
    }
    return false;
}

// The checks whose findings fail the walk. A new check reports what it
// finds until its findings are mended, then joins them.
const std::string kBindingChecks[] = {"NoExceptionShown",        "EntryShownWhereDescribed", "TitleOpensItsMenu",
                                      "KeypadAsTheUserLeftIt",   "EscClosesWhatOpened",      "NoTextWiderThanItsPlace",
                                      "EscClosesAndRestoresScreen", "TitleOpensAtTheFirstTap",
                                      "DigitReachesEditor",      "DialogTextsInsideTheirBoxes",
                                      "SettingDrawnSameAfterReopen", "FieldShowsItsFrame",
                                      "TapChangedSomething",     "EveryEntryStillInItsMenu",
                                      "EntryEnabledForTheWalk",  "NoTextTallerOrUndrawable",
                                      "TextInTheLanguage",       "DrawnTextInsideItsPlace",
                                      "EntryDoesWhatItsLabelSays", "OkClosesTheDialog",
                                      "ScreenAsBeforeTheTap",    "TraceReadoutIsTheFunction",
                                      "OkKeepsWhatWasTyped",     "CancelKeepsTheData",
                                      "UpperReadoutClearOfTheAxes"};

inline bool Binds(const std::string& check) {
    return std::find(std::begin(kBindingChecks), std::end(kBindingChecks), check) != std::end(kBindingChecks);
}

// ---- the pass with the user's variables holding values ----------------------

// What a user may have left in main memory before opening an application
// (the graph variables, the sequence's n, the usual parameters). The
// values are chosen so that a function read with one of them put in for
// its own variable gives other numbers than the function itself.
struct StoredValue {
    const char* name;
    const char* value;
};
const StoredValue kStoredValues[] = {
    {"x", "3"}, {"y", "5"}, {"t", "2"}, {"\xED\x6E", "7"}, {"a", "11"}, {"b", "13"}, {"n", "4"},
};

// The applications that work numbers out from their own functions or
// formulas: each is walked once as the walk leaves main memory and once
// with the values above stored, and every screen is the same.
// NumSolve is not among them: its fields show the variables' stored values,
// which are its input.
const char* const kStoredValueApps[] = {"GRAPHT", "TDPLOT", "GEOMETRY", "PICTPLOT", "DERIVATIVE",
                                        "CONICS", "DIFFEQ", "SEQUENCE", "FINANCE",  "VEXO2"};

// Entries that show main memory's variables themselves, whose screens
// differ when the variables hold values; each with its reason.
struct StoredValueException {
    const char* icon;   // "" any application
    const char* entry;  // the entry's path as the walker names it
    const char* reason;
};
const StoredValueException kStoredValueExceptions[] = {
    {"", "(app menu) > Variable Manager", "lists main memory's variables"},
};

inline bool StoredValueExcepted(const std::string& icon, const std::string& entry) {
    for (const StoredValueException& e : kStoredValueExceptions)
        if ((!*e.icon || icon == e.icon) && entry == e.entry) return true;
    return false;
}

inline const char* ModeName(int mode) { return mode == 0 ? "fixed" : mode == 1 ? "resizable" : "landscape"; }

}  // namespace application_walker_test
