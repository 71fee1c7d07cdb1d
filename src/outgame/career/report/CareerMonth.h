#pragma once

#include <array>
#include <optional>
#include <vector>

namespace Korvex {

/// A day of a career month's calendar; it carries nothing yet.
struct CareerDay {};

/// A month of career days, as a calendar lays them out in weeks from Monday.
class CareerMonth {
public:
    CareerMonth() = default;
    explicit CareerMonth(std::optional<std::vector<CareerDay>> days) : m_Days(std::move(days)) {}

    /// 0 without days.
    int DayCount() const { return m_Days ? static_cast<int>(m_Days->size()) : 0; }
    /// None for an index that is not below the count.
    const CareerDay* GetDay(int dayNum) const;
    /// The month starts on the first day of the week.
    int GetFirstDayDow() const { return 0; }
    /// A week of seven empty days.
    std::array<CareerDay, 7> GetWeekFromMonday(int /*weekNum*/) const { return {}; }

private:
    std::optional<std::vector<CareerDay>> m_Days;
};

}  // namespace Korvex
