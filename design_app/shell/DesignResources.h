#pragma once
// The design program's resources: its string table, the templates of its own dialogs and their
// pictures. The application makes it the current module for the whole run (CVexaDesignApp), so
// that the program's dialogs, and the class library's boxes that show a text of the program's
// table (CKeySection::DisplayMessage), find their texts.
#include "platform/ui/ResourceModule.h"

namespace vx {

const CResourceModule& DesignResources();

}  // namespace vx
