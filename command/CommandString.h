#pragma once
// CCommandString: the stored command text of one input group (group code and text), as the input
// pages and command files leave it in the model. The project root owns one per group code, kept
// in ascending code order (CStructure::SetASCIICommand and AddASCIICommand keep that order; see
// command/CommandFile.cpp). Only the data lives here; filing and replaying belong to the
// interpreter. The text is command lines, each ended by "\r\n".
//
// A command file of a million lines files a line per command: Append keeps what it adds in
// chunks of bounded size, so a text of many megabytes is never moved as it grows. Every reader
// sees the text whole: the chunks are joined onto it (once) when it is first read.
#include <string>
#include <vector>

// The tag of a group code's block in the model file (#9001 to #9131); 0 for a code no block
// holds. CommandTextGroup is its inverse (0 for a tag that names no group).
int CommandTextTag(int code);
int CommandTextGroup(int tag);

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
    std::string GetCommandString() const { return GetText(); }
    void SetCommandString(const std::string& text) { SetText(text); }
    // The stored text itself, through which callers change it.
    std::string* GetCommandStringPtr() { return &GetText(); }
    // Adds text at the end (amortised constant time per byte, however long the text is).
    void Append(const std::string& text);

    // Short names used by the model's lists.
    int GetNo() const { return m_Code; }
    void SetNo(int code) { m_Code = code; }
    int GetCode() const { return m_Code; }
    void SetCode(int code) { m_Code = code; }
    const std::string& GetText() const {
        Join();
        return m_Text;
    }
    std::string& GetText() {
        Join();
        return m_Text;
    }
    void SetText(const std::string& text) {
        m_Chunks.clear();
        m_Text = text;
    }
    // The document or model base the text was read from ("" for a text made in this session): a
    // stored text runs as data of that file, and its refusals name it (RunStoredText). Replacing or
    // adding to the text keeps it.
    const std::string& GetSourceFile() const { return m_SourceFile; }
    void SetSourceFile(const std::string& file) { m_SourceFile = file; }

private:
    // Moves the appended chunks onto the end of m_Text; reading the text is what calls it.
    void Join() const;

    int m_Code = 0;
    std::string m_SourceFile;
    // The text is m_Text followed by the chunks, in order.
    mutable std::string m_Text;
    mutable std::vector<std::string> m_Chunks;
};
