/*
 * Registers the card pack records and links an owned pack to its master row, from which the bundle
 * path is built.
 */
#include "src/data/records/CardPackRecords.h"

#include "engine/base/Format.h"
#include "src/data/FindRow.h"
#include "src/data/state/GlobalDataManager.h"

namespace Korvex {

REGISTER(CardPackModel)
REGISTER(UserCardPackModel)
REGISTER(UserPackOpenerModel)

std::string CardPackModel::GetBundleName() const {
    return Engine::Format("UI/CardPack/{0}", id);
}

const CardPackModel* UserCardPackModel::GetPackInfo() const {
    // Widening to int64_t keeps each unsigned packId at its value when it is compared with the
    // signed id.
    return FindRow(GlobalDataManager::I()->CardPackData(), &CardPackModel::id, int64_t{packId});
}

std::string UserCardPackModel::GetPackBundleName() const {
    const CardPackModel* info = GetPackInfo();
    return info ? info->GetBundleName() : std::string();
}

}  // namespace Korvex
