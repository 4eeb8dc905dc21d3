/*
 * Builds the goal banner and fills it on request. Each Show method sets the alignment, writes the
 * title and the goal lines, resizes the panel through FitToText and then starts an animator state,
 * so the panel has its final height before the animation begins. ShowGoal composes its lines from
 * the saved score, area, cloak and gem numbers; the quest and custom variants are handed their
 * content by the caller. The text pointers and the animator are wired in Build, and the methods
 * test them for null before use.
 */
#include "frontend/Goal.hpp"

#include <algorithm>
#include <vector>

#include "characters/FighterContent.hpp"
#include "core/Consts.hpp"
#include "core/FileManager.hpp"
#include "core/Generator.hpp"
#include "core/Pool.hpp"
#include "core/VariousInfo.hpp"
#include "engine/anim/AnimationLibrary.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/render/SpriteLibrary.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasScaler.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "frontend/text/LanguageData.hpp"
#include "weapons/AllEquipInfo.hpp"
#include "weapons/WeaponAbility.hpp"

namespace {
using engine::ui::TextAnchor;
using File = Consts::File;
// Marks a list cell with nothing left to buy. Real shortfalls share the same int, so one of 9999
// or more is also treated as no goal.
constexpr int kNoGoal = 9999;
// LOOK.md: white titles, warm yellow for what the player should go after.
constexpr engine::Color kWarmYellow{1.0f, 0.82f, 0.33f, 1.0f};
// The height of 100 holds until the first FitToText; the width of 620 is kept for good.
constexpr engine::Vec2 kBannerSize{620.0f, 100.0f};
constexpr float kMargin = 12.0f;
// The title box runs from 6 to 34 units below the top edge, which leaves a gap of 2 before the
// goal box at 36.
constexpr float kTitleTop = 6.0f, kTitleHeight = 28.0f, kGoalTop = 36.0f;

std::string T(const std::string& key) { return LanguageData::Txt(key); }

// Writes into cell how many gems are missing for one entry of items, and leaves cell untouched if
// every price is within reach. Each hit overwrites the previous one, so the walk ends on the
// lowest index priced above gems. With prices 50, 120, 300 and 100 gems, cell becomes 200, then
// 20. The lowest index is also the smallest shortfall as long as the prices rise along the list.
template <typename List, typename Price>
void MissingGems(const List& items, int gems, int& cell, Price price) {
    // From the last to the first, so that the cheapest unreached entry of the lowest index wins.
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        int p = price(*it);
        // A price equal to the gems held counts as reached, so a shortfall is at least 1.
        if (p > gems) cell = p - gems;
    }
}

// A box hung from the banner's top edge, as wide as the banner less its margins.
engine::ui::Text* AddText(engine::Scene& scene, const char* name, engine::Transform* parent, float top, float height,
                          float size, engine::Color color) {
    auto* rt = engine::ui::RectTransform::Create(scene, name, parent);
    rt->SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    rt->SetPivot({0.5f, 1.0f});
    rt->SetAnchoredPosition({0.0f, -top});
    // The anchors stretch across the parent, so the width is relative to it: 620 less 24 gives a
    // box 596 wide.
    rt->SetSizeDelta({-2.0f * kMargin, height});
    auto* text = rt->gameObject()->AddComponent<engine::ui::Text>();
    text->fontSize = size;
    text->color = color;
    // The caller's alpha is dropped so that the text is built invisible, like the panel behind it.
    text->color.a = 0.0f;
    return text;
}
}  // namespace

