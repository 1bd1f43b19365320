// The wizard's input rows: a label on the left and a control on the right.
// While shown, the parent window owns both (they are its children);
// otherwise the row owns them and deletes them with itself.
#pragma once

#include "apps/statwizard/ComboWithNotify.h"
#include "core/QDString.h"
#include "toolkit/kit/KitPrompt.h"

class KitWindow;
class QDKitString;
class TabArrowMathWindowQD;

class SWLabeledThing {
public:
    SWLabeledThing() = default;
    virtual ~SWLabeledThing();
    SWLabeledThing(const SWLabeledThing&) = delete;
    SWLabeledThing& operator=(const SWLabeledThing&) = delete;

    virtual const char* GetText() { return nullptr; }
    virtual int GetSelectedIdx() { return -1; }
    virtual void SetSelection(int) {}
    virtual void SetData(const char*) {}
    virtual void MoveToY(int y);
    virtual void AdjustToRect(const KitRect&) {}
    virtual int GetFileInfo(unsigned char*, unsigned char*) { return 0; }
    virtual bool IsCombo() { return false; }

    // The label over (0, y)-(x - 2, y + 25), right-aligned; copy keeps a
    // private copy of the text.
    void CreatePrompt(int x, int y, const char* text, int id, int copy);
    void Show(KitThing* parent);
    void Hide(KitThing* parent);
    void SetCurrent();
    static void MoveObjectToY(int y, KitThing* thing);
    KitRect GetRect() const;
    KitRect GetRealRect() const;
    QDString GetLabel() const;
    void SetLabel(const QDString& text);
    // Left alignment (0x0040) also starts the label at x = 20.
    void SetLabelAlignment(unsigned short align);

    KitPrompt* label = nullptr;
    KitThing* control = nullptr;
    bool shown = false;
    // Whether the shown row gave its label to the parent (a label without
    // text is kept back).
    bool labelAdded = false;
};

class SWLabeledCombo : public SWLabeledThing {
public:
    // Items from caption indices (ids 500 + caption).
    SWLabeledCombo(KitRect r, int id, const char* label, const int* captions, int count);
    // Item i shows texts[i] (id i + 1); the texts must outlive the combo.
    SWLabeledCombo(KitRect r, int id, const char* label, const unsigned char** texts, int count);
    // Item i shows a copy of texts[i] (id i + 1).
    SWLabeledCombo(KitRect r, int id, const char* label, const QDString* texts, int count);

    const char* GetText() override;
    int GetSelectedIdx() override;
    void SetSelection(int i) override;
    void AdjustToRect(const KitRect& r) override;
    bool IsCombo() override { return true; }

    void FillContents(const int* captions, int count);
    void SetDefaultSelection() { SetSelection(0); }
    // Limits how far the list opens to maxHeight.
    void ResizeFromMaxHeight(int maxHeight);

    KitComboBox* combo = nullptr;

protected:
    // For the list choosers, which make their own combo.
    SWLabeledCombo() = default;
    void Adopt(KitComboBox* box, const KitRect& r, const char* labelText, unsigned short labelStyle);
};

class SWLabeledListCombo : public SWLabeledCombo {
public:
    SWLabeledListCombo(KitRect r, int id, const char* label, int listIndex, bool withOne);
    int GetFileInfo(unsigned char* folder, unsigned char* name) override;
};

class SWLabeledListOffCombo : public SWLabeledCombo {
public:
    SWLabeledListOffCombo(KitRect r, int id, const char* label, int);
    // Asked only when index 0 ("Off") is not chosen.
    int GetFileInfo(unsigned char* folder, unsigned char* name) override;
};

class SWLabeledTextbox : public SWLabeledThing {
public:
    // displayOnly: a field that shows a result and takes no typing.
    SWLabeledTextbox(int x, int y, int width, const char* label, const char* text, int id, int copyLabel,
                     int displayOnly);
    const char* GetText() override;
    void SetData(const char* text) override;
    // A typed list reference is read by the caller from the text.
    int GetFileInfo(unsigned char*, unsigned char*) override { return 1; }

    QDKitString* field = nullptr;
};

class SWLabeledTwoD : public SWLabeledThing {
public:
    // The label sits at r's top left and the math field below it; r is
    // changed to the field's rectangle.
    SWLabeledTwoD(KitRect& r, const char* label, const char* math, int id, int);
    void SetData(const char* math) override;
    void MoveToY(int y) override;
    void AdjustToRect(const KitRect& r) override;

    TabArrowMathWindowQD* math = nullptr;
};

class SWRadioButtonGroup : public SWLabeledThing {
public:
    // One button per caption index, left to right from r's top left.
    SWRadioButtonGroup(KitRect& r, const int* captions, int count);
    void SetSelectionID(int id);
};
