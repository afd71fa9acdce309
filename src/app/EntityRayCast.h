#pragma once

#include <OgreRay.h>

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace Ogre
{
class Entity;
}

// Where a ray meets the triangles of an entity, not only its bounding box: a click on a door
// set in a wall means the door. The triangles of each mesh are read once and kept.
class EntityRayCast
{
public:
    // The distance along the ray to the nearest triangle of the entity as it stands in the
    // world (its skeleton at rest); none when the ray misses every triangle.
    std::optional<float> hitDistance(const Ogre::Entity& entity, const Ogre::Ray& ray);

private:
    // Three corners a triangle, in the mesh's own space.
    const std::vector<Ogre::Vector3>& triangles(const Ogre::Entity& entity);

    std::unordered_map<std::string, std::vector<Ogre::Vector3>> mTriangles;
};
