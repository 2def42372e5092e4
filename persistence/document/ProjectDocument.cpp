// What the two programs' documents share when they read or save the document files.
#include "persistence/document/ProjectDocument.h"

#include <utility>

#include "platform/MessageBox.h"

namespace vx {

int RunWithoutFileBoxes(const std::function<int()>& step) {
    MessageBoxHandler shown =
        SetMessageBoxHandler([](const std::string&, const std::string&, unsigned) { return IDOK; });
    const int result = step();
    SetMessageBoxHandler(std::move(shown));
    return result;
}

}  // namespace vx
