/*
 * Keeps integers sorted and unique in a vector, so that lookups are binary searches and the values
 * of an SQL condition come out in ascending order.
 */
#include "lists/QORWykLadWTle_LiczbyPosortowane.h"

#include "platform/korvel/MacSetOfIntegers.h"

#include <algorithm>

TQORWykLadWTle_LiczbyPosortowane::TQORWykLadWTle_LiczbyPosortowane(int krok) : FKrok(std::max(krok, 1)) {}

void TQORWykLadWTle_LiczbyPosortowane::Dodaj(int wartosc)
{
    const auto miejsce = std::lower_bound(FWartosci.begin(), FWartosci.end(), wartosc);
    if (miejsce != FWartosci.end() && *miejsce == wartosc)
        return;
    // With a step of 16 an empty vector asks for room for 16, and adding the 16th value already
    // asks for 32.
    if (FWartosci.size() + 1 >= FWartosci.capacity())
        FWartosci.reserve(FWartosci.capacity() + size_t(FKrok));
    // Searched again, because reserve may have made miejsce invalid.
    FWartosci.insert(std::lower_bound(FWartosci.begin(), FWartosci.end(), wartosc), wartosc);
}

bool TQORWykLadWTle_LiczbyPosortowane::CzyZawiera(int wartosc) const
{
    return std::binary_search(FWartosci.begin(), FWartosci.end(), wartosc);
}

int TQORWykLadWTle_LiczbyPosortowane::Podaj(int pozycja) const
{
    // A returned 0 can also be a stored value.
    return pozycja >= 0 && pozycja < int(FWartosci.size()) ? FWartosci[pozycja] : 0;
}

void TQORWykLadWTle_LiczbyPosortowane::PrzepiszDo(TMacSetOfIntegers& zbior) const
{
    zbior.Clear();
    for (int w : FWartosci)
        zbior.Add(w);
}

bool TQORWykLadWTle_LiczbyPosortowane::PodajWarunekIn(QString& tekst, const QString& pole) const
{
    if (FWartosci.empty())
        return false;
    tekst += pole + QStringLiteral(" in (\r\n ");
    for (size_t i = 0; i < FWartosci.size(); ++i) {
        // A new line begins before the 17th value, the 33rd and so on.
        if (i > 0)
            tekst += i % 16 == 0 ? QStringLiteral(",\r\n ") : QStringLiteral(", ");
        tekst += QString::number(FWartosci[i]);
    }
    tekst += QStringLiteral(")\r\n");
    return true;
}
