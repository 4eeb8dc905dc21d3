/*
 * Builds one audio source per clip and plays effects, voices, music and ambience through a mixer.
 * Build fills the source lists in the order of the clip tables, so a sound number is an index into
 * both. An effect request goes through PlaySFX or PlaySourceAsItStands, which drop unknown numbers
 * and pan by the distance from the camera. MusicControl stops what is running, cancels a pending
 * start and launches IE_MusicOn. The switches work on the mixer and the saved settings, not on
 * single sources. Random choices come from a private generator, so playing a sound never shifts
 * the game's own random sequence.
 */
#include "core/Audio.hpp"

#include <algorithm>
#include <utility>

#include "core/Cam.hpp"
#include "core/FileManager.hpp"
#include "core/RealTimeData.hpp"
#include "engine/audio/AudioMixer.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/audio/SoundLibrary.hpp"
#include "engine/core/Random.hpp"
#include "engine/render/Camera.hpp"
#include "engine/routine/Waits.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Scene.hpp"

namespace {
// The level Switch gives a mixer group that is turned off; on is 0 dB.
constexpr float kOffDb = engine::AudioMixer::kSilentDb;

// Music sits below the effects.
constexpr float kMusicVolume = 0.55f;
// These volumes belong to the sources and are separate from the mixer levels, so switching a group
// off and on again does not lose them.
constexpr float kAmbienceVolume = 0.6f;
constexpr float kUiVolume = 0.8f;

// Drawn from a copy of the game's generator as the run has seeded it, so that each run's sounds
// are its own and reproducible while the game's sequence is left as it was.
uint64_t SoundSeed() {
    // A copy by value: drawing from it leaves the shared instance where it was.
    engine::Random copy = engine::Random::Instance();
    // Two statements fix which draw is the high half. Inside one expression C++ leaves the order
    // of the two calls open, and the same run could get a different seed on another compiler.
    const uint64_t hi = copy.NextU32();
    const uint64_t lo = copy.NextU32();
    // The constant keeps the seed from being equal to the next two numbers the game itself will
    // draw.
    return ((hi << 32) | lo) ^ 0x50D5EEDull;
}

// The sign is tested before the cast, since a negative number turned into size_t would become a
// huge index. Callers can therefore pass -1 for no sound.
bool InTable(int n, const std::vector<engine::AudioSource*>& list) {
    return n >= 0 && n < static_cast<int>(list.size()) && list[static_cast<size_t>(n)];
}
}  // namespace

// The order must follow the Consts::Sfx numbers. Attack1 to Attack5, SwordHit1 to SwordHit5, Die1
// to Die3 and Die4 to Die8 must each stay an unbroken run, because random picks draw a number
// between the first and the last. Too many names fail to compile, but too few leave null names at
// the end.
const std::array<const char*, Consts::Sfx::Count> Audio::kSfxClips = {"Attack1",
                                                                      "Attack2",
                                                                      "Attack3",
                                                                      "Attack4",
                                                                      "Attack5",
                                                                      "Die1",
                                                                      "Die2",
                                                                      "Die3",
                                                                      "Explosion1",
                                                                      "FootStep",
                                                                      "Pain1",
                                                                      "Pain2",
                                                                      "Woosh1",
                                                                      "Anvil",
                                                                      "Woosh2",
                                                                      "ShieldHit",
                                                                      "SwordHit1",
                                                                      "SwordHit2",
                                                                      "SwordHit3",
                                                                      "SwordHit4",
                                                                      "SwordHit5",
                                                                      "Woosh3",
                                                                      "GroundHit1",
                                                                      "DyingEffect1",
                                                                      "BowRelease",
                                                                      "Gem1",
                                                                      "Gem2",
                                                                      "WeaponClang",
                                                                      "WeaponGrabing",
                                                                      "WeaponSpin",
                                                                      "Die4",
                                                                      "Die5",
                                                                      "Die6",
                                                                      "Die7",
                                                                      "Die8",
                                                                      "PlayerDie",
                                                                      "Spark1",
                                                                      "Mine",
                                                                      "ArrowHit1",
                                                                      "Electricle",
                                                                      "ShockStunTrapStartup",
                                                                      "Electricity",
                                                                      "ShootMagic1",
                                                                      "Explosion2",
                                                                      "EnergyBlast",
                                                                      "monsterDie1",
                                                                      "SpearHitGround1",
                                                                      "SpaceshipTakeoff",
                                                                      "SpaceshipFailling",
                                                                      "IceBroken",
                                                                      "MechDocking",
                                                                      "MechOpen",
                                                                      "ElectricitySpark",
                                                                      "PlasmaPulse",
                                                                      "ShotgunReload",
                                                                      "BrokenLightningShield",
                                                                      "ClearTheQuest",
                                                                      "GenLightningShield",
                                                                      "MechOff",
                                                                      "HitTheWall",
                                                                      "SwordCrash",
                                                                      "ArmorCrash",
                                                                      "ArmorDrop",
                                                                      "ArrowHitTheGround",
                                                                      "StoneBroken",
                                                                      "ElectricZap",
                                                                      "GlassStoneBroken",
                                                                      "Charging",
                                                                      "MetalHit1",
                                                                      "MechShield",
                                                                      "MechClose",
                                                                      "MechClose2",
                                                                      "MechCharging",
                                                                      "MetalCrush",
                                                                      "MetalHit2",
                                                                      "MissileFlying1",
                                                                      "MissileFlying2",
                                                                      "LaserCharging1",
                                                                      "Explosion3",
                                                                      "LaserCharging2",
                                                                      "MetalHit3",
                                                                      "Electric1",
                                                                      "MissileLaunch1",
                                                                      "Explosion4",
                                                                      "Electricity_Short",
                                                                      "MetalHit4",
                                                                      "MechBroken1",
                                                                      "MechBroken2",
                                                                      "Healing1",
                                                                      "ShootingMech1",
                                                                      "ArmorCrash_Short",
                                                                      "MechBroken3",
                                                                      "MechBroken4",
                                                                      "MechFootStep1",
                                                                      "GroundCrack1"};