// Creates a canvas of its own for the banner, then puts the panel image, the Goal behaviour and
// the animator on one object. FitToText depends on this, since it looks up the panel's rect on the
// behaviour's own object.
Goal* Goal::Build(engine::Scene& scene) {
    auto* canvasRect = engine::ui::RectTransform::Create(scene, "GoalCanvas");
    engine::GameObject* canvasGo = canvasRect->gameObject();
    canvasGo->AddComponent<engine::ui::Canvas>();
    auto* scaler = canvasGo->AddComponent<engine::ui::CanvasScaler>();
    scaler->SetUiScaleMode(engine::ui::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution({1280.0f, 720.0f});

    // Top centre, below the score and the level.
    auto* rt = engine::ui::RectTransform::Create(scene, "Goal", canvasGo->transform());
    rt->SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
    // The pivot on the top edge makes the panel grow downward when FitToText changes its height,
    // so the title stays in place.
    rt->SetPivot({0.5f, 1.0f});
    rt->SetAnchoredPosition({0.0f, -92.0f});
    rt->SetSize(kBannerSize);
    engine::GameObject* go = rt->gameObject();
    auto* panel = go->AddComponent<engine::ui::Image>();
    panel->sprite = engine::SpriteLibrary::Find("panel");
    panel->type = engine::ui::ImageType::Sliced;
    panel->color = engine::Color{1.0f, 1.0f, 1.0f, 0.0f};
    panel->raycastTarget = false;

    auto* goal = go->AddComponent<Goal>();
    goal->TXT_Title =
        AddText(scene, "TXT_Title", go->transform(), kTitleTop, kTitleHeight, 19.0f, engine::Color::white());
    goal->TXT_Goal = AddText(scene, "TXT_Goal", go->transform(), kGoalTop, 20.0f, 15.0f, kWarmYellow);
    goal->TXT_Goal->lineSpacing = 1.05f;
    // The gem has to stay at index 3, because AddGoalTextForEquip refers to it with the tag
    // <sprite=3>.
    goal->TXT_Goal->spriteSheet = {nullptr, nullptr, nullptr, engine::SpriteLibrary::Find("gem")};
    goal->SetTextAlignment("center");

    goal->at = go->AddComponent<engine::Animator>();
    goal->at->SetController(FighterContent::Library().FindController("Goal"));
    return goal;
}

void Goal::FitToText() {
    if (!TXT_Goal) return;
    auto* goalRect = TXT_Goal->gameObject()->GetComponent<engine::ui::RectTransform>();
    auto* panelRect = gameObject()->GetComponent<engine::ui::RectTransform>();
    if (!goalRect || !panelRect) return;
    // Measured without the closing line break that every goal line carries.
    const std::string full = TXT_Goal->text;
    // This is a reference to the label's own string: the line breaks are cut from the live text
    // for the measurement and put back from the copy below.
    std::string& t = TXT_Goal->text;
    while (!t.empty() && t.back() == '\n') t.pop_back();
    // The lower limit of 1.3 font sizes keeps room for one line even if the text is empty.
    const float lines = std::max(TXT_Goal->preferredHeight(), TXT_Goal->fontSize * 1.3f);
    t = full;
    goalRect->SetSizeDelta({goalRect->sizeDelta().x, lines});
    panelRect->SetSize({panelRect->size().x, kGoalTop + lines + kMargin});
}

void Goal::SetTextAlignment(const std::string& swt) {
    if (!TXT_Title || !TXT_Goal) return;
    if (swt == "center") {
        // The title sits at the bottom of its box and the goal at the top of its own, so the two
        // stay close together.
        TXT_Title->alignment = TextAnchor::LowerCenter;
        TXT_Goal->alignment = TextAnchor::UpperCenter;
    } else if (swt == "right") {
        TXT_Title->alignment = TextAnchor::LowerRight;
        TXT_Goal->alignment = TextAnchor::UpperRight;
    }
}

void Goal::ShowGoal() {
    if (FileManager::GetInt(File::FirstPlay) == 0) return;
    SetTextAlignment("center");
    if (TXT_Title) TXT_Title->text = T("Goal");
    // The cloak line must come first: it assigns the goal text, while the equipment line is
    // appended. In the reverse order the cloak line would wipe out the equipment line.
    AddGoalTextForCloak();
    AddGoalTextForEquip();
    FitToText();
    if (at) at->Play("GoalShow", -1, 0.0f);
}

// Writes the score goal for the next cloak boss. Thresholds are the list entries times the area
// number plus one. Take entries 100, 300, 900, a factor of 2 and cloak number 1, so that next is
// 600. A highscore of 250 passes 200, is then raised to 600, and 600 is offered. A highscore of
// 700 passes both 200 and 600, so the line about becoming the best remains.
void Goal::AddGoalTextForCloak() {
    if (!TXT_Goal) return;
    // The score and the factor are held as long long so that the products with the list entries
    // are computed in 64 bits.
    const long long s = FileManager::GetInt(File::HighestScore);
    const long long m = FileManager::GetInt(File::CurrentUnlockedAreaNumber) + 1;
    const auto& L = VariousInfo::cloakBossAppearHighscoreList;
    // The saved number is used as an index, so it is clamped to the list's range first.
    const int c = std::clamp(FileManager::GetInt(File::CurrentUnlockedCloakNumber), 0, static_cast<int>(L.size()) - 1);
    const long long next = static_cast<long long>(L[static_cast<size_t>(c)]) * m;
    long long x = s;
    // The last entry is never offered as a goal.
    for (size_t i = 0; i + 1 < L.size(); ++i) {
        const long long threshold = static_cast<long long>(L[i]) * m;
        if (x >= threshold) {
            // This text is provisional: a later entry that is still out of reach may replace it
            // with a concrete score.
            TXT_Goal->text = T("Achieve a higher score to become the best.") + "\n";
            continue;
        }
        // From here on x is the score to aim for and no longer the player's own. It climbs entry
        // by entry until it reaches the threshold of the current cloak.
        x = threshold;
        if (x >= next) {
            TXT_Goal->text = T("Highscore") + " " + std::to_string(x) + " " +
                             T("points or higher to meet a man in the cape.") + "\n";
            break;
        }
    }
}

// Finds the shortfall for each of the four kinds of equipment and appends one line for the
// smallest. If nothing is missing, the goal text stays as it was.
void Goal::AddGoalTextForEquip() {
    // MissingGems leaves a cell alone when it finds nothing, so values from the previous call have
    // to be cleared here.
    list.fill(kNoGoal);
    const int g = FileManager::GetInt(File::PlayerGem);
    // Without a pool the weapon cell keeps its marker, and the choice falls to the armour lists.
    if (Generator::Get().pool)
        MissingGems(Generator::Get().pool->SCRT_WeaponAbilityList, g, list[0],
                    [](const WeaponAbility* w) { return w ? w->price : 0; });
    AllEquipInfo& e = AllEquipInfo::Get();
    auto price = [](const Equip& q) { return q.price; };
    MissingGems(e.helmList, g, list[1], price);
    MissingGems(e.bracersList, g, list[2], price);
    MissingGems(e.bootsList, g, list[3], price);
    closestArrayNumberForList = -1;
    for (int i = 0; i < static_cast<int>(list.size()); ++i) {
        if (list[static_cast<size_t>(i)] >= kNoGoal) continue;
        // The strict comparison gives a tie to the earlier cell: with 40 missing for both a weapon
        // and a helm, the weapon is named.
        if (closestArrayNumberForList < 0 ||
            list[static_cast<size_t>(i)] < list[static_cast<size_t>(closestArrayNumberForList)])
            closestArrayNumberForList = i;
    }
    if (closestArrayNumberForList < 0 || !TXT_Goal) return;
    // The order must match the cells of list, because the index of the closest cell picks the
    // phrase.
    static constexpr const char* kWhat[] = {"more to get a new weapon.", "more to meet the boss to get the helm.",
                                            "more to meet the boss to get the bracers.",
                                            "more to meet the boss to get the boots."};
    TXT_Goal->text += T("Collect <sprite=3>") + std::to_string(list[static_cast<size_t>(closestArrayNumberForList)]) +
                      " " + T(kWhat[closestArrayNumberForList]) + "\n";
}

// Shows the caller's strings as they are, without a language lookup, so they must arrive already
// translated. The flag chooses both the alignment and the animation.
void Goal::ShowCustomText(const std::string& title, const std::string& goal, bool showCenter) {
    SetTextAlignment(showCenter ? "center" : "right");
    if (TXT_Title) TXT_Title->text = title;
    if (TXT_Goal) TXT_Goal->text = goal;
    FitToText();
    if (at) at->Play(showCenter ? "GoalShow" : "GoalShowAddPointOfTheQuest", -1, 0.0f);
}

// The title becomes the count, such as "3/10", and the quest name serves as the lookup key for the
// goal line.
void Goal::ShowQuest(const std::string& questName, int amount, int max) {
    SetTextAlignment("right");
    if (TXT_Title) TXT_Title->text = std::to_string(amount) + "/" + std::to_string(max);
    if (TXT_Goal) TXT_Goal->text = T(questName);
    FitToText();
    if (at) at->Play("GoalShowAddPointOfTheQuest", -1, 0.0f);
}

void Goal::ShowClearedQuest(const std::string& questName) {
    SetTextAlignment("right");
    if (TXT_Title) TXT_Title->text = T("Quest Cleared");
    if (TXT_Goal) TXT_Goal->text = T(questName);
    FitToText();
    if (at) at->Play("GoalShowClearedQuest", -1, 0.0f);
}

// Starts the two right-aligned states at position 1 instead of 0, at their end rather than their
// beginning. The texts are left in place; the next Show call overwrites them.
void Goal::HideGoal() {
    SetTextAlignment("right");
    if (!at) return;
    at->Play("GoalShowAddPointOfTheQuest", -1, 1.0f);
    at->Play("GoalShowClearedQuest", -1, 1.0f);
}
