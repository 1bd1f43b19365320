#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "MemoryFileSystem.h"
#include "core/storage/MCSPrimitives.h"
#include "core/storage/MCSStore.h"
#include "core/storage/MCSVariables.h"
#include "toolkit/widgets/AnimatedZoomBox.h"
#include "core/streams/IntList.h"
#include "core/streams/MemTypeValidator.h"
#include "core/streams/QDLengthDocument.h"
#include "core/streams/QDSizedDocument.h"
#include "toolkit/kit/KitTestSupport.h"

using namespace streamtest;

namespace small_classes_test {

struct Sheet : QDSizedDocument {
    int DocType() override { return 300; }
    int Version() override { return 2; }
    void WriteRawData(QDWriteFile& file) override { file.WriteBytes("xy", 2); }
};

// Guards against a sized document whose stored length is not the length
// of what follows its inner type code, which a reader that does not know
// the document needs to skip or keep it.
TEST(SmallClasses, SizedDocumentCarriesItsLengthAndSurvivesAnUnknownReader) {
    Sheet sheet;
    const Bytes stored = WriteTwoPass([&](QDWriteFile& f) { f.WriteObject(&sheet); });
    const Bytes expected = {0, 0, 0, 1, 0, 0, 0, 0xC8, 0, 0, 0, 8, 0, 0, 0x01, 0x2C, 0, 2, 0, 0, 0, 0, 'x', 'y'};
    EXPECT_EQ(stored, expected);
    EXPECT_EQ(sheet.Length(), 8);

    Reader reader(stored);
    auto* kept = dynamic_cast<QDLengthDocument*>(reader.file.ReadObject());
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->InnerType(), 300);
    EXPECT_EQ(WriteTwoPass([&](QDWriteFile& f) { f.WriteObject(kept); }), expected);
    delete kept;
}

// Guards against appends that lose the first node or the count.
TEST(SmallClasses, IntListAppends) {
    IntList list;
    IntList::Node* one = list.Append(7);
    EXPECT_EQ(list.first, one);
    EXPECT_EQ(list.last, one);
    list.Append(8);
    EXPECT_EQ(list.count, 2);
    EXPECT_EQ(list.first->next->value, 8);
    EXPECT_EQ(list.last->value, 8);
}

// Records what the animation draws and waits instead of drawing and
// waiting.
struct RecordingBox : AnimatedZoomBox {
    RecordingBox(KitRect from, KitRect to, unsigned d, std::vector<KitRect>* drawn, std::vector<int>* waits)
        : AnimatedZoomBox(from, to, d), drawn(drawn), waits(waits) {}
    void Draw() override { drawn->push_back(current); }
    void Wait(int ms) override { waits->push_back(ms); }
    std::vector<KitRect>* drawn;
    std::vector<int>* waits;
};

// Guards against an animation that never ends (short durations), leaves
// traces (every position drawn twice) or leaves the focus elsewhere.
TEST(SmallClasses, ZoomAnimation) {
    kittest::Toolkit kit;
    auto* field = new kittest::Recorder(KitRect(0, 0, 9, 9), 5, KitThing::StatusAcceptsFocus);
    kit.pm->Add(field, 0);
    kit.pm->MoveFocusTree(field);
    std::vector<KitRect> drawn;
    std::vector<int> waits;
    auto* box = new RecordingBox(KitRect(0, 0, 15, 15), KitRect(0, 0, 150, 300), 125, &drawn, &waits);
    box->Animate();
    ASSERT_EQ(drawn.size(), 32u);
    EXPECT_EQ(drawn[0], KitRect(0, 0, 15, 15));
    EXPECT_EQ(drawn[1], KitRect(0, 0, 23, 33));  // t = 8: 15 + 135 * 8 / 125, 15 + 285 * 8 / 125
    EXPECT_EQ(drawn[6], KitRect(0, 0, 66, 124)); // t = 48, then t = 0 wiped
    EXPECT_EQ(drawn[7], drawn[0]);
    // Every position is drawn twice: once shown, once wiped.
    for (const KitRect& r : drawn)
        EXPECT_EQ(std::count(drawn.begin(), drawn.end(), r), 2);
    std::vector<int> expectedWaits(16, 4);
    expectedWaits.insert(expectedWaits.end(), 6, 2);
    EXPECT_EQ(waits, expectedWaits);
    EXPECT_EQ(kit.pm->first, field);  // the box is gone
    EXPECT_TRUE(field->status & KitThing::StatusCurrent);

    for (unsigned shortOne : {0u, 1u, 14u}) {
        drawn.clear();
        waits.clear();
        RecordingBox still(KitRect(0, 0, 1, 1), KitRect(0, 0, 9, 9), shortOne, &drawn, &waits);
        still.Animate();
        EXPECT_TRUE(drawn.empty()) << shortOne;
        EXPECT_TRUE(waits.empty()) << shortOne;
    }
}

// Guards against a validator that shows items of another application.
TEST(SmallClasses, MemTypeValidatorChecksTheStoredHeader) {
    ASSERT_EQ(BMCSInitial(), 0);
    unsigned char header[28] = {12, 8, 1, 0};
    std::memcpy(header + 4, "Probability", 11);
    std::memcpy(header + 16, "Prob", 4);
    ASSERT_EQ(BMCSCreateVariable("main", "dice", 78, sizeof header, header), 0);
    std::memcpy(header + 16, "Other", 5);
    ASSERT_EQ(BMCSCreateVariable("main", "other", 78, sizeof header, header), 0);
    ASSERT_EQ(BMCSCreateVariable("main", "tiny", 78, 4, header), 0);
    MemTypeValidator validator("Probability", "Prob");
    EXPECT_TRUE(validator.ValidName("main", "dice"));
    EXPECT_FALSE(validator.ValidName("main", "other"));
    EXPECT_FALSE(validator.ValidName("main", "tiny"));
    EXPECT_FALSE(validator.ValidName("main", "none"));
    BMCSFreeBlock();
}

} // namespace small_classes_test
