// Any bytes as a delimited or fixed-width input, read with settings taken
// from the first byte: every record comes out as an own-format line, the
// loop sees the end of the input, and the line splitter, the converters and
// the composite-field parsers take whatever the fields hold.
#include "fuzz/PolaZlozone.h"
#include "fuzz/WejscieImportu.h"

#include <cstdint>

namespace
{

void Pola(TQorAktual& praca, const QString& linia)
{
    praca.RozbijLinieNaPola(linia);
    QStringView reszta = linia;
    praca.PobierzPoleCalkowite(reszta, 0);
    praca.PobierzPoleLiczbowe(reszta);
    praca.PominPole(reszta);
    for (int kod : {0, 1, 24})
        RozbierzPolaZlozone(praca.PodajPole(kod));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dane, size_t rozmiar)
{
    TWejscieImportu wejscie(dane, rozmiar, 3);
    const uint8_t ustawienia = wejscie.Ustawienia;
    const bool staleSzerokosci = ustawienia & 1;
    const QString separatory[] = {QStringLiteral(";"), QStringLiteral("\t"), QStringLiteral("||"), QString()};
    wejscie.Opcje.BiezacyKwalifikator = (ustawienia >> 1) % 3;
    const int rodzajRekordu = ustawienia & 0x80 ? 2 : TQorAktual::RekordTowaru;
    const QStringList mapa =
        staleSzerokosci ? QStringList{"000005", "001010", "024003", "079002", "003000", "078001", "046004"}
                        : QStringList{"000", "001", "003", "024", "078", "079", "001", "017", "046"};
    TQorAktual* praca =
        wejscie.Otworz(staleSzerokosci ? TQorAktual::PlikStalejSzerokosci : TQorAktual::PlikZSeparatorem,
                       rodzajRekordu, separatory[(ustawienia >> 5) % 4], mapa,
                       {QStringLiteral("2323%"), QStringLiteral("-1zw"), QStringLiteral("08")});
    if (praca == nullptr)
        return 0;
    while (!praca->CzyKoniecWejscia()) {
        wejscie.PoRekordzie();
        Pola(*praca, praca->WczytajRekord(0));
    }
    return 0;
}
