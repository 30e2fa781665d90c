/*
 * Changes the active flag, order status, sale-out date and novelty period of the marked goods in
 * one batched run. PokazIWykonaj shows the dialog, runs WykonajZmiane and, when goods were held
 * back for stock, may run WykonajZmianeZNiezerowymStanem on them before the report. The analysis
 * in WykonajZmiane sorts goods into one set per kind of change, and ZapiszZmiany writes the part
 * of each set that falls in the current batch. ZNiezerowymStanem links the runs: the first fills
 * it, the second empties it, and PodajRaport compares what is left with IleWstrzymanych.
 */
#include "goods/QORGrupowaZmianaStatusuTowaru.h"

#include "config/DmQORWDWykazy.h"
#include "config/ListyLiczb.h"
#include "framework/Liczby.h"
#include "framework/Postep.h"
#include "framework/QORPrzerwanie.h"
#include "goods/DmQORTowar.h"
#include "goods/DmQORWzorzec.h"
#include "goods/ZmianaTowarowPartiami.h"
#include "platform/korvel/MCfgParam.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MLgTools.h"
#include "platform/korvel/MSqlKursor.h"
#include "platform/korvel/MSqlPolaczenie.h"
#include "platform/korvel/dtTools.h"
#include "platform/korvel/xTools.h"
#include "platform/qordb/QORBazaDanych.h"
#include "platform/qordb/QORUprawnienia.h"

#include <cmath>
#include <exception>
#include <vector>

using namespace Qt::StringLiterals;

namespace QORGrupowaZmianaStatusuTowaru_detail
{

// Keeps the text section in one place, so callers give only the identifier and the Polish default.
QString T(const char* id, const QString& domyslny)
{
    return TMLgTools::GetString(u"QorWyDok_FQorGZSt"_s, QString::fromLatin1(id), domyslny);
}

// Drops the time of day, so 45000.75 becomes 45000. Novelty starts are held and compared as whole
// day numbers, and a leftover time would make equal days look different.
int Dzien(TDateTime data)
{
    return int(std::floor(data.Value()));
}

// Why a goods item stays out of the batches; counted once the run reaches its row.
enum TPowod { pwMaStatus, pwNaWzorcu, pwZeStanemWSklepach, pwZablokowany, pwZeStanemWMagazynie };

// One goods row as the analysis needs it. Rows are gathered first and judged after the reading
// ends, because the judging runs stock queries of its own. NowoscOd is a day number, with 0 for a
// null in the database.
struct TWiersz {
    int TowId;
    bool Aktywny;
    QString CKU;
    int TypTowaru;
    int StatusZam;
    int NowoscOd;
    int NowoscPrzez;
    QString DoKiedy;
};

} // namespace QORGrupowaZmianaStatusuTowaru_detail

namespace st = QORGrupowaZmianaStatusuTowaru_detail;

TQORGrupowaZmianaStatusuTowaru::TQORGrupowaZmianaStatusuTowaru(const TMacSetOfIntegers& zaznaczone,
                                                               TDmQORWDWykazy* wykazy)
    : TQORGrupowaZmianaTowarow(zaznaczone, wykazy, st::T("Tytul", u"Grupowa zmiana statusu towaru"_s)),
      ZNiezerowymStanem(0), SklepyTowaru(0)
{
}

QString TQORGrupowaZmianaStatusuTowaru::TekstDatyWyprzedazy(TDateTime data)
{
    // The analysis cuts the stored note to the same eight characters before comparing, so both
    // places have to change together; otherwise goods that already have the date would be written
    // again.
    return TdtTools::ToString(data, TdtTools::dtfCompact).left(8);
}

// Typed " 14 " gives 14, "abc" or an empty field gives parameter 87, and "0" or "-3" is raised to
// 1. The lower limit applies to the parameter's value too.
int TQORGrupowaZmianaStatusuTowaru::DniNowosci(const QString& tekst)
{
    bool liczba = false;
    int dni = tekst.trimmed().toInt(&liczba);
    if (!liczba)
        dni = Wykazy->PodajParametr(87)->GetAsInteger();
    return std::max(1, dni);
}

