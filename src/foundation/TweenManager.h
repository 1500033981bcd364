#pragma once
// The match's tween engine: one per scene, made on demand, walking its list once a frame.
//
//   TweenManager::GetSharedInstance()->ScaleEase(node, EaseType::EaseOutBack, Vec3(1), 0.3f, Guard([this] { ... }));
//
// Nothing is applied before the next walk. Tweens never cancel each other: the later one wins. The end handler runs
// only for a tween that finishes, not for one that is stopped, or whose target or scene is gone. A body follows its
// node, so `isRigidbody` matters only to a local tween, which then ends at `end` in the world.

#include <memory>
#include <span>
#include <vector>

#include "engine/scene/Node.h"

using EventHandler = Action;

EventHandler Combine(EventHandler first, EventHandler second);  // runs both in order; either may be empty

struct TweenInformation;

class TweenManager : public Component {
 public:
  enum class TweenType { Position, Scale, Rotation, Ambient, TimeScale, PositionX, PositionY, PositionZ };
  enum class EaseType {
    // clang-format off
    Linear, Clerp, Spring,
    EaseInQuad, EaseOutQuad, EaseInOutQuad,
    EaseInCubic, EaseOutCubic, EaseInOutCubic,
    EaseInQuart, EaseOutQuart, EaseInOutQuart,
    EaseInQuint, EaseOutQuint, EaseInOutQuint,
    EaseInSine, EaseOutSine, EaseInOutSine,
    EaseInExpo, EaseOutExpo, EaseInOutExpo,
    EaseInCirc, EaseOutCirc, EaseInOutCirc,
    EaseInBounce, EaseOutBounce, EaseOutBounce2, EaseInOutBounce,
    EaseInBack, EaseOutBack, EaseInOutBack,
    EaseInElastic, EaseOutElastic, EaseInOutElastic,
    // clang-format on
  };

  static TweenManager* GetSharedInstance();

  // Without a start, it is read at the call.
  void PositionEase(Node* targetObject, EaseType type, Vec3 end, float duration, bool isLocal, bool isRigidbody = false,
                    EventHandler hdr = {});
  void PositionEase(Node* targetObject, EaseType type, Vec3 start, Vec3 end, float duration, bool isLocal,
                    bool isRigidbody = false, EventHandler hdr = {});
  void PositionEaseDelay(Node* targetObject, EaseType type, Vec3 end, float duration, float delay, bool isLocal,
                         bool isRigidbody = false, EventHandler hdr = {});
  void PositionXYZEase(Node* targetObject, EaseType type, TweenType tweentype, float start, float end, float duration,
                       bool isLocal, bool isRigidbody = false, EventHandler hdr = {});
  void PositionXYZEaseDelay(Node* targetObject, EaseType type, TweenType tweentype, float start, float end, float delay,
                            float duration, bool isLocal, bool isRigidbody = false, EventHandler hdr = {});

  void ScaleEase(Node* targetObject, EaseType type, Vec3 end, float duration, EventHandler hdr = {});
  void ScaleEase(Node* targetObject, EaseType type, Vec3 start, Vec3 end, float duration, EventHandler hdr = {});
  void ScaleEaseDelay(Node* targetObject, EaseType type, Vec3 end, float duration, float delay, EventHandler hdr = {});

  // Each Euler angle goes the short way round. The delayed one reads its start when the wait ends.
  void RotationEase(Node* targetObject, EaseType type, Quat end, float duration, bool isLocal, EventHandler hdr = {});
  void RotationEase(Node* targetObject, EaseType type, Quat start, Quat end, float duration, bool isLocal,
                    EventHandler hdr = {});
  void RotationEaseDelay(Node* targetObject, EaseType type, Quat end, float duration, float delay, bool isLocal,
                         EventHandler hdr = {});

  void AmbientLightEase(EaseType type, Color start, Color end, float duration);
  void TimeScaleEase(EaseType type, float start, float end, float duration);

  // Each stops the object's first tween of that kind.
  void PositionEaseStop(const Node* targetObject);
  void ScaleEaseStop(const Node* targetObject);
  void RotateEaseStop(const Node* targetObject);
  void RotationEaseStop(const Node* targetObject);  // its first of any kind, and everybody's waiting rotations
  void RemoveEaseStop(const Node* targetObject);    // all of its tweens
  bool IsTargetObject(const Node* obj) const;
  void SetIsPause(bool onoff) { _isPause = onoff; }

  // The curves: easeOutSine(start, end, fraction).
  static float GetEaseTypeValue(EaseType easeType, float start, float end, float time);  // 0 for an unknown type
  static float punch(float amplitude, float value);
  struct Curve {
    EaseType type;
    float operator()(float start, float end, float value) const { return GetEaseTypeValue(type, start, end, value); }
  };
  static constexpr Curve linear{EaseType::Linear}, clerp{EaseType::Clerp}, spring{EaseType::Spring};
  static constexpr Curve easeInQuad{EaseType::EaseInQuad}, easeOutQuad{EaseType::EaseOutQuad},
      easeInOutQuad{EaseType::EaseInOutQuad};
  static constexpr Curve easeInCubic{EaseType::EaseInCubic}, easeOutCubic{EaseType::EaseOutCubic},
      easeInOutCubic{EaseType::EaseInOutCubic};
  static constexpr Curve easeInQuart{EaseType::EaseInQuart}, easeOutQuart{EaseType::EaseOutQuart},
      easeInOutQuart{EaseType::EaseInOutQuart};
  static constexpr Curve easeInQuint{EaseType::EaseInQuint}, easeOutQuint{EaseType::EaseOutQuint},
      easeInOutQuint{EaseType::EaseInOutQuint};
  static constexpr Curve easeInSine{EaseType::EaseInSine}, easeOutSine{EaseType::EaseOutSine},
      easeInOutSine{EaseType::EaseInOutSine};
  static constexpr Curve easeInExpo{EaseType::EaseInExpo}, easeOutExpo{EaseType::EaseOutExpo},
      easeInOutExpo{EaseType::EaseInOutExpo};
  static constexpr Curve easeInCirc{EaseType::EaseInCirc}, easeOutCirc{EaseType::EaseOutCirc},
      easeInOutCirc{EaseType::EaseInOutCirc};
  static constexpr Curve easeInBounce{EaseType::EaseInBounce}, easeOutBounce{EaseType::EaseOutBounce},
      easeOutBounce2{EaseType::EaseOutBounce2}, easeInOutBounce{EaseType::EaseInOutBounce};
  static constexpr Curve easeInBack{EaseType::EaseInBack}, easeOutBack{EaseType::EaseOutBack},
      easeInOutBack{EaseType::EaseInOutBack};
  static constexpr Curve easeInElastic{EaseType::EaseInElastic}, easeOutElastic{EaseType::EaseOutElastic},
      easeInOutElastic{EaseType::EaseInOutElastic};

 protected:
  void OnFrame() override;

 private:
  void Add(TweenInformation tween);
  void StopFirst(const Node* targetObject, bool (*isKind)(TweenType));

  std::vector<std::shared_ptr<TweenInformation>> _tweenObjectList;
  bool _isPause = false;
};

using EaseType = TweenManager::EaseType;

std::span<const char* const> EnumNames(EaseType);

namespace ExtensionMethod {

void ScaleUP(Node* t, Vec3 begin, Vec3 end, EaseType easeType, float time);

}  // namespace ExtensionMethod
