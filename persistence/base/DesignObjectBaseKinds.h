#pragma once
// What the base keeps of the design objects of key sections beyond their records: their
// transfers and list readers are members of CVexaBase (persistence/base/DesignObjectBaseRecords.cpp),
// called from the key-section and reference-line transfers.
#include <string>
#include <vector>

class CStructure;

// The names of reinforcement groups, prestress groups and shear reinforcements that a base keeps
// cut to their fields, each as a sentence naming the object and what the base keeps.
std::vector<std::string> DesignObjectTextsCut(const CStructure& s);
// False with `why` set when two design objects or elements of one kind in one key section would
// share one record (a base keeps the low 16 bits of their numbers).
bool DesignObjectKindKeys(const CStructure& s, std::string& why);
