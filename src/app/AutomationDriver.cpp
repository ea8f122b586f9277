/*
 * Turns lines of text into actions on the running engine and answers them in JSON. Execute strips
 * the comment, splits the words and catches failures; Dispatch picks the command. Commands that
 * act on the scene set the input or activate a node and then run a frame or two, so the next
 * command meets their effect. State builds the snapshot that waitfor polls once a frame through
 * LookUpState and CompareState. The finished flag, set by quit or by the system's own quit
 * request, ends Run and any wait in progress.
 */
#include "app/AutomationDriver.h"

#include <SDL.h>

#include <cctype>
#include <cmath>
#include <iostream>

#include "engine/Engine.h"
#include "engine/Parse.h"
#include "engine/Time.h"
#include "game/poker/CardText.h"

namespace app {
namespace {

using nlohmann::json;

json Ok() {
    return json{{"ok", true}};
}
json Error(const std::string& message) {
    return json{{"ok", false}, {"error", message}};
}

// The words of a line, split at blanks as a stream reads words (no stream: a script or the
// automatic player sends thousands of lines).
std::vector<std::string> Split(std::string_view line) {
    // isspace is undefined for negative values, and the bytes of non-ASCII text are negative where
    // char is signed, hence the cast.
    auto blank = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    std::vector<std::string> words;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && blank(line[i])) ++i;
        const size_t start = i;
        while (i < line.size() && !blank(line[i])) ++i;
        // After trailing blanks start equals the line's size and no word is added, so "tap  Check
        // " gives exactly two words.
        if (i > start) words.emplace_back(line.substr(start, i - start));
    }
    return words;
}

// This is 5184000 frames, the most one command may ask for. wait and waitfor hold their seconds
// times 60 against it, so they accept up to 86400 seconds.
constexpr long kMaxFrames = 60L * 60 * 60 * 24;  // a simulated day

}  // namespace

// Walks down one part of the path at a time, by key in an object and by position in a list. Null
// means that a key is missing, an index does not fit, or the path goes on below a plain value. The
// pointer leads into state itself, so it is valid only while the caller keeps state alive and
// unchanged.
const json* LookUpState(const json& state, const std::string& path) {
    const json* cur = &state;
    size_t start = 0;
    // start may equal the size, as for "main.", whose empty last part must still be looked up, not
    // ignored.
    while (start <= path.size()) {
        size_t dot = path.find('.', start);
        std::string part = path.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
        if (cur->is_object()) {
            auto it = cur->find(part);
            if (it == cur->end()) return nullptr;
            cur = &*it;
        } else if (cur->is_array()) {
            // A part that is no number gives null just as an index out of range does: a hand of
            // five accepts 0 to 4.
            auto idx = engine::ParseLong(part);
            if (!idx || *idx < 0 || static_cast<size_t>(*idx) >= cur->size()) return nullptr;
            cur = &(*cur)[static_cast<size_t>(*idx)];
        } else {
            return nullptr;
        }
        if (dot == std::string::npos) break;
        start = dot + 1;
    }
    return cur;
}

// An empty result means the comparison makes no sense: an unknown operator, an operand that is no
// number where one is needed, or an ordering of values that have none. Keeping this apart from
// false lets WaitFor report a mistyped check at once and not wait for its timeout.
std::optional<bool> CompareState(const json& value, const std::string& op, const std::string& operand) {
    static const std::vector<std::string> ops{"==", "!=", "<", "<=", ">", ">=", "has"};
    if (std::find(ops.begin(), ops.end(), op) == ops.end()) return std::nullopt;
    // A text holds the word (texts with spaces are checked a word at a time).
    if (op == "has") {
        if (!value.is_string()) return std::nullopt;
        return value.get<std::string>().find(operand) != std::string::npos;
    }
    // The operator was checked against the list and "has" is already dealt with, so only ">=" can
    // reach the last return.
    auto order = [&](double a, double b) -> bool {
        if (op == "==") return a == b;
        if (op == "!=") return a != b;
        if (op == "<") return a < b;
        if (op == "<=") return a <= b;
        if (op == ">") return a > b;
        return a >= b;
    };
    if (value.is_number()) {
        auto b = engine::ParseNumber(operand);
        if (!b) return std::nullopt;
        return order(value.get<double>(), *b);
    }
    // Only the ordering operators use the length: a list of three is > 2. With == and != a list
    // goes on to be compared by its content below.
    if (value.is_array() && (op != "==" && op != "!=")) {
        // Lists compare by their length.
        auto b = engine::ParseNumber(operand);
        if (!b) return std::nullopt;
        return order(static_cast<double>(value.size()), *b);
    }
    if (op != "==" && op != "!=") return std::nullopt;
    // A boolean equals only the exact words true and false, so any other word makes == false and
    // != true. Lists and objects are compared with their compact JSON text, such as [1,2], which
    // has no blanks outside its strings and so fits in one word of a command.
    bool same;
    if (value.is_boolean())
        same = (operand == "true") == value.get<bool>() && (operand == "true" || operand == "false");
    else if (value.is_string())
        same = value.get<std::string>() == operand;
    else if (value.is_null())
        same = operand == "null";
    else
        same = value.dump() == operand;
    return op == "==" ? same : !same;
}

