/*
 * Starting the component runs a routine that logs its object's name, then awaits the overridable
 * step keeping that object across scenes.
 */
#include "src/platform/resources/BaseLoader.h"

namespace Korvex {

REGISTER(BaseLoader)

void BaseLoader::OnStarted() {
    StartRoutine(Begin());
}

Routine BaseLoader::Begin() {
    Engine::Log::Error(Format("BaseLoader starts on {0}", Object().Name()));
    co_await Initialize();
}

Routine BaseLoader::Initialize() {
    Object().KeepAcrossScenes();
    co_return;
}

}  // namespace Korvex
