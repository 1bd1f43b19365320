#include "apps/storage/CSVModule.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "apps/shared/DriveFiles.h"
#include "apps/storage/CheckFileNameIsSetExtention.h"
#include "apps/storage/FlashFileDialog.h"
#include "apps/storage/StorageFreeSize.h"
#include "core/storage/MCSVariables.h"
#include "core/storage/StorageAPI.h"
#include "numbers/DoubleBackend.h"
#include "runtime/ErrWin.h"

namespace {

constexpr char kCsvFolder[] = "system";
constexpr char kCsvRecord[] = "CSV_FMAT";
constexpr unsigned char kCsvRecordType = 78;
constexpr int kCsvOpenAction = 19;
constexpr int kCsvSaveAction = 20;
constexpr int kCsvStorageType = 11;
constexpr int kCsvOpenTitle = 2818;
constexpr int kCsvSaveTitle = 2819;

bool csvSeparatorOffered(char c) { return c == ',' || c == ';'; }
bool csvMarkOffered(char c) { return c == '.' || c == ','; }

bool csvBlank(char c) { return c == ' ' || c == '\t'; }
bool csvDigit(char c) { return c >= '0' && c <= '9'; }

// The file dialog of the action run: true when it ended with the button
// (open or save) and a name.
bool csvChooseFile(int action, int title, unsigned short button, QDString& name, QDString& folder) {
    auto* dialog = new FlashFileDialog(&name, &folder, action, title, kCsvStorageType, nullptr);
    const unsigned short answer = dialog->Execute();
    delete dialog;
    return answer == button && !name.IsEmpty();
}

// A real number at *p: [sign] digits [. digits] [E [sign] digits], at least
// one digit in the mantissa. Significant digits go to digits, the value is
// 0.digits × 10^decpt.
struct CsvReal {
    bool negative = false;
    std::string digits;
    long long decpt = 0;
};

bool csvReadReal(const std::string& s, size_t* p, CsvReal* out, bool signAllowed) {
    size_t i = *p;
    CsvReal r;
    if (signAllowed && i < s.size() && (s[i] == '+' || s[i] == '-')) {
        r.negative = s[i] == '-';
        ++i;
    }
    bool any = false, point = false;
    long long places = 0; // digits before the point, counted once significant
    for (; i < s.size(); ++i) {
        const char c = s[i];
        if (c == '.' && !point) {
            point = true;
            continue;
        }
        if (!csvDigit(c))
            break;
        any = true;
        if (r.digits.empty() && c == '0') {
            if (point)
                --places;
            continue;
        }
        r.digits.push_back(c);
        if (!point)
            ++places;
    }
    if (!any)
        return false;
    long long exponent = 0;
    if (i < s.size() && (s[i] == 'E' || s[i] == 'e')) {
        size_t j = i + 1;
        bool negative = false;
        if (j < s.size() && (s[j] == '+' || s[j] == '-'))
            negative = s[j++] == '-';
        if (j >= s.size() || !csvDigit(s[j]))
            return false;
        for (; j < s.size() && csvDigit(s[j]); ++j)
            if (exponent < 100000)
                exponent = exponent * 10 + (s[j] - '0');
        exponent = negative ? -exponent : exponent;
        i = j;
    }
    r.decpt = places + exponent;
    *p = i;
    *out = r;
    return true;
}

// 15 significant digits, the 16th rounding half up; false when the value
// lies outside the calculator's range.
bool csvToObcd(CsvReal r, obcd* value) {
    if (r.digits.empty()) {
        Cal_setn_OBC(0, value);
        return true;
    }
    if (r.digits.size() > 15) {
        const bool up = r.digits[15] >= '5';
        r.digits.resize(15);
        for (int k = 14; up && k >= 0; --k) {
            if (r.digits[static_cast<size_t>(k)] != '9') {
                ++r.digits[static_cast<size_t>(k)];
                break;
            }
            r.digits[static_cast<size_t>(k)] = '0';
            if (k == 0) {
                r.digits.insert(r.digits.begin(), '1');
                r.digits.resize(15);
                ++r.decpt;
            }
        }
    }
    if (r.decpt - 1 > 999 || r.decpt - 1 < -999)
        return false;
    std::string digits = r.digits;
    Cal_asciito_OBC(digits.data(), static_cast<int>(r.decpt), r.negative ? 1 : 0, value);
    return true;
}

} // namespace

