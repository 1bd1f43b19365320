// The LZ decoder of typed streams: tokens that reach before the decoded
// bytes or past the stored ones stop the stream with an error. The first
// input byte chooses the staged or the direct reading path; the rest is the
// stored stream, its compression flag first.
#include "FuzzSupport.h"
#include "core/streams/QDReadFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1 || size > 200000) return 0;
    QDReadFile file(new fuzz::InputBackEnd(data + 1, size - 1, (data[0] & 1) != 0));
    file.Set("stream", "fuzz");
    file.ReadAndSetCompressionFlag();
    static unsigned char out[4096];
    for (int i = 0; i < 2048 && file.IsNotError(); ++i) {
        if (!file.ReadBytes(out, 1 + (i * 97) % static_cast<int>(sizeof out))) break;
    }
    return 0;
}
