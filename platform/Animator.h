#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/AnimatedComponent.h"
#include "platform/AnimationClip.h"
#include "platform/AnimatorTransition.h"

namespace platform {

// Plays the clips its template declares as states, moving between them by triggers, booleans and
// integers. Each animation step first takes the first transition whose condition holds, then moves
// the clip's time on and fires the events it passed, in time order. Showing the animator (again)
// restarts it in its first state with every parameter cleared.
class Animator : public AnimatedComponent {
 public:
  // The first clip added is the state the animator starts in.
  void AddClip(AnimationClip clip);
  void AddTransition(AnimatorTransition transition);

  void SetTrigger(std::string_view name) { m_triggers.emplace(name); }
  void ResetTrigger(std::string_view name);
  void SetBool(std::string_view name, bool value) { m_ints[std::string(name)] = value ? 1 : 0; }
  bool GetBool(std::string_view name) const { return GetInteger(name) != 0; }
  void SetInteger(std::string_view name, int value) { m_ints[std::string(name)] = value; }
  int GetInteger(std::string_view name) const;

  // Enters a state at once, from its start; an unknown state is logged and ignored.
  void Play(std::string_view state);

  const std::string& currentState() const;
  bool IsInState(std::string_view state) const { return currentState() == state; }
  // Time in the current state over its clip's length: 1 at the end of one run, growing past it.
  float normalizedTime() const;
  bool IsInTransition() const { return m_transitionLeft > 0; }

  void Advance(float deltaTime) override;
  void DumpState(nlohmann::json& out) const override;

 protected:
  void OnEnable() override;

 private:
  const AnimationClip* Clip() const;
  const AnimationClip* FindClip(std::string_view state) const;
  void ResolveTargets();
  bool Holds(const AnimatorTransition& transition);
  void TakeTransition();
  void Enter(const AnimationClip& clip, float transitionTime);
  // Fires the events of the current clip in (from, to] of clip time (from the start included on
  // entry); false when an event left the state or stopped the animator.
  bool FireEvents(float from, float to);
  void Run(float deltaTime);

  std::vector<AnimationClip> m_clips;
  std::vector<AnimatorTransition> m_transitions;
  // The clip each transition leads to (FindClip of its `to`), none for an unknown state.
  std::vector<const AnimationClip*> m_targets;
  std::set<std::string, std::less<>> m_triggers;
  std::map<std::string, int, std::less<>> m_ints;
  std::size_t m_current = 0;
  float m_time = 0;     // in the current state; the clip's own time for a loop is m_time mod length
  bool m_fresh = true;  // nothing of the current state has played yet
  std::uint64_t m_entries = 0;  // counts state entries, to notice an event that changed the state
  float m_transitionLeft = 0;
};

}  // namespace platform
