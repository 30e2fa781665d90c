/*
 * Keeps a goods item's outside subsystem codes as a list in memory and moves them between that
 * list and the Subsys table. Loading and copying add their entries through DodajSubsys, which
 * keeps the code order, the uniqueness and the first default that comparing and writing rely on.
 * ZapiszSubsys reads the stored rows again through WczytajSubsys and writes only where the given
 * list differs from them. The last two functions turn a code on a document line into text and
 * back.
 */
#include "goods/QORSubsys.h"

#include "config/DmQORWDWykazy.h"
#include "framework/QORWDError.h"
#include "platform/korvel/Currency.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MParam.h"
#include "platform/korvel/MSqlKursor.h"
#include "platform/korvel/MSqlPolaczenie.h"
#include "platform/korvel/dtTools.h"
#include "platform/korvel/xTools.h"
#include "platform/korvel/xfTools.h"
#include "platform/qordb/QORBazaDanych.h"
#include "platform/qordb/QORBuforTowarow.h"
#include "platform/qordb/QORTransakcja.h"

#include <QVariantMap>
#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace QORSubsys_detail
{

// The order of the lists that sort goods, so a code stands where a sorted list of codes shows it; letter
// case does not count.
int Porownaj(const QString& a, const QString& b)
{
    const QString ta = a.trimmed();
    const QString tb = b.trimmed();
    const qsizetype n = std::min(ta.size(), tb.size());
    for (qsizetype i = 0; i < n; ++i) {
        const int wa = TQORBuforTowarow::WartoscZnakuDoPorownania(ta.at(i));
        const int wb = TQORBuforTowarow::WartoscZnakuDoPorownania(tb.at(i));
        if (wa != wb)
            return wa < wb ? -1 : 1;
    }
    return ta.size() < tb.size() ? -1 : ta.size() > tb.size() ? 1 : 0;
}

bool Rowne(const QString& a, const QString& b)
{
    return Porownaj(a, b) == 0;
}

// The pack code and quantity as the table keeps them: null without a pack code.
void Zgrzewka(const TQORSubsys& s, QVariantMap& p)
{
    const QString kod = PodajKodZgrzewki(s);
    p.insert(u"KodZgrzewki"_s, kod.isEmpty() ? QVariant() : QVariant(kod));
    p.insert(u"IleWZgrzewce"_s,
             kod.isEmpty() ? QVariant()
                           : QVariant(TxfTools::ToDBField(TxfTools::Round(PodajIleWZgrzewce(s), 4), 1, 4)));
}

} // namespace QORSubsys_detail

namespace sb = QORSubsys_detail;

int PodajLiczbeSubsys(const TListaSubsys* lista)
{
    return lista ? int(lista->size()) : 0;
}

TQORSubsys* PodajSubsys(const TListaSubsys* lista, int i)
{
    return i >= 0 && i < PodajLiczbeSubsys(lista) ? (*lista)[i].get() : nullptr;
}

int ZnajdzSubsys(const TListaSubsys& lista, const QString& kod)
{
    for (int i = 0; i < int(lista.size()); ++i)
        if (sb::Rowne(lista[i]->KodSubsys, kod))
            return i;
    return -1;
}

int DodajSubsys(TListaSubsys& lista, const QString& kod)
{
    const QString k = kod.trimmed();
    if (k.isEmpty() || ZnajdzSubsys(lista, k) >= 0)
        return -1;
    auto s = std::make_unique<TQORSubsys>();
    s->KodSubsys = k;
    s->Domyslny = PodajIndeksDomyslnegoSubsys(lista) < 0;
    int i = 0;
    // Passes every code that is not greater, then stops: with A1 and C3 in the list, B2 passes A1
    // and goes in at index 1.
    while (i < int(lista.size()) && sb::Porownaj(lista[i]->KodSubsys, k) <= 0)
        ++i;
    lista.insert(lista.begin() + i, std::move(s));
    return i;
}

