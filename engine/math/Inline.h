#pragma once

/// Marks the small maths operations that must cost no call even in an unoptimised build.
#define ENGINE_INLINE [[gnu::always_inline]] inline
