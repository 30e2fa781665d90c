#include "dialogs/EmailPodpisy.h"

#include "config/DmQORWDWykazy.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MException.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MLgTools.h"
#include "platform/korvel/MParam.h"
#include "platform/qordb/QORBazaDanych.h"
#include "platform/qordb/QORTransakcja.h"

#include <QStringList>
#include <algorithm>
#include <utility>

using namespace Qt::StringLiterals;

namespace
{
constexpr int DlugoscKawalka = 250;

QString TekstPodpisow(const char* id, const char* domyslny)
{
    return TMLgTools::GetString(u"QorWyDok_FQorEmPo_001"_s, QString::fromLatin1(id),
                                QString::fromUtf8(domyslny));
}

QString PrefiksTytulu()
{
    return TekstPodpisow("TEmailPoZapiszstr", "Tytul_");
}

QString PrefiksTresci()
{
    return TekstPodpisow("TEmailPoZapiszstr_00001", "Tresc_");
}

int Liczba(const QString& tekst)
{
    bool ok = false;
    const int n = tekst.toInt(&ok);
    if (!ok)
        throw EMException(u"Niepoprawny numer podpisu w konfiguracji: "_s + tekst);
    return n;
}

TEmailPodpisy::TWyborPodpisu& Wybor()
{
    static TEmailPodpisy::TWyborPodpisu wybor;
    return wybor;
}

void Wstaw(const TQORBazaDanych& baza, const QString& grupa, const QString& nazwa, const QString& wartosc)
{
    baza.ExecSQL(u"insert into Konfig (ParGrupa, ParNazwa, ParWartosc) values (:G, :N, :W)"_s,
                 {{u"G"_s, grupa}, {u"N"_s, nazwa}, {u"W"_s, wartosc}});
}

// The id in the name of a signature's title row, where the title prefix stands at `p`.
int IdTytulu(QString nazwa, qsizetype p, const QString& tytul)
{
    nazwa.remove(p, tytul.size());
    nazwa.remove(nazwa.indexOf(u'_'), 1);
    return Liczba(nazwa);
}

// The id and the chunk number in the name of a signature's text row, where the text prefix stands at `p`.
std::pair<int, int> IdTresci(QString nazwa, qsizetype p, const QString& tresc)
{
    nazwa.remove(p, tresc.size());
    const qsizetype podkreslenie = nazwa.indexOf(u'_');
    return {Liczba(nazwa.left(podkreslenie)), Liczba(nazwa.mid(podkreslenie + 1))};
}

// The highest id of the signatures the group stores now, by their title and their text rows; 0 when it
// stores none.
int NajwyzszyZapisany(const TQORBazaDanych& baza, const QString& grupa)
{
    const QString tytul = PrefiksTytulu();
    const QString tresc = PrefiksTresci();
    TKMQuery q;
    baza.PowiazQuery(q);
    q.SetSQL(u"select ParNazwa from Konfig where ParGrupa = :G"_s);
    q.ParamByName(u"G"_s).SetAsString(grupa);
    q.Open();
    int najwyzszy = 0;
    for (q.First(); !q.GetEof(); q.Next()) {
        const QString nazwa = q.FieldByName(u"ParNazwa"_s).GetAsString();
        if (const qsizetype p = nazwa.indexOf(tytul); p >= 0)
            najwyzszy = std::max(najwyzszy, IdTytulu(nazwa, p, tytul));
        else if (const qsizetype t = nazwa.indexOf(tresc); t >= 0)
            najwyzszy = std::max(najwyzszy, IdTresci(nazwa, t, tresc).first);
    }
    return najwyzszy;
}

// The text of signature `n` in chunks of the stored length.
void WstawTresc(const TQORBazaDanych& baza, const QString& grupa, int n, const QString& tresc)
{
    for (int k = 1;; ++k) {
        const QString kawalek = tresc.mid(DlugoscKawalka * (k - 1), DlugoscKawalka);
        if (kawalek.isEmpty())
            break;
        Wstaw(baza, grupa, PrefiksTresci() + QString::number(n) + u'_' + QString::number(k), kawalek);
    }
}

void Usun(const TQORBazaDanych& baza, const QString& grupa, const QString& nazwa)
{
    baza.ExecSQL(u"delete from Konfig where ParGrupa = :G and ParNazwa = :N"_s,
                 {{u"G"_s, grupa}, {u"N"_s, nazwa}});
}
} // namespace

