/*
 * Checks how three settings assets take their values from JSON. One test registers the game's
 * content with the engine and reads the shipped values through each type's Instance. The others
 * build an asset on the stack, name it, seed a field and call Load with literal JSON, so that a
 * kept value can be told from a read one. Problems are looked for in the fixture's log, either by
 * name or by counting warnings.
 */
#include <gtest/gtest.h>

#include <string>

#include "Content.h"
#include "core/HapticSettings.h"
#include "core/LocalVariables.h"
#include "core/UISettings.h"
#include "support/EngineFixture.h"
#include "support/ParamName.h"

namespace {

using Korvel::Core::HapticSettings;
using Korvel::Core::UISettings;
using Korvel::Core::LocalVariables;
using Korvel::Core::ProductionType;

class SettingsAssetsTest : public TestSupport::EngineTest {
protected:
    bool Mentions(const std::string& assetName) const { return log.Contains(assetName); }
};

TEST_F(SettingsAssetsTest, TheShippedSettingsLoadFromTheGameFolder) {
    Content::Register(engine);

    const HapticSettings* haptics = HapticSettings::Instance();
    ASSERT_NE(haptics, nullptr);
    EXPECT_FALSE(haptics->m_EditorSoundActive);
    EXPECT_EQ(haptics->m_SelectionSound, "HapticSelection");
    EXPECT_EQ(haptics->m_FailSound, "HapticFail");

    const UISettings* ui = UISettings::Instance();
    ASSERT_NE(ui, nullptr);
    EXPECT_EQ(ui->m_ButtonBox, "ButtonBox");
    EXPECT_EQ(ui->m_Tutorial, "Tutorial");

    const LocalVariables* local = LocalVariables::Instance();
    ASSERT_NE(local, nullptr);
    EXPECT_EQ(local->m_ProductionType, ProductionType::Launch);

    // A load problem is reported with the asset's file path, as the next test shows, so a log
    // without the name means nothing was reported for that asset.
    for (const char* name : {"HapticSettings", "UISettings", "LocalVariables"}) {
        EXPECT_FALSE(Mentions(name)) << name << " reported a problem while loading";
    }
}

TEST_F(SettingsAssetsTest, AFieldThatDoesNotFitKeepsItsValueAndIsReported) {
    HapticSettings haptics;
    // The name becomes part of the path in the warning checked below, so it has to be set before
    // Load.
    haptics.SetName("HapticSettings");
    // Seeded so that the number 3, which does not fit a string field, can be seen to leave the old
    // text in place.
    haptics.m_HeavySound = "Thud";
    haptics.Load(nlohmann::json::parse(R"({"m_HeavySound": 3, "m_LightSound": "Tick", "m_EditorSoundActive": true})"),
                 engine.GetAssets());
    EXPECT_EQ(haptics.m_HeavySound, "Thud");
    EXPECT_EQ(haptics.m_LightSound, "Tick");
    EXPECT_TRUE(haptics.m_EditorSoundActive);
    ASSERT_EQ(log.Count(Platform::LogType::Warning), 1);
    EXPECT_TRUE(log.Contains("m_HeavySound"));
    EXPECT_TRUE(log.Contains("content/assets/Programming/Assets/HapticSettings.json"));
}

// One JSON text, the value the field must hold after the load, and whether exactly one warning is
// expected.
struct ProductionCase {
    const char* data;
    ProductionType read;
    bool warned;
};

class LocalVariablesLoadTest : public TestSupport::EngineTest, public ::testing::WithParamInterface<ProductionCase> {};

TEST_P(LocalVariablesLoadTest, ReadsTheProductionTypeByName) {
    LocalVariables local;
    local.SetName("LocalVariables");
    // Every row starts from SoftLaunch, so a row that expects it without naming it shows a field
    // left untouched.
    local.m_ProductionType = ProductionType::SoftLaunch;
    local.Load(nlohmann::json::parse(GetParam().data), engine.GetAssets());
    EXPECT_EQ(local.m_ProductionType, GetParam().read) << GetParam().data;
    EXPECT_EQ(log.Count(Platform::LogType::Warning), GetParam().warned ? 1 : 0) << GetParam().data;
}

// Names are matched by case: "launch" is not Launch, so the seed stays and one warning is logged,
// as for the number 2. A missing member and a document that is an array also leave the seed, but
// without a warning.
INSTANTIATE_TEST_SUITE_P(
    Table, LocalVariablesLoadTest,
    ::testing::Values(ProductionCase{R"({"m_ProductionType": "Prototype"})", ProductionType::Prototype, false},
                      ProductionCase{R"({"m_ProductionType": "SoftLaunch"})", ProductionType::SoftLaunch, false},
                      ProductionCase{R"({"m_ProductionType": "Launch"})", ProductionType::Launch, false},
                      ProductionCase{R"({})", ProductionType::SoftLaunch, false},
                      ProductionCase{R"({"m_ProductionType": "launch"})", ProductionType::SoftLaunch, true},
                      ProductionCase{R"({"m_ProductionType": 2})", ProductionType::SoftLaunch, true},
                      ProductionCase{R"([1, 2])", ProductionType::SoftLaunch, false}),
                         [](const testing::TestParamInfo<ProductionCase>& info) { return TestSupport::ParamName(info.param.data, info.index); });

}  // namespace
