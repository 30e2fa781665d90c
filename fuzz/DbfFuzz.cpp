// Any bytes as a dBase III table: the reader either refuses the table or
// reads every record it reports, through the control and through the
// worker's record reader, without a crash, a read past the table or an
// endless loop.
#include "app/engine/DbfCtrl.h"
#include "app/engine/KatalogPol.h"
#include "app/engine/ObslugaCicha.h"
#include "app/engine/QorAktual.h"
#include "platform/korvel/MException.h"

#include "fuzz/PlikWejscia.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dane, size_t rozmiar)
{
    const QString sciezka = PlikWejscia(dane, rozmiar, QStringLiteral("wejscie.dbf"));
    DbfCtrl dbf;
    if (!dbf.Open(sciezka))
        return 0;
    QStringList mapa;
    for (int i = 0; i < dbf.FieldCount(); ++i)
        mapa << TKatalogPol::KodPola(i % 80) + dbf.FieldName(i);
    for (int n = 0; n < dbf.RecordCount(); ++n) {
        dbf.ReadRecord(n);
        dbf.IsDeleted();
        for (int i = 0; i < dbf.FieldCount(); ++i)
            dbf.FieldValue(dbf.FieldName(i));
    }

    TObslugaCicha obsluga;
    TOpcjeUruchomienia opcje;
    opcje.KatalogProgramu = KatalogWejscia().path();
    opcje.BiezacyPlType = rozmiar % 2 ? 1 : 7;
    TQorAktual praca(nullptr, nullptr, obsluga, opcje);
    if (!praca.OtworzPodanyPlikImportu(TQorAktual::PlikDbf, TQorAktual::RekordTowaru, sciezka))
        return 0;
    praca.UstawUkladImportu(TQorAktual::RekordTowaru, {}, mapa, true, {QStringLiteral("2323")});
    praca.SprawdzPolaPlikuDbf();
    const int rekordy = praca.PoliczRekordy();
    for (int nr = 0; !praca.CzyKoniecWejscia(); ++nr) {
        if (nr > rekordy)
            __builtin_trap(); // the end of the table must be seen
        praca.WczytajRekord(nr);
    }
    return 0;
}
