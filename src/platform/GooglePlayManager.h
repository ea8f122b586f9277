#pragma once

#include <memory>

#include "engine/Behaviour.h"
#include "engine/Routine.h"
#include "platform/UpdateService.h"

namespace platform {

// Offers the store's in-app update check as an action for an interface control. The live
// instance is reachable through Instance.
class GooglePlayManager : public engine::Behaviour {
public:
    // The one live instance, or nullptr.
    static inline GooglePlayManager* Instance = nullptr;

    // Without a service there is no store to ask (NoStoreUpdateService).
    GooglePlayManager();
    // The service must outlive this behaviour.
    explicit GooglePlayManager(UpdateService& updateService);
    ~GooglePlayManager() override;

    void Awake() override;
    // The check; it ends quietly whatever happens (see RunUpdateCheck).
    engine::Routine UpdateApp();
    // Runs UpdateApp() as this object's routine: what a control's action calls.
    void StartUpdateApp();

    std::unique_ptr<UpdateClient> appUpdateManager;

private:
    std::unique_ptr<UpdateService> ownService;
    UpdateService* service;
};

}  // namespace platform
