// The degrees-to-radians conversion, as the headings of the enemies and their
// bullets use it (y grows down the screen, so a heading of half pi points
// straight down); pi itself is the platform's. Every angle the game states in
// degrees goes through it: the double where a step is multiplied out in
// double, the nearest float where a heading is stored.
#pragma once

#include "platform/pi.h"

// Degrees to the double of the radian value.
constexpr double RadiansDouble(double degrees) {
  return degrees * PiDouble / 180.0;
}
// Degrees to the float nearest that value.
constexpr float Radians(double degrees) {
  return static_cast<float>(RadiansDouble(degrees));
}
