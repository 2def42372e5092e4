#pragma once
// The region and the triangle mesh on which the torsion constant of a general outline is solved
// (geometry/SectTorsion.h). MakeRegion turns the outline's edges into a clean set of boundary
// loops: one spot for points that lie together, edges split where a point of the outline lies on
// them, the two ways of a joint (the walk from a ring to a void and back) cancelled, nearly
// straight runs of points thinned, each loop placed inside or outside the others. MakeMesh
// triangulates the region (Delaunay, refined until no triangle has an angle below about 22
// degrees or a circumradius above a given size; small features get small triangles by
// themselves). RefineUniformly cuts every triangle into four.
//
// Plain data in and out; nothing here keeps state between calls. Coordinates of a region and a
// mesh are scaled to the outline's half size (about 1), so that the rounding of the geometric
// tests is the same for a plate and for a deck.
#include <array>
#include <cstddef>
#include <vector>

namespace torsion {

// A straight edge of an outline from (x1, y1) to (x2, y2), in the outline's units.
struct Segment {
    double x1, y1, x2, y2;
};

// A point of a region or a mesh; `boundary` is the boundary part it lies on (an index into
// Region::held), -1 for a point inside the region.
struct MeshPoint {
    double x = 0.0, y = 0.0;
    int boundary = -1;
};

// The material of an outline: inside an odd number of its closed loops. Loops that touch one
// another form one boundary part. A part that bounds a void has one free value of the stress
// function; a part that bounds the outside of a piece of material holds it at 0.
// A corner whose angle in the material exceeds this (radians, 200 degrees) is re-entrant.
constexpr double kReentrant = 3.4907;

struct Region {
    std::vector<MeshPoint> corners;
    std::vector<std::array<int, 2>> segments;  // corner indices, both ends on one boundary part
    std::vector<char> held;                    // per boundary part: 1 when the stress function is 0 on it
    std::vector<double> voidArea;              // per boundary part: the area of the void it bounds (else 0)
    double area = 0.0;                         // area of the material
    // Corners where the material turns round more than kReentrant: the stress function is
    // singular there, and the mesh is graded towards them.
    std::vector<std::array<double, 2>> reentrant;
    // Outline coordinates are x = cx + scale * X, y = cy + scale * Y.
    double cx = 0.0, cy = 0.0, scale = 1.0;
};

enum class RegionOutcome {
    kDone,
    kNoArea,    // no material: fewer than three edges, or loops that enclose nothing
    kOpen,      // an edge whose end starts no further edge: the outline does not close
    kCrossing,  // two edges cross or lie on each other: the outline overlaps itself
};

RegionOutcome MakeRegion(const std::vector<Segment>& edges, Region* region);

struct Mesh {
    std::vector<MeshPoint> points;
    std::vector<std::array<int, 3>> triangles;  // counter-clockwise, the material only
};

enum class MeshOutcome {
    kDone,
    kTooManyPoints,  // the refinement would need more than the points allowed
    kFailed,         // the triangulation lost its way (rounding); the mesh is not usable
};

// The mesh of `region`: every triangle of the material, refined until its smallest angle is about
// 22 degrees or more (but for triangles at corners sharper than that) and its circumradius at most
// maxRadius, and at most half its distance from the nearest re-entrant corner (but not below
// maxRadius / 64). maxPoints bounds the points of the mesh.
MeshOutcome MakeMesh(const Region& region, double maxRadius, std::size_t maxPoints, Mesh* mesh);

// Each triangle cut into four at the midpoints of its edges; the midpoint of an edge of one
// triangle only (the region's boundary) lies on the boundary part of the edge's ends.
Mesh RefineUniformly(const Mesh& mesh);

// Sum of the triangles' areas (in the mesh's units): the region's area when the mesh covers it.
double MeshArea(const Mesh& mesh);

}  // namespace torsion
