#pragma once

#include <functional>
#include <string>

#include "engine/Behaviour.h"

namespace engine {
class Node;
}

namespace game {

// Tells the player once when the saved game could not be continued (the file is set aside and a
// new game starts): a small board with a localized text that closes when touched or after a few
// seconds of real time, so it also goes away while the game is paused.
class SaveWarning : public engine::Behaviour {
public:
    static constexpr double kShownSeconds = 8.0;

    // `loadError` answers why the saved game was not continued (empty when nothing went wrong).
    SaveWarning(engine::Node* board, std::function<std::string()> loadError)
        : board(board), loadError(std::move(loadError)) {}

    void Awake() override;
    void Update() override;

    void Close();
    bool IsShown() const;
    bool WasShown() const { return shown; }

private:
    engine::Node* board;
    std::function<std::string()> loadError;
    bool shown = false;
    double shownFor = 0.0;
};

}  // namespace game
