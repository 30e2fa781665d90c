// Any bytes as a goods or contractor file of the program's own tab-separated format, the main input: the
// first byte picks the record kind and the code page, the rest is the file. The reader's look-ahead and its
// lines come as the import takes them, and every field goes through the converters the imports read it with
// (text, integer, number, the composite fields), each on its field number.
#include "app/engine/ObslugaCicha.h"
#include "app/engine/QorAktual.h"

#include "fuzz/PlikWejscia.h"
#include "fuzz/PolaZlozone.h"

#include <cstdint>

namespace
{

void Pola(TQorAktual& praca, int rodzajRekordu, const QString& linia)
{
    QStringView reszta = linia;
    for (int pole = 0; !reszta.isEmpty() && pole < TQorAktual::LiczbaSlotow; ++pole) {
        qsizetype tab = 0;
        const QStringView tekst = praca.PodejrzyjPole(reszta, tab);
        praca.LiczbaPola(rodzajRekordu, pole, tekst, pole % 2 == 0);
        praca.CalkowitaPola(rodzajRekordu, pole, tekst, -1, pole % 2 != 0);
        TQorAktual::PodajLiczbeZTekstu(tekst);
        QStringView kopia = reszta;
        RozbierzPolaZlozone(praca.PobierzPoleTekstowe(kopia));
        TQorAktual::ZdejmijPole(reszta, tab);
    }
    QStringView calkowite = linia;
    praca.PobierzPoleCalkowite(calkowite, 0);
    praca.PobierzPoleLiczbowe(calkowite);
    praca.PominPole(calkowite);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dane, size_t rozmiar)
{
    if (rozmiar == 0)
        return 0;
    const uint8_t ustawienia = dane[0];
    const QString sciezka = PlikWejscia(dane + 1, rozmiar - 1, QStringLiteral("wejscie.txt"));
    const int strony[] = {0, 1, 2, 3, 7};
    const int rodzajRekordu = ustawienia & 1 ? TQorAktual::RekordKontrahenta : TQorAktual::RekordTowaru;
    TObslugaCicha obsluga;
    TOpcjeUruchomienia opcje;
    opcje.KatalogProgramu = KatalogWejscia().path();
    opcje.BiezacyPlType = strony[(ustawienia >> 1) % 5];
    TQorAktual praca(nullptr, nullptr, obsluga, opcje);
    if (!praca.OtworzPodanyPlikImportu(TQorAktual::PlikWlasny, rodzajRekordu, sciezka))
        return 0;
    praca.UstawUkladImportu(rodzajRekordu, QStringLiteral("\t"), {}, true,
                            {QStringLiteral("23%"), QStringLiteral("zw"), QStringLiteral("08")});
    const int rekordy = praca.PoliczRekordy();
    (void)rekordy;
    // The import reads a batch ahead before it takes its lines one by one.
    for (const QString& linia : praca.PodejrzyjRekordy(1 + (ustawienia >> 4), 0))
        Pola(praca, rodzajRekordu, linia);
    size_t wywolania = 0;
    QString linia;
    while (praca.WczytajLinie(linia)) {
        if (++wywolania > rozmiar + 1)
            __builtin_trap(); // every call reads a line: the end must come
        praca.RozbijLinieNaPola(linia);
        Pola(praca, rodzajRekordu, linia);
    }
    return 0;
}
