/*
 * Runs ray and shape casts through Bullet and turns the results into sorted hits. A cast first
 * becomes a checked path with two end points, then the space is synced, Bullet feeds a collector
 * that keeps each accepted hit, and a separate overlap test at the start finds the bodies to leave
 * out. ToHits joins the two, sorts and converts. Bodies are passed along as pointers into the
 * space, which hold only within one cast.
 */
#include "platform/physics/PhysicsCasts.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <set>

#include "platform/object/GameObject.h"
#include "platform/physics/BulletMath.h"
#include "platform/physics/BulletShape.h"
#include "platform/physics/Collider.h"

namespace Platform {

namespace {

using Body = CollisionSpace<Collider>::Body;

// An unlimited cast still needs an end point; nothing in a level stands this far away.
constexpr float kLongestCast = 1e5f;

// The point a ray starts from, as a shape for telling which colliders it starts inside.
constexpr float kRayOriginRadius = 1e-4f;

// `length` is kept beside the end points because Bullet reports hits as a fraction of the path,
// and distances are worked out from it.
struct CastPath {
    glm::vec3 from{0.0f};
    glm::vec3 to{0.0f};
    float length = 0.0f;
};

// Gives none for a cast that can meet nothing, so callers return before syncing the space or
// building shapes.
std::optional<CastPath> PathOf(const glm::vec3& origin, const glm::vec3& direction, float maxDistance) {
    const float directionLength = glm::length(direction);
    const bool finiteOrigin = std::isfinite(origin.x) && std::isfinite(origin.y) && std::isfinite(origin.z);
    // Written as negated comparisons so that NaN fails as well; `maxDistance <= 0` would let it
    // through. An infinite maxDistance passes and is capped below.
    if (!(maxDistance > 0.0f) || !(directionLength > 0.0f) || !std::isfinite(directionLength) || !finiteOrigin) {
        return std::nullopt;
    }
    const float length = std::min(maxDistance, kLongestCast);
    // The direction need not be unit length: from the origin along (0, 0, 2) with maxDistance 10,
    // the path ends at (0, 0, 10).
    return CastPath{origin, origin + direction / directionLength * length, length};
}

// The body behind a broadphase entry if the cast may meet it, or null. A body whose collider
// reference reads as none is refused here, which lets ToHits dereference the collider unchecked.
const Body* AcceptedBody(const btBroadphaseProxy* proxy, const CastFilter& filter) {
    const Body& body = CollisionSpace<Collider>::BodyOf(*static_cast<const btCollisionObject*>(proxy->m_clientObject));
    const Collider* collider = body.collider.Get();
    if (!collider || !filter.Accepts(collider->GetGameObject().GetLayer(), collider->m_IsTrigger)) {
        return nullptr;
    }
    return &body;
}

// A hit as Bullet reports it, with the point and normal already in world space and the distance
// still a fraction from 0 to 1.
struct Found {
    const Body* body = nullptr;
    float fraction = 0.0f;
    btVector3 point;
    btVector3 normal;
};

// Only the rotation is applied to a local normal: it is a direction, so the object's position must
// not shift it.
btVector3 WorldNormal(const btCollisionObject& object, const btVector3& normal, bool inWorldSpace) {
    return inWorldSpace ? normal : object.getWorldTransform().getBasis() * normal;
}

struct RayCollector : btCollisionWorld::RayResultCallback {
    RayCollector(const CastFilter& castFilter, const CastPath& castPath) : filter(castFilter), path(castPath) {}

    // Replaces Bullet's own group and mask test, so the filter alone decides, and does so before
    // the exact test against the shape.
    bool needsCollision(btBroadphaseProxy* proxy) const override { return AcceptedBody(proxy, filter) != nullptr; }

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
        const btCollisionObject& object = *result.m_collisionObject;
        // Ray results carry no point, only the fraction: on a path from x = 2 to x = 12, fraction
        // 0.3 gives x = 5.
        const glm::vec3 point = glm::mix(path.from, path.to, result.m_hitFraction);
        found.push_back({&CollisionSpace<Collider>::BodyOf(object), result.m_hitFraction, ToBullet(point),
                         WorldNormal(object, result.m_hitNormalLocal, normalInWorldSpace)});
        return m_closestHitFraction;  // unchanged: all hits, not only the nearest
    }

    // Held by reference, so the filter and path must outlive the collector; both do within Ray.
    const CastFilter& filter;
    const CastPath& path;
    std::vector<Found> found;
};

struct ShapeCollector : btCollisionWorld::ConvexResultCallback {
    explicit ShapeCollector(const CastFilter& castFilter) : filter(castFilter) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override { return AcceptedBody(proxy, filter) != nullptr; }

    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override {
        const btCollisionObject& object = *result.m_hitCollisionObject;
        // Bullet's convex results carry the hit point in world space despite the member's name.
        found.push_back({&CollisionSpace<Collider>::BodyOf(object), result.m_hitFraction, result.m_hitPointLocal,
                         WorldNormal(object, result.m_hitNormalLocal, normalInWorldSpace)});
        // Left at its starting value; lowering it to this hit's fraction would make Bullet drop
        // the colliders farther along.
        return m_closestHitFraction;
    }

