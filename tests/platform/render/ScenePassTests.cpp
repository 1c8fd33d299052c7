/*
 * Renders small scenes into an offscreen frame and compares single pixels with colours worked out
 * by hand. A test makes materials and objects through the fixture's helpers and calls Draw, which
 * clears the frame and runs the pass through the main camera. Ambient light, fog and sky are set
 * through the static functions of RenderSettings, which the pass reads while drawing, so they must
 * be set before Draw. Where batching or caching matters, the pass's own counters are checked as
 * well.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "GlTestWindow.h"
#include "platform/asset/AssetRegistry.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshShapes.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/Renderer.h"
#include "platform/render/ScenePass.h"

namespace {

using GlTestWindow::IsNear;
using GlTestWindow::Pixel;
using Platform::GameObject;
using Platform::Material;
using Platform::Mesh;
using Platform::MeshShapes;
using Platform::RenderSettings;

constexpr glm::ivec2 kCentre{80, 60};
constexpr glm::ivec2 kCorner{2, 2};
const glm::vec4 kRed{1.0f, 0.0f, 0.0f, 1.0f};
const glm::vec4 kBlue{0.0f, 0.0f, 1.0f, 1.0f};
const glm::vec4 kGreen{0.0f, 1.0f, 0.0f, 1.0f};

Pixel ToPixel(const glm::vec3& color) {
    // Clamps before scaling, so a sum above 1 becomes 255 rather than overflowing the channel; 0.5
    // gives 127.5 and rounds to 128. Alpha is fixed at 255, as the finished frame is opaque.
    const auto channel = [](float value) { return static_cast<int>(std::lround(glm::clamp(value, 0.0f, 1.0f) * 255.0f)); };
    return {channel(color.r), channel(color.g), channel(color.b), 255};
}

// An offscreen frame through a main camera at the origin that looks along +z onto a blue
// background; the test builds what stands in front of it.
class ScenePassTest : public GlTestWindow::UiGlTest {
protected:
    void SetUp() override {
        UiGlTest::SetUp();
        // A skip in the base SetUp returns only from that function, so it has to be asked about
        // here; otherwise the lines below would run for a test that is already skipped.
        if (IsSkipped()) {
            return;
        }
        m_Pass = Platform::ScenePass::Create();
        ASSERT_NE(m_Pass, nullptr) << "the scene shader builds on every GLES 3.0 driver";
        GameObject& object = GameObject::Create("Main Camera");
        object.SetTag("MainCamera");
        m_Camera = &object.AddComponent<Platform::Camera>();
        m_Camera->m_BackgroundColor = kBlue;
    }

    Material& MakeMaterial(const glm::vec4& color, std::string_view shader = Material::kUnlit) {
        // The registry takes ownership and the tests keep plain references and pointers to the
        // material. The cast is sound because the object handed over is the Material made on this
        // line. Unlit is the default shader so that a test not about light gets the material's
        // colour unchanged.
        auto& material = static_cast<Material&>(
            engine.GetAssets().Add(std::make_unique<Material>("Material"), "Materials"));
        material.m_Color = color;
        material.m_Shader = shader;
        return material;
    }

    GameObject& MakeObject(std::shared_ptr<const Mesh> mesh, const glm::vec3& position, Material* material) {
        GameObject& object = GameObject::Create("Thing");
        object.GetTransform().SetPosition(position);
        object.AddComponent<Platform::MeshFilter>().m_Mesh = std::move(mesh);
        auto& renderer = object.AddComponent<Platform::Renderer>();
        // A null material leaves the renderer with none assigned, a case that one of the tests
        // needs.
        if (material) {
            renderer.SetMaterials({material});
        }
        return object;
    }

    GameObject& MakeBox(const glm::vec3& position, float size, Material* material) {
        return MakeObject(MeshShapes::Box(glm::vec3(size)), position, material);
    }

    void Draw() {
        // Clearing first keeps an earlier picture from passing for the result of this draw, since
        // many tests draw more than once. It leaves black, which is not the camera's blue, so a
        // frame the pass never touched can be told apart.
        Clear();
        m_Pass->Draw(kSize);
    }

    std::unique_ptr<Platform::ScenePass> m_Pass;
    Platform::Camera* m_Camera = nullptr;
};

TEST_F(ScenePassTest, ABoxAheadColoursTheCentreAndTheBackgroundTheRest) {
    MakeBox({0, 0, 5}, 2.0f, &MakeMaterial(kRed));
    Draw();
    EXPECT_THAT(At(kCentre), IsNear(Pixel{255, 0, 0, 255}));
    EXPECT_THAT(At(kCorner), IsNear(Pixel{0, 0, 255, 255}));
    EXPECT_EQ(m_Pass->GetDrawCallCount(), 1);
}

// Only outsides are drawn: from inside a box nothing of it shows, mirrored or not. A mirroring
// scale turns the triangles over, so the pass must turn which side counts as the front.
TEST_F(ScenePassTest, BoxesShowTheirOutsideOnlyEvenWhenMirrored) {
    struct Case {
        const char* name;
        glm::vec3 position;
        float size;
        glm::vec3 scale;
        Pixel centre;
    };
    // The inside cases put the camera at the centre of a box 10 wide, where the background must
    // show through. A scale of -1 on one axis mirrors the box: with the front side left as it was,
    // it would vanish from outside and appear from inside.
    const std::vector<Case> cases{
        {"from outside", {0, 0, 5}, 2.0f, {1, 1, 1}, {255, 0, 0, 255}},
        {"from inside", {0, 0, 0}, 10.0f, {1, 1, 1}, {0, 0, 255, 255}},
        {"mirrored, from outside", {0, 0, 5}, 2.0f, {-1, 1, 1}, {255, 0, 0, 255}},
        {"mirrored, from inside", {0, 0, 0}, 10.0f, {1, -1, 1}, {0, 0, 255, 255}},
    };
    Material& red = MakeMaterial(kRed);
    for (const Case& c : cases) {
        GameObject& box = MakeBox(c.position, c.size, &red);
        box.GetTransform().SetLocalScale(c.scale);
        Draw();
        EXPECT_THAT(At(kCentre), IsNear(c.centre)) << c.name;
        // Deactivating takes the box out of the picture at once, so the next case starts with an
        // empty view and no frame has to end.
        box.SetActive(false);
    }
}

// The face toward the camera has its normal along -z.
TEST_F(ScenePassTest, LitFacesGetTheAmbientLightAndTheLightByTheirAngle) {
    struct Case {
        const char* name;
        bool withLight;
        glm::vec3 lightEuler;  // the light shines along its forward
        float expected;        // on a white face
    };
    // With no turn the light shines along +z, straight against the face's normal. At 60 degrees
    // the cosine is 0.5, so the sum is 0.2 + 0.5 * 0.5 = 0.45. From behind the cosine is -1 and
    // must count as 0; otherwise the light would darken the ambient part.
    const std::vector<Case> cases{
        {"no light: ambient only", false, {0, 0, 0}, 0.2f},
        {"shining straight onto the face", true, {0, 0, 0}, 0.2f + 0.5f},
        {"at 60 degrees", true, {0, 60, 0}, 0.2f + 0.5f * 0.5f},
        {"from behind the box", true, {0, 180, 0}, 0.2f},
    };
    RenderSettings::SetAmbientLight({0.2f, 0.2f, 0.2f, 1.0f});
    MakeBox({0, 0, 5}, 2.0f, &MakeMaterial(glm::vec4(1.0f), Material::kLit));
    for (const Case& c : cases) {
        GameObject& sun = GameObject::Create("Sun");
        sun.GetTransform().SetEulerAngles(c.lightEuler);
        auto& light = sun.AddComponent<Platform::Light>();
        light.m_Color = glm::vec3(1.0f);
        light.m_Intensity = 0.5f;
        sun.SetActive(c.withLight);
        Draw();
        EXPECT_THAT(At(kCentre), IsNear(ToPixel(glm::vec3(c.expected)))) << c.name;
        Platform::Object::Destroy(&sun);
        // Destroy waits for the end of the frame, so without this step the old sun would still
        // shine in the next case.
        Step();
    }
}

// Straight on, the light mirrors into the camera at the centre: the highlight adds the light's
// colour times the material's shine there, and nothing when the light is behind the face.
TEST_F(ScenePassTest, APolishedMaterialAddsAHighlightFacingTheLight) {
    RenderSettings::SetAmbientLight({0.2f, 0.2f, 0.2f, 1.0f});
    Material& polished = MakeMaterial(glm::vec4(0.5f, 0.5f, 0.5f, 1.0f), Material::kLit);
    polished.m_Specular = 0.25f;
    MakeBox({0, 0, 5}, 2.0f, &polished);
    GameObject& sun = GameObject::Create("Sun");
    auto& light = sun.AddComponent<Platform::Light>();
    light.m_Color = glm::vec3(1.0f);
    light.m_Intensity = 0.5f;
    Draw();
    // The surface gives 0.5 * (0.2 + 0.5) = 0.35 and the highlight 0.5 * 0.25 = 0.125, together
    // 0.475. The highlight is not multiplied by the material's grey, which would halve it.
    EXPECT_THAT(At(kCentre), IsNear(ToPixel(glm::vec3(0.5f * 0.7f + 0.5f * 0.25f))));
    sun.GetTransform().SetEulerAngles({0, 180, 0});
    Draw();
    EXPECT_THAT(At(kCentre), IsNear(ToPixel(glm::vec3(0.5f * 0.2f))));
}

TEST_F(ScenePassTest, AnUnlitMaterialIgnoresTheLightAndNoMaterialIsLitWhite) {
    RenderSettings::SetAmbientLight({0.2f, 0.2f, 0.2f, 1.0f});
    GameObject& unlit = MakeBox({0, 0, 5}, 2.0f, &MakeMaterial({0.4f, 0.6f, 0.8f, 1.0f}));
    Draw();
    EXPECT_THAT(At(kCentre), IsNear(ToPixel({0.4f, 0.6f, 0.8f})));
    unlit.SetActive(false);
    MakeBox({0, 0, 5}, 2.0f, nullptr);
    Draw();
    // The default is white but lit: with no light in the scene only the ambient 0.2 is left. The
    // unlit box above showed its full colour under the same ambient light.
    EXPECT_THAT(At(kCentre), IsNear(ToPixel(glm::vec3(0.2f))));
}

TEST_F(ScenePassTest, VertexColoursTintTheMaterialColourAndOnlyTheirOwnMesh) {
    const std::shared_ptr<const Mesh> box = MeshShapes::Box(glm::vec3(1.0f));
    // Same shape as the plain box, with cyan on every vertex. Channel by channel, yellow (1,1,0)
    // times cyan (0,1,1) leaves (0,1,0), green.
    auto tinted = std::make_shared<const Mesh>(box->GetPositions(), box->GetNormals(), box->GetIndices(),
                                               std::vector<glm::vec4>(box->GetVertexCount(), {0.0f, 1.0f, 1.0f, 1.0f}));
    MakeObject(tinted, {-1.2f, 0, 5}, &MakeMaterial({1.0f, 1.0f, 0.0f, 1.0f}));
    MakeObject(box, {1.2f, 0, 5}, &MakeMaterial(kRed));
    Draw();
    // Pixel centres 52.5 and 107.5 lie equally far from the middle of the picture at 80, one on
    // each box.
    EXPECT_THAT(At({52, 60}), IsNear(Pixel{0, 255, 0, 255})) << "yellow times cyan";
    EXPECT_THAT(At({107, 60}), IsNear(Pixel{255, 0, 0, 255})) << "a mesh without colours is not tinted";
}

// Linear in the distance from the camera, from FogStart (none) to FogEnd (all fog).
TEST_F(ScenePassTest, FogPullsDistantThingsTowardItsColour) {
    struct Case {
        float faceDistance;
        float clear;  // how much of the object's own colour is left
    };
    RenderSettings::SetFogColor(kGreen);
    RenderSettings::SetFogStart(10.0f);
    RenderSettings::SetFogEnd(30.0f);
    Material& red = MakeMaterial(kRed);
    // The clear part is (30 - distance) / (30 - 10), held between 0 and 1: 20 gives 0.5 and 25
    // gives 0.25, while 5 lies before the start and 40 beyond the end.
    for (const Case& c : {Case{5.0f, 1.0f}, Case{20.0f, 0.5f}, Case{25.0f, 0.25f}, Case{40.0f, 0.0f}}) {
        // Sized to fill the same part of the view at any distance.
        const float size = c.faceDistance * 0.5f;
        // The distance is meant for the front face, so the centre lies half a size behind it: at
        // 20 the box is 10 wide and its centre is at 25.
        GameObject& box = MakeBox({0, 0, c.faceDistance + size * 0.5f}, size, &red);
        RenderSettings::SetFog(false);
        Draw();
        EXPECT_THAT(At(kCentre), IsNear(Pixel{255, 0, 0, 255})) << "fog off, at " << c.faceDistance;
        RenderSettings::SetFog(true);
        Draw();
        EXPECT_THAT(At(kCentre), IsNear(ToPixel({c.clear, 1.0f - c.clear, 0.0f}))) << "at " << c.faceDistance;
        EXPECT_THAT(At(kCorner), IsNear(Pixel{0, 0, 255, 255})) << "the background is not fogged";
        box.SetActive(false);
    }
}

// As the game's NoFogForCamera does: a hook on the camera switches fog for its render only.
class FogOnlyForThisCamera : public Platform::Component {
public:
    void OnPreRender() override { RenderSettings::SetFog(true); }
    void OnPostRender() override { RenderSettings::SetFog(false); }
};

TEST_F(ScenePassTest, FogIsReadAfterTheCamerasPreRenderHooks) {
    RenderSettings::SetFogColor(kGreen);
    RenderSettings::SetFogStart(0.0f);
    RenderSettings::SetFogEnd(1.0f);
    // Fog is off when Draw begins and goes on only in the hook. Settings read before the hooks ran
    // would leave the box red; with fog ending at 1 and the face at 4, it must be wholly green.
    m_Camera->GetGameObject().AddComponent<FogOnlyForThisCamera>();
    MakeBox({0, 0, 5}, 2.0f, &MakeMaterial(kRed));
    Draw();
    EXPECT_THAT(At(kCentre), IsNear(Pixel{0, 255, 0, 255}));
    // The post-render hook has run by the time Draw returns, so the switch does not leak out of
    // this camera's render.
    EXPECT_FALSE(RenderSettings::Fog());
}

TEST_F(ScenePassTest, FogMayTakeTheHorizonColourOfTheSky) {
    RenderSettings::SetFog(true);
    RenderSettings::SetFogColor(kGreen);
    RenderSettings::SetFogStart(0.0f);
    RenderSettings::SetFogEnd(1.0f);
    MakeBox({0, 0, 5}, 2.0f, &MakeMaterial(kRed));
    Material& sky = MakeMaterial(glm::vec4(1.0f));
    // The sky's bottom colour is what counts as the horizon. Yellow differs from the green fog
    // colour and the red box, so the pixel tells which of them was used.
    sky.m_BottomColor = {1.0f, 1.0f, 0.0f, 1.0f};
    RenderSettings::SetSkybox(&sky);
    Draw();
    EXPECT_THAT(At(kCentre), IsNear(Pixel{0, 255, 0, 255})) << "its own colour until asked";
    RenderSettings::SetFogTakesSkyColor(true);
    Draw();
    EXPECT_THAT(At(kCentre), IsNear(Pixel{255, 255, 0, 255}));
    RenderSettings::SetSkybox(nullptr);
    Draw();
    EXPECT_THAT(At(kCentre), IsNear(Pixel{0, 255, 0, 255})) << "without a sky, the fog colour";
}

TEST_F(ScenePassTest, TheSkyIsAGradientFromItsBottomColourToItsTopColour) {
    Material& sky = MakeMaterial(glm::vec4(1.0f));
    sky.m_BottomColor = kRed;
    sky.m_TopColor = kBlue;
    RenderSettings::SetSkybox(&sky);
    MakeBox({0, 0, 5}, 2.0f, &MakeMaterial(kGreen));
    Draw();
    // Rows count from the bottom and a pixel is sampled at its centre, so row y of 120 has a top
    // share of (y + 0.5) / 120. Row 0 is therefore not quite pure red, and row 90 is 0.75 + 0.5 /
    // 120 blue.
    EXPECT_THAT(At({80, 0}), IsNear(ToPixel({1.0f - 0.5f / 120.0f, 0.0f, 0.5f / 120.0f})));
    EXPECT_THAT(At({80, 119}), IsNear(ToPixel({0.5f / 120.0f, 0.0f, 1.0f - 0.5f / 120.0f})));
    EXPECT_THAT(At({10, 90}), IsNear(ToPixel({0.25f - 0.5f / 120.0f, 0.0f, 0.75f + 0.5f / 120.0f})));
    EXPECT_THAT(At(kCentre), IsNear(Pixel{0, 255, 0, 255})) << "the scene stands in front of the sky";
    RenderSettings::SetSkybox(nullptr);
    Draw();
    EXPECT_THAT(At(kCorner), IsNear(Pixel{0, 0, 255, 255})) << "without a sky, the camera's background";
}

TEST_F(ScenePassTest, WithoutAMainCameraTheFrameKeepsWhatItHeld) {
    MakeBox({0, 0, 5}, 2.0f, &MakeMaterial(kRed));
    m_Camera->SetEnabled(false);
    Draw();
    // Not even the background is painted: the black from Clear is still there.
    EXPECT_EQ(At(kCentre), kBlack);
    EXPECT_EQ(m_Pass->GetDrawCallCount(), 0);
}

TEST_F(ScenePassTest, RenderersOfOneMeshShareItsBuffersWhichGoWithTheMesh) {
    Material& red = MakeMaterial(kRed);
    std::shared_ptr<const Mesh> coin = MeshShapes::Cylinder(0.3f, 0.05f, 16);
    std::vector<GameObject*> coins;
    for (int i = 0; i < 80; ++i) {
        // Ten coins across and eight rows deep: i % 10 sets x and the whole-number division i / 10
        // sets z, from 5 to 12. All of them share one mesh and one material.
        coins.push_back(&MakeObject(coin, {0.1f * static_cast<float>(i % 10), 0.0f, 5.0f + static_cast<float>(i / 10)}, &red));
    }
    MakeBox({0, 0, 5}, 1.0f, &red);
    Draw();
    EXPECT_EQ(m_Pass->GetDrawCallCount(), 2) << "one per mesh and material, however many renderers";
    EXPECT_EQ(m_Pass->GetCachedMeshCount(), 2u);

    for (GameObject* object : coins) {
        Platform::Object::Destroy(object);
    }
    // The coins go only when the frame ends. After that the local pointer is the last owner of
    // their mesh, so its buffers must stay cached although nothing draws it.
    Step();
    Draw();
    EXPECT_EQ(m_Pass->GetCachedMeshCount(), 2u) << "the mesh is still held here";
    coin.reset();
    // Buffers of a mesh that has gone are dropped during a Draw, so one has to run before the
    // count is read. Both counters then speak of the box alone.
    Draw();
    EXPECT_EQ(m_Pass->GetCachedMeshCount(), 1u);
    EXPECT_EQ(m_Pass->GetDrawCallCount(), 1);
}

// Drawn in one call, every renderer still stands at its own place, mirrored ones too.
TEST_F(ScenePassTest, RenderersDrawnTogetherEachStandWhereTheirObjectIs) {
    Material& red = MakeMaterial(kRed);
    const std::shared_ptr<const Mesh> box = MeshShapes::Box(glm::vec3(1.0f));
    MakeObject(box, {-1.2f, 0, 5}, &red);
    MakeObject(box, {1.2f, 0, 5}, &red).GetTransform().SetLocalScale({-1, 1, 1});
    Draw();
    EXPECT_THAT(At({52, 60}), IsNear(Pixel{255, 0, 0, 255}));
    EXPECT_THAT(At({107, 60}), IsNear(Pixel{255, 0, 0, 255}));
    EXPECT_THAT(At(kCentre), IsNear(Pixel{0, 0, 255, 255})) << "nothing between them";
    EXPECT_EQ(m_Pass->GetDrawCallCount(), 2) << "the mirrored one turns its triangles round, so it is a call of its own";
}

// Made first, the transparent box is still drawn after the opaque one behind it, and blends over
// it; it writes no depth, so the opaque one is not cut away where they overlap.
TEST_F(ScenePassTest, ATransparentMaterialBlendsOverWhatIsBehindIt) {
    // Half of the green over half of the red gives 127.5 in each channel, rounded to 128. Only the
    // face toward the camera blends; if the far side did too, the red would fall to a quarter.
    Material& glass = MakeMaterial({0.0f, 1.0f, 0.0f, 0.5f}, Material::kTransparent);
    MakeBox({0, 0, 4}, 1.0f, &glass);
    MakeBox({0, 0, 6}, 2.0f, &MakeMaterial(kRed));
    Draw();
    EXPECT_THAT(At(kCentre), IsNear(Pixel{128, 128, 0, 255}));
    // The glass reaches 0.5 sideways at a distance of 3.5, about 0.14 of the way, and the red box
    // 1 at a distance of 5, which is 0.2, so a red margin shows on either side.
    EXPECT_THAT(At({62, 60}), IsNear(Pixel{255, 0, 0, 255})) << "beside the glass, the red box alone";
}

TEST_F(ScenePassTest, ARendererWithoutAMeshDrawsNothing) {
    GameObject& bare = GameObject::Create("Bare");
    bare.AddComponent<Platform::Renderer>();
    // The filter is there but its mesh was never set, so the renderer must be passed over without
    // a draw call.
    bare.AddComponent<Platform::MeshFilter>();
    Draw();
    EXPECT_EQ(m_Pass->GetDrawCallCount(), 0);
    EXPECT_THAT(At(kCentre), IsNear(Pixel{0, 0, 255, 255}));
}

}  // namespace
