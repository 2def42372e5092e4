#pragma once
// Taking the types a design calculation chose back into the key section it was made from.
class CKeySection;
class CWorkSection;

// The work section's groups and then stirrups answer with their result records' types. Both lists
// are walked in parallel, up to the first pair that is missing, has no record or a record type
// below 1; the stirrups are walked only when every group was done. Null changes nothing.
void CopyReinfTypes(CKeySection* key, CWorkSection* work);
