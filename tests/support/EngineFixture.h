#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/log/LogStream.h"
#include "platform/loop/Engine.h"

namespace TestSupport {

// Every line of the engine log while it lives, without echoing them to the console.
class LogCapture {
public:
    struct Line {
        std::string condition;
        std::string stackTrace;
        Platform::LogType type;
    };

    explicit LogCapture(Platform::LogStream& stream) : m_Stream(stream) {
        m_Id = stream.Subscribe([this](const std::string& condition, const std::string& stackTrace, Platform::LogType type) {
            m_Lines.push_back({condition, stackTrace, type});
        });
    }
    ~LogCapture() { m_Stream.Unsubscribe(m_Id); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<Line>& Lines() const { return m_Lines; }
    void Clear() { m_Lines.clear(); }

    int Count(Platform::LogType type) const {
        return static_cast<int>(std::count_if(m_Lines.begin(), m_Lines.end(), [&](const Line& l) { return l.type == type; }));
    }
    bool Contains(const std::string& fragment) const {
        return std::any_of(m_Lines.begin(), m_Lines.end(),
                           [&](const Line& l) { return l.condition.find(fragment) != std::string::npos; });
    }
    int CountOf(const std::string& fragment) const {
        return static_cast<int>(std::count_if(m_Lines.begin(), m_Lines.end(), [&](const Line& l) {
            return l.condition.find(fragment) != std::string::npos;
        }));
    }

private:
    Platform::LogStream& m_Stream;
    Platform::LogStream::ListenerId m_Id = 0;
    std::vector<Line> m_Lines;
};

// A running engine with a quiet log, stepped by the test with a fixed dt.
class EngineTest : public ::testing::Test {
protected:
    static Platform::EngineConfig QuietConfig() {
        Platform::EngineConfig config;
        config.logEcho = false;
        return config;
    }

    // Shut the scenes down while the test's own members (journals, counters) still exist.
    void TearDown() override { engine.Shutdown(); }

    void Step(int frames = 1, float dt = 1.0f / 60.0f) {
        for (int i = 0; i < frames; ++i) {
            engine.Frame(dt);
        }
    }

    Platform::Engine engine{QuietConfig()};
    LogCapture log{engine.GetLog()};
};

}  // namespace TestSupport
