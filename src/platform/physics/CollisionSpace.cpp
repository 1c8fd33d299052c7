#include "platform/physics/CollisionSpace.h"

#include <algorithm>

#include "platform/object/GameObject.h"
#include "platform/physics/BulletMath.h"
#include "platform/physics/BulletShape.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collider2D.h"

namespace Platform {

namespace {

// Enough to tell where and which way two shapes touch; Bullet may find more on box faces.
constexpr std::size_t kMostContactPoints = 4;

// A move shorter than this is no move: the overlap test alone sees it.
constexpr float kLeastSweep = 1e-5f;

// How far a sweep must carry a shape into another before it counts as met on the way. Bullet's
// sweep reports a touch from up to a millimetre short of one; asking for this much overlap makes
// it report only real ones. Otherwise a move ending a hair before a gate would count as a pass
// through it, and the next move, into the gate, as an enter: one pass paid twice.
constexpr float kSweepDepth = 2e-3f;

template <class C>
using BodyOfSpace = typename CollisionSpace<C>::Body;

template <class C>
const BodyOfSpace<C>& ProxyBody(const btBroadphaseProxy* proxy) {
    return CollisionSpace<C>::BodyOf(*static_cast<const btCollisionObject*>(proxy->m_clientObject));
}

// The pairs that `self` overlaps with, among the bodies of higher id (so each pair is met once).
template <class C>
struct TouchCollector : btCollisionWorld::ContactResultCallback {
    explicit TouchCollector(const BodyOfSpace<C>& body) : self(body) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const BodyOfSpace<C>& other = ProxyBody<C>(proxy);
        return other.id > self.id && CollisionSpace<C>::MayMeet(self, other);
    }

    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* wrap0, int, int,
                             const btCollisionObjectWrapper* wrap1, int, int) override {
        if (point.getDistance() > 0.0f) {
            return 0.0f;  // close, not touching
        }
        // Bullet's normal stands on the second object and points towards the first.
        const bool selfFirst = wrap0->getCollisionObject() == &self.object;
        const btCollisionObject& other = *(selfFirst ? wrap1 : wrap0)->getCollisionObject();
        const btVector3 normal = selfFirst ? point.m_normalWorldOnB : -point.m_normalWorldOnB;
        const BodyOfSpace<C>& otherBody = CollisionSpace<C>::BodyOf(other);
        auto entry = std::find_if(found.begin(), found.end(), [&](const auto& seen) { return seen.first == &otherBody; });
        if (entry == found.end()) {
            entry = found.emplace(found.end(), &otherBody, std::vector<Collision::ContactPoint>{});
        }
        // Triggers report who, not where: their contacts keep no points.
        if (IsTriggerPair(self, otherBody)) {
            return 0.0f;
        }
        auto& points = entry->second;
        if (points.size() < kMostContactPoints) {
            const btVector3 middle = (point.getPositionWorldOnA() + point.getPositionWorldOnB()) * 0.5f;
            points.push_back({ToGlm(middle), ToGlm(normal)});
        }
        return 0.0f;
    }

    static bool IsTriggerPair(const BodyOfSpace<C>& a, const BodyOfSpace<C>& b) {
        const C* first = a.collider.Get();
        const C* second = b.collider.Get();
        return (first != nullptr && first->m_IsTrigger) || (second != nullptr && second->m_IsTrigger);
    }

    const BodyOfSpace<C>& self;
    // In the order met; a body touches few others, so a list serves better than a map.
    std::vector<std::pair<const BodyOfSpace<C>*, std::vector<Collision::ContactPoint>>> found;
};

// Every body that `self`'s shape runs into on its way from its last step pose to where it is.
template <class C>
struct SweepCollector : btCollisionWorld::ConvexResultCallback {
    explicit SweepCollector(const BodyOfSpace<C>& body) : self(body) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const BodyOfSpace<C>& other = ProxyBody<C>(proxy);
        return &other != &self && CollisionSpace<C>::MayMeet(self, other);
    }

    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool) override {
        hits.push_back(&CollisionSpace<C>::BodyOf(*result.m_hitCollisionObject));
        return m_closestHitFraction;  // unchanged: every body on the way, not only the nearest
    }

    const BodyOfSpace<C>& self;
    std::vector<const BodyOfSpace<C>*> hits;
};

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
CollisionSpace<C>::~CollisionSpace() {
    for (auto& [id, body] : m_Bodies) {
        m_World.removeCollisionObject(&body->object);
    }
}

template <class C>
void CollisionSpace<C>::Add(C& collider) {
    const std::optional<ColliderShape> shape = collider.GetWorldShape();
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
    m_Ids.emplace(&collider, body->id);
    m_Bodies.emplace(body->id, std::move(body));
}

