#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace engine {

// One value of the cloud backup: the leaf at `path` below category / code.
struct CloudLeaf {
    std::string path;
    std::string value;
};

// The answer to one request of a CloudStore, handed to the main thread.
struct CloudAnswer {
    enum class Kind {
        Stored,   // every leaf of a Put was written
        Value,    // one leaf of a Get, with its value
        Missing,  // one leaf of a Get that the backup does not hold
        Failed,   // the request (or this leaf of a Get) could not be done; `error` says why
    };
    std::uint64_t request = 0;
    Kind kind = Kind::Failed;
    std::string path;   // Get answers: the leaf
    std::string value;  // Value answers
    std::string error;  // Failed answers: a message fit for the log (never a password)
};

// The cloud backup: a tree of string leaves reached only by naming a code. Requests return at once
// with an id; the store works on them elsewhere and its answers are collected on the main thread
// (TakeAnswers, once a frame). A Put is answered once; a Get once per leaf, in any order.
class CloudStore {
public:
    virtual ~CloudStore() = default;
    virtual std::uint64_t Put(std::string category, std::string code, std::vector<CloudLeaf> leaves) = 0;
    virtual std::uint64_t Get(std::string category, std::string code, std::vector<std::string> paths) = 0;
    // The answers that arrived since the last call.
    virtual std::vector<CloudAnswer> TakeAnswers() = 0;
};

}  // namespace engine
