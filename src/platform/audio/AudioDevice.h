#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Platform {

class AudioClip;

// The system's sound output (OpenAL Soft), opened by the engine when the host asks for sound.
// It makes its context current for the sources to use and keeps the device's copy of every clip
// played. There is at most one, because OpenAL's current context is process-wide.
class AudioDevice {
public:
    // The default output, or none with `error` saying why (no sound card, no sound server).
    static std::unique_ptr<AudioDevice> Open(std::string& error);
    ~AudioDevice();

    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    const std::string& GetName() const { return m_Name; }
    // Seconds of sound the output has played since it opened, by its own clock (a sound file's
    // output: the place in the file); none where the output keeps no such clock.
    std::optional<double> Clock() const;

    // Stops all output while the game is away (in the background), and starts it again where
    // every sound stood. Through the device's own pause where OpenAL Soft offers it, else muted.
    void SetPaused(bool paused);

    // The OpenAL buffer holding the clip's samples, made on the clip's first play and freed
    // once no one holds the clip any more; 0 when the device cannot take it.
    unsigned int BufferOf(const std::shared_ptr<const AudioClip>& clip);

private:
    struct Native;
    struct Upload {
        const AudioClip* key;
        std::weak_ptr<const AudioClip> clip;
        unsigned int buffer;
    };

    AudioDevice(std::unique_ptr<Native> native, std::string name);
    void ForgetExpiredClips();

    std::unique_ptr<Native> m_Native;
    std::string m_Name;
    std::vector<Upload> m_Uploads;
};

}  // namespace Platform
