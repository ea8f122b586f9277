#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/CloudStore.h"
#include "persistence/CloudLeaves.h"
#include "persistence/SaveWriter.h"

namespace engine {
class FileStore;
}

namespace game {

// What the player is told about the cloud backup (the panel shows the newest).
enum class CloudEvent {
    None,
    NotConfigured,  // no cloud connection is set
    InvalidCode,    // an entered code is not 10 letters and digits; nothing was sent
    Uploading,
    UploadRetrying,  // `seconds` until attempt `attempt`
    Uploaded,
    UploadFailed,  // after every retry; `detail` has the reason
    Restoring,
    ConfirmRestore,  // this device holds play the backup lacks: restore only if the player says so
    Restored,
    RestoreCancelled,
    NoBackup,         // the code has no backup
    Incomplete,       // the backup lacks too many values; nothing changed
    TimedOut,         // not every value arrived in time; nothing changed
    RestoreFailed,    // the server failed or the files could not be written; nothing changed
    LocalUnreadable,  // a local file does not read, so it is neither uploaded nor restored over
};

struct CloudFeedback {
    CloudEvent event = CloudEvent::None;
    int seconds = 0;
    int attempt = 0;
    std::string detail;  // for the log: never a code or a password
};

// The cloud copy of the user and shop files under the user code. An upload sends every leaf of the
// local files at once and, when it fails, is tried again after growing pauses, then reported. A
// restore reads its leaves in five steps, each sent when the one before is answered, into a
// staging copy of the local files; only a complete copy that passes the check replaces them (both
// files, or neither), and only after the player agrees when this device holds play the backup
// lacks. A restore that does not receive every answer within its time limit, meets a failed
// server or finds too few values changes nothing. Answers are handled in Poll, on the main thread.
class FirebaseManager {
public:
    struct Options {
        std::string platformName;
        double restoreTimeLimit = 10.0;                   // seconds
        std::vector<double> retryDelays = {2, 4, 8, 16};  // seconds before each retry
    };
    struct Files {
        engine::FileStore* files = nullptr;
        SaveWriter writer;  // flushed before a restore writes, so no older document follows it
        // The documents as the files would hold them now (the live record, newer than a write
        // still on its way); without them the files are read. Nullopt: there is no such file.
        std::function<std::optional<std::string>()> userDocument;
        std::function<std::optional<std::string>()> shopDocument;
        // The last look at a staged copy before it replaces the files (the game's own loaders).
        std::function<bool(const std::string& user, const std::string& shop, std::string& problem)> check;
    };
    using Clock = std::function<double()>;
    static double SteadySeconds();

    // Without a store backup is not configured and every request says so.
    FirebaseManager(engine::CloudStore* store, Files files, Options options, Clock clock = SteadySeconds);

    bool Configured() const { return store != nullptr; }
    // False (and the feedback says why) when nothing was started.
    bool SaveFirebase(const std::string& code);
    bool LoadFirebase(const std::string& code);
    // Answers the question of ConfirmRestore.
    void ConfirmRestore();
    void CancelRestore();
    // Gives up a restore in flight (its scene ends) without touching anything.
    void AbortRestore();
    // What the scene showing the panel provides; cleared when it ends.
    void SetDocuments(std::function<std::optional<std::string>()> user,
                      std::function<std::optional<std::string>()> shop,
                      std::function<bool(const std::string&, const std::string&, std::string&)> check);

    // Handles the store's answers, retries and the restore's time limit. Once a frame.
    void Poll();

    const CloudFeedback& Feedback() const { return feedback; }
    bool Uploading() const { return uploadRequest != 0 || retryAt.has_value(); }
    bool Restoring() const { return restoreRequest != 0 || staged.has_value(); }
    // The restore step being read (0 to 4), -1 when none.
    int RestoreStep() const { return restoreRequest ? restoreStep : -1; }
    // Called after a restore replaced the files with these documents, for the live state to
    // follow (the title applies them and starts again).
    std::function<void(const std::string& code, const std::string& user, const std::string& shop)> onRestored;

private:
    void StartUpload();
    void StartStep();
    void FinishReads();
    void Apply();
    void EndRestore(CloudEvent event, std::string detail = {});
    void Tell(CloudEvent event, std::string detail = {}, int seconds = 0, int attempt = 0);
    std::optional<std::string> Document(const char* name,
                                        const std::function<std::optional<std::string>()>& live) const;

    engine::CloudStore* store;
    Files files;
    Options options;
    Clock clock;
    CloudFeedback feedback;

    std::string uploadCode;
    std::uint64_t uploadRequest = 0;
    int uploadAttempt = 0;
    bool uploadAgain = false;
    std::optional<double> retryAt;

    std::string restoreCode;
    std::uint64_t restoreRequest = 0;
    int restoreStep = 0;
    int stepAnswers = 0;
    double restoreDeadline = 0;
    bool restoreFailed = false;
    std::string restoreError;
    std::map<std::string, std::string> received;
    std::optional<CloudLeaves::Staged> staged;
};

}  // namespace game
