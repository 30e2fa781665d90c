#pragma once

#include <QDir>
#include <QFile>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <thread>
#include <time.h>
#include <unistd.h>

// The timeline of one import on a server of this machine: every millisecond a look at whether one of our
// threads runs (or is ready to) and whether the server's process for our connection does, counted in four:
// our process alone, the server alone, both at once, neither (waiting, on the network or the machine).
// What it reads is the kernel's state of each task, so a loaded machine's ready-to-run counts as busy.
class TPrzebiegCzasu
{
public:
    explicit TPrzebiegCzasu(qint64 pidSerwera)
        : FPidSerwera(pidSerwera), FProcesorKlienta(CzasProcesora(QStringLiteral("/proc/self/stat"))),
          FProcesorSerwera(CzasProcesora(QStringLiteral("/proc/%1/stat").arg(pidSerwera))),
          FLicznikiKlienta(Liczniki(QStringLiteral("/proc/self/stat")))
    {
        FWatek = std::thread([this] { Probkuj(); });
    }

    // The processor time a process (or a task of ours) has used so far, user and system, in seconds, from its
    // stat file: on a loaded machine a task ready to run counts as busy in the timeline, its processor time
    // does not.
    static double CzasProcesora(const QString& sciezka)
    {
        QFile f(sciezka);
        if (!f.open(QIODevice::ReadOnly))
            return 0;
        const QByteArray t = f.read(1024);
        const qsizetype nawias = t.lastIndexOf(')');
        if (nawias < 0)
            return 0;
        // After the parenthesis: the state is the third field, user and system time the fourteenth and
        // fifteenth.
        const QList<QByteArray> pola = t.mid(nawias + 2).split(' ');
        if (pola.size() < 13)
            return 0;
        return double(pola[11].toLongLong() + pola[12].toLongLong()) / double(sysconf(_SC_CLK_TCK));
    }
    // A task's minor and major page faults and its user and system time in seconds, from its stat file.
    struct TLiczniki {
        double Drobne = 0;
        double Powazne = 0;
        double Uzytkownika = 0;
        double Systemu = 0;
    };
    static TLiczniki Liczniki(const QString& sciezka)
    {
        QFile f(sciezka);
        if (!f.open(QIODevice::ReadOnly))
            return {};
        const QByteArray t = f.read(1024);
        const qsizetype nawias = t.lastIndexOf(')');
        if (nawias < 0)
            return {};
        // After the parenthesis: minflt the tenth field, majflt the twelfth, utime and stime the fourteenth
        // and fifteenth.
        const QList<QByteArray> pola = t.mid(nawias + 2).split(' ');
        if (pola.size() < 13)
            return {};
        const double takt = double(sysconf(_SC_CLK_TCK));
        return {pola[7].toDouble(), pola[9].toDouble(), pola[11].toDouble() / takt,
                pola[12].toDouble() / takt};
    }
    ~TPrzebiegCzasu() { Zatrzymaj(); }

    void Zatrzymaj()
    {
        if (!FWatek.joinable())
            return;
        FKoniec = true;
        FWatek.join();
    }

    // "client 41% · server 22% · both 30% · waiting 7%" of `sekundy`.
    void Wypisz(const char* nazwa, double sekundy)
    {
        Zatrzymaj();
        const double n = double(std::max<qint64>(FProbki[0] + FProbki[1] + FProbki[2] + FProbki[3], 1));
        std::printf(
            "\n%s timeline (%.2f s, %lld samples): client alone %.0f%%, server alone %.0f%%, both %.0f%%, "
            "waiting %.0f%%\n",
            nazwa, sekundy, static_cast<long long>(n), 100.0 * double(FProbki[1]) / n,
            100.0 * double(FProbki[2]) / n, 100.0 * double(FProbki[3]) / n, 100.0 * double(FProbki[0]) / n);
        // Our process's without the sampling thread's own.
        std::printf("%s processor time: client %.2f s, server %.2f s\n", nazwa,
                    CzasProcesora(QStringLiteral("/proc/self/stat")) - FProcesorKlienta - FProcesorProbek,
                    CzasProcesora(QStringLiteral("/proc/%1/stat").arg(FPidSerwera)) - FProcesorSerwera);
        // Where the client's time goes beside its instructions: the kernel's share and the page faults.
        const TLiczniki teraz = Liczniki(QStringLiteral("/proc/self/stat"));
        // The stretch on the monotonic clock, for a profiler's samples of it alone (perf -k CLOCK_MONOTONIC).
        std::printf("%s from %.6f to %.6f (monotonic)\n", nazwa, Monotoniczny(FPoczatek), Monotoniczny({}));
        std::printf("%s client: user %.2f s, system %.2f s, minor page faults %.0f, major %.0f (the sampling "
                    "thread's included: system %.2f s, faults %.0f)\n",
                    nazwa, teraz.Uzytkownika - FLicznikiKlienta.Uzytkownika,
                    teraz.Systemu - FLicznikiKlienta.Systemu, teraz.Drobne - FLicznikiKlienta.Drobne,
                    teraz.Powazne - FLicznikiKlienta.Powazne, FLicznikiProbek.Systemu,
                    FLicznikiProbek.Drobne);
    }

private:
    // The state letter of /proc/<path>/stat: the field after the command's closing parenthesis.
    static char Stan(const QString& sciezka)
    {
        QFile f(sciezka);
        if (!f.open(QIODevice::ReadOnly))
            return '?';
        const QByteArray t = f.read(512);
        const qsizetype nawias = t.lastIndexOf(')');
        return nawias >= 0 && nawias + 2 < t.size() ? t[nawias + 2] : '?';
    }

    bool KlientPracuje() const
    {
        const QStringList watki =
            QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        for (const QString& w : watki)
            if (w.toLongLong() != FWlasny.load() &&
                Stan(QStringLiteral("/proc/self/task/%1/stat").arg(w)) == 'R')
                return true;
        return false;
    }

    void Probkuj()
    {
        FWlasny = gettid();
        const QString serwer = QStringLiteral("/proc/%1/stat").arg(FPidSerwera);
        while (!FKoniec) {
            const bool klient = KlientPracuje();
            const bool zSerwerem = Stan(serwer) == 'R';
            ++FProbki[(klient ? 1 : 0) + (zSerwerem ? 2 : 0)];
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        FProcesorProbek = CzasProcesora(QStringLiteral("/proc/self/task/%1/stat").arg(FWlasny.load()));
        FLicznikiProbek = Liczniki(QStringLiteral("/proc/self/task/%1/stat").arg(FWlasny.load()));
    }

    const qint64 FPidSerwera;
    const double FProcesorKlienta;
    const double FProcesorSerwera;
    double FProcesorProbek = 0;
    const TLiczniki FLicznikiKlienta;
    const timespec FPoczatek = Teraz();
    static timespec Teraz()
    {
        timespec t{};
        clock_gettime(CLOCK_MONOTONIC, &t);
        return t;
    }
    static double Monotoniczny(timespec t)
    {
        if (t.tv_sec == 0 && t.tv_nsec == 0)
            t = Teraz();
        return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
    }
    TLiczniki FLicznikiProbek;
    // The sampling thread's own id, left out of ours.
    std::atomic<qint64> FWlasny{0};
    std::atomic<bool> FKoniec{false};
    // Neither, client alone, server alone, both.
    qint64 FProbki[4] = {0, 0, 0, 0};
    std::thread FWatek;
};
