#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/Audio.h"
#include "engine/Behaviour.h"
#include "game/flow/HubFacades.h"

namespace engine {
struct Slider;
}

namespace game {

class GameInfo;

// The one sound player of every scene. Game code asks for a sound by name (PlaySound); the sound
// table maps each name to one of six players and a clip, and to how the clip is started:
//   set      the player's clip is replaced and the player restarts, cutting what it played;
//   one-shot the clip is layered over what the player plays;
//   switch   (music) only when the player does not already hold that clip: set and restart.
// Unknown names do nothing. The map skin chooses the base music, the card skin the flip and fall
// sounds; the two volumes come from GameInfo and are stored back there by the two sliders.
class SoundManager : public engine::Behaviour, public SoundFacade {
public:
    enum class Kind { Set, OneShot, Switch };
    enum class Player { Music, Poker1, Poker2, Poker3, Ui1, Ui2 };
    struct Entry {
        const char* name;
        Player player;
        std::string SoundManager::*clip;
        Kind kind;
    };

    explicit SoundManager(engine::AudioBackend* audio, GameInfo* gameInfo = nullptr);
    // The players end with their scene: a looping music voice must not play on into the next one.
    ~SoundManager() override;

    // Initial volumes by scene; finds GameInfo when none was given.
    void Awake() override;
    // Binds the sliders found by name and, in every scene but "mainGame", runs the start sequence.
    void Start() override;

    void PlaySound(const std::string& name) override;
    // "AcherVoice" stops the interface player, "Click" takes the clip off the click player.
    void StopSound(const std::string& name) override;
    // Map skin 0, 1 or 2 chooses the base music; other values keep it.
    void SwapGameSound(int skinValue) override;
    // Card sound set 0, 1 or 2 chooses the flip and fall sounds; other values keep them.
    void SwapCardSound(int setValue) override;
    // Stores the music volume in GameInfo and applies it to the music player.
    void SetMusicVolume(float volume);
    // Stores the effect volume in GameInfo and applies it to the scene's effect players: the click
    // player in the title, every effect player in the tutorial and the main game (and there also
    // to the units, through the unit volume handler).
    void SetSoundVolume(float volume);
    // Waits 0.01 s, applies the stored volumes (not in "opening") and starts the base music.
    void SetStartSequence() override;
    // Sets the effect players' volume at once, without storing it (kept for older callers).
    void SetVolume(float volume);

    // The settings board's two sliders; each is bound to its volume operation.
    void SetSliders(engine::Slider* sound, engine::Slider* music);
    // Receives the effect volume for every unit's own player in the main game.
    void SetUnitVolumeHandler(std::function<void(float)> handler) { unitVolume = std::move(handler); }

    engine::AudioSource& Source(Player player);
    const engine::AudioSource& Source(Player player) const;

    static const std::vector<Entry>& Table();
    // Every clip name the table, the voice lines and the skin tables can ask for.
    static std::vector<std::string> ClipNames();

    // Clips (author data).
    std::string flipSound = "Flip";
    std::string switchSound = "Switch";
    std::string fallSound = "Fall";
    std::string rareSound = "Rare";
    std::string uniqueSound = "Unique";
    std::string legendarySound = "Legendary";
    std::string epicSound = "Epic";
    std::string thunderSound = "Thunder";
    std::string baseMusic = "BaseMusic0";
    std::string pokerMusic = "PokerMusic";
    std::string epicMusic = "EpicMusic";
    std::string boardChangeSound = "BoardChange";
    std::string reinforceBoardSound = "ReinforceBoard";
    std::string reinforceSound = "Reinforce";
    std::string purchaseSound = "Purchase";  // a look bought in the title's shop
    std::string speedUpSound = "SpeedUp";
    std::string speedDownSound = "SpeedDown";
    std::string clickSound = "Click";
    std::array<std::string, 3> acherVoiceSound{"AcherVoice0", "AcherVoice1", "AcherVoice2"};
    std::string summonSound = "Summon";
    std::string parasolOpen = "ParasolOpen";
    std::string parasolClose = "ParasolClose";
    std::string summerAcherDive = "SummerAcherDive";
    std::string summerAssassinDive = "SummerAssassinDive";
    std::array<std::string, 3> mapSkinSound{"BaseMusic0", "BaseMusic1", "BaseMusic2"};
    std::array<std::string, 3> mapSkinFlipSound{"Flip", "Flip1", "Flip2"};
    std::array<std::string, 3> mapSkinFallSound{"Fall", "Fall1", "Fall2"};
    // Interface player volume after voice line 0, 1 or 2.
    static constexpr std::array<float, 3> kVoiceVolume{0.1f, 1.0f, 0.5f};

    engine::Slider* SoundSlider = nullptr;
    engine::Slider* MusicSlider = nullptr;

private:
    engine::Routine StartSequence();
    void PlayVoice();
    bool InScene(const char* name) const { return sceneName == name; }

    engine::AudioSource musicSource;
    engine::AudioSource pokerAudioSource1;
    engine::AudioSource pokerAudioSource2;
    engine::AudioSource pokerAudioSource3;
    engine::AudioSource uiAudioSource1;
    engine::AudioSource uiAudioSource2;
    GameInfo* gameInfo;
    std::string sceneName;
    std::function<void(float)> unitVolume;
};

}  // namespace game
