/*
 * Checks that Utilities::ChangeMaterial replaces one entry in a renderer's material list and hands
 * back the same renderer, or throws and leaves the list alone. The fixture starts the list as
 * body, rim, and the tests compare it whole, so a change in a wrong slot would show.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "core/Utilities.h"
#include "platform/asset/AssetRegistry.h"
#include "platform/object/GameObject.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "support/EngineFixture.h"

namespace {

using Korvel::Core::Utilities;
using MaterialRef = Platform::Ref<Platform::Material>;

class ChangeMaterialTest : public TestSupport::EngineTest {
protected:
    Platform::Material& AddMaterial(const std::string& name) {
        // The registry takes ownership, so the reference stays good while the engine keeps its
        // assets.
        return static_cast<Platform::Material&>(
            engine.GetAssets().Add(std::make_unique<Platform::Material>(name), "Materials"));
    }

    Platform::Material& body = AddMaterial("Body");
    Platform::Material& rim = AddMaterial("Rim");
    Platform::Material& gold = AddMaterial("Gold");
    // Declared after body and rim, because this initializer already puts them into the list.
    Platform::Renderer& renderer = [this]() -> Platform::Renderer& {
        auto& added = Platform::GameObject::Create("Coin").AddComponent<Platform::Renderer>();
        added.SetMaterials({MaterialRef(body), MaterialRef(rim)});
        return added;
    }();
};

TEST_F(ChangeMaterialTest, PutsTheMaterialIntoItsSlotAndReturnsTheRenderer) {
    Platform::Renderer& returned = Utilities::ChangeMaterial(renderer, &gold, 1);
    EXPECT_EQ(&returned, &renderer);
    EXPECT_EQ(renderer.GetMaterials(), (std::vector<MaterialRef>{MaterialRef(body), MaterialRef(gold)}));
}

TEST_F(ChangeMaterialTest, AnIndexOutsideTheMaterialsFailsAndChangesNothing) {
    // Two materials fill slots 0 and 1, so 2 is the first index past the end; -1 must be refused
    // and not counted from the back.
    EXPECT_THROW(Utilities::ChangeMaterial(renderer, &gold, 2), std::out_of_range);
    EXPECT_THROW(Utilities::ChangeMaterial(renderer, &gold, -1), std::out_of_range);
    EXPECT_EQ(renderer.GetMaterials(), (std::vector<MaterialRef>{MaterialRef(body), MaterialRef(rim)}));
}

}  // namespace
