/*
 * Queues requests to load and unload scenes and carries them out in one batch when
 * `CarryOutRequests` is called. A load finds its inert content by name, among the defined scenes
 * first and in the source second, clones the roots under a new scene id and records that id with
 * the name. The queries read this record, so a request shows in them only once it has been carried
 * out. The source functions sit outside the resettable state, which is how they outlast a reset.
 */
#include "engine/scene/Scenes.h"

#include <algorithm>
#include <map>

#include "engine/base/Log.h"
#include "engine/base/Reset.h"
#include "engine/scene/Cloner.h"
#include "engine/scene/ObjectStore.h"

namespace Engine::Scenes {
namespace {

enum class Verb { Load, LoadAdditive, Unload };

struct Request {
    Verb verb;
    std::string name;
};

struct LoadedScene {
    int id;
    std::string name;
};

struct State {
    std::vector<Request> requests;
    std::vector<LoadedScene> loaded;
    std::map<std::string, Ref<SceneObject>> defined;
    Callback<std::string(const std::string&)> redirect;
    Event<const std::string&> loadedEvent;
    // Raised before use, so the first scene loaded gets 2. No loaded scene ever has 0, which
    // `IdOf` returns for "none".
    int lastId = 1;
};

Resettable<State> g_State;
Ref<SceneObject> (*g_Source)(const std::string&) = nullptr;
bool (*g_SourceLists)(const std::string&) = nullptr;

Ref<SceneObject> FindContent(const std::string& name) {
    const auto defined = g_State->defined.find(name);
    if (defined != g_State->defined.end()) {
        return defined->second;
    }
    return g_Source ? g_Source(name) : nullptr;
}

/// The id of the latest loaded scene of this name, or 0.
int IdOf(std::string_view name) {
    // Searched from the back: if one scene was loaded twice, as 2 and then 3, this gives 3.
    const auto found = std::ranges::find(g_State->loaded.rbegin(), g_State->loaded.rend(), name, &LoadedScene::name);
    return found == g_State->loaded.rend() ? 0 : found->id;
}

void LoadNow(const std::string& requestedName, bool isAdditive) {
    // The redirected name is the one recorded. If "a" is redirected to "b", `IsLoaded("b")` holds
    // afterwards and `IsLoaded("a")` does not; `Unload` does not redirect either.
    const std::string name = g_State->redirect ? g_State->redirect(requestedName) : requestedName;
    // Looked up before anything is destroyed, so that an unknown name leaves the loaded scenes as
    // they are.
    const Ref<SceneObject> content = FindContent(name);
    if (!content) {
        Log::Error("there is no scene named '" + name + "'");
        return;
    }
    if (!isAdditive) {
        ObjectStore::DestroyNow(ObjectStore::RootsOfScene(0));
        g_State->loaded.clear();
    }
    const int id = ++g_State->lastId;
    const int activeId = isAdditive ? ObjectStore::ActiveSceneId() : id;
    g_State->loaded.push_back({id, name});

    Cloner cloner;
    // New roots join the active scene, so the new id is active just while the roots are copied. An
    // additive load then puts the former id back before any hook runs, and roots made by those
    // hooks join the former scene.
    ObjectStore::SetActiveSceneId(id);
    for (const Ref<SceneObject>& root : content->Children()) {
        cloner.CopyTree(*root, nullptr);
    }
    ObjectStore::SetActiveSceneId(activeId);
    cloner.CopyFields();
    cloner.Activate();
    g_State->loadedEvent.Raise(name);
}

void UnloadNow(const std::string& name) {
    const int id = IdOf(name);
    if (id == 0) {
        return;
    }
    ObjectStore::DestroyNow(ObjectStore::RootsOfScene(id));
    std::erase_if(g_State->loaded, [id](const LoadedScene& scene) { return scene.id == id; });
    // With 2 and 3 loaded and 2 active, unloading 2 makes 3 active. When no scene is left the old
    // id stays, and `ActiveName` finds no match and returns an empty name.
    if (ObjectStore::ActiveSceneId() == id && !g_State->loaded.empty()) {
        ObjectStore::SetActiveSceneId(g_State->loaded.back().id);
    }
}

}  // namespace

void Load(std::string name) {
    g_State->requests.push_back({Verb::Load, std::move(name)});
}

void LoadAdditive(std::string name) {
    g_State->requests.push_back({Verb::LoadAdditive, std::move(name)});
}

void Unload(std::string name) {
    g_State->requests.push_back({Verb::Unload, std::move(name)});
}

bool Exists(const std::string& name) {
    // A defined scene needs no question to the source. Without a `lists` function the source has
    // to produce the scene merely to show that it exists.
    if (g_SourceLists && !g_State->defined.contains(name)) {
        return g_SourceLists(name);
    }
    return static_cast<bool>(FindContent(name));
}

bool IsLoaded(std::string_view name) {
    return IdOf(name) != 0;
}

std::vector<std::string> LoadedNames() {
    std::vector<std::string> names;
    for (const LoadedScene& scene : g_State->loaded) {
        names.push_back(scene.name);
    }
    return names;
}

std::string ActiveName() {
    const auto found = std::ranges::find(g_State->loaded, ObjectStore::ActiveSceneId(), &LoadedScene::id);
    return found == g_State->loaded.end() ? "" : found->name;
}

void SetActive(std::string_view name) {
    if (const int id = IdOf(name)) {
        ObjectStore::SetActiveSceneId(id);
    }
}

std::vector<Ref<SceneObject>> Roots(std::string_view name) {
    const int id = IdOf(name);
    return id != 0 ? ObjectStore::RootsOfScene(id) : std::vector<Ref<SceneObject>>();
}

std::vector<Ref<SceneObject>> Roots() {
    return {ObjectStore::Roots().begin(), ObjectStore::Roots().end()};
}

Event<const std::string&>& Loaded() {
    return g_State->loadedEvent;
}

void SetSource(Ref<SceneObject> (*source)(const std::string& name), bool (*lists)(const std::string& name)) {
    g_Source = source;
    g_SourceLists = lists;
}

void Define(const std::string& name, Ref<SceneObject> inertRoots) {
    g_State->defined[name] = inertRoots;
}

void SetRedirect(Callback<std::string(const std::string& name)> redirect) {
    g_State->redirect = std::move(redirect);
}

void CarryOutRequests() {
    // The queue is emptied before the loop. A request made by a hook during a load goes into the
    // new queue and waits for the next call, and the list being walked never changes.
    for (const Request& request : std::exchange(g_State->requests, {})) {
        Guarded([&] {
            if (request.verb == Verb::Unload) {
                UnloadNow(request.name);
            } else {
                LoadNow(request.name, request.verb == Verb::LoadAdditive);
            }
        });
    }
}

}  // namespace Engine::Scenes
