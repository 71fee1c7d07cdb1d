#include "tests/server/MasterFixture.h"

#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <charconv>
#include <fstream>
#include <stdexcept>

#include "engine/assets/PackedContent.h"
#include "engine/reflect/Encoding.h"

namespace Testing {
namespace {

namespace fs = std::filesystem;

template <class Number>
std::optional<Number> Parse(const std::string& text) {
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

Engine::Value Convert(const YAML::Node& node) {
    switch (node.Type()) {
        case YAML::NodeType::Sequence: {
            Engine::Value list = Engine::Value::Array();
            for (const YAML::Node& item : node) {
                list.Push(Convert(item));
            }
            return list;
        }
        case YAML::NodeType::Map: {
            Engine::Value map = Engine::Value::Map();
            for (const auto& entry : node) {
                map.Append(entry.first.as<std::string>(), Convert(entry.second));
            }
            return map;
        }
        case YAML::NodeType::Scalar: {
            const std::string text = node.Scalar();
            if (node.Tag() == "!") {  // quoted
                return text;
            }
            if (text == "true" || text == "false") {
                return text == "true";
            }
            if (const auto integer = Parse<int64_t>(text)) {
                return *integer;
            }
            if (const auto real = Parse<double>(text)) {
                return *real;
            }
            return text;
        }
        default: return {};
    }
}

}  // namespace

fs::path ProjectDirectory() {
    for (fs::path folder = fs::read_symlink("/proc/self/exe").parent_path(); !folder.empty();
         folder = folder.parent_path()) {
        if (fs::is_directory(folder / "content" / "master")) {
            return folder;
        }
        if (folder == folder.parent_path()) {
            break;
        }
    }
    throw std::runtime_error("no content/master above the test program");
}

Engine::Value ReadMasterTables() {
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(ProjectDirectory() / "content" / "master")) {
        if (entry.path().extension() == ".yaml") {
            files.push_back(entry.path());
        }
    }
    std::ranges::sort(files);
    Engine::Value tables = Engine::Value::Map();
    for (const fs::path& file : files) {
        const Engine::Value content = Convert(YAML::LoadFile(file.string()));
        for (size_t i = 0; i < content.Size(); ++i) {
            const std::string& name = content.Keys()[i];
            Engine::Value* rows = tables.Find(name);
            if (!rows) {
                rows = &tables.Append(name, Engine::Value::Array());
            }
            for (const Engine::Value& row : content.At(i).Items()) {
                rows->Push(row);
            }
        }
    }
    return tables;
}

void WriteMasterFile(const fs::path& contentDir, const Engine::Value& tables) {
    fs::create_directories(contentDir);
    std::ofstream(contentDir / Engine::PackedContent::kMasterFile, std::ios::binary)
        << Engine::EncodeMessagePack(tables);
}

}  // namespace Testing
