// A kernel that reaches the model: the layer check must refuse it.
#include "solver/BandSolver.h"
#include "model/Node.h"
