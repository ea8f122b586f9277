#pragma once

#include <memory>

#include "engine/Behaviour.h"
#include "engine/Routine.h"
#include "platform/UpdateService.h"

namespace platform {

// Runs the store's in-app update check by itself when its object first becomes active, on
// Android builds only; elsewhere it logs "Editor version" and does nothing.
class AppUpdater : public engine::Behaviour {
public:
    // Without a service there is no store to ask (NoStoreUpdateService).
    AppUpdater();
    // The service must outlive this behaviour.
    explicit AppUpdater(UpdateService& updateService);

    void Start() override;
    // The check; it ends quietly whatever happens (see RunUpdateCheck).
    engine::Routine UpdateApp();

    std::unique_ptr<UpdateClient> appUpdateManager;

private:
    std::unique_ptr<UpdateService> ownService;
    UpdateService* service;
};

}  // namespace platform
