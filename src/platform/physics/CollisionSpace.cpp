#include "platform/physics/CollisionSpace.h"

#include <algorithm>
#include <bit>
#include <optional>

#include "platform/object/GameObject.h"
#include "platform/physics/AxisSweep.h"
#include "platform/physics/BulletMath.h"
#include "platform/physics/BulletShape.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/SweptSphere.h"

namespace Platform {

namespace {

// A move shorter than this is no move: the overlap test alone sees it.
constexpr float kLeastSweep = 1e-5f;

// How far a sweep must carry a shape into another before it counts as met on the way. Bullet's
// sweep reports a touch from up to a millimetre short of one; asking for this much overlap makes
// it report only real ones. Otherwise a move ending a hair before a gate would count as a pass
// through it, and the next move, into the gate, as an enter: one pass paid twice.
constexpr float kSweepDepth = 2e-3f;

// A sphere whose way keeps this far from a box cannot meet it in Bullet's sweep either, which
// needs the shapes a millimetre into each other; ten times that leaves room for its rounding.
constexpr float kSweepClearance = 1e-2f;

template <class C>
using BodyOfSpace = typename CollisionSpace<C>::Body;

bool BoxesOverlap(const btVector3& minA, const btVector3& maxA, const btVector3& minB, const btVector3& maxB) {
    return minA.x() <= maxB.x() && minB.x() <= maxA.x() && minA.y() <= maxB.y() && minB.y() <= maxA.y() &&
           minA.z() <= maxB.z() && minB.z() <= maxA.z();
}

// Whether two shapes touch, worked out directly where that is simple (a sphere against a sphere
// or a box): a trigger needs only the yes or no, which Bullet's general test takes far longer to
// give. None for other pairs.
std::optional<bool> SimpleOverlap(const ColliderShape& a, const ColliderShape& b) {
    using Kind = ColliderShape::Kind;
    if (b.kind == Kind::Sphere && a.kind != Kind::Sphere) {
        return SimpleOverlap(b, a);
    }
    if (a.kind != Kind::Sphere) {
        return std::nullopt;
    }
    const float radius = a.halfExtents.x;
    if (b.kind == Kind::Sphere) {
        const float reach = radius + b.halfExtents.x;
        const glm::vec3 apart = a.center - b.center;
        return glm::dot(apart, apart) <= reach * reach;
    }
    if (b.kind != Kind::Box) {
        return std::nullopt;
    }
    const glm::vec3 local = glm::inverse(b.rotation) * (a.center - b.center);
    const glm::vec3 outside = local - glm::clamp(local, -b.halfExtents, b.halfExtents);
    return glm::dot(outside, outside) <= radius * radius;
}

// The box around `shape` at `pose`; with `anyTurn`, one that holds it however it is turned
// about its centre, for a shape that turns on its way. A sphere's box holds it in any turn.
void BoxAt(const btConvexShape& shape, const btTransform& pose, bool anyTurn, btVector3& min, btVector3& max) {
    if (shape.getShapeType() == SPHERE_SHAPE_PROXYTYPE) {
        SphereBoxAt(static_cast<const btSphereShape&>(shape), pose, min, max);
        return;
    }
    if (!anyTurn) {
        shape.getAabb(pose, min, max);
        return;
    }
    btVector3 center;
    btScalar radius = 0.0f;
    shape.getBoundingSphere(center, radius);
    const btVector3 reach(radius, radius, radius);
    min = pose(center) - reach;
    max = pose(center) + reach;
}

// Whether the shapes of a pair touch now, and where, as the first body sees it.
struct TouchCollector : btCollisionWorld::ContactResultCallback {
    TouchCollector(const btCollisionObject& firstObject, bool keepPoints) : first(firstObject), keep(keepPoints) {}

    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* wrap0, int, int,
                             const btCollisionObjectWrapper*, int, int) override {
        if (point.getDistance() > 0.0f) {
            return 0.0f;  // close, not touching
        }
        touched = true;
        if (!keep || count == points.size()) {
            return 0.0f;
        }
        // Bullet's normal stands on the second object and points towards the first.
        const bool firstIsA = wrap0->getCollisionObject() == &first;
        const btVector3 normal = firstIsA ? point.m_normalWorldOnB : -point.m_normalWorldOnB;
        const btVector3 middle = (point.getPositionWorldOnA() + point.getPositionWorldOnB()) * 0.5f;
        points[count++] = {ToGlm(middle), ToGlm(normal)};
        return 0.0f;
    }

