#pragma once
// CFrameDoc: the frame program's calculation report document, owned by the project root.
// The report's chapters, text and plot blocks and its layout are built by the report operations;
// this is the document as far as the model needs it: created with the model, copied with it and
// deleted with it.
#include <string>

class CFrameDoc {
public:
    CFrameDoc() = default;
    CFrameDoc(const CFrameDoc&) = default;
    CFrameDoc& operator=(const CFrameDoc&) = delete;
    virtual ~CFrameDoc() = default;
};
