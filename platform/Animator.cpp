/*
 * Runs a small state machine over clips. Advance takes at most one transition per step, then Run
 * moves the time on and fires the events passed. State changes go through Enter, which resets the
 * time and counts the entry; an event's handler may itself call Play, and the count is how
 * FireEvents notices that.
 */
#include "platform/Animator.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/DebugLog.h"
#include "platform/GameObject.h"

namespace platform {

void Animator::AddClip(AnimationClip clip) {
  m_clips.push_back(std::move(clip));
  // Targets point into m_clips, and a growing vector may move its elements, so they are looked up
  // again after each addition.
  ResolveTargets();
}

void Animator::AddTransition(AnimatorTransition transition) {
  m_transitions.push_back(std::move(transition));
  ResolveTargets();
}

void Animator::ResolveTargets() {
  m_targets.clear();
  for (const AnimatorTransition& transition : m_transitions) {
    m_targets.push_back(FindClip(transition.to));
  }
}

void Animator::ResetTrigger(std::string_view name) {
  if (const auto found = m_triggers.find(name); found != m_triggers.end()) {
    m_triggers.erase(found);
  }
}

int Animator::GetInteger(std::string_view name) const {
  const auto found = m_ints.find(name);
  return found != m_ints.end() ? found->second : 0;
}

const AnimationClip* Animator::Clip() const {
  return m_current < m_clips.size() ? &m_clips[m_current] : nullptr;
}

const AnimationClip* Animator::FindClip(std::string_view state) const {
  for (const AnimationClip& clip : m_clips) {
    if (clip.state == state) {
      return &clip;
    }
  }
  return nullptr;
}

const std::string& Animator::currentState() const {
  static const std::string kNone;
  const AnimationClip* clip = Clip();
  return clip != nullptr ? clip->state : kNone;
}

float Animator::normalizedTime() const {
  const AnimationClip* clip = Clip();
  if (clip == nullptr) {
    return 0;
  }
  // A clip without length counts as finished at once.
  return clip->length > 0 ? m_time / clip->length : 1;
}

void Animator::OnEnable() {
  // Parameters set before the object is shown are lost here, so set them afterwards.
  m_triggers.clear();
  m_ints.clear();
  if (!m_clips.empty()) {
    Enter(m_clips.front(), 0);
  }
}

void Animator::Play(std::string_view state) {
  const AnimationClip* clip = FindClip(state);
  if (clip == nullptr) {
    DebugLog::Error("Animator on '" + gameObject().Path() + "' has no state " + std::string(state));
    return;
  }
  Enter(*clip, 0);
}

void Animator::Enter(const AnimationClip& clip, float transitionTime) {
  // The index comes from the clip's address, so the clip must be an element of m_clips and not a
  // copy.
  m_current = static_cast<std::size_t>(&clip - m_clips.data());
  m_time = 0;
  m_fresh = true;
  m_transitionLeft = transitionTime;
  ++m_entries;
}

// Not a pure test: a trigger that matches is used up here. The state is checked first, so a
// trigger set in another state stays pending until a transition can use it.
bool Animator::Holds(const AnimatorTransition& transition) {
  if (!transition.from.empty() && !IsInState(transition.from)) {
    return false;
  }
  if (transition.condition != AnimatorTransition::Condition::Trigger) {
    // A held condition from any state would otherwise restart its state every step.
    return GetInteger(transition.parameter) == transition.value &&
           !(transition.from.empty() && IsInState(transition.to));
  }
  const auto trigger = m_triggers.find(transition.parameter);
  if (trigger == m_triggers.end()) {
    return false;
  }
  m_triggers.erase(trigger);
  return true;
}

void Animator::TakeTransition() {
  for (std::size_t i = 0; i < m_transitions.size(); ++i) {
    const AnimationClip* target = m_targets[i];
    // The target is tested first so that a transition to an unknown state does not use up its
    // trigger.
    if (target != nullptr && Holds(m_transitions[i])) {
      Enter(*target, m_transitions[i].duration);
      return;
    }
  }
}

bool Animator::FireEvents(float from, float to) {
  const std::uint64_t entry = m_entries;
  for (const AnimationClip::Event& event : Clip()->events) {
    // An event at time 0 fires only on a fresh start; later steps leave out `from`, which the step
    // before already covered.
    const bool reached = m_fresh ? event.time >= from : event.time > from;
    if (reached && event.time <= to) {
      gameObject().SendMessage(event.name, event.arg);
      // The handler may have changed the state or switched the animator off, so the rest of this
      // clip's events are dropped.
      if (entry != m_entries || !isActiveAndEnabled()) {
        return false;
      }
    }
  }
  m_fresh = false;
  return true;
}

void Animator::Advance(float deltaTime) {
  if (Clip() == nullptr) {
    return;
  }
  TakeTransition();
  m_transitionLeft = std::max(0.0f, m_transitionLeft - deltaTime);
  Run(deltaTime);
}

void Animator::Run(float deltaTime) {
  const AnimationClip& clip = *Clip();
  const float before = m_time;
  m_time += deltaTime;
  if (!clip.loop || clip.length <= 0) {
    // Time is capped at the clip's length, so a clip resting on its end fires nothing again. The
    // following state starts at 0, without the time left over.
    if (!FireEvents(before, std::min(m_time, clip.length)) || m_time < clip.length) {
      return;
    }
    if (const AnimationClip* next = FindClip(clip.next)) {
      Enter(*next, 0);
    }
    return;
  }
  // A loop fires its events once per run it passes, however long the frame.
  float runStart = std::floor(before / clip.length) * clip.length;
  // With length 1, a step from 0.75 to 2.25 fires the events in three passes: after 0.75 up to 1,
  // then 0 to 1, then 0 to 0.25.
  float from = before - runStart;
  while (true) {
    const float to = std::min(m_time - runStart, clip.length);
    if (!FireEvents(from, to) || m_time - runStart < clip.length) {
      return;
    }
    runStart += clip.length;
    from = 0;
    m_fresh = true;
  }
}

void Animator::DumpState(nlohmann::json& out) const {
  out["state"] = currentState();
}

}  // namespace platform
