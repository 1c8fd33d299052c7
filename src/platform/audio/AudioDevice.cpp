#include "platform/audio/AudioDevice.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <algorithm>
#include <cstdlib>

#ifdef SPIRAL_HAS_ALSA
#include <alsa/asoundlib.h>
#endif

#include "platform/audio/AudioClip.h"

namespace Platform {

namespace {

// alcDevicePauseSOFT and alcDeviceResumeSOFT have one shape. Declared here: not every OpenAL's
// alext.h (Emscripten's among them) names the type.
using DevicePauseCall = void (*)(ALCdevice*);
// alcGetInteger64vSOFT and its clock's name, from ALC_SOFT_device_clock, declared for the same reason.
using GetInteger64Call = void (*)(ALCdevice*, ALCenum, ALCsizei, long long*);
constexpr ALCenum kDeviceClock = 0x1600;
constexpr double kNanosecondsPerSecond = 1e9;

#ifdef SPIRAL_HAS_ALSA
void Unheard(const char*, int, const char*, int, const char*, ...) {}
#endif

// A machine without a sound card is a normal place to play (a server, a container): OpenAL Soft
// and the alsa-lib beneath it would each say so in lines of their own, nine in all. While the
// output opens they keep quiet, and the game says it in one line. OpenAL Soft reads its level once
// (a player who sets ALSOFT_LOGLEVEL keeps that); alsa-lib's own lines come back once the output is
// open, for whatever it says in play.
class QuietOpening {
public:
    QuietOpening() {
        ::setenv("ALSOFT_LOGLEVEL", "0", 0);
#ifdef SPIRAL_HAS_ALSA
        snd_lib_error_set_handler(Unheard);
#endif
    }
    ~QuietOpening() {
#ifdef SPIRAL_HAS_ALSA
        snd_lib_error_set_handler(nullptr);
#endif
    }
    QuietOpening(const QuietOpening&) = delete;
    QuietOpening& operator=(const QuietOpening&) = delete;
};

}  // namespace

struct AudioDevice::Native {
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    // Looked up once: every sound started reads the clock.
    GetInteger64Call readClock = nullptr;

    // The context is released as current, then destroyed, and only then is the device closed. The
    // null checks let this also clean up after an Open that stopped halfway.
    ~Native() {
        alcMakeContextCurrent(nullptr);
        if (context != nullptr) {
            alcDestroyContext(context);
        }
        if (device != nullptr) {
            alcCloseDevice(device);
        }
    }
};

std::unique_ptr<AudioDevice> AudioDevice::Open(std::string& error) {
    auto native = std::make_unique<Native>();
    {
        const QuietOpening quiet;
        native->device = alcOpenDevice(nullptr);
    }
    if (native->device == nullptr) {
        error = "the system offers no sound output";
        return nullptr;
    }
    native->context = alcCreateContext(native->device, nullptr);
    if (native->context == nullptr || alcMakeContextCurrent(native->context) == ALC_FALSE) {
        error = "the sound output refused a mixing context";
        return nullptr;
    }
    if (alcIsExtensionPresent(native->device, "ALC_SOFT_device_clock") == ALC_TRUE) {
        native->readClock = reinterpret_cast<GetInteger64Call>(alcGetProcAddress(native->device, "alcGetInteger64vSOFT"));
    }
    const ALCchar* name = alcGetString(native->device, ALC_DEVICE_SPECIFIER);
    return std::unique_ptr<AudioDevice>(new AudioDevice(std::move(native), name != nullptr ? name : "default"));
}

AudioDevice::AudioDevice(std::unique_ptr<Native> native, std::string name)
    : m_Native(std::move(native)), m_Name(std::move(name)) {}

// This body runs before the members are destroyed, so the context in m_Native still exists while
// the buffers are deleted.
AudioDevice::~AudioDevice() {
    for (const Upload& upload : m_Uploads) {
        alDeleteBuffers(1, &upload.buffer);
    }
}

void AudioDevice::SetPaused(bool paused) {
    ALCdevice* device = m_Native->device;
    if (alcIsExtensionPresent(device, "ALC_SOFT_pause_device") == ALC_TRUE) {
        const char* name = paused ? "alcDevicePauseSOFT" : "alcDeviceResumeSOFT";
        if (auto call = reinterpret_cast<DevicePauseCall>(alcGetProcAddress(device, name))) {
            call(device);
            return;
        }
    }
    alListenerf(AL_GAIN, paused ? 0.0f : 1.0f);
}

std::optional<double> AudioDevice::Clock() const {
    if (m_Native->readClock == nullptr) {
        return std::nullopt;
    }
    long long nanoseconds = 0;
    m_Native->readClock(m_Native->device, kDeviceClock, 1, &nanoseconds);
    return static_cast<double>(nanoseconds) / kNanosecondsPerSecond;
}

unsigned int AudioDevice::BufferOf(const std::shared_ptr<const AudioClip>& clip) {
    // Has to come before the search: a new clip may get the address of a destroyed one, and its
    // key would then match the old clip's buffer.
    ForgetExpiredClips();
    const auto known = std::find_if(m_Uploads.begin(), m_Uploads.end(),
                                    [&](const Upload& upload) { return upload.key == clip.get(); });
    if (known != m_Uploads.end()) {
        return known->buffer;
    }
    // Clears any earlier error, so the check below concerns only the calls made here.
    alGetError();
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    const auto& samples = clip->GetSamples();
    // The size is in bytes: 1000 samples of 2 bytes each make 2000.
    alBufferData(buffer, AL_FORMAT_MONO16, samples.data(), static_cast<ALsizei>(samples.size() * sizeof(samples[0])),
                 clip->GetFrequency());
    // A failed upload is not recorded, so the next request for the clip tries again.
    if (alGetError() != AL_NO_ERROR) {
        alDeleteBuffers(1, &buffer);
        return 0;
    }
    m_Uploads.push_back({clip.get(), clip, buffer});
    return buffer;
}

// Sources hold their clip, so a clip no one holds is on no source and its buffer can go.
void AudioDevice::ForgetExpiredClips() {
    // The predicate frees the buffer of exactly those entries it tells erase_if to remove.
    std::erase_if(m_Uploads, [](const Upload& upload) {
        if (!upload.clip.expired()) {
            return false;
        }
        alDeleteBuffers(1, &upload.buffer);
        return true;
    });
}

}  // namespace Platform
