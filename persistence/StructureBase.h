#pragma once
// A project and its model base: reading the project back from the base it is bound to, and the
// name of that base for the headers of command text and listings.
#include <string>

class CStructure;

// Rebuilds the project from its model base (CStructure::GetDatabasePtr). Level 20 reads every
// kind the table of kinds carries into a fresh project and takes it over only when every read
// succeeded: 1, or 0 with the project unchanged and the binding's LastError saying why (also
// shown as a message box). A level the project already holds is not read again unless
// SetRetrieveFromBaseInAnyCase asked for it. The other levels are not available yet (0).
int RetrieveFromDbb(CStructure& structure, int open, int level);

// The name of the bound model base's data file; "" without a binding.
std::string DatabaseNameOf(const CStructure& structure);
