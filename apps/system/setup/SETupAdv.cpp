/*
 * Lets the user pick a Fourier definition and an FFT scaling, and draws each choice as a formula
 * built from math objects. The constructor lays the same controls out either in two groups or,
 * sideways, on two notebook pages, then loads the flags and draws both previews. When a list
 * changes, Message rebuilds that list's preview from its selected index. The order of the list
 * entries is therefore tied to the index tests in GetFourierMathObject and GetFFTMathObject. Flags
 * are stored only by WriteSettings.
 */
#include "apps/system/setup/SETupAdv.h"

#include <string>

#include "mathedit/DivideMathObject.h"
#include "mathedit/IntegralMathObject.h"
#include "mathedit/StringMathObject.h"
#include "mathedit/SumMathObject.h"
#include "mathedit/UnaryMathObject.h"
#include "mathedit/VectoredCompoundLinearMathObject.h"
#include "mathedit/windows/MathWindowQD.h"
#include "mathedit/windows/TabArrowMathWindowQD.h"
#include "system/FourierSetupFlag.h"
#include "system/Messages.h"
#include "system/SetupFlags.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/kit/KitPrompt.h"
#include "toolkit/kit/KitRadioButton.h"
#include "toolkit/kit/KitTextButton.h"
#include "toolkit/kit/ToolkitHostServices.h"
#include "toolkit/widgets/KitComboBox.h"
#include "toolkit/widgets/KitGroup.h"
#include "toolkit/widgets/KitNotebook.h"
#include "toolkit/kit/KitSignal.h"

namespace {

short ad16(int v) { return static_cast<short>(v); }

// Each symbol takes two bytes, so it is joined to other text as a string and cannot be held in one
// char. Adding a hexadecimal digit straight after the escape inside a literal would change the
// byte.
const char* const Pi = "\xEE\x04";
const char* const ImaginaryUnit = "\xEE\x01";
const char* const ExpE = "\xEE\x02";
const char* const Infinity = "\xEE\x05";

CLinearMathObject Text(const std::string& s) { return CLinearMathObject(new StringMathObject(s.c_str())); }

CLinearMathObject Join(const CLinearMathObject& a, const CLinearMathObject& b) {
    return VectoredCompoundLinearMathObject::ConcatenateUsingCompound(a, b, nullptr);
}

CLinearMathObject Over(const CLinearMathObject& n, const CLinearMathObject& d) {
    return CLinearMathObject(new DivideMathObject(n, d));
}

CLinearMathObject Root(const CLinearMathObject& x) { return CLinearMathObject(new SquareRootMathObject(x)); }

// e raised to the exponent.
CLinearMathObject ExpOf(const CLinearMathObject& exponent) {
    // The power object holds only the exponent; the base is simply the text joined in front of it.
    return Join(Text(ExpE), CLinearMathObject(new PowerMathObject(exponent)));
}

// Preview windows sit 4 (Fourier) or 8 (FFT) below their list.
constexpr short PreviewHeight = 60;

TabArrowMathWindowQD* NewPreview(unsigned short id) {
    // The rectangle is provisional: ShowPreview gives the window its real place and width once the
    // list it belongs to exists.
    auto* w = new TabArrowMathWindowQD(KitRect(0, 0, 100, PreviewHeight), TabArrowMathWindowQD::JustifyLeft, id,
                                       KitThing::BorderNone, true, MathWindowSingleLine, 0x7800, 0x7800, 0, 0, 0);
    // The preview only displays, so the focus is refused by the outer window and by the math
    // window inside it; clearing it on one alone would leave the other able to take it.
    w->RemoveStatus(KitThing::StatusAcceptsFocus);
    if (MathWindowQD* inner = w->GetMathWindow()) {
        inner->SetReadOnly(true);
        inner->RemoveStatus(KitThing::StatusAcceptsFocus);
    }
    return w;
}

} // namespace

CLinearMathObject SETupAdv::GetFourierMathObject(int index) {
    // An index outside the list, such as -1 for no selection, shows definition 1. WriteSettings
    // stores 1 in the same case, so preview and flag agree.
    if (index < 0 || index > 4)
        index = 1;
    const std::string i = ImaginaryUnit, pi = Pi;
    // The index settles two things separately, the exponent here and the leading factor below.
    // Index 1 gives -xt and index 4 gives -2πxt, each times the imaginary unit; 0, 2 and 3 share
    // the positive xt. Index 3, for example, becomes 1/(2π) times the integral with the positive
    // exponent.
    const std::string exponent = index == 1 ? "-xt" + i : index == 4 ? "-2" + pi + "xt" + i : "xt" + i;
    CLinearMathObject integrand = Join(Text("f(t)"), ExpOf(Text(exponent)));
    CLinearMathObject integral(
        new IntegralMathObject(integrand, Text(std::string("-") + Infinity), Text(Infinity), Text("t")));
    CLinearMathObject left = Text("F\xED\xE6=");
    // Only 0 and 3 carry a factor, 1/√(2π) and 1/(2π); the other definitions put the integral
    // straight after the equals sign.
    if (index == 0)
        left = Join(left, Over(Text("1"), Root(Text("2" + pi))));
    else if (index == 3)
        left = Join(left, Over(Text("1"), Text("2" + pi)));
    return Join(left, integral);
}

