// The reward reveal's scene: a dimmed screen, a fog band and five pins on a shallow arc.
#include "characters/FighterContent.hpp"
#include "engine/anim/AnimationLibrary.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "frontend/ShowGotRewardItems.hpp"
#include "frontend/UiKit.hpp"

namespace {

namespace ui = engine::ui;
constexpr float kPin = 170.0f;

// Fills the object BuildPins has just created, which already has its RectTransform. The twinkle
// must be added before the ring, since BuildPins takes child 0 and child 1 by position. At 170
// units a pin gets a twinkle of 229.5 and a ring of 204, so both reach past the picture.
void Pin(engine::GameObject& go) {
    engine::Scene& scene = *go.scene();
    auto* rt = go.GetComponent<ui::RectTransform>();
    rt->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rt->SetSizeDelta({kPin, kPin});
    auto* img = go.AddComponent<ui::Image>();
    img->preserveAspect = true;
    // Keeps the pin pictures from catching taps.
    img->raycastTarget = false;
    UiKit::Decor(scene, go.transform(), "Twinkle", "twinkle", kPin * 1.35f);
    UiKit::Decor(scene, go.transform(), "BeadCircle", "bead_ring", kPin * 1.2f);
}

}  // namespace

ShowGotRewardItems* ShowGotRewardItems::Build(engine::Scene& scene, engine::Transform* parent) {
    // Holder and container are siblings, so hiding the container never switches off the behaviour
    // that has to open it again.
    auto* holder = UiKit::Fill(scene, "ShowGotRewardItems", parent);
    auto* container = UiKit::Fill(scene, "GotRewardItemsContainer", parent, false);
    auto* dim = container->gameObject()->AddComponent<ui::Image>();
    dim->color = {0.0f, 0.0f, 0.02f, 0.72f};
    auto* fog = UiKit::Element(scene, "Rect_Fog", container->transform(), {0.5f, 0.5f}, {0, 20}, {1500, 460});
    UiKit::Picture(*fog->gameObject(), "reward_fog")->raycastTarget = false;
    auto* pins = UiKit::Element(scene, "TF_PinList", container->transform(), {0.5f, 0.5f}, {0, 0}, {1200, 300});

    auto* self = holder->gameObject()->AddComponent<ShowGotRewardItems>();
    self->GO_Container = container->gameObject();
    self->Rect_Fog = fog;
    self->pinTemplate = Pin;
    // Centres lie 230 apart, which leaves 60 between pins of 170; heights rise from -10 at the
    // ends to 60 in the middle.
    const float xs[kPinCount] = {-460, -230, 0, 230, 460};
    const float ys[kPinCount] = {-10, 40, 60, 40, -10};
    for (int i = 0; i < kPinCount; ++i) {
        auto* anchor = UiKit::Element(scene, "Pin" + std::to_string(i), pins->transform(), {0.5f, 0.5f}, {xs[i], ys[i]},
                                      {kPin, kPin});
        self->TF_PinList.push_back(anchor->transform());
    }
    self->at = container->gameObject()->AddComponent<engine::Animator>();
    self->at->SetController(FighterContent::Library().FindController("ShowGotRewardItems"));
    // Front-end animations run on real time: slow motion and pauses do not hold them.
    self->at->SetUpdateMode(engine::AnimatorUpdateMode::UnscaledTime);
    // Sits beside the animator because the events arrive on that object, not on the holder.
    container->gameObject()->AddComponent<ShowGotRewardItemsEvents>();
    // Has to come after the template and all anchors are set, as it makes one pin for each anchor
    // present.
    self->BuildPins();
    return self;
}