void UsunSubsys(TListaSubsys& lista, int i)
{
    if (i < 0 || i >= int(lista.size()))
        return;
    const bool domyslny = lista[i]->Domyslny;
    lista.erase(lista.begin() + i);
    // With three entries and the default at 2, the removal leaves two and min(2, 1) marks index 1;
    // a default removed at 0 marks the new entry 0.
    if (domyslny && !lista.empty())
        UstawDomyslnySubsys(lista, std::min(i, int(lista.size()) - 1));
}

int PodajIndeksDomyslnegoSubsys(const TListaSubsys& lista)
{
    for (int i = 0; i < int(lista.size()); ++i)
        if (lista[i]->Domyslny)
            return i;
    return -1;
}

void UstawDomyslnySubsys(TListaSubsys& lista, int i)
{
    if (i < 0 || i >= int(lista.size()))
        i = 0;
    for (int k = 0; k < int(lista.size()); ++k)
        lista[k]->Domyslny = k == i;
}

void UstawZgrzewke(TQORSubsys& s, const QString& kod, double ilosc)
{
    s.KodZgrzewki = kod.trimmed();
    s.IleWZgrzewce = s.KodZgrzewki.isEmpty() || ilosc <= 0 ? 1 : ilosc;
}

QString PodajKodZgrzewki(const TQORSubsys& s)
{
    return s.KodZgrzewki.trimmed();
}

double PodajIleWZgrzewce(const TQORSubsys& s)
{
    // The fields are public and KopiujListeSubsys fills them without UstawZgrzewke, so the same
    // rule is applied again on reading.
    return PodajKodZgrzewki(s).isEmpty() || s.IleWZgrzewce <= 0 ? 1 : s.IleWZgrzewce;
}

bool CzySubsysRowne(const TQORSubsys& a, const TQORSubsys& b)
{
    // Quantities count as equal when their difference rounds to 0 at three decimals, and without a
    // pack code both count as 1 whatever the field holds.
    return sb::Rowne(a.KodSubsys, b.KodSubsys) && a.Domyslny == b.Domyslny &&
           TdtTools::DateCompare(a.DataDok, b.DataDok) == 0 && sb::Rowne(a.NrDok, b.NrDok) &&
           sb::Rowne(a.KodZgrzewki, b.KodZgrzewki) &&
           TxfTools::Round(PodajIleWZgrzewce(a) - PodajIleWZgrzewce(b), 3) == 0;
}

bool CzyListySubsysRowne(const TListaSubsys* a, const TListaSubsys* b)
{
    const int ile = PodajLiczbeSubsys(a);
    if (ile != PodajLiczbeSubsys(b))
        return false;
    // Pairing by index is enough because both lists are kept in code order. A null list equals an
    // empty one.
    for (int i = 0; i < ile; ++i)
        if (!CzySubsysRowne(*(*a)[i], *(*b)[i]))
            return false;
    return true;
}

void KopiujListeSubsys(TListaSubsys* cel, const TListaSubsys* zrodlo)
{
    if (!cel || !zrodlo)
        return;
    WyczyscListeSubsys(*cel);
    for (const auto& s : *zrodlo) {
        const int i = DodajSubsys(*cel, s->KodSubsys);
        if (i < 0)
            continue;
        TQORSubsys& k = *(*cel)[i];
        k.DataDok = s->DataDok;
        k.NrDok = s->NrDok;
        k.KodZgrzewki = s->KodZgrzewki;
        k.IleWZgrzewce = s->IleWZgrzewce;
        // Overwrites the mark DodajSubsys gives when the list has no default: for A unmarked and B
        // marked in the source, A is marked on adding and unmarked here, and B then takes the
        // mark.
        k.Domyslny = s->Domyslny;
    }
}

void WyczyscListeSubsys(TListaSubsys& lista)
{
    while (!lista.empty())
        lista.pop_back();
}

const QString& TekstSubsysTowaru()
{
    static const QString sql = u"select * from Subsys where TowId = :TowId order by TowId, KodSubsys"_s;
    return sql;
}

