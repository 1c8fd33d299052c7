/*
 * Loads materials from short JSON texts and sets shaders by hand, then checks the specular value
 * that results and what the shader name says about blending and lighting.
 */
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "platform/asset/AssetRegistry.h"
#include "platform/render/Material.h"
#include "support/EngineFixture.h"

namespace {

class MaterialTest : public TestSupport::EngineTest {};

// A shine outside 0..1 would blow the highlight out or darken the surface: it is held inside.
TEST_F(MaterialTest, TheShineIsReadAndHeldBetweenMattAndPolished) {
    struct Case {
        const char* json;
        float specular;
    };
    // -2 is raised to 0 and 7 is lowered to 1, while 0.4 passes unchanged. The last text has no
    // m_Specular, and the value is then 0.
    for (const Case& c : {Case{R"({"m_Specular": 0.4})", 0.4f}, Case{R"({"m_Specular": -2})", 0.0f},
                          Case{R"({"m_Specular": 7})", 1.0f}, Case{R"({"m_Shader": "Lit"})", 0.0f}}) {
        Platform::Material material("Coin");
        material.Load(nlohmann::json::parse(c.json), engine.GetAssets());
        EXPECT_FLOAT_EQ(material.m_Specular, c.specular) << c.json;
    }
}

TEST_F(MaterialTest, OnlyTheTransparentShaderBlendsAndItIsUnlit) {
    Platform::Material material("Shadow");
    for (const auto shader : {Platform::Material::kUnlit, Platform::Material::kLit, Platform::Material::kTransparent}) {
        // One material takes the shaders in turn, so its answers must follow the current m_Shader.
        material.m_Shader = shader;
        EXPECT_EQ(material.IsTransparent(), shader == Platform::Material::kTransparent) << shader;
        EXPECT_EQ(material.IsLit(), shader == Platform::Material::kLit) << shader;
    }
}

}  // namespace
