#pragma once

#include <string>

// The live state of the game as one JSON object, for scripts, tests and bug reports:
//   {"state": "Playing", "levelIndex": 0, "money": 120, "runMoney": 0, "activeMap": 0,
//    "lastMap": 0, "properties": [{"id": "AddCoin", "levelIndex": 2}, ...],
//    "feedback": {"sounds": {"CoinRiding": 3, ...}, "haptics": {"preset": 2, "transient": 0, ...}}}
// What does not exist yet (before start-up has found the managers) is left out; "feedback"
// counts since the run began, sounds by clip name and haptic calls by kind.
class GameStateDump {
public:
    static std::string ToJson();
};
