/*
 * Connects an update check to the interface: the chosen service is handed to RunUpdateCheck, whose
 * routine this object runs.
 */
#include "platform/GooglePlayManager.h"

#include "platform/NoStoreUpdateService.h"
#include "platform/UpdateCheck.h"

namespace platform {

// ownService is declared before service, so it is already filled when its pointer is taken.
GooglePlayManager::GooglePlayManager()
    : ownService(std::make_unique<NoStoreUpdateService>()), service(ownService.get()) {}

GooglePlayManager::GooglePlayManager(UpdateService& updateService) : service(&updateService) {}

GooglePlayManager::~GooglePlayManager() {
    // Another instance may have taken over in its Awake; its pointer must survive this destructor.
    if (Instance == this) Instance = nullptr;
}

void GooglePlayManager::Awake() {
    Instance = this;
}

engine::Routine GooglePlayManager::UpdateApp() {
    return RunUpdateCheck(*service, appUpdateManager);
}

void GooglePlayManager::StartUpdateApp() {
    StartRoutine("UpdateApp", UpdateApp());
}

}  // namespace platform
