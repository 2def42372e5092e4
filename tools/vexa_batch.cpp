// vexa-batch: runs command files through the class library without a display.
//
//   vexa-batch [--doc PATH] [--lang 1|2] [--codes C,S] FILE...
//
// Makes a new project as the frame program does (program id 2, model number 1, the concrete and
// steel design codes C and S, default 101,201, and the default contents of those codes), takes PATH (default:
// the first FILE with the extension ".vmd") as the document path, so that the files beside the
// document (the error file) land there, reads each FILE in order with the model's command-file
// reader (CStructure::ReadCommandFile: lines filed as stored texts, the model recalculated after
// each file, no message boxes) and writes the collected message text to stdout unchanged.
// Exit code: the reader's result, 0, -1 or -3, as 0, 1 or 3 (a file that stops ends the run; lines
// that fail only give their messages); 4 when a FILE cannot be read or the arguments are wrong
// (nothing is run then).
#include "command/StructureCmd.h"
#include "model/Structure.h"
#include "platform/ActiveDocument.h"
#include "platform/TextFile.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

const char* const kUsage = "usage: vexa-batch [--doc PATH] [--lang 1|2] [--codes C,S] FILE...\n";

int Usage(const char* problem) {
    if (problem) std::fprintf(stderr, "vexa-batch: %s\n", problem);
    std::fputs(kUsage, stderr);
    return 4;
}

// "C,S": two whole numbers, the concrete and the steel design code.
bool ParseCodes(const std::string& text, int& concrete, int& steel) {
    const size_t comma = text.find(',');
    if (comma == std::string::npos) return false;
    auto whole = [](const std::string& t, int& out) {
        if (t.empty() || t.size() > 6) return false;
        for (char c : t)
            if (c < '0' || c > '9') return false;
        out = std::stoi(t);
        return true;
    };
    return whole(text.substr(0, comma), concrete) && whole(text.substr(comma + 1), steel);
}

std::string DefaultDocPath(const std::string& file) {
    std::filesystem::path p(file);
    p.replace_extension(".vmd");
    return p.string();
}

}  // namespace

int main(int argc, char** argv) {
    std::string docPath;
    int language = 2;
    int concrCode = 101, steelCode = 201;  // the PROJECT command's defaults
    std::vector<std::string> files;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--doc") {
            if (i + 1 >= argc) return Usage("--doc needs a path");
            docPath = argv[++i];
        } else if (arg == "--lang") {
            if (i + 1 >= argc) return Usage("--lang needs 1 (Norwegian) or 2 (English)");
            const std::string v = argv[++i];
            if (v != "1" && v != "2") return Usage("--lang must be 1 (Norwegian) or 2 (English)");
            language = v == "1" ? 1 : 2;
        } else if (arg == "--codes") {
            if (i + 1 >= argc || !ParseCodes(argv[i + 1], concrCode, steelCode))
                return Usage("--codes needs the concrete and steel design codes, as 105,202");
            ++i;
        } else if (arg == "--help" || arg == "-h") {
            std::fputs(kUsage, stdout);
            return 0;
        } else if (arg.size() > 1 && arg[0] == '-' && arg.rfind("--", 0) == 0) {
            return Usage(("unknown option " + arg).c_str());
        } else {
            files.push_back(arg);
        }
    }
    if (files.empty()) return Usage("no command file given");

    // Every file is checked before any line runs, so a missing file changes nothing.
    for (size_t f = 0; f < files.size(); ++f) {
        std::error_code ec;
        std::vector<std::string> lines;
        if (std::filesystem::is_directory(files[f], ec) || !vx::ReadTextLines(files[f], lines)) {
            std::fprintf(stderr, "vexa-batch: cannot read command file \"%s\"\n", files[f].c_str());
            return 4;
        }
    }

    if (docPath.empty()) docPath = DefaultDocPath(files.front());
    std::error_code ec;
    const std::filesystem::path absolute = std::filesystem::absolute(docPath, ec);
    vx::CPlainDocument document(ec ? docPath : absolute.string());
    vx::SetActiveDocument(&document);

    int worst = 0;
    {
        CStructure structure(2);
        structure.SetNo(1);
        structure.SetAppVersion("VexaFrame 6");
        structure.SetConcrCode(concrCode);
        structure.SetSteelCode(steelCode);
        // A new document starts with the default contents of its codes, reported to nobody.
        structure.CreateDefaultContents(2, 0);
        CStructureCmd* cmd = structure.GetStructureCmd();
        if (!cmd) {
            vx::SetActiveDocument(nullptr);
            std::fputs("vexa-batch: the project has no command interpreter\n", stderr);
            return 4;
        }
        cmd->SetLanguage(language);
        structure.OpenErrFile(1);

        for (const std::string& file : files) {
            std::string messages;
            const int r = structure.ReadCommandFile(file, &messages, 0);
            std::fwrite(messages.data(), 1, messages.size(), stdout);
            if (r < worst) worst = r;
            if (r == -3) break;  // a STOP (or a failed INPUT) ends the whole run
        }
    }
    vx::SetActiveDocument(nullptr);
    std::fflush(stdout);
    return -worst;
}
