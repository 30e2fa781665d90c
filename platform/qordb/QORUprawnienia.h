#pragma once

#include <QList>
#include <set>

// A set of permission codes (small non-negative integers; users and roles
// hold the codes 0 to 306). A value: copied and compared whole.
class TQORUprawnienia
{
public:
    static constexpr int NajwyzszyKod = 306;

    TQORUprawnienia() = default;

    bool Contains(int kod) const { return FKody.count(kod) > 0; }
    TQORUprawnienia& operator<<(int kod);
    TQORUprawnienia& operator>>(int kod);
    void Clear() { FKody.clear(); }
    // The codes in ascending order.
    QList<int> GetKody() const;

    bool operator==(const TQORUprawnienia& other) const { return FKody == other.FKody; }
    bool operator!=(const TQORUprawnienia& other) const { return FKody != other.FKody; }

private:
    std::set<int> FKody;
};
