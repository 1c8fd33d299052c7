/*
 * Writes tagged lines to the engine log and then, if a logger component can be found, appends them
 * to its on-screen text. The static calls reach the component through Instance, which finds and
 * initialises it on demand; Initialize subscribes to the engine's log stream so that exceptions
 * are mirrored too. AddLogToText makes all changes to the text and keeps a queue of entry sizes in
 * step with it, which tells how much to cut when the oldest entry goes.
 */
#include "core/Logger.h"

#include <cmath>
#include <cstdio>

#include "platform/log/Log.h"
#include "platform/loop/Engine.h"
#include "platform/scene/Find.h"

namespace Korvel::Core {

namespace {

std::string Line(std::string_view tag, std::string_view message) {
    std::string line;
    // The 3 covers the two brackets and the space.
    line.reserve(tag.size() + message.size() + 3);
    line.append("[").append(tag).append("] ").append(message);
    return line;
}

// A colour channel of [0, 1] as a byte: halves round to the even neighbour; out-of-range values
// (and NaN) are clamped.
unsigned ChannelByte(float channel) {
    const float scaled = channel * 255.0f;
    // Written as a negation because NaN fails every comparison: it returns 0 here instead of
    // reaching the cast, where its conversion would be undefined.
    if (!(scaled > 0.0f)) {
        return 0;
    }
    if (scaled >= 255.0f) {
        return 255;
    }
    float rounded = std::round(scaled);
    // std::round moves halves away from zero, so exact halves are redone at half scale: 0.5 gives
    // 2 * round(0.25) = 0, 1.5 gives 2 * round(0.75) = 2 and 2.5 gives 2 * round(1.25) = 2.
    if (std::fabs(scaled - std::trunc(scaled)) == 0.5f) {
        rounded = 2.0f * std::round(scaled / 2.0f);
    }
    return static_cast<unsigned>(rounded);
}

}  // namespace

// The subscribed callback holds this object's address, so it must be gone before the object is.
// After OnDestroy has already unsubscribed, this does nothing.
Logger::~Logger() {
    StopHearingEngineLog();
}

Logger* Logger::Instance() {
    // Lines written before the engine starts or after it has gone reach only the console.
    if (Platform::Engine::TryCurrent() == nullptr) {
        return nullptr;
    }
    if (instance.Get() == nullptr) {
        instance = Platform::Find::ObjectOfType<Logger>();
        if (Logger* found = instance.Get()) {
            found->Initialize();
        }
    }
    return instance.Get();
}

void Logger::Log(std::string_view tag, std::string_view message) {
    const std::string line = Line(tag, message);
    Platform::Log::Info(line);
    if (Logger* logger = Instance()) {
        logger->AddLogToText(line);
    }
}

void Logger::LogWarning(std::string_view tag, std::string_view message) {
    const std::string line = Line(tag, message);
    Platform::Log::Warning(line);
    if (Logger* logger = Instance()) {
        logger->AddWarningLogToText(line);
    }
}

void Logger::LogError(std::string_view tag, std::string_view message) {
    const std::string line = Line(tag, message);
    Platform::Log::Error(line);
    if (Logger* logger = Instance()) {
        logger->AddErrorLogToText(line);
    }
}

void Logger::Initialize() {
    // Instance and Awake can both lead here for the same logger; a second subscription would
    // mirror each exception twice.
    if (m_Subscription) {
        return;
    }
    m_Stream = &Platform::Engine::Current().GetLog();
    m_Subscription = m_Stream->Subscribe(
        [this](const std::string& condition, const std::string& stackTrace, Platform::LogType logType) {
            EngineLogCallback(condition, stackTrace, logType);
        });
}

void Logger::AddLogToText(std::string_view log) {
    Platform::Text* text = logText.Get();
    if (text == nullptr) {
        return;
    }
    std::string& shown = text->m_Text;
    // Text that another writer put there (or took away) is kept as one entry of its own, so
    // trimming never cuts into a line.
    if (shown.size() != m_TextEntriesSize) {
        m_TextEntrySizes.clear();
        if (!shown.empty()) {
            m_TextEntrySizes.push_back(shown.size());
        }
    }
    const std::size_t before = shown.size();
    shown.append("\n").append(log);
    // The size includes the leading line break: "abc" counts as 4 bytes.
    m_TextEntrySizes.push_back(shown.size() - before);
    // A call adds one line, so cutting one entry is enough: the 201st pushes out the oldest and
    // 200 remain.
    if (m_TextEntrySizes.size() > kMaxTextEntries) {
        shown.erase(0, m_TextEntrySizes.front());
        m_TextEntrySizes.pop_front();
    }
    m_TextEntriesSize = shown.size();
}

void Logger::AddWarningLogToText(std::string_view log) {
    // Colour tags become part of the entry and its size, so trimming removes an opening tag
    // together with its closing one.
    AddLogToText(enableTextColor ? AddColorTags(log, warningColor) : std::string(log));
}

void Logger::AddErrorLogToText(std::string_view log) {
    AddLogToText(enableTextColor ? AddColorTags(log, errorColor) : std::string(log));
}

std::string Logger::AddColorTags(std::string_view text, const glm::vec4& color) {
    // Four channels of two digits and the terminating zero; ChannelByte stays within 255, so no
    // channel needs a third digit.
    char hex[9];
    std::snprintf(hex, sizeof hex, "%02X%02X%02X%02X", ChannelByte(color.r), ChannelByte(color.g), ChannelByte(color.b),
                  ChannelByte(color.a));
    return "<color=#" + std::string(hex) + ">" + std::string(text) + "</color>";
}

void Logger::EngineLogCallback(const std::string& condition, const std::string& stackTrace,
                               Platform::LogType logType) {
    if (logType != Platform::LogType::Exception) {
        return;
    }
    // The trace ends with its own line break; the on-screen log adds the next one itself.
    const std::string_view trace =
        stackTrace.empty() ? std::string_view{} : std::string_view(stackTrace).substr(0, stackTrace.size() - 1);
    AddErrorLogToText(condition + "\n" + std::string(trace));
}

void Logger::Awake() {
    // An earlier Instance call may have registered this very logger before its Awake, so finding
    // itself here is no duplicate.
    Logger* registered = instance.Get();
    if (registered == nullptr) {
        instance = this;
        Initialize();
    } else if (registered != this) {
        Platform::Log::Warning("[Logger] There is more than one Logger in the scene.");
    }
}

void Logger::OnDestroy() {
    StopHearingEngineLog();
}

void Logger::StopHearingEngineLog() {
    if (m_Subscription) {
        // Initialize sets the stream before the subscription, so a held subscription implies a
        // stream to leave.
        m_Stream->Unsubscribe(*m_Subscription);
        m_Subscription.reset();
    }
}

}  // namespace Korvel::Core