TEmailPodpisy::TEmailPodpisy(TDmQORWDWykazy* wykazy) : FWykazy(wykazy) {}

QString TEmailPodpisy::PodajGrupeKonfiguracji(TDmQORWDWykazy* wykazy, bool globalne)
{
    return globalne ? u"EmailPodpis"_s
                    : u"EmailPodpis_UsId_"_s + QString::number(wykazy->PodajBazeDanych()->GetUzId());
}

void TEmailPodpisy::Zaladuj(bool globalne)
{
    TKMQuery q;
    FWykazy->PodajBazeDanych()->PowiazQuery(q);
    q.SetSQL(u"select ParNazwa, ParWartosc from Konfig where ParGrupa = :G order by ParNazwa"_s);
    q.ParamByName(u"G"_s).SetAsString(PodajGrupeKonfiguracji(FWykazy, globalne));
    q.Open();
    const QString tytul = TekstPodpisow("mailPoZaladujPifnazwaPos", "Tytul_");
    const QString tresc = TekstPodpisow("mailPoZaladujPifnazwaPos_00001", "Tresc_");
    for (q.First(); !q.GetEof(); q.Next()) {
        const QString nazwa = q.FieldByName(u"ParNazwa"_s).GetAsString();
        const QString wartosc = q.FieldByName(u"ParWartosc"_s).GetAsString();
        if (const qsizetype p = nazwa.indexOf(tytul); p >= 0) {
            // Id -1 names no signature: such a row is passed over rather than written through nothing.
            if (TEmailPodpis* podpis = ZnajdzLubDodaj(IdTytulu(nazwa, p, tytul)))
                podpis->Tytul = wartosc;
        } else if (const qsizetype t = nazwa.indexOf(tresc); t >= 0) {
            const auto [id, kawalek] = IdTresci(nazwa, t, tresc);
            if (TEmailPodpis* p = ZnajdzLubDodaj(id))
                p->Kawalki[kawalek] = wartosc;
        }
    }
    // Chunks join by their number, not by the order of their names ("_10" sorts before "_2").
    for (auto& [id, p] : FPodpisy) {
        for (const auto& [k, tekst] : p.Kawalki)
            p.Tresc += tekst;
        p.Kawalki.clear();
    }
}

QStringList TEmailPodpisy::PodajTytuly() const
{
    QStringList t;
    for (const auto& [id, p] : FPodpisy)
        t << p.Tytul;
    return t;
}

const TEmailPodpis* TEmailPodpisy::PodajPodpis(int pozycja) const
{
    if (pozycja < 0 || pozycja >= PodajLiczbe())
        return nullptr;
    return &std::next(FPodpisy.begin(), pozycja)->second;
}

int TEmailPodpisy::Pozycja(int id) const
{
    const auto it = FPodpisy.find(id);
    return it == FPodpisy.end() ? -1 : int(std::distance(FPodpisy.begin(), it));
}

TEmailPodpis* TEmailPodpisy::ZnajdzLubDodaj(int id, int* pozycja)
{
    if (id == -1)
        return nullptr;
    auto [it, nowy] = FPodpisy.try_emplace(id);
    if (nowy)
        it->second.Id = id;
    if (pozycja)
        *pozycja = int(std::distance(FPodpisy.begin(), it));
    return &it->second;
}

void TEmailPodpisy::Zapisz(const TEmailPodpis& podpis, bool globalne)
{
    const TQORBazaDanych& baza = *FWykazy->PodajBazeDanych();
    const QString grupa = PodajGrupeKonfiguracji(FWykazy, globalne);
    TQORTransakcja transakcja(baza);
    Wstaw(baza, grupa, PrefiksTytulu() + QString::number(podpis.Id) + u'_', podpis.Tytul);
    WstawTresc(baza, grupa, podpis.Id, podpis.Tresc);
    transakcja.Zatwierdz();
}

