#include "game/towers/TowerAttackRange.h"

#include "engine/Node.h"
#include "game/towers/TowerDataViewer.h"

namespace game {

int TowerAttackRange::MarkerEntry(float range) {
    int level = TowerDataViewer::RangeLevel(range);
    return level == 10 ? 0 : level - 2;
}

void TowerAttackRange::OnAttackRange(engine::Vec2 position, float range) {
    engine::Node& n = GetNode();
    n.SetActive(true);
    shownEntry = MarkerEntry(range);
    n.frame = towerAttackRange[static_cast<size_t>(shownEntry)];
    // Without pictures the marker is a plain square the size of the range.
    if (!n.frame) n.size = {range * 2.0f, range * 2.0f};
    n.SetWorldPosition(position);
}

void TowerAttackRange::OffAttackRange() {
    GetNode().SetActive(false);
    shownEntry = -1;
}

}  // namespace game
