// What the Files dialog's entry commands share: the line a tree child is,
// the "No Items Selected" box, and a visitor's error set on the back end
// and shown once.
#pragma once

class KitThing;
class QDFileSystem;
class QDLineItem;

namespace file_commands {

QDLineItem* commandLine(KitThing* t);
void noItemsSelected();
void showVisitorError(QDFileSystem* back, int error);

} // namespace file_commands
