#pragma once

#include "engine/Behaviour.h"
#include "engine/Frames.h"

namespace engine {
class Node;
}

namespace game {

// Gives a control its on and off pictures and greys its label while off.
class ButtonImage : public engine::Behaviour {
public:
    ButtonImage(const engine::Frame* startImage, const engine::Frame* onButton, const engine::Frame* offButton,
                engine::Node* buttonText = nullptr)
        : startImage(startImage), onButton(onButton), offButton(offButton), buttonText(buttonText) {}

    // The control shows its start picture and the label is grey.
    void Awake() override;

    // On: white label and the on picture; off: the off picture and a grey label.
    void ButtonImageChange(bool check);
    // Flips the current state and shows it.
    void ButtonImageChange();
    bool GetCurrentCheck() const { return currentCheck; }

    const engine::Frame* startImage;
    const engine::Frame* onButton;
    const engine::Frame* offButton;
    engine::Node* buttonText;
    float initColorValue = 0.3137f;

private:
    void SetLabelGrey(float level);

    engine::Node* button = nullptr;
    bool currentCheck = false;
};

}  // namespace game
