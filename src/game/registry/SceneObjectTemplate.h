#pragma once

#include <string>

#include "src/Prelude.h"

namespace Korvex {

/// Which UI panel the draw order of a key's objects follows. None is a key like the others.
NAMED_ENUM(DepthPriority, int, Low, Normal, High, Higher, None = 999)

/// Where one template comes from: a direct reference, or an asset of a bundle that is fetched on first use. It never
/// starts a load, so a bundle that is not held gives nothing until it is.
class SceneObjectSource {
public:
    Ref<SceneObject> Template();
    void LoadTemplate() { Template(); }
    /// Forgets the template. The names stay, so a bundle record fetches it again.
    void Dispose() { m_Template = nullptr; }

    /// True when both names are set.
    bool IsAssetBundle() const { return !m_assetBundleName.empty() && !m_assetName.empty(); }
    const std::string& assetBundleName() const { return m_assetBundleName; }
    const std::string& assetName() const { return m_assetName; }
    DepthPriority depthPriority() const { return m_depthPriority; }

protected:
    void Assign(Ref<SceneObject> direct, std::string assetBundleName, std::string assetName);

private:
    Ref<SceneObject> GetSceneObjectFromAssetBundle() const;

    Ref<SceneObject> m_Template;
    std::string m_assetBundleName;
    std::string m_assetName;
    DepthPriority m_depthPriority = DepthPriority::Low;

    REFLECT_RECORD(SceneObjectSource, void, m_Template, m_assetBundleName, m_assetName, m_depthPriority)
};

/// The template of one key of the enumeration `T`. Owners keep a reflected list of these for their registry and pool.
template <class T>
class SceneObjectTemplate : public SceneObjectSource {
public:
    T Type() const { return m_Type; }

    void SetTemplate(T type, Ref<SceneObject> source) {
        m_Type = type;
        Assign(source, {}, {});
    }
    void SetAssetBundle(T type, std::string assetBundleLabel, std::string assetName) {
        m_Type = type;
        Assign(nullptr, std::move(assetBundleLabel), std::move(assetName));
    }

private:
    T m_Type{};

    REFLECT_RECORD(SceneObjectTemplate, SceneObjectSource, m_Type)
};

REGISTER_TEMPLATE(SceneObjectTemplate)

/// What an owner's `EffectTemplate` is an alias of.
template <class T>
using EffectObjectTemplate = SceneObjectTemplate<T>;

/// The first record of the key, or null.
template <class T, class U>
U* FindTemplateRecord(std::vector<U>& records, T type) {
    for (U& record : records) {
        if (record.Type() == type) return &record;
    }
    return nullptr;
}

}  // namespace Korvex