void TQORGrupowaZmianaStatusuTowaru::UstawNowosc(bool nowosc)
{
    if (!nowosc) {
        NowoscOd = NowoscPrzez = 0;
        return;
    }
    // Zero means not set, and the two halves are filled separately: a start date chosen earlier
    // survives while a missing number of days is taken from the parameter.
    if (NowoscOd == 0)
        NowoscOd = st::Dzien(TdtTools::Date());
    if (NowoscPrzez == 0)
        NowoscPrzez = Wykazy->PodajParametr(87)->GetAsInteger();
}

int TQORGrupowaZmianaStatusuTowaru::PodajParametr450()
{
    return Wykazy->PodajParametr(450)->GetAsInteger();
}

// Called before the first run only. The second run must not call it, as it would lose both its
// input, ZNiezerowymStanem, and the first run's counts that the joint report shows.
void TQORGrupowaZmianaStatusuTowaru::ZerujLiczniki()
{
    IleZmienionych = IlePominietych = IleZablokowanych = 0;
    IleZeStanemWMagazynie = IleZmienionychStatusowDoZam = IleZmienionychNowosci = IleNaWzorcach =
        IleZmienionychDatWyprzedazy = 0;
    IleWstrzymanych = IleZmienionychZeStanem = 0;
    ZNiezerowymStanem.Clear();
}

// Tells ZapiszZmiany whether to touch the SklepFlagi rows of changed goods. Each run asks once at
// its start and uses the answer for all its batches.
bool TQORGrupowaZmianaStatusuTowaru::CzySklepyDoOznaczenia() const
{
    return Wykazy->CzyCentrala(false) || Wykazy->CentralaNaModemach;
}

QString TQORGrupowaZmianaStatusuTowaru::PodajTytulPytania() const
{
    return st::T("TytulPytania", u"Grupowa zmiana statusu towarów"_s);
}

// Builds one line for each kind of change switched on, then the number of goods. With status and
// novelty both on, the question has two such lines before the count.
QString TQORGrupowaZmianaStatusuTowaru::PodajPytanie() const
{
    const QString status =
        NowyStatusUsuniety ? st::T("Usuniety", u"Usunięty"_s) : st::T("Aktywny", u"Aktywny"_s);
    QString p;
    if (ZmianaStatusu)
        p += st::T("PytanieStatus", u"Czy ustawić teraz statusy towarów na "_s) + u'"' + status + u"\"\r\n"_s;
    if (ZmianaStatusuDoZam) {
        p += st::T("PytanieStatusZam", u"Czy ustawić teraz statusy towarów do zamówienia na "_s) +
             NazwaStatusuZam(StatusZam, false) + u" \r\n"_s;
        if (StatusZam == 3)
            p += st::T("PytanieData", u"a datę do kiedy można towar przyjmować na: "_s) +
                 TdtTools::ToString(WyprzedazDo, 1) + u"\r\n"_s;
    }
    if (ZmianaNowosci)
        p += st::T("PytanieNowosc", u"Czy ustawić teraz towary jako nowość od "_s) +
             TdtTools::ToString(TDateTime(double(NowoscOd)), 1) + st::T("PrzezDni", u" przez ilość dni: "_s) +
             QString::number(NowoscPrzez) + u" \r\n"_s;
    // Counts all marked goods, not those that will really change: the checks that leave goods out
    // run only after the question.
    const int ile = Zaznaczone.GetCount();
    return p + st::T("Dla", u"dla "_s) + QString::number(ile) +
           (ile == 1 ? st::T("Towaru", u" towaru?"_s) : st::T("Towarow", u" towarów?"_s)) + u"\r\n"_s;
}

