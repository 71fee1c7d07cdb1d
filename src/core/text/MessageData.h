#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "src/core/text/DataClassBase.h"

namespace Korvex {

/// The text table, packed from content/text.
class MessageData final : public DataClassBase {
public:
    struct Data {
        std::string key;
        std::string title;
        /// The text proper.
        std::string description;

        REFLECT_RECORD(Data, void, key, title, description)
    };

    struct Value {
        std::string title;
        std::string description;
    };
    using Map = std::map<std::string, Value, std::less<>>;

    std::vector<Data>& list() { return m_list; }
    /// Built from the rows on first use. A repeated key is an error, and the rows from there on are left out.
    const Map& map();

private:
    std::vector<Data> m_list;
    std::optional<Map> m_map;

    REFLECT(MessageData, DataClassBase, m_list)
};

}  // namespace Korvex