void TEmailPodpisy::UsunZBazy(int id, bool domyslny, bool globalne)
{
    const TQORBazaDanych& baza = *FWykazy->PodajBazeDanych();
    const QString grupa = PodajGrupeKonfiguracji(FWykazy, globalne);
    TQORTransakcja transakcja(baza);
    if (domyslny)
        ::Usun(baza, PodajGrupeKonfiguracji(FWykazy, false), u"Domyslny"_s);
    const QString n = QString::number(id);
    ::Usun(baza, grupa, TekstPodpisow("TEmailPoUsunZBazstr", "Tytul_") + n + u'_');
    // The name's beginning compared as characters: an underscore is no pattern here.
    const QString poczatek = TekstPodpisow("TEmailPoUsunZBazstr_00001", "Tresc_") + n + u'_';
    QStringList nazwy;
    {
        TKMQuery q;
        baza.PowiazQuery(q);
        q.SetSQL(u"select ParNazwa from Konfig where ParGrupa = :G"_s);
        q.ParamByName(u"G"_s).SetAsString(grupa);
        q.Open();
        for (q.First(); !q.GetEof(); q.Next())
            if (const QString nazwa = q.FieldByName(u"ParNazwa"_s).GetAsString(); nazwa.startsWith(poczatek))
                nazwy << nazwa;
    }
    for (const QString& nazwa : nazwy)
        ::Usun(baza, grupa, nazwa);
    transakcja.Zatwierdz();
}

void TEmailPodpisy::Dodaj(const QString& tytul, const QString& tresc, bool globalne)
{
    const TQORBazaDanych& baza = *FWykazy->PodajBazeDanych();
    const QString grupa = PodajGrupeKonfiguracji(FWykazy, globalne);
    TQORTransakcja transakcja(baza);
    // The highest id of the set plus one. Another program may have stored higher ones since the set was
    // loaded, or store one at once: its signature keeps its id, and this one takes the next.
    const int wSecie = FPodpisy.empty() ? 0 : FPodpisy.rbegin()->first;
    const int id = baza.WstawPodNastepnymNumerem(
        u"insert into Konfig (ParGrupa, ParNazwa, ParWartosc) values (:G, :N, :W)"_s,
        {{u"G"_s, grupa}, {u"W"_s, tytul}}, [&](QVariantMap& wartosci) {
            const int n = std::max(wSecie, NajwyzszyZapisany(baza, grupa)) + 1;
            wartosci.insert(u"N"_s, PrefiksTytulu() + QString::number(n) + u'_');
            return n;
        });
    WstawTresc(baza, grupa, id, tresc);
    transakcja.Zatwierdz();
    TEmailPodpis& p = *ZnajdzLubDodaj(id);
    p.Tytul = tytul;
    p.Tresc = tresc;
}

void TEmailPodpisy::Zmien(int pozycja, const QString& tytul, bool globalne, const QString& tresc)
{
    if (pozycja < 0 || pozycja >= PodajLiczbe())
        return;
    TEmailPodpis& p = std::next(FPodpisy.begin(), pozycja)->second;
    TEmailPodpis zmieniony = p;
    zmieniony.Tytul = tytul;
    zmieniony.Tresc = tresc;
    // One transaction: a store that fails leaves the signature as it was stored.
    TQORTransakcja transakcja(*FWykazy->PodajBazeDanych());
    UsunZBazy(p.Id, false, globalne);
    Zapisz(zmieniony, globalne);
    transakcja.Zatwierdz();
    p = zmieniony;
}

void TEmailPodpisy::Usun(int pozycja, bool globalne)
{
    if (pozycja < 0 || pozycja >= PodajLiczbe())
        return;
    const auto it = std::next(FPodpisy.begin(), pozycja);
    const int id = it->first;
    const bool domyslny = it->second.Domyslny;
    UsunZBazy(id, domyslny, globalne);
    FPodpisy.erase(id);
}

void TEmailPodpisy::ZapiszDomyslny(const TEmailPodpis& podpis, bool globalne)
{
    const TQORBazaDanych& baza = *FWykazy->PodajBazeDanych();
    const QString wlasna = PodajGrupeKonfiguracji(FWykazy, false);
    TQORTransakcja transakcja(baza);
    ::Usun(baza, wlasna, u"KonfigGlobal"_s);
    if (globalne)
        Wstaw(baza, wlasna, u"KonfigGlobal"_s, u"1"_s);
    ::Usun(baza, wlasna, u"Domyslny"_s);
    if (podpis.Domyslny)
        Wstaw(baza, wlasna, u"Domyslny"_s, QString::number(podpis.Id));
    transakcja.Zatwierdz();
}

