// The quest manager's mini-game objects: pinball panels, sniper targets, the struck-out board, the board object and
// the distance scale marks.
#include "engine/base/Format.h"
#include "engine/scene/SceneObject.h"
#include "src/data/baseball/InGameExtension.h"
#include "src/match/rules/InGameFieldManager.h"
#include "src/modes/quest/InGameQuestManager.h"
#include "src/modes/quest/objects/QuestPinballObject.h"
#include "src/modes/quest/objects/QuestSniperObject.h"
#include "src/modes/quest/objects/QuestStruckObject.h"
#include "src/platform/resources/ResourceManager.h"
#include "src/ui/widgets/bundles/AssetBundleTemplate.h"

namespace Korvex {

namespace {

/// Rows of group 0 each make a group of their own, keyed down from the largest key.
constexpr int kFirstLoneGroupKey = 2147483647;
// Passed to Appear for a panel that replaces a hit one; panels shown by LoadPinballObject get a
// delay of 0 instead.
constexpr float kNextPanelDelay = 1.25f;

// Rows keep coordinates in hundredths, so a positionX of 1250 becomes 12.5. The cast comes before
// the division so that the fraction survives.
Vector3 RowPosition(const QuestPinballModel& row) {
    return {static_cast<float>(row.positionX) / 100.0f, static_cast<float>(row.positionY) / 100.0f,
            static_cast<float>(row.positionZ) / 100.0f};
}

// The number picks the board template in LoadStruckObject. A missing stage or mission gives 0,
// which asks for StruckObject_00 rather than failing here.
int StruckTypeOf(const std::shared_ptr<QuestStageModel>& stage) {
    return stage && stage->mission ? static_cast<int>(stage->mission->missionType) : 0;
}

}  // namespace

// Pinball

std::list<PinballPanelInfo>* InGameQuestManager::GroupOf(int key) {
    // The search is linear and yields a pointer into m_pinballPanelGroupDic itself, so don't hold
    // it across a change to that container. A null result tells SetupPinball to open a new group.
    for (auto& [groupKey, list] : m_pinballPanelGroupDic) {
        if (groupKey == key) return &list;
    }
    return nullptr;
}

// Sorts the stage's rows into groups, keeping row order inside each group, because that order
// decides which panel follows which. The old groups go first, so having no selected stage leaves
// none behind.
void InGameQuestManager::SetupPinball() {
    m_pinballPanelGroupDic.clear();
    if (!m_SelectStageInfo) return;
    int loneKey = kFirstLoneGroupKey;
    for (const QuestPinballModel& row : m_SelectStageInfo->pinball) {
        // The key counts down only for rows of group 0. Rows with groups 1, 0, 1, 0 get the keys
        // 1, 2147483647, 1, 2147483646: three groups, the first holding two rows.
        const int key = row.group != 0 ? row.group : loneKey--;
        std::list<PinballPanelInfo>* group = GroupOf(key);
        if (!group) group = &m_pinballPanelGroupDic.emplace_back(key, std::list<PinballPanelInfo>()).second;
        group->emplace_back(row);
    }
}

// Stores the new panel in its row, which is how HitPinballPanel later finds the row from the
// panel. If creation fails, the row's panel stays null and no hit can match it.
void InGameQuestManager::ShowPinballPanel(PinballPanelInfo& info, float delay) {
    info.panel = CreatePinballPanel(info.data, m_pinballObject);
    if (!info.panel) return;
    info.panel->Setup(info.data.point);
    info.panel->Appear(delay);
}

// Builds a fresh parent object and shows one panel per group, the first row not yet broken. The
// other rows of the group wait until HitPinballPanel brings them up one by one.
void InGameQuestManager::LoadPinballObject() {
    const Ref<InGameFieldManager> field = InGameFieldManager::I();
    const Ref<SceneObject> home = field ? field->GetBase(BaseType::Home) : nullptr;
    // Without a field or a home base, distances are measured from the origin.
    const Vector3 homePos = home ? home->Position() : Vector3::Zero;
    if (m_pinballObject) Korvex::Destroy(m_pinballObject);
    m_pinballObject = SceneObject::Create("PinballObject");
    m_pinballObject->SetParent(Ref<SceneObject>(&Object()), Keep::LocalValues);
    for (auto& [key, group] : m_pinballPanelGroupDic) {
        for (PinballPanelInfo& info : group) {
            // Rows broken earlier are passed over, so loading again resumes each group where play
            // left it. A group with every row broken shows nothing.
            if (info.isBreak) continue;
            ShowPinballPanel(info, 0.0f);
            break;
        }
        // Unlike the loop above, this one takes in every row, shown or not, so the farthest
        // distance and the lowest height also cover panels that appear later.
        for (const PinballPanelInfo& info : group) {
            const Vector3 position = RowPosition(info.data);
            m_pinballDistanceSqr =
                std::max(m_pinballDistanceSqr, InGameExtension::HorizontalLengthSqr(homePos, position));
            m_pinballLowHeight = std::min(m_pinballLowHeight, position.y);
        }
    }
}

// Makes the panel object for a row and places it under the parent. A factory, when set, takes
// precedence over the resource templates. The result is inactive and has no score yet;
// ShowPinballPanel calls Setup and Appear on it.
Ref<QuestPinballObject> InGameQuestManager::CreatePinballPanel(const QuestPinballModel& data, Ref<SceneObject> parent) {
    const Ref<ResourceManager> resources = ResourceManager::I();
    Ref<SceneObject> object;
    if (m_pinballPanelFactory) {
        object = m_pinballPanelFactory(data);
    } else if (resources) {
        // The shape is padded to two digits, so shape 3 loads PinballScore_03.
        object = resources->Instantiate(IO::Category::QuestPinball,
                                        Engine::Format("Templates/PinballScore_{0:D2}", data.shape));
    }
    if (!object) {
        Engine::Log::Error(Format("No pinball panel of shape {0}", data.shape));
        return nullptr;
    }
    object->SetParent(parent, Keep::LocalValues);
    // Position, rotation and scale are local to the parent. Angle and size are in hundredths too:
    // an angle of 9000 turns the panel 90 degrees about y, and a size of 150 scales it by 1.5.
    object->SetLocalPosition(RowPosition(data));
    object->SetLocalRotation(Quaternion::Euler(0, static_cast<float>(data.angle) / 100.0f, 0));
    const float scale = static_cast<float>(data.size) / 100.0f;
    object->SetLocalScale(Vector3(scale, scale, scale));
    object->SetActive(false);
    return object->AddComponent<QuestPinballObject>();
}

PinballPanelInfo* InGameQuestManager::HitPinballPanel(const Ref<QuestPinballObject>& panel, const Vector3& ballPos,
                                                      const Vector3& ballVelocity) {
    // Broken and unshown rows hold a null panel, so a null argument would match one of them in the
    // comparison below and count as a hit.
    if (!panel) return nullptr;
    for (auto& [key, group] : m_pinballPanelGroupDic) {
        for (auto it = group.begin(); it != group.end(); ++it) {
            if (it->panel != panel) continue;
            PinballPanelInfo& info = *it;
            // These copies keep hold of the struck panel while info.panel is cleared or replaced
            // below. The callback captures the old object by value, so it destroys that one and
            // not the replacement.
            const Ref<QuestPinballObject> hit = info.panel;
            const Ref<SceneObject> hitObject(&hit->Object());
            hit->Break(ballPos, ballVelocity, [hitObject] {
                if (hitObject) Korvex::Destroy(hitObject);
            });
            // A row with break_ equal to 1 is used up by one hit, and the next row of the group
            // takes over; after the last row the group stays empty. With any other value the same
            // row gets a new panel after the delay.
            if (info.data.break_ == 1) {
                info.isBreak = true;
                info.panel = nullptr;
                // The group's next panel stands for its own row from now on, so that a hit on it is recognised.
                if (const auto next = std::next(it); next != group.end()) ShowPinballPanel(*next, kNextPanelDelay);
            } else {
                ShowPinballPanel(info, kNextPanelDelay);
            }
            // The pointer reaches into the group's list and stays good until the groups are
            // rebuilt. For a used-up row its panel is already null, but its data can still be
            // read.
            return &info;
        }
    }
    return nullptr;
}

// Drops the panels but leaves the groups and their isBreak marks in place, so a later
// LoadPinballObject continues from the first unbroken row.
void InGameQuestManager::DestroyPinballObject() {
    if (m_pinballObject) Korvex::Destroy(m_pinballObject);
    m_pinballObject = nullptr;
    for (auto& [key, group] : m_pinballPanelGroupDic) {
        for (PinballPanelInfo& info : group) info.panel = nullptr;
    }
}

// Sniper

void InGameQuestManager::LoadSniperObject() {
    // Works on a copy of the stage's rows. With no stage the list is empty, and
    // GenerateSniperPanel then returns null for any index.
    m_sniperModelList = m_SelectStageInfo ? m_SelectStageInfo->sniper : std::vector<QuestSniperModel>();
    m_sniperObject = GenerateSniperPanel(m_sniperIndex);
}

// Returns null both for an index outside the rows and for a template that can't be made, so
// callers must allow for having no target.
Ref<QuestSniperObject> InGameQuestManager::GenerateSniperPanel(int index) {
    if (index < 0 || index >= static_cast<int>(m_sniperModelList.size())) return nullptr;
    const QuestSniperModel& row = m_sniperModelList[static_cast<size_t>(index)];
    const Ref<QuestSniperObject> target = CreateSniperPanel(m_sniperRoot, row);
    if (!target) return nullptr;
    target->Setup(row);
    target->Appear();
    return target;
}

Ref<QuestSniperObject> InGameQuestManager::CreateSniperPanel(Ref<SceneObject> parent, const QuestSniperModel& data) {
    const Ref<ResourceManager> resources = ResourceManager::I();
    const Ref<SceneObject> object =
        resources ? resources->Instantiate(IO::Category::QuestSniper,
                                           Engine::Format("Templates/SniperScore_{0:D2}", data.shape))
                  : nullptr;
    if (!object) {
        Engine::Log::Error(Format("No sniper target of shape {0}", data.shape));
        return nullptr;
    }
    // Without a given parent the target hangs under the manager's own object.
    object->SetParent(parent ? parent : Ref<SceneObject>(&Object()), Keep::LocalValues);
    object->SetActive(false);
    return object->AddComponent<QuestSniperObject>();
}

void InGameQuestManager::FireNextSniperPanel() {
    // A target still standing is removed at once, without its break. One that was hit is no longer
    // in m_sniperObject, so its break runs on undisturbed.
    if (m_sniperObject) Korvex::Destroy(Ref<SceneObject>(&m_sniperObject->Object()));
    m_sniperObject = nullptr;
    // A stage without rows shows no target, and has no cycle to step.
    if (m_sniperModelList.empty()) return;
    // Steps round the rows in a ring: with three rows, index 2 is followed by 0.
    m_sniperIndex = (m_sniperIndex + 1) % static_cast<int>(m_sniperModelList.size());
    m_sniperObject = GenerateSniperPanel(m_sniperIndex);
}

void InGameQuestManager::FixSniperPanel() {
    if (m_sniperObject) m_sniperObject->Fix();
}

// Returns a copy of the row that was hit, or nothing when no target stands. The index stays put;
// FireNextSniperPanel moves it on. A null panel means the current target.
std::optional<QuestSniperModel> InGameQuestManager::HitSniperPanel(const Ref<QuestSniperObject>& panel,
                                                                   const Vector3& ballPos) {
    if (!m_sniperObject || m_sniperIndex >= static_cast<int>(m_sniperModelList.size())) return std::nullopt;
    BreakSniperPanel(panel ? panel : m_sniperObject, ballPos);
    // Clearing the target means a second contact before the next target scores nothing.
    m_sniperObject = nullptr;
    return m_sniperModelList[static_cast<size_t>(m_sniperIndex)];
}

// The caller passes no ball velocity, so Break gets a fixed vector along negative z. The captured
// reference lets the callback destroy the target once Break calls it.
void InGameQuestManager::BreakSniperPanel(const Ref<QuestSniperObject>& panel, const Vector3& ballPos) {
    if (!panel) return;
    const Ref<SceneObject> object(&panel->Object());
    panel->Break(ballPos, Vector3(0, 0, -1), [object] {
        if (object) Korvex::Destroy(object);
    });
}

// Struck-out board

void InGameQuestManager::LoadStruckObject() {
    const Ref<ResourceManager> resources = ResourceManager::I();
    // Emptied before loading, so that a board that fails to load leaves no panels of an earlier
    // one to hit.
    m_struckPanel.clear();
    m_struckObject = resources ? resources->Instantiate(
                                     IO::Category::QuestStruck,
                                     Engine::Format("Templates/StruckObject_{0:D2}", StruckTypeOf(m_SelectStageInfo)),
                                     Ref<SceneObject>(&Object()))
                               : nullptr;
    if (!m_struckObject) {
        Engine::Log::Error("No struck-out board for the stage");
        return;
    }
    const Ref<SceneObject> root = m_struckObject->Find("PanelRoot");
    if (!root) {
        Engine::Log::Error(Format("{0}: the board has no PanelRoot", m_struckObject->Name()));
        return;
    }
    // A panel's place among the children of PanelRoot becomes its index in m_struckPanel.
    // Reordering the children in the template therefore changes which index a panel reports.
    for (int i = 0; i < root->ChildCount(); ++i) {
        m_struckPanel.push_back(root->Child(i)->AddComponent<QuestStruckObject>());
    }
    // The record is sized to the board, so the indices sent by HitStruckPanel fall inside it: nine
    // panels give 0 to 8.
    if (QuestMissionRecord* record = CurrentMissionRecord())
        record->SetupStruckPanel(static_cast<int>(m_struckPanel.size()));
}

// Turns the panel into its index and lets the mission record decide the result. A panel that isn't
// on the board, or a missing record, gives false.
bool InGameQuestManager::HitStruckPanel(const Ref<QuestStruckObject>& panel) {
    const auto found = std::ranges::find(m_struckPanel, panel);
    QuestMissionRecord* record = CurrentMissionRecord();
    if (found == m_struckPanel.end() || !record) return false;
    return record->BreakStruckPanel(static_cast<int>(found - m_struckPanel.begin()));
}

void InGameQuestManager::DestroyStruckObject() {
    if (m_struckObject) Korvex::Destroy(m_struckObject);
    m_struckObject = nullptr;
    m_struckPanel.clear();
}

// Board object and scale marks

void InGameQuestManager::LoadBoardObject() {
    if (m_BoardObject) return;
    const Ref<SceneObject> holder = SceneObject::Create("BoardObject");
    holder->SetParent(Ref<SceneObject>(&Object()), Keep::LocalValues);
    holder->SetLocalPosition(Vector3::Zero);
    holder->SetLocalScale(Vector3::One);
    holder->SetLocalRotation(Quaternion::Identity);
    const Ref<AssetBundleTemplate> loader = holder->AddComponent<AssetBundleTemplate>();
    // The loader is kept so that Destroy can remove it along with its holder object.
    m_AssetBundleTemplates.push_back(loader);
    const std::string name = Engine::Format("BoardObject_{0:D2}", 0);
    // Loading is asynchronous, so m_BoardObject may still be null after this method returns. Both
    // callbacks set m_IsLoadedBoardObject, so the flag means that loading has ended, not that a
    // board exists; check m_BoardObject for that.
    loader->SetAssetBundleAsync("InGame/Models/Quest/Minigame/Board/Templates/" + name, name,
                                Bind(this,
                                     [this](Ref<SceneObject> instance) {
                                         m_BoardObject = instance;
                                         if (m_BoardObject) m_BoardObject->SetActive(false);
                                         m_IsLoadedBoardObject = true;
                                     }),
                                Bind(this, [this] { m_IsLoadedBoardObject = true; }));
}

void InGameQuestManager::DestroyBoardObject() {
    if (m_BoardObject) Korvex::Destroy(m_BoardObject);
    m_BoardObject = nullptr;
}

void InGameQuestManager::LoadScaleMarksObject() {
    const Ref<ResourceManager> resources = ResourceManager::I();
    // A missing resource manager gives a null asset, and the marks are created only when the asset
    // has a template root.
    const Engine::AssetPtr asset =
        resources ? resources->LoadAssetBundleFolder(IO::Category::QuestPowerful, "stg_101_doracon") : nullptr;
    if (Engine::TemplateRoot(asset)) m_ScaleMarksObject = resources->Instantiate(asset);
}

void InGameQuestManager::SetVisibleScaleMarksObject(bool isActive) {
    if (m_ScaleMarksObject) m_ScaleMarksObject->SetActive(isActive);
}

// Removes the board loaders with their holder objects and resets the loaded flag, so that the end
// of an earlier load isn't taken for that of a new one.
void InGameQuestManager::Destroy() {
    for (const Ref<AssetBundleTemplate>& loader : m_AssetBundleTemplates) {
        if (loader) Korvex::DestroyImmediate(Ref<SceneObject>(&loader->Object()));
    }
    m_AssetBundleTemplates.clear();
    m_IsLoadedBoardObject = false;
}

}  // namespace Korvex
