#pragma once

#include <cstddef>
#include <deque>
#include <optional>
#include <string>
#include <string_view>

#include <glm/glm.hpp>

#include "platform/log/LogStream.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/ui/Text.h"

namespace Korvel::Core {

// The maker's logger: tagged lines "[tag] message" to the engine log, mirrored into an
// on-screen text when one is attached, warnings and errors optionally coloured. It also
// mirrors every uncaught exception that the engine reports. The first Logger registers itself
// (by its own creation or by the first Instance read that finds it); another one stays passive.
class Logger : public Platform::Component {
public:
    ~Logger() override;

    // The registered logger, searched for in the loaded scenes while there is none; may be none.
    static Logger* Instance();

    static void Log(std::string_view tag, std::string_view message);
    static void LogWarning(std::string_view tag, std::string_view message);
    static void LogError(std::string_view tag, std::string_view message);

    // Starts hearing the engine log (for the exceptions it mirrors).
    void Initialize();

    // A phone game runs for hours, so the on-screen log keeps only the last kMaxTextEntries
    // entries (the console shows fewer): each is a line break, then the line.
    static constexpr std::size_t kMaxTextEntries = 200;
    void AddLogToText(std::string_view log);
    void AddWarningLogToText(std::string_view log);
    void AddErrorLogToText(std::string_view log);

    // "<color=#RRGGBBAA>text</color>", each channel of [0, 1] as two upper-case hex digits.
    static std::string AddColorTags(std::string_view text, const glm::vec4& color);

    // Every engine log message arrives here; only exceptions are mirrored, so the logger's own
    // lines never show twice.
    void EngineLogCallback(const std::string& condition, const std::string& stackTrace, Platform::LogType logType);

    void Awake() override;
    void OnDestroy() override;

    Platform::Ref<Platform::Text> logText;
    bool enableTextColor = false;
    glm::vec4 warningColor{1.0f};
    glm::vec4 errorColor{1.0f};

private:
    void StopHearingEngineLog();

    static inline Platform::Ref<Logger> instance;

    std::deque<std::size_t> m_TextEntrySizes;  // bytes of each entry in logText, oldest first
    std::size_t m_TextEntriesSize = 0;          // the text's size after the last entry
    Platform::LogStream* m_Stream = nullptr;
    std::optional<Platform::LogStream::ListenerId> m_Subscription;
};

}  // namespace Korvel::Core
