/*
 * Turns unreadable, damaged or wrongly shaped table files into std::runtime_error naming the file,
 * so that callers handle one kind of failure.
 */
#include "server/TableFile.h"

#include <stdexcept>

#include "engine/reflect/Encoding.h"
#include "engine/storage/Files.h"

namespace Korvex::Server {

// Call it once reading is done, as faults only gather until then. Three faults give the first
// one's message and "(3 faults in all)".
void TableReader::Check(const std::filesystem::path& file) const {
    if (!m_Faults.empty()) {
        throw std::runtime_error(file.string() + ": " + m_Faults.front() + " (" + std::to_string(m_Faults.size()) +
                                 " faults in all)");
    }
}

Engine::Value ReadTableMap(const std::filesystem::path& file) {
    const std::optional<std::string> bytes = Engine::Files::ReadText(file);
    if (!bytes) {
        throw std::runtime_error("cannot read the tables " + file.string());
    }
    Engine::Value tables;
    try {
        tables = Engine::DecodeMessagePack(*bytes);
    } catch (const Engine::DecodeError& error) {
        throw std::runtime_error(file.string() + " is damaged: " + error.what());
    }
    if (!tables.IsMap()) {
        throw std::runtime_error(file.string() + " does not hold a map of tables");
    }
    return tables;
}

}  // namespace Korvex::Server
