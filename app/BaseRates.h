#pragma once

#include <vector>

// What each unlocked map's coins earn per second with no tap and no boost: the riding coins'
// amounts times the gates over the lap time, the rate a map's label shows when nothing speeds it
// up. The shown rate swings with every tap (a tap doubles it for a second), so the balancing
// figures read this one. Entry k is map k; maps not unlocked yet are not listed.
std::vector<double> BaseRatesOfMaps();
