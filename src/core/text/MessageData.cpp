/*
 * Registers the text table's types and indexes the rows by key on first use. The index is then
 * kept, so later changes to the rows do not reach it.
 */
#include "src/core/text/MessageData.h"

#include "src/core/base/Debug.h"

namespace Korvex {

REGISTER(DataClassBase)
REGISTER(MessageData)
REGISTER(MessageData::Data)

const MessageData::Map& MessageData::map() {
    if (m_map) return *m_map;
    m_map.emplace();
    for (const Data& row : m_list) {
        if (m_map->emplace(row.key, Value{row.title, row.description}).second) continue;
        Debug::LogError("The text table repeats the key " + row.key);
        break;
    }
    return *m_map;
}

}  // namespace Korvex
