#pragma once

#include <string>
#include <vector>

#include "persistence/DataFiles.h"
#include "persistence/LastingData.h"
#include "persistence/SaveWriter.h"

namespace engine {
class FileStore;
}

namespace game {

// The three lasting-progress files in the data folder ("SaveUserData.xml", "SaveShopData.xml",
// "SaveOtherData.xml"), read into and written from their plain records. Writes go through the
// writer thread when there is one (the frame never waits for the disk), each replacing its file
// atomically and keeping the previous good copy as NAME.bak.
//
// A file that cannot be used whole is never silently replaced: before anything is written over
// it, it is moved aside (NAME.corrupt) and the load says so, so the caller can tell the player.
// A document that does not parse gives way to its .bak when that one reads; values out of range
// are refused or clamped and the rest of the file is used.
class GameSaveLoad {
public:
    enum class Outcome {
        Missing,   // no such file: the record is as it was
        Loaded,    // read whole
        Repaired,  // read, but some values were refused or clamped; the original is kept aside
        Restored,  // the file did not read; its previous copy (.bak) did; the original is kept aside
        Reset,     // neither read; the record is as it was; the original is kept aside
    };
    struct Load {
        Outcome outcome = Outcome::Missing;
        std::vector<std::string> problems;
        // The damaged original was moved aside (false when the data folder refused).
        bool keptAside = false;
        bool Damaged() const {
            return outcome == Outcome::Repaired || outcome == Outcome::Restored || outcome == Outcome::Reset;
        }
    };

    GameSaveLoad() = default;
    GameSaveLoad(engine::FileStore* files, SaveWriter writer, ProgressLimits limits = {})
        : files(files), writer(std::move(writer)), limits(std::move(limits)) {}

    bool HasFiles() const { return files != nullptr; }
    bool Exists(const std::string& name) const;

    Load LoadUserData(UserData& into);
    Load LoadShopData(ShopData& into);
    Load LoadOtherData(OtherData& into);

    // Hand the document over and return; false only when a synchronous write failed.
    bool SaveUserData(const UserData& data);
    bool SaveShopData(const ShopData& data);
    bool SaveOtherData(const OtherData& data);
    // Waits for the writer; false when a write failed.
    bool Flush();

    const ProgressLimits& Limits() const { return limits; }

    // `length` characters of A-Z, a-z and 0-9 from the secure random source.
    static std::string GenerateRandomCode(int length);
    static constexpr int kUserCodeLength = 10;

private:
    template <class Record, class Reader>
    Load LoadFile(const char* name, Record& into, Reader read);
    bool Save(const char* name, std::string document);

    engine::FileStore* files = nullptr;
    SaveWriter writer;
    ProgressLimits limits;
};

}  // namespace game
