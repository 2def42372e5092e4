// A run that includes a record, whose source includes the run back: the cycle check must refuse it.
#pragma once
#include "model/Record.h"