// Returns false when nothing is marked or the dialog is refused, and true once the first run was
// started, even if it was stopped. So true does not mean that the goods were changed; the report
// tells that.
bool TQORGrupowaZmianaStatusuTowaru::PokazIWykonaj(const std::function<bool()>& pokaz)
{
    if (Zaznaczone.GetCount() == 0) {
        TxTools::MsgBox(st::T("NicNieZaznaczono", u"Nie zaznaczono ani jednego towaru."_s), Tytul, 48);
        return false;
    }
    if (!pokaz())
        return false;
    ZerujLiczniki();
    // PodajRaport puts this text first, so the sentence about an earlier second run must not
    // survive into this one.
    FPrzebiegDrugi.clear();
    auto wykonaj = [this](const TOperacjaZPostepem& operacja) {
        return WykonajPokazujacBlad(Wykazy, Tytul, operacja);
    };
    const bool zakonczona = wykonaj([this](TPostep& postep) { WykonajZmiane(postep); });
    // A stopped first run never leads to the second one, because the set then holds only the goods
    // reached before the stop.
    if (zakonczona && ZNiezerowymStanem.GetCount() > 0) {
        const int n = ZNiezerowymStanem.GetCount();
        const int tryb = PodajParametr450();
        // Parameter 450 decides about the second run: 0 leaves the goods alone, 1 and 2 ask with
        // different message flags, and any other value goes ahead without asking. When asked, only
        // the answer 6 starts the run.
        bool zmieniac = tryb != 0;
        if (tryb == 1 || tryb == 2)
            zmieniac =
                TxTools::MsgBox(
                    st::T("PytanieStan", u"Tyle towarów ma niezerowy stan w którymś z magazynów "
                                         u"sklepu : "_s) +
                        QString::number(n) + u"\r\n"_s + st::T("PytanieUsunac", u"Czy na pewno usunąć?"_s),
                    st::T("TytulStan", u"Niezerowy stan towaru w sklepach"_s), tryb == 1 ? 308 : 52) == 6;
        if (zmieniac) {
            // Completed batches have already removed their goods from the set. Clearing it after a
            // full run makes the report see nothing left, while after a stop the remaining goods
            // stay in it and yield the partial count.
            if (wykonaj([this](TPostep& postep) { WykonajZmianeZNiezerowymStanem(postep); })) {
                ZNiezerowymStanem.Clear();
                FPrzebiegDrugi =
                    st::T("DrugiKoniec", u"Operacja zmiany statusu z niezerowym stanem zakończona."_s) +
                    u"\r\n"_s;
            } else {
                FPrzebiegDrugi = st::T("DrugiPrzerwany",
                                       u"Operacja zmiany statusu z niezerowym stanem została przerwana!"_s) +
                                 u"\r\n"_s;
            }
        }
    }
    TxTools::MsgBox(PodajRaport(zakonczona), Tytul, 64);
    return true;
}

