#include "platform/korvel/DateTime.h"

#include <QByteArray>
#include <QDateTime>
#include <QtGlobal>
#include <algorithm>
#include <cmath>
#include <ctime>

namespace DateTime_detail
{
constexpr qint64 MsNaDobe = 86400000;

qint64 DzienZero()
{
    static const qint64 day = QDate(1899, 12, 30).toJulianDay();
    return day;
}

// Whole days from the epoch and milliseconds into that day, rounded to the
// millisecond so that 0.9999999999 is midnight of the next day, not 23:59:59.999.
void Rozloz(double value, qint64& days, qint64& ms)
{
    // A value no day of a QDate is (another program's number read as a date, NaN) gives a day past QDate's
    // range, so its QDate is invalid, rather than a whole number it cannot be converted to.
    constexpr double PozaDatami = 1e15;
    double whole = std::trunc(value);
    if (!(std::fabs(whole) < PozaDatami)) {
        days = qint64(value < 0 ? -PozaDatami : PozaDatami);
        ms = 0;
        return;
    }
    ms = std::llround(std::fabs(value - whole) * MsNaDobe);
    days = qint64(whole);
    if (ms >= MsNaDobe) {
        ms -= MsNaDobe;
        days += 1;
    }
}

double Zloz(qint64 days, qint64 ms)
{
    double frac = double(ms) / MsNaDobe;
    return days >= 0 ? double(days) + frac : double(days) - frac;
}

// A local QDateTime is made through mktime, and with TZ unset the C library asks the system for the zone file
// again on every call: a file look-up for every date read from the database. Naming the system's own zone, as
// it stands unset, lets the library keep what it read. Done before main, while no thread reads the environment.
[[maybe_unused]] const bool StrefaNazwana = [] {
    if (!qEnvironmentVariableIsSet("TZ"))
        qputenv("TZ", QByteArrayLiteral(":/etc/localtime"));
    return true;
}();
} // namespace DateTime_detail

namespace dtd = DateTime_detail;

TDateTime TDateTime::FromQDateTime(const QDateTime& dt)
{
    return dt.isValid() ? FromQDateTime(dt.date(), dt.time()) : TDateTime();
}

TDateTime TDateTime::FromQDateTime(const QDate& d, const QTime& t)
{
    if (!d.isValid())
        return TDateTime();
    return TDateTime(
        dtd::Zloz(d.toJulianDay() - dtd::DzienZero(), t.isValid() ? t.msecsSinceStartOfDay() : 0));
}

TDateTime TDateTime::FromQDate(const QDate& d)
{
    return d.isValid() ? TDateTime(double(d.toJulianDay() - dtd::DzienZero())) : TDateTime();
}

TDateTime TDateTime::EncodeDate(int year, int month, int day)
{
    return FromQDate(QDate(year, month, day));
}

TDateTime TDateTime::EncodeTime(int hour, int minute, int second, int msec)
{
    return TDateTime(double(((hour * 60 + minute) * 60 + second) * 1000 + msec) / dtd::MsNaDobe);
}

TDateTime TDateTime::Now()
{
    // The C library reads the time zone once; Qt's local conversion asks the
    // system for the zone file on every call, and records read the time per load.
    timespec teraz{};
    clock_gettime(CLOCK_REALTIME, &teraz);
    // Every record a run loads asks: the local time of a second is worked out once (a zone changes its offset
    // only on a whole second), under the C library's lock, and only the milliseconds differ within it.
    thread_local time_t sekunda = -1;
    thread_local tm t{};
    if (teraz.tv_sec != sekunda) {
        localtime_r(&teraz.tv_sec, &t);
        sekunda = teraz.tv_sec;
    }
    // A leap second is not a time of day a QTime holds.
    return FromQDateTime(QDate(t.tm_year + 1900, t.tm_mon + 1, t.tm_mday),
                         QTime(t.tm_hour, t.tm_min, std::min(t.tm_sec, 59), int(teraz.tv_nsec / 1000000)));
}

TDateTime TDateTime::Today()
{
    return FromQDate(QDate::currentDate());
}

QDateTime TDateTime::ToQDateTime() const
{
    qint64 days, ms;
    dtd::Rozloz(FValue, days, ms);
    return QDateTime(QDate::fromJulianDay(dtd::DzienZero() + days), QTime::fromMSecsSinceStartOfDay(int(ms)));
}

QDate TDateTime::ToQDate() const
{
    qint64 days, ms;
    dtd::Rozloz(FValue, days, ms);
    return QDate::fromJulianDay(dtd::DzienZero() + days);
}

QTime TDateTime::ToQTime() const
{
    qint64 days, ms;
    dtd::Rozloz(FValue, days, ms);
    return QTime::fromMSecsSinceStartOfDay(int(ms));
}

TDateTime TDateTime::Date() const
{
    qint64 days, ms;
    dtd::Rozloz(FValue, days, ms);
    return TDateTime(double(days));
}

TDateTime TDateTime::Time() const
{
    qint64 days, ms;
    dtd::Rozloz(FValue, days, ms);
    return TDateTime(double(ms) / dtd::MsNaDobe);
}
