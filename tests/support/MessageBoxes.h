#pragma once
// The message boxes shown while an object of this class lives: each text and caption kept, each
// box answered with `answer` (OK unless a test says otherwise). QueuedAnswer answers questions in
// the order a test queued the answers.
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "platform/MessageBox.h"

namespace vx::test {

class MessageBoxes {
public:
    MessageBoxes() {
        m_old = SetMessageBoxHandler([this](const std::string& text, const std::string& caption, unsigned) {
            texts.push_back(text);
            captions.push_back(caption);
            return answer;
        });
    }
    ~MessageBoxes() { SetMessageBoxHandler(std::move(m_old)); }
    MessageBoxes(const MessageBoxes&) = delete;
    MessageBoxes& operator=(const MessageBoxes&) = delete;

    std::vector<std::string> texts, captions;
    int answer = IDOK;

private:
    MessageBoxHandler m_old;
};

// The next of the answers a test queued, for the question `text`. A question nobody queued an
// answer for fails the test and is answered No.
inline int QueuedAnswer(std::deque<int>& answers, const std::string& text) {
    if (answers.empty()) {
        ADD_FAILURE() << "a question nobody expected: " << text;
        return IDNO;
    }
    const int a = answers.front();
    answers.pop_front();
    return a;
}

}  // namespace vx::test
