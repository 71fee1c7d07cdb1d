/*
 * Defines the SDL functions that the engine calls, under their own names, as forwarders to the
 * real ones. A call goes to Real, which on first use opens the library through Video or Image,
 * finds the function by name and keeps its address for later calls. Video puts the memory
 * functions in place before a forwarded call can reach SDL. A library or function that cannot be
 * found throws std::runtime_error out of the call that needed it. Neither library is ever closed,
 * so the kept addresses stay valid.
 */
#include "engine/render/SdlLibrary.h"

#include <SDL.h>
#include <SDL_image.h>
#include <dlfcn.h>

#include <atomic>
#include <mutex>
#include <stdexcept>
#include <string>

// The functions of SDL and its image library that the engine calls, each handing the call on to the library, which
// is loaded at the first of them. Linked, the two libraries and the fifty under them (the window systems, the sound
// servers, the picture codecs) would load into every program at its start, also into a run with no display, which
// never calls one; and the dynamic loader spends more on them than on all the others together.

namespace Engine::SdlLibrary {
namespace {

enum class Library { Video, Image };

constexpr const char* kVideoFile = "libSDL2-2.0.so.0";
constexpr const char* kImageFile = "libSDL2_image-2.0.so.0";

std::atomic<bool> g_IsVideoLoaded{false};

// dlerror gives the reason of the latest failure and forgets it once read, so call this right
// after the failing step. With no reason to give, the message is `what` alone.
[[noreturn]] void Fail(const std::string& what) {
    const char* why = ::dlerror();
    throw std::runtime_error(what + (why != nullptr ? std::string(": ") + why : std::string()));
}

void* Open(const char* file) {
    // RTLD_NOW resolves every undefined symbol at once, so a broken installation fails here and
    // not in the middle of a later call. RTLD_LOCAL keeps the library's names out of the global
    // scope, where they would meet the forwarders of the same names below.
    void* library = ::dlopen(file, RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) {
        Fail(std::string("cannot load ") + file);
    }
    return library;
}

// Gives SDL's handle, loading it on the first call; other threads that come meanwhile wait for the
// static. If the loading throws, the static stays unset and the next call starts over.
void* Video() {
    // Before SDL hands out any memory: its allocator is wrapped as it loads.
    static void* const s_Library = [] {
        void* library = Open(kVideoFile);
        // Found with dlsym and not through Real, which would call Video again while its static is
        // still being initialised.
        const auto get =
            reinterpret_cast<decltype(&SDL_GetMemoryFunctions)>(::dlsym(library, "SDL_GetMemoryFunctions"));
        const auto set =
            reinterpret_cast<decltype(&SDL_SetMemoryFunctions)>(::dlsym(library, "SDL_SetMemoryFunctions"));
        if (get == nullptr || set == nullptr) {
            Fail(std::string(kVideoFile) + " has no memory functions");
        }
        InstallMemoryFunctions(get, set);
        // Set last, so that IsLoaded is true only once the allocator is in place. It is atomic
        // because IsLoaded reads it without entering Video.
        g_IsVideoLoaded = true;
        return library;
    }();
    return s_Library;
}

void* Image() {
    static void* const s_Library = [] {
        // Otherwise dlopen would bring SDL in as a dependency, with its allocator not yet
        // replaced.
        Video();  // the image library allocates through SDL
        return Open(kImageFile);
    }();
    return s_Library;
}

/// The library's own function, found once.
template <auto Declared>
decltype(Declared) Real(Library library, const char* name) {
    // Each SDL function is a template argument of its own and so has its own static; `library` and
    // `name` count only until it is set. A throw leaves it unset, to be tried again.
    static const auto s_Found = [&] {
        // A search by handle covers the library and its dependencies, not the program, so it finds
        // SDL's function and not the forwarder that asks for it.
        void* const function = ::dlsym(library == Library::Video ? Video() : Image(), name);
        if (function == nullptr) {
            Fail(std::string(library == Library::Video ? kVideoFile : kImageFile) + " has no function " + name);
        }
        return reinterpret_cast<decltype(Declared)>(function);
    }();
    return s_Found;
}

}  // namespace

bool IsLoaded() {
    return g_IsVideoLoaded;
}

}  // namespace Engine::SdlLibrary

using Engine::SdlLibrary::Library;
using Engine::SdlLibrary::Real;

// A library that is not loaded yet has no subsystem running: it is not loaded to say so.
Uint32 SDL_WasInit(Uint32 flags) {
    // While another thread is still in Video this answers 0 at once and does not wait for it.
    return Engine::SdlLibrary::IsLoaded() ? Real<&SDL_WasInit>(Library::Video, "SDL_WasInit")(flags) : 0;
}

// These definitions take C linkage from SDL's headers. A signature that differs would declare an
// overload instead, and taking the function's address would be ambiguous. The string must match
// the name too: only dlsym checks it, on the first call.
SDL_Surface* SDL_ConvertSurfaceFormat(SDL_Surface* src, Uint32 pixel_format, Uint32 flags) {
    return Real<&SDL_ConvertSurfaceFormat>(Library::Video, "SDL_ConvertSurfaceFormat")(src, pixel_format, flags);
}

