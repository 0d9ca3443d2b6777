/*
 * Connects a controller's playback to a game object. Step binds the runtime and advances it, with
 * OnClipEvent as the callback for clip events, and then ApplyPose copies the current frame and
 * tweens to the SpriteRenderer. Parameter calls go through Bound as well, so they work before the
 * first step. Registration with the AnimationSystem follows OnEnable and OnDisable, and `system_`
 * is non-null exactly while registered.
 */
#include "platform/anim/animator.h"

#include "platform/anim/animation_system.h"
#include "platform/anim/controller_library.h"
#include "platform/core/codec.h"
#include "platform/core/event.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/render/sprite_renderer.h"

namespace engine {

template <>
struct Codec<AnimatorStateView> {
  static constexpr bool kWriteOnly = true;
  static void Read(const Json&, AnimatorStateView&, ReadContext& ctx) { ctx.Fail("is shown by the game, not set"); }
  static Json Write(const AnimatorStateView& v, const WriteContext&) {
    // Without a controller there is no state to name, so the dump shows null instead of a string.
    if (!v.animator->controller()) return nullptr;
    return v.animator->currentState();
  }
};

template <>
struct Codec<AnimatorParametersView> {
  static constexpr bool kWriteOnly = true;
  static void Read(const Json&, AnimatorParametersView&, ReadContext& ctx) { ctx.Fail("is shown by the game, not set"); }
  static Json Write(const AnimatorParametersView& v, const WriteContext&) {
    return v.animator->runtime().ParametersJson();
  }
};

HT_DEFINE_COMPONENT(Animator)

void Animator::Describe(TypeBuilder<Animator>& t) {
  t.Field("controller", &Animator::controller_);
  t.Field("state", &Animator::stateView_);
  t.Field("parameters", &Animator::parametersView_);
}

Animator::Animator() : stateView_{this}, parametersView_{this} {}

Animator::~Animator() { Unregister(); }

// Each access compares the runtime's controller with the field and rebinds on a difference, so a
// controller set late is picked up without a separate call. Const getters can do this because
// `runtime_` is mutable.
AnimatorRuntime& Animator::Bound() const {
  if (runtime_.controller() != controller_.controller.get()) runtime_.SetController(controller_.controller);
  return runtime_;
}

const AnimatorRuntime& Animator::runtime() const { return Bound(); }

void Animator::SetValue(std::string_view name, float value) {
  // The value is stored first; the log test just spares building the message when debug lines are
  // off.
  if (Bound().SetValue(name, value) || Log::MinLevel() > LogLevel::Debug) return;
  Log::Debug("the animator of " + gameObject().path() + " has no parameter \"" + std::string(name) + "\"");
}

void Animator::SetBool(std::string_view name, bool value) { SetValue(name, value ? 1.0f : 0.0f); }
void Animator::SetFloat(std::string_view name, float value) { SetValue(name, value); }
void Animator::SetTrigger(std::string_view name) { SetValue(name, 1.0f); }
void Animator::ResetTrigger(std::string_view name) { SetValue(name, 0.0f); }
// Values are floats inside, so a float parameter other than 0 also reads as true.
bool Animator::GetBool(std::string_view name) const { return Bound().GetValue(name) != 0; }
float Animator::GetFloat(std::string_view name) const { return Bound().GetValue(name); }
bool Animator::HasParameter(std::string_view name) const { return Bound().HasParameter(name); }
const std::string& Animator::currentState() const { return Bound().stateName(); }
float Animator::normalizedTime() const { return Bound().normalizedTime(); }

void Animator::Step(float dt) {
  AnimatorRuntime& r = Bound();
  if (!r.controller()) return;
  r.Step(dt, *this);
  // Disabled by one of its events: already back at the entry state, and no longer shown.
  if (!Running()) return;
  ApplyPose();
}

bool Animator::Running() const { return isActiveAndEnabled() && !destroyed(); }

void Animator::OnClipEvent(const ClipEvent& event) {
  GameObject& o = gameObject();
  // The rule of every call by name (first component with the operation); the load checked it.
  const bool taken = InvokeByName(o, event.method, event.arg);
  if (!taken && Log::MinLevel() <= LogLevel::Debug) {
    Log::Debug("no component of " + o.path() + " has the operation " + event.method + " (animation event)");
  }
}

void Animator::ApplyPose() {
  SpriteRenderer* sr = renderer_.get();
  if (!sr) {
    sr = GetComponent<SpriteRenderer>();
    if (!sr) return;
    // The handle caches the lookup; if it comes back empty, the component is searched for again.
    renderer_ = sr->handle<SpriteRenderer>();
  }
  const Clip& clip = *runtime_.clip();
  const int frame = runtime_.frame();
  // Frame -1 means a clip without sprites, which leaves the shown one alone. An equal index is not
  // enough to skip the set, as frame 0 of two clips can differ, so the epoch is compared too.
  if (frame >= 0 && (frame != shownFrame_ || runtime_.epoch() != shownEpoch_)) {
    sr->SetSprite(clip.frames[static_cast<size_t>(frame)]);
  }
  shownFrame_ = frame;
  shownEpoch_ = runtime_.epoch();

  const ClipTweens& tw = clip.tweens;
  const bool tweened = !tw.scale.empty() || !tw.rotation.empty() || !tw.offset.empty() || !tw.color.empty();
  if (!tweened) {
    if (posed_) ClearPose(*sr);
    return;
  }
  const float t = runtime_.time();
  // Tracks the clip lacks are set to neutral values, so nothing from an earlier clip's tweens
  // lingers.
  sr->SetDrawScale(tw.scale.empty() ? Vec2{1, 1} : tw.scale.Sample(t));
  sr->SetDrawRotation(tw.rotation.empty() ? 0.0f : tw.rotation.Sample(t));
  sr->SetDrawOffset(tw.offset.empty() ? Vec2{} : tw.offset.Sample(t));
  sr->SetTintMultiplier(tw.color.empty() ? Color{} : tw.color.Sample(t));
  posed_ = true;
}

void Animator::ClearPose(SpriteRenderer& renderer) {
  renderer.SetDrawScale({1, 1});
  renderer.SetDrawRotation(0);
  renderer.SetDrawOffset({});
  renderer.SetTintMultiplier(Color{});
  posed_ = false;
}

void Animator::OnEnable() {
  if (!renderer_) {
    if (auto* sr = GetComponent<SpriteRenderer>()) renderer_ = sr->handle<SpriteRenderer>();
  }
  // A set `system_` means already registered; a second entry would step this animator twice a
  // frame.
  if (!system_) {
    system_ = world().GetSystem<AnimationSystem>();
    if (system_) system_->Register(*this);
  }
}

void Animator::OnDisable() {
  Unregister();
  Bound().Reset();
  // No real frame matches -1, so the first pose after enabling again sets the sprite anew.
  shownFrame_ = -1;
  if (SpriteRenderer* sr = renderer_.get(); sr && posed_) ClearPose(*sr);
}

void Animator::OnDestroy() { Unregister(); }

void Animator::Unregister() {
  if (!system_) return;
  system_->Unregister(*this);
  system_ = nullptr;
}

}  // namespace engine
