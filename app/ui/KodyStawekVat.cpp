#include "app/ui/KodyStawekVat.h"

#include "framework/QORStawkiVat.h"
#include "framework/StawkaVat.h"

using namespace Qt::StringLiterals;

TKodyStawekVat TKodyStawekVat::Zbuduj(const TQORStawkiVat& stawki)
{
    TKodyStawekVat wynik;
    for (int i = 0; i < stawki.PodajLiczbe(); ++i) {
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

QString TKodyStawekVat::Komunikat() const
{
    if (Pominiete.isEmpty())
        return {};
    return u"Stawki VAT %1 nie mają dwuznakowego kodu i pominięto je w opisach stawek VAT"_s.arg(
        Pominiete.join(u", "_s));
}
