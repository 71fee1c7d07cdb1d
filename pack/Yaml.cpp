/*
 * Turns YAML text into `Value` trees stamped with file and line, and keeps finished results in a
 * cache folder under names hashed from their content. `LoadYaml` tries the cache first; on a miss
 * it parses through `ParseYaml` and stores the tree beside a flat list of its line numbers.
 * `ConvertCached` keeps raw bytes the same way. All of them share the folder and the set of used
 * entry names, so `SetYamlCache` has to come before the loads and `PruneYamlCache` after them.
 */
#include "pack/Yaml.h"

#include <yaml-cpp/yaml.h>

#include <charconv>
#include <set>

#include "engine/net/Crypto.h"
#include "engine/reflect/Encoding.h"
#include "engine/storage/Files.h"
#include "pack/Diagnostics.h"

namespace Pack {
namespace {

using Engine::Value;

Value Scalar(const YAML::Node& node) {
    const std::string& text = node.Scalar();
    // yaml-cpp tags an untagged plain scalar "?", so a quoted "12" or one with an explicit tag
    // stays a text.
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
    // `from_chars` takes a minus but no plus, hence the skipped first character. The whole text
    // must be consumed: "+5" gives 5, while "12px" stays a text.
    if (const auto [end, error] = std::from_chars(first + (text[0] == '+'), last, integer);
        error == std::errc() && end == last) {
        return integer;
    }
    // The decimal attempt stops at the x, so "0x1F" arrives here and gives 31.
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        uint64_t hex = 0;
        if (const auto [end, error] = std::from_chars(first + 2, last, hex, 16); error == std::errc() && end == last) {
            return hex;
        }
    }
    double real = 0;
    // Requiring a point or an exponent keeps "inf", "nan" and integers too long for 64 bits as
    // texts; "1e3" gives 1000.0.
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
                // A key that is itself a list or map becomes the empty text, so two of them in one
                // map count as repeated.
                const std::string key = pair.first.IsScalar() ? pair.first.Scalar() : std::string();
                if (value.Find(key)) {
                    Diagnostics::Error(Diagnostics::Origin(file, pair.first.Mark().line + 1),
                                       "the key '" + key + "' is repeated");
                }
                // Marks count lines from 0, hence the + 1 below. The recursive call has already
                // stamped the value with its own line, which the key's line then replaces.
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

std::filesystem::path g_CacheFolder;
std::set<std::string> g_UsedEntries;

void CollectLines(const Value& value, Value& lines) {
    lines.Push(Diagnostics::LineOf(value.Origin()));
    for (const Value& item : value.Items()) {
        CollectLines(item, lines);
    }
}

// Must walk in the same order as `CollectLines`; `next` is one cursor shared by the whole
// recursion.
void RestoreLines(Value& value, const Value& lines, size_t& next, std::string_view file) {
    const int line = static_cast<int>(lines.At(next++).ToInt().value_or(0));
    value.SetOrigin(line > 0 ? Diagnostics::Origin(file, line) : 0);
    for (Value& item : value.Items()) {
        RestoreLines(item, lines, next, file);
    }
}

// The 16 bytes of the hash become 32 hex digits. An edited source gets a new name, which leaves
// its old entry for pruning.
std::string CacheName(std::string_view text, std::string_view file, std::string_view extension = ".msgpack") {
    std::string key(file);
    key.append("\n").append(text);
    std::string name;
    for (const uint8_t byte : Engine::Crypto::Md5(Engine::AsBytes(key))) {
        name += "0123456789abcdef"[byte >> 4];
        name += "0123456789abcdef"[byte & 15];
    }
    return name + std::string(extension);
}

}  // namespace

void SetYamlCache(std::filesystem::path folder) {
    g_CacheFolder = std::move(folder);
    g_UsedEntries.clear();
}

// Removes every file in the folder that no load has named, whoever put it there.
void PruneYamlCache() {
    std::error_code error;
    if (g_CacheFolder.empty() || !std::filesystem::exists(g_CacheFolder, error)) {
        return;
    }
    for (const auto& entry : std::filesystem::directory_iterator(g_CacheFolder, error)) {
        if (!g_UsedEntries.contains(entry.path().filename().string())) {
            std::filesystem::remove(entry.path(), error);
        }
    }
}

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
    if (g_CacheFolder.empty()) {
        return ParseYaml(*text, shownName);
    }
    const std::string name = CacheName(*text, shownName);
    // Noted before the look-up, so an entry written further down survives pruning too.
    g_UsedEntries.insert(name);
    const std::filesystem::path cached = g_CacheFolder / name;
    if (const std::optional<Engine::Bytes> bytes = Engine::Files::Read(cached)) {
        try {
            // The cache is the packer's own, and a synthesised clip holds millions of samples: allow as many
            // values as the entry has bytes, since each takes at least one.
            Value stored = Engine::DecodeMessagePack(Engine::AsText(*bytes), {.values = bytes->size()});
            // Taken, not copied: a clip's samples are millions of values.
            Value value = stored.Find("value") ? std::move(*stored.Find("value")) : Value();
            size_t next = 0;
            if (stored["lines"].Size() > 0) {
                RestoreLines(value, stored["lines"], next, shownName);
                // A different count means that the lines do not belong to this tree, so the source
                // is parsed again.
                if (next == stored["lines"].Size()) {
                    return value;
                }
            }
        } catch (const Engine::DecodeError&) {
            // A damaged cache entry is read again from the source.
        }
    }
    // A tree with errors is not stored; otherwise the next run would take it from the cache and
    // report nothing.
    const int errorsBefore = Diagnostics::ErrorCount();
    Value value = ParseYaml(*text, shownName);
    if (Diagnostics::ErrorCount() == errorsBefore) {
        Value lines = Value::Array();
        CollectLines(value, lines);
        const Value stored = Value::Map({{"value", value}, {"lines", lines}});
        (void)Engine::Files::WriteAtomically(cached, Engine::AsBytes(Engine::EncodeMessagePack(stored)));
    }
    return value;
}

// The name covers `kind` and `source` but not what `convert` does: a changed conversion needs a
// new `kind`, or old entries keep being returned.
Engine::Bytes ConvertCached(std::string_view kind, Engine::ByteView source,
                            const std::function<Engine::Bytes()>& convert) {
    if (g_CacheFolder.empty()) {
        return convert();
    }
    const std::string name = CacheName(Engine::AsText(source), kind, ".bin");
    g_UsedEntries.insert(name);
    const std::filesystem::path cached = g_CacheFolder / name;
    if (std::optional<Engine::Bytes> bytes = Engine::Files::Read(cached)) {
        return std::move(*bytes);
    }
    Engine::Bytes converted = convert();
    (void)Engine::Files::WriteAtomically(cached, converted);
    return converted;
}

}  // namespace Pack
