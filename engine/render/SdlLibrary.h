#pragma once

#include <SDL_stdinc.h>

/// SDL and its image library are loaded when the engine first calls one of their functions, not when a program
/// starts: a run with no display never loads them.
namespace Engine::SdlLibrary {

/// Whether SDL has been loaded.
bool IsLoaded();

/// Put in place as SDL loads, before it hands out any memory: `get` and `set` are its own functions that read and
/// replace its allocator. Defined with the pictures that need it.
void InstallMemoryFunctions(void (*get)(SDL_malloc_func*, SDL_calloc_func*, SDL_realloc_func*, SDL_free_func*),
                            int (*set)(SDL_malloc_func, SDL_calloc_func, SDL_realloc_func, SDL_free_func));

}  // namespace Engine::SdlLibrary
