/*
 * Checks how an asset singleton is looked up by type among the assets of the game folder. Each
 * test adds assets to the fixture's registry and compares Instance with the address of the one it
 * expects. Unlike a component singleton, it cannot be set by hand.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "core/SingletonScriptableObject.h"
#include "support/EngineFixture.h"

namespace {

class TuningAsset : public Korvel::Core::SingletonScriptableObject<TuningAsset> {};
// A second asset type, added first in the lookup test so that taking the folder's first asset
// regardless of type would fail.
class OtherAsset : public Korvel::Core::SingletonScriptableObject<OtherAsset> {};

class SingletonScriptableObjectTest : public TestSupport::EngineTest {
protected:
    template <class T>
    T& AddAsset(const std::string& name) {
        auto asset = std::make_unique<T>();
        asset->SetName(name);
        // The registry takes ownership; the returned reference is to the registered asset, so its
        // address can be compared with Instance.
        return static_cast<T&>(engine.GetAssets().Add(std::move(asset), Korvel::Core::kAssetFolder));
    }
};

TEST_F(SingletonScriptableObjectTest, FindsTheAssetOfItsTypeInTheGameFolder) {
    AddAsset<OtherAsset>("Other");
    TuningAsset& tuning = AddAsset<TuningAsset>("Tuning");
    EXPECT_EQ(TuningAsset::Instance(), &tuning);
    EXPECT_EQ(TuningAsset::Instance(), &tuning);
}

TEST_F(SingletonScriptableObjectTest, NoneWhileTheFolderHoldsNoneAndFoundOnceItDoes) {
    // An unsuccessful lookup must not be remembered, or the asset added next would stay unfound.
    EXPECT_EQ(TuningAsset::Instance(), nullptr);
    TuningAsset& tuning = AddAsset<TuningAsset>("Tuning");
    EXPECT_EQ(TuningAsset::Instance(), &tuning);
}

TEST_F(SingletonScriptableObjectTest, TheFirstOfSeveralIsTaken) {
    TuningAsset& first = AddAsset<TuningAsset>("Tuning");
    AddAsset<TuningAsset>("Tuning 2");
    EXPECT_EQ(TuningAsset::Instance(), &first);
}

TEST_F(SingletonScriptableObjectTest, SettingTheInstanceIsNotImplemented) {
    TuningAsset& tuning = AddAsset<TuningAsset>("Tuning");
    try {
        TuningAsset::SetInstance(&tuning);
        FAIL() << "setting an asset singleton must fail";
    } catch (const std::logic_error& error) {
        EXPECT_NE(std::string(error.what()).find("not implemented"), std::string::npos);
    }
}

}  // namespace
