// The runtime's frame loop: nodes with pictures, behaviours with per-frame work and routines,
// trigger contacts, and drawing into a renderer that does nothing.
#include <benchmark/benchmark.h>

#include "engine/Behaviour.h"
#include "engine/Engine.h"

namespace {

// Measures the cost of a frame over a grid of moving nodes, once with the frame loop alone and
// once with drawing added. Both benchmarks register a scene filled by the same builder, load it
// before timing, and then run frames in the timed loop. Walkers move every node, while some nodes
// also run a routine or count trigger contacts.
struct Walker : engine::Behaviour {
    engine::Vec2 velocity{0.01f, 0.0f};
    void Update() override {
        auto& n = GetNode();
        // Scaling by 60 makes velocity a step per 1/60 s, so 0.01 moves a node 0.6 units a second
        // whatever the frame length.
        n.position += velocity * static_cast<float>(GetTime().deltaTime * 60.0);
        if (n.position.x > 4.0f) n.position.x = -4.0f;
    }
};

struct Ticker : engine::Behaviour {
    int ticks = 0;
    void Start() override { StartRoutine("tick", Tick()); }
    // The loop has no exit; the co_await suspends it on each pass, and without it the first resume
    // would never return.
    engine::Routine Tick() {
        for (;;) {
            co_await engine::WaitGame(0.1);
            ++ticks;
        }
    }
};

struct Counter : engine::Behaviour {
    int contacts = 0;
    void OnTriggerEnter(engine::Node&) override { ++contacts; }
};

void BuildBusyScene(engine::Scene& s, const engine::Frame* frame, int nodes) {
    for (int i = 0; i < nodes; ++i) {
        engine::Node& n = s.CreateNode("n" + std::to_string(i));
        n.frame = frame;
        // Fifty columns to a row, with i / 50 as integer division: node 499 is column 49, row 9,
        // at (3.84, 1.6).
        n.position = {-4.0f + 8.0f * (i % 50) / 50.0f, -2.0f + 4.0f * (i / 50) / 10.0f};
        n.AddBehaviour<Walker>();
        if (i % 2 == 0) n.AddBehaviour<Ticker>();
        if (i % 5 == 0) {
            n.SetTrigger(engine::Rect{{0, 0}, {0.2f, 0.2f}});
            n.AddBehaviour<Counter>();
        }
    }
}

void BM_FrameLoop(benchmark::State& state) {
    engine::Resources resources;
    resources.AddSequence("bench", {engine::Frame{0, 0, 0, 64, 64, 0.5f, 0.5f, 200.0f}});
    engine::Engine engine(engine::Services{}, resources, 1);
    const engine::Frame* frame = resources.First("bench");
    int nodes = static_cast<int>(state.range(0));
    engine.RegisterScene("bench", [&](engine::Scene& s) { BuildBusyScene(s, frame, nodes); });
    engine.LoadScene("bench");
    for (auto _ : state) engine.RunFrame();
    // Counts one item per node per frame, so rates for 100 and 500 nodes compare directly.
    state.SetItemsProcessed(state.iterations() * nodes);
}
BENCHMARK(BM_FrameLoop)->Arg(100)->Arg(500)->Unit(benchmark::kMicrosecond);

void BM_FrameLoopWithDrawing(benchmark::State& state) {
    engine::Resources resources;
    resources.AddSequence("bench", {engine::Frame{0, 0, 0, 64, 64, 0.5f, 0.5f, 200.0f}});
    engine::NullRenderer renderer;
    engine::Services services;
    services.renderer = &renderer;
    engine::Engine engine(services, resources, 1);
    const engine::Frame* frame = resources.First("bench");
    engine.RegisterScene("bench", [&](engine::Scene& s) { BuildBusyScene(s, frame, 500); });
    engine.LoadScene("bench");
    for (auto _ : state) {
        engine.RunFrame();
        engine.Draw();
    }
}
BENCHMARK(BM_FrameLoopWithDrawing)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