// Reads the marked goods, decides for each which of the chosen changes it still needs, and writes
// the result in batches. The dialog's choices must be set before the call, since the sets hold
// only ids and the new values are read from the fields at writing time.
void TQORGrupowaZmianaStatusuTowaru::WykonajZmiane(TPostep& postep)
{
    const bool sklepy = CzySklepyDoOznaczenia();
    int numer = 0;
    const bool wSklepie = Wykazy->PodajNumerSklepu(numer, false) && numer > 0;
    const bool centrala = Wykazy->CzyCentrala(false);
    // Without right 272 the order status and sale-out date count as already correct for each item,
    // so neither is written even when the dialog asked for them.
    const bool prawo272 = Baza().GetUprawnienia().Contains(272);
    ZerujLiczniki();
    const QString nowaData = TekstDatyWyprzedazy(WyprzedazDo);
    // The sets of the goods the analysis lets through; each batch writes its own part of them.
    TZbiory zbiory;
    TZmianaPartiami zmiana;
    zmiana.Tytul = Tytul;
    // The base run sets 204 here. This one leaves 0 and queues its change rows in ZapiszZmiany,
    // because the action number depends on which kind of change an item gets.
    zmiana.Akcja = 0;
    zmiana.WielkoscPartii = WielkoscPartii;
    zmiana.TekstAnalizy = st::T("Odczyt", u"Odczyt aktualnych statusów..."_s);
    zmiana.TekstZapisu = st::T("Aktualizacja", u"Aktualizacja statusów..."_s);
    TMacSetOfIntegers partia(0);
    // The write callback ignores the id list it gets as text and needs the ids themselves to match
    // them against the sets, so the batch is copied before each write.
    zmiana.PrzedPartia = [&](const TMacSetOfIntegers& p) { partia = p; };
    zmiana.PoPartii = [&](const TMacSetOfIntegers& p) {
        // Each Contains adds 0 or 1. An item that changes both its status and its novelty raises
        // two counters, so the counters may add up to more than the number of goods.
        for (int id : p.Values()) {
            IleZmienionych += zbiory.Status.Contains(id);
            IleZmienionychStatusowDoZam += zbiory.StatusZam.Contains(id);
            IleZmienionychNowosci += zbiory.Nowosc.Contains(id);
            IleZmienionychDatWyprzedazy += zbiory.Wyprzedaz.Contains(id);
        }
    };
    // The goods left out count only once the run reaches their rows, so a stopped run reports (and holds
    // back for the second run) only those it looked at.
    std::vector<std::pair<int, st::TPowod>> pominiete;
    size_t policzone = 0;
    // Relies on pominiete being in ascending id order, as it stops at the first id above doTowId.
    // With skipped ids 3, 7 and 12, a call with 10 counts 3 and 7, and the next call resumes at
    // 12, so nothing is counted twice.
    zmiana.Obejrzane = [&](int doTowId) {
        for (; policzone < pominiete.size() && pominiete[policzone].first <= doTowId; ++policzone) {
            const int id = pominiete[policzone].first;
            switch (pominiete[policzone].second) {
            case st::pwMaStatus: ++IlePominietych; break;
            case st::pwNaWzorcu: ++IleNaWzorcach; break;
            case st::pwZeStanemWSklepach: ZNiezerowymStanem.Add(id); break;
            case st::pwZablokowany: ++IleZablokowanych; break;
            case st::pwZeStanemWMagazynie: ++IleZeStanemWMagazynie; break;
            }
        }
        // Keeps the number held back by the first run, because the second run shrinks the set
        // itself.
        IleWstrzymanych = ZNiezerowymStanem.GetCount();
    };
    auto analiza = [&](TMacSetOfIntegers& potrzebne, TPostep&) {
        std::vector<st::TWiersz> wiersze;
        // The note is fetched through min() in a subquery, so goods with several notes 137 still
        // give one row and are judged once. The indexes used below follow the column order of this
        // select.
        CzytajZaznaczone(
            Baza(), Zaznaczone,
            u"select T.TowId, T.Aktywny, T.CKU, T.TypTowaru, T.StatusZam, T.NowoscOd, T.NowoscPrzez,\r\n"
            "(select min(N.Tekst) from Notatki N where N.TowId = T.TowId and N.Kolejnosc = 137) as "
            "DoKiedyPrzyjecie\r\n"
            "from Towar T\r\n"_s,
            false,
            [&](int towId, const QVariantList& w) {
                wiersze.push_back({towId, TMField::NaCalkowita(w[1]) != 0, TMField::NaTekst(w[2]).trimmed(),
                                   TMField::NaInt(w[3]), TMField::NaInt(w[4]),
                                   TMField::CzyNull(w[5]) ? 0 : st::Dzien(TMField::NaDateTime(w[5])),
                                   TMField::NaInt(w[6]), TMField::NaTekst(w[7]).trimmed()});
            },
            u"T.TowId"_s);
        for (const st::TWiersz& w : wiersze) {
            // A change that is switched off counts as already done. The flags below work the same
            // way, so an item is skipped only when nothing that was asked for differs.
            const bool statusJest = !ZmianaStatusu || (NowyStatusUsuniety ? !w.Aktywny : w.Aktywny);
            bool statusZamJest = true, dataJest = true;
            if (ZmianaStatusuDoZam && prawo272) {
                statusZamJest = w.StatusZam == StatusZam;
                // The date matters for order status 3 alone. An item that already has status 3 but
                // another date gets statusZamJest true and dataJest false, and so lands only in
                // the Wyprzedaz set.
                dataJest = StatusZam != 3 || w.DoKiedy.left(8) == nowaData;
            }
            const bool nowoscJest =
                !ZmianaNowosci || (w.NowoscOd == NowoscOd && w.NowoscPrzez == NowoscPrzez);
            if (statusJest && statusZamJest && dataJest && nowoscJest) {
                pominiete.push_back({w.TowId, st::pwMaStatus});
                continue;
            }
            // The checks inside guard a real deactivation; activating goods or changing other
            // values bypasses them. An item stopped by one of them leaves the loop before it
            // enters any set, so it gets none of the other chosen changes in this run either. The
            // first check that fails sets the reported reason.
            if (NowyStatusUsuniety && w.Aktywny && !statusJest) {
                if (CzyTowarWeWzorcach(Wykazy, w.TowId)) {
                    pominiete.push_back({w.TowId, st::pwNaWzorcu});
                    continue;
                }
                // Applies at head office to goods with a CKU and type 0 or 1. These go into
                // ZNiezerowymStanem and can still be deactivated by the second run.
                if (centrala && !w.CKU.isEmpty() && (w.TypTowaru == 0 || w.TypTowaru == 1)) {
                    // Either check finding stock holds the goods back. Both run: the warehouse check
                    // forgets the shops the first one found, which the later goods must not inherit.
                    const bool sklepyZerowe = CzyZerowyStanWSklepach(w.TowId);
                    const bool magazynyZerowe = CzyZerowyStanWMagazynach(w.TowId);
                    if (!sklepyZerowe || !magazynyZerowe) {
                        pominiete.push_back({w.TowId, st::pwZeStanemWSklepach});
                        continue;
                    }
                }
                // In a shop, goods with a CKU are not deactivated, whatever their stock.
                if (!w.CKU.isEmpty() && wSklepie) {
                    pominiete.push_back({w.TowId, st::pwZablokowany});
                    continue;
                }
                // Goods without a CKU are judged by warehouse stock alone. SklepyTowaru is empty
                // at this point, so no warehouse is left out. The goods stopped here are only
                // counted and are not offered to the second run.
                if (w.TypTowaru != 2 && w.TypTowaru != 3 && w.CKU.isEmpty() &&
                    !CzyZerowyStanWMagazynach(w.TowId)) {
                    pominiete.push_back({w.TowId, st::pwZeStanemWMagazynie});
                    continue;
                }
            }
            // Each item added here belongs to at least one of the four sets, because the case
            // where nothing differs was skipped above.
            potrzebne.Add(w.TowId);
            if (!statusJest)
                zbiory.Status.Add(w.TowId);
            if (!statusZamJest)
                zbiory.StatusZam.Add(w.TowId);
            if (!dataJest)
                zbiory.Wyprzedaz.Add(w.TowId);
            if (!nowoscJest)
                zbiory.Nowosc.Add(w.TowId);
        }
    };
    // Needed as an argument only; the report uses the counters per kind of change that PoPartii
    // keeps.
    int zapisane = 0;
    ZmienTowaryPartiami(
        Baza(), postep, zmiana, Zaznaczone.GetCount(), analiza,
        [&](const QString&) { ZapiszZmiany(partia, zbiory, sklepy); }, zapisane);
}

