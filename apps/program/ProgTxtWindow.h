// The program output window (module type 215): a page of text lines that
// Print fills from the top, 20 pixels apart, scrolling once 30 lines are
// shown, and texts that Locate places anywhere on the 600-pixel-wide page.
// It opens beside the active window and keeps its page in "PrgWiWk2" of
// "@APLWORK" from one opening to the next.
#pragma once

#include <cstdint>

#include "toolkit/widgets/QDModuleWindow.h"

class KitPrompt;
struct ProgPage;

class ProgTxtWindow : public QDModuleWindow {
public:
    static constexpr unsigned char kModuleType = 215;
    // Thing types of the page's texts.
    static constexpr unsigned char kPrintKind = 17;
    static constexpr unsigned char kLocateKind = 81;
    static constexpr int kPageWidth = 600;
    static constexpr int kLineStep = 20;
    static constexpr int kEmptyLinePosition = -19;
    // "Clear All" of its Edit menu, and the variable-manager button.
    static constexpr unsigned short kClearId = 2600;
    static constexpr unsigned short kVariableManagerId = 1904;

    ProgTxtWindow(const KitRect& rect, QDMainFrame* frame);
    ~ProgTxtWindow() override;

    unsigned short Message(const KitMessage& m) override;
    void Resize(KitRect r) override;
    void AddUI() override;
    KitMenuDescriptionML* GetMenuDescriptionML() override;

    void PrintTxt(const char* text, int style, uint16_t colour);
    void LocateTxt(const char* text, int x, int y, uint16_t colour);
    void ClrTxtScreen();
    // A full page: Print lines up by a line, those within 19 pixels of the
    // page origin destroyed.
    void ScrlTxt(short origin);
    // Places one text from stored values: its top-left corner at (client
    // left + x, vertical origin + y).
    KitPrompt* Reprint(const char* text, int x, int y, unsigned short justification, unsigned char kind,
                 int verticalOrigin, uint16_t colour);
    // The page into "PrgWiWk2" (0, or the main-memory error after which
    // no record is left).
    int StoreDat();
    void RestoreDat();

    // The page as saved, read from the window (for tests and the record).
    void ReadPage(ProgPage& page);
    int LinePosition() const { return linePosition; }
    // Page origin: the smaller of the client edge and the children's edges.
    short VerticalOrigin();
    short HorizontalOrigin();

private:
    KitPrompt* MakeText(const KitRect& r, const char* text, unsigned char kind, unsigned short justification,
                        uint16_t colour);

    void PlaceAnchor();

    int32_t linePosition = kEmptyLinePosition;
    KitThing* anchor = nullptr;
};
