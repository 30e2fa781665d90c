/*
 * Sets one parameter value on many goods items through a single object that passes from stage to
 * stage. The analysis fills DoZmiany with the goods that qualify, the dialog callback receives the
 * object, and the run then writes WybranaWartosc as it stands at that moment. The run reads the
 * current values first, skips goods that already hold the value, and commits the rest batch by
 * batch, so a stop keeps the batches already committed. The two counters it leaves behind feed the
 * report.
 */
#include "goods/QORGrupowaZmianaWartosciParametru.h"

#include "config/DmQORWDWykazy.h"
#include "config/ListyLiczb.h"
#include "framework/Postep.h"
#include "framework/QORPrzerwanie.h"
#include "goods/DmQORParametr.h"
#include "goods/ZmianaTowarowPartiami.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MLgTools.h"
#include "platform/korvel/MSqlKursor.h"
#include "platform/korvel/MSqlPolaczenie.h"
#include "platform/korvel/PunktyRejestracji.h"
#include "platform/korvel/xTools.h"
#include "platform/qordb/QORBazaDanych.h"
#include "platform/qordb/QORBuforTowarow.h"

#include <QVariantList>
#include <algorithm>
#include <map>
#include <set>
#include <vector>

using namespace Qt::StringLiterals;

namespace QORGrupowaZmianaWartosciParametru_detail
{

QString T(const char* id, const QString& domyslny)
{
    return TMLgTools::GetString(u"QorWyDok_FQorGZWP"_s, QString::fromLatin1(id), domyslny);
}

TQORGrupowaZmianaWartosciParametru::TOkno& Okno()
{
    // A function-local static is built on first use, so the dialog can be set or queried from
    // another unit's static initialisation without depending on the order of units.
    static TQORGrupowaZmianaWartosciParametru::TOkno okno;
    return okno;
}

// The constant exists for the call that initialises it. The lambda looks at Okno() when it is
// called, so a dialog set after this registration is still seen.
[[maybe_unused]] const bool ZgloszonyPunktOkno = PunktyRejestracji::Zglos(
    QStringLiteral("TQORGrupowaZmianaWartosciParametru::UstawOkno"), [] { return bool(Okno()); });

} // namespace QORGrupowaZmianaWartosciParametru_detail

namespace gzwp = QORGrupowaZmianaWartosciParametru_detail;

// The marked goods and the parameter are held by reference, so both must outlive this object.
TQORGrupowaZmianaWartosciParametru::TQORGrupowaZmianaWartosciParametru(TDmQORWDWykazy* wykazy,
                                                                       const TMacSetOfIntegers& zaznaczone,
                                                                       TDmQORParametr& parametr)
    : Wykazy(wykazy), Zaznaczone(zaznaczone), WybranyParametr(parametr), DoZmiany(100)
{
}

void TQORGrupowaZmianaWartosciParametru::UstawOkno(TOkno okno)
{
    gzwp::Okno() = std::move(okno);
}

QString TQORGrupowaZmianaWartosciParametru::PodajTytul()
{
    return gzwp::T("Caption", u"Grupowa zmiana wartości parametru"_s);
}

bool TQORGrupowaZmianaWartosciParametru::PokazIWykonaj(TDmQORWDWykazy* wykazy,
                                                       const TMacSetOfIntegers& zaznaczone,
                                                       TDmQORParametr& parametr)
{
    return PokazIWykonaj(wykazy, zaznaczone, parametr, gzwp::Okno());
}

