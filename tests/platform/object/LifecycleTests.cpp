/*
 * Runs small object trees through the engine frame by frame and checks which hooks fire, in what
 * order and at what moment. Recorders append entries such as "a.Update" to the fixture's journal;
 * a test clears it, makes a change or calls Step, then compares what arrived. Enabling and
 * disabling show in the journal at once, while Start, the per-frame hooks and an asked-for Destroy
 * wait for a Step. The default step is 1/60 s and a fixed step falls due after 0.02 s, so the
 * frame lengths given to Step decide whether FixedUpdate appears.
 */
#include <gtest/gtest.h>

#include "platform/object/GameObject.h"
#include "platform/object/Lifecycle.h"
#include "platform/scene/PrefabRegistry.h"
#include "support/EngineFixture.h"
#include "support/HookRecorder.h"

using Platform::GameObject;
using Platform::Object;
using Platform::Tick;
using TestSupport::HookRecorder;
using Journal = std::vector<std::string>;

namespace {

class LifecycleTest : public TestSupport::EngineTest {
protected:
    Journal journal;
};

// A component with no per-frame hooks.
class Quiet : public Platform::Component {};

// Finds a sibling component in Awake: only possible when the whole tree exists first.
class SiblingFinder : public Platform::Component {
public:
    // Awake looks for a child of its own object, so the answer depends on whether the child was
    // made before this ran.
    void Awake() override { found = GetGameObject().GetTransform().GetChildCount() > 0; }
    bool found = false;
};

}  // namespace

TEST_F(LifecycleTest, HooksRunInTheComponentOrderAcrossFrames) {
    GameObject& object = GameObject::Create("Recorder");
    object.AddComponent<HookRecorder>(journal, "a");
    EXPECT_EQ(journal, (Journal{"a.Awake", "a.OnEnable"}));

    journal.clear();
    Step(1, 0.02f);  // exactly one fixed step
    EXPECT_EQ(journal, (Journal{"a.Start", "a.FixedUpdate", "a.Update", "a.LateUpdate"}));

    journal.clear();
    object.SetActive(false);
    // A whole frame passes while the object is inactive, and it must leave nothing in the journal.
    // Switching back on gives OnEnable alone: Awake is not repeated.
    Step();
    object.SetActive(true);
    EXPECT_EQ(journal, (Journal{"a.OnDisable", "a.OnEnable"}));

    journal.clear();
    Object::Destroy(&object);
    EXPECT_TRUE(journal.empty()) << "destruction waits for the end of the frame";
    // Short enough to owe no fixed step: the 1/60 s frame above left about 0.0167 s, and 0.001 s
    // more makes 0.0177 s, still under 0.02 s. The doomed object gets its Update and LateUpdate
    // before it is disabled and destroyed.
    Step(1, 0.001f);
    EXPECT_EQ(journal, (Journal{"a.Update", "a.LateUpdate", "a.OnDisable", "a.OnDestroy"}));
}

TEST_F(LifecycleTest, OnlyOverriddenPerFrameHooksAreScheduled) {
    GameObject& object = GameObject::Create("Mixed");
    object.AddComponent<Quiet>();
    object.AddComponent<HookRecorder>(journal, "r");
    auto& lifecycle = engine.GetLifecycle();
    // Two components are on the object but one is counted, since Quiet overrides no per-frame
    // hook. The count drops to 0 below without a Step, so deactivation takes the recorder off the
    // schedule at once.
    EXPECT_EQ(lifecycle.GetTickCount(Tick::Update), 1u);
    EXPECT_EQ(lifecycle.GetTickCount(Tick::Fixed), 1u);
    object.SetActive(false);
    EXPECT_EQ(lifecycle.GetTickCount(Tick::Update), 0u);
}

TEST_F(LifecycleTest, AComponentAddedToAnInactiveObjectWakesWhenItIsActivated) {
    GameObject& parent = GameObject::Create("Parent");
    parent.SetActive(false);
    GameObject& child = GameObject::Create("Child", &parent.GetTransform());
    // The child's own flag is on; it is the parent that holds it inactive. Awake is therefore put
    // off, not skipped, until the parent is switched on.
    child.AddComponent<HookRecorder>(journal, "c");
    EXPECT_TRUE(journal.empty());
    EXPECT_FALSE(child.IsActiveInHierarchy());

    parent.SetActive(true);
    EXPECT_EQ(journal, (Journal{"c.Awake", "c.OnEnable"}));
}

