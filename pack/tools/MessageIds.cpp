// korvex-message-ids OUTPUT_DIR TABLE.yaml...: writes MessageId.h and MessageId.cpp from the keys of the text tables.
// It is apart from korvex-pack because the game, which korvex-pack links, cannot be compiled without its output.

#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <span>
#include <sstream>

#include "src/core/text/MessageIdFwd.h"

namespace {

using KeysById = std::map<int32_t, std::string>;

/// Rows keyed by a number, or by any other text that is no identifier, get no member.
bool IsIdentifier(const std::string& key) {
    // The empty test must come first, as key[0] is read next. The casts keep bytes above 127 from
    // reaching the ctype calls as negative values. So "ok_1" passes, while "12" and "a-b" do not.
    return !key.empty() && !std::isdigit(static_cast<unsigned char>(key[0])) &&
           std::ranges::all_of(key, [](unsigned char c) { return std::isalnum(c) || c == '_'; });
}

void ReadKeys(const std::string& file, KeysById& keys) {
    for (const auto& row : YAML::LoadFile(file)) {
        const auto key = row.first.as<std::string>();
        if (!IsIdentifier(key)) continue;
        // emplace leaves an existing entry alone and returns it, so a key repeated in several
        // tables passes, while a different key with the same hash stops the run instead of being
        // dropped silently.
        const auto entry = keys.emplace(static_cast<int32_t>(Korvex::MessageIdOf(key)), key).first;
        if (entry->second != key) throw std::runtime_error(key + " has the same hash as " + entry->second);
    }
}

std::string Header(const KeysById& keys) {
    std::ostringstream out;
    out << "// Generated from content/text.\n#pragma once\n\n#include \"src/core/text/MessageIdFwd.h\"\n\n"
        << "enum class Korvex::MessageId : int32_t {\n";
    // The map runs in ascending signed id, so the text does not depend on the order of the tables.
    for (const auto& [id, key] : keys) out << "    " << key << " = " << id << ",\n";
    out << "};\n";
    return out.str();
}

std::string Source(const KeysById& keys) {
    std::ostringstream out;
    out << "// Generated from content/text.\n#include \"src/core/text/MessageIdFwd.h\"\n\n"
        << "std::string Korvex::MessageKey(MessageId id) {\n    const char* key = nullptr;\n"
        << "    switch (static_cast<int32_t>(id)) {\n";
    // IsIdentifier let through only letters, digits and underscores, so the key needs no escaping
    // inside the quotes.
    for (const auto& [id, key] : keys) out << "        case " << id << ": key = \"" << key << "\"; break;\n";
    out << "        default: return std::to_string(static_cast<int32_t>(id));\n    }\n    return key;\n}\n";
    return out.str();
}

void WriteIfChanged(const std::filesystem::path& path, const std::string& text) {
    // A file that does not exist reads as empty text, which differs from the generated text, so it
    // gets written. An unchanged file keeps its timestamp, which spares its dependents a rebuild.
    std::ostringstream old;
    old << std::ifstream(path).rdbuf();
    if (old.str() == text) return;
    std::filesystem::create_directories(path.parent_path());
    // The flush comes before the test so that a failure of the buffered write shows here. The
    // message omits the path because main puts it in front.
    if (!(std::ofstream(path) << text << std::flush)) throw std::runtime_error("cannot be written");
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2 || std::string_view(argv[1]) == "--help") {
        std::cout << "usage: korvex-message-ids OUTPUT_DIR TABLE.yaml...\n";
        return argc < 2 ? 1 : 0;
    }
    std::string current;
    try {
        KeysById keys;
        // The assignment inside the argument runs before the call, so the handler below can name
        // the file being worked on.
        for (const char* file : std::span(argv + 2, argv + argc)) ReadKeys(current = file, keys);
        WriteIfChanged(current = std::string(argv[1]) + "/MessageId.h", Header(keys));
        WriteIfChanged(current = std::string(argv[1]) + "/MessageId.cpp", Source(keys));
    } catch (const std::exception& error) {
        std::cerr << current << ": error: " << error.what() << '\n';
        return 1;
    }
}
