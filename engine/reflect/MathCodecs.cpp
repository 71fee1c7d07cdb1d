/*
 * Reads and writes bounds as a pair of vectors, and curves as a map of key rows and a wrap name.
 * Curve rows are checked before the target is touched, and problems go to the context's `Fail`.
 */
#include <algorithm>

#include "engine/math/Bounds.h"
#include "engine/math/Curve.h"
#include "engine/reflect/Codec.h"

namespace Engine {
namespace {

// Indexed by the number of a `Curve::Wrap` in both directions, so the order must match that
// enumeration.
constexpr std::string_view kWrapNames[] = {"Clamp", "Loop", "PingPong"};

}  // namespace

Value Codec<Bounds>::Write(const Bounds& bounds, WriteContext& context) {
    return Value::Array({WriteValue(bounds.center, context), WriteValue(bounds.Size(), context)});
}

void Codec<Bounds>::Read(const Value& value, Bounds& bounds, ReadContext& context) {
    std::array<Vector3, 2> parts;
    ReadValue(value, parts, context);
    bounds = {parts[0], parts[1]};
}

Value Codec<Curve>::Write(const Curve& curve, WriteContext&) {
    Value keys = Value::Array();
    for (const CurveKey& key : curve.Keys()) {
        keys.Push(Value::Array({key.time, key.value, key.inTangent, key.outTangent}));
    }
    return Value::Map({{"keys", keys}, {"wrap", kWrapNames[static_cast<size_t>(curve.GetWrap())]}});
}

void Codec<Curve>::Read(const Value& value, Curve& curve, ReadContext& context) {
    std::vector<std::vector<float>> rows;
    // A value that is no map is taken as the bare list of keys.
    ReadValue(value.IsMap() ? value["keys"] : value, rows, context);
    std::vector<CurveKey> keys;
    for (const std::vector<float>& row : rows) {
        // The size is tested first, so that `row[0]` and `row[1]` exist. Times must rise strictly,
        // so a repeated time is refused, and `curve` is left as it was.
        if (row.size() < 2 || row.size() > 4 || !Math::IsFinite(row[0]) ||
            (!keys.empty() && row[0] <= keys.back().time)) {
            context.Fail(value, "a curve's keys are [time, value] with up to two tangents, in order of time");
            return;
        }
        keys.push_back({row[0], row[1]});
    }
    Curve straight(keys);
    // Must come before the stored tangents are applied, or it would replace them. Rows without
    // tangents keep the slopes computed here.
    straight.MakeLinear();
    keys = straight.Keys();
    for (size_t i = 0; i < keys.size(); ++i) {
        if (rows[i].size() > 2) {
            keys[i].inTangent = rows[i][2];
            // In a row of three, `back()` is element 2 again, so one tangent serves both sides; in
            // a row of four it is element 3.
            keys[i].outTangent = rows[i].back();
        }
    }
    curve = Curve(std::move(keys));

    if (const Value* wrap = value.Find("wrap")) {
        const auto name = std::ranges::find(kWrapNames, wrap->Text());
        if (name == std::end(kWrapNames)) {
            // The new keys are already in place at this point and stay, even though the wrap name
            // is refused.
            context.Fail(*wrap, "a curve wraps as Clamp, Loop or PingPong");
            return;
        }
        curve.SetWrap(static_cast<Curve::Wrap>(name - kWrapNames));
    }
}

}  // namespace Engine