// Deactivates the goods the first run held back, without checking them again. It writes the status
// alone and depends on NowyStatusUsuniety and ZNiezerowymStanem still being as the first run left
// them.
void TQORGrupowaZmianaStatusuTowaru::WykonajZmianeZNiezerowymStanem(TPostep& postep)
{
    const bool sklepy = CzySklepyDoOznaczenia();
    TZbiory zbiory;
    // A copy is needed: PoPartii removes written goods from ZNiezerowymStanem while later batches
    // still look up their ids in this set.
    zbiory.Status = ZNiezerowymStanem;
    TZmianaPartiami zmiana;
    zmiana.Tytul = st::T("TytulDrugi", u"Grupowa zmiana statusu towarów o stanach niezerowych"_s);
    zmiana.Akcja = 0;
    zmiana.WielkoscPartii = WielkoscPartii;
    zmiana.TekstAnalizy = QString();
    zmiana.TekstZapisu = u" "_s;
    TMacSetOfIntegers partia(0);
    zmiana.PrzedPartia = [&](const TMacSetOfIntegers& p) { partia = p; };
    // Goods leave the set only after their batch is done, so a stop leaves exactly those not
    // reported as written. With 10 held back and a batch of 4 done, 6 remain and the report says
    // 4/10.
    zmiana.PoPartii = [&](const TMacSetOfIntegers& p) {
        for (int id : p.Values())
            ZNiezerowymStanem.Remove(id);
        IleZmienionychZeStanem += p.GetCount();
    };
    int zapisane = 0;
    ZmienTowaryPartiami(
        Baza(), postep, zmiana, zbiory.Status.GetCount(),
        [&](TMacSetOfIntegers& potrzebne, TPostep&) { potrzebne = zbiory.Status; },
        [&](const QString&) { ZapiszZmiany(partia, zbiory, sklepy); }, zapisane);
}