SDL_Surface* SDL_CreateRGBSurfaceWithFormat(Uint32 flags, int width, int height, int depth, Uint32 format) {
    return Real<&SDL_CreateRGBSurfaceWithFormat>(Library::Video, "SDL_CreateRGBSurfaceWithFormat")(flags, width, height,
                                                                                                   depth, format);
}

SDL_Window* SDL_CreateWindow(const char* title, int x, int y, int w, int h, Uint32 flags) {
    return Real<&SDL_CreateWindow>(Library::Video, "SDL_CreateWindow")(title, x, y, w, h, flags);
}

void SDL_DestroyWindow(SDL_Window* window) {
    Real<&SDL_DestroyWindow>(Library::Video, "SDL_DestroyWindow")(window);
}

void SDL_DisableScreenSaver() {
    Real<&SDL_DisableScreenSaver>(Library::Video, "SDL_DisableScreenSaver")();
}

void SDL_EnableScreenSaver() {
    Real<&SDL_EnableScreenSaver>(Library::Video, "SDL_EnableScreenSaver")();
}

void SDL_FreeSurface(SDL_Surface* surface) {
    Real<&SDL_FreeSurface>(Library::Video, "SDL_FreeSurface")(surface);
}

SDL_GLContext SDL_GL_CreateContext(SDL_Window* window) {
    return Real<&SDL_GL_CreateContext>(Library::Video, "SDL_GL_CreateContext")(window);
}

void SDL_GL_DeleteContext(SDL_GLContext context) {
    Real<&SDL_GL_DeleteContext>(Library::Video, "SDL_GL_DeleteContext")(context);
}

void SDL_GL_GetDrawableSize(SDL_Window* window, int* w, int* h) {
    Real<&SDL_GL_GetDrawableSize>(Library::Video, "SDL_GL_GetDrawableSize")(window, w, h);
}

int SDL_GL_SetAttribute(SDL_GLattr attr, int value) {
    return Real<&SDL_GL_SetAttribute>(Library::Video, "SDL_GL_SetAttribute")(attr, value);
}

int SDL_GL_SetSwapInterval(int interval) {
    return Real<&SDL_GL_SetSwapInterval>(Library::Video, "SDL_GL_SetSwapInterval")(interval);
}

void SDL_GL_SwapWindow(SDL_Window* window) {
    Real<&SDL_GL_SwapWindow>(Library::Video, "SDL_GL_SwapWindow")(window);
}

// The text belongs to the caller, who gives it back with SDL_free and not with the C library's
// free.
char* SDL_GetClipboardText() {
    return Real<&SDL_GetClipboardText>(Library::Video, "SDL_GetClipboardText")();
}

const char* SDL_GetCurrentVideoDriver() {
    return Real<&SDL_GetCurrentVideoDriver>(Library::Video, "SDL_GetCurrentVideoDriver")();
}

int SDL_GetDisplayUsableBounds(int displayIndex, SDL_Rect* rect) {
    return Real<&SDL_GetDisplayUsableBounds>(Library::Video, "SDL_GetDisplayUsableBounds")(displayIndex, rect);
}

// Tells of failures within the libraries, the image library's included. A library that cannot be
// loaded is reported by the exception from Real and leaves no text here.
const char* SDL_GetError() {
    return Real<&SDL_GetError>(Library::Video, "SDL_GetError")();
}

const char* SDL_GetHint(const char* name) {
    return Real<&SDL_GetHint>(Library::Video, "SDL_GetHint")(name);
}

// Not for use inside InstallMemoryFunctions, which runs within Video: Real would enter Video again
// before it has finished. The pointers passed to it serve there instead.
void SDL_GetMemoryFunctions(SDL_malloc_func* malloc_func, SDL_calloc_func* calloc_func, SDL_realloc_func* realloc_func,
                            SDL_free_func* free_func) {
    Real<&SDL_GetMemoryFunctions>(Library::Video, "SDL_GetMemoryFunctions")(malloc_func, calloc_func, realloc_func,
                                                                            free_func);
}

SDL_TouchDeviceType SDL_GetTouchDeviceType(SDL_TouchID touchID) {
    return Real<&SDL_GetTouchDeviceType>(Library::Video, "SDL_GetTouchDeviceType")(touchID);
}

Uint32 SDL_GetWindowFlags(SDL_Window* window) {
    return Real<&SDL_GetWindowFlags>(Library::Video, "SDL_GetWindowFlags")(window);
}

void SDL_GetWindowSize(SDL_Window* window, int* w, int* h) {
    Real<&SDL_GetWindowSize>(Library::Video, "SDL_GetWindowSize")(window, w, h);
}

