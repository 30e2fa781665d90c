/*
 * Decides whether documents marked in the list may be taken into a payment, and answers two rights
 * checks. SprawdzZaznaczenie loads the marked pairs of shop number and document id, throws when
 * they break the one-contractor setting, then unmarks those that fail the type or split-payment
 * test and asks the user whether to go on. What the edited payment itself already settles is read
 * once, before that loop, and taken off the paid amounts of the documents tested. Receipts have
 * their own check, and the other list variants pass unchecked.
 */
#include "lists/QORWykLadWTle_Dokumenty.h"

#include "config/DmQORWDWykazy.h"
#include "documents/PodzielonaPlatnosc.h"
#include "framework/QORWDError.h"
#include "lists/KwotyNieczytelne.h"
#include "lists/OknoWykLadWTle.h"
#include "lists/QORFastInfo_DaneDok.h"
#include "lists/QOR_FastInfo_Dokumenty.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MCfgParam.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MParam.h"
#include "platform/korvel/MacSetOfCoords.h"
#include "platform/korvel/xTools.h"
#include "platform/qordb/QORBazaDanych.h"
#include "platform/qordb/QORUprawnienia.h"

#include <QHash>

using namespace Qt::StringLiterals;

namespace
{
// Without a database the answer is no, so callers can pass on a null from PodajBazeDanych.
bool MaPrawo(TQORBazaDanych* baza, int prawo)
{
    return baza && baza->GetUprawnienia().Contains(prawo);
}

struct TRozliczonePlatnoscia {
    Currency Kwota;
    Currency Podatek;
};

// What the payment document being edited already settles, by the settled document's id (a shop document's
// settlement is kept under the own document that stands for it). The check must count it as unpaid, as the
// list's own amounts do.
QHash<int, TRozliczonePlatnoscia> RozliczonePlatnoscia(TQORBazaDanych* baza, int platnosc)
{
    QHash<int, TRozliczonePlatnoscia> wynik;
    // A null database or a negative payment id gives an empty map, and then nothing is taken off
    // the paid amounts.
    if (baza == nullptr || platnosc < 0)
        return wynik;
    TKMQuery q;
    baza->PowiazQuery(q);
    q.SetForwardOnly(true);
    // Grouping gives one row per settled document, so several settlements of one document are
    // summed and insert never overwrites an earlier entry.
    q.SetSQL(u"select RozliczanyDokId, sum(Rozliczenie) as Kwota, sum(RozliczeniePodatku) as Podatek "
             u"from Rozlicza where DokId = :DokId group by RozliczanyDokId"_s);
    q.ParamByName(u"DokId"_s).SetAsInteger(platnosc);
    q.Open();
    for (; !q.GetEof(); q.Next())
        wynik.insert(q.FieldByName(u"RozliczanyDokId"_s).GetAsInteger(),
                     {q.FieldByName(u"Kwota"_s).GetAsCurrency(),
                      q.FieldByName(u"Podatek"_s).GetAsCurrency()});
    return wynik;
}

// The own document that stands for a shop document, or the own document itself.
int DokumentWlasny(TQORBazaDanych* baza, int sklep, int id)
{
    // A negative shop number means an own document, whose id is already the key wanted; no query
    // is run for it.
    if (sklep < 0)
        return id;
    TKMQuery q;
    baza->PowiazQuery(q);
    q.SetForwardOnly(true);
    q.SetSQL(u"select DokId from SklepDok where SklepId = :SklepId and SklepDokId = :SklepDokId"_s);
    q.ParamByName(u"SklepId"_s).SetAsInteger(sklep);
    q.ParamByName(u"SklepDokId"_s).SetAsInteger(id);
    q.Open();
    // Both a missing row and a null link give -1, and the lookup in SprawdzZaznaczenie then falls
    // back to default amounts.
    return q.GetEof() || q.FieldByName(u"DokId"_s).GetIsNull() ? -1 : q.FieldByName(u"DokId"_s).GetAsInteger();
}
} // namespace

bool TQORWykLadWTle_Dokumenty::CzyMaUprawnienia()
{
    return MaPrawo(PodajBazeDanych(), 152);
}

// The kind of action plays no part; right 238 matters just when the caller asks for rights to be
// checked.
bool TQORWykLadWTle_Dokumenty::CzyAkcjaDozwolona(int /*rodzaj*/, bool zUprawnieniami)
{
    return !zUprawnieniami || MaPrawo(PodajBazeDanych(), 238);
}