CSVModule::CSVModule() {
    unsigned char type = 0;
    unsigned char* data = nullptr;
    uint32_t size = 0;
    if (BMCSSearchVariable(kCsvFolder, kCsvRecord, &type, nullptr, &data, &size) == 0 && data && size >= 2 &&
        type == kCsvRecordType && csvSeparatorOffered(static_cast<char>(data[0])) &&
        csvMarkOffered(static_cast<char>(data[1])) && data[0] != data[1]) {
        separator = static_cast<char>(data[0]);
        decimal = static_cast<char>(data[1]);
        return;
    }
    SetFormat(',', '.');
}

bool CSVModule::SetFormat(char separator, char decimalMark) {
    if (!csvSeparatorOffered(separator) || !csvMarkOffered(decimalMark) || separator == decimalMark)
        return false;
    const unsigned char bytes[4] = {static_cast<unsigned char>(separator), static_cast<unsigned char>(decimalMark), 0,
                                    0};
    BMCSDeleteVariable(kCsvFolder, kCsvRecord);
    return BMCSCreateVariable(kCsvFolder, kCsvRecord, kCsvRecordType, sizeof bytes, bytes) == 0;
}

int CSVModule::GetCSVFileSize() {
    chosen.clear();
    QDString name, folder;
    if (!csvChooseFile(kCsvOpenAction, kCsvOpenTitle, StorageManager::IdOpen, name, folder))
        return 0;
    StorageChar path[StorageAPI::kPathUnits] = {};
    if (!GetSelectedFilepath(folder.Text(), name.Text(), path) || !ReadDriveFile(path, chosen, kMaxFileSize)) {
        chosen.clear();
        ErrWin(146, 0);
        return 0;
    }
    if (chosen.empty()) {
        ErrWin(155, 0);
        return 0;
    }
    return static_cast<int>(chosen.size());
}

void CSVModule::ReadCSVFile(char* buffer, int size) const {
    const size_t n = std::min(chosen.size(), static_cast<size_t>(size > 0 ? size : 0));
    if (n)
        std::memcpy(buffer, chosen.data(), n);
}

std::string CSVModule::ConvertToInternalCodeData(const char* text, int size, int* position, int* line, int* column,
                                                 bool* lineContinues) const {
    std::string cell;
    bool quoted = false;
    int i = *position;
    *lineContinues = false;
    for (; i < size; ++i) {
        const char c = text[i];
        if (c == '"') {
            quoted = !quoted;
            cell.push_back(c);
            continue;
        }
        if (!quoted && c == separator) {
            ++i;
            ++*column;
            *lineContinues = true;
            break;
        }
        if (!quoted && (c == '\r' || c == '\n')) {
            if (c == '\r' && i + 1 < size && text[i + 1] == '\n')
                ++i;
            ++i;
            ++*line;
            *column = 1;
            break;
        }
        if (c == '\t')
            continue;
        cell.push_back(c == decimal && !quoted ? '.' : c);
    }
    *position = i;
    return cell;
}

void CSVModule::ConvertToCSVCell(const char* text, int length, std::string& out) const {
    out.clear();
    for (int i = 0; i < length && text[i]; ++i) {
        char c = text[i];
        if (c == separator || c == '\r' || c == '\n')
            c = ' ';
        else if (c == '.')
            c = decimal;
        out.push_back(c);
    }
}

int CSVModule::SearchStatList(const char* folder, const char* name) {
    return BMCSSearchVariable(folder, name, nullptr, nullptr, nullptr, nullptr) == 0 ? 0 : 4;
}

