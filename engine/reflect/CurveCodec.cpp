/*
 * Stores a curve as a list of rows of four floats, and leaves the list itself to `WriteValue` and
 * `ReadValue`.
 */
#include "engine/reflect/CurveCodec.h"

namespace Engine {

using StoredKeys = std::vector<std::array<float, 4>>;

Value Codec<Curve>::Write(const Curve& curve, WriteContext& context) {
    StoredKeys keys;
    for (const CurveKey& key : curve.Keys()) keys.push_back({key.time, key.value, key.inTangent, key.outTangent});
    return WriteValue(keys, context);
}

void Codec<Curve>::Read(const Value& value, Curve& curve, ReadContext& context) {
    StoredKeys keys;
    ReadValue(value, keys, context);
    // Starts from an empty curve, so that keys held before the read do not mix with those added
    // below.
    curve = Curve();
    for (const auto& [time, level, slopeIn, slopeOut] : keys) curve.AddKey({time, level, slopeIn, slopeOut});
}

}  // namespace Engine
