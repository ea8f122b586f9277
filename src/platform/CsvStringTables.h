#pragma once

#include <array>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Services.h"

namespace platform {

// The string tables from content/strings/<table>.csv, one file per table, with the header
// key,en,ko,ja,zh. The table's name is its file name without ".csv" ("Grade Tower").
class CsvStringTables : public engine::StringTables {
public:
    static constexpr std::array<std::string_view, kLocaleCount> kLocaleCodes{"en", "ko", "ja", "zh"};

    // Loads every .csv file in the folder. A malformed file is left out and reported as
    // "file:line: problem"; the others are loaded. A table loaded again is replaced.
    std::vector<std::string> Load(const std::filesystem::path& folder);
    // Loads one table from CSV text; file names it in the reports.
    std::vector<std::string> LoadTable(const std::string& table, std::string_view csv, const std::string& file);
    // Content warnings of the loaded tables: "file:line: key 'x' has no <locale> text" for every
    // empty cell, and keys given twice in a table (the first one counts).
    std::vector<std::string> Validate() const;

    // The text in the selected locale, English where that cell is empty.
    std::string Get(std::string_view table, std::string_view key) const override;
    bool Has(std::string_view table, std::string_view key) const override;
    int Locale() const override { return locale; }
    // Clamped to 0..3.
    void SetLocale(int newLocale) override;

private:
    struct Entry {
        std::array<std::string, kLocaleCount> texts;
        int line = 0;
    };
    struct Table {
        std::string file;
        std::map<std::string, Entry, std::less<>> entries;
        std::vector<std::string> repeatedKeys;
    };
    const Entry* Find(std::string_view table, std::string_view key) const;

    std::map<std::string, Table, std::less<>> tables;
    int locale = 0;
};

}  // namespace platform
