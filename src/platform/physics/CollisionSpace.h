#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include <btBulletCollisionCommon.h>
#include <glm/glm.hpp>

#include "platform/object/Ref.h"
#include "platform/physics/ColliderShape.h"
#include "platform/physics/Collision.h"
#include "platform/physics/LayerCollisionMatrix.h"

namespace Platform {

// Two bodies by id, the lower first: the identity of a contact.
using BodyPair = std::pair<std::uint64_t, std::uint64_t>;

// Enough to tell where and which way two shapes touch; Bullet may find more on box faces.
inline constexpr std::size_t kMostContactPoints = 4;

// What one physics step found between two colliders.
template <class C>
struct SpaceContact {
    BodyPair key;
    Ref<C> first;   // the collider of the pair's lower id
    Ref<C> second;  // and of the higher
    bool trigger = false;
    // As the first collider sees them: normals point from the second towards the first. Only
    // the first `pointCount` hold points; trigger contacts keep none.
    std::array<Collision::ContactPoint, kMostContactPoints> points{};
    std::size_t pointCount = 0;
    glm::vec3 firstVelocity{0.0f};
    glm::vec3 secondVelocity{0.0f};
};

// Each pair at most once, sorted by key.
template <class C>
using ContactList = std::vector<SpaceContact<C>>;

template <class C>
bool HoldsPair(const ContactList<C>& contacts, const BodyPair& key) {
    return std::ranges::binary_search(contacts, key, {}, &SpaceContact<C>::key);
}

// One Bullet collision world holding the colliders of one kind (3D Colliders, or 2D Collider2Ds
// in the plane), their shapes and poses kept in step with their objects. Each physics step asks
// it which pairs overlap now and which pairs a moving collider passed into since the last step;
// ContactTracker makes enters, stays and exits of those. Only collision detection: no dynamics.
//
// The lists it answers with are its own storage, reused from step to step so that a step
// allocates nothing once the game has settled: each stays valid until the next call that fills it.
template <class C>
class CollisionSpace {
public:
    struct Body {
        std::uint64_t id = 0;
        Ref<C> collider;
        ColliderShape shape;
        std::unique_ptr<btConvexShape> bulletShape;
        btCollisionObject object;
        // Where the last physics step saw it, or where it joined: a collider is swept from
        // there, never from where it stood before it joined.
        btTransform stepPose = btTransform::getIdentity();
        // The way box spans the way from this pose to where the body stands, so the pairs whose
        // way boxes overlap hold every pair a sweep could meet. Once the body has stood still
        // for a step the box is only its box where it stands, and stays so while it stands.
        bool boxSpansStep = false;
        // Sync put it somewhere new since the last step.
        bool placed = false;
        // The collider's world shape that Sync saw last (see WorldCollider::GetWorldShapeId).
        std::uint64_t shapeId = 0;
        // The way box changed since the last search for pairs.
        bool boxMoved = true;
        btVector3 wayMin{0.0f, 0.0f, 0.0f};
        btVector3 wayMax{0.0f, 0.0f, 0.0f};
        // Bullet's broadphase, which only casts read, still holds an older way box.
        bool castBoxStale = false;
        // The box around the shape where it stands now: two bodies whose boxes are apart do not
        // touch, which is cheaper to see than to ask the narrowphase.
        btVector3 boxMin{0.0f, 0.0f, 0.0f};
        btVector3 boxMax{0.0f, 0.0f, 0.0f};
        // Its object's layer and the layers it meets, as they were when it joined.
        std::uint32_t layerBit = 1;
        std::uint32_t meets = 0xffffffffu;
    };

    explicit CollisionSpace(const LayerCollisionMatrix& layers);
    ~CollisionSpace();
    CollisionSpace(const CollisionSpace&) = delete;
    CollisionSpace& operator=(const CollisionSpace&) = delete;

    void Add(C& collider);
    // The id the collider had here; 0 when it was not here.
    std::uint64_t Remove(C& collider);
    bool Contains(std::uint64_t id) const { return FindBody(id) != m_Bodies.end(); }

    // Every collider's shape and pose as its object stands now. A collider that has not moved
    // or changed size since the last step costs next to nothing: coins waiting in the queue and
    // the gates are most of them.
    void Sync();
    // Pairs that overlap now. Also finds the pairs whose way boxes overlap, which FindSwept reads.
    const ContactList<C>& FindTouching(float dt);
    // Pairs that a collider moving since the last step ran into on its way although they touch
    // neither now nor at the last step (the overlap test has those): the passes made between
    // two steps. A thin gate is met even when both ends of the move are outside it. Each moving
    // side is swept against the other where that stands now. Reads the pairs and the touching
    // pairs of FindTouching, so it comes after it.
    const ContactList<C>& FindSwept(float dt);
    // The poses of now are where the next step's sweeps start.
    void RecordStepPoses();

    // For casts: Bullet's broadphase is brought up to the last Sync first.
    btCollisionWorld& GetWorld();
    static const Body& BodyOf(const btCollisionObject& object);
    // Both colliders exist, stand on different objects, and their layers meet.
    static bool MayMeet(const Body& a, const Body& b);

private:
    typename std::vector<std::unique_ptr<Body>>::const_iterator FindBody(std::uint64_t id) const;
    void UpdateBox(Body& body);
    void GroupByLayer();
    void FindPairs();
    static bool Moved(const Body& body);
    static bool SweepMeets(const Body& mover, const Body& other);
    static glm::vec3 VelocityOf(const Body& body, float dt);
    static SpaceContact<C> ContactOf(const Body& first, const Body& second, float dt);
    static btDefaultCollisionConstructionInfo PoolSizes();

    const LayerCollisionMatrix& m_Layers;
    btDefaultCollisionConfiguration m_Configuration{PoolSizes()};
    btCollisionDispatcher m_Dispatcher{&m_Configuration};
    // Casts find bodies through Bullet's broadphase; the steps find their pairs themselves (see
    // FindPairs), so it keeps no pairs and is told of moves only when a cast comes.
    btNullPairCache m_NoPairs;
    btDbvtBroadphase m_Broadphase{&m_NoPairs};
    btCollisionWorld m_World{&m_Dispatcher, &m_Broadphase, &m_Configuration};
    // By id, the order of joining: ids only grow, so a joining body goes at the end. Walked in
    // every step, so kept in one block rather than a tree.
    std::vector<std::unique_ptr<Body>> m_Bodies;
    std::unordered_map<const C*, std::uint64_t> m_Ids;
    std::uint64_t m_LastId = 0;
    // The bodies of each layer, with the layers any of them meets. A layer that meets none
    // of another's bodies is passed over whole: coins ignore coins.
    struct LayerGroup {
        std::vector<const Body*> bodies;
        std::vector<const Body*> moved;  // those whose way box changed, in the same order
        std::uint32_t meets = 0;
    };
    std::array<LayerGroup, LayerCollisionMatrix::kLayers> m_Groups;
    bool m_GroupsStale = false;
    int m_Axis = 0;  // the axis the groups are sorted along
    // The pairs that may meet and whose way boxes overlap, found once a step, and the last
    // step's: a pair of bodies whose way boxes both stayed overlaps as it did then.
    std::vector<std::pair<const Body*, const Body*>> m_Candidates;
    std::vector<std::pair<const Body*, const Body*>> m_LastCandidates;
    ContactList<C> m_Touching;
    ContactList<C> m_TouchedBefore;  // the last step's m_Touching
    ContactList<C> m_Swept;
};

}  // namespace Platform
