#pragma once

#include "demo/media/picture/look.h"
#include "demo/media/picture/sketch.h"

namespace demo {

// Someone who listens: breathes, sways, looks about and blinks. The sketch's origin is the middle
// of the picture's bottom edge, and the picture is 720 units high.
void DrawPerson(const Sketch& sketch, const Look& look, double time_s);

}  // namespace demo
