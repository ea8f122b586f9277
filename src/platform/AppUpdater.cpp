/*
 * Starts the update check as a routine on Android, using a service passed in or one it owns;
 * elsewhere it only logs a line.
 */
#include "platform/AppUpdater.h"

#include "engine/Log.h"
#include "platform/NoStoreUpdateService.h"
#include "platform/UpdateCheck.h"

namespace platform {

// ownService is declared before service, so it exists when get() is called.
AppUpdater::AppUpdater() : ownService(std::make_unique<NoStoreUpdateService>()), service(ownService.get()) {}

AppUpdater::AppUpdater(UpdateService& updateService) : service(&updateService) {}

void AppUpdater::Start() {
#ifdef __ANDROID__
    StartRoutine("UpdateApp", UpdateApp());
#else
    engine::Log::Line("Editor version");
#endif
}

engine::Routine AppUpdater::UpdateApp() {
    return RunUpdateCheck(*service, appUpdateManager);
}

}  // namespace platform
