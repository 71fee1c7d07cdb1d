/*
 * Converts a model's value to MessagePack bytes and back; the header's template supplies the typed
 * reader and drops its model when unpacking returns false.
 */
#include "src/data/storage/SavePack.h"

#include "engine/base/Log.h"
#include "engine/reflect/Encoding.h"
#include "src/data/storage/QuietReadContext.h"

namespace Korvex {

REGISTER(SavePackBase)

void SavePackBase::Pack(const Engine::Value& model) {
    SaveData = Engine::ToBytes(Engine::EncodeMessagePack(model));
}

bool SavePackBase::Unpack(const Engine::Callback<void(const Engine::Value&, Engine::ReadContext&)>& read) const {
    // Stays in force when decoding succeeds but the value is no map or the reader counted
    // failures; a decode error replaces it.
    std::string damage = "it has the wrong shape";
    try {
        const Engine::Value value = Engine::DecodeMessagePack(Engine::AsText(SaveData));
        QuietReadContext context(Engine::Style::Wire);
        read(value, context);
        if (value.IsMap() && context.FailureCount() == 0) {
            return true;
        }
    } catch (const Engine::DecodeError& error) {
        damage = error.what();
    }
    Engine::Log::Warning("A part of the resume record is damaged: " + damage);
    return false;
}

}  // namespace Korvex
