/*
 * Builds the game's scene in code: the intro and title objects first, then the managers, pool,
 * player, scenery, canvas and services of the main scene. GameWorld calls BuildIntroScene and then
 * BuildMainScene on the same scene. The Build helpers pass GM, Pool and Player along by pointer or
 * reference and fill in their fields, so an object has to exist before the helper that wires
 * something into it. Pooled objects take another path: RegisterPoolPrefabs stores a builder under
 * each name, and BuildTemplate assembles the object when that builder is called.
 */
#include "root/MainScene.hpp"

#include <array>

#include "characters/AnimClips.hpp"
#include "characters/FighterRig.hpp"
#include "characters/Player.hpp"
#include "characters/TouchEvent.hpp"
#include "core/Audio.hpp"
#include "core/Cam.hpp"
#include "core/DeadScreenForHiddenBoss.hpp"
#include "core/GM.hpp"
#include "core/Generator.hpp"
#include "core/HiddenLevelController.hpp"
#include "core/Intro.hpp"
#include "core/Layers.hpp"
#include "core/LevelController.hpp"
#include "core/Pool.hpp"
#include "core/PoolKind.hpp"
#include "core/QuestManager.hpp"
#include "core/Sprites.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/physics/CircleCollider2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/render/SpriteLibrary.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Prefab.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "frontend/CanvasBuilder.hpp"
#include "frontend/CanvasList.hpp"
#include "frontend/ComboText.hpp"
#include "frontend/Goal.hpp"
#include "frontend/HowToControl.hpp"
#include "frontend/HowToPanels.hpp"
#include "frontend/InPlayOverlays.hpp"
#include "frontend/PauseButtons.hpp"
#include "frontend/PlayUISoundEffect.hpp"
#include "frontend/PopupNewItem.hpp"
#include "frontend/ShowGotRewardItems.hpp"
#include "frontend/SystemButtonController.hpp"
#include "frontend/TimeCount.hpp"
#include "frontend/TimeReward.hpp"
#include "frontend/Title.hpp"
#include "frontend/Tutorial.hpp"
#include "frontend/UiKit.hpp"
#include "frontend/text/LanguageData.hpp"
#include "modes/BattleShipArena.hpp"
#include "modes/BattleShipController.hpp"
#include "modes/DangerZone.hpp"
#include "modes/MechSideWallController.hpp"
#include "modes/Mod_BattleShipAttack.hpp"
#include "modes/Mod_RaidBoss.hpp"
#include "modes/Scenery.hpp"
#include "root/GameWorld.hpp"
#include "services/AdMobCtrl.hpp"
#include "services/AnalyticsManager.hpp"
#include "services/Commander.hpp"
#include "services/DebugScreen.hpp"
#include "services/GDPRpopup.hpp"
#include "services/GPGS.hpp"
#include "services/OnlineServices.hpp"
#include "services/Popup_RequestAccept.hpp"
#include "weapons/AllEquipInfo.hpp"
#include "weapons/FindTwoBeadItemsForMerging.hpp"
#include "weapons/MechOrb_Blaster.hpp"
#include "weapons/WeaponTemplates.hpp"

