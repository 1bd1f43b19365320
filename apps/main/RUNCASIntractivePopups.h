// The argument popups of the Interactive menu whose fields depend on a
// choice (a derivative or its value at a point, an indefinite, definite or
// numeric integral, ...), the Fourier settings, the distribution and the
// financial commands. All join their fields as the plain dialog does.
#pragma once

#include <string>
#include <vector>

#include "apps/main/RUNCASIntractive.h"

class KitTextBox;

class RUNCASIntractiveVariantPopup : public RUNCASIntractive {
public:
    struct Variant {
        unsigned short radioId;
        int message;
        std::vector<int> rows;  // indices into the row pool, top to bottom
    };

    RUNCASIntractiveVariantPopup(unsigned short itemId, const char* title, const char* selection,
                                 std::vector<Row> pool, std::vector<Variant> variants, unsigned short initial);
    ~RUNCASIntractiveVariantPopup() override;
    unsigned short Message(const KitMessage& m) override;

    // Shows the rows of a variant (as its radio button does).
    void SelectVariant(unsigned short radioId);

private:
    // The list and Laplace popups navigate through the rows they show.
    bool FollowsShownRows() const;
    bool NavigateShown(const KitMessage& m);

    std::vector<Row> pool;
    std::vector<Variant> variants;
    std::vector<KitString*> poolFields;
    std::vector<KitPrompt*> poolLabels;
    std::vector<KitRadioButton*> radios;
    int savedDecimal = 0;
    int radioRows = 1;
};

// The popups with variants, one per command family; each holds its rows
// and variants.
class RUNCASIntractiveDiffPopup : public RUNCASIntractiveVariantPopup {
public:
    RUNCASIntractiveDiffPopup(const char* title, const char* selection);
};

class RUNCASIntractiveIntegratePopup : public RUNCASIntractiveVariantPopup {
public:
    RUNCASIntractiveIntegratePopup(const char* title, const char* selection);
};

// fMax (516) and fMin (517).
class RUNCASIntractiveFMinFMaxPopup : public RUNCASIntractiveVariantPopup {
public:
    RUNCASIntractiveFMinFMaxPopup(unsigned short itemId, const char* title, const char* selection);
};

class RUNCASIntractiveSolvePopup : public RUNCASIntractiveVariantPopup {
public:
    RUNCASIntractiveSolvePopup(const char* title, const char* selection);
};

class RUNCASIntractiveDsolvePopup : public RUNCASIntractiveVariantPopup {
public:
    RUNCASIntractiveDsolvePopup(const char* title, const char* selection);
};

class RUNCASIntractiveLaplacePopup : public RUNCASIntractiveVariantPopup {
public:
    RUNCASIntractiveLaplacePopup(const char* title, const char* selection);
};

// One list or two: the list statistics, max and min, the coordinate
// conversions and expand.
class RUNCASIntractiveList1Popup : public RUNCASIntractiveVariantPopup {
public:
    RUNCASIntractiveList1Popup(unsigned short itemId, const char* title, const char* selection);
};

// sumSeq and sequence, percentile, and the matrix fill.
class RUNCASIntractiveList2Popup : public RUNCASIntractiveVariantPopup {
public:
    RUNCASIntractiveList2Popup(unsigned short itemId, const char* title, const char* selection);
};

// Fourier settings: fourier(S,t,w,3), FFT(S,0).
class RUNCASIntractiveFourierPopup : public RUNCASIntractive {
public:
    RUNCASIntractiveFourierPopup(unsigned short itemId, const char* title, const char* selection, bool fft);
    // The argument text with the chosen setting appended.
    QDString get_setup(const QDString& arguments) const;
    int Setting() const;
    void SetSetting(int index);

private:
    KitComboBox* settings = nullptr;
    bool fft = false;
};

class RUNCASInteractiveDistributionPopup : public RUNCASIntractive {
public:
    RUNCASInteractiveDistributionPopup(const char* title, const char* selection, unsigned short itemId);
    unsigned short Message(const KitMessage& m) override;
    // invNormCDf: the chosen tail, as a quoted letter, put in front.
    QDString get_setup(const QDString& arguments) const;
    int Tail() const;
    void SetTail(int index);
    // The help text of the argument in focus.
    const std::string& HelpText() const { return help; }
    void ShowHelpOf(KitThing* focused);

private:
    KitComboBox* tail = nullptr;
    KitTextBox* helpBox = nullptr;
    std::string help;
    int offset = 0;
};

class RUNCASIntractiveFinancialPopup : public RUNCASIntractive {
public:
    RUNCASIntractiveFinancialPopup(const char* title, const char* selection, unsigned short itemId);
};

// The default text of a distribution argument.
QDString GetArgDefault(const char* selection, unsigned short itemId, int argument);

// The dialog or popup of a dialog item (ids 500-575, 636-676, 677-704).
RUNCASIntractive* MakeInteractiveDialog(unsigned short itemId, const char* title, const char* selection);
