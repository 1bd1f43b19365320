#pragma once

class ClipboardSave;
class KitThing;

// Lends the clipboard to a copy of the target's selection: installs an empty
// text item, has the target copy into it, and puts the previous item back
// at the end of the scope.
class KitClipboardSaveRestore {
public:
    explicit KitClipboardSaveRestore(KitThing* target);
    ~KitClipboardSaveRestore();
    KitClipboardSaveRestore(const KitClipboardSaveRestore&) = delete;
    KitClipboardSaveRestore& operator=(const KitClipboardSaveRestore&) = delete;

private:
    ClipboardSave* m_save;
};
