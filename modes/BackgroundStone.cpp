/*
 * Runs one pooled rock from spawn to removal. Init chooses side, sprite and size, writes the
 * rock's x into the manager's slot for its copy index and starts a check that repeats once a
 * second. Leaving the camera band or being broken leads to DeActive, which clears the slot and
 * then switches the object off. The slot is what spacing and explosions look at, so it has to
 * match the rock's life.
 */
#include "modes/BackgroundStone.hpp"

#include "core/AllAreasInfo.hpp"
#include "core/Audio.hpp"
#include "core/Consts.hpp"
#include "core/Generator.hpp"
#include "core/Sprites.hpp"
#include "core/YieldInstructionCache.hpp"
#include "engine/core/Random.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/routine/Waits.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Transform.hpp"
#include "modes/Background.hpp"
#include "modes/BackgroundStoneManager.hpp"

namespace {
// Picks uniformly in [from, to) of a list; a short list keeps the current sprite.
const engine::Sprite* PickOf(const SpriteList& list, int from, int to) {
    return Sprites::At(list, engine::Random::RangeInt(from, to));
}

int BreakSound(int area) {
    switch (area) {
        case 2:
        case 6: return Consts::Sfx::IceBroken;
        case 8:
        case 9: return Consts::Sfx::GlassStoneBroken;
        case 10: return Consts::Sfx::MetalCrush;
        default: return Consts::Sfx::StoneBroken;
    }
}
}  // namespace

void BackgroundStone::Dress(engine::GameObject& root) {
    // An assignment evaluates its right side first, so the renderer is added before the rock's
    // behaviour.
    root.AddComponent<BackgroundStone>()->sr = root.AddComponent<engine::SpriteRenderer>();
}

void BackgroundStone::Awake() {
    go = gameObject();
    tf = go->transform();
    if (!sr) sr = go->GetComponent<engine::SpriteRenderer>();
}

void BackgroundStone::PickSprite(int area) {
    if (!sr) return;
    const Sprites& s = *Sprites::instance;
    const engine::Sprite* pick = nullptr;
    auto any = [](const SpriteList& l) { return PickOf(l, 0, static_cast<int>(l.size())); };
    switch (area) {
        case 2: pick = any(s.iceBlockList); break;
        case 3: pick = any(s.stoneCollumnList); break;
        case 4: pick = any(s.blueStoneList); break;
        case 5: pick = any(s.magicStoneList); break;
        case 6: pick = any(s.dragonHeadList); break;
        case 7: pick = any(s.goddessStatueList); break;
        case 8: pick = any(s.powerCircleList); break;
        // The foreground takes entry 2 alone, while the background draws from 0 to 2. Areas 10 and
        // 11 split their lists without overlap: in area 10, entries 4 and 5 are in front and 0 to
        // 3 behind.
        case 9: pick = foreground ? Sprites::At(s.laboratoryList, 2) : PickOf(s.laboratoryList, 0, 3); break;
        case 10: pick = foreground ? PickOf(s.mechDumpList, 4, 6) : PickOf(s.mechDumpList, 0, 4); break;
        case 11: pick = foreground ? PickOf(s.sealedStoneList, 2, 4) : PickOf(s.sealedStoneList, 0, 2); break;
        default: break;
    }
    // With no match the pooled object keeps the sprite of its previous use.
    if (pick) sr->sprite = pick;
}

void BackgroundStone::Init(float foregroundNumber, float objNumberValue) {
    foreground = foregroundNumber != 0.0f;
    objNumber = static_cast<int>(objNumberValue);
    PickSprite(AllAreasInfo::areaNumber);
    tf->SetLocalRotation(static_cast<float>(engine::Random::RangeInt(-45, 45)));
    engine::Vec3 p = tf->localPosition();
    if (foreground) {
        sr->SetSortingLayerName("Foreground");
        sr->sortingOrder = 20;
        tf->SetLocalScale({1.0f, 1.0f, 1.0f});
        // Lowers the rock from its spawn height, so Init needs a freshly placed object; a second
        // call without a new position would sink it another 7.
        p.y -= 7.0f;
        sr->color = engine::Color::white();
    } else {
        sr->SetSortingLayerName("Background3");
        sr->sortingOrder = 5;
        tf->SetLocalScale({2.0f, 2.0f, 1.0f});
        sr->color = {0.7f, 0.7f, 0.7f, 1.0f};
    }
    p.z = engine::Random::RangeFloat(-0.1f, 0.1f);
    tf->SetLocalPosition(p);
    BackgroundStoneManager& m = BackgroundStoneManager::Get();
    // A copy index outside 0 to 49 is not recorded: such a rock neither keeps others at a distance
    // nor breaks in explosions.
    if (objNumber >= 0 && objNumber < BackgroundStoneManager::kSlots)
        m.backgroundStonePosXList[static_cast<size_t>(objNumber)] = p.x;
    // A reused object may still have a check running from its last life.
    StopCoroutine(co);
    co = StartCoroutine(IE_CheckInView());
}

engine::Routine BackgroundStone::IE_CheckInView() {
    while (true) {
        co_await YieldInstructionCache::WaitForSeconds(1.0f);
        float c = Background::CamX();
        float x = tf->position().x;
        // Written as a negated range so that an x that is not a number also ends the rock. The
        // manager plants at 70 from the camera, inside this band of 80, so a new rock is not
        // dropped while the camera stays near.
        if (!(x > c - kLiveBand && x < c + kLiveBand)) {
            DeActive(false);
            co_return;
        }
    }
}

void BackgroundStone::DeActive(bool explosion) {
    if (explosion) {
        engine::Vec3 p = tf->position();
        Generator::Get().SpawnObj(Consts::Obj::ExplosionIceParticle, {p.x, p.y + 1.0f});
        Audio::Get().PlaySFX(BreakSound(AllAreasInfo::areaNumber), 1.0f, 1.0f, 0.0f, transform()->position().xy());
    }
    BackgroundStoneManager& m = BackgroundStoneManager::Get();
    // Cleared before the delayed switch-off, so a further explosion in the meantime skips this
    // rock and does not break it twice.
    if (objNumber >= 0 && objNumber < BackgroundStoneManager::kSlots)
        m.backgroundStonePosXList[static_cast<size_t>(objNumber)] = BackgroundStoneManager::kFree;
    StartCoroutine(IE_DeActive());
}

engine::Routine BackgroundStone::IE_DeActive() {
    co_await engine::WaitForFixedUpdate();
    go->SetActive(false);
}