// Track 0 is the one IE_MusicOn holds back until the player scores; track 1 starts at once.
const std::array<const char*, 2> Audio::kMusicClips = {"Music_Area", "Music_Boss"};
const std::array<const char*, 1> Audio::kAmbienceClips = {"Ambience_Wind"};
const std::array<const char*, 5> Audio::kUiClips = {"UI_Click", "UI_NewItem", "UI_Reward", "UI_Pane", "UI_Back"};
// Build puts these in the Sfx mixer group, so the effects switch silences the loops as well.
const std::array<const char*, 3> Audio::kLoopClips = {"Loop_LowHealth", "Loop_Rain", "Loop_MechSpin"};

Audio::Audio() : masterMixer_(std::make_unique<engine::AudioMixer>()), random_(SoundSeed()) {
    engine::AudioMixer& m = *masterMixer_;
    // Each exposed name is also the settings key that Switch saves under, so the two spellings
    // must stay equal.
    m.ExposeVolume("MasterVol", m.master());
    m.ExposeVolume("MusicVol", m.AddGroup("Music"));
    m.ExposeVolume("SfxVol", m.AddGroup("Sfx"));
    // Interface sounds play while the effects are switched off (the popups do that), and the
    // ambience replaces the music when the music is off: neither is under those groups.
    m.AddGroup("UI");
    // No volume is exposed for this group or for UI, so the switches have no key that names them.
    m.AddGroup("Ambience");
}

// Out of line: the mixer is an incomplete type in the header.
Audio::~Audio() = default;

void Audio::Awake() { ClaimCurrent(); }

// Without a sound library the sources are still made, only with no clip, so sound numbers stay
// valid and the game runs silently.
Audio* Audio::Build(engine::Scene& scene, const engine::SoundLibrary* sounds) {
    // Created inactive, and switched on at the end.
    engine::GameObject* root = scene.CreateGameObject("Audio", nullptr, false);
    Audio* audio = root->AddComponent<Audio>();
    engine::AudioMixer& mixer = *audio->masterMixer_;
    // One child object holds all the sources of a group. They are appended in table order, which
    // is what makes entry i of the list play name i.
    auto group = [&](const char* name, auto& names, std::vector<engine::AudioSource*>& out, const char* mixerGroup,
                     float volume, bool loop) {
        engine::GameObject* go = scene.CreateGameObject(name, root->transform());
        for (const char* clip : names) {
            auto* s = go->AddComponent<engine::AudioSource>();
            // A source is added even when its clip is null; skipping it would move all later
            // numbers down by one.
            s->clip = sounds ? sounds->Find(clip) : nullptr;
            s->outputAudioMixerGroup = mixer.FindGroup(mixerGroup);
            s->volume = volume;
            s->loop = loop;
            out.push_back(s);
        }
    };
    group("Music", kMusicClips, audio->music, "Music", kMusicVolume, true);
    group("Ambience", kAmbienceClips, audio->ambience, "Ambience", kAmbienceVolume, true);
    group("UI", kUiClips, audio->ui, "UI", kUiVolume, false);
    group("SfxLoop", kLoopClips, audio->sfxLoop, "Sfx", 1.0f, true);
    group("Sfx", kSfxClips, audio->sfx, "Sfx", 1.0f, false);
    // Activation comes last, so Awake publishes this object only when all lists are full.
    root->SetActive(true);
    return audio;
}

