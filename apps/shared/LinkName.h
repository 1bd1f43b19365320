// The device's name: the user name kept in the storage file
// "resources\qdname" (its bytes and a zero byte), as the link services and
// the user-name dialog read it.
#pragma once

class QDString;

// Empties name, then fills it with the file's text when the file opens and
// is not empty; 1 when name is not empty afterwards.
int LinkNameReadName(QDString* name);
// Appends the device name and "\n\n" when there is a name.
void LinkNameAppendName(QDString* text);
