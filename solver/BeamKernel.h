#pragma once
// Beam kernel: the 12 x 12 matrices of a straight prismatic beam in its own local axes, and
// nothing else. It knows neither nodes nor releases nor global axes: the element hands it section
// values and a length, and the transformation (BeamTransformation.h) condenses the releases and
// turns the result into global axes.
//
// Degrees of freedom, 0-based here: node 1 then node 2, each translation along L, M, N and
// rotation about L, M, N; M is the element axis. Units: m, kN, E in kN/m2 (not MPa), the axial
// force P in kN with tension positive. Every routine writes the whole matrix, both triangles.

namespace vx::beam {

using Matrix12 = double[12][12];

// Section values the kernel needs. For bending in the M-N plane I_L counts, in the L-M plane I_N;
// I_M is the torsion constant.
struct Section {
    double A = 0.0;   // m2
    double IL = 0.0;  // m4
    double IM = 0.0;  // m4
    double IN = 0.0;  // m4
    double E = 0.0;   // kN/m2
    double nu = 0.0;  // Poisson's ratio
    double P = 0.0;   // kN, tension positive
};

void Zero(Matrix12 k);
// Copies the upper triangle onto the lower one.
void MirrorUpper(Matrix12 k);

// Elastic stiffness; with geometric the second-order terms of the axial force P are added, so a
// tensioned beam is stiffer across its axis.
void ElasticStiffness(const Section& s, double length, bool geometric, Matrix12 k);

// Geometric matrix of the axial force alone (no axial or torsional terms), for Euler buckling.
void AxialGeometricMatrix(double P, double length, Matrix12 k);

// The same with released ends: each bending plane whose releases form one of the known patterns
// (the translation across the axis released at one end; the rotation released at one end; both
// released at the same end) takes that pattern's matrix, any other pattern keeps the general one.
// Releases are not condensed here; released is indexed by degree of freedom.
void AxialGeometricPlanes(double P, double length, const bool released[12], Matrix12 k);

// Geometric matrix of the end moments ML and MN for lateral buckling: it couples the twist with
// the translations across the axis and has no diagonal terms.
void LateralGeometricMatrix(double ML, double MN, double length, Matrix12 k);

}  // namespace vx::beam
