// Names of the fixed main-memory folders that callers name in code.
#pragma once

inline constexpr char CONST_MCS_SYSTEM_FOLDER_NAME[] = "system";
inline constexpr char CONST_MCS_LIBRARY_FOLDER_NAME[] = "library";
inline constexpr char CONST_MCS_APLWORK_FOLDER_NAME[] = "@APLWORK";
