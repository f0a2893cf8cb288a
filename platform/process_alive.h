#pragma once
// Whether a process id stands for a running process: temporary files carry
// the id of the run that made them, so that a run that is gone can be told
// from one still at work.
namespace mw {

// False for ids that name no process (also for ids below 1).
bool processAlive(long pid);

}  // namespace mw
