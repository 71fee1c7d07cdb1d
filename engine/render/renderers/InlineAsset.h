#pragma once

#include <exception>
#include <memory>

#include "engine/reflect/Codec.h"

namespace Engine {

/// Reads an asset's name, or a map of fields as a nameless asset of its own.
template <class T>
void ReadNamedOrInline(const Value& value, std::shared_ptr<T>& asset, ReadContext& context) {
    if (!value.IsMap()) {
        ReadValue(value, asset, context);
        return;
    }
    asset = std::make_shared<T>();
    asset->Reflect().Read(value, context);
    try {
        asset->OnLoaded();
    } catch (const std::exception& fault) {
        asset = nullptr;
        context.Fail(value, fault.what());
    }
}

template <class T>
Value WriteNamedOrInline(const std::shared_ptr<T>& asset, WriteContext& context) {
    return asset && asset->Name().empty() ? asset->Reflect().Write(context) : WriteValue(asset, context);
}

}  // namespace Engine
