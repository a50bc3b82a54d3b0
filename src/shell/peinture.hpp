#pragma once
#include <string_view>

namespace orv::shell {

// Whether the display's OpenGL renderer (its GL_RENDERER string) is a software
// one: a driverless machine, a virtual machine or a remote desktop. There the
// web view's painting through OpenGL is the processor emulating a graphics card,
// and its caches live in ordinary memory: painting straight into memory costs
// the processor less and keeps a window at rest hundreds of megabytes smaller.
bool rendu_logiciel(std::string_view moteur_gl);

}  // namespace orv::shell
