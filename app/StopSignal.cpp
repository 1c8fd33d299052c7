#include "app/StopSignal.h"

namespace {

volatile std::sig_atomic_t g_Received = 0;

extern "C" void OnStopSignal(int signal) { g_Received = signal; }

void Hear(int signal, struct sigaction& previous) {
    struct sigaction action {};
    action.sa_handler = OnStopSignal;
    sigemptyset(&action.sa_mask);
    // The handler is dropped once heard: a second Ctrl-C ends a run that fails to stop.
    action.sa_flags = SA_RESETHAND;
    sigaction(signal, &action, &previous);
}

}  // namespace

StopSignal::StopSignal() {
    g_Received = 0;
    Hear(SIGINT, m_PreviousInterrupt);
    Hear(SIGTERM, m_PreviousTerminate);
}

StopSignal::~StopSignal() {
    sigaction(SIGINT, &m_PreviousInterrupt, nullptr);
    sigaction(SIGTERM, &m_PreviousTerminate, nullptr);
    g_Received = 0;
}

int StopSignal::Received() { return g_Received; }

const char* StopSignal::NameOf(int signal) { return signal == SIGINT ? "SIGINT" : signal == SIGTERM ? "SIGTERM" : "a signal"; }
