// The modal popup in which the next probability run is chosen: one die,
// the sum or the product of two dice (trials and faces), or a container of
// balls lettered A to F (a count each, trials, and whether a drawn ball is
// put back). Only one set of controls is in the popup at a time; the other
// is kept aside and moves with it.
#pragma once

#include <vector>

#include "core/QDString.h"
#include "mathedit/windows/QDDialog.h"

class KitCheckBox;
class KitRadioButton;
class QDKitString;
struct KitBitmap;

class ProbabilityInputPopup : public QDDialog {
public:
    static constexpr unsigned short kOneDieId = 800, kDiceSumId = 801, kDiceProductId = 802, kContainerId = 803,
                                    kDiceTrialsId = 804, kFacesId = 805, kCountAId = 806, kYesId = 812, kNoId = 813;

    // kind: the experiment kinds of the engine (3 and 4 both "Container",
    // with "Yes" or "No" checked); the counts a to f go into the fields.
    ProbabilityInputPopup(char kind, QDString trials, QDString faces, int a, int b, int c, int d, int e, int f,
                          char flag);
    ~ProbabilityInputPopup() override;

    unsigned short Message(const KitMessage& m) override;
    void Resize(KitRect r) override;
    void Draw() override;

    // After "OK": the trials and faces texts ("6" for a container) and the
    // counts; *error 43 for an empty field or a count that is no whole
    // number (the first such), else 0.
    void GetString(QDString* trials, QDString* faces, int* error);
    // Back to the dice set, the container's trials kept.
    void Remove_ALL();
    static void ShiftIfUnparented(KitThing* thing, short dx, short dy);

    char Kind() const { return kind; }
    const int* Counts() const { return counts; }
    bool ContainerShown() const;
    QDKitString* DiceTrialsField() const { return diceTrials; }
    QDKitString* FacesField() const { return faces; }
    QDKitString* ContainerTrialsField() const { return containerTrials; }
    QDKitString* CountField(int i) const { return i >= 0 && i < 6 ? countFields[i] : nullptr; }
    KitCheckBox* YesBox() const { return yes; }
    KitCheckBox* NoBox() const { return no; }
    KitRadioButton* KindButton(int i) const { return i >= 0 && i < 4 ? kinds[i] : nullptr; }
    const KitBitmap* Picture() const { return picture; }

private:
    void ShowSet(const std::vector<KitThing*>& set);
    void HideSet(const std::vector<KitThing*>& set);
    void ShowContainer();
    void SetReplace(bool put);
    // The field after (step 1) or before (step -1) the one of id in the
    // order of the set shown.
    void MoveFocus(unsigned short id, int step, bool enter);

    char kind = 0;
    int counts[6] = {};
    const KitBitmap* picture = nullptr;
    KitRadioButton* kinds[4] = {};
    QDKitString* diceTrials = nullptr;
    QDKitString* faces = nullptr;
    QDKitString* countFields[6] = {};
    QDKitString* containerTrials = nullptr;
    KitCheckBox* yes = nullptr;
    KitCheckBox* no = nullptr;
    std::vector<KitThing*> diceSet, containerSet;
};
