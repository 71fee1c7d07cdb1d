#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/reflect/Codec.h"

namespace Korvex::Server {

/// Reads by the rules of content, so that a misspelt key is refused as well as a value of the wrong kind, and
/// remembers each fault, to refuse the whole file with it.
class TableReader final : public Engine::ReadContext {
public:
    TableReader() : ReadContext(Engine::Style::Content) {}

    /// Throws std::runtime_error naming `file`, the first fault and their count, if there was one.
    void Check(const std::filesystem::path& file) const;

private:
    void Report(const Engine::Value&, const std::string& message) override { m_Faults.push_back(message); }

    std::vector<std::string> m_Faults;
};

/// The map from table name to rows of a file that korvex-pack wrote. Throws std::runtime_error.
Engine::Value ReadTableMap(const std::filesystem::path& file);

/// The tables of such a file, read into their record. Throws std::runtime_error.
template <class Tables>
Tables ReadTables(const std::filesystem::path& file) {
    const Engine::Value map = ReadTableMap(file);
    Tables tables;
    TableReader reader;
    Engine::ReadValue(map, tables, reader);
    reader.Check(file);
    return tables;
}

}  // namespace Korvex::Server
