#pragma once

#include <map>
#include <vector>

#include "src/game/registry/GenericPool.h"
#include "src/game/registry/Placement.h"
#include "src/game/registry/SceneObjectTemplate.h"

namespace Korvex {

/// What SceneObjectPooling does, with keys as numbers.
class SceneObjectPoolingBase {
public:
    /// Destroys the stored objects and forgets every pool. Objects that are handed out stay.
    void Dispose();

protected:
    Ref<SceneObject> Take(int key, SceneObjectSource* record, const Placement& placement);
    void PutBack(int key, Ref<SceneObject> object);

private:
    std::map<int, GenericPool<Ref<SceneObject>>> m_InstanceTable;
};

/// A pool of copies for each key of the enumeration `T`. Every caller gets an object of its own.
template <class T, class U = SceneObjectTemplate<T>>
class SceneObjectPooling final : public SceneObjectPoolingBase {
public:
    /// The list is the owner's and must outlive the pool.
    explicit SceneObjectPooling(std::vector<U>& templates) : m_Templates(templates) {}

    /// An active object, the one saved last or a new copy. Nothing while the key has no usable template.
    Ref<SceneObject> Get(T type, const Placement& placement = {}) {
        return Take(static_cast<int>(type), FindTemplateRecord(m_Templates, type), placement);
    }
    /// Deactivates the object where it is, or destroys it when the pool is full. Throws std::out_of_range for a key
    /// that has not been taken since the last `Dispose`.
    void Save(T type, Ref<SceneObject> object) { PutBack(static_cast<int>(type), object); }

private:
    std::vector<U>& m_Templates;
};

}  // namespace Korvex
