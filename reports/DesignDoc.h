#pragma once
// CDesignDoc: the design program's calculation report document, owned by the project root.
// CDesignDoc (1) stands for the default design report; its chapters and blocks are built by the
// report operations. This is the document as far as the model needs it: created with the model,
// copied with it and deleted with it.

class CDesignDoc {
public:
    explicit CDesignDoc(int kind = 0) : m_Kind(kind) {}
    CDesignDoc(const CDesignDoc&) = default;
    CDesignDoc& operator=(const CDesignDoc&) = delete;
    virtual ~CDesignDoc() = default;
    int GetKind() const { return m_Kind; }

private:
    int m_Kind = 0;  // 1: the default design report
};