    const btCollisionObject& first;
    // Triggers report who, not where: their contacts keep no points.
    const bool keep;
    bool touched = false;
    std::array<Collision::ContactPoint, kMostContactPoints> points{};
    std::size_t count = 0;
};

// Whether a sweep met the one body it was run against.
struct SweepCollector : btCollisionWorld::ConvexResultCallback {
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult&, bool) override {
        hit = true;
        return m_closestHitFraction;
    }

    bool hit = false;
};

template <class C>
bool IsTriggerPair(const BodyOfSpace<C>& a, const BodyOfSpace<C>& b) {
    return a.collider->m_IsTrigger || b.collider->m_IsTrigger;
}

// The axis along which the bodies' way boxes lie furthest apart: sweeping along it usually
// leaves the fewest pairs to test.
template <class C>
int WidestAxis(const std::vector<std::unique_ptr<BodyOfSpace<C>>>& bodies) {
    if (bodies.empty()) {
        return 0;
    }
    btVector3 least = bodies.front()->wayMin;
    btVector3 most = least;
    for (const auto& body : bodies) {
        least.setMin(body->wayMin);
        most.setMax(body->wayMin);
    }
    return (most - least).maxAxis();
}

template <class C>
void SortByPair(ContactList<C>& contacts) {
    std::ranges::sort(contacts, {}, &SpaceContact<C>::key);
}

}  // namespace

template <class C>
btDefaultCollisionConstructionInfo CollisionSpace<C>::PoolSizes() {
    // Bullet's defaults reserve thousands of manifolds up front; a few hundred colliders at most
    // stand in one of our worlds, and the pools grow past their size when they must.
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = 64;
    info.m_defaultMaxCollisionAlgorithmPoolSize = 64;
    return info;
}

template <class C>
CollisionSpace<C>::CollisionSpace(const LayerCollisionMatrix& layers) : m_Layers(layers) {
    // Its pairs would go unread: a moved box is only put in place in its tree.
    m_Broadphase.m_deferedcollide = true;
}

template <class C>
CollisionSpace<C>::~CollisionSpace() {
    for (const std::unique_ptr<Body>& body : m_Bodies) {
        m_World.removeCollisionObject(&body->object);
    }
}

template <class C>
void CollisionSpace<C>::Add(C& collider) {
    const std::optional<ColliderShape>& shape = collider.GetWorldShape();
    if (!shape || m_Ids.contains(&collider)) {
        return;
    }
    auto body = std::make_unique<Body>();
    body->id = ++m_LastId;
    body->collider = Ref<C>(collider);
    body->shape = *shape;
    body->bulletShape = MakeBulletShape(*shape);
    body->object.setCollisionShape(body->bulletShape.get());
    body->stepPose = ToBullet(shape->center, shape->rotation);
    body->object.setWorldTransform(body->stepPose);
    body->object.setUserPointer(body.get());
    const int layer = collider.GetGameObject().GetLayer();
    body->layerBit = 1u << static_cast<unsigned>(layer);
    body->meets = m_Layers.MaskOf(layer);
    m_World.addCollisionObject(&body->object);
    UpdateBox(*body);
    m_Ids.emplace(&collider, body->id);
    m_Bodies.push_back(std::move(body));
    m_GroupsStale = true;
}

template <class C>
std::uint64_t CollisionSpace<C>::Remove(C& collider) {
    const auto found = m_Ids.find(&collider);
    if (found == m_Ids.end()) {
        return 0;
    }
    const std::uint64_t id = found->second;
    m_Ids.erase(found);
    const auto body = FindBody(id);
    m_World.removeCollisionObject(&(*body)->object);
    m_Bodies.erase(body);
    m_GroupsStale = true;
    return id;
}

