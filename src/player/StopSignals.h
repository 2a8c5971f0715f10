#pragma once
// SIGINT and SIGTERM end any run (windowed, headless, screenshot, autoplay) at the next frame,
// with the saves flushed as at any other end. SDL's own handlers are switched off: they turn
// the signals into a quit event, which a headless run never polls, so it ran on for ever.
namespace player {

// Call before SDL is initialised.
void InstallStopSignals();
// The signal that asked the run to stop, or 0.
int PendingStopSignal();
// Forgets a pending signal (tests).
void ClearStopSignal();
// The exit status of a run stopped by `signal`, as a shell reports a process killed by it.
inline int ExitStatusForSignal(int signal) { return 128 + signal; }

}  // namespace player
