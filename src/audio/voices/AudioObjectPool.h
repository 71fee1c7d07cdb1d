#pragma once

#include <algorithm>
#include <array>

#include "src/audio/voices/AudioObject.h"
#include "src/core/base/SingletonComponent.h"

namespace Korvex {

/// The voices, made once so that a match creates no objects to play a sound. When they run out, further ones are made
/// and destroyed on demand.
class AudioObjectPool final : public SingletonComponent<AudioObjectPool> {
public:
    static constexpr int STACK_MAX = 15;

    /// Null without a pool.
    static Ref<AudioObject> Borrow();
    static void Release(Ref<AudioObject> voice);
    static void StopAll();

    /// Visits every voice, in use or not.
    void Foreach(const Callback<void(Ref<AudioObject>)>& visit) const;
    int CachedObjectCount() const { return current_index; }

private:
    void Initialize() override { CreateStack(); }
    void CreateStack();
    Ref<AudioObject> CreateObject(int managedId);
    Ref<AudioObject> Borrow_Imm();
    void Release_Imm(Ref<AudioObject> voice);
    void SetCursorTail() { current_index = STACK_MAX - 1; }
    void UpCursor() { current_index = std::min(current_index + 1, STACK_MAX - 1); }
    void DownCursor() { current_index = std::max(current_index - 1, 0); }

    /// Slots 1 to `current_index` hold the free voices; slot 0 is never handed out.
    std::array<Ref<AudioObject>, STACK_MAX> audio_object_stack;
    int current_index = 0;

    REFLECT(AudioObjectPool, Component)
};

}  // namespace Korvex
