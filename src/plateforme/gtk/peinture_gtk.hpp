#pragma once

namespace orv::plateforme {

// On a software OpenGL renderer, asks the web view to paint in memory and GTK
// to draw the window without OpenGL (unless the environment already decides),
// and tells whether the web view should draw without compositing: there every
// layer the compositor blends is the processor emulating a graphics card.
// Called once, after the display is open and before the window and the first
// web view exist: both read the choice from the environment when they start.
bool choisir_peinture();

}  // namespace orv::plateforme
