// Any bytes as a workbook of one kind (SKOROSZYT_XLS: the XLS reader, else the XLSX reader): the reader
// either refuses the file with its error or gives sheets whose every stored cell reads as text in every
// mode, without a crash, a read past the file or an endless loop.
#include "exchange/CzytnikSkoroszytu.h"
#include "exchange/KomorkiSkoroszytu.h"
#include "exchange/Skoroszyt.h"
#include "platform/korvel/MException.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dane, size_t rozmiar)
{
#ifdef SKOROSZYT_XLS
    static const QByteArray poczatek = QByteArray::fromHex("D0CF11E0A1B11AE1");
#else
    static const QByteArray poczatek = QByteArrayLiteral("PK\x03\x04");
#endif
    // Every input goes to the reader under test, whatever its first bytes say.
    QByteArray plik(reinterpret_cast<const char*>(dane), qsizetype(rozmiar));
    if (!plik.startsWith(poczatek))
        plik = poczatek + plik;
    TSkoroszyt s;
    try {
        s.OtworzDane(plik);
    } catch (const EMException&) {
        return 0;
    }
    for (int a = 1; a <= s.IleArkuszy(); ++a) {
        const int wierszy = s.IleWierszy(a);
        for (int w = 1; w <= wierszy; ++w)
            for (int k = 1; k <= s.IleKomorekWiersza(a, w); ++k)
                for (int tryb = 0; tryb < 3; ++tryb)
                    TKomorkiSkoroszytu::PodajTekstKomorki(s, a, w, s.KolumnaKomorki(a, w, k), tryb, 1);
    }
    return 0;
}
