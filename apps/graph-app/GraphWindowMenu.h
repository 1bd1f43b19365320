// The graph window's menu bar (Edit, Zoom, Analysis and the icon menu) and
// its toolbar, and the rules that enable each menu item only where its
// command can work on the graphs drawn. Also the commands of the graph
// windows that open this application's dialogs (View Window, Factor).
#pragma once

struct KitMenuDescriptionML;
class KitMenuButton;
class GraphWindow;
struct KitMessage;
class QDModuleWindow;

// The menu bar description in the order it shows.
KitMenuDescriptionML* GW_MainMenu();
// The Edit menu the graph window shares with the graph editor.
KitMenuDescriptionML* GE_EditMenu();
// The graph window's Zoom menu, shared by the statistics and sequence graph
// windows.
KitMenuDescriptionML* GW_ZoomMenu();

// Sets the enabled state of the item of menu whose text is message text;
// a missing menu or item is skipped.
void FindButtonSetEnabled(KitMenuButton* menu, int text, int enabled);

// Whether some drawn item has a kind bit of a and none of b (two such
// items when needed is 2).
bool GraphItemsMatch(const GraphWindow* window, unsigned a, unsigned b, int needed = 1);

// The commands that open this application's dialogs from a graph window
// or the graph editor: true when handled, with *result the answer.
bool GraphWindowDialogCommand(QDModuleWindow* window, const KitMessage& m, unsigned short* result);