template <class C>
std::uint64_t CollisionSpace<C>::Remove(C& collider) {
    const auto found = m_Ids.find(&collider);
    if (found == m_Ids.end()) {
        return 0;
    }
    const std::uint64_t id = found->second;
    m_Ids.erase(found);
    const auto body = m_Bodies.find(id);
    m_World.removeCollisionObject(&body->second->object);
    m_Bodies.erase(body);
    return id;
}

template <class C>
void CollisionSpace<C>::Sync() {
    for (auto& [id, body] : m_Bodies) {
        const C* collider = body->collider.Get();
        const std::optional<ColliderShape> shape = collider ? collider->GetWorldShape() : std::nullopt;
        if (!shape) {
            continue;
        }
        if (!shape->SameSize(body->shape)) {
            // Objects grow and shrink (a merged coin pops up in size): the shape follows the scale.
            std::unique_ptr<btConvexShape> resized = MakeBulletShape(*shape);
            body->object.setCollisionShape(resized.get());
            body->bulletShape = std::move(resized);
        }
        body->shape = *shape;
        body->object.setWorldTransform(ToBullet(shape->center, shape->rotation));
    }
    m_World.updateAabbs();
}

template <class C>
ContactMap<C> CollisionSpace<C>::FindTouching(float dt) {
    ContactMap<C> touching;
    m_World.computeOverlappingPairs();
    btBroadphasePairArray& pairs = m_Pairs.getOverlappingPairArray();
    for (int i = 0; i < pairs.size(); ++i) {
        const Body& a = ProxyBody<C>(pairs[i].m_pProxy0);
        const Body& b = ProxyBody<C>(pairs[i].m_pProxy1);
        if (!MayMeet(a, b)) {
            continue;  // met when it joined; a collider gone since has left the pair
        }
        const Body& first = a.id < b.id ? a : b;
        const Body& second = a.id < b.id ? b : a;
        TouchCollector<C> collector(first);
        m_World.contactPairTest(const_cast<btCollisionObject*>(&first.object), const_cast<btCollisionObject*>(&second.object),
                                collector);
        for (auto& [other, points] : collector.found) {
            SpaceContact<C> contact = ContactOf(first, *other, dt);
            contact.points = std::move(points);
            touching.emplace(BodyPair{first.id, other->id}, std::move(contact));
        }
    }
    return touching;
}

template <class C>
bool CollisionSpace<C>::MeetingFilter::needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const {
    return MayMeet(ProxyBody<C>(proxy0), ProxyBody<C>(proxy1));
}

template <class C>
ContactMap<C> CollisionSpace<C>::FindSwept(float dt) const {
    ContactMap<C> swept;
    for (const auto& [id, body] : m_Bodies) {
        const btTransform& now = body->object.getWorldTransform();
        if ((now.getOrigin() - body->stepPose.getOrigin()).length() < kLeastSweep) {
            continue;
        }
        SweepCollector<C> collector(*body);
        m_World.convexSweepTest(body->bulletShape.get(), body->stepPose, now, collector, kSweepDepth);
        for (const BodyOfSpace<C>* other : collector.hits) {
            const bool bodyFirst = body->id < other->id;
            const BodyPair key = bodyFirst ? BodyPair{id, other->id} : BodyPair{other->id, id};
            swept.emplace(key, bodyFirst ? ContactOf(*body, *other, dt) : ContactOf(*other, *body, dt));
        }
    }
    return swept;
}

template <class C>
void CollisionSpace<C>::RecordStepPoses() {
    for (auto& [id, body] : m_Bodies) {
        body->stepPose = body->object.getWorldTransform();
    }
}

template <class C>
const typename CollisionSpace<C>::Body& CollisionSpace<C>::BodyOf(const btCollisionObject& object) {
    return *static_cast<const Body*>(object.getUserPointer());
}

template <class C>
bool CollisionSpace<C>::MayMeet(const Body& a, const Body& b) {
    const C* first = a.collider.Get();
    const C* second = b.collider.Get();
    return first && second && &first->GetGameObject() != &second->GetGameObject() && (a.meets & b.layerBit) != 0 &&
           (b.meets & a.layerBit) != 0;
}

template <class C>
glm::vec3 CollisionSpace<C>::VelocityOf(const Body& body, float dt) {
    if (dt <= 0.0f) {
        return glm::vec3(0.0f);
    }
    return ToGlm(body.object.getWorldTransform().getOrigin() - body.stepPose.getOrigin()) / dt;
}

template <class C>
SpaceContact<C> CollisionSpace<C>::ContactOf(const Body& a, const Body& b, float dt) {
    SpaceContact<C> contact;
    contact.first = a.collider;
    contact.second = b.collider;
    contact.trigger = a.collider->m_IsTrigger || b.collider->m_IsTrigger;
    contact.firstVelocity = VelocityOf(a, dt);
    contact.secondVelocity = VelocityOf(b, dt);
    return contact;
}

template class CollisionSpace<Collider>;
template class CollisionSpace<Collider2D>;

}  // namespace Platform