uint64_t AutomationDriver::Frame() const {
    return host.engine->time.frameCount;
}

engine::Scene* AutomationDriver::CurrentScene() const {
    return host.engine->CurrentScene();
}

// Builds the state anew on each call. Without a scene its name is empty and no scene section is
// written; without strings the locale is 0.
json AutomationDriver::State(engine::Scene::StateDetail detail) const {
    engine::Engine& e = *host.engine;
    // What the player would see now; the status holds nothing that is only shown.
    if (detail != engine::Scene::StateDetail::Status) e.Present();
    json state;
    engine::Scene* scene = e.CurrentScene();
    state["scene"] = scene ? scene->Name() : "";
    state["frame"] = e.time.frameCount;
    state["timeScale"] = e.TimeScale();
    state["locale"] = e.services.strings ? e.services.strings->Locale() : 0;
    if (host.writeState && detail != engine::Scene::StateDetail::Status) host.writeState(state);
    if (scene) scene->WriteState(state, detail);
    return state;
}

// Looks for a quit request after each frame, so a long run ends early when one comes. The flag set
// here also stops WaitFor and Run; a count of 0 runs nothing.
void AutomationDriver::Frames(long count) {
    for (long i = 0; i < count; ++i) {
        host.engine->RunFrame();
        if (host.engine->services.system && host.engine->services.system->QuitRequested()) {
            finished = true;
            return;
        }
    }
}

