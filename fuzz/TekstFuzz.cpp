// Any bytes as a delimited or fixed-width input, read with settings taken
// from the first byte: every record comes out as an own-format line, the
// loop sees the end of the input, and the line splitter, the converters and
// the composite-field parsers take whatever the fields hold.
#include "app/engine/ObslugaCicha.h"
#include "app/engine/QorAktual.h"

#include "fuzz/PlikWejscia.h"
#include "fuzz/PolaZlozone.h"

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
    if (rozmiar == 0)
        return 0;
    const uint8_t ustawienia = dane[0];
    const QString sciezka = PlikWejscia(dane + 1, rozmiar - 1, QStringLiteral("wejscie.txt"));
    const bool staleSzerokosci = ustawienia & 1;
    const int strony[] = {0, 1, 2, 3, 7};
    const QString separatory[] = {QStringLiteral(";"), QStringLiteral("\t"), QStringLiteral("||"), QString()};
    TObslugaCicha obsluga;
    TOpcjeUruchomienia opcje;
    opcje.KatalogProgramu = KatalogWejscia().path();
    opcje.BiezacyKwalifikator = (ustawienia >> 1) % 3;
    opcje.BiezacyPlType = strony[(ustawienia >> 3) % 5];
    const int rodzajRekordu = ustawienia & 0x80 ? 2 : TQorAktual::RekordTowaru;
    TQorAktual praca(nullptr, nullptr, obsluga, opcje);
    if (!praca.OtworzPodanyPlikImportu(staleSzerokosci ? TQorAktual::PlikStalejSzerokosci
                                                       : TQorAktual::PlikZSeparatorem,
                                       rodzajRekordu, sciezka))
        return 0;
    const QStringList mapa =
        staleSzerokosci ? QStringList{"000005", "001010", "024003", "079002", "003000", "078001", "046004"}
                        : QStringList{"000", "001", "003", "024", "078", "079", "001", "017", "046"};
    praca.UstawUkladImportu(rodzajRekordu, separatory[(ustawienia >> 5) % 4], mapa, true,
                            {QStringLiteral("2323%"), QStringLiteral("-1zw"), QStringLiteral("08")});
    const int rekordy = praca.PoliczRekordy();
    (void)rekordy;
    size_t wywolania = 0;
    while (!praca.CzyKoniecWejscia()) {
        if (++wywolania > rozmiar + 1)
            __builtin_trap(); // every call reads a line: the end must come
        Pola(praca, praca.WczytajRekord(0));
    }
    return 0;
}
