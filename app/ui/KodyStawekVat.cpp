/*
 * Turns VAT rates into two-character codes and merges VAT descriptions into a list. Zbuduj sets
 * aside the rates whose code would not fit, and Komunikat names them. DodajOpisy works apart from
 * that, matching descriptions by their first two characters.
 */
#include "app/ui/KodyStawekVat.h"

#include "framework/QORStawkiVat.h"
#include "framework/StawkaVat.h"

#include <algorithm>
#include <optional>

using namespace Qt::StringLiterals;

TKodyStawekVat TKodyStawekVat::Zbuduj(const TQORStawkiVat& stawki)
{
    TKodyStawekVat wynik;
    for (int i = 0; i < stawki.PodajLiczbe(); ++i) {
        // Rates are in hundredths of a percent: 2300 gives "23", 500 gives "05", and 10000 would
        // give 100, so it is set aside. The division drops a fraction, so 550 gives "05" too.
        const int stawka = stawki.PodajStawke(i);
        if (stawka == StawkaZwolniona)
            wynik.Kody.append(u"-1"_s);
        else if (stawka / 100 < 100)
            wynik.Kody.append(u"%1"_s.arg(stawka / 100, 2, 10, QChar(u'0')));
        else
            wynik.Pominiete.append(FormatujStawkeVat(stawka, true));
    }
    return wynik;
}

namespace KodyStawekVat_detail
{

// The rate a code stands for in whole percent, -1 for the exempt rate; none for what is no code.
std::optional<int> Stawka(const QString& opis)
{
    const QString kod = opis.left(2);
    if (kod == u"-1"_s)
        return -1;
    if (kod.size() != 2 || !kod.at(0).isDigit() || !kod.at(1).isDigit())
        return std::nullopt;
    return kod.toInt();
}

} // namespace KodyStawekVat_detail

void TKodyStawekVat::DodajOpisy(QStringList& lista, const QStringList& opisy, const QStringList& pomijane)
{
    using KodyStawekVat_detail::Stawka;
    for (const QString& opis : opisy) {
        const std::optional<int> stawka = Stawka(opis);
        if (!stawka || opis.size() <= 2 || pomijane.contains(opis.left(2)))
            continue;
        const auto opisany = [&opis](const QString& wpis) { return wpis.left(2) == opis.left(2); };
        if (std::any_of(lista.cbegin(), lista.cend(), opisany))
            continue;
        qsizetype miejsce = 0;
        // An entry without a code counts as -2, below the exempt -1, so a new description goes
        // before it. With 23, 08 and -1 in the list, 05 lands at index 2.
        while (miejsce < lista.size() && Stawka(lista.at(miejsce)).value_or(-2) >= *stawka)
            ++miejsce;
        lista.insert(miejsce, opis);
    }
}

QString TKodyStawekVat::Komunikat() const
{
    if (Pominiete.isEmpty())
        return {};
    return u"Stawki VAT %1 nie mają dwuznakowego kodu i pominięto je w opisach stawek VAT"_s.arg(
        Pominiete.join(u", "_s));
}
