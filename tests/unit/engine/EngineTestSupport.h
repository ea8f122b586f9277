/*
 * Gives the engine tests a world without backends, a log recorder, tagged strings and a behaviour
 * made of lambdas. A test can build a TestWorld whose function creates nodes with Probes, then
 * advance it with Frames; the scene is ready once the constructor returns.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Services.h"

namespace enginetest {

// A headless engine with no backends and one scene built by the given function.
struct TestWorld {
    // Declared before engine, so it is constructed first and destroyed last.
    engine::Resources resources;
    std::unique_ptr<engine::Engine> engine;

    explicit TestWorld(std::function<void(engine::Scene&)> build, uint64_t seed = 1) {
        engine = std::make_unique<engine::Engine>(engine::Services{}, resources, seed);
        engine->RegisterScene("test", std::move(build));
        engine->LoadScene("test");
    }
    engine::Scene& Scene() { return *engine->CurrentScene(); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine->RunFrame();
    }
};

// Records log lines while alive.
struct LogCapture {
    std::vector<std::string> lines;
    LogCapture() {
        engine::Log::SetQuiet(true);
        // The sink holds this object's address, so a LogCapture must not be copied or moved while
        // it is installed; the destructor takes the sink out again.
        engine::Log::SetSink([this](std::string_view l) { lines.emplace_back(l); });
    }
    ~LogCapture() {
        engine::Log::SetSink(nullptr);
        engine::Log::SetQuiet(false);
    }
    // Counts lines, not occurrences: a line holding the part twice adds one.
    int Count(const std::string& part) const {
        int n = 0;
        for (auto& l : lines)
            if (l.find(part) != std::string::npos) ++n;
        return n;
    }
};

// Every text reads "table.key@locale", so a test sees which entry and language a label shows.
struct TaggedStrings : engine::StringTables {
    int locale = 0;
    std::string Get(std::string_view table, std::string_view key) const override {
        return std::string(table) + "." + std::string(key) + "@" + std::to_string(locale);
    }
    bool Has(std::string_view, std::string_view) const override { return true; }
    int Locale() const override { return locale; }
    void SetLocale(int l) override { locale = l; }
};

// A behaviour whose hooks are lambdas, for tests.
struct Probe : engine::Behaviour {
    // A hook left empty is skipped, since calling an empty std::function throws. Each hook is
    // handed the Probe itself, so a lambda need not capture it.
    std::function<void(Probe&)> onAwake, onStart, onUpdate, onLate, onPresent;
    std::function<void(Probe&, engine::Node&)> onTrigger;
    void Awake() override {
        if (onAwake) onAwake(*this);
    }
    void Start() override {
        if (onStart) onStart(*this);
    }
    void Update() override {
        if (onUpdate) onUpdate(*this);
    }
    void LateUpdate() override {
        if (onLate) onLate(*this);
    }
    void Present() override {
        if (onPresent) onPresent(*this);
    }
    void OnTriggerEnter(engine::Node& other) override {
        if (onTrigger) onTrigger(*this, other);
    }
};

}  // namespace enginetest
