// The conics editor (module type 211): one conic equation under the prompt
// "Conics Equation:", kept in the record E4 5C on EXE, before every hand-
// over to the conics graph window, when the editor loses the focus and at
// its end. Its commands draw the conic, open the Dynamic Graph on it, put a
// form's template into the line and fit the equation into a chosen form.
#pragma once

#include <cstdint>

#include "core/QDString.h"
#include "toolkit/widgets/QDModuleWindow.h"

class KitPrompt;
class TabArrowMathWindowQD;

class ConicsEditorWindow : public QDModuleWindow {
public:
    static constexpr unsigned char kModuleType = 211;
    static constexpr unsigned short kMathWindowId = 2500;

    ConicsEditorWindow(const KitRect& rect, QDModuleWindow* owner, QDDocument* document, QDMainFrame* frame);
    ~ConicsEditorWindow() override;

    unsigned short Message(const KitMessage& m) override;
    void Resize(KitRect r) override;
    void OnGetFocus() override;
    void OnLoseFocus() override;
    KitStatusBar* CreateStatusBar() override;
    void AddUI() override;
    KitMenuDescriptionML* GetMenuDescriptionML() override;

    // The equation in the chosen form: 0 with text replaced, or 72 when the
    // form cannot be had (text unchanged).
    static int ConicsConvert(QDString& text, int form);

    // The math window's raw text, and its content set from a text.
    QDString Equation() const;
    void SetEquation(const QDString& text);
    // Stores the equation: 0, or 4 when the record cannot be created (the
    // equation stays in the line).
    int StoreEquation();

    // Asks for a form; tests answer in its place (the form, or -1 for
    // Cancel).
    static int (*formChooser)();

    TabArrowMathWindowQD* mathWindow = nullptr;
    KitPrompt* prompt = nullptr;
    int storeOnLeave = 1;
    uint8_t sideways = 0;

private:
    unsigned short Draw3098();
    unsigned short DynamicGraph(const KitMessage& m);
    unsigned short InsertForm(bool fit);
    bool SliderShown() const;
    void RedrawEditor();
};

ConicsEditorWindow* CreateConicsEditorWindow(const KitRect& rect, QDMainFrame* frame);