int WczytajSubsys(TDmQORWDWykazy* wykazy, TListaSubsys& lista, int towId)
{
    // Read off the connection's cursor: a data set built for a goods item's few rows and torn down again
    // is most of the read. The id is bound as a batch's read ahead keys the statement (CzytajZawczasu).
    const auto kursor = wykazy->Baza->GetPolaczenie().Otworz(TekstSubsysTowaru(),
                                                             TMSqlParametryWgKolejnosci{{u"TowId"_s, qlonglong(towId)}});
    enum { kKod, kDataDok, kNrDok, kKodZgrzewki, kIleWZgrzewce, kDomyslny, kKolumn };
    static const QString nazwy[kKolumn] = {u"KodSubsys"_s,   u"DataDok"_s,      u"NrDok"_s,
                                           u"KodZgrzewki"_s, u"IleWZgrzewce"_s, u"Domyslny"_s};
    int miejsca[kKolumn];
    // The select takes all columns, so their places are looked up by name once, before the rows. A
    // column that is not found keeps -1 and reads as null in each row.
    for (int c = 0; c < kKolumn; ++c) {
        miejsca[c] = -1;
        for (int k = 0; k < kursor->GetLiczbaKolumn() && miejsca[c] < 0; ++k)
            if (kursor->GetNazwaKolumny(k).compare(nazwy[c], Qt::CaseInsensitive) == 0)
                miejsca[c] = k;
    }
    QVariantList w;
    while (kursor->Nastepny(w)) {
        const auto komorka = [&](int c) { return miejsca[c] < 0 ? QVariant() : w.value(miejsca[c]); };
        // Rows are added to what the list already holds. An empty code or one already there gives
        // -1 and its row is skipped, so the first row of a repeated code wins.
        const int i = DodajSubsys(lista, TMField::NaTekst(komorka(kKod)));
        if (i < 0)
            continue;
        TQORSubsys& s = *lista[i];
        if (const QVariant v = komorka(kDataDok); !TMField::CzyNull(v))
            s.DataDok = TMField::NaDateTime(v);
        if (const QVariant v = komorka(kNrDok); !TMField::CzyNull(v))
            s.NrDok = TMField::NaTekst(v).trimmed();
        UstawZgrzewke(s, TMField::NaTekst(komorka(kKodZgrzewki)),
                      TxfTools::Round(TMField::NaZmiennoprzecinkowa(komorka(kIleWZgrzewce)), 3));
        // This takes the mark off the entry DodajSubsys marked on its own, so of several marked
        // rows the last one read wins. Where no row is marked, the first entry added to an empty
        // list stays the default.
        if (TMField::NaCalkowita(komorka(kDomyslny)) != 0)
            UstawDomyslnySubsys(lista, i);
    }
    return int(lista.size());
}

bool ZnajdzTowarPoKodzieSubsys(TDmQORWDWykazy* wykazy, const QString& kod, TTowarSubsys& wynik)
{
    TKMQuery q;
    wykazy->Baza->PowiazQuery(q);
    q.SetSQL(u"select TowId, (select Aktywny from Towar where TowId = Subsys.TowId) as Aktywny,\r\n"
             " DataDok, NrDok, KodZgrzewki, IleWZgrzewce\r\nfrom Subsys\r\nwhere KodSubsys = :Kod"_s);
    wynik = TTowarSubsys();
    q.ParamByName(u"Kod"_s).SetAsString(kod.trimmed());
    q.Open();
    if (q.IsEmpty())
        return false;
    const TMField& towId = q.FieldByName(u"TowId"_s);
    // A row detached by ZapiszSubsys has a null TowId, so its code is still found and the result
    // is true with TowId -1.
    wynik.TowId = towId.GetIsNull() ? -1 : towId.GetAsInteger();
    wynik.Aktywny = q.FieldByName(u"Aktywny"_s).GetAsInteger() != 0;
    wynik.Dane.KodSubsys = kod.trimmed();
    if (const TMField& f = q.FieldByName(u"DataDok"_s); !f.GetIsNull())
        wynik.Dane.DataDok = f.GetAsDateTime();
    wynik.Dane.NrDok = q.FieldByName(u"NrDok"_s).GetAsString().trimmed();
    UstawZgrzewke(wynik.Dane, q.FieldByName(u"KodZgrzewki"_s).GetAsString(),
                  TxfTools::Round(q.FieldByName(u"IleWZgrzewce"_s).GetAsExtended(), 3));
    return true;
}