int SDL_InitSubSystem(Uint32 flags) {
    return Real<&SDL_InitSubSystem>(Library::Video, "SDL_InitSubSystem")(flags);
}

Uint32 SDL_GetTicks() {
    return Real<&SDL_GetTicks>(Library::Video, "SDL_GetTicks")();
}

SDL_bool SDL_IsTextInputActive() {
    return Real<&SDL_IsTextInputActive>(Library::Video, "SDL_IsTextInputActive")();
}

int SDL_OpenURL(const char* url) {
    return Real<&SDL_OpenURL>(Library::Video, "SDL_OpenURL")(url);
}

int SDL_PollEvent(SDL_Event* event) {
    return Real<&SDL_PollEvent>(Library::Video, "SDL_PollEvent")(event);
}

// Stops subsystems but leaves the library loaded, so IsLoaded stays true.
void SDL_QuitSubSystem(Uint32 flags) {
    Real<&SDL_QuitSubSystem>(Library::Video, "SDL_QuitSubSystem")(flags);
}

// The stream reads `mem` in place, so the bytes must outlive it.
SDL_RWops* SDL_RWFromConstMem(const void* mem, int size) {
    return Real<&SDL_RWFromConstMem>(Library::Video, "SDL_RWFromConstMem")(mem, size);
}

SDL_RWops* SDL_RWFromMem(void* mem, int size) {
    return Real<&SDL_RWFromMem>(Library::Video, "SDL_RWFromMem")(mem, size);
}

int SDL_RWclose(SDL_RWops* context) {
    return Real<&SDL_RWclose>(Library::Video, "SDL_RWclose")(context);
}

Sint64 SDL_RWtell(SDL_RWops* context) {
    return Real<&SDL_RWtell>(Library::Video, "SDL_RWtell")(context);
}

SDL_bool SDL_ResetHint(const char* name) {
    return Real<&SDL_ResetHint>(Library::Video, "SDL_ResetHint")(name);
}

int SDL_SetClipboardText(const char* text) {
    return Real<&SDL_SetClipboardText>(Library::Video, "SDL_SetClipboardText")(text);
}

// Hints are kept inside SDL, so setting one loads the library even when nothing has been
// initialised.
SDL_bool SDL_SetHint(const char* name, const char* value) {
    return Real<&SDL_SetHint>(Library::Video, "SDL_SetHint")(name, value);
}

SDL_bool SDL_SetHintWithPriority(const char* name, const char* value, SDL_HintPriority priority) {
    return Real<&SDL_SetHintWithPriority>(Library::Video, "SDL_SetHintWithPriority")(name, value, priority);
}

int SDL_SetMemoryFunctions(SDL_malloc_func malloc_func, SDL_calloc_func calloc_func, SDL_realloc_func realloc_func,
                           SDL_free_func free_func) {
    return Real<&SDL_SetMemoryFunctions>(Library::Video, "SDL_SetMemoryFunctions")(malloc_func, calloc_func,
                                                                                   realloc_func, free_func);
}

void SDL_SetWindowMinimumSize(SDL_Window* window, int min_w, int min_h) {
    Real<&SDL_SetWindowMinimumSize>(Library::Video, "SDL_SetWindowMinimumSize")(window, min_w, min_h);
}

void SDL_StartTextInput() {
    Real<&SDL_StartTextInput>(Library::Video, "SDL_StartTextInput")();
}

void SDL_StopTextInput() {
    Real<&SDL_StopTextInput>(Library::Video, "SDL_StopTextInput")();
}

void SDL_free(void* mem) {
    Real<&SDL_free>(Library::Video, "SDL_free")(mem);
}

const SDL_version* IMG_Linked_Version() {
    return Real<&IMG_Linked_Version>(Library::Image, "IMG_Linked_Version")();
}

SDL_Surface* IMG_LoadJPG_RW(SDL_RWops* src) {
    return Real<&IMG_LoadJPG_RW>(Library::Image, "IMG_LoadJPG_RW")(src);
}

SDL_Surface* IMG_LoadPNG_RW(SDL_RWops* src) {
    return Real<&IMG_LoadPNG_RW>(Library::Image, "IMG_LoadPNG_RW")(src);
}

// Looked up on its own first call, so an installed image library without it fails only here, and
// PNG and JPG still load.
SDL_Surface* IMG_LoadSizedSVG_RW(SDL_RWops* src, int width, int height) {
    return Real<&IMG_LoadSizedSVG_RW>(Library::Image, "IMG_LoadSizedSVG_RW")(src, width, height);
}

// A nonzero `freedst` closes `dst`, which must then not be used again, not even by SDL_RWtell.
int IMG_SavePNG_RW(SDL_Surface* surface, SDL_RWops* dst, int freedst) {
    return Real<&IMG_SavePNG_RW>(Library::Image, "IMG_SavePNG_RW")(surface, dst, freedst);
}

int IMG_isJPG(SDL_RWops* src) {
    return Real<&IMG_isJPG>(Library::Image, "IMG_isJPG")(src);
}
