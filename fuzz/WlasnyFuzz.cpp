// Any bytes as a goods or contractor file of the program's own tab-separated format, the main input: the
// first byte picks the record kind and the code page, the rest is the file. The reader's look-ahead and its
// lines come as the import takes them, and every field goes through the converters the imports read it with
// (text, integer, number, the composite fields), each on its field number.
#include "fuzz/PolaZlozone.h"
#include "fuzz/WejscieImportu.h"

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
    TWejscieImportu wejscie(dane, rozmiar, 1);
    const uint8_t ustawienia = wejscie.Ustawienia;
    const int rodzajRekordu = ustawienia & 1 ? TQorAktual::RekordKontrahenta : TQorAktual::RekordTowaru;
    TQorAktual* praca = wejscie.Otworz(TQorAktual::PlikWlasny, rodzajRekordu, QStringLiteral("\t"), {},
                                       {QStringLiteral("23%"), QStringLiteral("zw"), QStringLiteral("08")});
    if (praca == nullptr)
        return 0;
    // The import reads a batch ahead before it takes its lines one by one.
    for (const QString& linia : praca->PodejrzyjRekordy(1 + (ustawienia >> 4), 0))
        Pola(*praca, rodzajRekordu, linia);
    QString linia;
    while (praca->WczytajLinie(linia)) {
        wejscie.PoRekordzie();
        praca->RozbijLinieNaPola(linia);
        Pola(*praca, rodzajRekordu, linia);
    }
    return 0;
}