void ZapiszSubsys(TDmQORWDWykazy* wykazy, const TListaSubsys& lista, int towId)
{
    const TQORBazaDanych& baza = *wykazy->Baza;
    int numerSklepu = 0;
    const bool sklep = wykazy->PodajNumerSklepu(numerSklepu, false) && numerSklepu > 0;
    // Program 6 keeps a shop's own list of codes; program 25 gathers codes from wherever they stand.
    const bool sklepProgramu6 = sklep && baza.NumerProgramu() == 6;
    const bool przejmujZInnych = baza.NumerProgramu() == 25;

    TQORTransakcja transakcja(baza);
    TListaSubsys zapisane;
    WczytajSubsys(wykazy, zapisane, towId);

    // This kind of shop may only move the default mark. A listed default that has no stored row,
    // or that is already the default in zapisane, leads to no write.
    if (sklep && !sklepProgramu6) {
        const TQORSubsys* domyslny = PodajSubsys(&lista, PodajIndeksDomyslnegoSubsys(lista));
        const int zapisany = domyslny && !domyslny->KodSubsys.trimmed().isEmpty()
                                 ? ZnajdzSubsys(zapisane, domyslny->KodSubsys)
                                 : -1;
        if (zapisany >= 0 && !zapisane[zapisany]->Domyslny) {
            const QVariantMap p{{u"TowId"_s, towId}, {u"Kod"_s, zapisane[zapisany]->KodSubsys}};
            // The other marks are cleared first, so the new default does not stand marked beside
            // an old one. The tests on Domyslny leave Zmiana alone on rows that already have the
            // right value.
            baza.ExecSQL(u"update Subsys set Domyslny = 0, Zmiana = getdate()\r\nwhere TowId = :TowId\r\n"
                         "and   Domyslny <> 0\r\nand   KodSubsys <> :Kod"_s,
                         p);
            baza.ExecSQL(u"update Subsys set Domyslny = 1, Zmiana = getdate()\r\nwhere TowId = :TowId\r\n"
                         "and   Domyslny = 0\r\nand   KodSubsys = :Kod"_s,
                         p);
        }
        transakcja.Zatwierdz();
        return;
    }

    // A shop under program 6 that already has a default keeps it whatever the list says.
    const bool piszDomyslny = !(sklepProgramu6 && PodajIndeksDomyslnegoSubsys(zapisane) >= 0);
    // The fragment and the :Domyslny parameter depend on the same flag; a statement that uses the
    // fragment has to bind the parameter under the same test.
    const QString domyslnyWUpdate = piszDomyslny ? u" Domyslny = :Domyslny,\r\n"_s : QString();

    // First pass, over the stored codes: those gone from the list are detached, changed ones
    // updated, and equal ones left alone with their Zmiana.
    for (const auto& z : zapisane) {
        const int i = ZnajdzSubsys(lista, z->KodSubsys);
        if (i < 0) {
            // Detaching keeps the row without a goods item, so the code can be attached again
            // later through the update in the second pass.
            if (!sklepProgramu6)
                baza.ExecSQL(
                    u"update Subsys set TowId = null, Domyslny = 0, Zmiana = getdate()\r\nwhere KodSubsys = :Kod"_s,
                    {{u"Kod"_s, z->KodSubsys}});
            continue;
        }
        if (CzySubsysRowne(*lista[i], *z))
            continue;
        QVariantMap p{{u"Kod"_s, z->KodSubsys}};
        if (piszDomyslny)
            p.insert(u"Domyslny"_s, lista[i]->Domyslny ? 1 : 0);
        sb::Zgrzewka(*lista[i], p);
        baza.ExecSQL(
            u"update Subsys set\r\n"_s + domyslnyWUpdate +
                u" KodZgrzewki = :KodZgrzewki,\r\n IleWZgrzewce = :IleWZgrzewce,\r\n Zmiana = getdate()\r\n"
                "where KodSubsys = :Kod"_s,
            p);
    }
    // Second pass, over the codes not stored for this goods item. A code with no row at all is
    // inserted; an existing row is taken over by an update.
    for (const auto& s : lista) {
        if (ZnajdzSubsys(zapisane, s->KodSubsys) >= 0)
            continue;
        const QString kod = s->KodSubsys.trimmed();
        QVariantMap p{{u"Kod"_s, kod}, {u"TowId"_s, towId}};
        sb::Zgrzewka(*s, p);
        TTowarSubsys inny;
        if (!ZnajdzTowarPoKodzieSubsys(wykazy, kod, inny)) {
            p.insert(u"Domyslny"_s, piszDomyslny && s->Domyslny ? 1 : 0);
            baza.ExecSQL(
                u"insert into Subsys (KodSubsys, TowId, Domyslny, KodZgrzewki, IleWZgrzewce, Zmiana)\r\n"
                "values (\r\n :Kod,\r\n :TowId,\r\n :Domyslny,\r\n :KodZgrzewki,\r\n :IleWZgrzewce,\r\n getdate())\r\n"_s,
                p);
            continue;
        }
        const bool zInnego = inny.TowId != towId;
        // A detached row has TowId -1 and passes, as does one held by inactive goods. For a code
        // held by active goods 77 the error carries 77 and leaves before Zatwierdz, so the writes
        // made so far are not confirmed.
        if (inny.TowId >= 0 && zInnego && inny.Aktywny && !sklepProgramu6 && !przejmujZInnych)
            throw EQORWDError(2957, nullptr, QString::number(inny.TowId));
        if (piszDomyslny)
            p.insert(u"Domyslny"_s, s->Domyslny ? 1 : 0);
        // A row that was not this goods' own, detached or held by another, comes without its documents.
        baza.ExecSQL(
            u"update Subsys set\r\n TowId = :TowId,\r\n"_s + domyslnyWUpdate +
                (zInnego ? u" DataDok = null,\r\n NrDok = null,\r\n"_s : QString()) +
                u" KodZgrzewki = :KodZgrzewki,\r\n IleWZgrzewce = :IleWZgrzewce,\r\n Zmiana = getdate()\r\n"
                "where KodSubsys = :Kod"_s,
            p);
    }
    transakcja.Zatwierdz();
}

