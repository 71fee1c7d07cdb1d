#pragma once

#include <memory>

#include "engine/base/Bytes.h"
#include "engine/reflect/Reflect.h"
#include "src/data/records/RecordsFwd.h"

namespace Korvex {

class InGameSettings;

/// A model inside the resume record, kept as the bytes of its wire form.
struct SavePackBase {
    Engine::Bytes SaveData;

    bool HasSaveData() const { return !SaveData.empty(); }

    REFLECT_RECORD(SavePackBase, void, SaveData)

protected:
    void Pack(const Engine::Value& model);
    /// False, with a warning, when the bytes are damaged.
    bool Unpack(const Engine::Callback<void(const Engine::Value&, Engine::ReadContext&)>& read) const;
};

template <class Model>
struct SavePack : SavePackBase {
    SavePack() = default;
    /// Packs the model at once.
    explicit SavePack(std::shared_ptr<Model> model) : D(std::move(model)) { Save(); }
    explicit SavePack(const Model& model) : SavePack(std::make_shared<Model>(model)) {}

    /// Leaves the bytes as they are when there is no model.
    void Save() {
        if (D) {
            Pack(Engine::ToValue(*D, Engine::Style::Wire));
        }
    }

    /// Null when there are no usable bytes.
    std::shared_ptr<Model> Load() {
        D = std::make_shared<Model>();
        if (!HasSaveData() || !Unpack([this](const Engine::Value& value, Engine::ReadContext& context) {
                Engine::ReadValue(value, *D, context);
            })) {
            D = nullptr;
        }
        return D;
    }

    /// In memory only.
    std::shared_ptr<Model> D;
};

using SaveInGameSettings = SavePack<InGameSettings>;
using SaveUserCharaDataModel = SavePack<UserCharaDataModel>;
using SaveApplyCharaComboModel = SavePack<ApplyCharaComboModel>;
using SaveTargetUserModel = SavePack<TargetUserModel>;
using SaveUserModel = SaveTargetUserModel;
using SaveQuestStageModel = SavePack<QuestStageModel>;
using SaveQuestPositionModel = SavePack<QuestPositionModel>;

}  // namespace Korvex
