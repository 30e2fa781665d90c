// Any bytes as an EDI text file: the line reader splits it into lines, each line's field groups are walked and
// their names matched, and every group value written back as the writers do it must stay one group of one
// line: whatever a value holds (braces, line breaks, a NUL), the encoded line keeps its other groups and
// ends in its own CR LF.
#include "exchange/GrupyEdi.h"
#include "exchange/PlikTekstowyEdi.h"
#include "exchange/WartosciEdi.h"

#include "fuzz/PlikWejscia.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dane, size_t rozmiar)
{
    const TLiniePlikuEdi plik = CzytajPlikEdi(PlikWejscia(dane, rozmiar, QStringLiteral("wejscie.imp")));
    if (plik.Linie.size() != plik.Pozycje.size())
        __builtin_trap();
    for (const QString& linia : plik.Linie) {
        const qsizetype dwukropek = linia.indexOf(u':');
        PrzejdzGrupyEdi(linia.mid(dwukropek + 1), [&](QStringView przed, const QString& wartosc) {
            KonczySieNazwa(przed, u"Nazwa");
            KonczySieNazwaZNumerem(przed, u"Komentarz");
            // The value written back as a group of a line of its own.
            const QString zapis = QStringLiteral("Linia:") + GrupaEdi(u"Nazwa", wartosc + linia) +
                                  QStringLiteral("Kod{1}\r\n");
            const QByteArray bajty = TekstEdiNaBajty(zapis);
            if (!bajty.endsWith("Kod{1}\r\n") || bajty.count('\n') != 1 || bajty.count('{') != 2)
                __builtin_trap();
        });
    }
    return 0;
}
