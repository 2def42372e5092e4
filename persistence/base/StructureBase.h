#pragma once
// A project and its model base: the name of the base a project is bound to, for the headers of
// command text and listings. Reading a project back from its base is CStructure::RetrieveFromDbb,
// defined with the binding (persistence/base/StructureBase.cpp).
#include <string>

class CStructure;

// The name of the bound model base's data file; "" without a binding.
std::string DatabaseNameOf(const CStructure& structure);
