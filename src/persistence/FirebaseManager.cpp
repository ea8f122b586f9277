/*
 * Backs up the user and shop documents to a cloud store under a player-supplied code, and restores
 * them from it. SaveFirebase and LoadFirebase only start requests; Poll must then be called
 * repeatedly, as it takes the answers, runs the retries and checks the restore deadline. A restore
 * reads its leaves step by step, stages them over the local documents, and writes the files at
 * once or after ConfirmRestore. A request id of 0 means nothing is pending, and an answer whose id
 * matches neither current request is dropped. Progress is reported through the single feedback
 * value.
 */
#include "persistence/FirebaseManager.h"

#include <chrono>
#include <utility>

#include "engine/Log.h"
#include "engine/Services.h"

namespace game {

// Steady time does not jump when the system clock is changed. Its starting point is arbitrary, so
// only differences between two readings mean anything.
double FirebaseManager::SteadySeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// A null store is accepted: saving and loading then report NotConfigured, and Poll does nothing.
FirebaseManager::FirebaseManager(engine::CloudStore* cloud, Files fileAccess, Options opts, Clock clk)
    : store(cloud), files(std::move(fileAccess)), options(std::move(opts)), clock(std::move(clk)) {}

// Uploads and restores share this one slot, so each call replaces the previous event together with
// its seconds, attempt and detail.
void FirebaseManager::Tell(CloudEvent event, std::string detail, int seconds, int attempt) {
    feedback = CloudFeedback{event, seconds, attempt, std::move(detail)};
}

std::optional<std::string> FirebaseManager::Document(const char* name,
                                                     const std::function<std::optional<std::string>()>& live) const {
    // A live source has the final word: if it yields nothing, the file on disk is not tried
    // instead.
    if (live) return live();
    if (files.files && files.files->Exists(name)) return files.files->Read(name);
    return std::nullopt;
}

void FirebaseManager::SetDocuments(std::function<std::optional<std::string>()> user,
                                   std::function<std::optional<std::string>()> shop,
                                   std::function<bool(const std::string&, const std::string&, std::string&)> check) {
    files.userDocument = std::move(user);
    files.shopDocument = std::move(shop);
    files.check = std::move(check);
}

// Clearing the request id is what makes late answers to this restore fall through in Poll. An
// upload under way is left alone.
void FirebaseManager::AbortRestore() {
    if (!Restoring()) return;
    restoreRequest = 0;
    staged.reset();
    received.clear();
    Tell(CloudEvent::RestoreCancelled);
}

bool FirebaseManager::SaveFirebase(const std::string& code) {
    if (!store) {
        Tell(CloudEvent::NotConfigured);
        return false;
    }
    if (!CloudLeaves::ValidCode(code)) {
        Tell(CloudEvent::InvalidCode);
        return false;
    }
    engine::Log::Line("Save Firebase");
    // Applies only to the same code. With another code a new upload starts at once and overwrites
    // uploadRequest, so the answer to the former one no longer matches.
    if (uploadRequest != 0 && code == uploadCode) {
        // One is on its way: send the newest files again once it is answered.
        uploadAgain = true;
        return true;
    }
    uploadCode = code;
    uploadAttempt = 0;
    // During a retry wait no request is pending, so a new save lands here, drops the wait and
    // starts again with the full number of attempts.
    retryAt.reset();
    StartUpload();
    return uploadRequest != 0;
}

// Reads the documents afresh on each call, so a retry sends the current state and not the one that
// failed. That is also why uploadAgain can be cleared here.
void FirebaseManager::StartUpload() {
    retryAt.reset();
    uploadAgain = false;
    std::string error;
    std::optional<std::string> user = Document(CloudLeaves::kUserFile, files.userDocument);
    std::optional<std::string> shop = Document(CloudLeaves::kShopFile, files.shopDocument);
    std::optional<std::vector<engine::CloudLeaf>> leaves =
        user ? CloudLeaves::Upload(*user, shop, error) : std::nullopt;
    if (!leaves) {
        uploadRequest = 0;
        // Without a user document Upload is not called and error stays empty, so the message is
        // made here. A missing shop document is passed on to Upload as an empty optional.
        if (error.empty()) error = std::string(CloudLeaves::kUserFile) + " is missing";
        engine::Log::Line("Cloud upload: " + error);
        Tell(CloudEvent::LocalUnreadable, error);
        return;
    }
    std::string category = CloudLeaves::Category(options.platformName, uploadCode);
    engine::Log::Line("Cloud upload of " + std::to_string(leaves->size()) + " leaves, category " + category);
    uploadRequest = store->Put(category, uploadCode, std::move(*leaves));
    Tell(CloudEvent::Uploading, {}, 0, uploadAttempt + 1);
}

bool FirebaseManager::LoadFirebase(const std::string& code) {
    if (!store) {
        Tell(CloudEvent::NotConfigured);
        return false;
    }
    if (!CloudLeaves::ValidCode(code)) {
        Tell(CloudEvent::InvalidCode);
        return false;
    }
    // A second load leaves the running restore and its feedback untouched.
    if (Restoring()) return false;
    restoreCode = code;
    restoreStep = 0;
    restoreFailed = false;
    restoreError.clear();
    received.clear();
    // Set once for the whole restore; later steps do not extend it.
    restoreDeadline = clock() + options.restoreTimeLimit;
    Tell(CloudEvent::Restoring);
    StartStep();
    return true;
}

void FirebaseManager::StartStep() {
    // Category must be built from the same platform name and code as in StartUpload, or the reads
    // would look in a different place from the writes.
    const std::vector<std::string>& paths = CloudLeaves::RestoreSteps()[restoreStep];
    stepAnswers = 0;
    restoreRequest = store->Get(CloudLeaves::Category(options.platformName, restoreCode), restoreCode, paths);
}

void FirebaseManager::Poll() {
    if (!store) return;
    for (engine::CloudAnswer& answer : store->TakeAnswers()) {
        if (answer.request != 0 && answer.request == uploadRequest) {
            uploadRequest = 0;
            if (answer.kind == engine::CloudAnswer::Kind::Stored) {
                engine::Log::Line("Cloud upload stored");
                Tell(CloudEvent::Uploaded);
                if (uploadAgain) StartUpload();
            } else if (uploadAttempt < static_cast<int>(options.retryDelays.size())) {
                double delay = options.retryDelays[uploadAttempt];
                ++uploadAttempt;
                retryAt = clock() + delay;
                engine::Log::Line("Cloud upload failed (" + answer.error + "); trying again in " +
                                  std::to_string(static_cast<int>(delay)) + " s");
                Tell(CloudEvent::UploadRetrying, answer.error, static_cast<int>(delay), uploadAttempt + 1);
            } else {
                engine::Log::Line("Cloud upload failed after " + std::to_string(uploadAttempt + 1) +
                                  " attempts: " + answer.error);
                Tell(CloudEvent::UploadFailed, answer.error);
            }
        } else if (answer.request != 0 && answer.request == restoreRequest) {
            // Answers of every kind count towards the step, including those that bring neither a
            // value nor a failure; such a path just gets no entry in received.
            ++stepAnswers;
            if (answer.kind == engine::CloudAnswer::Kind::Value) {
                received[answer.path] = answer.value;
            } else if (answer.kind == engine::CloudAnswer::Kind::Failed) {
                restoreFailed = true;
                if (restoreError.empty()) restoreError = answer.error;
            }
            // A failure ends the restore only once each path of the step has been answered, and
            // the first error is the one reported.
            if (stepAnswers == static_cast<int>(CloudLeaves::RestoreSteps()[restoreStep].size())) {
                if (restoreFailed) {
                    EndRestore(CloudEvent::RestoreFailed, restoreError);
                } else if (++restoreStep < CloudLeaves::kRestoreSteps) {
                    StartStep();
                } else {
                    FinishReads();
                }
            }
        }
        // Anything else answers a request given up on (a restore past its time limit).
    }
    // Runs after the answers are handled, so values that arrived in this same poll still count. A
    // copy waiting for confirmation has request id 0 and cannot time out.
    if (restoreRequest != 0 && clock() >= restoreDeadline) {
        EndRestore(CloudEvent::TimedOut, "not every value arrived within " +
                                             std::to_string(static_cast<int>(options.restoreTimeLimit)) + " s");
    }
    if (retryAt && clock() >= *retryAt) StartUpload();
}

void FirebaseManager::EndRestore(CloudEvent event, std::string detail) {
    restoreRequest = 0;
    staged.reset();
    received.clear();
    engine::Log::Line("Cloud restore ended: " + (detail.empty() ? std::string("done") : detail));
    Tell(event, std::move(detail));
}

void FirebaseManager::FinishReads() {
    restoreRequest = 0;
    int values = static_cast<int>(received.size());
    engine::Log::Line("Cloud restore received " + std::to_string(values) + " values");
    if (values == 0) return EndRestore(CloudEvent::NoBackup, "no backup under this code");
    // A device without files yet stages onto empty documents; the check then decides.
    std::optional<std::string> user = Document(CloudLeaves::kUserFile, files.userDocument);
    std::optional<std::string> shop = Document(CloudLeaves::kShopFile, files.shopDocument);
    if (!user) user = "<root/>";
    if (!shop) shop = "<root/>";
    std::string error;
    std::optional<CloudLeaves::Staged> copy = CloudLeaves::Stage(*user, *shop, received, restoreCode, error);
    if (!copy) return EndRestore(CloudEvent::LocalUnreadable, error);
    for (const std::string& path : copy->refused) engine::Log::Line("Cloud restore refused the malformed " + path);
    // Some leaves may be absent or refused, but below this threshold nothing is written.
    if (copy->taken < CloudLeaves::kRestoreEnough) {
        return EndRestore(CloudEvent::Incomplete, std::to_string(copy->taken) + " usable values of " +
                                                      std::to_string(CloudLeaves::kRestoreLeafCount));
    }
    std::string problem;
    if (files.check && !files.check(copy->user, copy->shop, problem))
        return EndRestore(CloudEvent::Incomplete, "the restored files do not load: " + problem);
    staged = std::move(copy);
    // The local progress would be overwritten by an older backup, so the copy stays in staged
    // until ConfirmRestore or CancelRestore.
    if (staged->localIsAhead) {
        Tell(CloudEvent::ConfirmRestore);
        return;
    }
    Apply();
}

void FirebaseManager::ConfirmRestore() {
    if (staged && feedback.event == CloudEvent::ConfirmRestore) Apply();
}

void FirebaseManager::CancelRestore() {
    if (!staged) return;
    staged.reset();
    Tell(CloudEvent::RestoreCancelled);
}

// Requires staged to hold a copy. It is moved out and cleared first, so a repeated confirmation
// finds nothing to apply.
void FirebaseManager::Apply() {
    CloudLeaves::Staged copy = std::move(*staged);
    staged.reset();
    if (!files.files) return EndRestore(CloudEvent::RestoreFailed, "no data folder");
    // Whatever the writer still holds is older than the restore; it must land first.
    if (files.writer.flush) files.writer.flush();
    // Must be read after the flush and before the first write, since it is what the user file is
    // put back to if the shop file fails.
    std::optional<std::string> originalUser =
        files.files->Exists(CloudLeaves::kUserFile) ? files.files->Read(CloudLeaves::kUserFile) : std::nullopt;
    if (!files.files->WriteAtomic(CloudLeaves::kUserFile, copy.user))
        return EndRestore(CloudEvent::RestoreFailed, std::string(CloudLeaves::kUserFile) + " could not be written");
    if (!files.files->WriteAtomic(CloudLeaves::kShopFile, copy.shop)) {
        // Both files or neither: put the user file back as it was.
        if (originalUser)
            files.files->WriteAtomic(CloudLeaves::kUserFile, *originalUser);
        else
            files.files->Delete(CloudLeaves::kUserFile);
        return EndRestore(CloudEvent::RestoreFailed, std::string(CloudLeaves::kShopFile) + " could not be written");
    }
    engine::Log::Line("Cloud restore applied");
    Tell(CloudEvent::Restored);
    // Called last, when both files are written and the feedback already says Restored.
    if (onRestored) onRestored(restoreCode, copy.user, copy.shop);
}

}  // namespace game
