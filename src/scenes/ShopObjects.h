#pragma once

#include "scenes/SceneContext.h"

namespace engine {
class Scene;
}

namespace game {
class ShopManager;
class TitleState;
}  // namespace game

namespace scenes {

// The title's shop (content/shop.json, content/layout/title.shop.json) put into the menu's shop
// page: ShopManager, ShopButtonManager and the three detail panels, linked to the layout's
// controls. Call it after the title's dispatcher has bound its controls. Adds the "shop" field of
// the state section "title" and the cheat "goldreward I" (an achievement's look, as the
// achievements give it).
game::ShopManager& BuildShop(engine::Scene& scene, const SceneContext& context, game::TitleState& title);

}  // namespace scenes
