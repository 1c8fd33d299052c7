/*
 * Keeps the record of an autoplay run and turns it into two CSV tables and a text of hourly
 * figures. Account turns successive money readings into running totals of earned and spent, and
 * the sample rows and hour marks copy those totals as they stand. So the caller has to account for
 * the money before it adds a sample or passes an hour. The report methods are const and work from
 * the stored rows, hours and purchases, which are expected in time order.
 */
#include "app/AutoplayLog.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>

namespace {

// Plain decimals a spreadsheet reads, with enough digits for a rate of millions.
std::string Number(double value) {
    char text[48];
    std::snprintf(text, sizeof text, "%.6g", value);
    return text;
}

// A time of the series to a tenth of a second at any length of run: six figures would round the
// purchases of a day and more to whole seconds, and a gap under a second would read as none.
std::string Time(double seconds) {
    char text[48];
    std::snprintf(text, sizeof text, "%.1f", seconds);
    return text;
}

std::string Seconds(double seconds) {
    char text[48];
    std::snprintf(text, sizeof text, "%.0f s", seconds);
    return text;
}

// The value below which `share` of the sorted values lie (nearest rank).
double Quantile(const std::vector<double>& sorted, double share) {
    // Of 5 values, share 0.9 gives rank ceil(4.5) = 5, the largest, and 0.5 gives rank 3. The list
    // must not be empty; GapsOfHour returns before calling when it has no gaps.
    const auto rank = static_cast<std::size_t>(std::ceil(share * static_cast<double>(sorted.size())));
    return sorted[std::clamp<std::size_t>(rank, 1, sorted.size()) - 1];
}

}  // namespace

void AutoplayLog::Account(std::int64_t money) {
    // The first reading just sets the baseline, so starting money does not count as earned. Later
    // readings book the net change, so income and a purchase between two calls offset each other.
    if (m_Money) {
        const std::int64_t change = money - *m_Money;
        (change > 0 ? m_Earned : m_Spent) += change > 0 ? change : -change;
    }
    m_Money = money;
}

void AutoplayLog::Add(Sample sample) {
    // Moves the due time past this sample, so a long absence yields one row instead of a burst of
    // late ones. With a step of 60 and 120 due, a sample at 200 makes 240 the next. The step must
    // be above zero for the loop to end.
    while (m_NextSample <= sample.time) {
        m_NextSample += m_Every;
    }
    m_Rows.push_back({std::move(sample), m_Earned, m_Spent, m_OffersShown, m_OffersTaken, m_Purchases.size()});
}

void AutoplayLog::PassHours(double time, double baseRate) {
    // When one jump passes several hours, each gets the same total and rate, so SteadyFigures
    // shows the earnings in the first of them and 0 in the rest.
    while (time >= kHour * static_cast<double>(m_Hours.size() + 1)) {
        m_Hours.push_back({m_Earned, baseRate});
    }
}

void AutoplayLog::Add(Purchase purchase) { m_Purchases.push_back(std::move(purchase)); }

double AutoplayLog::LongestWait(std::vector<double> novelties, double played) {
    const double end = std::clamp(played, 0.0, kNoveltyWindow);
    std::ranges::sort(novelties);
    double longest = 0.0;
    double since = 0.0;
    for (const double at : novelties) {
        if (at > end) {
            break;
        }
        longest = std::max(longest, at - since);
        since = std::max(since, at);
    }
    // The stretch after the last novelty counts too: novelties at 100 and 400 with 1000 s played
    // give waits of 100, 300 and 600.
    return std::max(longest, end - since);
}

