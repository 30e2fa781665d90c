#include "goods/QORSubsys.h"

#include "config/DmQORWDWykazy.h"
#include "framework/QORWDError.h"
#include "platform/korvel/Currency.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MParam.h"
#include "platform/korvel/xfTools.h"
#include "platform/qordb/QORBazaDanych.h"
#include "platform/qordb/QORTransakcja.h"

#include <QVariantMap>
#include <cmath>

using namespace Qt::StringLiterals;

namespace QORSubsys_detail
{

int Porownaj(const QString& a, const QString& b)
{
    return QString::localeAwareCompare(a.trimmed().toLower(), b.trimmed().toLower());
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
    p.insert(u"IleWZgrzewce"_s, kod.isEmpty() ? QVariant() : QVariant(TxfTools::ToDBField(PodajIleWZgrzewce(s), 1, 3)));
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
    return PodajKodZgrzewki(s).isEmpty() || s.IleWZgrzewce <= 0 ? 1 : s.IleWZgrzewce;
}

bool CzyTakieSameSubsys(const TQORSubsys& a, const TQORSubsys& b)
{
    return sb::Rowne(a.KodSubsys, b.KodSubsys) && a.Domyslny == b.Domyslny && a.DataDok == b.DataDok &&
           sb::Rowne(a.NrDok, b.NrDok) && sb::Rowne(a.KodZgrzewki, b.KodZgrzewki) &&
           TxfTools::Round(PodajIleWZgrzewce(a) - PodajIleWZgrzewce(b), 3) == 0;
}

bool CzyListySubsysRowne(const TListaSubsys* a, const TListaSubsys* b)
{
    const int ile = PodajLiczbeSubsys(a);
    if (ile != PodajLiczbeSubsys(b))
        return false;
    for (int i = 0; i < ile; ++i)
        if (!CzyTakieSameSubsys(*(*a)[i], *(*b)[i]))
            return false;
    return true;
}

void KopiujListeSubsys(TListaSubsys* cel, const TListaSubsys* zrodlo)
{
    if (!cel || !zrodlo)
        return;
    WyczyscListeSubsys(*cel);
    for (const auto& s : *zrodlo)
        cel->push_back(std::make_unique<TQORSubsys>(*s));
}

void WyczyscListeSubsys(TListaSubsys& lista)
{
    while (!lista.empty())
        lista.pop_back();
}

int WczytajSubsys(TDmQORWDWykazy* wykazy, TListaSubsys& lista, int towId)
{
    TKMQuery q;
    wykazy->Baza->PowiazQuery(q);
    q.SetSQL(u"select * from Subsys where TowId = :TowId order by TowId, KodSubsys"_s);
    q.ParamByName(u"TowId"_s).SetAsInteger(towId);
    q.Open();
    for (q.First(); !q.GetEof(); q.Next()) {
        const int i = DodajSubsys(lista, q.FieldByName(u"KodSubsys"_s).GetAsString());
        if (i < 0)
            continue;
        TQORSubsys& s = *lista[i];
        if (const TMField& f = q.FieldByName(u"DataDok"_s); !f.GetIsNull())
            s.DataDok = f.GetAsDateTime();
        if (const TMField& f = q.FieldByName(u"NrDok"_s); !f.GetIsNull())
            s.NrDok = f.GetAsString().trimmed();
        UstawZgrzewke(s, q.FieldByName(u"KodZgrzewki"_s).GetAsString(),
                      TxfTools::Round(q.FieldByName(u"IleWZgrzewce"_s).GetAsExtended(), 3));
        if (q.FieldByName(u"Domyslny"_s).GetAsInteger() != 0)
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
    q.ParamByName(u"Kod"_s).SetAsString(kod);
    q.Open();
    if (q.IsEmpty())
        return false;
    const TMField& towId = q.FieldByName(u"TowId"_s);
    wynik.TowId = towId.GetIsNull() ? -1 : towId.GetAsInteger();
    wynik.Aktywny = q.FieldByName(u"Aktywny"_s).GetAsInteger() != 0;
    wynik.Dane.KodSubsys = kod.trimmed();
    wynik.Dane.DataDok = q.FieldByName(u"DataDok"_s).GetAsDateTime();
    wynik.Dane.NrDok = q.FieldByName(u"NrDok"_s).GetAsString().trimmed();
    UstawZgrzewke(wynik.Dane, q.FieldByName(u"KodZgrzewki"_s).GetAsString(),
                  q.FieldByName(u"IleWZgrzewce"_s).GetAsExtended());
    return true;
}

void ZapiszSubsys(TDmQORWDWykazy* wykazy, const TListaSubsys& lista, int towId)
{
    const TQORBazaDanych& baza = *wykazy->Baza;
    TQORTransakcja transakcja(baza);
    TListaSubsys zapisane;
    WczytajSubsys(wykazy, zapisane, towId);

    int numerSklepu = 0;
    if (wykazy->PodajNumerSklepu(numerSklepu, false) && numerSklepu > 0) {
        const TQORSubsys* domyslny = PodajSubsys(&lista, PodajIndeksDomyslnegoSubsys(lista));
        const int zapisany = domyslny ? ZnajdzSubsys(zapisane, domyslny->KodSubsys) : -1;
        if (zapisany >= 0 && !zapisane[zapisany]->Domyslny) {
            const QVariantMap p{{u"TowId"_s, towId}, {u"Kod"_s, zapisane[zapisany]->KodSubsys}};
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

    for (const auto& z : zapisane) {
        const int i = ZnajdzSubsys(lista, z->KodSubsys);
        if (i < 0) {
            baza.ExecSQL(u"update Subsys set TowId = null, Domyslny = 0, Zmiana = getdate()\r\nwhere KodSubsys = :Kod"_s,
                         {{u"Kod"_s, z->KodSubsys}});
            continue;
        }
        if (CzyTakieSameSubsys(*lista[i], *z))
            continue;
        QVariantMap p{{u"Kod"_s, z->KodSubsys}, {u"Domyslny"_s, lista[i]->Domyslny ? 1 : 0}};
        sb::Zgrzewka(*lista[i], p);
        baza.ExecSQL(u"update Subsys set\r\n Domyslny = :Domyslny,\r\n KodZgrzewki = :KodZgrzewki,\r\n"
                     " IleWZgrzewce = :IleWZgrzewce,\r\n Zmiana = getdate()\r\nwhere KodSubsys = :Kod"_s,
                     p);
    }
    for (const auto& s : lista) {
        if (ZnajdzSubsys(zapisane, s->KodSubsys) >= 0)
            continue;
        QVariantMap p{{u"Kod"_s, s->KodSubsys}, {u"TowId"_s, towId}, {u"Domyslny"_s, s->Domyslny ? 1 : 0}};
        sb::Zgrzewka(*s, p);
        TTowarSubsys inny;
        if (!ZnajdzTowarPoKodzieSubsys(wykazy, s->KodSubsys, inny)) {
            baza.ExecSQL(u"insert into Subsys (KodSubsys, TowId, Domyslny, KodZgrzewki, IleWZgrzewce, Zmiana)\r\n"
                         "values (\r\n :Kod,\r\n :TowId,\r\n :Domyslny,\r\n :KodZgrzewki,\r\n :IleWZgrzewce,\r\n getdate())\r\n"_s,
                         p);
            continue;
        }
        if (inny.TowId >= 0 && inny.TowId != towId && inny.Aktywny)
            throw EQORWDError(2957, nullptr, QString::number(inny.TowId));
        // A code left by a deleted goods, or by none, passes to this goods without its documents.
        const bool zInnego = inny.TowId >= 0 && inny.TowId != towId;
        baza.ExecSQL(u"update Subsys set\r\n TowId = :TowId,\r\n Domyslny = :Domyslny,\r\n"_s +
                         (zInnego ? u" DataDok = null,\r\n NrDok = null,\r\n"_s : QString()) +
                         u" KodZgrzewki = :KodZgrzewki,\r\n IleWZgrzewce = :IleWZgrzewce,\r\n Zmiana = getdate()\r\n"
                         "where KodSubsys = :Kod"_s,
                     p);
    }
    transakcja.Zatwierdz();
}
