// Feeds arbitrary bytes to every local record as the store holds it, and to the packed models of the resume record.
// Whatever the bytes, reading must end with a record or with none, never with a crash or a hang.

#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/base/Log.h"
#include "engine/storage/Directories.h"
#include "src/data/records/CardGrowthRecords.h"
#include "src/data/records/CardRecords.h"
#include "src/data/records/QuestRecords.h"
#include "src/data/records/UserRecords.h"
#include "src/data/storage/LocalDataManager.h"
#include "src/data/storage/SaveData.h"
#include "src/data/storage/SaveDataInGameBackup.h"

namespace {

using Korvex::SaveData;
using Key = SaveData::Key;

template <class Record>
void ReadStored(Key key, const std::string& text) {
    SaveData::SetString(key, text);
    if (const auto record = SaveData::FindData<Record>(key)) {
        SaveData::SetData(key, *record);  // what was read can be written again
    }
    SaveData::DeleteKey(key);
}

template <class Model>
void Unpack(const std::string& bytes) {
    Korvex::SavePack<Model> pack;
    pack.SaveData.assign(bytes.begin(), bytes.end());
    if (pack.Load()) {
        pack.Save();
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Engine::Log::SetPrinting(false);
    Engine::Directories::UseTemporary();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    ReadStored<Korvex::SaveDataInGameBackup>(Key::InGameBackup, input);
    ReadStored<Korvex::LocalDataManager::NewCharaData>(Key::NewUserChara, input);
    ReadStored<Korvex::SaveDataCardPack>(Key::CardPack, input);
    ReadStored<Korvex::SaveDataRegionLeague>(Key::RegionLeague, input);
    ReadStored<Korvex::LocalDataManager::SaveDataNewsVersion>(Key::NewsVersion, input);
    ReadStored<Korvex::SaveDataDugoutSort>(Key::DugoutSort, input);
    ReadStored<Korvex::CommonNewFlagData>(Key::CommonNewFlags, input);
    Unpack<Korvex::UserCharaDataModel>(input);
    Unpack<Korvex::ApplyCharaComboModel>(input);
    Unpack<Korvex::TargetUserModel>(input);
    Unpack<Korvex::QuestStageModel>(input);
    Unpack<Korvex::QuestPositionModel>(input);
    return 0;
}
