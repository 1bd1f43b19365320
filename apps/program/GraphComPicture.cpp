/*
 * Reads a picture path from the statement and recalls or stores the picture under it.
 * ReadPicturePath takes the raw text up to the statement's end, moves the holder there, splits the
 * text and has CheckPicturePath judge the parts, so RclPict and StoPict run after a 0 from both
 * steps. Com_ClearPict takes no path.
 */
#include "apps/program/GraphComPicture.h"

#include "apps/graph-app/GraphPictures.h"
#include "apps/graph-app/ProgramDrawCommands.h"
#include "apps/program/SentenceArgs.h"
#include "apps/program/SentenceMain.h"
#include "apps/program/SentencePC.h"

// The last backslash divides the text: A\B\P gives folder A\B and file P. Without a backslash the
// folder is empty; with one at the end the file is. On 146 both outputs are left untouched.
int str_split_foldername_filename(const std::string& text, std::string& folder, std::string& file) {
    size_t start = 0;
    while (start < text.size() && text[start] == ' ')
        ++start;
    // Blanks at the end go as well, before the length is measured.
    std::string path = text.substr(start);
    while (!path.empty() && path.back() == ' ')
        path.pop_back();
    if (path.size() > 255)
        return 146;
    int separators = 0;
    size_t last = std::string::npos;
    for (size_t i = 0; i < path.size(); ++i) {
        const auto c = static_cast<unsigned char>(path[i]);
        // A byte from 0xE0 starts a two-byte character. Its second byte is skipped because it may
        // equal the backslash, 0x5C, and would be taken for a separator.
        if (c >= 0xE0 && i + 1 < path.size()) {
            ++i;
            continue;
        }
        if (c == '\\') {
            ++separators;
            last = i;
        }
    }
    if (separators > 3)
        return 146;
    folder = last == std::string::npos ? std::string() : path.substr(0, last);
    file = last == std::string::npos ? path : path.substr(last + 1);
    return 0;
}

namespace {

// The statement's rest as a folder and a file name; the holder moves to
// the statement's end.
int ReadPicturePath(void* holder, std::string& folder, std::string& file) {
    const char* start = SentencePCText(holder);
    int count = 0;
    SentenceCountToDelimCode(start, 0, &count);
    const std::string text(start, static_cast<size_t>(count));
    SentenceIncNPC(holder, count);
    if (int e = str_split_foldername_filename(text, folder, file))
        return e;
    return CheckPicturePath(QDString(folder.c_str()), QDString(file.c_str()));
}

} // namespace

int Com_RclPict(void* holder) {
    std::string folder, file;
    if (int e = ReadPicturePath(holder, folder, file))
        return e;
    return RclPict(folder.c_str(), file.c_str(), nullptr);
}

int Com_StoPict(void* holder) {
    std::string folder, file;
    if (int e = ReadPicturePath(holder, folder, file))
        return e;
    return StoPict(folder.c_str(), file.c_str(), nullptr);
}

int Com_ClearPict(void* holder) {
    Com_DAMMY(holder);
    GraphClearBackground();
    return 0;
}
