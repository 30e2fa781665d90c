#include "framework/QORWDError.h"

#include "platform/korvel/MLgTools.h"

namespace QORWDError_detail
{

struct Zakres {
    int doKodu; // inclusive upper end of the range
    int rodzaj;
    const char* klucz;
    const char* tytul;
};

// Tested in order, as signed numbers: a code below 2001 (even a negative one)
// falls into the first range, anything above 2799 into the last.
constexpr Zakres Zakresy[] = {
    {2299, 0, "return_00001", "Wystąpił błąd"},
    {2350, 1, "return_00002", "Błąd sterownika"},
    {2399, 2, "return_00003", "Informacja sterownika"},
    {2799, 1, "return_00004", "Błąd wprowadzania danych"},
};
constexpr Zakres ZakresOstatni = {0, 1, "return_00005", "Operacja nie może zostać wykonana"};

const Zakres& ZakresKodu(int code)
{
    for (const Zakres& z : Zakresy)
        if (code <= z.doKodu)
            return z;
    return ZakresOstatni;
}

} // namespace QORWDError_detail

EQORWDError::EQORWDError(int code, const std::exception* inner, QString tekstDodatkowy)
    : EQORExceptionBase(code, inner), TekstDodatkowy(std::move(tekstDodatkowy))
{
}

int EQORWDError::RodzajKodu(int code)
{
    return QORWDError_detail::ZakresKodu(code).rodzaj;
}

QString EQORWDError::TytulKodu(int code)
{
    const QORWDError_detail::Zakres& z = QORWDError_detail::ZakresKodu(code);
    return TMLgTools::GetString(QString::fromLatin1(SekcjaTekstow), QString::fromLatin1(z.klucz),
                                QString::fromUtf8(z.tytul));
}

int EQORWDError::PodajRodzaj() const
{
    return RodzajKodu(MacCode());
}

QString EQORWDError::PodajTytul() const
{
    return TytulKodu(MacCode());
}

QString EQORWDError::PodajModul() const
{
    return QStringLiteral("WD");
}

QString EQORWDError::MacMessage() const
{
    // A code without a row (2998, say) keeps what the raiser gave; without a
    // message of its own the detail is the best the operator can be shown.
    QString komunikat = EQORExceptionBase::MacMessage();
    if (komunikat.isEmpty())
        komunikat = TekstDodatkowy;
    QString opis;
    PodajKomunikatIOpis(komunikat, opis);
    return komunikat;
}

QString EQORWDError::MacDescription() const
{
    QString komunikat;
    QString opis = EQORExceptionBase::MacDescription();
    PodajKomunikatIOpis(komunikat, opis);
    return opis;
}

std::unique_ptr<EQORWDError> EQORWDError::Klonuj() const
{
    return std::make_unique<EQORWDError>(MacCode());
}

void EQORWDError::Assign(const EMException& source)
{
    EQORExceptionBase::Assign(source);
    if (auto* nasz = dynamic_cast<const EQORWDError*>(&source))
        TekstDodatkowy = nasz->TekstDodatkowy;
}
