/*
 * Keeps idle voices on a stack whose top is current_index. Borrowing takes the top voice and
 * lowers the cursor; releasing raises it and stores the voice there, so voices may come back in
 * any order. Every voice is a child of the pool's object, whether stacked or made on demand.
 */
#include "src/audio/voices/AudioObjectPool.h"

namespace Korvex {

REGISTER(AudioObjectPool)

Ref<AudioObject> AudioObjectPool::Borrow() {
    return IsValid() ? I()->Borrow_Imm() : nullptr;
}

void AudioObjectPool::Release(Ref<AudioObject> voice) {
    if (IsValid()) {
        I()->Release_Imm(voice);
    }
}

void AudioObjectPool::StopAll() {
    if (IsValid()) {
        I()->Foreach([](Ref<AudioObject> voice) { voice->Stop(0); });
    }
}

void AudioObjectPool::Foreach(const Callback<void(Ref<AudioObject>)>& visit) const {
    // Walks the children rather than the stack, which does not track voices on loan.
    for (const Ref<AudioObject>& voice : Object().GetComponentsInChildren<AudioObject>(Inactive::Include)) {
        visit(voice);
    }
}

void AudioObjectPool::CreateStack() {
    for (int slot = 0; slot < STACK_MAX; ++slot) {
        audio_object_stack[slot] = CreateObject(slot + 1);
        audio_object_stack[slot]->Object().SetActive(false);
    }
    SetCursorTail();
}

Ref<AudioObject> AudioObjectPool::CreateObject(int managedId) {
    const Ref<SceneObject> object = SceneObject::Create("AudioObject", Object());
    const Ref<AudioObject> voice = object->AddComponent<AudioObject>();
    voice->Init(object->AddComponent<Engine::AudioPlayer>(), managedId);
    return voice;
}

Ref<AudioObject> AudioObjectPool::Borrow_Imm() {
    // With 15 slots, 14 voices can be out; the next is made with id -1, and Release_Imm destroys
    // it by that id.
    if (current_index < 1) {
        return CreateObject(-1);
    }
    const Ref<AudioObject> voice = audio_object_stack[current_index];
    DownCursor();
    voice->Object().SetActive(true);
    return voice;
}

void AudioObjectPool::Release_Imm(Ref<AudioObject> voice) {
    if (voice->ID() < 1) {
        Destroy(voice->Object());
        return;
    }
    UpCursor();
    audio_object_stack[current_index] = voice;
    voice->Object().SetActive(false);
}

}  // namespace Korvex
