// The modal window that shows the model and the operating-system version.
#pragma once

// Answers the button that closed it.
unsigned short OSVersionDetailPopup();
