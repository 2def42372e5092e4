#pragma once
// A project model built from command text, a listing server on it and a fixed clock, for the
// listing tests. Lines are compared whole; Lines() splits a listing at its "\r\n" ends.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "command/StructureCmd.h"
#include "model/Structure.h"
#include "platform/Clock.h"
#include "platform/MessageBox.h"
#include "reports/ListServer.h"

class ListingFixture : public ::testing::Test {
public:
    static std::vector<std::string> Lines(const std::string& text) {
        std::vector<std::string> lines;
        size_t start = 0;
        for (size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
            lines.push_back(text.substr(start, end - start));
        if (start < text.size()) lines.push_back(text.substr(start) + "<no line end>");
        return lines;
    }

protected:
    void SetUp() override {
        vx::SetMessageBoxHandler([](const std::string&, const std::string&, unsigned) { return vx::IDOK; });
        vx::SetClock([] { return vx::LocalTime{2024, 3, 12, 9, 5, 41}; });
        m_model = std::make_unique<CStructure>(2);
        m_server.SetStructure(m_model.get());
    }
    void TearDown() override {
        m_model.reset();
        vx::SetClock({});
        vx::SetMessageBoxHandler({});
    }
    // Runs command lines ("\n" between them) as a command file would, at a warning level; every
    // line must pass without a message.
    void Input(const std::string& lines, int level = 1) {
        std::string text;
        for (char c : lines) text += c == '\n' ? std::string("\r\n") : std::string(1, c);
        text += "\r\n";
        std::string messages;
        m_model->GetStructureCmd()->SetWarningLevel(level);
        const int r = m_model->CommandConvert(&text, &messages, 0);
        ASSERT_GE(r, 0) << messages;
        ASSERT_EQ(messages, "") << lines;
    }
    std::string Listing(int number) {
        std::string text;
        m_server.MakeListing(number, text);
        return text;
    }
    static std::string Pad(const std::string& text, size_t width) {
        return text.size() >= width ? text : text + std::string(width - text.size(), ' ');
    }

    std::unique_ptr<CStructure> m_model;
    CListServer m_server;
};
