#pragma once
// Placing the nodes tied to reference lines at their stations: the step after a batch of input
// that CStructure::ReCalcAllNodesOnRefLines runs, with a choice of what becomes of a node its
// line gives no coordinate (a station off the line's geometry). Owns nothing.
class CStructure;

enum class UnplacedNodes {
    Delete,  // deleted unless an element uses it (then kept at its stored X, Y, Z); the first
             // five are warned
    Keep     // kept at its stored X, Y, Z, each one warned by number (opening a document loses no
             // node)
};

// refLineNo -1 = every line.
void PlaceNodesOnRefLines(CStructure& s, int refLineNo, UnplacedNodes unplaced);