template <class C>
typename std::vector<std::unique_ptr<typename CollisionSpace<C>::Body>>::const_iterator CollisionSpace<C>::FindBody(
    std::uint64_t id) const {
    const auto idOf = [](const std::unique_ptr<Body>& body) { return body->id; };
    const auto found = std::ranges::lower_bound(m_Bodies, id, {}, idOf);
    return found != m_Bodies.end() && (*found)->id == id ? found : m_Bodies.end();
}

template <class C>
void CollisionSpace<C>::Sync() {
    for (const std::unique_ptr<Body>& body : m_Bodies) {
        const C* collider = body->collider.Get();
        if (collider == nullptr) {
            continue;
        }
        const std::optional<ColliderShape>& shape = collider->GetWorldShape();
        if (!shape) {
            continue;
        }
        const bool boxCurrent = body->boxSpansStep;  // it spans the last move and where it stands
        // The very shape seen last time, and a box that needs no update: nothing to do.
        const std::uint64_t shapeId = collider->GetWorldShapeId();
        if (boxCurrent && shapeId == body->shapeId) {
            continue;
        }
        body->shapeId = shapeId;
        const bool resized = !shape->SameSize(body->shape);
        // The body's pose was made from its shape: the same place needs no new pose to tell.
        if (!resized && boxCurrent && shape->center == body->shape.center && shape->rotation == body->shape.rotation) {
            continue;
        }
        const btTransform pose = ToBullet(shape->center, shape->rotation);
        if (!resized && boxCurrent && pose == body->object.getWorldTransform()) {
            continue;
        }
        if (resized) {
            // Objects grow and shrink (a merged coin pops up in size): the shape follows the scale.
            std::unique_ptr<btConvexShape> grown = MakeBulletShape(*shape);
            body->object.setCollisionShape(grown.get());
            body->bulletShape = std::move(grown);
        }
        body->shape = *shape;
        body->placed = body->placed || !(pose == body->object.getWorldTransform());
        body->object.setWorldTransform(pose);
        UpdateBox(*body);
    }
}

template <class C>
void CollisionSpace<C>::UpdateBox(Body& body) {
    const btConvexShape& shape = *body.bulletShape;
    const btTransform& now = body.object.getWorldTransform();
    // As Bullet keeps them: a little larger than the shape, so rounding never loses a touch.
    const btVector3 slack(gContactBreakingThreshold, gContactBreakingThreshold, gContactBreakingThreshold);
    BoxAt(shape, now, false, body.boxMin, body.boxMax);
    body.boxMin -= slack;
    body.boxMax += slack;
    btVector3 wayMin = body.boxMin;
    btVector3 wayMax = body.boxMax;
    const auto reach = [&](const btTransform& pose, bool anyTurn) {
        btVector3 min;
        btVector3 max;
        BoxAt(shape, pose, anyTurn, min, max);
        wayMin.setMin(min - slack);
        wayMax.setMax(max + slack);
    };
    if (!(body.stepPose == now)) {
        // A sweep carries the shape along the straight line between the two poses, turning it
        // on the way: the box of both ends holds the whole way when the turn is allowed for.
        const bool turned = !(body.stepPose.getBasis() == now.getBasis());
        // A sphere's box where it stands already holds it in any turn.
        if (turned && shape.getShapeType() != SPHERE_SHAPE_PROXYTYPE) {
            reach(now, true);
        }
        reach(body.stepPose, turned);
    }
    body.wayMin = wayMin;
    body.wayMax = wayMax;
    body.castBoxStale = true;
    body.boxSpansStep = true;
    body.boxMoved = true;
}

template <class C>
btCollisionWorld& CollisionSpace<C>::GetWorld() {
    for (const std::unique_ptr<Body>& body : m_Bodies) {
        if (body->castBoxStale) {
            m_Broadphase.setAabb(body->object.getBroadphaseHandle(), body->wayMin, body->wayMax, &m_Dispatcher);
            body->castBoxStale = false;
        }
    }
    return m_World;
}

