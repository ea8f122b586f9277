#pragma once

#include <functional>
#include <string>

namespace game {

// Where finished documents go: `submit` hands one over and returns at once (a writer thread puts
// it on disk, the newest one for a name winning); `flush` waits until everything handed over is
// written and tells whether every write succeeded. Empty: the file store is written at once.
// `failing` tells that the newest document for a name could not be written and waits to be tried
// again; `discard` forgets what waits under a name that is about to be deleted; `settle` waits
// until the newest document for one name is written (no other name's), for a read of that file.
struct SaveWriter {
    std::function<void(const std::string& name, std::string document)> submit;
    std::function<bool()> flush;
    std::function<bool(const std::string& name)> failing;
    std::function<void(const std::string& name)> discard;
    std::function<void(const std::string& name)> settle;
};

}  // namespace game
