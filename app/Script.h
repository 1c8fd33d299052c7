#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/ScriptCommand.h"

// A play script: one command a line, as a player would act, read whole before the game starts.
//   wait SECONDS     run the game for that much game time, at most a day (86400)
//   frames N         run N frames, at most a day's at 60 a second (5184000)
//   away SECONDS     the player is away that long by the wall clock, at most a year (31536000)
//                    either way (negative: the clock is set back that much): before the game's
//                    first frame, the run starts that long after the last one was last seen;
//                    later, the game goes to the background and comes back that much later
//   tap              press and release the play area's centre (the first active TouchArea)
//   swipe DX         press the play area's centre, move DX screen pixels sideways (negative: to
//                    the left) evenly over ScriptRunner::kSwipeFrames frames, release
//   click NAME       click the button with that object name, through the player's pointer path
//   save             save the player data now
//   dump FILE        write the live game state as JSON to FILE
//   ad rewarded finish|skip|fail|unavailable    how the next rewarded advertisements end
//   ad interstitial ready|none                  whether interstitials are ready
//   expect ...       check the game now; one that does not hold ends the run with exit code 1
//                    (ScriptExpectation has the grammar: expect money >= 100,
//                    expect button AddCoin shown, expect state Playing)
//   strict           from here on a click, tap or swipe that misses ends the run with exit code 1
//                    (--strict makes the whole script strict)
//   quit             end the run (the end of the script does too)
// Blank lines and lines starting with '#' are skipped.
class Script {
public:
    struct Result;

    static Result Parse(std::string_view text, std::string_view sourceName);
    static Result Load(const std::filesystem::path& file);

    const std::vector<ScriptCommand>& Commands() const { return m_Commands; }

private:
    std::vector<ScriptCommand> m_Commands;
};

struct Script::Result {
    std::optional<Script> script;
    std::string error;  // names the line and what is wrong with it
};
