/*
 * Follows one pointer at a time, mouse or finger, and queues its touches in scene coordinates.
 * Handle filters the SDL events and passes accepted ones to Down, Move and Up, which share the
 * last point and the distance travelled. While m_down is set, presses from other pointers are
 * dropped, and m_finger and m_fingerId decide whose movement and release count.
 */
#include "platform/sdl/TouchTranslator.h"

namespace platform {
namespace {

Vec2 MousePoint(int x, int y, const ScreenMapping& window) {
  return window.ToScene({static_cast<float>(x), static_cast<float>(y)});
}

// SDL gives finger positions as fractions of the window, so they are scaled to its size before
// mapping.
Vec2 FingerPoint(const SDL_TouchFingerEvent& finger, const ScreenMapping& window) {
  return window.ToScene({finger.x * static_cast<float>(window.pixelWidth()),
                         finger.y * static_cast<float>(window.pixelHeight())});
}

}  // namespace

bool TouchTranslator::Handle(const SDL_Event& event, const ScreenMapping& window) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) {
        return true;
      }
      if (event.type == SDL_MOUSEBUTTONDOWN && !m_down) {
        m_finger = false;
        Down(MousePoint(event.button.x, event.button.y, window));
      } else if (event.type == SDL_MOUSEBUTTONUP && m_down && !m_finger) {
        Up(MousePoint(event.button.x, event.button.y, window));
      }
      return true;
    case SDL_MOUSEMOTION:
      if (event.motion.which != SDL_TOUCH_MOUSEID && m_down && !m_finger) {
        Move(MousePoint(event.motion.x, event.motion.y, window));
      }
      return true;
    case SDL_FINGERDOWN:
      if (!m_down) {
        m_finger = true;
        m_fingerId = event.tfinger.fingerId;
        Down(FingerPoint(event.tfinger, window));
      }
      return true;
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      if (m_down && m_finger && event.tfinger.fingerId == m_fingerId) {
        const Vec2 point = FingerPoint(event.tfinger, window);
        event.type == SDL_FINGERUP ? Up(point) : Move(point);
      }
      return true;
    default:
      return false;
  }
}

void TouchTranslator::Down(Vec2 scene) {
  m_down = true;
  m_last = scene;
  m_travel = 0;
  m_input.Queue({Input::TouchKind::Press, scene, {}});
}

void TouchTranslator::Move(Vec2 scene) {
  const Vec2 delta = scene - m_last;
  if (delta == Vec2{}) {
    return;
  }
  m_last = scene;
  // Adds up the path, not the distance from the start: 15 units out and 15 back make 30, which is
  // over kClickTravel and gives no click.
  m_travel += delta.Length();
  m_input.Queue({Input::TouchKind::Drag, scene, delta});
}

void TouchTranslator::Up(Vec2 scene) {
  // A release at a new point first queues the missing drag and counts it towards the travel tested
  // below.
  Move(scene);
  m_down = false;
  m_input.Queue({Input::TouchKind::Release, scene, {}});
  if (m_travel <= kClickTravel) {
    m_input.Queue({Input::TouchKind::Click, scene, {}});
  }
}

}  // namespace platform
