#pragma once

#include "exchange/Skoroszyt.h"
#include "platform/korvel/MException.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QFile>
#include <QString>

// What opening a workbook's bytes costs: the time, how far the resident memory's peak rose above what the
// process held before (-1 where it cannot be measured: no /proc, or a sanitizer's build, which keeps freed
// memory aside), and the message it was refused with (empty when it opened).
struct TKosztOdczytu {
    qint64 Ms = 0;
    qint64 Pamiec = -1;
    QString Blad;
};

namespace KosztOdczytu_detail
{

inline qint64 PoleStanu(const char* pole)
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& linia : f.readAll().split('\n'))
        if (linia.startsWith(pole))
            return linia.mid(qstrlen(pole)).trimmed().split(' ').value(0).toLongLong() * 1024;
    return -1;
}

// The resident memory's peak is set back to what the process holds now, so the next peak is the read's.
inline bool ZerujSzczyt()
{
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    return f.open(QIODevice::WriteOnly) && f.write("5") == 1;
}

} // namespace KosztOdczytu_detail

// A time bound that tells a pass gone quadratic from a linear one: under the sanitizers, whose own checks slow a
// run several times over on a loaded machine, the same bound gets their slack.
constexpr qint64 LimitCzasu(qint64 ms)
{
#if defined(__SANITIZE_ADDRESS__)
    return ms * 4;
#else
    return ms;
#endif
}

// What running krok costs, as for opening a workbook below; the message of an EMException it raises is the
// refusal.
template <class F> TKosztOdczytu KosztWykonania(F&& krok)
{
    namespace d = KosztOdczytu_detail;
    TKosztOdczytu koszt;
    const bool szczyt = d::ZerujSzczyt();
    const qint64 przed = d::PoleStanu("VmRSS:");
    QElapsedTimer czas;
    czas.start();
    try {
        krok();
    } catch (const EMException& e) {
        koszt.Blad = e.MacMessage();
    }
    koszt.Ms = czas.elapsed();
#if !defined(__SANITIZE_ADDRESS__)
    if (szczyt && przed > 0)
        koszt.Pamiec = d::PoleStanu("VmHWM:") - przed;
#endif
    return koszt;
}

inline TKosztOdczytu KosztOtwarcia(const QByteArray& plik)
{
    return KosztWykonania([&plik] {
        TSkoroszyt s;
        s.OtworzDane(plik);
    });
}

// With TRELVO_ZAPISZ_KORPUS set, a small version of a hostile workbook goes into the fuzz corpus of its kind
// ("xls" or "xlsx"), so the fuzz targets start from inputs that reach the checks.
inline void DoKorpusu(const char* rodzaj, const QString& nazwa, const QByteArray& plik)
{
    if (!qEnvironmentVariableIsSet("TRELVO_ZAPISZ_KORPUS"))
        return;
    QFile f(QStringLiteral(TRELVO_TEST_DATA "/../../fuzz/corpus/%1/%2").arg(QLatin1String(rodzaj), nazwa));
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(plik);
}
