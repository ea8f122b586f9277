/*
 * Steps a node's picture through named frame sequences. Triggers and finished sequences both go
 * through Play, which rewinds to frame 0, while Update counts unscaled time and moves on at most
 * one frame per call.
 */
#include "game/board/GimmickAnimator.h"

#include "engine/Engine.h"
#include "engine/Time.h"

namespace game {

void GimmickAnimator::AddState(State state) {
    states.push_back(std::move(state));
}

void GimmickAnimator::AddTrigger(std::string trigger, std::string state) {
    triggers.emplace_back(std::move(trigger), std::move(state));
}

const GimmickAnimator::State* GimmickAnimator::Find(std::string_view state) const {
    for (const State& s : states)
        if (s.name == state) return &s;
    return nullptr;
}

void GimmickAnimator::SetTrigger(std::string_view trigger) {
    for (const auto& [name, state] : triggers)
        if (name == trigger) {
            Play(state);
            return;
        }
}

void GimmickAnimator::Play(std::string_view state) {
    // An unknown name leaves current empty, so Show clears the picture.
    current = Find(state) ? std::string(state) : std::string();
    frame = 0;
    elapsed = 0;
    Show();
}

void GimmickAnimator::Show() {
    const State* s = Find(current);
    GetNode().frame = s && frame < s->frames.size() ? s->frames[frame] : nullptr;
}

void GimmickAnimator::Update() {
    const State* s = Find(current);
    if (!s) return;
    elapsed += GetTime().unscaledDeltaTime;
    if (elapsed + engine::kTimeEpsilon < kStep) return;
    // Carries the remainder over to keep the average pace: with 0.03 s updates the step falls due
    // at 0.12 s and 0.02 s counts towards the next.
    elapsed -= kStep;
    if (++frame < s->frames.size()) {
        Show();
        return;
    }
    if (s->loop && !s->frames.empty()) {
        frame = 0;
        Show();
        return;
    }
    Play(s->next);
}

}  // namespace game