std::string AutoplayLog::TimelineCsv() const {
    // The widest row sets the number of map columns; shorter rows are filled with 0 to keep the
    // columns aligned.
    std::size_t maps = 0;
    for (const Row& row : m_Rows) {
        maps = std::max(maps, row.sample.mapRates.size());
    }
    std::ostringstream out;
    out << "time,game_time,money,earned,spent,base_rate,shown_rate";
    for (std::size_t map = 0; map < maps; ++map) {
        out << ",map" << map + 1 << "_rate";
    }
    out << ",active_map,boosts_running,offers_shown,offers_taken,ads_watched,purchases\n";
    for (const Row& row : m_Rows) {
        const Sample& s = row.sample;
        out << Time(s.time) << "," << Time(s.gameTime) << "," << s.money << "," << row.earned << "," << row.spent << ","
            << Number(s.baseRate) << "," << Number(s.shownRate);
        for (std::size_t map = 0; map < maps; ++map) {
            out << "," << Number(map < s.mapRates.size() ? s.mapRates[map] : 0.0);
        }
        out << "," << s.activeMap << "," << s.boostsRunning << "," << row.offersShown << "," << row.offersTaken << ","
            << s.adsWatched << "," << row.purchases << "\n";
    }
    return out.str();
}

std::string AutoplayLog::PurchasesCsv() const {
    std::ostringstream out;
    out << "time,game_time,map,upgrade,level,price,price_in_seconds_of_base_income\n";
    for (const Purchase& p : m_Purchases) {
        out << Time(p.time) << "," << Time(p.gameTime) << "," << p.map << "," << p.upgrade << "," << p.level << ","
            << p.price << "," << (p.baseRate > 0.0 ? Number(static_cast<double>(p.price) / p.baseRate) : std::string()) << "\n";
    }
    return out.str();
}

std::string AutoplayLog::GapsOfHour(std::size_t hour) const {
    std::vector<double> gaps;
    for (std::size_t i = 1; i < m_Purchases.size(); ++i) {
        // A gap belongs to the hour in which it ends, even if it began earlier, and includes time
        // away.
        const double at = m_Purchases[i].time;
        if (at >= kHour * static_cast<double>(hour) && at < kHour * static_cast<double>(hour + 1)) {
            gaps.push_back(at - m_Purchases[i - 1].time);
        }
    }
    if (gaps.empty()) {
        return "no purchase gaps";
    }
    std::ranges::sort(gaps);
    return "purchase gaps median " + Seconds(Quantile(gaps, 0.5)) + ", p90 " + Seconds(Quantile(gaps, 0.9)) + ", largest " +
           Seconds(gaps.back());
}

std::optional<double> AutoplayLog::ContentEnd(double gameTime) const {
    // Quiet is measured in game time, so hours away do not end the content, but the moment
    // returned is in the player's time.
    if (m_Purchases.empty() || gameTime - m_Purchases.back().gameTime < kContentEndQuiet) {
        return std::nullopt;
    }
    return m_Purchases.back().time;
}

std::string AutoplayLog::SteadyFigures(double time, double gameTime) const {
    std::ostringstream out;
    out << "  steady figures (per hour of the player's time; base rate: no tap, no boost):\n";
    std::int64_t earnedBefore = 0;
    for (std::size_t hour = 0; hour < m_Hours.size(); ++hour) {
        const Hour& end = m_Hours[hour];
        // The stored totals are cumulative, so the hour's own earnings are the difference from the
        // mark before.
        out << "  hour " << hour + 1 << ": earned " << Number(static_cast<double>(end.earnedAtEnd - earnedBefore) / kHour)
            << "/s, base rate at the end " << Number(end.baseRate) << "/s, " << GapsOfHour(hour) << "\n";
        earnedBefore = end.earnedAtEnd;
    }
    out << "  earned " << m_Earned << ", spent " << m_Spent << ", purchases " << m_Purchases.size() << "\n";
    if (const std::optional<double> end = ContentEnd(gameTime)) {
        out << "  content end: " << Seconds(*end) << " (" << Number(*end / kHour) << " h; nothing bought since)\n";
    } else {
        out << "  content end: not reached in " << Seconds(time) << " (still buying within the last hour of play)\n";
    }
    return out.str();
}
