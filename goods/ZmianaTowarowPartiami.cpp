/*
 * Runs group changes of goods in two phases, analysis and writing. The analysis reads rows through
 * CzytajZaznaczone and collects the goods that need the change; ZmienTowaryPartiami then cuts them
 * into batches, each with its own transaction. A stop travels as EQORPrzerwanie from whichever
 * phase notices it up to WykonajPokazujacBlad, which turns it into a plain false, whereas other
 * standard exceptions are shown first. WykonajZRaportem adds a report after either outcome.
 */
#include "goods/ZmianaTowarowPartiami.h"

#include "config/DmQORWDWykazy.h"
#include "config/ListyLiczb.h"
#include "framework/Postep.h"
#include "framework/QORPrzerwanie.h"
#include "goods/PolaReplikowane.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MSqlKursor.h"
#include "platform/korvel/MSqlPolaczenie.h"
#include "platform/korvel/MacSetOfIntegers.h"
#include "platform/korvel/xTools.h"
#include "platform/qordb/QORBazaDanych.h"

#include <QThread>
#include <algorithm>
#include <exception>
#include <limits>
#include <vector>

using namespace Qt::StringLiterals;

void CzytajZaznaczone(TQORBazaDanych& baza, const TMacSetOfIntegers& zaznaczone, const QString& zapytanie,
                      bool zWarunkiem,
                      const std::function<void(int towId, const QVariantList& wiersz)>& wiersz,
                      const QString& kolumnaId)
{
    // Nothing marked reads nothing: an empty id list is no statement.
    if (zaznaczone.GetCount() == 0)
        return;
    // The pieces are joined as plain text, so `zapytanie` must end with a line break and
    // `zWarunkiem` must say truly whether it has a where clause; otherwise the "and" or "where"
    // added here breaks the statement.
    QString sql = zapytanie;
    if (zaznaczone.GetCount() <= 255)
        sql += (zWarunkiem ? u"and   "_s : u"where "_s) + kolumnaId + u" in (\r\n"_s +
               FormatujListeLiczb(zaznaczone, 1, 16, true) + u")\r\n"_s;
    sql += u"order by "_s + kolumnaId;
    const auto kursor = baza.GetPolaczenie().Otworz(sql);
    QVariantList w;
    while (kursor->Nastepny(w)) {
        const int towId = TMField::NaInt(w[0]);
        // Needed for the long case: with 256 marked goods no id list is added and rows of unmarked
        // goods arrive too. With a list it changes nothing.
        if (zaznaczone.Contains(towId))
            wiersz(towId, w);
    }
}

void ZnajdzZablokowaneZCentrali(TDmQORWDWykazy& wykazy, const TMacSetOfIntegers& badane, int grupa,
                                TPostep& postep, const std::function<void(int towId)>& zablokowany)
{
    // Asked before any reading, so in mode 0 the goods table is not touched.
    const int tryb = TrybPolaReplikowanego(wykazy, grupa);
    if (tryb == 0)
        return;
    int wiersz = 0;
    CzytajZaznaczone(*wykazy.Baza, badane, u"select TowId, CKU, BlokZmian from Towar where CKU <> ''\r\n"_s,
                     true, [&](int towId, const QVariantList& w) {
                         // The count starts at 0, so the stop is asked at the first row and then
                         // at the 251st, 501st and so on. Only rows of the examined goods are
                         // counted, as CzytajZaznaczone drops the others beforehand.
                         if (wiersz++ % 250 == 0 && postep.CzyPrzerwac())
                             throw EQORPrzerwanie();
                         // Columns 1 and 2 are CKU and BlokZmian, so the select list above must
                         // keep its order.
                         if (CzyPoleZarzadzaneCentralnie(tryb, w[1], w[2]))
                             zablokowany(towId);
                     });
}

int PominZablokowaneZCentrali(TDmQORWDWykazy& wykazy, TMacSetOfIntegers& towary, int grupa, TPostep& postep)
{
    int zablokowane = 0;
    // The set is read from a copy, as the rows take ids out of it.
    const TMacSetOfIntegers zaznaczone = towary;
    // When a stop is thrown midway, the ids removed so far stay out of `towary` and no count is
    // returned, so the caller should then give up the set.
    ZnajdzZablokowaneZCentrali(wykazy, zaznaczone, grupa, postep, [&](int towId) {
        towary.Remove(towId);
        ++zablokowane;
    });
    return zablokowane;
}