namespace game {

namespace {

using engine::GameObject;
using engine::Scene;

// Finds the object a collider goes on: the root when the spec names no child, otherwise the child
// of that name, made on first use. Shapes naming the same child therefore share one object, which
// keeps the layer given by the first of them. A negative childLayer means the kind's own layer.
GameObject* ShapeHolder(GameObject& root, const PoolKind& kind, const ShapeSpec& shape) {
    if (*shape.child == '\0') return &root;
    if (engine::Transform* t = root.transform()->Find(shape.child)) return t->gameObject();
    GameObject* child = root.scene()->CreateGameObject(shape.child, root.transform());
    child->SetLayer(shape.childLayer >= 0 ? shape.childLayer : kind.look.layer);
    child->SetTag(kind.look.tag);
    return child;
}

void AddShape(GameObject& holder, const ShapeSpec& shape) {
    engine::Collider2D* col = nullptr;
    if (shape.kind == ShapeSpec::Kind::Circle) {
        auto* c = holder.AddComponent<engine::CircleCollider2D>();
        c->SetRadius(shape.radius);
        col = c;
    } else {
        auto* b = holder.AddComponent<engine::BoxCollider2D>();
        b->SetSize(shape.size);
        col = b;
    }
    // The settings common to both shapes go through the base class, so each branch above has to
    // set col.
    col->SetOffset(shape.offset);
    col->SetIsTrigger(shape.isTrigger);
    col->SetContactOrder(shape.contactOrder);
}

// Copies are parked inactive: their bodies and colliders join the world only when spawned.
void BuildTemplate(GameObject& root, const PoolKind& kind) {
    const TemplateSpec& look = kind.look;
    root.SetLayer(look.layer);
    root.SetTag(look.tag);
    if (look.body != TemplateSpec::Body::None) {
        auto* rb = root.AddComponent<engine::Rigidbody2D>();
        // A body kind that is neither None nor Dynamic becomes kinematic.
        rb->SetBodyType(look.body == TemplateSpec::Body::Dynamic ? engine::RigidbodyType2D::Dynamic
                                                                 : engine::RigidbodyType2D::Kinematic);
        rb->SetGravityScale(look.gravityScale);
        rb->SetFreezeRotation(look.freezeRotation);
    }
    for (const ShapeSpec& shape : look.colliders) AddShape(*ShapeHolder(root, kind, shape), shape);
    // The behaviour comes last, so it is added to an object that already has its layer, tag, body
    // and colliders.
    if (kind.addBehaviour) kind.addBehaviour(root);
}

// ---- core: pool, spawner ----

Pool* BuildPool(Scene& scene) {
    // The rows below refer to prefabs by name, so the names are registered first.
    RegisterPoolPrefabs();
    GameObject* poolGo = scene.CreateGameObject("Pool");
    auto* pool = poolGo->AddComponent<Pool>();
    auto* generator = poolGo->AddComponent<Generator>();
    generator->pool = pool;
    // Loose equipment lies here, so the revive's clean-up can find it.
    pool->TF_EquipContainerOnFloor = scene.CreateGameObject("EquipContainerOnFloor", poolGo->transform())->transform();
    // Each kind gets a row, even one without a name, so that a row's index equals the kind's place
    // in PoolKinds(). Skipping the nameless ones would shift every later row, and spawners such as
    // LevelController ask for kinds by number. A nameless row merely has no group object.
    for (const PoolKind& k : PoolKinds()) {
        Prefab row;
        row.amount = k.amount;
        row.prefab = k.name;
        if (!k.name.empty()) row.group = scene.CreateGameObject("Pool_" + k.name, poolGo->transform());
        pool->Prefabs.push_back(row);
    }
    return pool;
}

// ---- core: game manager, waves, sound, camera, quests ----

GM* BuildManagers(Scene& scene) {
    GameObject* managers = scene.CreateGameObject("Managers");
    auto* gm = managers->AddComponent<GM>();
    // Each controller gets an object of its own under Managers, while GM sits on the parent.
    auto child = [&](const char* name) { return scene.CreateGameObject(name, managers->transform()); };
    child("LevelController")->AddComponent<LevelController>();
    child("HiddenLevelController")->AddComponent<HiddenLevelController>();
    child("QuestManager")->AddComponent<QuestManager>();
    return gm;
}

// ---- characters: the player and touch control ----

Player* BuildCharacters(Scene& scene) {
    // The clip lists every fighter's animation types and special motions choose from.
    scene.CreateGameObject("AnimClips")->AddComponent<AnimClips>();
    FighterRig::Options player;
    player.maxHP = 1000.0f;
    Player* p = FighterRig::Build<Player>(scene, player);
    scene.CreateGameObject("TouchEvent")->AddComponent<TouchEvent>();
    return p;
}

// ---- modes and scenery ----

void BuildModes(Scene& scene, GM& gm) {
    Scenery::Build(scene, gm);
    // These modes share one object, which the battleship arena is also given to build on.
    GameObject* modes = scene.CreateGameObject("Modes");
    modes->AddComponent<Mod_BattleShipAttack>();
    modes->AddComponent<Mod_RaidBoss>();
    modes->AddComponent<DangerZone>();
    BattleShipArena::Build(scene, *modes);
}

// ---- weapons: the power-ball merger ----

void BuildWeapons(Scene& scene, GM& gm, Player& player) {
    // The builders return the finished component, and GM and the player keep the pointers; both
    // must therefore be built before the weapons.
    gm.SCRT_FindTwoBeadItemsForMerging = FindTwoBeadItemsForMerging::Build(scene);
    player.SCRT_MechOrb_Blaster = MechOrb_Blaster::Build(scene);
    scene.CreateGameObject("AllEquipInfo")->AddComponent<AllEquipInfo>();
}

// ---- front end: canvases, panels, buttons ----

void BuildFrontEnd(Scene& scene, GM& gm) {
    // The sprite table is made once; a scene that has one keeps it.
    if (!Sprites::instance) scene.CreateGameObject("Sprites")->AddComponent<Sprites>();
    GameObject* canvas = CanvasBuilder::BuildCanvas(scene, gm)->gameObject();
    auto panel = [&](const char* name) { return scene.CreateGameObject(name, canvas->transform(), false); };
    PauseButtons::Build(scene, canvas->transform(), gm);
    // Made before the loop, because panel 4 is built around this component.
    auto* tutorial = canvas->AddComponent<Tutorial>();
    // Each pass adds exactly one entry, so a panel's index in GO_ShowHowTo is its number here.
    // LevelController relies on this when it opens entry 1, the PowerBall card. An added or
    // dropped pass in the middle would make such fixed indices open the wrong panel.
    for (int i = 0; i < 6; ++i) {
        std::string name = "ShowHowTo" + std::to_string(i);
        // The tutorial stage's panel is the demonstration's overlay, with its exit button.
        if (i == 4) {
            gm.GO_ShowHowTo.push_back(Tutorial::BuildOverlay(scene, canvas->transform(), *tutorial));
            continue;
        }
        // With 4 handled above, only 5 gets here: an empty object that holds its place in the
        // list.
        if (i > 3) {
            gm.GO_ShowHowTo.push_back(panel(name.c_str()));
            continue;
        }
        engine::ui::RectTransform* hint = UiKit::Fill(scene, name, canvas->transform(), false);
        if (i == 2)
            gm.SCRT_HowToControl = HowToControl::Build(scene, *hint);
        else
            HowToPanels::Build(scene, *hint,
                               i == 0   ? HowToPanels::Card::Controls
                               : i == 1 ? HowToPanels::Card::PowerBall
                                        : HowToPanels::Card::ChargedAttack);
        gm.GO_ShowHowTo.push_back(hint->gameObject());
    }
    gm.AT_OpenerBlackScreen = scene.CreateGameObject("OpenerBlackScreen", canvas->transform());
    canvas->AddComponent<TimeReward>();
    canvas->AddComponent<ComboText>();
    gm.SCRT_SystemButtonController = canvas->AddComponent<SystemButtonController>();
    // Disabled as soon as it is added, so it starts switched off.
    gm.SCRT_SystemButtonController->SetEnabled(false);
    Goal::Build(scene);
}

// ---- front end: new-item popup, flying-icon effect, hidden-stage death screen ----

void BuildPopupsAndDeathScreen(Scene& scene, GM& gm) {
    // The canvas has to be in the scene already, since everything below hangs from it; this is why
    // BuildMainScene runs BuildFrontEnd earlier.
    GameObject* canvas = scene.Find("Canvas");
    CanvasList* list = &CanvasList::Get();
    GameObject* popupGo = scene.CreateGameObject("PopupNewItem", canvas->transform());
    auto* popup = popupGo->AddComponent<PopupNewItem>();
    // The container hangs from the canvas rather than from the popup's own object. GM keeps it
    // because others watch whether it is shown: HiddenLevelController waits for it to close after
    // a win before it goes back to the title.
    gm.GO_PopupNewItemContainer = popup->BuildContainer(scene, canvas->transform());
    gm.SCRT_PopupNewItem = popup;
    list->GO_AT_SpawningEffect = scene.CreateGameObject("AT_SpawningEffect", canvas->transform(), false);
    ShowGotRewardItems::Build(scene, canvas->transform());
    TimeCount::Build(scene, canvas->transform());

    auto* screenRect = engine::ui::RectTransform::Create(scene, "DeadScreenForHiddenBoss", canvas->transform(), false);
    GameObject* screenGo = screenRect->gameObject();
    auto* screen = screenGo->AddComponent<DeadScreenForHiddenBoss>();
    auto* bg = engine::ui::RectTransform::Create(scene, "IMG_Background", screenGo->transform());
    screen->IMG_Background = bg->gameObject()->AddComponent<engine::ui::Image>();
    screen->IMG_Background->color = engine::Color::black();
    auto* text = engine::ui::RectTransform::Create(scene, "TXT_DoYouWantToContinue", screenGo->transform());
    screen->TF_TXT_DoYouWantToContinue = text;
    screen->TXT_DoYouWantToContinue = text->gameObject()->AddComponent<engine::ui::Text>();
    // The offer is a child of the death screen, so it appears and disappears with it, while
    // CanvasList holds it for code that needs to reach it directly.
    list->GO_PlayVideoRewardAdForResurrection = CanvasBuilder::VideoOffer(
        scene, screenGo->transform(), "BTN_PlayVideoRewardAdForResurrection", "Resurrection", 1);
    list->GO_DeadScreenForHiddenBoss = screenGo;
    list->SCRT_DeadScreenForHiddenBoss = screen;
}

// ---- platform services ----

void BuildServices(Scene& scene) {
    GameObject* services = scene.CreateGameObject("Services");
    services->AddComponent<AnalyticsManager>();
    services->AddComponent<GDPRpopup>();
    services->AddComponent<OnlineServices>();
    services->AddComponent<GPGS>();
    // Unlike the popups, the services can be built without a canvas: the three builders below then
    // get a null parent.
    GameObject* canvas = scene.Find("Canvas");
    Popup_RequestAccept::Build(scene, *services, canvas ? canvas->transform() : nullptr);
    Commander::Build(scene, *services, canvas ? canvas->transform() : nullptr);
    DebugScreen::Build(scene, *services, canvas ? canvas->transform() : nullptr);
    services->AddComponent<AdMobCtrl>();
}

// ---- core: camera and sound ----

void BuildCameraAndSound(Scene& scene) {
    Cam::Build(scene);
    // Audio gets a pointer to the sounds, not a copy. That holds because SharedSounds lives to the
    // end of the process, longer than any scene.
    Audio::Build(scene, &SharedSounds());
}

}  // namespace

// Can be called for every world: names already registered are skipped, so a second world in the
// same process reuses the first one's builders. Kinds without a name have nothing to register
// under and are passed over.
void RegisterPoolPrefabs() {
    for (const PoolKind& k : PoolKinds()) {
        if (k.name.empty() || engine::Prefabs::Has(k.name)) continue;
        // The builder keeps a reference to the table's entry and runs later, so the entries of
        // PoolKinds() must stay in place for as long as the registration does.
        engine::Prefabs::Register(k.name, [&k](GameObject& root) { BuildTemplate(root, k); });
    }
}

// Sets up language lookup, title, intro canvas and intro, in that order. The title must come
// before the canvas, whose builder is handed the Title component.
void BuildIntroScene(Scene& scene) {
    // First, so that the lookup is bound before any text translates itself when it starts.
    scene.CreateGameObject("LanguageData")->AddComponent<LanguageData>();
    GameObject* title = scene.CreateGameObject("Title");
    title->AddComponent<Title>()->GO_JustTXT_TestDevice =
        scene.CreateGameObject("JustTXT_TestDevice", title->transform(), false);
    CanvasBuilder::BuildIntroCanvas(scene, *title->GetComponent<Title>());
    scene.CreateGameObject("Intro")->AddComponent<Intro>();
}

// The order of these calls matters. GM comes first because most later steps fill in its fields;
// the weapon templates need the pool, and BuildWeapons needs the player. The popups look up the
// canvas that BuildFrontEnd makes. A new step belongs after everything it is handed or looks up,
// and before the button sounds if it creates buttons, or those buttons stay silent.
void BuildMainScene(Scene& scene) {
    Layers::ApplyCollisionMatrix();
    GM* gm = BuildManagers(scene);
    Pool* pool = BuildPool(scene);
    WeaponTemplates::Build(scene, *pool);
    Player* player = BuildCharacters(scene);
    BuildCameraAndSound(scene);
    BuildWeapons(scene, *gm, *player);
    BuildModes(scene, *gm);
    BuildFrontEnd(scene, *gm);
    InPlayOverlays::Build(scene, *gm);
    BuildPopupsAndDeathScreen(scene, *gm);
    BuildServices(scene);
    // Last: every screen and popup is built by now.
    PlayUISoundEffect::AttachToEveryButton(scene);
}

}  // namespace game
