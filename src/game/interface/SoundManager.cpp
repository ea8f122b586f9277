/*
 * Looks up a requested sound in a static table and starts its clip on one of six players. The
 * table points at clip members, so a skin swap only changes a string and is heard the next time
 * that sound is started. Volume changes run from the slider callbacks through SetSoundVolume or
 * SetMusicVolume to the players and GameInfo. Awake has to run before the rest, because it stores
 * the scene name that decides which players follow a volume. In "mainGame" Start leaves the start
 * sequence to a separate SetStartSequence call.
 */
#include "game/interface/SoundManager.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "engine/Ui.h"
#include "game/flow/GameInfo.h"

namespace game {

namespace {
using K = SoundManager::Kind;
using P = SoundManager::Player;
using S = SoundManager;
}  // namespace

// Rows hold member pointers rather than strings, so one shared table serves every instance and
// reads each one's current clip. "AcherVoice" has no row because PlaySound handles it before the
// lookup.
const std::vector<SoundManager::Entry>& SoundManager::Table() {
    static const std::vector<Entry> table{
        {"Click", P::Ui2, &S::clickSound, K::OneShot},
        {"BoardChange", P::Ui1, &S::boardChangeSound, K::Set},
        {"ReinforceBoard", P::Ui1, &S::reinforceBoardSound, K::Set},
        {"Reinforce", P::Ui1, &S::reinforceSound, K::Set},
        {"Purchase", P::Ui2, &S::purchaseSound, K::OneShot},
        {"SpeedUp", P::Ui1, &S::speedUpSound, K::Set},
        {"SpeedDown", P::Ui1, &S::speedDownSound, K::Set},
        {"Summon", P::Ui1, &S::summonSound, K::OneShot},
        {"AcherDive", P::Ui1, &S::summerAcherDive, K::OneShot},
        {"AssassinDive", P::Ui1, &S::summerAssassinDive, K::OneShot},
        {"ParasolOpen", P::Ui1, &S::parasolOpen, K::OneShot},
        {"ParasolClose", P::Ui1, &S::parasolClose, K::OneShot},
        {"Flip", P::Poker1, &S::flipSound, K::Set},
        {"Switch", P::Poker1, &S::switchSound, K::Set},
        {"Fall", P::Poker1, &S::fallSound, K::Set},
        {"Rare", P::Poker2, &S::rareSound, K::Set},
        {"Unique", P::Poker2, &S::uniqueSound, K::Set},
        {"Legendary", P::Poker2, &S::legendarySound, K::Set},
        {"Epic", P::Poker2, &S::epicSound, K::Set},
        {"Thunder", P::Poker2, &S::thunderSound, K::Set},
        {"BaseMusic", P::Music, &S::baseMusic, K::Switch},
        {"PokerMusic", P::Music, &S::pokerMusic, K::Switch},
        {"EpicMusic", P::Music, &S::epicMusic, K::Switch},
    };
    return table;
}

std::vector<std::string> SoundManager::ClipNames() {
    // A fresh instance supplies the default names, so swaps made on a live SoundManager do not
    // show in the list.
    const SoundManager defaults(nullptr);
    std::vector<std::string> names;
    for (const Entry& e : Table()) names.push_back(defaults.*e.clip);
    for (const auto* list :
         {&defaults.acherVoiceSound, &defaults.mapSkinSound, &defaults.mapSkinFlipSound, &defaults.mapSkinFallSound})
        names.insert(names.end(), list->begin(), list->end());
    // std::unique only drops neighbouring duplicates, so the sort must come first. "Flip", for
    // example, comes from both the table and the skin list and is kept once.
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}

SoundManager::SoundManager(engine::AudioBackend* audio, GameInfo* gameInfo)
    : musicSource(audio),
      pokerAudioSource1(audio),
      pokerAudioSource2(audio),
      pokerAudioSource3(audio),
      uiAudioSource1(audio),
      uiAudioSource2(audio),
      gameInfo(gameInfo) {
    musicSource.loop = true;
}

SoundManager::~SoundManager() {
    for (engine::AudioSource* source :
         {&musicSource, &pokerAudioSource1, &pokerAudioSource2, &pokerAudioSource3, &uiAudioSource1, &uiAudioSource2})
        source->Stop();
}

void SoundManager::Awake() {
    sceneName = GetScene().Name();
    // A GameInfo given to the constructor wins over the shared instance.
    if (!gameInfo) gameInfo = GameInfo::Instance();
    musicSource.SetVolume(0.1f);
    uiAudioSource2.SetVolume(0.5f);
    if (InScene("mainGame")) {
        pokerAudioSource1.SetVolume(0.5f);
        pokerAudioSource2.SetVolume(0.5f);
        // Half the level of the other effect players, the same ratio SetVolume keeps.
        pokerAudioSource3.SetVolume(0.25f);
        uiAudioSource1.SetVolume(0.5f);
    }
}

void SoundManager::Start() {
    engine::Node* sound = GetScene().Find("SoundSlider");
    engine::Node* music = GetScene().Find("MusicSlider");
    // Finding one node is enough to rebind both sliders, the missing one to null. With neither
    // node, sliders set earlier through SetSliders stay bound.
    if (sound || music) SetSliders(sound ? sound->slider.get() : nullptr, music ? music->slider.get() : nullptr);
    if (!InScene("mainGame")) SetStartSequence();
}

engine::AudioSource& SoundManager::Source(Player player) {
    switch (player) {
        case Player::Music:
            return musicSource;
        case Player::Poker1:
            return pokerAudioSource1;
        case Player::Poker2:
            return pokerAudioSource2;
        case Player::Poker3:
            return pokerAudioSource3;
        case Player::Ui1:
            return uiAudioSource1;
        case Player::Ui2:
            break;
    }
    // Ui2 breaks out of the switch to reach this return, which also gives the function a result on
    // every path.
    return uiAudioSource2;
}

const engine::AudioSource& SoundManager::Source(Player player) const {
    // The cast only reuses the switch above: the non-const overload changes nothing, and the
    // result is handed out as const.
    return const_cast<SoundManager*>(this)->Source(player);
}

void SoundManager::PlaySound(const std::string& name) {
    // The voice is a random pick among three clips with a volume for each, which a table row
    // cannot express.
    if (name == "AcherVoice") {
        PlayVoice();
        return;
    }
    const auto& table = Table();
    auto it = std::find_if(table.begin(), table.end(), [&](const Entry& e) { return name == e.name; });
    if (it == table.end()) return;
    engine::AudioSource& source = Source(it->player);
    const std::string& clip = this->*(it->clip);
    switch (it->kind) {
        case Kind::OneShot:
            source.PlayOneShot(clip);
            break;
        case Kind::Switch:
            // Compares clip names, so asking for the same music again does not restart it. After
            // SwapGameSound(1), "BaseMusic" means "BaseMusic1" and does replace a held
            // "BaseMusic0".
            if (source.clip == clip) break;
            [[fallthrough]];
        case Kind::Set:
            source.clip = clip;
            source.Play();
            break;
    }
}

void SoundManager::PlayVoice() {
    // The index picks from both the clips and their volumes, so the two arrays must stay the same
    // length and match the range drawn here.
    const int index = GetEngine().cosmeticRandom.Range(0, 3);
    uiAudioSource1.clip = acherVoiceSound[index];
    uiAudioSource1.SetVolume(kVoiceVolume[index]);
    uiAudioSource1.Play();
}

void SoundManager::StopSound(const std::string& name) {
    if (name == "AcherVoice")
        uiAudioSource1.Stop();
    else if (name == "Click")
        uiAudioSource2.clip.clear();
}

void SoundManager::SwapGameSound(int skinValue) {
    // Only the name changes; the music player keeps its clip until "BaseMusic" is requested or the
    // start sequence runs.
    if (skinValue >= 0 && skinValue < 3) baseMusic = mapSkinSound[skinValue];
}

void SoundManager::SwapCardSound(int setValue) {
    if (setValue < 0 || setValue >= 3) return;
    flipSound = mapSkinFlipSound[setValue];
    fallSound = mapSkinFallSound[setValue];
}

void SoundManager::SetMusicVolume(float volume) {
    // The -1 fills the sound volume's place, since this call carries only the music volume.
    if (gameInfo) gameInfo->SetSoundMusicValue(-1.0f, volume);
    musicSource.SetVolume(volume);
}

void SoundManager::SetSoundVolume(float volume) {
    // In a scene not named here, such as "opening", no player changes but the value is still
    // stored below.
    if (InScene("title")) {
        uiAudioSource2.SetVolume(volume);
    } else if (InScene("tutorial") || InScene("mainGame")) {
        // The tutorial plays card, fanfare and voice sounds too, so all its effect players follow
        // the volume, as in the main game.
        if (unitVolume && InScene("mainGame")) unitVolume(volume);
        SetVolume(volume);
    }
    if (gameInfo) gameInfo->SetSoundMusicValue(volume, -1.0f);
}

void SoundManager::SetVolume(float volume) {
    pokerAudioSource1.SetVolume(volume);
    pokerAudioSource2.SetVolume(volume);
    uiAudioSource1.SetVolume(volume);
    uiAudioSource2.SetVolume(volume);
    // Keeps this player at half level: a volume of 0.8 gives 0.4 here.
    pokerAudioSource3.SetVolume(volume * 0.5f);
}

void SoundManager::SetSliders(engine::Slider* sound, engine::Slider* music) {
    SoundSlider = sound;
    MusicSlider = music;
    // The callback captures this object, so the slider must not fire after the SoundManager is
    // destroyed.
    if (SoundSlider) SoundSlider->onValueChanged = [this](float v) { SetSoundVolume(v); };
    if (MusicSlider) MusicSlider->onValueChanged = [this](float v) { SetMusicVolume(v); };
}

void SoundManager::SetStartSequence() {
    StartRoutine("StartSequence", StartSequence());
}

engine::Routine SoundManager::StartSequence() {
    co_await engine::WaitGame(0.01);
    if (!InScene("opening")) {
        // Without a GameInfo the defaults are 0.5 for effects and 0.25 for music.
        const float sound = gameInfo ? gameInfo->GetSoundValue() : 0.5f;
        const float music = gameInfo ? gameInfo->GetMusicValue() : 0.25f;
        if (SoundSlider) SoundSlider->value = sound;
        if (MusicSlider) MusicSlider->value = music;
        // Called directly, so the volumes are applied even in a scene without sliders.
        SetSoundVolume(SoundSlider ? SoundSlider->value : sound);
        SetMusicVolume(MusicSlider ? MusicSlider->value : music);
    }
    // Read after the wait, so a map skin chosen in the meantime is the one heard. Unlike a
    // "BaseMusic" request, this starts the music even if the player already holds the clip.
    musicSource.clip = baseMusic;
    musicSource.Play();
}

}  // namespace game