TEST_F(LifecycleTest, ADisabledComponentStartsOnlyOnceEnabled) {
    GameObject& object = GameObject::Create("Late starter");
    auto& recorder = object.AddComponent<HookRecorder>(journal, "r");
    // Awake and OnEnable have already run inside AddComponent, so disabling here leaves Start as
    // the hook still owed. The clear then drops those early entries.
    recorder.SetEnabled(false);
    journal.clear();
    Step(2, 0.005f);  // short frames: no fixed step in this test
    EXPECT_TRUE(journal.empty());

    recorder.SetEnabled(true);
    Step(1, 0.005f);
    EXPECT_EQ(journal, (Journal{"r.OnEnable", "r.Start", "r.Update", "r.LateUpdate"}));
}

TEST_F(LifecycleTest, PrefabTreesAreWholeBeforeAwake) {
    // The finder is added before the part exists. If Awake ran inside AddComponent, as it does for
    // an active object made directly, the child count would be 0 and found would stay false; so
    // Instantiate has to hold Awake back until this builder returns.
    engine.GetPrefabs().Register("Holder", [](GameObject& root) {
        root.AddComponent<SiblingFinder>();
        GameObject::Create("Part", &root.GetTransform());
    });
    GameObject* made = engine.GetPrefabs().Instantiate("Holder");
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->GetName(), "Holder");
    EXPECT_TRUE(made->GetComponent<SiblingFinder>()->found);

    EXPECT_EQ(engine.GetPrefabs().Instantiate("Missing"), nullptr);
    EXPECT_TRUE(log.Contains("no prefab named 'Missing'"));
}

TEST_F(LifecycleTest, ARefReadsNoneOnceItsObjectAndChildrenAreDestroyed) {
    GameObject& parent = GameObject::Create("Parent");
    GameObject& child = GameObject::Create("Child", &parent.GetTransform());
    Platform::Ref<GameObject> parentRef(parent);
    Platform::Ref<HookRecorder> childComponent(child.AddComponent<HookRecorder>(journal, "c"));

    Object::Destroy(&parent);
    EXPECT_TRUE(parentRef) << "still usable until the frame ends";
    Step();
    EXPECT_FALSE(parentRef);
    EXPECT_FALSE(childComponent);
    EXPECT_EQ(journal.back(), "c.OnDestroy");
}

TEST_F(LifecycleTest, DestroyAfterADelayWaitsForScaledTime) {
    GameObject& object = GameObject::Create("Timed");
    Platform::Ref<GameObject> ref(object);
    // After 29 frames 29/60 = 0.483 s have passed and the object must still stand; the 30th
    // reaches 0.5 s and must take it.
    Object::Destroy(&object, 0.5f);
    Step(29);  // 29/60 s
    EXPECT_TRUE(ref);
    Step(1);  // 30/60 s = 0.5 s
    EXPECT_FALSE(ref);
}

TEST_F(LifecycleTest, DestroyingOneComponentKeepsTheObject) {
    GameObject& object = GameObject::Create("Host");
    auto& recorder = object.AddComponent<HookRecorder>(journal, "r");
    object.AddComponent<Quiet>();
    Object::Destroy(&recorder);
    Step();
    EXPECT_EQ(object.GetComponent<HookRecorder>(), nullptr);
    EXPECT_NE(object.GetComponent<Quiet>(), nullptr);
    EXPECT_EQ(journal.back(), "r.OnDestroy");
}