// Queues the statements of one batch. Each block narrows its set to the batch and is skipped when
// nothing remains, since an empty list would give the invalid SQL "in ()".
void TQORGrupowaZmianaStatusuTowaru::ZapiszZmiany(const TMacSetOfIntegers& partia, const TZbiory& zbiory,
                                                  bool sklepy)
{
    TQORBazaDanych& baza = Baza();
    // Gives the goods of the batch found in at least one of the given sets. For a batch of 1, 2, 3
    // and a set of 2, 9 the result is 2; the 9 waits for its own batch.
    auto czesc = [&](std::initializer_list<const TMacSetOfIntegers*> zbioryCzesci) {
        TMacSetOfIntegers wynik(0);
        for (int id : partia.Values())
            for (const TMacSetOfIntegers* z : zbioryCzesci)
                if (z->Contains(id)) {
                    wynik.Add(id);
                    break;
                }
        return wynik;
    };
    auto lista = [](const TMacSetOfIntegers& z) { return FormatujListeLiczb(z, 1, 16, true); };
    // Queues one change row per item and, when shops are to be marked, renews the date in their
    // SklepFlagi rows. Both use the same id list, so the log and the shop flags cover the same
    // goods.
    auto zmiany = [&](int akcja, const QString& idy) {
        baza.ExecSQLWKolejce(u"INSERT INTO Zmiana (SesjaId, Czas, Akcja, Tabela, Tekst, TabId)\r\n"
                             "select :Sesja, getdate(), :Akcja, 9, '', TowId from Towar where TowId in ("_s +
                                 idy + u')',
                             {{u"Sesja"_s, baza.GetSesjaId()}, {u"Akcja"_s, akcja}});
        if (sklepy)
            baza.ExecSQLWKolejce(u"update SklepFlagi set ZmianaIstotna = getdate()\r\nwhere TowId in ("_s +
                                 idy + u')');
    };
    const TMacSetOfIntegers status = czesc({&zbiory.Status});
    if (status.GetCount() > 0) {
        const QString idy = lista(status);
        // Deactivation is logged as 202 and activation as 203, apart from the other changes, which
        // share 204 at the end.
        zmiany(NowyStatusUsuniety ? 202 : 203, idy);
        baza.ExecSQLWKolejce(
            u"update Towar set Aktywny = :A, Zmiana = getdate(), ZmianaIstotna = getdate()\r\n"
            "where TowId in ("_s +
                idy + u')',
            {{u"A"_s, NowyStatusUsuniety ? 0 : 1}});
    }
    const TMacSetOfIntegers nowosc = czesc({&zbiory.Nowosc});
    // A start of 0 is stored as null. The analysis reads null back as 0, so goods whose novelty
    // was switched off match on the next run and are skipped.
    if (nowosc.GetCount() > 0)
        baza.ExecSQLWKolejce(
            u"update Towar set NowoscOd = :Od, NowoscPrzez = :Przez, Zmiana = getdate(), "
            "ZmianaIstotna = getdate()\r\nwhere TowId in ("_s +
                lista(nowosc) + u')',
            {{u"Od"_s, NowoscOd == 0 ? QVariant() : QVariant(TDateTime(double(NowoscOd)).ToQDateTime())},
             {u"Przez"_s, NowoscPrzez}});
    const TMacSetOfIntegers wyprzedaz = czesc({&zbiory.Wyprzedaz});
    if (wyprzedaz.GetCount() > 0) {
        const QString idy = lista(wyprzedaz);
        // The old note is deleted before the new one is inserted, which leaves exactly one note
        // 137 per item. In the other order the delete would remove the new row as well.
        baza.ExecSQLWKolejce(u"delete from Notatki where Kolejnosc = 137 and TowId in ("_s + idy + u')');
        baza.ExecSQLWKolejce(u"insert into Notatki (TowId, Kolejnosc, Tekst, KoniecLinii)\r\n"
                             "select TowId, 137, :Tekst, 0 from Towar where TowId in ("_s +
                                 idy + u')',
                             {{u"Tekst"_s, TekstDatyWyprzedazy(WyprzedazDo)}});
    }
    // Goods with only a new sale-out date are included although their status stays the same: the
    // date lives in Notatki, and this update is what renews the change dates of their Towar row.
    const TMacSetOfIntegers statusZam = czesc({&zbiory.StatusZam, &zbiory.Wyprzedaz});
    if (statusZam.GetCount() > 0)
        baza.ExecSQLWKolejce(
            u"update Towar set StatusZam = :S, Zmiana = getdate(), ZmianaIstotna = getdate()\r\n"
            "where TowId in ("_s +
                lista(statusZam) + u')',
            {{u"S"_s, StatusZam}});
    // The three sets are merged so that an item gets a single row 204, even when its novelty, date
    // and order status all change. If it is also deactivated, it has a row 202 besides.
    const TMacSetOfIntegers inne = czesc({&zbiory.Nowosc, &zbiory.Wyprzedaz, &zbiory.StatusZam});
    if (inne.GetCount() > 0)
        zmiany(204, lista(inne));
}

