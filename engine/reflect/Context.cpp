/*
 * Supplies the default behaviour of the contexts: object and asset lookups fail while reading, and
 * writing names an object as nil and an asset by its own name.
 */
#include "engine/reflect/Context.h"

#include "engine/assets/Asset.h"
#include "engine/base/Log.h"

namespace Engine {

void ReadContext::Fail(const Value& where, std::string_view message) {
    // Counted here and not in `Report`, so that an override of `Report` leaves the count intact.
    ++m_FailureCount;
    std::string prefix(place.className);
    if (!place.fieldName.empty()) {
        prefix.append(".").append(place.fieldName);
    }
    // Class `Lamp` and field `glow` give `Lamp.glow: message`; with neither set, the message goes
    // out bare.
    Report(where, prefix.empty() ? std::string(message) : prefix.append(": ").append(message));
}

void ReadContext::Report(const Value&, const std::string& message) {
    Log::Error(message);
}

Referable* ReadContext::FindObject(const Value& reference, const ObjectFilter&) {
    Fail(reference, "an object cannot be referred to here");
    return nullptr;
}

std::shared_ptr<Asset> ReadContext::FindAsset(const Value& name, const std::type_info&) {
    Fail(name, "an asset cannot be referred to here");
    return nullptr;
}

Value WriteContext::NameObject(Referable&) {
    return nullptr;
}

Value WriteContext::NameAsset(const Asset& asset) {
    return asset.Name();
}

}  // namespace Engine
