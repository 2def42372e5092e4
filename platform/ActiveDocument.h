#pragma once
// The document the user works on, as library code sees it: null when there is none.
#include <string>

namespace vx {

class IActiveDocument {
public:
    virtual ~IActiveDocument() = default;
    virtual std::string GetPathName() const = 0;
    virtual bool IsModified() const = 0;
    virtual void SetModifiedFlag(bool modified = true) = 0;
    virtual bool Save() = 0;
    // The document's file and the title shown for it (SAVE gives the project a new name).
    virtual void SetPathName(const std::string& path) = 0;
    virtual std::string GetTitle() const = 0;
    virtual void SetTitle(const std::string& title) = 0;
};

IActiveDocument* GetActiveDocument();
// The caller keeps ownership; pass null when the document closes.
void SetActiveDocument(IActiveDocument* doc);

// A plain document for batch runs and tests: a path and a modified flag; Save only clears the flag.
class CPlainDocument : public IActiveDocument {
public:
    explicit CPlainDocument(std::string path = {}) : m_path(std::move(path)) {}
    std::string GetPathName() const override { return m_path; }
    void SetPathName(const std::string& path) override { m_path = path; }
    std::string GetTitle() const override { return m_title; }
    void SetTitle(const std::string& title) override { m_title = title; }
    bool IsModified() const override { return m_modified; }
    void SetModifiedFlag(bool modified = true) override { m_modified = modified; }
    bool Save() override { m_modified = false; return true; }

private:
    std::string m_path;
    std::string m_title;
    bool m_modified = false;
};

}  // namespace vx