// Maps the distance from the camera to a stereo position. With an orthographic size of 10 and an
// aspect of 1.6 the half width is 16, so a sound 8 units to the right gets half of kPanAtViewEdge,
// and one 40 units away is held at the full value. Without a camera the sound stays in the middle.
float Audio::PanFor(float x) {
    const Cam& cam = Cam::Get();
    if (!cam.cam) return 0.0f;
    const engine::Camera& c = *cam.cam;
    const float halfWidth = c.orthographicSize * c.aspect();
    // Written as a negation so that NaN is caught along with zero and negative widths, before the
    // division.
    if (!(halfWidth > 0.0f)) return 0.0f;
    const float pan = (x - c.transform()->position().x) / halfWidth * kPanAtViewEdge;
    return std::clamp(pan, -kPanAtViewEdge, kPanAtViewEdge);
}

// Each clip has a single source, so a second call while the sound is still playing takes over that
// source, with its time, pitch and pan, instead of adding another voice.
void Audio::PlaySFX(int soundNumber, float pitchLow, float pitchHigh, float startTime, std::optional<engine::Vec2> at) {
    if (!InTable(soundNumber, sfx)) return;
    engine::AudioSource* s = sfx[static_cast<size_t>(soundNumber)];
    s->SetTime(startTime);
    // Equal bounds give a fixed pitch, as with 1 and 1 for the throwing sound.
    s->pitch = random_.Range(pitchLow, pitchHigh);
    // Written even without a position, because the source would otherwise keep the pan of its last
    // use.
    s->panStereo = at ? PanFor(at->x) : 0.0f;
    s->Play();
}

// Leaves start time and pitch as they are on the source and sets only the pan; the voices are
// played this way.
void Audio::PlaySourceAsItStands(int soundNumber, std::optional<engine::Vec2> at) {
    if (!InTable(soundNumber, sfx)) return;
    engine::AudioSource* s = sfx[static_cast<size_t>(soundNumber)];
    s->panStereo = at ? PanFor(at->x) : 0.0f;
    s->Play();
}

void Audio::HitSound(int kindOfWeapon, std::optional<engine::Vec2> at) {
    switch (kindOfWeapon) {
        case 0:
        // The integer range leaves out its upper bound, so the + 1 is what lets Attack5 be drawn.
        case 4: rnd = random_.Range(Consts::Sfx::Attack1, Consts::Sfx::Attack5 + 1); break;
        case 1:
        case 2:
        case 3:
        case 6:
        case 7: rnd = random_.Range(Consts::Sfx::SwordHit1, Consts::Sfx::SwordHit5 + 1); break;
        case 5: rnd = Consts::Sfx::ArrowHit1; break;
        default: break;
    }
    PlaySFX(rnd, 0.9f, 1.0f, 0.0f, at);
}

void Audio::PlayDropingWeaponSFX(int kindOfWeapon, std::optional<engine::Vec2> at) {
    // One clip serves all eight weapon kinds and the pitch tells them apart: kind 4 is the lowest
    // at 0.6 to 0.7, kind 5 the highest at 1.0 to 1.1. The bound check below must grow with this
    // table.
    static constexpr std::pair<float, float> kPitch[] = {{0.9f, 1.0f}, {0.9f, 1.0f}, {0.7f, 0.8f},   {0.8f, 0.9f},
                                                         {0.6f, 0.7f}, {1.0f, 1.1f}, {0.85f, 0.95f}, {0.65f, 0.75f}};
    if (kindOfWeapon < 0 || kindOfWeapon > 7) return;
    const auto& [lo, hi] = kPitch[kindOfWeapon];
    PlaySFX(Consts::Sfx::WeaponClang, lo, hi, 0.0f, at);
}

void Audio::PlayVoiceSFX(const std::string& kind, std::optional<engine::Vec2> at) {
    // Read on each call, so a changed setting applies from the next voice on.
    if (FileManager::GetInt("noVoice") == 1) return;
    int n = -1;
    if (kind == "PlayerDie")
        n = Consts::Sfx::PlayerDie;
    else if (kind == "CommonEnemyDie")
        n = random_.Range(Consts::Sfx::Die1, Consts::Sfx::Die3 + 1);
    else if (kind == "BossDie")
        n = random_.Range(Consts::Sfx::Die4, Consts::Sfx::Die8 + 1);
    else if (kind == "MonsterDie")
        n = Consts::Sfx::monsterDie1;
    // An unknown kind arrives here as -1 and is dropped by the table check, so a misspelt name is
    // silent and raises no error.
    PlaySourceAsItStands(n, at);
}

