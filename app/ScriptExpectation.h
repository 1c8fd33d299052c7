#pragma once

#include <optional>
#include <string>
#include <string_view>

// What an `expect` line of a play script checks in the running game:
//   expect QUANTITY OP NUMBER     OP one of == != < <= > >=; QUANTITY one of
//                                 money, runMoney, levelIndex, activeMap, rate (the shown map's
//                                 income per second), riding, waiting (coins on the shown map's
//                                 track and in its queue), interstitialTimer
//   expect button NAME shown|hidden   whether a button of that object name can take a click
//                                     (a name no loaded button has fails either way)
//   expect state NAME                 the game manager's state (Playing, Completed...)
class ScriptExpectation {
public:
    // None when the text does not fit the grammar above.
    static std::optional<ScriptExpectation> Parse(std::string_view text);
    // The grammar, for the message of a line that does not fit it.
    static constexpr std::string_view kUsage =
        "expect QUANTITY OP NUMBER (QUANTITY: money, runMoney, levelIndex, activeMap, rate, riding, waiting, "
        "interstitialTimer; OP: == != < <= > >=), expect button NAME shown|hidden, or expect state NAME";

    // None when the game is as expected; else what it found instead.
    std::optional<std::string> Check() const;
    // The line as written, normalised: "money >= 100".
    std::string Text() const;

private:
    enum class Subject { Quantity, Button, State };

    std::optional<std::string> CheckQuantity() const;
    std::optional<std::string> CheckButton() const;
    std::optional<std::string> CheckState() const;

    Subject m_Subject = Subject::Quantity;
    std::string m_Name;        // the quantity, button or state
    std::string m_Comparison;  // the operator; "shown" or "hidden" for a button
    double m_Number = 0.0;
};
