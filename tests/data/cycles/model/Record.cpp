#include "model/Record.h"
#include "command/Reader.h"
