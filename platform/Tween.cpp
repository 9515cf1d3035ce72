/*
 * Moves a property of an object by easing between two values as time advances. Begin picks or adds
 * the tween for the property, takes the present value as the start and calls Play, which resets
 * the clock. Advance then spends the delay, turns elapsed time into a number of runs and hands
 * Apply a factor, which is eased and written to the transform or the widget.
 */
#include "platform/Tween.h"

#include <algorithm>
#include <cmath>

#include "platform/DebugLog.h"
#include "platform/GameObject.h"
#include "platform/Widget.h"

namespace platform {
namespace {

float Lerp(float a, float b, float t) {
  return a + (b - a) * t;
}

}  // namespace

// A tween that is reused keeps its delay, easing, style and onFinished; only from, to and duration
// are replaced.
Tween& Tween::Begin(GameObject& object, Property property, float duration, Value to) {
  Tween* tween = nullptr;
  for (std::size_t i = 0; i < object.componentCount() && tween == nullptr; ++i) {
    auto* each = dynamic_cast<Tween*>(&object.component(i));
    if (each != nullptr && each->m_property == property) {
      tween = each;
    }
  }
  if (tween == nullptr) {
    tween = &object.AddComponent<Tween>(property);
  }
  tween->from = tween->Current();
  tween->to = to;
  tween->duration = duration;
  tween->Play();
  return *tween;
}

void Tween::Play() {
  m_playing = true;
  m_delayLeft = delay;
  m_elapsed = 0;
}

Widget* Tween::TargetWidget() const {
  Widget* widget = gameObject().GetComponent<Widget>();
  if (widget == nullptr) {
    DebugLog::Error("Tween on '" + gameObject().Path() + "' needs a widget on its object");
  }
  return widget;
}

Tween::Value Tween::Current() const {
  switch (m_property) {
    case Property::Position:
      return transform().localPosition();
    case Property::Scale:
      return transform().localScale();
    default:
      break;
  }
  const Widget* widget = TargetWidget();
  if (widget == nullptr) {
    return {};
  }
  switch (m_property) {
    case Property::Height:
      return widget->height;
    case Property::Alpha:
      return widget->alpha();
    default:
      return widget->color;
  }
}

float Tween::Ease(Easing easing, float t) {
  switch (easing) {
    case Easing::EaseIn:
      return t * t;
    case Easing::EaseOut:
      return 1 - (1 - t) * (1 - t);
    case Easing::EaseInOut:
      // The two halves meet at 0.5: t 0.25 gives 0.125 and t 0.75 gives 0.875.
      return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
    case Easing::Linear:
      break;
  }
  return t;
}

void Tween::Apply(float factor) {
  const float t = Ease(easing, factor);
  const Vec3 vec{Lerp(from.x, to.x, t), Lerp(from.y, to.y, t), Lerp(from.z, to.z, t)};
  if (m_property == Property::Position) {
    transform().SetLocalPosition(vec);
    return;
  }
  if (m_property == Property::Scale) {
    transform().SetLocalScale(vec);
    return;
  }
  Widget* widget = TargetWidget();
  if (widget == nullptr) {
    return;
  }
  switch (m_property) {
    case Property::Height:
      widget->height = vec.x;
      break;
    case Property::Alpha:
      widget->SetAlpha(vec.x);
      break;
    default:
      widget->color = {vec.x, vec.y, vec.z, Lerp(from.w, to.w, t)};
      break;
  }
}

void Tween::Advance(float deltaTime) {
  if (!m_playing) {
    return;
  }
  if (m_delayLeft > 0) {
    m_delayLeft -= deltaTime;
    if (m_delayLeft > 0) {
      return;
    }
    // Time beyond the delay counts towards the run: 0.1 left and a step of 0.25 leave 0.15 to
    // play.
    deltaTime = -m_delayLeft;
  }
  m_elapsed += deltaTime;
  // A duration of zero or less counts as one full run, which avoids the division and ends a Once
  // tween on its first step after the delay.
  const float runs = duration > 0 ? m_elapsed / duration : 1;
  if (style == Style::Once) {
    Apply(std::min(runs, 1.0f));
    if (runs >= 1) {
      // Cleared before the callback, so that a Play made inside it is not undone.
      m_playing = false;
      if (onFinished) {
        const std::function<void()> finished = onFinished;  // it may start this tween again
        finished();
      }
    }
    return;
  }
  const float phase = runs - std::floor(runs);
  // Odd runs go back: at 1.25 runs the phase is 0.25 and the factor 0.75.
  const bool backwards = style == Style::PingPong && static_cast<long>(std::floor(runs)) % 2 == 1;
  Apply(backwards ? 1 - phase : phase);
}

}  // namespace platform