template <class C>
void CollisionSpace<C>::GroupByLayer() {
    for (LayerGroup& group : m_Groups) {
        group.bodies.clear();
        group.meets = 0;
    }
    for (const std::unique_ptr<Body>& body : m_Bodies) {
        LayerGroup& group = m_Groups[static_cast<std::size_t>(std::countr_zero(body->layerBit))];
        group.bodies.push_back(body.get());
        group.meets |= body->meets;
    }
    m_GroupsStale = false;
}

// Every pair whose way boxes overlap: a few dozen moving coins meet a dozen gates, which costs
// less to sweep along an axis than to keep a broadphase tree up to date with every move. Most
// bodies stand still (the gates, the coins in the queue): a pair of two whose way boxes both
// stayed since the last step is taken over from it, and only the bodies whose boxes changed are
// swept against the others. A body joining or leaving has everything found afresh.
template <class C>
void CollisionSpace<C>::FindPairs() {
    const bool keep = !m_GroupsStale;
    if (m_GroupsStale) {
        GroupByLayer();
        m_Axis = WidestAxis<C>(m_Bodies);
    }
    const int axis = m_Axis;
    for (LayerGroup& group : m_Groups) {
        SortByLeast(group.bodies, axis);
        group.moved.clear();
        for (const Body* body : group.bodies) {
            if (body->boxMoved) {
                group.moved.push_back(body);
            }
        }
    }
    std::swap(m_Candidates, m_LastCandidates);
    m_Candidates.clear();
    const auto add = [this](const Body& one, const Body& other) {
        if (BoxesOverlap(one.wayMin, one.wayMax, other.wayMin, other.wayMax) && MayMeet(one, other)) {
            m_Candidates.emplace_back(&one, &other);
        }
    };
    if (keep) {
        for (const auto& [one, other] : m_LastCandidates) {
            if (!one->boxMoved && !other->boxMoved) {
                add(*one, *other);
            }
        }
    }
    for (std::size_t first = 0; first < m_Groups.size(); ++first) {
        const LayerGroup& a = m_Groups[first];
        for (std::size_t second = first; second < m_Groups.size() && !a.bodies.empty(); ++second) {
            const LayerGroup& b = m_Groups[second];
            if ((a.meets & (1u << second)) == 0 || (b.meets & (1u << first)) == 0) {
                continue;
            }
            if (!keep) {
                SweepAlong(a.bodies, b.bodies, first == second, axis, add);
            } else if (first == second) {
                // Each pair once: a moved body with a still one, or two moved ones by id.
                SweepAlong(a.moved, a.bodies, false, axis, [&add](const Body& one, const Body& other) {
                    if (&one != &other && (!other.boxMoved || one.id < other.id)) {
                        add(one, other);
                    }
                });
            } else {
                SweepAlong(a.moved, b.bodies, false, axis, add);
                SweepAlong(a.bodies, b.moved, false, axis, [&add](const Body& one, const Body& other) {
                    if (!one.boxMoved) {  // a moved one met it in the sweep before
                        add(one, other);
                    }
                });
            }
        }
    }
    for (const std::unique_ptr<Body>& body : m_Bodies) {
        body->boxMoved = false;
    }
}

template <class C>
const ContactList<C>& CollisionSpace<C>::FindTouching(float dt) {
    std::swap(m_Touching, m_TouchedBefore);
    m_Touching.clear();
    FindPairs();
    for (const auto& [a, b] : m_Candidates) {
        // The way boxes span whole moves, so most pairs do not touch where they stand.
        if (!BoxesOverlap(a->boxMin, a->boxMax, b->boxMin, b->boxMax)) {
            continue;
        }
        const Body& first = a->id < b->id ? *a : *b;
        const Body& second = a->id < b->id ? *b : *a;
        const bool trigger = IsTriggerPair<C>(first, second);
        if (const std::optional<bool> overlap = trigger ? SimpleOverlap(first.shape, second.shape) : std::nullopt) {
            if (*overlap) {
                m_Touching.push_back(ContactOf(first, second, dt));
            }
            continue;
        }
        TouchCollector collector(first.object, !trigger);
        m_World.contactPairTest(const_cast<btCollisionObject*>(&first.object), const_cast<btCollisionObject*>(&second.object),
                                collector);
        if (collector.touched) {
            SpaceContact<C>& contact = m_Touching.emplace_back(ContactOf(first, second, dt));
            contact.points = collector.points;
            contact.pointCount = collector.count;
        }
    }
    SortByPair(m_Touching);
    return m_Touching;
}

