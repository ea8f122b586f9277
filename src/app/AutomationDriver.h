#pragma once

#include <functional>
#include <iosfwd>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/Scene.h"

namespace engine {
class Engine;
}

namespace app {

// What the driver needs from the running program.
struct DriverHost {
    engine::Engine* engine = nullptr;
    // Draws the current frame and writes it as PNG; returns an error message or "".
    std::function<std::string(const std::string& path)> screenshot;
    // Draws the current frame with the real font and lists the texts larger than their boxes
    // ({name, text, box, width, height}); empty when all fit.
    std::function<nlohmann::json()> textFit;
    // Program-wide cheats (mode, perk) that do not belong to one scene; "" on success.
    std::function<std::optional<std::string>(const std::string& name, const std::vector<std::string>& args)> cheat;
    // Adds the sections that exist in every scene (gameInfo, title data).
    std::function<void(nlohmann::json& state)> writeState;
};

// The automation driver: one command a line, one JSON reply a command.
class AutomationDriver {
public:
    explicit AutomationDriver(DriverHost host) : host(std::move(host)) {}

    // Runs one command. Blank and comment lines give no reply.
    std::optional<nlohmann::json> Execute(const std::string& line);
    // Reads commands until the end of input or "quit"; returns the exit status: 0 when every
    // command answered ok, kSomeCommandFailed when any did not.
    int Run(std::istream& in, std::ostream& out);
    static constexpr int kSomeCommandFailed = 3;
    bool Finished() const { return finished; }

    // The observable state, in full or in less detail (see Scene::StateDetail).
    nlohmann::json State(engine::Scene::StateDetail detail = engine::Scene::StateDetail::Full) const;
    uint64_t Frame() const;
    // The scene the driver drives now, or null.
    engine::Scene* CurrentScene() const;

private:
    nlohmann::json Dispatch(const std::vector<std::string>& words);
    void Frames(long count);
    nlohmann::json WaitFor(const std::vector<std::string>& words);
    nlohmann::json Tap(const std::vector<std::string>& words);
    nlohmann::json TapTile(const std::vector<std::string>& words);
    nlohmann::json Pointer(const std::vector<std::string>& words);
    nlohmann::json Key(const std::vector<std::string>& words);
    nlohmann::json Eval(const std::vector<std::string>& words);
    nlohmann::json Cheat(const std::vector<std::string>& words);

    DriverHost host;
    bool finished = false;
};

// One reply as a JSON line; bytes that are not UTF-8 become U+FFFD.
std::string Dump(const nlohmann::json& reply);
// Looks up a dotted path ("main.wave.current", "main.hand.0.suit") in a state object.
const nlohmann::json* LookUpState(const nlohmann::json& state, const std::string& path);
// Compares a state value with a command's text operand using == != < <= > >=.
std::optional<bool> CompareState(const nlohmann::json& value, const std::string& op, const std::string& operand);

}  // namespace app