// False means that nothing was marked, there is no dialog, or the dialog was declined. A stopped
// analysis, or one that leaves no goods, throws EQORPrzerwanie instead, so callers must expect
// both ways out. The run's own outcome does not alter the result.
bool TQORGrupowaZmianaWartosciParametru::PokazIWykonaj(TDmQORWDWykazy* wykazy,
                                                       const TMacSetOfIntegers& zaznaczone,
                                                       TDmQORParametr& parametr, const TOkno& okno)
{
    if (zaznaczone.GetCount() == 0) {
        TxTools::MsgBox(gzwp::T("TxToolsMsgBox", u"Nie zaznaczono ani jednego towaru."_s),
                        gzwp::T("TxToolsMsgBox_00001", PodajTytul()), 48);
        return false;
    }
    TQORGrupowaZmianaWartosciParametru zmiana(wykazy, zaznaczone, parametr);
    if (!WykonajZPostepem(wykazy, true, nullptr,
                          [&zmiana](TPostep& postep) { zmiana.AnalizujKategorie(postep); }))
        throw EQORPrzerwanie();
    if (zmiana.DoZmiany.GetCount() == 0) {
        TxTools::MsgBox(
            gzwp::T("TxToolsMsgBox_00002",
                    u"Żaden z zaznaczonych towarów nie ma w swej kategorii parametru wskazanego."_s),
            gzwp::T("TxToolsMsgBox_00003", PodajTytul()), 48);
        throw EQORPrzerwanie();
    }
    // An empty std::function throws when called, so it is tested first and counts as a refusal.
    if (!okno || !okno(zmiana))
        return false;
    zmiana.IlePominietych = zmiana.IleZmienionych = 0;
    WykonajZRaportem(
        wykazy, PodajTytul(), [&zmiana](TPostep& postep) { zmiana.WykonajZmiane(postep); },
        [&zmiana](bool zakonczona) { return zmiana.PodajRaport(zakonczona); },
        gzwp::T("TxToolsMsgBoxstrc_str", PodajTytul()));
    return true;
}

// Collects the categories that use the parameter, then walks the buffer's goods-to-category
// dictionary and keeps goods that are both marked and in such a category. DoZmiany is cleared
// first, so with no category or no buffer it stays empty, which the entry reports as no goods
// qualifying. A marked item absent from the dictionary is left out.
void TQORGrupowaZmianaWartosciParametru::AnalizujKategorie(TPostep& postep)
{
    postep.UstawTekst1(gzwp::T("AFmProgrUstawTek", u"Analiza kategorii i parametrów"_s));
    postep.UstawTekst2(QString());
    postep.UstawTekst3(QString());
    postep.UstawProcent(-1);
    DoZmiany.Clear();
    TQORBazaDanych& baza = *Wykazy->Baza;
    std::set<int> kategorie;
    const auto kursor = baza.GetPolaczenie().Otworz(u"select KatId, WartDom from KatParam where ParId = :P"_s,
                                                    {{u"P"_s, WybranyParametr.PodajId()}});
    QVariantList w;
    while (kursor->Nastepny(w))
        kategorie.insert(TMField::NaInt(w[0]));
    TQORBuforTowarow* bufor = Wykazy->PodajBuforTowarow();
    if (kategorie.empty() || bufor == nullptr)
        return;
    TQORBuforTowarow::TSlownikTowKat slownik;
    bufor->SpiszSlownikTowId2KatId(slownik);
    for (const auto& [towId, katId] : slownik)
        if (Zaznaczone.Contains(towId) && kategorie.contains(katId))
            DoZmiany.Add(towId);
}

