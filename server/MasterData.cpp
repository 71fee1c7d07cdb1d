#include "server/MasterData.h"

#include "engine/base/Log.h"

namespace Korvex::Server {

MasterData::MasterData(const std::filesystem::path&) {
    Engine::Unimplemented();
}

void MasterData::FillUserDownload(UserResponse&) const {
    Engine::Unimplemented();
}

bool MasterData::IsClub(Baseball::Team) {
    Engine::Unimplemented();
    return false;
}

CardList MasterData::BuildDeck(Baseball::Team, uint32_t, int) const {
    Engine::Unimplemented();
    return {};
}

std::shared_ptr<UserModel> MasterData::MakeUser(uint32_t, const std::string&, Baseball::Team) const {
    Engine::Unimplemented();
    return nullptr;
}

std::shared_ptr<TargetUserModel> MasterData::MakeOpponent(Baseball::Team) const {
    Engine::Unimplemented();
    return nullptr;
}

}  // namespace Korvex::Server
