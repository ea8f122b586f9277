/*
 * Drives the update check of AppUpdater and GooglePlayManager against a scripted store, and
 * compares the store calls, the log lines and the moment the routine ends. FakeService hands out
 * FakeClient objects, and both write into one FakeStore, which the test steers through its two
 * task objects and its throw switch. UpdaterWorld puts one updater in a scene, runs it past its
 * start and wipes the records, so that the typed tests see only what their own check did. The last
 * two tests build their scene by hand, because they look at start-up and at the static Instance
 * pointer.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

#include "PlatformTestSupport.h"
#include "engine/Scene.h"
#include "platform/AppUpdater.h"
#include "platform/GooglePlayManager.h"
#include "platform/NoStoreUpdateService.h"

using platform::AppUpdater;
using platform::GooglePlayManager;
using platform::UpdateClient;
using platform::UpdateInfo;
using platform::UpdateService;
using platform::UpdateTask;
using platformtest::LogCapture;
using platformtest::TestWorld;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// A store whose answers the test gives when it likes, and which records every call.
struct FakeStore {
    enum class Throw { Nowhere, CreateClient, RequestUpdateInfo, StartImmediateUpdate };
    // Nowhere while the scene is set up; a test picks the throwing call just before it starts the
    // check.
    Throw throwAt = Throw::Nowhere;
    std::vector<std::string> calls;
    // Both tasks exist from the beginning, so a test can settle them before the updater asks (the
    // check then runs through) or afterwards (the check has to wait).
    std::shared_ptr<UpdateTask<UpdateInfo>> info = std::make_shared<UpdateTask<UpdateInfo>>();
    std::shared_ptr<UpdateTask<>> update = std::make_shared<UpdateTask<>>();
    // Both optionals stay empty until StartImmediateUpdate runs, which tells "never called" apart
    // from "called with false".
    std::optional<UpdateInfo> updateInfo;
    std::optional<bool> allowAssetPackDeletion;

    // The fakes record a call before they come here, so a call that throws still shows up in
    // calls.
    void Maybe(Throw here) {
        if (throwAt == here) throw std::runtime_error("store offline");
    }
};

// Keeps no state of its own: the updater owns the client, while the records live on in the
// FakeStore, where the test can read them after the client is gone.
class FakeClient : public UpdateClient {
public:
    explicit FakeClient(FakeStore& s) : store(s) {}
    std::shared_ptr<UpdateTask<UpdateInfo>> RequestUpdateInfo() override {
        store.calls.push_back("RequestUpdateInfo");
        store.Maybe(FakeStore::Throw::RequestUpdateInfo);
        return store.info;
    }
    std::shared_ptr<UpdateTask<>> StartImmediateUpdate(const UpdateInfo& info, bool allowDeletion) override {
        store.calls.push_back("StartImmediateUpdate");
        store.updateInfo = info;
        store.allowAssetPackDeletion = allowDeletion;
        store.Maybe(FakeStore::Throw::StartImmediateUpdate);
        return store.update;
    }

private:
    FakeStore& store;
};

class FakeService : public UpdateService {
public:
    explicit FakeService(FakeStore& s) : store(s) {}
    std::unique_ptr<UpdateClient> CreateClient() override {
        store.calls.push_back("CreateClient");
        store.Maybe(FakeStore::Throw::CreateClient);
        return std::make_unique<FakeClient>(store);
    }

private:
    FakeStore& store;
};

// Both update behaviours in a running scene, their check started the way the phone build does.
template <class Updater>
struct UpdaterWorld {
    // The order of these members matters. The service refers to the store, and the callback given
    // to world uses the service and writes updater, so all three must be initialised before world;
    // on destruction the scene goes first, while they still exist.
    FakeStore store;
    FakeService service{store};
    Updater* updater = nullptr;
    TestWorld world{[this](engine::Scene& s) { updater = &s.CreateNode("Updater").AddBehaviour<Updater>(service); }};
    LogCapture log;

    UpdaterWorld() {
        world.Frames(1);  // past Start()
        // On the desktop AppUpdater logs a line of its own at start, as the test further down
        // shows. Left in, it would break the exact log comparisons.
        log.lines.clear();
        store.calls.clear();
    }
    // The name must be the one Checking() asks for.
    void StartCheck() { updater->StartRoutine("UpdateApp", updater->UpdateApp()); }
    bool Checking() const { return updater->IsRoutineRunning("UpdateApp"); }
};

template <class Updater>
class UpdateCheck : public testing::Test {};
using Updaters = testing::Types<AppUpdater, GooglePlayManager>;
// Each body below runs once per updater type, with TypeParam standing for it, so both classes are
// held to the same calls and log texts.
TYPED_TEST_SUITE(UpdateCheck, Updaters);

TYPED_TEST(UpdateCheck, AsksForTheInfoThenStartsTheImmediateUpdateWithIt) {
    UpdaterWorld<TypeParam> w;
    w.StartCheck();
    // The info task is still open, so however many frames pass, the second request must not go
    // out.
    w.world.Frames(3);
    EXPECT_THAT(w.store.calls, ElementsAre("CreateClient", "RequestUpdateInfo"));
    EXPECT_NE(w.updater->appUpdateManager, nullptr);

    // Settled between two frames: one more frame must be enough for the routine to resume and pass
    // this very info on.
    w.store.info->Succeed(UpdateInfo{"game.deckbound", 42, "answer-7"});
    w.world.Frames(1);
    EXPECT_THAT(w.store.calls, ElementsAre("CreateClient", "RequestUpdateInfo", "StartImmediateUpdate"));
    ASSERT_TRUE(w.store.updateInfo.has_value());
    EXPECT_EQ(w.store.updateInfo->token, "answer-7");
    // An empty optional is not equal to false, so this also fails if the argument was never
    // recorded.
    EXPECT_EQ(w.store.allowAssetPackDeletion, false);

    w.world.Frames(3);
    EXPECT_TRUE(w.Checking());  // waits for the update request to end
    w.store.update->Succeed({});
    w.world.Frames(1);
    EXPECT_FALSE(w.Checking());
    EXPECT_THAT(w.log.lines, ElementsAre("Update App"));
    EXPECT_EQ(w.store.calls.size(), 3u);
}

TYPED_TEST(UpdateCheck, AFailedInfoRequestLogsOnlyItsCode) {
    UpdaterWorld<TypeParam> w;
    // Already failed when the check begins. The code -2 must reach the log, the message "no
    // network" must not, and no update may be started.
    w.store.info->Fail(-2, "no network");
    w.StartCheck();
    w.world.Frames(2);
    EXPECT_FALSE(w.Checking());
    EXPECT_THAT(w.store.calls, ElementsAre("CreateClient", "RequestUpdateInfo"));
    EXPECT_THAT(w.log.lines, ElementsAre("Update App", "Update info error: -2"));
}

TYPED_TEST(UpdateCheck, ARefusedUpdateEndsInALogLine) {
    UpdaterWorld<TypeParam> w;
    // With both tasks settled in advance the whole check fits in two frames.
    w.store.info->Succeed({});
    w.store.update->Fail(-6);
    w.StartCheck();
    w.world.Frames(2);
    EXPECT_FALSE(w.Checking());
    EXPECT_THAT(w.log.lines, ElementsAre("Update App", "Update error: -6"));
}

TYPED_TEST(UpdateCheck, AnExceptionInTheServiceEndsTheCheckWithOneLogLine) {
    using Throw = FakeStore::Throw;
    // The expected calls end with the one that throws, since it is recorded first and nothing may
    // follow it.
    const std::pair<Throw, std::vector<std::string>> cases[] = {
        {Throw::CreateClient, {"CreateClient"}},
        {Throw::RequestUpdateInfo, {"CreateClient", "RequestUpdateInfo"}},
        {Throw::StartImmediateUpdate, {"CreateClient", "RequestUpdateInfo", "StartImmediateUpdate"}},
    };
    for (const auto& [where, calls] : cases) {
        SCOPED_TRACE(static_cast<int>(where));
        // A new world per case keeps the calls, log lines and routine of one case out of the next.
        UpdaterWorld<TypeParam> w;
        w.store.throwAt = where;
        // Only the StartImmediateUpdate case gets far enough to need this; without it the check
        // would wait for the info and never reach the throw.
        w.store.info->Succeed({});
        w.StartCheck();
        w.world.Frames(3);
        EXPECT_FALSE(w.Checking());
        EXPECT_EQ(w.store.calls, calls);
        EXPECT_THAT(w.log.lines, ElementsAre("Update App", "Update App failed: store offline"));
    }
}

TYPED_TEST(UpdateCheck, WithoutAStoreTheCheckFailsAtOnce) {
    TypeParam* updater = nullptr;
    // No service is passed here, so the updater falls back on its default. The expected code shows
    // that this is reported through the same log line as a failed info request.
    TestWorld world([&](engine::Scene& s) { updater = &s.CreateNode("Updater").AddBehaviour<TypeParam>(); });
    world.Frames(1);
    // Created after the first frame, so a line logged at start is not captured.
    LogCapture log;
    updater->StartRoutine("UpdateApp", updater->UpdateApp());
    world.Frames(2);
    EXPECT_FALSE(updater->IsRoutineRunning("UpdateApp"));
    EXPECT_THAT(log.lines, ElementsAre("Update App", "Update info error: " +
                                                         std::to_string(platform::NoStoreUpdateService::kErrorCode)));
}

#ifndef __ANDROID__
TEST(AppUpdater, OnTheDesktopLogsEditorVersionAndNeverAsksTheStore) {
    FakeStore store;
    FakeService service(store);
    // Created before the world, unlike in the test above, because the line logged at start is the
    // one wanted here.
    LogCapture log;
    AppUpdater* updater = nullptr;
    TestWorld world([&](engine::Scene& s) { updater = &s.CreateNode("AppUpdater").AddBehaviour<AppUpdater>(service); });
    world.Frames(10);
    EXPECT_THAT(log.lines, ElementsAre("Editor version"));
    EXPECT_THAT(store.calls, IsEmpty());
    EXPECT_FALSE(updater->IsRoutineRunning("UpdateApp"));
    EXPECT_EQ(updater->appUpdateManager, nullptr);
}
#endif

TEST(GooglePlayManager, IsTheInstanceFromCreationUntilItsSceneEnds) {
    FakeStore store;
    FakeService service(store);
    GooglePlayManager* created = nullptr;
    TestWorld world([&](engine::Scene& s) {
        // Holds only if scenes of earlier tests have cleared the pointer when they ended.
        EXPECT_EQ(GooglePlayManager::Instance, nullptr);
        created = &s.CreateNode("GooglePlayManager").AddBehaviour<GooglePlayManager>(service);
        EXPECT_EQ(GooglePlayManager::Instance, created);  // set on creation, before the scene begins
    });
    world.Frames(1);
    EXPECT_EQ(GooglePlayManager::Instance, created);
    EXPECT_THAT(store.calls, IsEmpty());  // no check until a control asks for one

    // No frame runs between this call and the next check: the routine must get as far as its first
    // wait within the call itself.
    created->StartUpdateApp();
    EXPECT_THAT(store.calls, ElementsAre("CreateClient", "RequestUpdateInfo"));

    // From here on only the static pointer is read, since the node behind created belonged to the
    // scene that was replaced.
    world.engine->LoadScene("empty");
    EXPECT_EQ(GooglePlayManager::Instance, nullptr);
}

}  // namespace