TQORGrupowaZmianaWartosciParametru::TWybor TQORGrupowaZmianaWartosciParametru::PrzygotujWybor()
{
    TWybor wybor;
    if (WybranyParametr.CzyZakres()) {
        wybor.Zakres = true;
        wybor.Od = WybranyParametr.PodajWartMin();
        // The upper bound is raised before the clamp because std::clamp is undefined when the
        // lower bound exceeds the upper. Bounds 5 and 3 become 5 and 5, and a held value of 9
        // becomes 5.
        wybor.Do = std::max(wybor.Od, WybranyParametr.PodajWartMax());
        WybranaWartosc = std::clamp(WybranaWartosc, wybor.Od, wybor.Do);
        return wybor;
    }
    // Teksty and Wartosci grow together, so one index serves both. Of repeated numbers the first
    // text wins: 3, 1, 3 gives 3, 1, and a held value of 7 then becomes 1. An empty list leaves
    // the held value alone.
    for (int i = 0; i < WybranyParametr.PodajLiczbeWartosci(); ++i) {
        const int wartosc = WybranyParametr.PodajWartosc(i);
        if (wybor.Wartosci.contains(wartosc))
            continue;
        wybor.Wartosci << wartosc;
        wybor.Teksty << WybranyParametr.PodajTekstWartosci(i);
    }
    if (!wybor.Wartosci.isEmpty() && !wybor.Wartosci.contains(WybranaWartosc))
        WybranaWartosc = *std::min_element(wybor.Wartosci.begin(), wybor.Wartosci.end());
    return wybor;
}

QString TQORGrupowaZmianaWartosciParametru::PodajPytanie() const
{
    const int ile = DoZmiany.GetCount();
    return gzwp::T("str_00005", u"Czy ustawić taką wartość parametru dla "_s) + QString::number(ile) +
           (ile == 1 ? gzwp::T("str_00006", u" towaru"_s) : gzwp::T("str_00007", u" towarów"_s)) + u'?';
}

QString TQORGrupowaZmianaWartosciParametru::PodajRaport(bool zakonczona) const
{
    return (zakonczona ? gzwp::T("str", u"Operacja zakończona."_s)
                       : gzwp::T("str_00001", u"Operacja została przerwana!"_s)) +
           u"\r\n"_s + gzwp::T("str_00002", u"Zmieniono wartość parametru dla tylu towarów: "_s) +
           QString::number(IleZmienionych) + u".\r\n"_s +
           gzwp::T("str_00003", u"Tyle towarów pominięto: "_s) + QString::number(IlePominietych) +
           gzwp::T("str_00004", u" bo już miały tą właśnie wartość."_s) + u"\r\n"_s;
}

