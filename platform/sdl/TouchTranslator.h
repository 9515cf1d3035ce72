#pragma once

#include <SDL.h>

#include "platform/Input.h"
#include "platform/sdl/ScreenMapping.h"

namespace platform {

// Turns the pointer of a window (the left mouse button, or the first finger on a touch screen)
// into the engine's touches at scene points, the same touches the headless runner queues: a press,
// drags with their movement, a release, and a click when the pointer went up near where it went
// down. Mouse events that SDL makes up from fingers are ignored, so a finger counts once.
class TouchTranslator {
 public:
  // How far (scene units) a press may travel and still count as a click.
  static constexpr float kClickTravel = 24;

  explicit TouchTranslator(Input& input) : m_input(input) {}

  // Handles a pointer event, given the mapping of the window's own coordinates; false for any other
  // event.
  bool Handle(const SDL_Event& event, const ScreenMapping& window);

 private:
  void Down(Vec2 scene);
  void Move(Vec2 scene);
  void Up(Vec2 scene);

  Input& m_input;
  bool m_down = false;
  bool m_finger = false;  // the press came from a finger, not the mouse
  SDL_FingerID m_fingerId = 0;
  Vec2 m_last;
  float m_travel = 0;
};

}  // namespace platform
