#pragma once

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>

#include "engine/Log.h"

namespace fuzz {

// Loaders read files; the fuzzers hand them one made of the input bytes.
inline std::string WriteInput(const uint8_t* data, size_t size, const std::string& name) {
    static const std::string dir = [] {
        std::string d = "/tmp/deckbound-fuzz-" + std::to_string(getpid());
        std::string cmd = "mkdir -p " + d;
        if (std::system(cmd.c_str()) != 0) std::abort();
        engine::Log::SetQuiet(true);
        return d;
    }();
    std::string path = dir + "/" + name;
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    return path;
}

}  // namespace fuzz