template <class C>
const ContactList<C>& CollisionSpace<C>::FindSwept(float dt) {
    m_Swept.clear();
    for (const auto& [a, b] : m_Candidates) {
        const Body& first = a->id < b->id ? *a : *b;
        const Body& second = a->id < b->id ? *b : *a;
        const BodyPair key{first.id, second.id};
        // A pair that touches at either end of the step is the overlap test's; a sweep adds
        // nothing to it.
        if (HoldsPair(m_Touching, key) || HoldsPair(m_TouchedBefore, key) || !(SweepMeets(*a, *b) || SweepMeets(*b, *a))) {
            continue;
        }
        m_Swept.push_back(ContactOf(first, second, dt));
    }
    SortByPair(m_Swept);
    return m_Swept;
}

template <class C>
bool CollisionSpace<C>::Moved(const Body& body) {
    return (body.object.getWorldTransform().getOrigin() - body.stepPose.getOrigin()).length() >= kLeastSweep;
}

// `other` stands where it is now, as every other body did when each mover was swept through the
// whole world: the pair meets if either side's own move runs into the other.
template <class C>
bool CollisionSpace<C>::SweepMeets(const Body& mover, const Body& other) {
    if (!Moved(mover)) {
        return false;
    }
    if (!BoxesOverlap(mover.wayMin, mover.wayMax, other.boxMin, other.boxMax)) {
        return false;
    }
    if (mover.shape.kind == ColliderShape::Kind::Sphere && other.shape.kind == ColliderShape::Kind::Box &&
        SweptSphereClearsBox(ToGlm(mover.stepPose.getOrigin()), mover.shape.center, mover.shape.halfExtents.x,
                             other.shape, kSweepClearance)) {
        return false;
    }
    SweepCollector collector;
    btCollisionWorld::objectQuerySingle(mover.bulletShape.get(), mover.stepPose, mover.object.getWorldTransform(),
                                        const_cast<btCollisionObject*>(&other.object), other.object.getCollisionShape(),
                                        other.object.getWorldTransform(), collector, kSweepDepth);
    return collector.hit;
}

template <class C>
void CollisionSpace<C>::RecordStepPoses() {
    // A body that Sync did not move still stands at its step pose.
    for (const std::unique_ptr<Body>& body : m_Bodies) {
        if (body->placed) {
            body->stepPose = body->object.getWorldTransform();
            body->boxSpansStep = false;
            body->placed = false;
        }
    }
}

template <class C>
const typename CollisionSpace<C>::Body& CollisionSpace<C>::BodyOf(const btCollisionObject& object) {
    return *static_cast<const Body*>(object.getUserPointer());
}

// The layers first: they turn away pairs without reaching the colliders.
template <class C>
bool CollisionSpace<C>::MayMeet(const Body& a, const Body& b) {
    if ((a.meets & b.layerBit) == 0 || (b.meets & a.layerBit) == 0) {
        return false;
    }
    const C* first = a.collider.Get();
    const C* second = b.collider.Get();
    return first && second && &first->GetGameObject() != &second->GetGameObject();
}

template <class C>
glm::vec3 CollisionSpace<C>::VelocityOf(const Body& body, float dt) {
    if (dt <= 0.0f) {
        return glm::vec3(0.0f);
    }
    return ToGlm(body.object.getWorldTransform().getOrigin() - body.stepPose.getOrigin()) / dt;
}

template <class C>
SpaceContact<C> CollisionSpace<C>::ContactOf(const Body& first, const Body& second, float dt) {
    SpaceContact<C> contact;
    contact.key = BodyPair{first.id, second.id};
    contact.first = first.collider;
    contact.second = second.collider;
    contact.trigger = IsTriggerPair<C>(first, second);
    contact.firstVelocity = VelocityOf(first, dt);
    contact.secondVelocity = VelocityOf(second, dt);
    return contact;
}

template class CollisionSpace<Collider>;
template class CollisionSpace<Collider2D>;

}  // namespace Platform
