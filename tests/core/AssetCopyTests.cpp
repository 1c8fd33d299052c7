/*
 * Checks how Utilities::Clone and Utilities::Save copy a scriptable object: plain values are
 * copied, a material reference still points to the same material, and the copy lives and dies
 * apart from its source. The two differ in the name, which Clone marks and Save keeps. A null
 * source gives a default object and a logged error.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/Utilities.h"
#include "platform/object/Ref.h"
#include "platform/render/Material.h"
#include "support/EngineFixture.h"

namespace CoreTests {

// Sits in a named namespace because the logged error spells the type as CoreTests::CopyTestAsset.
// Its defaults differ from the values the fixture sets, so a copy cannot be mistaken for a fresh
// object.
class CopyTestAsset : public Platform::ScriptableObject {
public:
    int m_Count = 3;
    std::vector<std::string> m_Names{"default"};
    Platform::Ref<Platform::Material> m_Material;
};

}  // namespace CoreTests

namespace {

using CoreTests::CopyTestAsset;
using Korvel::Core::Utilities;

class AssetCopyTest : public TestSupport::EngineTest {
protected:
    AssetCopyTest() {
        source.SetName("Tuning");
        source.m_Count = 7;
        source.m_Names = {"a", "b"};
        source.m_Material = &material;
    }

    Platform::Material material{"Gold"};
    CopyTestAsset source;
};

TEST_F(AssetCopyTest, CloneCopiesValuesSharesReferencesAndMarksTheName) {
    std::unique_ptr<CopyTestAsset> clone = Utilities::Clone(&source);
    ASSERT_NE(clone, nullptr);
    EXPECT_NE(clone.get(), &source);
    EXPECT_EQ(clone->GetName(), "Tuning(Clone)");
    EXPECT_EQ(clone->m_Count, 7);
    EXPECT_EQ(clone->m_Names, source.m_Names);
    EXPECT_EQ(clone->m_Material.Get(), &material);

    // Growing the copy's list must leave the source at its two names.
    clone->m_Names.push_back("c");
    EXPECT_EQ(source.m_Names.size(), 2u);
}

TEST_F(AssetCopyTest, SaveKeepsTheName) {
    std::unique_ptr<CopyTestAsset> saved = Utilities::Save(&source);
    EXPECT_EQ(saved->GetName(), "Tuning");
    EXPECT_EQ(saved->m_Count, 7);
}

TEST_F(AssetCopyTest, TheCopyHasItsOwnLife) {
    std::unique_ptr<CopyTestAsset> clone = Utilities::Clone(&source);
    const Platform::Ref<CopyTestAsset> cloneRef(clone.get());
    const Platform::Ref<CopyTestAsset> sourceRef(&source);
    // A Ref reads as null once its object is destroyed, so this shows that the copy is an object
    // of its own.
    clone.reset();
    EXPECT_EQ(cloneRef.Get(), nullptr);
    EXPECT_EQ(sourceRef.Get(), &source);
}

TEST_F(AssetCopyTest, FromNoneTheyLogAnErrorAndGiveADefaultAsset) {
    for (const auto& copy : {Utilities::Clone<CopyTestAsset>(nullptr), Utilities::Save<CopyTestAsset>(nullptr)}) {
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(copy->m_Count, 3);
        EXPECT_EQ(copy->m_Names, (std::vector<std::string>{"default"}));
    }
    EXPECT_EQ(log.CountOf("ScriptableObject was null. Returning default CoreTests::CopyTestAsset object."), 2);
    EXPECT_EQ(log.Count(Platform::LogType::Error), 2);
}

}  // namespace
