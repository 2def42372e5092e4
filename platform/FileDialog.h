#pragma once
// One entry point for the open-file dialog. Headless (the default) the dialog is cancelled: a
// library call that asks the user for a file never waits on a screen that is not there. The GUI,
// vexa-batch (--dialog-file) and tests install their own handler, as they do for message boxes.
//
// The dialog only chooses a path; it opens nothing. The caller opens the file and says when it
// cannot.
#include <functional>
#include <string>

namespace vx {

// What the caller asks of the dialog.
struct OpenFileRequest {
    std::string defaultExtension;  // without the dot, as "vyl"
    std::string filter;            // "Title (*.ext)|*.ext|...||", the platform's filter text
    std::string initialName;       // "" for none
};

// Fills `path` and returns true when the user chose a file; false (path untouched) on cancel.
using OpenFileHandler = std::function<bool(const OpenFileRequest& request, std::string& path)>;

bool OpenFileDialog(const OpenFileRequest& request, std::string& path);
// Installs a handler; an empty one restores the headless default. Returns the previous handler.
OpenFileHandler SetOpenFileHandler(OpenFileHandler handler);
// The headless default: cancelled.
bool HeadlessOpenFileDialog(const OpenFileRequest& request, std::string& path);

}  // namespace vx
