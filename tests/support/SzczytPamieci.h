#pragma once

#include <QByteArray>
#include <QFile>

#include <malloc.h>

// The most memory this process has held since the last Zeruj, in MiB, as the kernel counts it (VmHWM): what
// one step of a test costs at its peak, whatever the steps before it cost.
class TSzczytPamieci
{
public:
    // The start is read after the reset, which may give memory back.
    TSzczytPamieci() : FPoczatek((Zeruj(), Odczytaj("VmRSS:"))) {}
    static void Zeruj()
    {
        // A block of a megabyte or more is mapped apart and given back when freed. By default the allocator
        // raises that bound to the largest block freed so far, after which such blocks come from its heap,
        // and what the heap's gaps then cost depends on which tests ran before: the peak would measure the
        // process's history, not what a step holds at once.
        mallopt(M_MMAP_THRESHOLD, 1 << 20);
        // What the steps before freed goes back to the system first: held by the allocator, it would count
        // as held at the start, and a step that takes it again would seem to cost nothing.
        malloc_trim(0);
        QFile f(QStringLiteral("/proc/self/clear_refs"));
        if (f.open(QIODevice::WriteOnly))
            f.write("5");
    }
    // The peak since the reset, above what the process held at it.
    qint64 PonadPoczatek() const { return Odczytaj("VmHWM:") - FPoczatek; }

private:
    static qint64 Odczytaj(const QByteArray& pole)
    {
        QFile f(QStringLiteral("/proc/self/status"));
        if (!f.open(QIODevice::ReadOnly))
            return 0;
        for (const QByteArray& linia : f.readAll().split('\n'))
            if (linia.startsWith(pole))
                return linia.mid(pole.size()).trimmed().split(' ').value(0).toLongLong() / 1024;
        return 0;
    }
    qint64 FPoczatek;
};