void TQORGrupowaZmianaWartosciParametru::WykonajZmiane(TPostep& postep)
{
    const int parId = WybranyParametr.PodajId();
    IlePominietych = IleZmienionych = 0;
    postep.UstawTekst1(gzwp::T("AFmProgrUstawTek_00001", u"Zmiana wartości parametru"_s));
    postep.UstawTekst2(QString());
    postep.UstawTekst3(QString());
    postep.UstawProcent(-1);
    if (DoZmiany.GetCount() == 0)
        return;
    const bool sklepy = Wykazy->CzyCentrala(false) || Wykazy->CentralaNaModemach;
    TQORBazaDanych& baza = *Wykazy->Baza;
    postep.UstawTekst2(gzwp::T("AFmProgrUstawTek_00002", u"Analiza dotychczasowych wartości parametru..."_s));
    // Every current value is read before the first write: the cursor never interleaves with the writes.
    struct TWiersz {
        int TowId;
        bool Jest;
        int Wartosc;
    };
    std::vector<TWiersz> wiersze;
    wiersze.reserve(size_t(DoZmiany.GetCount()));
    // The subquery gives null for goods without a value row. Jest keeps that apart from a stored
    // zero, and later decides between update and insert.
    CzytajZaznaczone(
        baza, DoZmiany,
        u"select TowId,\r\n (select Wartosc from TowWartosc where TowId = Towar.TowId and ParId = "_s +
            QString::number(parId) + u") as Wartosc\r\nfrom Towar\r\n"_s,
        false, [&](int towId, const QVariantList& w) {
            wiersze.push_back({towId, !TMField::CzyNull(w[1]), TMField::NaInt(w[1])});
        });
    postep.UstawTekst2(gzwp::T("AFmProgrUstawTek_00003", u"Modyfikacja wartości parametru..."_s));
    postep.UstawProcent(0);
    // No transaction is open yet, so a stop here needs no rollback.
    if (postep.CzyPrzerwac())
        throw EQORPrzerwanie();

    // Closes a batch and must follow its value statements: the change rows are selected from
    // TowWartosc, so an item whose row was not yet inserted would get none. The batch must not be
    // empty, as the list goes straight into "in (...)".
    auto stempluj = [&](const TMacSetOfIntegers& partia, bool ostatnia) {
        const QString lista = FormatujListeLiczb(partia, 1, 16, true);
        baza.ExecSQLWKolejce(
            u"INSERT INTO Zmiana (SesjaId, Czas, Akcja, Tabela, Tekst, TabId)\r\n"
            "SELECT :Sesja, getdate(), 204, 9, '', Towid from TowWartosc where Towid in ("_s +
                lista + u") and ParId = :P"_s,
            {{u"Sesja"_s, baza.GetSesjaId()}, {u"P"_s, parId}});
        baza.ExecSQLWKolejce(
            u"update Towar set Zmiana = getdate(), ZmianaIstotna = getdate()\r\nwhere TowId in (\r\n"_s +
            lista + u")\r\n"_s);
        // The last batch stamps the shops' essential change alone.
        if (sklepy)
            baza.ExecSQLWKolejce(
                (ostatnia ? u"update SklepFlagi set ZmianaIstotna = getdate() where TowId in (\r\n"_s
                          : u"update SklepFlagi set Zmiana = getdate(), ZmianaIstotna = getdate() "
                            u"where TowId in (\r\n"_s) +
                lista + u")\r\n"_s);
    };
    TMacSetOfIntegers partia(WielkoscPartii);
    baza.StartTransakcji();
    try {
        for (const TWiersz& w : wiersze) {
            // A missing row is never skipped, even when the chosen value is 0, because Jest is
            // tested as well.
            if (w.Jest && w.Wartosc == WybranaWartosc) {
                ++IlePominietych;
                continue;
            }
            // A full batch is closed only when another item to change turns up, so the final batch
            // is never closed early as an ordinary one. With 200 items to change, the 101st closes
            // the first hundred, and the second hundred is left for the closing step after the
            // loop, which passes ostatnia as true.
            if (partia.GetCount() >= WielkoscPartii) {
                stempluj(partia, false);
                baza.KoniecTransakcji();
                IleZmienionych += partia.GetCount();
                partia.Clear();
                // The next transaction starts before the stop is checked, so the handler below has
                // one to roll back and the committed batches stay. Progress counts skipped and
                // committed goods: 30 skipped and 100 changed of 250 gives 52. The divisor cannot
                // be zero, as an empty DoZmiany returned earlier.
                baza.StartTransakcji();
                postep.UstawProcent((IlePominietych + IleZmienionych) * 100 / DoZmiany.GetCount());
                if (postep.CzyPrzerwac())
                    throw EQORPrzerwanie();
            }
            if (w.Jest)
                baza.ExecSQLWKolejce(
                    u"update TowWartosc set Wartosc = :W\r\nwhere TowId = :T and ParId = :P\r\n"_s,
                    {{u"W"_s, WybranaWartosc}, {u"T"_s, w.TowId}, {u"P"_s, parId}});
            else
                baza.ExecSQLWKolejce(
                    u"insert into TowWartosc (TowId, ParId, Wartosc)\r\nvalues (:T, :P, :W)\r\n"_s,
                    {{u"T"_s, w.TowId}, {u"P"_s, parId}, {u"W"_s, WybranaWartosc}});
            partia.Add(w.TowId);
        }
        // The batch is empty here only when every item already had the value.
        if (partia.GetCount() > 0)
            stempluj(partia, true);
        baza.KoniecTransakcji();
    } catch (...) {
        baza.WycofTransakcji();
        throw;
    }
    // Added after the commit, so IleZmienionych counts committed goods alone. The last batch was
    // not cleared, so its size is still available.
    IleZmienionych += partia.GetCount();
    postep.UstawProcent(100);
}