int CSVModule::WriteCSVFile(const char* text, int length) {
    QDString name, folder;
    if (!csvChooseFile(kCsvSaveAction, kCsvSaveTitle, StorageManager::IdSave, name, folder))
        return 0;
    char file[256] = {};
    std::strncpy(file, name.Text(), sizeof file - 1);
    StorageChar path[StorageAPI::kPathUnits] = {};
    int e = 0;
    if (!CheckFileNameIsSetExtention(file, ".csv") || !GetSelectedFilepath(folder.Text(), file, path))
        e = 146;
    else if (GetStorageFreeSize() < length + 4096)
        e = 143;
    else if (const int w = WriteDriveFile(path, std::vector<unsigned char>(text, text + length)))
        e = w == -7 ? 143 : w;
    if (e)
        ErrWin(e, 0);
    return e;
}

bool CSVModule::ReadCSVNumber(const std::string& cell, cbcd* value, bool* complex) {
    size_t a = 0, b = cell.size();
    while (a < b && csvBlank(cell[a]))
        ++a;
    while (b > a && csvBlank(cell[b - 1]))
        --b;
    const std::string s = cell.substr(a, b - a);
    if (s.empty())
        return false;
    CsvReal re, im;
    bool hasRe = false, hasIm = false;
    auto whole = [](const std::string& text, CsvReal* r) {
        size_t p = 0;
        return csvReadReal(text, &p, r, true) && p == text.size();
    };
    if (s.back() == 'i') {
        // The imaginary part starts at the last sign that does not follow
        // an exponent mark; before it stands the real part, if any.
        const std::string body = s.substr(0, s.size() - 1);
        size_t split = 0;
        for (size_t k = 1; k < body.size(); ++k)
            if ((body[k] == '+' || body[k] == '-') && body[k - 1] != 'E' && body[k - 1] != 'e')
                split = k;
        if (split) {
            if (!whole(body.substr(0, split), &re))
                return false;
            hasRe = true;
        }
        const std::string part = body.substr(split);
        if (part.empty() || part == "+" || part == "-") {
            im.negative = part == "-";
            im.digits = "1";
            im.decpt = 1;
        } else if (!whole(part, &im)) {
            return false;
        }
        hasIm = true;
    } else {
        if (!whole(s, &re))
            return false;
        hasRe = true;
    }
    cbcd v{};
    if (hasRe && !csvToObcd(re, &v.re))
        return false;
    if (!hasRe)
        Cal_setn_OBC(0, &v.re);
    if (hasIm && !csvToObcd(im, &v.im))
        return false;
    if (!hasIm)
        Cal_setn_OBC(0, &v.im);
    *value = v;
    *complex = hasIm;
    return true;
}

std::string CSVModule::CSVNumberText(const obcd& value) {
    obcd v = value;
    if (Cal_jdata_OBC(&v) != CNUM)
        return "";
    char text[40] = {};
    Cal_toascii_OBC(&v, text);
    std::string t = text;
    if (t == "0")
        return t;
    const bool negative = t[0] == '-';
    if (negative)
        t.erase(0, 1);
    int exponent = 0;
    if (const size_t e = t.find('E'); e != std::string::npos) {
        exponent = std::atoi(t.c_str() + e + 1);
        t.resize(e);
    }
    std::string digits;
    for (char c : t)
        if (csvDigit(c))
            digits.push_back(c);
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();
    std::string out = negative ? "-" : "";
    const int n = static_cast<int>(digits.size());
    if (exponent >= 0 && exponent < 15) {
        if (n <= exponent + 1) {
            out += digits + std::string(static_cast<size_t>(exponent + 1 - n), '0');
        } else {
            out += digits.substr(0, static_cast<size_t>(exponent + 1)) + "." +
                   digits.substr(static_cast<size_t>(exponent + 1));
        }
    } else if (exponent < 0 && exponent >= -5) {
        out += "0." + std::string(static_cast<size_t>(-exponent - 1), '0') + digits;
    } else {
        out += digits.substr(0, 1);
        if (n > 1)
            out += "." + digits.substr(1);
        out += "E" + std::to_string(exponent);
    }
    return out;
}
