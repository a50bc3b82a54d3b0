#pragma once

namespace orv::plateforme {

// On a software OpenGL renderer, asks the web view to paint in memory and GTK
// to draw the window without OpenGL (unless the environment already decides).
// Called once, after the display is open and before the window and the first
// web view exist: both read the choice from the environment when they start.
void choisir_peinture();

}  // namespace orv::plateforme
