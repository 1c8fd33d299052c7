#pragma once

#include <string_view>

namespace DataTests {

// The save file of a new game, before the first upgrade, as a player's device holds it.
inline constexpr std::string_view kNewGameSave =
    R"({"m_CurrentLevelIndex":0,"m_ActiveMapIndex":0,"m_LastMapIndex":0,"m_Settings":{"m_IsSoundOn":true,"m_IsHapticOn":true},"m_Currencies":{"m_Coin":{"m_Value":0,"m_MaxValue":0}},"m_InGameCurrencies":{"m_Coin":{"m_Value":0,"m_MaxValue":0}},"m_IncrementalData":{"m_Maps":[{"m_Data":[{"m_Id":"","m_LevelIndex":0},{"m_Id":"","m_LevelIndex":0},{"m_Id":"","m_LevelIndex":0}]},{"m_Data":[{"m_Id":"","m_LevelIndex":0},{"m_Id":"","m_LevelIndex":0},{"m_Id":"","m_LevelIndex":0}]},{"m_Data":[{"m_Id":"","m_LevelIndex":0},{"m_Id":"","m_LevelIndex":0},{"m_Id":"","m_LevelIndex":0}]}]},"m_MapsData":[{"m_CoinListWithCount":[1,0,0,0,0,0,0,0,0,0],"m_IncomeFlag":1,"m_SecCoinValue":0.0,"m_MaxCoins":80,"m_MergeLevelIndex":2},{"m_CoinListWithCount":[1,0,0,0,0,0,0,0,0,0],"m_IncomeFlag":1,"m_SecCoinValue":0.0,"m_MaxCoins":80,"m_MergeLevelIndex":2},{"m_CoinListWithCount":[1,0,0,0,0,0,0,0,0,0],"m_IncomeFlag":1,"m_SecCoinValue":0.0,"m_MaxCoins":80,"m_MergeLevelIndex":2}],"m_MergeLevelIndex":2,"m_CurrentInterPopUpRankIndex":0})";

}  // namespace DataTests
