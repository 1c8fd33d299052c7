#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// What a balancing run measured, for the time series and the steady figures of the summary.
// Times are the player's: the game time played plus the time spent away. Money is accounted at
// every change the bot sees (after each frame, after each of its clicks): a rise is earned, a fall
// spent, so the money at any row is the money at the start plus earned minus spent.
class AutoplayLog {
public:
    struct Sample {
        double time = 0.0;      // the player's time
        double gameTime = 0.0;  // time played
        std::int64_t money = 0;
        double baseRate = 0.0;   // all maps, no tap and no boost
        double shownRate = 0.0;  // all maps' rates as the game shows them (taps and boosts in)
        std::vector<double> mapRates;  // each unlocked map's rate as shown
        int activeMap = 0;             // one-based
        int boostsRunning = 0;
        int adsWatched = 0;
    };
    struct Purchase {
        double time = 0.0;
        double gameTime = 0.0;
        int map = 0;  // one-based
        std::string upgrade;
        int level = 0;  // the level bought; for a map, the map's number
        std::int64_t price = 0;
        double baseRate = 0.0;  // all maps' base rate as it was bought
    };
    // Something the player had not had before: a map opened, a coin of a level never seen, a start over.
    struct Novelty {
        double gameTime = 0.0;
        std::string what;
    };

    static constexpr double kHour = 3600.0;
    // A run that buys nothing for this long (of play) has met the last purchase its tuning allows.
    static constexpr double kContentEndQuiet = kHour;
    // The stretch of play over which the longest wait for something new is judged.
    static constexpr double kNoveltyWindow = 3.0 * kHour;

    explicit AutoplayLog(double every = 60.0) : m_Every(every) {}

    // The money the bot sees now; the first call sets the starting money.
    void Account(std::int64_t money);
    bool WantsSample(double time) const { return time >= m_NextSample; }
    bool WantsHour(double time) const { return time >= kHour * static_cast<double>(m_Hours.size() + 1); }
    void Add(Sample sample);
    // Hour marks the player's time has passed: the base rate at each.
    void PassHours(double time, double baseRate);
    void Add(Purchase purchase);
    void Add(Novelty novelty) { m_Novelties.push_back(std::move(novelty)); }
    void OfferShown() { ++m_OffersShown; }
    void OfferTaken() { ++m_OffersTaken; }

    std::int64_t Earned() const { return m_Earned; }
    std::int64_t Spent() const { return m_Spent; }
    std::size_t Purchases() const { return m_Purchases.size(); }
    const std::vector<Novelty>& Novelties() const { return m_Novelties; }
    // The longest stretch of the first kNoveltyWindow of play (or of `played`, when less) with
    // nothing new: from the start to the first novelty, between two, and from the last to the end.
    static double LongestWait(std::vector<double> novelties, double played);

    std::string TimelineCsv() const;
    std::string PurchasesCsv() const;
    // Earned per second over each hour, the base rate at each hour, the gaps between purchases
    // in each hour, and the content end, judged at `gameTime` played / `time` of the player's.
    std::string SteadyFigures(double time, double gameTime) const;

private:
    struct Row {
        Sample sample;
        std::int64_t earned;
        std::int64_t spent;
        int offersShown;
        int offersTaken;
        std::size_t purchases;
    };
    struct Hour {
        std::int64_t earnedAtEnd;
        double baseRate;
    };
    std::string GapsOfHour(std::size_t hour) const;
    std::optional<double> ContentEnd(double gameTime) const;

    double m_Every;
    double m_NextSample = 0.0;
    std::optional<std::int64_t> m_Money;
    std::int64_t m_Earned = 0;
    std::int64_t m_Spent = 0;
    int m_OffersShown = 0;
    int m_OffersTaken = 0;
    std::vector<Row> m_Rows;
    std::vector<Hour> m_Hours;  // entry h: at the end of hour h + 1
    std::vector<Purchase> m_Purchases;
    std::vector<Novelty> m_Novelties;
};
