#pragma once

#include <string>

// The live state of the game as one JSON object, for scripts, tests and bug reports:
//   {"state": "Playing", "levelIndex": 0, "money": 120, "runMoney": 0, "activeMap": 0,
//    "lastMap": 0, "properties": [{"id": "AddCoin", "levelIndex": 2}, ...]}
// What does not exist yet (before start-up has found the managers) is left out.
class GameStateDump {
public:
    static std::string ToJson();
};