std::optional<json> AutomationDriver::Execute(const std::string& rawLine) {
    std::string_view line = rawLine;
    // The cut is at the first # wherever it stands, even inside a word: "tap A#1" runs as "tap A".
    // No argument can therefore contain one.
    if (auto hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
    auto words = Split(line);
    if (words.empty()) return std::nullopt;
    // A command that throws becomes an error reply, so the script goes on with its next line.
    try {
        return Dispatch(words);
    } catch (const std::exception& e) {
        return Error(std::string("command failed: ") + e.what());
    }
}

// Needs at least one word, which Execute has made sure of. The handlers check their own word
// counts and answer a wrong one with their usage.
json AutomationDriver::Dispatch(const std::vector<std::string>& w) {
    const std::string& cmd = w[0];
    engine::Engine& e = *host.engine;
    if (cmd == "quit") {
        finished = true;
        return Ok();
    }
    if (cmd == "state") return json{{"ok", true}, {"state", State()}};
    if (cmd == "scene") {
        if (w.size() != 2) return Error("usage: scene NAME");
        // Checked before loading, so a mistyped name leaves the current scene as it was.
        if (!e.HasScene(w[1])) return Error("no scene named " + w[1]);
        e.LoadScene(w[1]);
        Frames(1);
        return json{{"ok", true}, {"scene", e.CurrentScene()->Name()}};
    }
    if (cmd == "frames") {
        // A wrong word count and an unreadable number both end as an empty value, so one check
        // covers them. 0 is allowed and simply reports the frame number.
        auto n = w.size() == 2 ? engine::ParseLong(w[1]) : std::nullopt;
        if (!n || *n < 0 || *n > kMaxFrames) return Error("usage: frames N (0 to " + std::to_string(kMaxFrames) + ")");
        Frames(*n);
        return json{{"ok", true}, {"frame", e.time.frameCount}};
    }
    if (cmd == "wait") {
        auto s = w.size() == 2 ? engine::ParseNumber(w[1]) : std::nullopt;
        if (!s || *s < 0 || *s * 60 > kMaxFrames) return Error("usage: wait SECONDS");
        // Rounded to the nearest whole frame: at 60 frames a second, 0.5 seconds become 30 frames.
        Frames(std::lround(*s / engine::Time::kFrameSeconds));
        return json{{"ok", true}, {"frame", e.time.frameCount}};
    }
    if (cmd == "waitfor") return WaitFor(w);
    if (cmd == "tap") return Tap(w);
    if (cmd == "tile") return TapTile(w);
    if (cmd == "pointer") return Pointer(w);
    if (cmd == "key") return Key(w);
    if (cmd == "eval") return Eval(w);
    if (cmd == "cheat") return Cheat(w);
    if (cmd == "screenshot") {
        if (w.size() != 2) return Error("usage: screenshot PATH");
        // The host may leave this function out; calling an empty std::function would throw, so it
        // is tested first and the reply can say why.
        if (!host.screenshot) return Error("screenshots are not available in this run");
        std::string err = host.screenshot(w[1]);
        if (!err.empty()) return Error(err);
        return json{{"ok", true}, {"path", w[1]}};
    }
    if (cmd == "textfit") {
        if (w.size() != 1) return Error("usage: textfit");
        if (!host.textFit) return Error("text cannot be laid out in this run");
        // Any overflow makes the command fail, so it also shows in Run's exit status. The message
        // joins the texts for a reader, while "overflow" keeps the full entries for a program.
        json overflows = host.textFit();
        if (overflows.empty()) return json{{"ok", true}};
        std::string texts;
        for (const json& o : overflows)
            texts += (texts.empty() ? "" : "; ") + o.value("name", "") + " \"" + o.value("text", "") + "\"";
        return json{{"ok", false}, {"error", "texts larger than their boxes: " + texts}, {"overflow", overflows}};
    }
    return Error("unknown command: " + cmd);
}

// Looks before it runs a frame, so a condition that already holds costs no time and a timeout of 0
// still checks once. A path that does not exist yet is waited for; a comparison that cannot be
// made fails at once.
json AutomationDriver::WaitFor(const std::vector<std::string>& w) {
    if (w.size() != 5) return Error("usage: waitfor PATH OP VALUE TIMEOUT");
    auto timeout = engine::ParseNumber(w[4]);
    if (!timeout || *timeout < 0 || *timeout * 60 > kMaxFrames) return Error("bad timeout: " + w[4]);
    long limit = std::lround(*timeout / engine::Time::kFrameSeconds);
    for (long i = 0;; ++i) {
        json state = State();
        // The pointer leads into this pass's state, so the value is copied into the reply before
        // the state goes away.
        const json* value = LookUpState(state, w[1]);
        if (value) {
            auto result = CompareState(*value, w[2], w[3]);
            if (!result) return Error("cannot compare " + w[1] + " " + w[2] + " " + w[3]);
            if (*result) return json{{"ok", true}, {"frame", host.engine->time.frameCount}, {"value", *value}};
        }
        // Once finished is set, waiting on makes no sense, so the wait ends as a timeout does. The
        // reply carries the last value seen, or null if the path was not found.
        if (i >= limit || finished) {
            json err = Error("timed out waiting for " + w[1] + " " + w[2] + " " + w[3]);
            err["value"] = value ? *value : json();
            return err;
        }
        Frames(1);
    }
}

// Activates the control directly, not through the pointer, so its place on the screen does not
// matter. The frame that follows lets the scene react before the reply is given.
json AutomationDriver::Tap(const std::vector<std::string>& w) {
    if (w.size() < 2 || w.size() > 3) return Error("usage: tap NAME [TAG]");
    engine::Scene* scene = host.engine->CurrentScene();
    if (!scene) return Error("no scene");
    engine::Node* node = w.size() == 3 ? scene->Find(w[1], w[2]) : scene->Find(w[1]);
    if (!node) return Error("no control named " + w[1]);
    // Controls on different pages may share a name (the dictionary's numbered categories): the
    // one on screen is meant.
    if (!node->ActiveInHierarchy())
        for (const auto& n : scene->Nodes())
            if (n->name == w[1] && (w.size() < 3 || n->tag == w[2]) && !n->Destroyed() && n->ActiveInHierarchy()) {
                node = n.get();
                break;
            }
    // Hidden, missing and unusable controls answer ok false without touching the game. The
    // automatic player relies on this: a refused tap ends its reinforcing, and a refused redraw or
    // exchange makes it play the hand it has.
    if (!node->ActiveInHierarchy()) return Error("control " + w[1] + " is hidden");
    if (!node->button) return Error(w[1] + " is not a control");
    if (!node->button->interactable) return Error("control " + w[1] + " is not usable");
    scene->Activate(*node);
    Frames(1);
    return Ok();
}

// Clicks through the input, not through Activate as Tap does, so the tile is hit by position as
// with a real pointer. The reply gives the screen point used.
json AutomationDriver::TapTile(const std::vector<std::string>& w) {
    auto index = w.size() == 2 ? engine::ParseLong(w[1]) : std::nullopt;
    if (!index) return Error("usage: tile INDEX");
    engine::Scene* scene = host.engine->CurrentScene();
    engine::Node* tile = scene ? scene->Find("Tile" + std::to_string(*index), "Tile") : nullptr;
    if (!tile) return Error("no tile " + w[1]);
    // Worked out at each call, since the same tile lies elsewhere on the screen once the camera
    // has moved.
    engine::Vec2 screen = scene->camera.WorldToScreen(tile->WorldPosition());
    engine::Input& in = host.engine->input;
    in.pointer = screen;
    // Press and release get a frame each, so the scene can see the button go down before it comes
    // up.
    in.pointerPressed = in.pointerHeld = true;
    Frames(1);
    in.pointerHeld = false;
    in.pointerReleased = true;
    Frames(1);
    return json{{"ok", true}, {"x", screen.x}, {"y", screen.y}};
}

json AutomationDriver::Pointer(const std::vector<std::string>& w) {
    if (w.size() != 4 || (w[1] != "down" && w[1] != "up" && w[1] != "move"))
        return Error("usage: pointer down|up|move X Y");
    auto x = engine::ParseNumber(w[2]), y = engine::ParseNumber(w[3]);
    if (!x || !y) return Error("pointer position must be numbers");
    engine::Input& in = host.engine->input;
    in.pointer = {static_cast<float>(*x), static_cast<float>(*y)};
    if (w[1] == "move") {
        // The mouse moved without a press (a held pointer stays held).
    } else if (w[1] == "down") {
        // Only a change counts as a press: a second "down" without an "up" keeps the pointer held
        // but sends no new press. "up" treats the release the same way.
        in.pointerPressed = !in.pointerHeld;
        in.pointerHeld = true;
    } else {
        in.pointerReleased = in.pointerHeld;
        in.pointerHeld = false;
    }
    Frames(1);
    return Ok();
}

json AutomationDriver::Key(const std::vector<std::string>& w) {
    if (w.size() != 2) return Error("usage: key NAME");
    // A key the keyboard does not have would be pressed silently and change nothing. The name is
    // taken as SDL spells it (any case), the way a real key press reaches the game.
    const SDL_Scancode code = SDL_GetScancodeFromName(w[1].c_str());
    if (code == SDL_SCANCODE_UNKNOWN)
        return Error("no key named " + w[1] + " (key names as SDL has them: Escape, F1, Q, Tab, 1)");
    // Asking SDL for the name again gives its own spelling, so "escape" reaches the game as
    // "Escape".
    const std::string name = SDL_GetScancodeName(code);
    host.engine->input.keysDown.push_back(name);
    if (name == "F11" && host.engine->services.system) host.engine->services.system->ToggleFullscreen();
    Frames(1);
    return Ok();
}

// Judges five cards given as text and needs no scene, so it works at any point of a run.
json AutomationDriver::Eval(const std::vector<std::string>& w) {
    if (w.size() != 6) return Error("usage: eval C C C C C");
    std::array<std::string, 5> cards{w[1], w[2], w[3], w[4], w[5]};
    game::TextEvaluation r = game::EvaluateText(cards);
    if (!r.ok) return Error(r.error);
    return json{{"ok", true}, {"rank", r.rank}, {"code", r.code}, {"cardNumber", r.cardNumber}};
}

// The program's own cheats come before the scene's. An empty optional from the host means that it
// does not know the name, and the scene is asked next; an empty text means success and any other
// text is the error. A scene's cheat is followed by one frame, a program-wide one by none.
json AutomationDriver::Cheat(const std::vector<std::string>& w) {
    if (w.size() < 2) return Error("usage: cheat NAME ARGS...");
    std::vector<std::string> args(w.begin() + 2, w.end());
    if (host.cheat) {
        if (auto r = host.cheat(w[1], args)) return r->empty() ? Ok() : Error(*r);
    }
    engine::Scene* scene = host.engine->CurrentScene();
    if (const engine::Scene::Cheat* c = scene ? scene->FindCheat(w[1]) : nullptr) {
        std::string err = (*c)(args);
        if (!err.empty()) return Error(err);
        Frames(1);
        return Ok();
    }
    return Error("not yet: cheat " + w[1] + " is not available in this scene");
}

// finished is tested before the next line is read, so nothing after "quit" is taken from the
// input. Lines without a reply print nothing and do not affect the exit status.
int AutomationDriver::Run(std::istream& in, std::ostream& out) {
    bool allSucceeded = true;
    for (std::string line; !finished && std::getline(in, line);) {
        auto reply = Execute(line);
        if (!reply) continue;
        if (!reply->value("ok", false)) allSucceeded = false;
        // Flushed after each reply, so a program at the other end of a pipe can read the answer
        // before it sends its next command.
        out << Dump(*reply) << '\n' << std::flush;
    }
    return allSucceeded ? 0 : kSomeCommandFailed;
}

// The indent of -1 keeps the reply on a single line, which a reader that takes one line for each
// reply depends on.
std::string Dump(const json& reply) {
    // A script line, a file name or a file's text may hold bytes that are not UTF-8; the reply
    // shows them as U+FFFD rather than failing to be written.
    return reply.dump(-1, ' ', false, json::error_handler_t::replace);
}

}  // namespace app
