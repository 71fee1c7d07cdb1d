// Precompiled for every file. Only headers from outside the repository belong here.
#pragma once

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <cassert>
#include <charconv>
#include <chrono>
#include <cmath>
#include <concepts>
#include <condition_variable>
#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <exception>
#include <filesystem>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <limits>
#include <list>
#include <map>
#include <memory>
#include <mutex>
#include <numbers>
#include <numeric>
#include <optional>
#include <queue>
#include <ranges>
#include <set>
#include <source_location>
#include <span>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>
#include <tuple>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <variant>
#include <vector>

namespace PrecompiledHeader {

/// Never called. It instantiates, once, the templates that nearly every file would otherwise instantiate for itself.
inline void InstantiateCommonTemplates(std::string_view view, std::vector<std::string> texts, std::vector<int> ints,
                                       std::vector<float> floats, std::vector<uint8_t> bytes) {
    // The values computed here do not matter. Each expression is chosen for the string operation
    // it compiles: construction, joining, searching, slicing, comparison and assignment.
    std::string text(view);
    text = "a" + text + "b" + std::to_string(text.find(view)) + std::string("c") + text.substr(1);
    text += view;
    text = text == "d" || text == view || text < texts[0] ? text : texts.at(0);
    // The auto parameter gives the lambda a separate body for each argument type, so the four
    // calls below instantiate the same vector operations for strings, ints, floats and bytes.
    const auto exercise = [](auto& list) {
        auto copy = list;
        // Passing an lvalue here and an rvalue on the next line uses both overloads of push_back.
        list.push_back(copy.front());
        list.push_back(std::move(copy.back()));
        list.resize(list.size());
        // Three forms of assignment follow: from a copy, from a braced list and by move. Dropping
        // one would leave its code to be instantiated in the files that use it.
        list = copy;
        list = {copy[0]};
        copy = std::move(list);
        copy.clear();
    };
    exercise(texts);
    exercise(ints);
    exercise(floats);
    exercise(bytes);
}

}  // namespace PrecompiledHeader
