#pragma once

#include <csignal>

// Ctrl-C (SIGINT) and SIGTERM heard as a request to end the run the way its limit would: the
// loop finishes its frame, the game shuts down and saves, and the run reports what it has. While
// one lives, the two signals only set a flag; a second signal of the same kind, once the first
// has been heard, ends the process the usual way, so a run that does not stop can still be
// stopped. The handlers that stood before come back when it goes.
class StopSignal {
public:
    StopSignal();
    ~StopSignal();
    StopSignal(const StopSignal&) = delete;
    StopSignal& operator=(const StopSignal&) = delete;

    // The signal that asked the run to stop, or 0 (also while no StopSignal lives).
    static int Received();
    // "SIGINT" or "SIGTERM".
    static const char* NameOf(int signal);

private:
    struct sigaction m_PreviousInterrupt {};
    struct sigaction m_PreviousTerminate {};
};
