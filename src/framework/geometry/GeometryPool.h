/*
 * Gives four shape types an ObjectPool with the same settings, an initial stack and a capacity of
 * 500; as both sit in the template, changing either one affects all four pools.
 */
#pragma once

#include "framework/geometry/Circle.h"
#include "framework/geometry/Rectangle.h"
#include "framework/geometry/Sector.h"
#include "framework/pools/ObjectPool.h"

namespace Dravik::Geometry {

// A pool of hit-test shapes, filled in advance.
template <class T>
class GeometryPool : public ObjectPool<T> {
public:
    bool initialStack() const override { return true; }
    int initialCapacity() const override { return 500; }
};

using CirclePool = GeometryPool<Circle>;
using RectanglePool = GeometryPool<Rectangle>;
using RectangleBoundPool = GeometryPool<RectangleBound>;
using SectorPool = GeometryPool<Sector>;

} // namespace Dravik::Geometry