// Records the request, silences both music and ambience, and only then starts what is wanted.
// Calling it again with the same track therefore restarts that track.
void Audio::MusicControl(bool playOn, int numberOfMusic) {
    musicOn = playOn;
    musicTrack = numberOfMusic;
    for (engine::AudioSource* s : music) s->Stop();
    for (engine::AudioSource* s : ambience) s->Stop();
    // A pending start would otherwise switch the music on later, after it was turned off.
    StopCoroutine(CO_MusicOn);
    CO_MusicOn = {};
    if (playOn) CO_MusicOn = StartCoroutine(IE_MusicOn(numberOfMusic));
    // This does not depend on playOn: with the music setting off, the wind plays after either kind
    // of call. Switch neither starts nor stops it, so a changed setting reaches the ambience at
    // the next call of this method.
    if (FileManager::GetString("MusicVol") == "off" && !ambience.empty()) ambience[0]->Play();
}

// Tracks other than 0 start within the first step. Track 0 checks the score once per frame and
// starts as soon as it is no longer 0, so the area stays without music until the first points.
engine::Routine Audio::IE_MusicOn(int numberOfMusic) {
    if (!InTable(numberOfMusic, music)) co_return;
    engine::AudioSource* track = music[static_cast<size_t>(numberOfMusic)];
    track->SetTime(0.0f);
    if (numberOfMusic != 0) {
        // After a resurrection the boss track starts 45 to 54 seconds in, not from its beginning.
        if (numberOfMusic == 1 && RealTimeData::playerResurrectionCount > 0)
            track->SetTime(static_cast<float>(random_.Range(45, 55)));
        track->Play();
        CO_MusicOn = {};
        co_return;
    }
    while (RealTimeData::score == 0) co_await engine::NextFrame();
    track->Play();
    // An empty handle means no start is pending.
    CO_MusicOn = {};
}

// Loops, interface sounds, music and ambience are in other lists and play on.
void Audio::StopAllSFX() {
    for (engine::AudioSource* s : sfx) s->Stop();
}

void Audio::AllStopLoopSfx() {
    for (engine::AudioSource* s : sfxLoop) s->Stop();
}

// Muting does not stop the sources, so passing false makes running loops audible again without a
// new Play. The flag also outlasts AllStopLoopSfx: a loop started while muted stays unheard until
// this is called with false.
void Audio::AllPauseLoopSfx(bool pause) {
    for (engine::AudioSource* s : sfxLoop) s->mute = pause;
}

// Any text other than "off" means on. MusicSwitch("off") sets the music group to kOffDb and saves
// "off" under MusicVol, the value MusicControl looks for.
void Audio::Switch(const char* key, const std::string& swt) {
    masterMixer_->SetFloat(key, swt == "off" ? kOffDb : 0.0f);
    FileManager::SetString(key, swt);
}

void Audio::MasterSwitch(const std::string& swt) { Switch("MasterVol", swt); }
void Audio::MusicSwitch(const std::string& swt) { Switch("MusicVol", swt); }
void Audio::SfxSwitch(const std::string& swt) { Switch("SfxVol", swt); }

// The result is in decibels and not a factor from 0 to 1: after a switch it is 0 for on and kOffDb
// for off.
float Audio::GetMixerVolume(const std::string& name) const {
    float db = 0.0f;
    masterMixer_->GetFloat(name, db);
    return db;
}

// Plays each effect once at volume 0, so all clips have been through Play before the game asks for
// them. For those two seconds any effect requested elsewhere is silent too, since it uses the same
// sources.
engine::Routine Audio::Preload() {
    std::vector<float> volumes;
    for (engine::AudioSource* s : sfx) {
        // Kept in the order of sfx, because the loop after the wait pairs them by index; the list
        // must not change in between.
        volumes.push_back(s->volume);
        s->volume = 0.0f;
        s->Play();
    }
    co_await engine::WaitForSeconds(2.0f);
    // Restores the volume without stopping anything, so a clip longer than two seconds can be
    // heard from here on.
    for (size_t i = 0; i < sfx.size(); ++i) sfx[i]->volume = volumes[i];
}