CLinearMathObject SETupAdv::GetFFTMathObject(int index) {
    const std::string exponentTop = std::string("-2") + Pi + ImaginaryUnit + "kn";
    CLinearMathObject term = Join(Text("x\xED\xEA"), ExpOf(Over(Text(exponentTop), Text("N"))));
    CLinearMathObject sum(new SumMathObject(term, Text("k"), Text("0"), Text("N-1")));
    CLinearMathObject left = Text("F\xEC\xFE=");
    // Index 1 puts 1/√N and index 2 puts 1/N before the sum. Other values, including -1, add no
    // factor and so look like entry 0, which is also what WriteSettings stores when nothing is
    // selected.
    if (index == 1)
        left = Join(left, Over(Text("1"), Root(Text("N"))));
    else if (index == 2)
        left = Join(left, Over(Text("1"), Text("N")));
    return Join(left, sum);
}

SETupAdv::SETupAdv() : SetupDialog(1631, 3) {
    AddButtons(true);
    const bool sideways = IsSideway() != 0;
    const KitRect c = clientRect;
    const short t = c.top;
    const short x = ad16(c.left + 10), right = ad16(c.right - 10);
    // Both parents start as the dialog itself and are replaced by the notebook pages when
    // sideways, so the code after the branch can add the controls without caring which layout is
    // in use.
    KitThing* fourierPage = this;
    KitThing* fftPage = this;
    short fourierTop = 0, fftTop = 0;
    if (sideways) {
        // Tabs instead of the two groups.
        const KitRect r(ad16(c.left + 3), ad16(t + 4), ad16(c.right - 3), ad16(t + 230));
        notebook = new KitNotebook(r, 1284, 2, 8);
        notebook->id = NotebookId;
        for (int i = 0; i < 2; ++i)
            notebook->SetTabString(static_cast<unsigned char>(i), GetLangText(i == 0 ? 1596 : 1597));
        // Pages on the real page area: their controls are placed at dialog
        // coordinates.
        notebook->CalculateTabPositions();
        // pageRect is read here, so the tab positions must already have been calculated.
        for (int i = 0; i < 2; ++i) {
            auto* page = new KitWindow(notebook->pageRect, 0);
            pages.push_back(page);
            notebook->SetPageClient(static_cast<unsigned char>(i), page);
        }
        QDDialog::Add(notebook, 0);
        notebook->AddCurrentPageClient(0);
        fourierPage = pages[0];
        fftPage = pages[1];
        AddLabel(fourierPage, x, ad16(PageTop(0) + 4), 1596);
        AddLabel(fftPage, x, ad16(PageTop(1) + 4), 1597);
        fourierTop = ad16(PageTop(0) + 22);
        fftTop = ad16(PageTop(1) + 22);
    } else {
        KitRect g1(ad16(c.left + 3), ad16(t + 4), ad16(c.right - 3), ad16(t + 180));
        KitRect g2(ad16(c.left + 3), ad16(t + 194), ad16(c.right - 3), ad16(c.bottom - 80));
        auto* group1 = new KitGroup(g1, GetLangText(1596), 0x8000);
        auto* group2 = new KitGroup(g2, GetLangText(1597), 0x8000);
        QDDialog::Add(group1, 0);
        QDDialog::Add(group2, 0);
        // Either branch leaves the first label 22 below the top of its area; the controls that
        // follow are placed relative to that label, apart from the check box, which has its own
        // offsets.
        fourierTop = ad16(group1->clientRect.top + 22);
        fftTop = ad16(group2->clientRect.top + 22);
    }
    auto* fourierLabel = new KitPrompt(KitRect(x, fourierTop, ad16(x + c.Width() - 21), ad16(fourierTop + 17)),
                                       GetLangText(1587), 0, 0x4041);
    auto* fftLabel = new KitPrompt(KitRect(x, fftTop, ad16(x + c.Width() - 21), ad16(fftTop + 17)),
                                   GetLangText(1593), 0, 0x4041);
    fourierPage->Add(fourierLabel, 0);
    fftPage->Add(fftLabel, 0);
    // The previews are added before the lists so that an open list covers the formula beneath it.
    fourierPreview = NewPreview(2001);
    fftPreview = NewPreview(2002);
    fourierPage->Add(fourierPreview, 0);
    fftPage->Add(fftPreview, 0);
    // These rectangles are 108 units high to make room for the opened list. ShowPreview therefore
    // measures from the top of the list and its closed height, not from the bottom of this
    // rectangle.
    const KitRect boxRect1(x, ad16(fourierLabel->fullRect.bottom + 4), right, ad16(fourierLabel->fullRect.bottom + 112));
    const KitRect boxRect2(x, ad16(fftLabel->fullRect.bottom + 4), right, ad16(fftLabel->fullRect.bottom + 112));
    positive = AddCheck(fourierPage, ad16(c.left + 5), ad16(sideways ? PageTop(0) + 150 : c.bottom - 85), 1595,
                        PositiveId);
    fft = new KitComboBox(boxRect2, FFTId, 8);
    // The closing 0 ends the list for LoadPrompts. Positions 0, 1 and 2 are the indexes
    // GetFFTMathObject tests, so reordering the entries would pair a name with the wrong formula
    // and change the meaning of flag 36.
    const unsigned short fftEntries[] = {1592, 1588, 1594, 0};
    fft->LoadPrompts(fftEntries);
    fft->SetScrollMode(2);
    fftPage->Add(fft, 0);
    definition = new KitComboBox(boxRect1, DefinitionId, 8);
    // Positions 0 to 4 are the indexes used by GetFourierMathObject and stored in Fourier flag 0;
    // a new entry needs a matching case there and a wider range check.
    const unsigned short definitions[] = {1590, 1588, 1591, 1589, 1592, 0};
    definition->LoadPrompts(definitions);
    definition->SetScrollMode(2);
    fourierPage->Add(definition, 0);

    // The selections must be loaded before the previews are built, because SetCurrentFourier and
    // SetCurrentFFT read the index from the lists.
    SetDataComboBox();
    SetCurrentFourier();
    SetCurrentFFT();
    SetDataComboBox();
}

