#pragma once
// What the window-layer tests share: a hand-stepped clock, the message boxes collected instead of
// printed, and a clean thread state before and after each test.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Clock.h"
#include "platform/MessageBox.h"
#include "platform/ui/Window.h"

class UiTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_oldTicks = vx::SetTickSource(&ticks);
        m_oldBox = vx::SetMessageBoxHandler([this](const std::string& text, const std::string&, unsigned) {
            boxes.push_back(text);
            return vx::IDOK;
        });
        vx::ClearModalScripts();
    }
    void TearDown() override {
        while (vx::PumpMessages()) {}
        vx::ClearModalScripts();
        vx::TakeHelpRequests();
        vx::SetMessageBoxHandler(m_oldBox);
        vx::SetTickSource(m_oldTicks);
    }
    // Moves the clock on in steps of stepMs, letting the due timers fire after each step.
    void Advance(long long ms, long long stepMs = 1000) {
        for (long long done = 0; done < ms; done += stepMs) {
            ticks.Advance(stepMs);
            vx::PumpMessages();
        }
    }

    vx::CManualTicks ticks;
    std::vector<std::string> boxes;

private:
    vx::CTickSource* m_oldTicks = nullptr;
    vx::MessageBoxHandler m_oldBox;
};
