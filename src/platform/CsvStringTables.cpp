/*
 * Loads translated texts from CSV files into tables in memory and looks them up by table and key.
 * Load lists a folder and hands each file's text to LoadTable, which stores a table only when its
 * rows have no errors. Repeated keys and empty cells do not block a table; Validate reports them
 * later. Get reads the column of the selected locale, which SetLocale keeps in range.
 */
#include "platform/CsvStringTables.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <system_error>

#include "engine/Log.h"
#include "engine/Utf8.h"
#include "platform/CsvReader.h"

namespace platform {
namespace {
// One key column plus one per locale: 1 + 4 = 5.
constexpr size_t kColumns = 1 + engine::StringTables::kLocaleCount;

std::string At(const std::string& file, int line, const std::string& problem) {
    return file + ":" + std::to_string(line) + ": " + problem;
}
}  // namespace

std::vector<std::string> CsvStringTables::Load(const std::filesystem::path& folder) {
    std::vector<std::string> errors;
    std::error_code ec;
    std::vector<std::filesystem::path> files;
    // An error in the listing ends the loop and is reported below, before a single table is
    // loaded.
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        if (it->path().extension() == ".csv" && it->is_regular_file(ec)) files.push_back(it->path());
    }
    if (ec) {
        errors.push_back(folder.string() + ": cannot read the string tables: " + ec.message());
        return errors;
    }
    // Directory order is unspecified; sorting makes the order of loading and of the reports
    // repeatable.
    std::sort(files.begin(), files.end());
    for (const auto& path : files) {
        std::ifstream in(path, std::ios::binary);
        if (!in.is_open()) {
            errors.push_back(path.string() + ": cannot be read");
            continue;
        }
        std::ostringstream text;
        text << in.rdbuf();
        auto fileErrors = LoadTable(path.stem().string(), text.str(), path.string());
        errors.insert(errors.end(), fileErrors.begin(), fileErrors.end());
    }
    return errors;
}

std::vector<std::string> CsvStringTables::LoadTable(const std::string& tableName, std::string_view csv,
                                                    const std::string& file) {
    CsvReader::Result parsed = CsvReader::Parse(csv);
    // After a syntax error the records read so far are not used, so a table of the same name
    // loaded earlier stays as it was.
    if (!parsed.error.empty()) return {At(file, parsed.errorLine, parsed.error)};
    const std::vector<std::string> header{"key", "en", "ko", "ja", "zh"};
    if (parsed.records.empty() || parsed.records.front().fields != header)
        return {At(file, parsed.records.empty() ? 1 : parsed.records.front().line,
                   "the first row must be key,en,ko,ja,zh")};

    std::vector<std::string> errors;
    Table table;
    table.file = file;
    // Record 0 is the header. A bad row is reported and skipped, so one pass collects the errors
    // of all rows.
    for (size_t r = 1; r < parsed.records.size(); ++r) {
        CsvRecord& record = parsed.records[r];
        if (record.fields.size() != kColumns) {
            errors.push_back(
                At(file, record.line,
                   "expected " + std::to_string(kColumns) + " fields, found " + std::to_string(record.fields.size())));
            continue;
        }
        // A text that is not UTF-8 would show as garbage or not at all.
        bool valid = true;
        // The size check above keeps f within both the record and the header, whose names are used
        // in the message.
        for (size_t f = 0; f < record.fields.size(); ++f) {
            if (engine::IsValidUtf8(record.fields[f])) continue;
            // The key may itself be malformed, so it is made valid before it goes into the
            // message.
            errors.push_back(
                At(file, record.line,
                   (f == 0 ? std::string("the key")
                           : "key '" + engine::ToValidUtf8(record.fields[0]) + "', " + header[f] + " text") +
                       ": is not UTF-8"));
            valid = false;
        }
        if (!valid) continue;
        Entry entry;
        entry.line = record.line;
        // The texts are moved out but field 0 is not, since the key is still needed for the
        // insertion and the message below.
        for (int l = 0; l < kLocaleCount; ++l) entry.texts[l] = std::move(record.fields[1 + l]);
        auto [it, inserted] = table.entries.try_emplace(record.fields[0], std::move(entry));
        if (!inserted)
            table.repeatedKeys.push_back(
                At(file, record.line,
                   "key '" + record.fields[0] + "' is already on line " + std::to_string(it->second.line)));
    }
    // All or nothing: one bad row keeps the whole table out, and an earlier table of that name
    // remains in use.
    if (errors.empty()) tables.insert_or_assign(tableName, std::move(table));
    return errors;
}

std::vector<std::string> CsvStringTables::Validate() const {
    std::vector<std::string> warnings;
    for (const auto& [name, table] : tables) {
        std::vector<const std::pair<const std::string, Entry>*> byLine;
        for (const auto& entry : table.entries) byLine.push_back(&entry);
        // The map is ordered by key; sorting pointers to its entries gives the warnings in file
        // order without copying the texts.
        std::sort(byLine.begin(), byLine.end(), [](auto* a, auto* b) { return a->second.line < b->second.line; });
        for (const auto* entry : byLine) {
            for (int l = 0; l < kLocaleCount; ++l) {
                if (entry->second.texts[l].empty())
                    warnings.push_back(
                        At(table.file, entry->second.line,
                           "key '" + entry->first + "' has no " + std::string(kLocaleCodes[l]) + " text"));
            }
        }
        warnings.insert(warnings.end(), table.repeatedKeys.begin(), table.repeatedKeys.end());
    }
    return warnings;
}

// The pointer refers into the table, so it must not be kept past a reload of that table.
const CsvStringTables::Entry* CsvStringTables::Find(std::string_view table, std::string_view key) const {
    auto t = tables.find(table);
    if (t == tables.end()) return nullptr;
    auto e = t->second.entries.find(key);
    return e == t->second.entries.end() ? nullptr : &e->second;
}

std::string CsvStringTables::Get(std::string_view table, std::string_view key) const {
    const Entry* entry = Find(table, key);
    if (!entry) {
        engine::Log::WarningOnce("Strings: no text for " + std::string(table) + "/" + std::string(key));
        // The key itself is returned, so a missing text shows on screen as its key.
        return std::string(key);
    }
    const std::string& text = entry->texts[locale];
    // Index 0 is English. If that cell is empty as well, the result is an empty string.
    return text.empty() ? entry->texts[0] : text;
}

bool CsvStringTables::Has(std::string_view table, std::string_view key) const {
    return Find(table, key) != nullptr;
}

void CsvStringTables::SetLocale(int newLocale) {
    // Get indexes the texts with this value unchecked, so it must stay within the array.
    locale = std::clamp(newLocale, 0, kLocaleCount - 1);
}

}  // namespace platform