QString TekstKoduSubsys(const QString& kod, const QString& kod2, double ilosc, double wartosc)
{
    const QString k = kod.trimmed();
    if (k.isEmpty())
        return QString();
    // llround is needed because a product may fall just under the whole number: 0.29 * 100 is
    // 28.999999999999996, which a plain cast would cut to 28. For A1, no second code, 1.5 and
    // 12.34 the text is A1;;1500;1234.
    const qint64 tysiaczne = qint64(std::llround(TxfTools::Round(ilosc, 3) * 1000));
    const qint64 setne = qint64(std::llround(TxfTools::Round(wartosc, 2) * 100));
    return k + u';' + kod2.trimmed() + u';' + QString::number(tysiaczne) + u';' + QString::number(setne);
}

bool OdczytajTekstKoduSubsys(const QString& tekst, QString& kod, QString& kod2, double& ilosc,
                             double& wartosc)
{
    // The results are set before any return, so a text with fewer fields leaves quantity 1 and
    // value 0 for the missing ones.
    kod.clear();
    kod2.clear();
    ilosc = 1;
    wartosc = 0;
    const QString t = tekst.trimmed();
    if (t.isEmpty())
        return false;
    const QStringList pola = TxTools::ParseLineFields(t, u';');
    if (pola.size() > 0)
        kod = pola[0].trimmed();
    if (pola.size() > 1)
        kod2 = pola[1].trimmed();
    // A stored 1500 gives 1.5. A field that is present but is not a number reads as 0, not as the
    // default 1.
    if (pola.size() > 2)
        ilosc = TxfTools::Round(pola[2].trimmed().toDouble() / 1000, 3);
    if (pola.size() > 3)
        wartosc = TxfTools::Round(pola[3].trimmed().toDouble() / 100, 2);
    return !kod.isEmpty();
}
