#pragma once
// CCommandString: the stored command text of one input group (group code and text), as the input
// pages and command files leave it in the model. The project root owns one per group code, kept
// in ascending code order (CStructure::SetASCIICommand and AddASCIICommand keep that order; see
// command/CommandFile.cpp). Only the data lives here; filing and replaying belong to the
// interpreter. The text is command lines, each ended by "\r\n".
#include <string>

class CCommandString {
public:
    CCommandString() = default;
    CCommandString(int code, const std::string& text) : m_Code(code), m_Text(text) {}
    CCommandString(const CCommandString&) = default;
    CCommandString& operator=(const CCommandString&) = default;
    virtual ~CCommandString() = default;

    // The group code (901 to 2001).
    int GetCommandType() const { return m_Code; }
    void SetCommandType(int code) { m_Code = code; }
    // A copy of the stored text.
    std::string GetCommandString() const { return m_Text; }
    void SetCommandString(const std::string& text) { m_Text = text; }
    // The stored text itself, through which callers append.
    std::string* GetCommandStringPtr() { return &m_Text; }

    // Short names used by the model's lists.
    int GetNo() const { return m_Code; }
    void SetNo(int code) { m_Code = code; }
    int GetCode() const { return m_Code; }
    void SetCode(int code) { m_Code = code; }
    const std::string& GetText() const { return m_Text; }
    std::string& GetText() { return m_Text; }
    void SetText(const std::string& text) { m_Text = text; }

private:
    int m_Code = 0;
    std::string m_Text;
};
