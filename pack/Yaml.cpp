#include "pack/Yaml.h"

#include <yaml-cpp/yaml.h>

#include <charconv>

#include "engine/storage/Files.h"
#include "pack/Diagnostics.h"

namespace Pack {
namespace {

using Engine::Value;

Value Scalar(const YAML::Node& node) {
    const std::string& text = node.Scalar();
    if (node.Tag() != "?") {
        return Value(text);  // quoted
    }
    if (text.empty() || text == "~" || text == "null" || text == "Null" || text == "NULL") {
        return nullptr;
    }
    if (text == "true" || text == "True" || text == "TRUE") {
        return true;
    }
    if (text == "false" || text == "False" || text == "FALSE") {
        return false;
    }
    const char* first = text.data();
    const char* last = text.data() + text.size();
    int64_t integer = 0;
    if (const auto [end, error] = std::from_chars(first + (text[0] == '+'), last, integer);
        error == std::errc() && end == last) {
        return integer;
    }
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        uint64_t hex = 0;
        if (const auto [end, error] = std::from_chars(first + 2, last, hex, 16); error == std::errc() && end == last) {
            return hex;
        }
    }
    double real = 0;
    if (const auto [end, error] = std::from_chars(first + (text[0] == '+'), last, real);
        error == std::errc() && end == last && text.find_first_of(".eE") != std::string::npos) {
        return real;
    }
    return Value(text);
}

Value Convert(const YAML::Node& node, std::string_view file) {
    Value value;
    switch (node.Type()) {
        case YAML::NodeType::Scalar: value = Scalar(node); break;
        case YAML::NodeType::Sequence:
            value = Value::Array();
            for (const YAML::Node& item : node) {
                value.Push(Convert(item, file));
            }
            break;
        case YAML::NodeType::Map:
            value = Value::Map();
            for (const auto& pair : node) {
                const std::string key = pair.first.IsScalar() ? pair.first.Scalar() : std::string();
                if (value.Find(key)) {
                    Diagnostics::Error(Diagnostics::Origin(file, pair.first.Mark().line + 1),
                                       "the key '" + key + "' is repeated");
                }
                value.Set(key, Convert(pair.second, file));
                // The key's line is where a mistake in the entry is easiest to find.
                value.Find(key)->SetOrigin(Diagnostics::Origin(file, pair.first.Mark().line + 1));
            }
            break;
        default: break;
    }
    if (value.Origin() == 0) {
        value.SetOrigin(Diagnostics::Origin(file, node.Mark().line + 1));
    }
    return value;
}

}  // namespace

Value ParseYaml(std::string_view text, std::string_view file) {
    try {
        return Convert(YAML::Load(std::string(text)), file);
    } catch (const YAML::Exception& fault) {
        Diagnostics::Error(Diagnostics::Origin(file, fault.mark.line + 1), fault.msg);
        return nullptr;
    }
}

Value LoadYaml(const std::filesystem::path& path, std::string_view shownName) {
    const std::optional<std::string> text = Engine::Files::ReadText(path);
    if (!text) {
        Diagnostics::FileError(shownName, "cannot be read");
        return nullptr;
    }
    return ParseYaml(*text, shownName);
}

}  // namespace Pack
