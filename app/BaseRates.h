#pragma once

#include <vector>

// What each unlocked map's coins earn per second with no tap and no boost, each at its full rate
// (the active map's gates pay it, the others' background income does): the track's own base rate.
// The shown rate swings with every tap (a tap doubles it for a second), so the balancing figures
// read this one. Entry k is map k; maps not unlocked yet are not listed. (The map manager's base
// rate of all maps weighs the active map at half, as an absence pays: another figure.)
std::vector<double> BaseRatesOfMaps();
