// The user, shop and other data files must turn any bytes into a record (with its problems) or
// "unreadable", never a crash; whatever a read makes of a document must come back unchanged and
// without a problem through writing and reading again. The first byte chooses the file.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "persistence/DataFiles.h"

namespace {

game::ProgressLimits ContentLike() {
    game::ProgressLimits l;
    l.perkMaxLevel = {3, 3, 2, 3, 3, 2, 3, 2, 3, 3, 3, 2};
    l.unitSkinsKnown = true;
    l.unitSkinValues[0] = {15};
    l.unitSkinValues[2] = {14, 17, 18};
    l.unitSkinValues[3] = {19, 20};
    l.cardSkinCount = {5, 3};
    l.mapSkinCount = 3;
    return l;
}

template <class File, class Record, class... Limits>
void RoundTrip(std::string_view text, Record& record, const Limits&... limits) {
    if (!File::Read(text, record, limits...).readable) return;
    Record again;
    game::DataFileRead back = File::Read(File::Write(record), again, limits...);
    if (!back.Clean()) std::abort();
    // What is written always holds these, whatever was read.
    if constexpr (std::is_same_v<Record, game::UserData>) {
        record.hasShard = true;
    } else if constexpr (std::is_same_v<Record, game::ShopData>) {
        record.rewardState = -1;
    } else {
        record.updateNoticeSeen = record.eventRedShardGiven = true;
    }
    if (!(again == record)) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
    static const game::ProgressLimits limits = ContentLike();
    switch (data[0] % 3) {
        case 0: {
            game::UserData user;
            RoundTrip<game::UserDataFile>(text, user, limits);
            break;
        }
        case 1: {
            game::ShopData shop;
            RoundTrip<game::ShopDataFile>(text, shop, limits);
            break;
        }
        default: {
            game::OtherData other;
            RoundTrip<game::OtherDataFile>(text, other);
            break;
        }
    }
    return 0;
}
