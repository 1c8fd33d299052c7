/*
 * Checks how a database finds its items by name and how it fills its list from JSON. Items are
 * created in the engine's asset registry, which owns them, while the database holds references in
 * an order of its own. Lookup follows that order, and loading looks names up in the registry.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/Database.h"
#include "support/EngineFixture.h"

namespace {

class StateItem : public Platform::ScriptableObject {
public:
    using ScriptableObject::ScriptableObject;
};

// The database takes its own type and its item type as template arguments.
class StateDB : public Korvel::Core::Database<StateDB, StateItem> {};

class DatabaseTest : public TestSupport::EngineTest {
protected:
    // Adds to the database's asset folder, but not to the database: a test fills m_Items itself or
    // through Load.
    StateItem& AddItem(const std::string& name) {
        return static_cast<StateItem&>(
            engine.GetAssets().Add(std::make_unique<StateItem>(name), Korvel::Core::kAssetFolder));
    }
    StateDB database;
};

TEST_F(DatabaseTest, GetItemReturnsTheFirstOfTwoSameNamedItemsInListOrder) {
    StateItem& wait = AddItem("WaitTapToPlay");
    StateItem& firstPlay = AddItem("Play");
    StateItem& secondPlay = AddItem("Play");
    database.m_Items = {Platform::Ref<StateItem>(wait), Platform::Ref<StateItem>(firstPlay),
                        Platform::Ref<StateItem>(secondPlay)};
    EXPECT_EQ(database.GetItem("Play"), &firstPlay);
    EXPECT_EQ(database.GetItem("WaitTapToPlay"), &wait);

    // The same two items in reverse order give the other one, so the list order decides and not
    // the order of creation.
    database.m_Items = {Platform::Ref<StateItem>(secondPlay), Platform::Ref<StateItem>(firstPlay)};
    EXPECT_EQ(database.GetItem("Play"), &secondPlay);
}

TEST_F(DatabaseTest, GetItemComparesNamesExactly) {
    database.m_Items = {Platform::Ref<StateItem>(AddItem("Play"))};
    EXPECT_EQ(database.GetItem("play"), nullptr);
    EXPECT_EQ(database.GetItem("Play "), nullptr);
    EXPECT_EQ(database.GetItem("Finish"), nullptr);
}

TEST_F(DatabaseTest, LoadResolvesItemNamesInOrderAndReportsUnknownOnes) {
    StateItem& setup = AddItem("LevelSetup");
    StateItem& play = AddItem("Play");
    database.SetName("LevelLoopStateDB");
    // "Missing" names no asset and 7 is not a name: both are left out with an error each, and the
    // two good names close up to indices 0 and 1.
    database.Load(nlohmann::json::parse(R"({"m_ItemName": "State", "m_Items": ["Play", "Missing", 7, "LevelSetup"]})"),
                  engine.GetAssets());

    EXPECT_EQ(database.m_ItemName, "State");
    ASSERT_EQ(database.m_Items.size(), 2u);
    EXPECT_EQ(database.m_Items[0].Get(), &play);
    EXPECT_EQ(database.m_Items[1].Get(), &setup);
    EXPECT_EQ(log.Count(Platform::LogType::Error), 2);
    EXPECT_TRUE(log.Contains("\"Missing\""));
}

}  // namespace
