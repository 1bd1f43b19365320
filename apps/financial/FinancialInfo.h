// The financial pages' constant descriptions: their titles and the records
// of their field and settings catalogues.
#pragma once

struct FinancialInfo {
    // Field id (0-63, the same id on two pages is the same quantity), label
    // and help message numbers; a catalogue ends with id -1.
    struct FieldInfo {
        int key;
        int label;
        int description;
    };
    // A financial set-up flag (0-8) with its status texts (message numbers
    // in choice order, ending with 0), its label and its Format-tab choices
    // (ending with 0); a catalogue ends with flag -1.
    struct SettingsInfo {
        int flag;
        const int* statusTexts;
        int label;
        const unsigned short* choices;
    };

    // The record of each setting a page may have (flags 0-6), with its
    // status texts and Format-tab choices in the choice order.
    static const SettingsInfo settingRecords[7];
    static const SettingsInfo& Setting(int flag) { return settingRecords[flag]; }
    static constexpr SettingsInfo kSettingsEnd{-1, nullptr, 0, nullptr};

    static constexpr int kPages = 16;
    // Title message numbers by page type.
    static const int pageNames[kPages];
    // The page's title in the current language; "" for another index.
    static const char* GetPageName(int index);
};
