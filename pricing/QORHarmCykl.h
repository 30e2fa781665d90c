#pragma once

// One weekly cycle of a cyclic schedule entry: a start and an end minute of the week (0 is Monday 00:00,
// 10079 Sunday 23:59). A cyclic price change uses the start only (its end equals it); in a cyclic promotion
// an end below the start runs over the end of the week.
class TQORHarmCykl
{
public:
    static constexpr int MinutaMax = 10079;

    TQORHarmCykl() = default;
    TQORHarmCykl(int od, int do_) { UstawOd(od), UstawDo(do_); }

    int PodajOd() const { return Od; }
    int PodajDo() const { return Do; }
    void UstawOd(int minuta) { Od = Ogranicz(minuta); }
    void UstawDo(int minuta) { Do = Ogranicz(minuta); }

    static int Ogranicz(int minuta) { return minuta < 0 ? 0 : minuta > MinutaMax ? MinutaMax : minuta; }

private:
    int Od = 0;
    int Do = 0;
};
