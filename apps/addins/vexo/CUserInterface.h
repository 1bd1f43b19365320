// The tutor's status bar (check state and the three tappable mode fields
// of the current zone) and its small modal boxes: message, OK/Cancel
// confirmation and the help page.
#pragma once

#include "toolkit/widgets/KitStatusBar.h"

class KitPresentationManager;
class KitPromptButton;

class VexoStatusBar : public KitButtonStatusBar {
public:
    KitPromptButton* AddTappableTextField(short width, unsigned short id, const char* text);
    KitPromptButton* lastTappable = nullptr;
};

class CUserInterface {
public:
    enum : unsigned short { CheckField = 2061, Mode1Field = 2062, Mode2Field = 2063, Mode3Field = 2064 };

    static void initialiseStatusBar(VexoStatusBar* bar);
    static void determineStatusBarStrings(const char*& mode1Text, const char*& mode2Text, const char*& angleText);
    static void updateStatusBarText(KitStatusBar* bar, int checkedStatus, int mode1, int mode2, int mode3);
    // The texts the fields show for the values ("" for unknown ones).
    static const char* CheckText(int checkedStatus);
    static const char* Mode1Text(int mode1);
    static const char* Mode2Text(int mode2);
    static const char* Mode3Text(int mode3);

    static void msgBox(const char* title, const char* text);
    static bool confirmBox(const char* title, const char* text, KitPresentationManager* pm);
    static void ShowHelpDialog();
    static const char* HelpText();

    // Answers the boxes instead of showing them (1002 OK, 1003 Cancel),
    // for callers that cannot run a nested loop; null shows them.
    using BoxAnswer = unsigned short (*)(const char* title, const char* text, bool confirm);
    static BoxAnswer boxAnswer;

    static KitPrompt* m_pVsTopOrVsPrevPrompt;
    static KitPromptButton* m_pStandardDecimalPrompt;
    static KitPromptButton* m_pComplexFormatPrompt;
    static KitPromptButton* m_pAnglePrompt;
};