void TEmailPodpisy::UstawDomyslny(int pozycja, bool domyslny, bool globalne)
{
    if (pozycja < 0 || pozycja >= PodajLiczbe())
        return;
    for (auto& [id, p] : FPodpisy)
        p.Domyslny = false;
    TEmailPodpis& p = std::next(FPodpisy.begin(), pozycja)->second;
    p.Domyslny = domyslny;
    ZapiszDomyslny(p, globalne);
}

QString TEmailPodpisy::WartoscWlasna(const QString& nazwa, bool* jest) const
{
    TKMQuery q;
    FWykazy->PodajBazeDanych()->PowiazQuery(q);
    q.SetSQL(u"select ParWartosc from Konfig where ParGrupa = :G and ParNazwa = :N"_s);
    q.ParamByName(u"G"_s).SetAsString(PodajGrupeKonfiguracji(FWykazy, false));
    q.ParamByName(u"N"_s).SetAsString(nazwa);
    q.Open();
    if (jest)
        *jest = !q.IsEmpty();
    return q.IsEmpty() ? QString() : q.FieldByName(u"ParWartosc"_s).GetAsString();
}

bool TEmailPodpisy::CzyKonfiguracjaGlobalna(TDmQORWDWykazy* wykazy)
{
    bool jest = false;
    TEmailPodpisy(wykazy).WartoscWlasna(u"KonfigGlobal"_s, &jest);
    return jest;
}

int TEmailPodpisy::PodajIdDomyslnego(bool& globalne) const
{
    globalne = CzyKonfiguracjaGlobalna(FWykazy);
    bool jest = false;
    const QString wartosc = WartoscWlasna(u"Domyslny"_s, &jest);
    bool ok = false;
    const int id = wartosc.trimmed().toInt(&ok);
    return jest && ok ? id : -1;
}

bool TEmailPodpisy::CzyWyborPrzedEksportem() const
{
    return WartoscWlasna(u"WyborPodp"_s, nullptr).trimmed() == u"1"_s;
}

void TEmailPodpisy::ZapiszWyborPrzedEksportem(bool wybor)
{
    const TQORBazaDanych& baza = *FWykazy->PodajBazeDanych();
    const QString wlasna = PodajGrupeKonfiguracji(FWykazy, false);
    TQORTransakcja transakcja(baza);
    ::Usun(baza, wlasna, u"WyborPodp"_s);
    if (wybor)
        Wstaw(baza, wlasna, u"WyborPodp"_s, u"1"_s);
    transakcja.Zatwierdz();
}

bool TEmailPodpisy::PodajDomyslny(int& pozycja, QString& tytul, QString& tresc)
{
    bool globalne = false;
    const int id = PodajIdDomyslnego(globalne);
    if (id == -1 || (ZnanyZestaw && ZestawGlobalny != globalne))
        return false;
    const int p = Pozycja(id);
    if (p < 0)
        return false;
    TEmailPodpis& podpis = FPodpisy.at(id);
    podpis.Domyslny = true;
    pozycja = p;
    tytul = podpis.Tytul;
    tresc = podpis.Tresc;
    return true;
}

QString TEmailPodpisy::PodajTekstPodpisu(TDmQORWDWykazy* wykazy)
{
    try {
        const bool globalne = CzyKonfiguracjaGlobalna(wykazy);
        TEmailPodpisy podpisy(wykazy);
        podpisy.Zaladuj(globalne);
        if (podpisy.PodajLiczbe() == 0)
            return {};
        if (podpisy.CzyWyborPrzedEksportem()) {
            if (!Wybor())
                return {};
            bool wybrany = globalne;
            const int pozycja = Wybor()(wykazy, wybrany);
            if (pozycja < 0)
                return {};
            if (wybrany != globalne) {
                podpisy.Wyczysc();
                podpisy.Zaladuj(wybrany);
            }
            const TEmailPodpis* p = podpisy.PodajPodpis(pozycja);
            return p ? p->Tresc : QString();
        }
        bool zestaw = false;
        const int id = podpisy.PodajIdDomyslnego(zestaw);
        const int pozycja = podpisy.Pozycja(id);
        return pozycja >= 0 ? podpisy.PodajPodpis(pozycja)->Tresc : QString();
    } catch (const std::exception&) {
        // A message goes without a signature rather than not at all.
        return {};
    }
}

void TEmailPodpisy::UstawWyborPodpisu(TWyborPodpisu wybor)
{
    Wybor() = std::move(wybor);
}
