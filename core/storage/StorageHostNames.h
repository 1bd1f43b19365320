// Names of the storage drive and the host files behind them. The host names
// its files in UTF-8 (or in any bytes), the calculator in its own character
// set; the two forms map both ways without loss:
// - printable ASCII is itself;
// - a character the calculator has becomes its two-byte code;
// - every other byte (of a character the calculator lacks, of a name that
//   is no UTF-8, a control byte, a backslash) becomes "%" and two
//   upper-case hex digits; a "%" that would read as such an escape is
//   itself written "%25".
// So every host file lists under a name that opens it again, and a name
// the calculator writes lists back as written, unless it holds "%" and the
// hex of an escaped byte, which reads as that byte.
#pragma once

#include <string>

namespace storage_names {

// The drive's name of one host file or folder name.
std::string DriveNameOfHost(const std::string& host);
// The host form of a path below the drive (the part after "\\fls0\"):
// each name mapped back, "\" and "/" both becoming "/". A two-byte
// character whose second byte is "\" or "/" is no character here but a
// lone byte and a separator, as every other reader of drive paths splits
// them.
std::string HostPathOfDrive(const std::string& rest);

} // namespace storage_names
