#pragma once
// Inpol: the polynomial through n points, evaluated at one abscissa (Lagrange's form). The steel
// beam's panels interpolate their stresses with it and a key section's line elements place their
// points along an arc with it; it lives apart so that the line elements need not include the
// steel beam, which includes them in turn. Defined with the panel kernels (design/SteelPanel.cpp).

// The polynomial through the n points (abscissae[i], values[i]), i = 0..n-1, at x. The abscissae
// must be distinct.
double Inpol(int n, double x, const double* abscissae, const double* values);
