#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "persistence/LastingData.h"

namespace game {

// How a data file read went.
struct DataFileRead {
    // False when the text is no XML document with a root element: nothing was taken from it.
    bool readable = false;
    // Every value that was refused (the record keeps what it held) or clamped, and every required
    // element that was missing, each naming its element. Empty for a sound file.
    std::vector<std::string> problems;
    bool Clean() const { return readable && problems.empty(); }
};

// The text forms of the three lasting-progress files: an XML document (version 1.0, utf-8,
// standalone) with the document element "root", one element per value in a fixed order, numbers
// as decimal text, flags as "True"/"False", lists of flags packed into one integer (flag i is
// bit i). Reading applies what the document holds onto `into`: an absent element leaves its value
// as it was, a value out of range is refused or clamped, and elements this version does not know
// are kept in `into.kept` to be written back.
class UserDataFile {
public:
    static constexpr const char* kFileName = "SaveUserData.xml";
    static std::string Write(const UserData& data);
    static DataFileRead Read(std::string_view text, UserData& into, const ProgressLimits& limits = {});
};

class ShopDataFile {
public:
    static constexpr const char* kFileName = "SaveShopData.xml";
    static std::string Write(const ShopData& data);
    static DataFileRead Read(std::string_view text, ShopData& into, const ProgressLimits& limits = {});
};

class OtherDataFile {
public:
    static constexpr const char* kFileName = "SaveOtherData.xml";
    static std::string Write(const OtherData& data);
    static DataFileRead Read(std::string_view text, OtherData& into);
};

// Flag i of the list is bit i of the number.
int BtoI(const bool* flags, int count);
template <size_t N>
int BtoI(const std::array<bool, N>& flags) {
    return BtoI(flags.data(), static_cast<int>(N));
}
// Rebuilds `count` flags from the highest down: flag i is set when what remains is at least 2^i.
std::vector<bool> ItoB(int value, int count);
// a to the power n; 1 for n of 0 or less.
int Pow(int a, int n);

}  // namespace game
