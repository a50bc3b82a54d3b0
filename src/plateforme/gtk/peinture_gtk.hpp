#pragma once

namespace orv::plateforme {

// On a software OpenGL renderer, asks the web view to paint in memory rather
// than through OpenGL (unless the environment already decides). Called once,
// after the display is open and before the first web view exists: the web
// view's processes take the choice from the environment they start with.
void choisir_peinture();

}  // namespace orv::plateforme