bool TQORWykLadWTle_Dokumenty::SprawdzZaznaczenie(TOknoWykLadWTle* okno)
{
    const TQORWykLadWTle_DokFiltryStale& s = FFiltryStale;
    if (CzyWyborParagonow())
        return SprawdzParagony();
    if (s.Wariant != 17)
        return true;
    TMacSetOfCoords pary;
    KopiujZaznaczone(pary);
    TQOR_FastInfo_Dokumenty dane;
    // The column set is replaced, not extended. A new test that reads another field of the row
    // must make sure its column is listed here.
    dane.Kolumny.Clear();
    for (int k : {2, 3, 8, 9, 17, 18, 19, 20, 21})
        dane.Kolumny.Add(k);
    dane.WczytajPary(PodajWykazy(), pary);

    // One payment settles one contractor's documents unless the configuration allows several.
    const TMCfgParam* zbiorcze = PodajWykazy() ? PodajWykazy()->PodajParametr(567, false) : nullptr;
    // The limit applies just when the parameter exists and is 0; a missing parameter allows
    // several contractors.
    if (zbiorcze && zbiorcze->GetAsInteger() == 0) {
        int kontrahent = -1;
        for (int i = 0; i < pary.GetCount(); ++i) {
            const auto [sklep, id] = pary.GetValues(i);
            const TQORFastInfo_DaneDok* r = dane.Podaj(sklep < 0 ? -1 : sklep, id);
            // A document that could not be loaded is passed over here; the loop further down
            // unmarks it.
            if (!r)
                continue;
            // The first contractor found becomes the pattern for the rest: ids 5, 5, 7 throw at
            // the third document. This runs before the unmarking, so the error leaves the marks as
            // they were.
            if (kontrahent < 0)
                kontrahent = r->KontrId;
            else if (r->KontrId != kontrahent)
                throw EQORWDError(2807);
        }
    }

    int zlyTyp = 0;
    int podzielona = 0;
    const QHash<int, TRozliczonePlatnoscia> rozliczone =
        s.KontrolaKwotPodzielonejPlatnosci ? RozliczonePlatnoscia(PodajBazeDanych(), s.IdDokRozliczajacego)
                                           : QHash<int, TRozliczonePlatnoscia>();
    // A document the split-payment rule would refuse by an amount that could not be read is not refused.
    const auto CzyPodzielonaOdrzucona = [&s](const TQORFastInfo_DaneDok& r,
                                             const TRozliczonePlatnoscia& tejPlatnosci) {
        bool nieczytelne = false;
        const auto wylicz = [&](Currency zastepcza) {
            const auto kwota = [&](double w) { return TKwotyNieczytelne::Kwota(w, zastepcza, nieczytelne); };
            // Either test alone refuses the document. The paid amounts go in without this
            // payment's own share: with 100 paid, 40 of it by the edited payment, the check sees
            // 60. Otherwise reopening a payment would count its own settlement against it.
            return (s.PodzielonaPlatnosc && !CzyPodzielonaPlatnoscMozliwa(r.PodajTypDok(), r.Opcje[0], false,
                                                                          kwota(r.DoZaplatyPodatek))) ||
                   (s.KontrolaKwotPodzielonejPlatnosci &&
                    !SprawdzKwotyPodzielonejPlatnosci(r.PodajTypDok(), r.Opcje[0], r.Data, kwota(r.DoZaplaty),
                                                      kwota(r.Zaplacono) - tejPlatnosci.Kwota,
                                                      kwota(r.ZaplaconoPodatek) - tejPlatnosci.Podatek,
                                                      kwota(r.MinVatMPP)));
        };
        // No verdict from Wylicz counts as not refused.
        return TKwotyNieczytelne::Wylicz(wylicz, nieczytelne).value_or(false);
    };
    for (int i = 0; i < pary.GetCount(); ++i) {
        const auto [sklep, id] = pary.GetValues(i);
        const TQORFastInfo_DaneDok* r = dane.Podaj(sklep < 0 ? -1 : sklep, id);
        TRozliczonePlatnoscia tejPlatnosci;
        // The map is tested first because DokumentWlasny runs a query for every shop document,
        // which is wasted when this payment settles nothing yet.
        if (r != nullptr && !rozliczone.isEmpty())
            tejPlatnosci = rozliczone.value(DokumentWlasny(PodajBazeDanych(), sklep, id));
        // The null test must stay first, as the type test and the next branch use the row. An
        // unloaded document is counted as a wrong type, and the else keeps one document from being
        // counted under both reasons. Odznacz changes the list's marks while the loop walks the
        // copy in pary, so the indexes stay valid.
        if (!r || !s.CzyTypDokDoWyboru(r->PodajTypDok())) {
            ++zlyTyp;
            Odznacz(sklep, id);
        } else if (CzyPodzielonaOdrzucona(*r, tejPlatnosci)) {
            ++podzielona;
            Odznacz(sklep, id);
        }
    }
    if (zlyTyp == 0 && podzielona == 0)
        return true;
    // The marks are already gone at this point, so the grid is redrawn before the message box
    // opens over it.
    if (okno)
        okno->PrzerysujSiatke();
    QString t = u"Nie wszystkie z zaznaczonych dokumentów można rozliczać dokumentem zapłaty.\r\n"
                u"Z grupy zaznaczonych dokumentów wykluczono: "_s +
                QString::number(zlyTyp + podzielona) + u" z następujących powodów:\r\n"_s;
    if (zlyTyp > 0)
        t += QString::number(zlyTyp) + u" usunięto z powodu typu nie rozliczanego dokumentem zapłaty.\r\n"_s;
    if (podzielona > 0) {
        t += QString::number(podzielona) + u" usunięto "_s;
        if (s.PodzielonaPlatnosc)
            t += u"ponieważ na dokumencie zapłaty jest włączony mechanizm podzielonej płatności,\r\n"
                 u"a dokumenty te nie mogą być rozliczane tym mechanizmem.\r\n"_s;
        if (s.KontrolaKwotPodzielonejPlatnosci)
            t += u"ponieważ na dokumencie zapłaty jest wyłączony mechanizm podzielonej płatności,\r\n"
                 u"a dokumenty te muszą być rozliczone tym mechanizmem.\r\n"_s;
        t += u"\r\nAby odrzucone dokumenty mogły być wybrane, należy zmienić ustawienie parametru\r\n"
             u"\"Mechanizm podzielonej płatności (MPP)\" na dokumencie zapłaty."_s;
    }
    // Answering other than OK makes the check fail but does not bring back the marks removed
    // above.
    return TxTools::MsgBox(t, u"Niewłaściwy typ dokumentu"_s, 0x31) == TxTools::idOK;
}
