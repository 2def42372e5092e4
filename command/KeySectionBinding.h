#pragma once
// CKeySectionBinding: binds a window's private working copy of a key section into the project's
// interpreter for the life of the object (CStructureCmd::BindKeySection), so that command lines
// naming the copy's reference line and station act on the copy, and unbinds it again. The copy
// stays the window's; the binding owns nothing and must not outlive the copy or the project.
#include "command/StructureCmd.h"
#include "model/Structure.h"

class CKeySectionBinding {
public:
    CKeySectionBinding(CStructure* structure, CKeySection* section)
        : m_cmd(structure ? structure->GetStructureCmd() : nullptr)
    {
        if (m_cmd) {
            m_previous = m_cmd->GetBoundKeySection();
            m_cmd->BindKeySection(section);
        }
    }
    ~CKeySectionBinding()
    {
        if (m_cmd)
            m_cmd->BindKeySection(m_previous);
    }
    CKeySectionBinding(const CKeySectionBinding&) = delete;
    CKeySectionBinding& operator=(const CKeySectionBinding&) = delete;

private:
    CStructureCmd* m_cmd;
    CKeySection* m_previous = nullptr;
};
