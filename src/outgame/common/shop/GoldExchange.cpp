/*
 * Reads the user's money and item counts through the global data manager, answering zero while
 * there is none, and builds icon paths and message boxes for the exchange screens. Nothing is
 * cached, so each call sees the current values.
 */
#include "src/outgame/common/shop/GoldExchange.h"

#include <memory>

#include "engine/base/Format.h"
#include "engine/scene/SceneObject.h"
#include "src/data/records/UserRecords.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/ui/dialogs/UIDialog.h"

namespace Korvex::GoldExchange {

int64_t UserMoney() {
    const std::shared_ptr<UserModel>& user =
        GlobalDataManager::IsValid() ? GlobalDataManager::I()->User() : std::shared_ptr<UserModel>();
    return user ? user->money : 0;
}

int OwnedCount(uint32_t itemId) {
    return GlobalDataManager::IsValid() ? GlobalDataManager::I()->GetUserItemCount(static_cast<int>(itemId)) : 0;
}

std::string IconBundle(const char* size, uint32_t itemId) {
    return Format("UI/Icon/Present/Item/{0}/{1}", size, itemId);
}

Ref<UIDialog> MakeDialog(Ref<SceneObject> parent, int depth) {
    const Ref<UIDialog> dialog = UIDialog::Instantiate(parent);
    // A failed instantiation is handed back as null, so callers test the box before using it.
    if (!dialog) return dialog;
    dialog->Object().ResetLocalTransform();  // under its parent as the template lays it out
    dialog->SetDepth(depth);
    return dialog;
}

}  // namespace Korvex::GoldExchange
