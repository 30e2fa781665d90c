#pragma once

// The program's progress window behind every long operation while an object of this class lives, as the
// program's start installs it, both for operations run in a worker and for those run in steps on its timer.
// Its end takes both away again, as every test starts: a test after it that runs its operations without a
// window (a stop answered in a step raising to the caller, no window to show an error) must not meet a
// window that an earlier test left installed.
class TOknoPostepuTestu
{
public:
    TOknoPostepuTestu();
    ~TOknoPostepuTestu();
    TOknoPostepuTestu(const TOknoPostepuTestu&) = delete;
    TOknoPostepuTestu& operator=(const TOknoPostepuTestu&) = delete;
};