void ZmienTowaryPartiami(TQORBazaDanych& baza, TPostep& postep, const TZmianaPartiami& zmiana,
                         int zaznaczonych, const TAnalizaZmiany& analiza, const TPartiaZmiany& partia,
                         int& zmienione)
{
    // A batch size of 0 or less becomes 1; with a step of 0 the loop below would never advance.
    const int limit = std::max(1, zmiana.WielkoscPartii);
    const bool procenty = !zmiana.TekstZapisu.isEmpty();
    postep.UstawTekst1(zmiana.Tytul);
    postep.UstawTekst2(QString());
    postep.UstawTekst3(QString());
    postep.UstawProcent(-1);
    // Leaves before the analysis, so none of the callbacks is called and `zmienione` keeps its
    // value.
    if (zaznaczonych == 0)
        return;
    postep.UstawTekst2(zmiana.TekstAnalizy);
    TMacSetOfIntegers potrzebne;
    // May itself throw the stop; nothing has been written by then.
    analiza(potrzebne, postep);
    if (procenty) {
        postep.UstawTekst2(zmiana.TekstZapisu);
        postep.UstawProcent(0);
    } else {
        postep.UstawTekst2(
            u"Zmiana potrzebna dla %1 z zaznaczonych %2"_s.arg(potrzebne.GetCount()).arg(zaznaczonych));
    }
    if (postep.CzyPrzerwac())
        throw EQORPrzerwanie();
    if (zmiana.PauzaMs > 0)
        QThread::msleep(zmiana.PauzaMs);

    const std::vector<int>& idy = potrzebne.Values();
    for (size_t od = 0; od < idy.size(); od += size_t(limit)) {
        // Asked outside the transaction, so a stop never cuts a batch in half: the batches before
        // it are committed and the next has not begun.
        if (postep.CzyPrzerwac())
            throw EQORPrzerwanie();
        TMacSetOfIntegers partiaIdow;
        const size_t ile = std::min<size_t>(size_t(limit), idy.size() - od);
        for (size_t i = 0; i < ile; ++i)
            partiaIdow.Add(idy[od + i]);
        const QString lista = FormatujListeLiczb(partiaIdow, 1, 16, true);
        // A full batch is written before the next row is looked at; the last one once every row was.
        if (zmiana.Obejrzane)
            zmiana.Obejrzane(od + ile < idy.size() ? idy[od + ile - 1] : std::numeric_limits<int>::max());
        baza.StartTransakcji();
        try {
            // The change rows and the shops' stamps are read by nobody here: on PostgreSQL they travel with
            // the batch's other statements and the commit in one exchange.
            if (zmiana.Akcja > 0)
                baza.ExecSQLWKolejce(u"INSERT INTO Zmiana (SesjaId, Czas, Akcja, Tabela, Tekst, TabId)\r\n"
                                     "select :Sesja, getdate(), :Akcja, 9, "_s +
                                         (zmiana.TekstZmiany.isEmpty() ? u"''"_s : zmiana.TekstZmiany) +
                                         u", TowId from Towar where TowId in (\r\n"_s + lista + u')',
                                     {{u"Sesja"_s, baza.GetSesjaId()}, {u"Akcja"_s, zmiana.Akcja}});
            if (zmiana.PrzedPartia)
                zmiana.PrzedPartia(partiaIdow);
            partia(lista);
            if (zmiana.Sklepy)
                baza.ExecSQLWKolejce(
                    u"update SklepFlagi set ZmianaIstotna = getdate()\r\nwhere TowId in (\r\n"_s + lista +
                    u')');
            baza.KoniecTransakcji();
        } catch (...) {
            // Catches everything, including what the callbacks throw, so that the transaction is
            // not left open, and passes the error on unchanged.
            baza.WycofTransakcji();
            throw;
        }
        // Added only after the commit, so the count holds when a later batch fails. It is added to
        // what the caller passed in, not set from zero.
        zmienione += int(ile);
        if (zmiana.PoPartii)
            zmiana.PoPartii(partiaIdow);
        // After the second batch of 255 out of 600 this gives 510 * 100 / 600 = 85.
        if (procenty)
            postep.UstawProcent(int((od + ile) * 100 / idy.size()));
        else
            postep.UstawTekst3(u"Gotowe dla: %1 z %2"_s.arg(od + ile).arg(idy.size()));
        if (zmiana.PauzaMs > 0)
            QThread::msleep(zmiana.PauzaMs);
    }
    // Also covers an analysis that found nothing to change: the loop did not run, yet every row
    // was looked at.
    if (zmiana.Obejrzane)
        zmiana.Obejrzane(std::numeric_limits<int>::max());
}

bool WykonajPokazujacBlad(TDmQORWDWykazy* wykazy, const QString& tytul,
                          const std::function<void(TPostep&)>& operacja)
{
    try {
        // The stop has a handler of its own, placed first, so that it ends without a message.
        return WykonajZPostepem(wykazy, true, nullptr, operacja);
    } catch (const EQORPrzerwanie&) {
    } catch (const std::exception& blad) {
        TxTools::MsgBox(QString::fromUtf8(blad.what()), tytul, 16);
    }
    return false;
}

bool WykonajZRaportem(TDmQORWDWykazy* wykazy, const QString& tytul,
                      const std::function<void(TPostep&)>& zmiana,
                      const std::function<QString(bool zakonczona)>& raport, const QString& tytulRaportu)
{
    // The report is built only after the run has ended, so the counters it reads are final. After
    // a failure the user sees two messages, the error and then the report.
    const bool zakonczona = WykonajPokazujacBlad(wykazy, tytul, zmiana);
    TxTools::MsgBox(raport(zakonczona), tytulRaportu.isEmpty() ? tytul : tytulRaportu, 64);
    return zakonczona;
}
