/*
 * Reads the lasting-progress records from their files and writes them back. Every load runs
 * through LoadFile, which parses into a copy and passes it to the caller's record only when the
 * text was readable, falling back to the backup otherwise. Every save runs through Save, which
 * queues the document with the writer or writes it at once. Because a save may still be queued,
 * loads and Exists flush the writer before looking at the disk.
 */
#include "persistence/GameSaveLoad.h"

#include <array>
#include <cstdint>

#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Services.h"

namespace game {

bool GameSaveLoad::Exists(const std::string& name) const {
    if (!files) return false;
    if (writer.flush) writer.flush();
    return files->Exists(name);
}

template <class Record, class Reader>
GameSaveLoad::Load GameSaveLoad::LoadFile(const char* name, Record& into, Reader read) {
    Load load;
    if (!files) return load;
    // A document still on its way to the disk is newer than the file.
    if (writer.flush) writer.flush();
    if (!files->Exists(name)) return load;
    // The reader fills a copy, so a document that does not read leaves the caller's record as it
    // was.
    Record candidate = into;
    std::optional<std::string> text = files->Read(name);
    DataFileRead result;
    if (text) {
        result = read(*text, candidate);
    } else {
        result.problems.push_back("the file cannot be read");
    }
    load.problems = result.problems;
    if (result.Clean()) {
        into = std::move(candidate);
        load.outcome = Outcome::Loaded;
        return load;
    }
    // Moved before any later save can write here: a damaged file left in place would become the
    // .bak and push out the good copy.
    load.keptAside = files->MoveAside(name);
    if (result.readable) {
        into = std::move(candidate);
        load.outcome = Outcome::Repaired;
    } else {
        const std::string backup = std::string(name) + ".bak";
        // Starts again from the caller's record, since the failed read may have left values in
        // `candidate`. The backup only has to be readable, not free of problems.
        Record fromBackup = into;
        std::optional<std::string> old = files->Exists(backup) ? files->Read(backup) : std::nullopt;
        if (old && read(*old, fromBackup).readable) {
            into = std::move(fromBackup);
            load.outcome = Outcome::Restored;
        } else {
            load.outcome = Outcome::Reset;
        }
    }
    std::string line = std::string("GameSaveLoad: ") + name + " is damaged";
    for (const std::string& p : load.problems) line += "; " + p;
    line += load.keptAside ? "; the original is kept aside as " + std::string(name) + ".corrupt"
                           : "; the original could not be moved aside";
    engine::Log::Warning(line);
    return load;
}

GameSaveLoad::Load GameSaveLoad::LoadUserData(UserData& into) {
    return LoadFile(UserDataFile::kFileName, into,
                    [this](std::string_view text, UserData& d) { return UserDataFile::Read(text, d, limits); });
}

GameSaveLoad::Load GameSaveLoad::LoadShopData(ShopData& into) {
    return LoadFile(ShopDataFile::kFileName, into,
                    [this](std::string_view text, ShopData& d) { return ShopDataFile::Read(text, d, limits); });
}

GameSaveLoad::Load GameSaveLoad::LoadOtherData(OtherData& into) {
    return LoadFile(OtherDataFile::kFileName, into,
                    [](std::string_view text, OtherData& d) { return OtherDataFile::Read(text, d); });
}

bool GameSaveLoad::Save(const char* name, std::string document) {
    if (!files) return true;
    // True here means queued, not written: a write that fails later shows up in Flush.
    if (writer.submit) {
        writer.submit(name, std::move(document));
        return true;
    }
    if (files->WriteAtomic(name, document)) return true;
    engine::Log::Warning(std::string("GameSaveLoad: could not write ") + name);
    return false;
}

bool GameSaveLoad::SaveUserData(const UserData& data) {
    return Save(UserDataFile::kFileName, UserDataFile::Write(data));
}

bool GameSaveLoad::SaveShopData(const ShopData& data) {
    return Save(ShopDataFile::kFileName, ShopDataFile::Write(data));
}

bool GameSaveLoad::SaveOtherData(const OtherData& data) {
    return Save(OtherDataFile::kFileName, OtherDataFile::Write(data));
}

bool GameSaveLoad::Flush() {
    return !writer.flush || writer.flush();
}

std::string GameSaveLoad::GenerateRandomCode(int length) {
    static constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::string code;
    // A negative length would turn into a huge size in the cast below.
    if (length <= 0) return code;
    std::vector<uint8_t> bytes(static_cast<size_t>(length));
    engine::SecureRandomBytes(bytes);
    // The remainder wraps each byte into the 62 characters: 61 gives '9', 62 gives 'A' again and
    // 255 gives 'H'.
    for (uint8_t b : bytes) code += kAlphabet[b % kAlphabet.size()];
    return code;
}

}  // namespace game
