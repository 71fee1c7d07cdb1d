#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/reflect/Reflect.h"
#include "src/data/baseball/BaseballEnums.h"
#include "src/data/records/RecordsFwd.h"

// The small records that LocalDataManager keeps on the device. Field names are part of the stored form.
namespace Korvex {

/// The title rewards that are waiting to be shown.
class SaveDataRegionLeague {
public:
    struct TitleRewardData {
        int titleId = 0;
        int jewelCount = 0;

        REFLECT_RECORD(TitleRewardData, void, titleId, jewelCount)
    };

    void SetTitleRewardModels(const std::vector<TitleRewardModel>& models);
    /// Drops the rewards of unknown titles, then tells whether any remain.
    bool HasTitleRewardModel(const std::vector<TitleMasterModel>& titleMaster);
    std::vector<TitleRewardModel> GetAndClearTitleRewardModels();

private:
    std::vector<TitleRewardData> m_titleRewardCache;

    REFLECT_RECORD(SaveDataRegionLeague, void, m_titleRewardCache)
};

/// For each feature, the latest thing it offered and whether that is still new to the player.
class CommonNewFlagData {
public:
    NESTED_ENUM(Type, int, FriendInvitation = 1)

    struct NewFlagData {
        Type type{};
        std::string key;
        bool flag = true;

        REFLECT_RECORD(NewFlagData, void, type, key, flag)
    };

    /// Adds an entry that is not new when the type has none.
    NewFlagData& GetFlagData(Type type);
    /// A key that differs from the remembered one becomes the remembered one, and is new.
    bool GetNewFlag(Type type, const std::string& key);
    void SetFlag(Type type, const std::string& key, bool flag);

private:
    std::vector<NewFlagData> m_newFlagDataList;

    REFLECT_RECORD(CommonNewFlagData, void, m_newFlagDataList)
};

/// The order of the openers on the pack screen, and which packs the player has not seen yet.
struct SaveDataCardPack {
    struct OpenerPositionData {
        int number = 0;  ///< the opener's slot
        int position = 0;

        REFLECT_RECORD(OpenerPositionData, void, number, position)
    };

    struct NewCardPackData {
        bool newFlag = true;
        uint64_t userCardPackId = 0;

        REFLECT_RECORD(NewCardPackData, void, newFlag, userCardPackId)
    };

    std::vector<OpenerPositionData> data;
    std::vector<NewCardPackData> newCardPackList;

    /// The unlimited opener comes first, known ones keep their order, new ones follow and used-up ones drop out.
    void UpdatePostion(const std::vector<UserPackOpenerModel>& openers);
    const OpenerPositionData* GetPosition(const UserPackOpenerModel& opener) const;
    /// Marks the unseen packs as new and forgets the packs that are not listed.
    void SetNewCardPack(const std::vector<UserCardPackModel>& packs);
    void SetNewCardPack(const UserCardPackModel& pack);
    bool HasNewCardPack() const;
    /// Whether the pack was new; it no longer is.
    bool IsNewFlagCheck(const UserCardPackModel& pack);

    REFLECT_RECORD(SaveDataCardPack, void, data, newCardPackList)
};

/// One way to sort cards. The labels, direction texts and marks are the dugout's (they read the book's mode while it is
/// on screen); a `Param` sort compares the figure that its parameter name gives.
class DugoutSort {
public:
    NESTED_ENUM(SortMode, int, Default, Rarity, Level, Param)
    /// Reads one figure of a card's parameters.
    using ParamGetterFn = int (*)(const UserCharaParamModel&);

    DugoutSort() = default;
    DugoutSort(SortMode sort, std::string paramName, std::string messageId)
        : m_Sort(sort), m_ParamName(std::move(paramName)), m_MessageId(std::move(messageId)) {}

    SortMode Sort() const { return m_Sort; }
    const std::string& ParamName() const { return m_ParamName; }
    /// The key of the choice's label, by which a stored choice is recognised.
    const std::string& RowMessageId() const { return m_MessageId; }
    void SetMessageId(const std::string& id) { m_MessageId = id; }
    /// The figure of a `Param` sort; null for the other modes and for a name that names none. Found once and kept.
    ParamGetterFn ParamGetter() const;

    std::string Message() const;
    std::string OrderAsc() const;
    std::string OrderDesc() const;
    std::string OrderAscSpriteName() const;
    std::string OrderDescSpriteName() const;

private:
    SortMode m_Sort{};
    std::string m_ParamName;
    std::string m_MessageId;
    mutable ParamGetterFn m_ParamGetter = nullptr;

    REFLECT_RECORD(DugoutSort, void, m_Sort, m_ParamName, m_MessageId)
};

/// The filter and sort of a list of cards.
class SaveDataDugoutSort {
public:
    const std::vector<Baseball::Team>& Teams() const { return m_Teams; }
    const std::vector<Baseball::Position>& Positions() const { return m_Positions; }
    const std::vector<Baseball::Pitcher>& Pitchers() const { return m_Pitchers; }
    const std::vector<int>& Rarities() const { return m_Rarities; }
    const DugoutSort& SortInfo() const { return m_SortInfo; }
    bool IsAsc() const { return m_IsAsc; }

    /// Shows everything, newest first.
    void InitDugoutSort();
    /// Adds the DUMMY team to a filter that was stored without it, once.
    void SetDummyTeam();
    void SaveSortInfo(const std::vector<Baseball::Team>& teams, const std::vector<Baseball::Position>& fielders,
                      const std::vector<Baseball::Pitcher>& pitchers, const std::vector<int>& rarities,
                      const DugoutSort& sort, bool asc);
    void SaveSortInfo(const std::vector<Baseball::Position>& fielders, const std::vector<Baseball::Pitcher>& pitchers,
                      const std::vector<int>& rarities, const DugoutSort& sort, bool asc);

private:
    std::vector<Baseball::Team> m_Teams;
    std::vector<Baseball::Position> m_Positions;
    std::vector<Baseball::Pitcher> m_Pitchers;
    std::vector<int> m_Rarities;
    DugoutSort m_SortInfo;
    bool m_IsAsc = false;
    bool m_IsDummyExist = false;

    REFLECT_RECORD(SaveDataDugoutSort, void, m_Teams, m_Positions, m_Pitchers, m_Rarities, m_SortInfo, m_IsAsc,
                   m_IsDummyExist)
};

}  // namespace Korvex
