#pragma once
// The St. Venant torsion constant of a section given by its outline: the material inside its
// closed contours, voids included, solved for Prandtl's stress function (its Laplacian -2 in the
// material, 0 on the outside of each piece, one free value on the boundary of each void, whose
// flux balances twice the void's area). It = 2 times the function's integral over the material
// and the voids; an open part adds its own sum b t^3 / 3 with its ends, a closed cell its Bredt
// value, without the caller saying which it is.
//
// The mesh rule (geometry/TorsionMesh.h): Delaunay triangles of at least about 22 degrees whose
// circumradius stays below 1/10 of the root of the material's area, smaller wherever the outline's
// own features (a thin wall, a short edge) are smaller, and at a re-entrant corner (a web meeting
// a slab) at most half their distance from it, down to 1/16 of the largest. Quadratic elements,
// which carry the parabolic stress function across a wall exactly. Every triangle is then cut
// into four, and again while a cut changes It by more than 0.5 % (at most three cuts); the
// elements' It grows towards the true value from below, and the last cut's change bounds what is
// left. Cost: a deck section of a few hundred points takes a few thousand triangles; the coarse
// mesh is solved by a profile Cholesky factorisation (reverse Cuthill-McKee order), each cut mesh
// by conjugate gradients preconditioned with one multigrid cycle down the meshes before, which
// costs a few products with the finest stiffness: about 10 to 40 ms for a deck section in a
// release build.
//
// A free function over plain data: it keeps nothing and reports outcome codes; OutcomeText gives
// the sentence a section shows for each.
#include <cstdint>
#include <functional>
#include <vector>

#include "geometry/TorsionMesh.h"

namespace torsion {

enum class Outcome {
    kDone,
    kNoArea,      // the outline encloses no material
    kOpen,        // the outline does not close
    kCrossing,    // the outline crosses or overlaps itself
    kMeshFailed,  // the mesh could not be made
    kTooFine,     // the outline's features need more elements than the solver allows
};

struct Result {
    Outcome outcome = Outcome::kNoArea;
    double it = 0.0;      // torsion constant, in the outline's units to the fourth power
    double change = 0.0;  // relative change of It at the last cut of the mesh
    int unknowns = 0;     // unknowns of the finest mesh solved
    int triangles = 0;    // its triangles
};

// The torsion constant of the material the edges enclose (see the note above). The edges need not
// come in order; an edge walked both ways (a joint from a ring to a void) counts for nothing.
Result TorsionConstant(const std::vector<Segment>& edges);

// The sentence for an outcome other than kDone ("" for kDone).
const char* OutcomeText(Outcome outcome);

// The torsion constant of the outline an owner last asked for, kept with a digest of that outline
// (outline::Digest of its points): asked again for the same outline (an update that moved no point,
// a copy of the section, a section interpolated between two equal ones, a work section made from
// the key section) it answers without a solve. Copied with its owner; it owns nothing else.
class OutlineTorsion {
public:
    // The result for the outline of this digest, solved on edges() when the digest is new.
    const Result& Of(uint64_t digest, const std::function<std::vector<Segment>()>& edges);

private:
    uint64_t m_Digest = 0;
    bool m_Known = false;
    Result m_Result;
};

}  // namespace torsion
