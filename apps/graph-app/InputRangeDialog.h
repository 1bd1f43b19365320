// The table range: start, end and step, kept in three system reals. Typed
// values are checked against the stored view window when asked, and the
// system reals are written only when every check has passed.
#pragma once

#include "apps/shared/dialogs/InputDialogFields.h"
#include "core/QDString.h"

class InputRangeDialog : public InputDialogFields {
public:
    // Which rows show: an odd value start, end and step; an even value the
    // step alone.
    using IrdShowItem = int;

    // The table range's own three system reals.
    InputRangeDialog();
    InputRangeDialog(const char* startName, const char* endName, const char* stepName);
    InputRangeDialog(const char* startName, const char* endName, const char* stepName, bool check,
                     IrdShowItem show, DialogSize size);
    ~InputRangeDialog() override = default;

    // The names of the table range's system reals (two bytes and a NUL).
    static const char* TableStartName();
    static const char* TableEndName();
    static const char* TableStepName();

    const obcd& Start() const { return values[0]; }
    const obcd& End() const { return values[1]; }
    const obcd& Step() const { return values[2]; }

protected:
    void Committed(int index, const obcd& value) override;
    int CheckAndWrite() override;

private:
    void Build(bool stepOnly);
    // The slot (0 start, 1 end, 2 step) of field index.
    int SlotOf(int index) const;

    QDString names[3];
    unsigned char checkViewWindow = 0;
    obcd values[3] = {};
};
