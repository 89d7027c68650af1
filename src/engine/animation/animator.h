// An animator: named states that key an object's (and its children's) position (or an offset
// from where it stood when the state began), scale,
// rotation, colour, activity and drawing over time, switched by triggers, booleans or the end
// of a state, with events that call operations by name at set times. Written in a scene as
//
//   Animator:
//     start: Idle
//     states:
//       Idle: {length: 2, loop: true, tracks: [{object: Tail, property: rotation,
//                                              keys: [[0, 0], [1, 8], [2, 0]]}]}
//       Wave: {length: 1, tracks: [...], events: [[1, OnWaveDone]]}
//     transitions:
//       - {from: Idle, to: Wave, trigger: Wave}
//       - {from: Wave, to: Idle, exit: true}
//       - {from: any, to: Sad, bool: IsSad}
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/value.h"

namespace sg {

struct AnimatorState;
struct AnimatorTransition;

class Animator : public Component {
 public:
  Animator();
  ~Animator() override;
  static void Describe(Schema<Animator>& s);

  void Play(std::string state);  // at once, from its start
  void SetTrigger(std::string name);
  void SetBool(std::string name, bool value);
  bool GetBool(const std::string& name) const;
  const std::string& state() const { return current_; }
  bool IsInState(const std::string& name) const { return current_ == name; }
  bool HasState(const std::string& name) const;
  float speed = 1;

  // Advances every enabled animator; the animation phase calls it.
  static void StepAll(double dt);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Step(double dt);
  void Enter(const std::string& state, bool pose = true);
  void Apply(AnimatorState& s, double t);
  void FireEvents(const AnimatorState& s, double from, double to);
  bool TakeTransition(bool stateEnded);

  Value start_, states_, transitions_;
  std::map<std::string, std::unique_ptr<AnimatorState>> parsed_;
  std::vector<std::unique_ptr<AnimatorTransition>> rules_;
  std::map<std::string, bool> bools_;
  std::vector<std::string> triggers_;
  std::string current_;
  double time_ = 0;
  bool posePending_ = false;  // the first state takes its first pose at the first step
};

}  // namespace sg
