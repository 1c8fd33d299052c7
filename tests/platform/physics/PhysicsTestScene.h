#pragma once

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/object/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Collision.h"
#include "platform/physics/SphereCollider.h"
#include "support/EngineFixture.h"

namespace PhysicsTest {

// Writes "<hook> <other object's name>" for every contact its object hears, keeps the collision
// records, and runs `react` (if set) after noting, as a game handler that changes the world would.
class ContactRecorder : public Platform::Component {
public:
    void OnTriggerEnter(Platform::Collider& other) override { Note("TriggerEnter", other.GetGameObject()); }
    void OnTriggerStay(Platform::Collider& other) override { Note("TriggerStay", other.GetGameObject()); }
    void OnTriggerExit(Platform::Collider& other) override { Note("TriggerExit", other.GetGameObject()); }
    void OnTriggerEnter2D(Platform::Collider2D& other) override {
        Note("TriggerEnter2D", other.GetGameObject());
    }
    void OnCollisionEnter(const Platform::Collision& c) override { Keep("CollisionEnter", c); }
    void OnCollisionStay(const Platform::Collision& c) override { Keep("CollisionStay", c); }
    void OnCollisionExit(const Platform::Collision& c) override { Keep("CollisionExit", c); }

    int Count(const std::string& line) const {
        return static_cast<int>(std::count(events.begin(), events.end(), line));
    }

    std::vector<std::string> events;
    std::vector<Platform::Collision> collisions;
    std::function<void(const std::string& hook)> react;

private:
    void Note(const std::string& hook, const Platform::GameObject& other) {
        events.push_back(hook + " " + other.GetName());
        if (react) {
            react(hook);
        }
    }
    void Keep(const std::string& hook, const Platform::Collision& collision) {
        collisions.push_back(collision);
        Note(hook, *collision.gameObject);
    }
};

// Moves its object by `step` in every fixed step, as the coins' spline followers do.
class FixedStepMover : public Platform::Component {
public:
    void FixedUpdate() override { GetTransform().SetPosition(GetTransform().GetPosition() + step); }

    glm::vec3 step{0.0f};
};

// A gate's coin handler: counts the bodies tagged "Coin" entering its trigger.
class CoinGate : public Platform::Component {
public:
    void OnTriggerEnter(Platform::Collider& other) override {
        if (other.CompareTag("Coin")) {
            ++passes;
        }
    }

    int passes = 0;
};

class PhysicsSceneTest : public TestSupport::EngineTest {
protected:
    // A box trigger (a gate) with a recorder.
    Platform::GameObject& MakeGate(const std::string& name, const glm::vec3& position, const glm::vec3& size) {
        Platform::GameObject& gate = Platform::GameObject::Create(name);
        gate.GetTransform().SetPosition(position);
        auto& box = gate.AddComponent<Platform::BoxCollider>();
        box.m_Size = size;
        box.m_IsTrigger = true;
        gate.AddComponent<ContactRecorder>();
        return gate;
    }

    // A solid sphere with a recorder.
    Platform::GameObject& MakeBall(const std::string& name, const glm::vec3& position, float radius) {
        Platform::GameObject& ball = Platform::GameObject::Create(name);
        ball.GetTransform().SetPosition(position);
        ball.AddComponent<Platform::SphereCollider>().m_Radius = radius;
        ball.AddComponent<ContactRecorder>();
        return ball;
    }

    static ContactRecorder& Recorder(Platform::GameObject& object) { return *object.GetComponent<ContactRecorder>(); }

    static void Move(Platform::GameObject& object, const glm::vec3& step) {
        object.AddComponent<FixedStepMover>().step = step;
    }

    static constexpr float kFixedDt = 0.02f;
};

}  // namespace PhysicsTest
