/*
 * Turns the text of one batch entry, a run of Name{value} fields, into a new element of DSPartie.
 * PodajWartoscPola cuts one value out of the text, and WczytajLiniePartii calls it field by field
 * and parses what it gets. Both indexes and the quantity must be readable or the entry is refused;
 * the other fields stay unset when missing or unreadable.
 */
#include "exchange/DmQOREDI.h"

bool TDmQOREDI::PodajWartoscPola(QString& wartosc, const QString& linia, const QString& nazwa)
{
    wartosc.clear();
    // The brace is part of the search, so Data does not stop at DataWazn{. In
    // IdxLinii{3}IdxPartii{1}, IdxPartii is found at 11, its value starts at 21 and the closing
    // brace is at 22, which gives 1.
    const qsizetype nazwaPola = linia.indexOf(nazwa + u'{', 0, Qt::CaseInsensitive);
    if (nazwaPola < 0)
        return false;
    const qsizetype poczatek = nazwaPola + nazwa.size() + 1;
    const qsizetype koniec = linia.indexOf(u'}', poczatek);
    if (koniec < 0)
        return false;
    wartosc = linia.mid(poczatek, koniec - poczatek);
    return true;
}

bool TDmQOREDI::WczytajLiniePartii(const QString& wartosc)
{
    QString t;
    auto calkowita = [&](const QString& nazwa) -> std::optional<int> {
        if (!PodajWartoscPola(t, wartosc, nazwa))
            return std::nullopt;
        // Missing, non-numeric and negative numbers all come back as no value.
        bool ok = false;
        const int liczba = t.trimmed().toInt(&ok);
        return ok && liczba >= 0 ? std::optional<int>(liczba) : std::nullopt;
    };
    const auto idxLinii = calkowita(QStringLiteral("IdxLinii"));
    const auto idxPartii = idxLinii ? calkowita(QStringLiteral("IdxPartii")) : std::nullopt;
    Currency ilosc;
    if (!idxPartii || !PodajWartoscPola(t, wartosc, QStringLiteral("Ilosc")) || !CzytajIlosc(t, true, ilosc))
        return false;

    // Added only once the required fields have passed, so a refused entry leaves DSPartie as it
    // was.
    TPartiaEDI& p = DSPartie.emplace_back();
    p.IdxPoz = *idxLinii;
    p.IdxPrt = *idxPartii;
    p.Ilosc = ilosc;
    Currency cena;
    bool brutto = false;
    if (PodajWartoscPola(t, wartosc, QStringLiteral("CenaZak")) && CzytajCene(t, 5, cena, brutto)) {
        p.CenaZak = cena;
        p.CenaZakBrutto = brutto;
    }
    auto tekst = [&](const QString& nazwa, std::optional<QString>& pole) {
        if (PodajWartoscPola(t, wartosc, nazwa) && !t.isEmpty())
            pole = t;
    };
    auto data = [&](const QString& nazwa, std::optional<TDateTime>& pole) {
        TDateTime d;
        if (PodajWartoscPola(t, wartosc, nazwa) && CzytajDate(t, d))
            pole = d;
    };
    tekst(QStringLiteral("NrPartii"), p.NrPartii);
    data(QStringLiteral("DataWazn"), p.DataWazn);
    data(QStringLiteral("Data"), p.Data);
    tekst(QStringLiteral("Opis1"), p.Opis1);
    tekst(QStringLiteral("Opis2"), p.Opis2);
    tekst(QStringLiteral("Opis3"), p.Opis3);
    tekst(QStringLiteral("Opis4"), p.Opis4);
    tekst(QStringLiteral("NrDostawy"), p.NrDostawy);
    p.NrPozycji = calkowita(QStringLiteral("NrPozycji"));
    Currency dostarczono;
    if (PodajWartoscPola(t, wartosc, QStringLiteral("Dostarczono")) && CzytajIlosc(t, true, dostarczono))
        p.Dostarczono = dostarczono;
    return true;
}
