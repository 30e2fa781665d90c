#pragma once

#include <compare>

class QDate;
class QDateTime;
class QTime;

// A moment kept as days since 1899-12-30 with the time of day as the
// fraction: the stored files, the configuration and the day arithmetic of the
// callers ("below 0.1 is no date", "whole part is the day") rely on exactly
// this representation. Before the epoch the whole part counts days back and
// the fraction still runs forward in the day (-1.25 is 1899-12-29 06:00).
class TDateTime
{
public:
    constexpr TDateTime() = default;
    constexpr explicit TDateTime(double days) : FValue(days) {}

    static TDateTime FromQDateTime(const QDateTime& dt);
    static TDateTime FromQDate(const QDate& d);
    static TDateTime FromQDateTime(const QDate& d, const QTime& t);
    static TDateTime EncodeDate(int year, int month, int day);
    static TDateTime EncodeTime(int hour, int minute, int second, int msec = 0);
    static TDateTime Now();
    static TDateTime Today();
    // Day 0, the value a "no date" is compared against; fields keep their own
    // null flag, a zero date is not taken for null by them.
    static constexpr TDateTime Null() { return TDateTime(); }

    // Local time, rounded to the millisecond.
    QDateTime ToQDateTime() const;
    QDate ToQDate() const;
    QTime ToQTime() const;
    constexpr double Value() const { return FValue; }
    constexpr bool IsNull() const { return FValue == 0.0; }
    // The day without the time of day.
    TDateTime Date() const;
    // The time of day alone (fraction of the day, 0 <= t < 1).
    TDateTime Time() const;

    constexpr TDateTime operator+(double days) const { return TDateTime(FValue + days); }
    constexpr TDateTime operator-(double days) const { return TDateTime(FValue - days); }
    constexpr double operator-(TDateTime other) const { return FValue - other.FValue; }
    TDateTime& operator+=(double days)
    {
        FValue += days;
        return *this;
    }
    constexpr auto operator<=>(const TDateTime&) const = default;

private:
    double FValue = 0.0;
};