    const CastFilter& filter;
    std::vector<Found> found;
};

// The colliders a shape overlaps where it stands.
struct OverlapCollector : btCollisionWorld::ContactResultCallback {
    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* wrap0, int, int,
                             const btCollisionObjectWrapper* wrap1, int, int) override {
        // Bullet may also report near points with a positive gap. Touching (0) and penetrating
        // (below 0) count as inside; a gap of 0.01 doesn't.
        if (point.getDistance() <= 0.0f) {
            // The probe may be on either side of the reported pair, so the other object is picked
            // by comparing with it.
            const btCollisionObject* other = wrap0->getCollisionObject() == probe ? wrap1->getCollisionObject()
                                                                                  : wrap0->getCollisionObject();
            inside.insert(&CollisionSpace<Collider>::BodyOf(*other));
        }
        return 0.0f;
    }

    const btCollisionObject* probe = nullptr;
    std::set<const Body*> inside;
};

// The probe is a temporary object that never joins the world, so it needs no removal. The cast's
// filter isn't applied: the set only serves to strike out hits that have passed it already.
std::set<const Body*> BodiesAround(btCollisionWorld& world, btConvexShape& shape, const btTransform& pose) {
    btCollisionObject probe;
    probe.setCollisionShape(&shape);
    probe.setWorldTransform(pose);
    OverlapCollector collector;
    collector.probe = &probe;
    world.contactTest(&probe, collector);
    return collector.inside;
}

// Nearest first; equal distances in the order the colliders joined, so results never depend on
// Bullet's tree order.
std::vector<RaycastHit> ToHits(std::vector<Found> found, const std::set<const Body*>& startedInside, float length) {
    // Matches by address, which works because both lists get their bodies from BodyOf on the same
    // space.
    std::erase_if(found, [&](const Found& f) { return startedInside.contains(f.body); });
    std::sort(found.begin(), found.end(), [](const Found& a, const Found& b) {
        return a.fraction != b.fraction ? a.fraction < b.fraction : a.body->id < b.body->id;
    });
    std::vector<RaycastHit> hits;
    hits.reserve(found.size());
    for (const Found& f : found) {
        Collider& collider = *f.body->collider;
        // The fraction becomes a distance along the capped path: 0.25 of a path of length 40 is
        // 10.
        hits.push_back({Ref<Collider>(collider), Ref<GameObject>(collider.GetGameObject()), ToGlm(f.point),
                        glm::normalize(ToGlm(f.normal)), f.fraction * length});
    }
    return hits;
}

}  // namespace

std::vector<RaycastHit> PhysicsCasts::Ray(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                                          const CastFilter& filter) {
    const std::optional<CastPath> path = PathOf(origin, direction, maxDistance);
    if (!path) {
        return {};
    }
    // Must come before both queries below, since the ray and the overlap test read the poses held
    // in the Bullet world.
    m_Space.Sync();
    btCollisionWorld& world = m_Space.GetWorld();
    RayCollector collector(filter, *path);
    world.rayTest(ToBullet(path->from), ToBullet(path->to), collector);
    // A point has no volume to overlap with, so a tiny sphere stands in for the ray's origin.
    btSphereShape originPoint(kRayOriginRadius);
    const btTransform start(btQuaternion::getIdentity(), ToBullet(path->from));
    return ToHits(std::move(collector.found), BodiesAround(world, originPoint, start), path->length);
}

std::vector<RaycastHit> PhysicsCasts::Shape(const ColliderShape& start, const glm::vec3& direction, float maxDistance,
                                            const CastFilter& filter) {
    const std::optional<CastPath> path = PathOf(start.center, direction, maxDistance);
    if (!path) {
        return {};
    }
    m_Space.Sync();
    btCollisionWorld& world = m_Space.GetWorld();
    // Owned here for the whole call: the sweep and the overlap test both use it through a plain
    // reference or pointer.
    const std::unique_ptr<btConvexShape> shape = MakeBulletShape(start);
    // Both ends get the same rotation, so the sweep moves the shape without turning it. The start
    // pose serves again for the overlap test.
    const btTransform from = ToBullet(path->from, start.rotation);
    const btTransform to = ToBullet(path->to, start.rotation);
    ShapeCollector collector(filter);
    world.convexSweepTest(shape.get(), from, to, collector);
    return ToHits(std::move(collector.found), BodiesAround(world, *shape, from), path->length);
}

}  // namespace Platform