// Also collects the item's shops in SklepyTowaru for the warehouse check that must follow. An item
// with no shop rows counts as zero.
bool TQORGrupowaZmianaStatusuTowaru::CzyZerowyStanWSklepach(int towId)
{
    // With 450 set to 3 shop stock is not looked at and no shops are collected, so the warehouse
    // check then covers all warehouses.
    if (PodajParametr450() == 3)
        return true;
    SklepyTowaru.Clear();
    bool zerowe = true;
    const auto kursor = Baza().GetPolaczenie().Otworz(
        u"select ST.SklepId, SI.StanMag from SklepTowar ST\r\n"
        "join SklepIstw SI on (ST.SklepId = SI.SklepId and ST.SklepTowId = SI.SklepTowId)\r\n"
        "where ST.TowId = :T"_s,
        {{u"T"_s, towId}});
    QVariantList w;
    // Reads on after the first non-zero stock, because the list of shops has to be complete.
    while (kursor->Nastepny(w)) {
        SklepyTowaru.Add(TMField::NaInt(w[0]));
        if (!TMField::NaKwote(w[1]).IsZero())
            zerowe = false;
    }
    return zerowe;
}

// Leaves out the warehouses of the shops collected by CzyZerowyStanWSklepach, whose stock was
// judged there, then forgets those shops. Called without that check before it, it looks at all
// warehouses.
bool TQORGrupowaZmianaStatusuTowaru::CzyZerowyStanWMagazynach(int towId)
{
    QString sql = u"select StanMag, BlokadaMag from Istw where TowId = :T\r\n"_s;
    const bool zeSklepami = SklepyTowaru.GetCount() > 0;
    if (zeSklepami)
        sql += u"and MagId not in (select MagId from Sklep where SklepId in ("_s +
               FormatujListeLiczb(SklepyTowaru, 1, 16, true) + u"))\r\n"_s;
    sql += u"order by TowId, MagId"_s;
    SklepyTowaru.Clear();
    bool zerowe = true;
    bool wiersze = false;
    const auto kursor = Baza().GetPolaczenie().Otworz(sql, {{u"T"_s, towId}});
    QVariantList w;
    // Both the stock and the blocked quantity must be zero in each row. A quantity of 0.0004
    // rounds to 0 thousandths and passes, while 0.0006 rounds to 1 and counts as stock.
    while (kursor->Nastepny(w)) {
        wiersze = true;
        // Rounded to 3 decimals: a negative stock counts as stock.
        if (std::round(TMField::NaZmiennoprzecinkowa(w[0]) * 1000) != 0 ||
            std::round(TMField::NaZmiennoprzecinkowa(w[1]) * 1000) != 0)
            zerowe = false;
    }
    // Finding no rows means zero stock only when no shops were left out. If some were and no other
    // warehouse row remains, the answer is false and the item is held back.
    return zerowe && (wiersze || !zeSklepami);
}

