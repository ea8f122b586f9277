/*
 * Swaps a control's picture and label shade between on and off; Awake must run first, as it sets
 * the node the other methods draw on.
 */
#include "game/interface/ButtonImage.h"

#include "engine/Node.h"

namespace game {

void ButtonImage::Awake() {
    button = &GetNode();
    if (startImage) button->frame = startImage;
    SetLabelGrey(initColorValue);
}

void ButtonImage::SetLabelGrey(float level) {
    engine::Node* text = buttonText ? buttonText : button;
    if (text && text->label) text->label->color = {level, level, level, 1.0f};
}

void ButtonImage::ButtonImageChange(bool check) {
    currentCheck = check;
    if (check) {
        SetLabelGrey(1.0f);
        if (onButton) button->frame = onButton;
    } else {
        // A state without a picture keeps the one already shown.
        if (offButton) button->frame = offButton;
        SetLabelGrey(initColorValue);
    }
}

void ButtonImage::ButtonImageChange() {
    ButtonImageChange(!currentCheck);
}

}  // namespace game
