// The text buttons along the bottom of the storage side's dialogs: 98 by
// 35 pixels, their top 40 pixels above the client bottom.
#pragma once

class KitDialog;
class KitTextButton;

KitTextButton* AddBottomButton(KitDialog* dialog, short x, int message, unsigned short id,
                               unsigned short style = 0x8080);
// "OK" (1002) at the left and "Cancel" (1003) at the right.
void AddOkCancelButtons(KitDialog* dialog);
