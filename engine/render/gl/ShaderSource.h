#pragma once

namespace Engine::Gl {

/// One source for all programs; a variant is chosen by defining names in front of it. Colours leave every program
/// with their alpha multiplied in, as textures enter it.
extern const char* const kVertexSource;
extern const char* const kFragmentSource;

}  // namespace Engine::Gl
