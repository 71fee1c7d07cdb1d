/*
 * Times DecodeMessagePack on a made-up template tree. The tree is built and encoded once before
 * the loop, so neither cost is in the result.
 */
#include <benchmark/benchmark.h>

#include "engine/reflect/Encoding.h"
#include "engine/reflect/Value.h"

namespace Engine {
namespace {

/// A template's tree as bundles hold it: objects of named fields, with names, numbers, lists of them and a line of
/// Japanese text here and there.
Value MakeTemplate(int objects) {
    Value tree = Value::Array();
    for (int i = 0; i < objects; ++i) {
        Value object = Value::Map();
        object.Set("m_Name", Value("Object" + std::to_string(i)));
        object.Set("m_Tag", Value("Untagged"));
        object.Set("m_Layer", Value(i % 8));
        object.Set("m_IsActive", Value(true));
        Value position = Value::Array();
        for (const float coordinate : {0.5f * i, 1.25f, -3.0f}) position.Push(Value(coordinate));
        // A child is filled before it is moved into its parent; afterwards the local variable no
        // longer stands for what the tree holds.
        object.Set("m_LocalPosition", std::move(position));
        Value component = Value::Map();
        component.Set("$class", Value("Engine.Label"));
        component.Set("m_Text", Value("ストライク！ 三振です"));
        component.Set("m_FontSize", Value(28));
        component.Set("m_OnClickHandlerName", Value("OnClickStartButton"));
        Value components = Value::Array();
        components.Push(std::move(component));
        object.Set("m_Components", std::move(components));
        tree.Push(std::move(object));
    }
    return tree;
}

void DecodeTemplate(benchmark::State& state) {
    const std::string bytes = EncodeMessagePack(MakeTemplate(static_cast<int>(state.range(0))));
    for (auto _ : state) {
        benchmark::DoNotOptimize(DecodeMessagePack(bytes));
    }
    // Iterations times the encoded size lets the library report bytes per second, which stays
    // comparable when the number of objects changes.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(bytes.size()));
}
// The argument arrives as state.range(0), so the tree has 1000 objects.
BENCHMARK(DecodeTemplate)->Arg(1000);

}  // namespace
}  // namespace Engine
