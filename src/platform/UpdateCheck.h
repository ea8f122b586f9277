#pragma once

#include <memory>

#include "engine/Routine.h"
#include "platform/UpdateService.h"

namespace platform {

// The in-app update check shared by AppUpdater and GooglePlayManager: creates a client into
// appUpdateManager, asks for the update information and, when the service gives it, starts the
// immediate update with it (asset packs may not be deleted) and waits for that request to end.
// Every failure, thrown or reported, ends the check with one log line; nothing reaches the caller.
// The service and the client slot must outlive the routine.
engine::Routine RunUpdateCheck(UpdateService& service, std::unique_ptr<UpdateClient>& appUpdateManager);

}  // namespace platform
