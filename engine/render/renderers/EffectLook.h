#pragma once

#include "engine/reflect/Enum.h"

namespace Engine {

class Material;

/// Built-in pictures for effects, so that simple ones need no assets. `Beam` is soft across V only, for trails.
NAMED_ENUM(EffectLook, int, Plain, Glow, Disc, Ring, Star, Beam)

/// The shared material that shows a look, in the colour of the vertices.
const Material& EffectMaterial(EffectLook look, bool additive);

}  // namespace Engine
