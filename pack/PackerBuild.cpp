// Building sources into assets and templates, running the generators and the checks.
#include <algorithm>

#include "pack/PackerSession.h"

namespace Pack::Detail {

// Turns sources into live engine objects, runs the generators and applies the checks to what was
// built. File kinds are decoded from their bytes; templates and other assets are filled from their
// YAML definitions through reflection. Reading fields may lead back into Build for a source that
// is referred to, so the result is kept in the source and handed out again. On the way m_ByAsset
// and m_ByRoot record which source an object came from, which NameAsset and the writing of packs
// rely on. RunChecks looks only at what a build has left in the source, so it has to come after
// Build.
AssetPtr Packer::Build(Source& source) {
    // A source met again during its own build gets whatever `built` holds by then: the half-filled
    // asset if it was set before its fields, otherwise null. Returning here keeps a circle of
    // references from recursing without end.
    if (source.built || source.isBuilding) {
        return source.built;
    }
    source.isBuilding = true;
    if (source.className == Engine::PackFormat::kTemplateClass || source.className == "Scene") {
        BuildTemplate(source);
    } else if (source.className == Engine::PackFormat::kTextureClass) {
        source.built = Engine::Texture::FromEncoded(source.bytes);
    } else if (source.className == Engine::PackFormat::kAudioClipClass && !source.bytes.empty()) {
        // Only a clip that has bytes is decoded here. One without any goes on to the last branch
        // and is filled from its definition like other reflected assets.
        source.built = Engine::AudioClip::FromWav(source.bytes);
    } else if (source.className == Engine::PackFormat::kTextClass) {
        auto text = std::make_shared<Engine::TextAsset>();
        text->text.assign(source.bytes.begin(), source.bytes.end());
        source.built = text;
    } else {
        std::string ambiguity;
        const Engine::ClassInfo* type = FindClassNamed(source.className, &ambiguity);
        // FindClassNamed leaves `ambiguity` empty when nothing fits, so the message can tell an
        // unknown class from a short name that several namespaces share. On either fault `built`
        // stays null.
        if (!type || !type->createShared || !type->IsA(Engine::Asset::StaticClass())) {
            Diagnostics::Error(source.origin,
                               ambiguity.empty() ? "no asset class '" + source.className + "'" : ambiguity);
        } else {
            // The definition may have used the short name. WriteCollection copies className into
            // the pack's index, so the registered name replaces it: `Item` found as `Game::Item`
            // is written as `Game::Item`.
            source.className = std::string(type->name);
            const std::shared_ptr<Engine::Asset> asset = std::dynamic_pointer_cast<Engine::Asset>(type->createShared());
            asset->SetName(std::string(Names::FileName(source.path)));
            source.built = asset;  // before its fields, so that references may run in a circle
            // Must also come before the fields: another asset in the circle may be written while
            // this one is still being read, and NameAsset gives null for an asset that is not in
            // the map.
            m_ByAsset[asset.get()] = &source;
            ContentReader reader(*this, source, nullptr);
            asset->Reflect().Read(source.definition, reader);
            // Written as read, for the game to run the same `OnLoaded`, which here only tells whether it fits.
            AssetNamer namer(*this);
            source.written = asset->Reflect().Write(namer);
            try {
                asset->OnLoaded();
            } catch (const std::exception& fault) {
                Diagnostics::Error(source.origin, std::string(type->name) + ": " + fault.what());
            }
        }
    }
    // Names and registers the results of the branches that did not do so themselves. For a
    // reflected asset it repeats what was done before its fields were read.
    if (source.built) {
        source.built->SetName(std::string(Names::FileName(source.path)));
        m_ByAsset[source.built.get()] = &source;
    }
    source.isBuilding = false;
    return source.built;
}

// Applies one map to an object and recurses into its "/Name" children. Components are only created
// here: their values are queued in `fields` and the text after the class name goes into `labels`,
// for BuildTemplate to read later. A nil map leaves the object as it was created.
void Packer::MakeObject(const Value& map, Engine::SceneObject& object, Source& source,
                        std::vector<std::tuple<Engine::Component*, Value, Engine::SceneObject*>>& fields,
                        std::map<const Engine::Component*, std::string>& labels, bool isScene) {
    if (!map.IsMap() && !map.IsNil()) {
        Diagnostics::Error(map, "an object is a map");
        return;
    }
    ContentReader reader(*this, source, &object);
    // The object's own keys first, so that its children inherit its layer wherever the key stands.
    std::vector<size_t> order;
    // Two passes over the keys, each keeping the written order: `/Icon`, `layer`, `pos` are taken
    // as `layer`, `pos`, `/Icon`, that is 1, 2, 0.
    for (const bool isChild : {false, true}) {
        for (size_t i = 0; i < map.Size(); ++i) {
            if (map.Keys()[i].starts_with('/') == isChild) {
                order.push_back(i);
            }
        }
    }
    for (const size_t i : order) {
        const std::string& key = map.Keys()[i];
        const Value& value = map.At(i);
        if (key.starts_with('/')) {
            const Engine::Ref<Engine::SceneObject> child = Engine::SceneObject::Create(key.substr(1), &object);
            // Copied before the recursion, so that a `layer` key of the child's own still
            // overrides it.
            child->SetLayer(object.Layer());
            // Only the top level of a scene is limited to "/" keys, so the flag is false from here
            // down.
            MakeObject(value, *child, source, fields, labels, false);
        } else if (isScene) {
            Diagnostics::Error(value, "a scene holds only its root objects, as \"/Name\" keys");
        } else if (key == "pos" || key == "scale") {
            Engine::Vector3 vector = key == "scale" ? Engine::Vector3::One : Engine::Vector3::Zero;
            Engine::ReadValue(value, vector, reader);
            key == "pos" ? object.SetLocalPosition(vector) : object.SetLocalScale(vector);
        } else if (key == "rot") {
            Engine::Quaternion rotation;
            // A bare number is a turn about z alone: `rot: 90` becomes Euler(0, 0, 90).
            if (value.IsNumber()) {
                rotation = Engine::Quaternion::Euler(0, 0, static_cast<float>(*value.ToDouble()));
            } else {
                Engine::ReadValue(value, rotation, reader);
            }
            object.SetLocalRotation(rotation);
        } else if (key == "layer") {
            int layer = 0;
            Engine::ReadValue(value, layer, reader);
            object.SetLayer(layer);
        } else if (key == "tag") {
            object.SetTag(value.ToText());
        } else if (key == "active") {
            bool active = true;
            Engine::ReadValue(value, active, reader);
            object.SetActive(active);
        } else if (!key.empty() && std::isupper(static_cast<unsigned char>(key[0]))) {
            // A component key is `Class` or `Class label`, split at the first space: `Button big
            // red` is the class `Button` with the label `big red`. Without a space, substr takes
            // the whole key.
            const size_t space = key.find(' ');
            const std::string className = key.substr(0, space);
            std::string ambiguity;
            const Engine::ClassInfo* type = FindClassNamed(className, &ambiguity);
            if (!type || !type->IsA(Engine::Component::StaticClass())) {
                Diagnostics::Error(value,
                                   ambiguity.empty() ? "unknown component class '" + className + "'" : ambiguity);
                continue;
            }
            const Engine::Ref<Engine::Component> component = object.AddComponent(*type);
            if (!component) {
                Diagnostics::Error(value, "the component class '" + className + "' cannot be created");
                continue;
            }
            if (space != std::string::npos) {
                labels[component.Get()] = key.substr(space + 1);
            }
            // A component written without a value gets an empty map, so that RunChecks still goes
            // over it and finds its required fields not set.
            fields.emplace_back(component.Get(), value.IsNil() ? Value::Map() : value, &object);
        } else {
            Diagnostics::Error(value, "unknown key '" + key +
                                          "': objects take pos, rot, scale, layer, tag, active, "
                                          "components and \"/\" children");
        }
    }
}

// Works in two steps, the whole tree first and the fields of its components after, so that a field
// can refer to an object or component that stands later in the file. `built` and m_ByRoot are set
// before both, so a reference back to this template finds it already there.
void Packer::BuildTemplate(Source& source) {
    const bool isScene = source.className == "Scene";
    source.root = Engine::SceneObject::CreateInert(std::string(Names::FileName(source.path)));
    source.built = std::make_shared<Engine::TemplateAsset>(source.root);
    m_ByRoot[source.root.Get()] = &source;
    std::vector<std::tuple<Engine::Component*, Value, Engine::SceneObject*>> fields;
    std::map<const Engine::Component*, std::string> labels;
    MakeObject(source.definition, *source.root, source, fields, labels, isScene);
    for (const auto& [component, values, object] : fields) {
        // Kept as written, because the live component cannot tell a field that content set from
        // one that still has its default.
        source.components.emplace_back(component, values);
        // One reader for each component, since it carries the object that holds the component. The
        // labels are shared by the whole tree.
        ContentReader reader(*this, source, object);
        reader.labels = &labels;
        component->Reflect().Read(values, reader);
    }
}

// A built-in asset goes by its full path, a bundle asset by its bundle's file and the last part of
// its path. An asset that no source is registered for gives null.
Value Packer::NameAsset(const Engine::Asset& asset) const {
    const auto found = m_ByAsset.find(&asset);
    if (found == m_ByAsset.end()) {
        return nullptr;
    }
    const Source& source = *found->second;
    return source.isBuiltIn ? Value(source.path)
                            : Value(Engine::PackFormat::BundleReference(Names::BundleFile(source.bundle),
                                                                        Names::FileName(source.path)));
}

// Empties the generated folder first, so that files which a generator no longer writes do not
// linger. When only some generators are chosen, the others' earlier files go as well.
void Packer::RunGenerators() {
    const fs::path root = m_Options.output / ".generated";
    std::error_code ignored;
    fs::remove_all(root, ignored);
    for (const Generator::Registered& generator : Generator::All()) {
        if (!m_Options.generators.empty() &&
            std::ranges::find(m_Options.generators, generator.name) == m_Options.generators.end()) {
            continue;
        }
        Output output(generator.name, m_Options.project, *m_Expander);
        // Files are written only after `generate` has returned, so a generator that throws leaves
        // none of its own behind, and the next one still runs.
        try {
            generator.generate(output);
        } catch (const std::exception& fault) {
            Diagnostics::FileError("generator " + generator.name, fault.what());
            continue;
        }
        for (const auto& [path, bytes] : output.Files()) {
            if (const std::error_code error = Engine::Files::WriteAtomically(
                    root / path, bytes, Engine::Files::Access::Everyone, Engine::Files::Flush::Later)) {
                Diagnostics::FileError((root / path).string(), "cannot be written: " + error.message());
            }
        }
    }
}

/// Whether content set a field, under any of the names that it may go by.
namespace {

// Looks at the keys alone, so a field written with its default value counts as set.
bool SetsField(const Value& definition, Engine::Reflected& object, const std::string& field) {
    const Engine::FieldRef found = object.Reflect().FindField(field);
    return found && std::ranges::any_of(definition.Keys(), [&](const std::string& key) {
               return found.info->Matches(key, Engine::Style::Content);
           });
}

}  // namespace

void Packer::RunChecks(Source& source) {
    const auto check = [&](Engine::Reflected& object, const Value& definition) {
        const uint32_t origin = definition.Origin() ? definition.Origin() : source.origin;
        CheckContext context(source.path, origin);
        Pack::RunChecks(object, context);
        for (const RequiredFields::Registered& required : RequiredFields::All()) {
            const Engine::ClassInfo* type = FindClassNamed(required.className);
            if (!type) {
                context.Error("a check requires fields of an unknown class '" + required.className + "'");
                continue;
            }
            // A rule for a base class also holds for the classes derived from it.
            if (!object.GetClass().IsA(*type)) {
                continue;
            }
            for (const std::string& field : required.fields) {
                // A field that the class lacks is a fault of the check, not of the content.
                // Reporting it keeps a renamed field from silently losing its rule.
                if (!object.Reflect().FindField(field)) {
                    context.Error("a check requires '" + field + "', which " + required.className + " does not have");
                } else if (!SetsField(definition, object, field)) {
                    context.Error(std::string(object.GetClass().name) + ": required field '" + field + "' is not set");
                }
            }
        }
    };
    if (source.root) {
        for (const auto& [component, definition] : source.components) {
            check(*component, definition);
        }
    } else if (source.built && source.definition.IsMap()) {
        // Reached by assets that have fields. A source read from a file's bytes has no definition
        // map and is passed over.
        check(*source.built, source.definition);
    }
}

}  // namespace Pack::Detail
