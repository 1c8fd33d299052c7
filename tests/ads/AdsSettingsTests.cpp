/*
 * Checks the rule for the app key, first on loaded values that keep or break it and then on the
 * settings asset that ships with the content.
 */
#include <gtest/gtest.h>

#include "ads/AdsSettings.h"
#include "content/Content.h"
#include "support/EngineFixture.h"

namespace {

class AdsSettingsTest : public TestSupport::EngineTest {};

TEST_F(AdsSettingsTest, TakesANineDigitHexKeyAndRefusesAnythingElse) {
    struct Case {
        const char* key;
        bool kept;
    };
    // The refused keys have upper-case letters, eight digits, ten digits, a letter outside a to f,
    // and no characters at all.
    const Case cases[] = {
        {"5a1f0c3e7", true}, {"5A1F0C3E7", false}, {"5a1f0c3e", false}, {"5a1f0c3e7f", false}, {"5a1f0c3eg", false}, {"", false},
    };
    for (const Case& c : cases) {
        Korvel::Ads::AdsSettings settings;
        settings.SetName("AdsSettings");
        settings.Load({{"m_AppKey", c.key}}, engine.GetAssets());
        EXPECT_EQ(settings.m_AppKey, c.kept ? c.key : "") << c.key;
    }
    // Five of the six cases are refused, and each logs the message once.
    EXPECT_EQ(log.CountOf("m_AppKey must be nine lower-case hexadecimal digits"), 5);
}

TEST_F(AdsSettingsTest, TheAuthoredKeyIsValid) {
    engine.GetAssets().SetRoot(Content::AssetRoot());
    engine.GetAssets().RegisterType<Korvel::Ads::AdsSettings>("AdsSettings");
    auto* settings = Korvel::Ads::AdsSettings::Instance();
    ASSERT_NE(settings, nullptr);
    EXPECT_TRUE(Korvel::Ads::AdsSettings::IsValidAppKey(settings->m_AppKey));
}

}  // namespace
