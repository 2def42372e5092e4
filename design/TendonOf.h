#pragma once
// What a tendon's geometry rows (CTendonGeom) and its element geometry (CTenElemGeom) ask of the
// tendon that owns them. They read it through these functions so that they need not include the
// tendon's class, which includes them in turn. Defined with the tendon (design/Tendon.cpp).
class CStructure;
class CTendon;

// How the tendon's geometry rows give their range: 0 elements, 1 stations, 2 axes of its
// reference line; 0 for no tendon.
int TendonGeomTypeOf(const CTendon* tendon);
// The number of the reference line whose axes the rows name; 0 for no tendon.
int TendonRefLineNoOf(const CTendon* tendon);
// Adds the offsets of the tendon's chain of connected tendons (m) to *dL and *dN (either may be
// null). 1, or 0 when the chain returns to a tendon met before; 1 with nothing added for no tendon.
int TendonRelInfoOf(const CTendon* tendon, double* dL, double* dN, const CStructure* structure);