// Covers both runs in one text: the sentence about the second run comes first, if there was one,
// then the outcome of the first run and the counts.
QString TQORGrupowaZmianaStatusuTowaru::PodajRaport(bool zakonczona) const
{
    QString r = FPrzebiegDrugi +
                (zakonczona ? st::T("Koniec", u"Operacja zakończona."_s)
                            : st::T("Przerwana", u"Operacja została przerwana!"_s)) +
                u"\r\n"_s;
    if (ZmianaStatusu)
        r += st::T("WynikStatus", u"Zmieniono status na "_s) + u'"' +
             (NowyStatusUsuniety ? st::T("Usuniety", u"Usunięty"_s) : st::T("Aktywny", u"Aktywny"_s)) + u'"' +
             st::T("DlaTylu", u" dla tylu towarów: "_s) + QString::number(IleZmienionych) + u".\r\n"_s;
    if (ZmianaStatusuDoZam) {
        r += st::T("WynikStatusZam", u"Zmieniono status do zamówień na "_s) +
             NazwaStatusuZam(StatusZam, false) + st::T("DlaTylu", u" dla tylu towarów: "_s) +
             QString::number(IleZmienionychStatusowDoZam) + u"\r\n"_s;
        if (StatusZam == 3)
            r += st::T("WynikData", u"Zmieniono datę do kiedy można przyjmować towar na "_s) +
                 TdtTools::ToString(WyprzedazDo, 1) + st::T("DlaTylu", u" dla tylu towarów: "_s) +
                 QString::number(IleZmienionychDatWyprzedazy) + u"\r\n"_s;
    }
    if (ZmianaNowosci)
        r += st::T("WynikNowosc", u"Ustawiono nowość od "_s) +
             TdtTools::ToString(TDateTime(double(NowoscOd)), 1) + st::T("PrzezDni", u" przez ilość dni: "_s) +
             QString::number(NowoscPrzez) + st::T("DlaTylu", u" dla tylu towarów: "_s) +
             QString::number(IleZmienionychNowosci) + u"\r\n"_s;
    r += st::T("Pominieto", u"Tyle towarów pominięto: "_s) + QString::number(IlePominietych) +
         st::T("PominietoBo", u" bo już miały taki status."_s) + u"\r\n"_s;
    // These reasons arise only when goods are deactivated, so they are reported only if a status
    // change was chosen.
    if (ZmianaStatusu) {
        if (IleZablokowanych > 0)
            r += st::T("Zablokowane", u"Tyle towarów pominięto z blokadą centralną: "_s) +
                 QString::number(IleZablokowanych) + u"\r\n"_s;
        if (IleZeStanemWMagazynie > 0)
            r += st::T("ZeStanem", u"Tyle towarów pominięto z niezerowym stanem w którymś magazynie: "_s) +
                 QString::number(IleZeStanemWMagazynie) + u"\r\n"_s;
        // Compares the goods held back with those still waiting. With 5 held back, 5 left means
        // none was changed, 0 left means all were, and 2 left gives "3/5".
        const int n = IleWstrzymanych;
        const int reszta = ZNiezerowymStanem.GetCount();
        if (n > 0 && reszta == n)
            r += st::T("PominietoZeStanem", u"Tyle towarów pominięto z niezerowym stanem: "_s) +
                 QString::number(reszta) + u"\r\n"_s;
        else if (n > 0 && reszta == 0)
            r += st::T("ZmienionoZeStanem", u"Zmieniono status z niezerowym stanem: "_s) +
                 QString::number(n) + u"\r\n"_s;
        else if (n > 0)
            r += st::T("ZmienionoZeStanem", u"Zmieniono status z niezerowym stanem: "_s) +
                 QString::number(IleZmienionychZeStanem) + u'/' + QString::number(n) + u"\r\n"_s;
    }
    if (IleNaWzorcach > 0)
        r += st::T("NaWzorcach",
                   u"Towary użyte na wzorcu receptury lub przesunięcia - pominięto towarów: "_s) +
             QString::number(IleNaWzorcach) + u"\r\n"_s;
    return r;
}