// Lookups are remembered per object; what they found, or did not, must follow the components.
TEST_F(LifecycleTest, ComponentLookupsFollowAddingAndDestroying) {
    GameObject& object = GameObject::Create("Host");
    EXPECT_EQ(object.GetComponent<Quiet>(), nullptr);
    // The miss is asked for through the base type as well, so that adding Quiet has to undo both
    // remembered answers. It also shows that an object's Transform is not found as a Component.
    EXPECT_EQ(object.GetComponent<Platform::Component>(), nullptr);
    auto& quiet = object.AddComponent<Quiet>();
    EXPECT_EQ(object.GetComponent<Quiet>(), &quiet);
    EXPECT_EQ(object.GetComponent<Platform::Component>(), &quiet);  // found through its base too

    auto& recorder = object.AddComponent<HookRecorder>(journal, "r");
    EXPECT_EQ(object.GetComponent<HookRecorder>(), &recorder);
    EXPECT_EQ(object.GetComponent<Platform::Component>(), &quiet);  // the first in order
    Object::Destroy(&quiet);
    Step();
    EXPECT_EQ(object.GetComponent<Quiet>(), nullptr);
    EXPECT_EQ(object.GetComponent<Platform::Component>(), &recorder);
}

TEST_F(LifecycleTest, ShutdownDisablesEverythingBeforeDestroyingAnything) {
    GameObject& first = GameObject::Create("First");
    first.AddComponent<HookRecorder>(journal, "a");
    GameObject::Create("Second").AddComponent<HookRecorder>(journal, "b");
    journal.clear();

    engine.Shutdown();
    // Stops the test here if the size is wrong, because the lines below index four entries.
    ASSERT_EQ(journal.size(), 4u);
    // Dropping the two characters "a." or "b." leaves the order between the two objects open; what
    // counts is both disables before either destroy.
    EXPECT_EQ(journal[0].substr(2), "OnDisable");
    EXPECT_EQ(journal[1].substr(2), "OnDisable");
    EXPECT_EQ(journal[2].substr(2), "OnDestroy");
    EXPECT_EQ(journal[3].substr(2), "OnDestroy");
}

TEST_F(LifecycleTest, FixedStepsFollowAccumulatedTime) {
    GameObject::Create("Physics").AddComponent<HookRecorder>(journal, "p");
    auto fixedSteps = [&] { return std::count(journal.begin(), journal.end(), "p.FixedUpdate"); };

    Step(50, 0.02f);
    EXPECT_EQ(fixedSteps(), 50);
    journal.clear();
    // Each frame holds 2.5 fixed steps, so the remainder has to be carried over: 0.2 / 0.02 = 10,
    // where dropping it every frame would give 4 x 2 = 8.
    Step(4, 0.05f);  // 0.2 s
    EXPECT_EQ(fixedSteps(), 10);
    journal.clear();
    // Without a limit, 5 s would owe 250 fixed steps; the test accepts at most 8.
    Step(1, 5.0f);  // a hitch is clamped to a third of a second
    EXPECT_LE(fixedSteps(), 8);
}

TEST_F(LifecycleTest, AnExceptionInAHookIsLoggedAndTheFrameGoesOn) {
    struct Throwing : Platform::Component {
        void Update() override { throw std::runtime_error("broken update"); }
    };
    GameObject::Create("Bad").AddComponent<Throwing>();
    GameObject::Create("Good").AddComponent<HookRecorder>(journal, "g");
    Step();
    EXPECT_EQ(log.Count(Platform::LogType::Exception), 1);
    EXPECT_TRUE(log.Contains("broken update"));
    // LateUpdate comes after the phase that threw, so finding it shows that the rest of the frame
    // ran too.
    EXPECT_NE(std::find(journal.begin(), journal.end(), "g.LateUpdate"), journal.end());
}

TEST_F(LifecycleTest, ATreeIsWholeActiveBeforeAnyOfItsOnEnableRuns) {
    struct ChildWatcher : Platform::Component {
        void OnEnable() override {
            childActive = GetTransform().GetChild(0).GetGameObject().IsActiveInHierarchy();
        }
        bool childActive = false;
    };
    GameObject& parent = GameObject::Create("Screen");
    parent.SetActive(false);
    // Added while the parent is inactive, so OnEnable waits until the child exists. On an active
    // parent it would run here, with no child for GetChild(0) to return.
    auto& watcher = parent.AddComponent<ChildWatcher>();
    GameObject::Create("Content", &parent.GetTransform()).AddComponent<HookRecorder>(journal, "content");

    parent.SetActive(true);
    EXPECT_TRUE(watcher.childActive);
    EXPECT_EQ(journal, (Journal{"content.Awake", "content.OnEnable"}));
}