void SETupAdv::SetDataComboBox() {
    SelectIndex(definition, GetFourierSETUP_FLAG(0));
    Check(positive, GetFourierSETUP_FLAG(1) != 0);
    SelectIndex(fft, GetGSETUP_FLAG(36));
}

void SETupAdv::ShowPreview(TabArrowMathWindowQD* preview, KitComboBox* box, short gap,
                           const CLinearMathObject& object) {
    ++previewBuilds;
    const KitRect c = clientRect;
    // The closed list's last row is at top + ClosedHeight - 1, and the preview starts gap below
    // it: 4 for Fourier, 8 for the FFT.
    const short top = ad16(box->fullRect.top + KitComboBox::ClosedHeight - 1 + gap);
    preview->Resize(KitRect(ad16(c.left + 10), top, ad16(c.right - 10), ad16(top + PreviewHeight)));
    if (MathWindowQD* inner = preview->GetMathWindow())
        inner->SetMathObject(object, true);
}

void SETupAdv::SetCurrentFourier() {
    ShowPreview(fourierPreview, definition, 4, GetFourierMathObject(SelectedIndex(definition)));
}

void SETupAdv::SetCurrentFFT() { ShowPreview(fftPreview, fft, 8, GetFFTMathObject(SelectedIndex(fft))); }

void SETupAdv::SetDefaults() {
    // A preview is rebuilt only when its selection really changes, so a list already at its
    // default costs nothing and leaves previewBuilds alone. An empty selection (-1) differs from
    // the default and is rebuilt.
    if (SelectedIndex(definition) != 1) {
        SelectIndex(definition, 1);
        SetCurrentFourier();
    }
    if (SelectedIndex(fft) != 0) {
        SelectIndex(fft, 0);
        SetCurrentFFT();
    }
    Check(positive, true);
    SetDefaultFocus(setButton);
}

void SETupAdv::WriteSettings() {
    // The two fallbacks differ, 1 here and 0 for the FFT, to match the formula each preview shows
    // without a selection.
    SetFourierSETUP_FLAG(0, SelectedIndex(definition) < 0 ? 1 : SelectedIndex(definition));
    SetFourierSETUP_FLAG(1, Checked(positive) ? 1 : 0);
    SetGSETUP_FLAG(36, SelectedIndex(fft) < 0 ? 0 : SelectedIndex(fft));
}

unsigned short SETupAdv::Message(const KitMessage& m) {
    // A new selection only redraws the formula; the flag keeps its old value until WriteSettings
    // runs.
    if (m.type == SignalType(DefinitionId, 13)) {
        SetCurrentFourier();
        return 0;
    }
    if (m.type == SignalType(FFTId, 13)) {
        SetCurrentFFT();
        return 0;
    }
    return SetupDialog::Message(m);
}
