#pragma once

#include <functional>

// What a thread does while it waits for the operator's answer (a message box, an edit window): a worker
// that writes in a transaction ends it first and begins a new one after the answer, so that no other
// program waits on the database for as long as a window stays open.
class TOczekiwanieNaOperatora
{
public:
    class TPrzerwa
    {
    public:
        virtual ~TPrzerwa();
        // Before the wait; true when something was set aside that Po takes up again.
        virtual bool Przed() = 0;
        virtual void Po() = 0;
    };

    // The calling thread's break; gives the one set before (none to take it off).
    static TPrzerwa* Ustaw(TPrzerwa* przerwa);
    // Runs the wait between the calling thread's Przed and Po. When the wait raises, what was set aside is
    // still taken up, and the wait's error goes on.
    static void Czekaj(const std::function<void()>& oczekiwanie);
};
