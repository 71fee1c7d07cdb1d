#pragma once

/// For one-line accessors on hot paths: they cost no call even in an unoptimised build.
#define ENGINE_INLINE [[gnu::always_inline]] inline
