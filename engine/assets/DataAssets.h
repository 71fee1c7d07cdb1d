#pragma once

#include <string>

#include "engine/assets/Asset.h"
#include "engine/base/Bytes.h"
#include "engine/reflect/Value.h"

namespace Engine {

/// The content of a file (.txt, .json, .csv, .html, .bytes), unchanged.
class TextAsset final : public Asset {
public:
    const std::string& Text() const { return text; }
    ByteView Bytes() const { return AsBytes(text); }

    std::string text;

    REFLECT(TextAsset, Asset, text)
};

/// Free-form data, to be read with `FromValue`. The packer cannot check it: prefer a reflected `Asset` class.
class DataAsset final : public Asset {
public:
    Value data;

    REFLECT(DataAsset, Asset, data)
};

}  // namespace Engine
