#include "app/engine/QorAktual.h"

#include "config/DmQORWDWykazy.h"
#include "contractors/DmQORKontrahent.h"
#include "contractors/DmQORListaKontrahentow.h"
#include "framework/DmQORElement.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MException.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MParam.h"
#include "platform/korvel/MSqlKursor.h"
#include "platform/korvel/MSqlOdczytZawczasu.h"
#include "platform/korvel/MSqlPolaczenie.h"
#include "platform/korvel/MacSetOfIntegers.h"
#include "platform/qordb/QORBazaDanych.h"
#include "platform/qordb/QORPorownanieNIP.h"

#include <QHash>
#include <QSet>
#include <algorithm>

using namespace Qt::StringLiterals;

TKMQuery& TQorAktual::Zapytanie()
{
    if (!FZapytanie)
        UtworzZapytanie();
    if (!FZapytanie)
        throw EMException(u"Brak połączenia z bazą danych."_s);
    FZapytanie->Close();
    return *FZapytanie;
}

TDmQORWDWykazy& TQorAktual::Wykazy() const
{
    if (!FWykazy)
        throw EMException(u"Brak połączenia z bazą danych."_s);
    return *FWykazy;
}

TQORBazaDanych& TQorAktual::Baza() const
{
    if (!FBazaDanych)
        throw EMException(u"Brak połączenia z bazą danych."_s);
    return *FBazaDanych;
}

qsizetype TQorAktual::IleCyfr(QStringView tekst)
{
    return std::count_if(tekst.cbegin(), tekst.cend(),
                         [](QChar c) { return (c.isDigit() && c.unicode() < 128) || c == u'O'; });
}

void TQorAktual::ZostawCyfry(QString& tekst)
{
    const auto inny = [](QChar c) { return !(c.isDigit() && c.unicode() < 128) && c != u'O'; };
    // A text of digits alone stays as it is, shared with the field it came from, however long it is.
    if (std::any_of(tekst.cbegin(), tekst.cend(), inny))
        tekst.removeIf(inny);
}

bool TQorAktual::CzyJestBuforNIP() const
{
    return FJestBuforNIP;
}

int TQorAktual::ZaladujListeKontrahentow(int filtrRodzaju, bool tylkoLiczba)
{
    auto lista = TDmQORWDBase::Utworz<TDmQORListaKontrahentow>(nullptr, false, &Wykazy());
    // 0 active contractors only (the goods import), 1 deleted ones only, 2 every contractor.
    lista->FiltrAktywnosci = filtrRodzaju;
    FFiltrAktywnosciKontrahentow = filtrRodzaju;
    int ile = 0;
    if (tylkoLiczba) {
        lista->TylkoLiczba = true;
        ile = lista->PoliczWiersze();
        lista->TylkoLiczba = false;
    } else {
        lista->Wczytaj();
        ile = lista->PodajIlosc();
    }
    FListaKontrahentow = std::move(lista);
    return ile;
}

void TQorAktual::ZbudujBuforNIP()
{
    PrzygotujBuforNIP();
}

void TQorAktual::PrzygotujBuforNIP()
{
    FJestBuforNIP = true;
    FBuforNIP.clear();
    FNIPyPrzeczytane.clear();
    FNIPyWDrodze = false;
    FAdresyBezNIP.clear();
    FAdresyPrzeczytane = false;
}

quint64 TQorAktual::TransakcjaOdczytow() const
{
    return FBazaDanych ? FBazaDanych->GetPolaczenie().PodajZnakZapisow().Transakcja : 0;
}

void TQorAktual::OdswiezBuforyKontrahentow()
{
    // What was read in an earlier transaction may be stale: another program may have added a contractor since,
    // and the lock under which it was read is gone. What the transaction's own records added stays with it.
    const quint64 transakcja = TransakcjaOdczytow();
    if (transakcja == FTransakcjaKontrahentow)
        return;
    FTransakcjaKontrahentow = transakcja;
    FBuforNIP.clear();
    FNIPyPrzeczytane.clear();
    FNIPyWDrodze = false;
    FAdresyBezNIP.clear();
    FAdresyPrzeczytane = false;
}

namespace QorAktual_Pomocnicze_detail
{

// The look-ups read what the run's contractor list would hold, with the list's status condition: a
// contractor the list leaves out is found by no NIP and no address.
QString WarunekAktywnosci(int filtr)
{
    switch (filtr) {
    case 0:
        return u" and Aktywny <> 0"_s;
    case 1:
        return u" and Aktywny = 0"_s;
    default:
        return {};
    }
}

} // namespace QorAktual_Pomocnicze_detail

QString TQorAktual::WarunekAktywnosciKontrahentow() const
{
    return QorAktual_Pomocnicze_detail::WarunekAktywnosci(FFiltrAktywnosciKontrahentow);
}

void TQorAktual::CzytajKontrahentowPoNIP(const QStringList& nipy, bool pozniej)
{
    OdswiezBuforyKontrahentow();
    // The NIPs asked ahead and not answered yet come first: they may be among these.
    if (FNIPyWDrodze && !pozniej)
        Baza().GetPolaczenie().WyslijOdczyty();
    // The look-ups' texts for each status condition, made once: a record asks its NIPs one by one.
    static const auto teksty = [](const QString& warunek) {
        return std::pair{u"select KontrId, NIP from Kontrahent where SetNumberOnly(NIP) = :Cyfry"_s + warunek,
                         u"select KontrId, NIP from Kontrahent where SetNumberOnly(NIP) in (:Lista)"_s + warunek};
    };
    using QorAktual_Pomocnicze_detail::WarunekAktywnosci;
    static const std::pair<QString, QString> wgFiltru[] = {teksty(WarunekAktywnosci(0)), teksty(WarunekAktywnosci(1)),
                                                            teksty(WarunekAktywnosci(2))};
    const auto& tekst = wgFiltru[FFiltrAktywnosciKontrahentow == 0 || FFiltrAktywnosciKontrahentow == 1
                                     ? FFiltrAktywnosciKontrahentow
                                     : 2];
    TMSqlPolaczenie& polaczenie = Baza().GetPolaczenie();
    const int limit = LimitNIP();
    // The rows of the NIPs `szukany` tells.
    const auto czytaj = [this](TMSqlKursor& kursor, const auto& szukany) {
        for (QVariantList wiersz; kursor.Nastepny(wiersz);) {
            const QString nip = wiersz.value(1).toString();
            QString klucz = nip;
            ZostawCyfry(klucz);
            if (szukany(klucz))
                DodajDoBuforaNIP(nip, int(wiersz.value(0).toLongLong()));
        }
    };
    // The index keeps the NIPs' digits alone; the capital O that ZostawCyfry keeps too is told apart here.
    // One NIP, as a record asks it, binds one value, and no sets are made for it.
    if (nipy.size() == 1) {
        QString jeden = nipy.first();
        ZostawCyfry(jeden);
        if (jeden.isEmpty() || TQORBazaDanych::CzyPozaLimitem(jeden, limit) ||
            FNIPyPrzeczytane.contains(jeden))
            return;
        QString klucz = jeden;
        if (klucz.contains(u'O'))
            klucz.remove(u'O');
        czytaj(*polaczenie.Otworz(tekst.first, TMSqlParametryWgKolejnosci{{u"Cyfry"_s, klucz}}),
               [&](const QString& nip) { return nip == jeden; });
        FNIPyPrzeczytane.insert(jeden);
        return;
    }
    QSet<QString> szukane;
    QVariantList cyfry;
    // The digits bound for NIPs with a capital O. A NIP without one is its own digits, bound once as
    // `szukane` tells, unless a NIP with an O bound them before it.
    QSet<QString> cyfryZO;
    // A batch names some thousand NIPs: the set is sized once, not grown and rehashed on the way.
    szukane.reserve(nipy.size());
    cyfry.reserve(nipy.size());
    for (QString nip : nipy) {
        ZostawCyfry(nip);
        if (nip.isEmpty() || TQORBazaDanych::CzyPozaLimitem(nip, limit) || FNIPyPrzeczytane.contains(nip) ||
            szukane.contains(nip))
            continue;
        szukane.insert(nip);
        if (!nip.contains(u'O')) {
            if (cyfryZO.isEmpty() || !cyfryZO.contains(nip))
                cyfry.append(nip);
            continue;
        }
        QString klucz = nip;
        klucz.remove(u'O');
        // Bound already for the NIP of these digits alone, when this batch looks it up.
        if (szukane.contains(klucz) || cyfryZO.contains(klucz))
            continue;
        cyfryZO.insert(klucz);
        cyfry.append(klucz);
    }
    if (szukane.isEmpty())
        return;
    if (pozniej) {
        // The rows come with the exchange the batch's next answers need; the look-ups send them first if
        // they come before.
        FNIPyWDrodze = true;
        TMSqlOdczytZawczasu::CzytajListePozniej(
            polaczenie, tekst.second, cyfry,
            [czytaj, szukane](TMSqlKursor& kursor) {
                czytaj(kursor, [&](const QString& nip) { return szukane.contains(nip); });
            },
            [this, szukane] {
                FNIPyPrzeczytane.unite(szukane);
                FNIPyWDrodze = false;
            });
        return;
    }
    const auto wsrodSzukanych = [&](const QString& nip) { return szukane.contains(nip); };
    if (cyfry.size() == 1)
        czytaj(*polaczenie.Otworz(tekst.first, TMSqlParametryWgKolejnosci{{u"Cyfry"_s, cyfry.first()}}),
               wsrodSzukanych);
    else
        TMSqlOdczytZawczasu::CzytajListe(polaczenie, tekst.second, cyfry,
                                         [&](TMSqlKursor& kursor) { czytaj(kursor, wsrodSzukanych); });
    FNIPyPrzeczytane.unite(szukane);
}

void TQorAktual::DodajDoBuforaNIP(const QString& nip, int kontrId)
{
    QString cyfry = nip;
    ZostawCyfry(cyfry);
    if (cyfry.isEmpty())
        return;
    QList<TKontrahentNIP>& kontrahenci = FBuforNIP[cyfry];
    for (const TKontrahentNIP& k : std::as_const(kontrahenci))
        if (k.Id == kontrId)
            return;
    kontrahenci.append({TQORPorownanieNIP::Litery(nip), kontrId});
}

void TQorAktual::DodajAdresBezNIP(const QString& adres)
{
    const QString klucz = adres.toCaseFolded();
    const auto it = FAdresyBezNIP.find(klucz);
    if (it == FAdresyBezNIP.end())
        FAdresyBezNIP.insert(klucz, adres);
    else if (adres < it.value())
        it.value() = adres;
}

int TQorAktual::LimitNIP() const
{
    // A NIP's digits are never more than the characters its column keeps.
    return Baza().PodajLimitKolumny(u"Kontrahent"_s, u"NIP"_s);
}

int TQorAktual::ZnajdzKontrahentaPoNIP(const QString& nip)
{
    QString cyfry = nip;
    ZostawCyfry(cyfry);
    // A NIP without a digit is nobody's; a field's text may be megabytes long, so its digits are not copied
    // again to find that out.
    if (!TQORPorownanieNIP::CzyMaCyfre(cyfry) || TQORBazaDanych::CzyPozaLimitem(cyfry, LimitNIP()))
        return -1;
    // A NIP the batch did not name ahead is read now, in the transaction that decides on it; one read in
    // this transaction is known without building the look-up's lists.
    OdswiezBuforyKontrahentow();
    if (FNIPyWDrodze)
        Baza().GetPolaczenie().WyslijOdczyty();
    if (!FNIPyPrzeczytane.contains(cyfry))
        CzytajKontrahentowPoNIP({cyfry});
    const auto it = FBuforNIP.constFind(cyfry);
    if (it == FBuforNIP.cend())
        return -1;
    // Of the contractors whose NIP the letters do not tell apart, the first in text order of the ids.
    const QString litery = TQORPorownanieNIP::Litery(nip);
    int id = -1;
    for (const TKontrahentNIP& k : *it)
        if (TQORPorownanieNIP::CzyZgodneLitery(litery, k.Litery) &&
            (id < 0 || QString::number(k.Id) < QString::number(id)))
            id = k.Id;
    return id;
}

bool TQorAktual::CzyJestAdresBezNIP(const QString& adres)
{
    OdswiezBuforyKontrahentow();
    if (!FAdresyPrzeczytane) {
        // Every contractor without a NIP, whoever may see his data: an address is compared with each.
        TKMQuery& q = Zapytanie();
        q.SetSQL(u"select Ulica, Kod, Miasto, Poczta, NrDomu, NrLokalu from Kontrahent "
                 u"where (NIP is null or NIP = '')"_s +
                 WarunekAktywnosciKontrahentow());
        q.Open();
        for (; !q.GetEof(); q.Next())
            DodajAdresBezNIP(TDmQORKontrahent::ZlozAdres(
                q.FieldByName(u"Ulica"_s).GetAsString(), q.FieldByName(u"Kod"_s).GetAsString(),
                q.FieldByName(u"Miasto"_s).GetAsString(), q.FieldByName(u"Poczta"_s).GetAsString(),
                q.FieldByName(u"NrDomu"_s).GetAsString(), q.FieldByName(u"NrLokalu"_s).GetAsString()));
        q.Close();
        FAdresyPrzeczytane = true;
    }
    // The list is read in text order up to the address itself: a spelling
    // that sorts after it is not reached.
    const auto it = FAdresyBezNIP.constFind(adres.toCaseFolded());
    return it != FAdresyBezNIP.cend() && it.value() <= adres;
}

namespace QorAktual_Pomocnicze_detail
{

// Of a name several goods items hold, the lowest id first, on either engine and in a batch's read as well.
const QString TowarPoNazwie = u"select TowId, Nazwa from Towar where Nazwa = :Nazwa order by TowId"_s;

// A run's buffer keeps an answer until a write names this name or a goods item found.
void UstawKluczTowaruPoNazwie(TMSqlPolaczenie& polaczenie)
{
    polaczenie.UstawKluczOdczytu(TowarPoNazwie, u"Nazwa"_s, u"TowId"_s, {u"Towar"_s});
}

} // namespace QorAktual_Pomocnicze_detail

int TQorAktual::ZnajdzTowarPoNazwie(const QString& nazwa)
{
    using namespace QorAktual_Pomocnicze_detail;
    // An equality on a bound value finds a name with apostrophes or
    // wildcards as it is; the engine's own comparison may ignore letter case,
    // so the exact one decides among the rows.
    // Goods keep their names trimmed: blanks around the file's name are no part of it.
    const QString szukana = nazwa.trimmed();
    TMSqlPolaczenie& polaczenie = Baza().GetPolaczenie();
    UstawKluczTowaruPoNazwie(polaczenie);
    const auto kursor = polaczenie.Otworz(TowarPoNazwie, TMSqlParametryWgKolejnosci{{u"Nazwa"_s, szukana}});
    QVariantList w;
    while (kursor->Nastepny(w))
        if (w.value(1).toString() == szukana)
            return int(w.value(0).toLongLong());
    return -1;
}

void TQorAktual::CzytajNazwyZawczasu(const QStringList& nazwy)
{
    using namespace QorAktual_Pomocnicze_detail;
    // Every row of each name, as the look-up gives them: its exact comparison picks among them.
    static const TMSqlOdczytZawczasu odczyt{
        TowarPoNazwie,
        u"Nazwa"_s,
        {},
        u"select TowId, Nazwa, Nazwa as Wartosc from Towar where Nazwa in (:Lista) order by TowId"_s};
    QVariantList wartosci;
    QSet<QString> znane;
    for (const QString& nazwa : nazwy) {
        const QString szukana = nazwa.trimmed();
        if (!szukana.isEmpty() && !znane.contains(szukana)) {
            znane.insert(szukana);
            wartosci.append(szukana);
        }
    }
    if (wartosci.isEmpty())
        return;
    TMSqlPolaczenie& polaczenie = Baza().GetPolaczenie();
    UstawKluczTowaruPoNazwie(polaczenie);
    odczyt.Przeczytaj(polaczenie, wartosci);
}

void TQorAktual::ZachowajNazweDodanego(const QString& nazwa, int towId)
{
    using namespace QorAktual_Pomocnicze_detail;
    const QString szukana = nazwa.trimmed();
    Baza().GetPolaczenie().ZachowajOdczytZnany(TowarPoNazwie, TMSqlParametryWgKolejnosci{{u"Nazwa"_s, szukana}},
                                               {{qlonglong(towId), szukana}});
}

bool TQorAktual::CzyNazwyDodanychWolne(const QStringList& nazwy)
{
    TMSqlPolaczenie& polaczenie = Baza().GetPolaczenie();
    if (nazwy.isEmpty() || polaczenie.CzyTransakcjaWidziTylkoSwoje())
        return true;
    QStringList lista;
    QVariantMap parametry;
    for (const QString& nazwa : nazwy) {
        const QString p = u"N"_s + QString::number(lista.size());
        lista << u':' + p;
        parametry.insert(p, nazwa.trimmed());
    }
    // Each name by a probe of the names' index: a list of a batch's names given to an "in" would have the
    // planner read the whole goods table, at every batch.
    const auto kursor = polaczenie.Otworz(u"select N from (values ("_s + lista.join(u"), ("_s) +
                                              u")) as V(N) where (select count(*) from Towar where Nazwa = V.N) > 1"_s,
                                          parametry);
    QVariantList w;
    return !kursor->Nastepny(w);
}

int TQorAktual::ZnajdzKontoPoKodzieKarty(const QString& kod)
{
    TKMQuery& q = Zapytanie();
    q.SetSQL(u"select KontoId from KartaLoj where KodKarty = :Kod order by KontoId"_s);
    q.ParamByName(u"Kod"_s).SetAsString(kod);
    q.Open();
    const int wynik = q.GetEof() ? -1 : q.FieldByName(u"KontoId"_s).GetAsInteger();
    q.Close();
    return wynik;
}

namespace QorAktual_Pomocnicze_detail
{

bool CzyZPliku(const std::vector<int>& mapa, int slot)
{
    return slot >= 0 && size_t(slot) < mapa.size() && mapa[size_t(slot)] == 1;
}

} // namespace QorAktual_Pomocnicze_detail

using namespace QorAktual_Pomocnicze_detail;

QString TQorAktual::PobierzPoleTekstoweZeZmiana(QStringView& linia, const QString& biezaca, int slot,
                                                bool nowy, int& zmiana)
{
    if (!nowy && !CzyZPliku(FMapaPol, slot)) {
        PominPole(linia);
        return {};
    }
    const QString wartosc = PobierzPoleTekstowe(linia);
    if (!nowy && zmiana == 0 && wartosc != biezaca)
        ++zmiana;
    return wartosc;
}

int TQorAktual::PobierzPoleCalkowiteZeZmiana(QStringView& linia, int biezaca, int slot, bool nowy,
                                             int& zmiana, int domyslna)
{
    if (!nowy && !CzyZPliku(FMapaPol, slot)) {
        PominPole(linia);
        return 0;
    }
    // A field that is no number keeps the current value; its fault is noted.
    const int wartosc = PobierzPoleCalkowite(linia, domyslna).value_or(biezaca);
    if (!nowy && zmiana == 0 && wartosc != biezaca)
        zmiana = 1;
    return wartosc;
}

Currency TQorAktual::PobierzPoleLiczboweZeZmiana(QStringView& linia, int slot, int& zmiana, bool nowy,
                                                 Currency biezaca)
{
    if (!nowy && !CzyZPliku(FMapaPol, slot)) {
        PominPole(linia);
        return {};
    }
    const Currency wartosc = PobierzPoleLiczbowe(linia).value_or(biezaca);
    if (!nowy && zmiana == 0 && wartosc != biezaca)
        zmiana = 1;
    return wartosc;
}

bool TQorAktual::CzyMoznaZmienicPole(TDmQORElement& element, int pole, const TMacSetOfIntegers& zablokowane)
{
    if (element.CzyNowy())
        return true;
    int numer = 0;
    if (!Wykazy().PodajNumerSklepu(numer, false))
        return true;
    return !zablokowane.Contains(pole);
}

QString TQorAktual::UstawAdresKontrahenta(TDmQORKontrahent& k)
{
    k.UstawUlica(FPola[3]);
    k.UstawKod(FPola[4]);
    k.UstawPoczta(FPola[5]);
    k.UstawMiasto(FPola[6]);
    k.UstawWojewodztwo(FPola[7]);
    k.UstawPowiat(FPola[8]);
    k.UstawGmina(FPola[9]);
    k.UstawNrDomu(FPola[10]);
    k.UstawNrLokalu(FPola[11]);
    return k.PodajAdres();
}

bool TQorAktual::UstawOsobyUprawnione(TDmQORKontrahent& k, const QString& pole)
{
    static constexpr int MaksOsob = 2000;
    const QString blad = u"Błąd w polu osób uprawnionych do odbioru faktury"_s;
    if (!pole.startsWith(u'(')) {
        ZapiszPominietegoKontrahenta(blad, false);
        return false;
    }
    QStringList osoby;
    QString reszta = pole.mid(1);
    while (!reszta.isEmpty() && osoby.size() < MaksOsob) {
        qsizetype koniec = reszta.indexOf(u'|');
        if (koniec < 0)
            koniec = reszta.indexOf(u')');
        if (koniec < 0) {
            // No closing parenthesis: the field is cut.
            ZapiszPominietegoKontrahenta(blad, false);
            return false;
        }
        osoby << PrzytnijDoKolumny(reszta.left(koniec).trimmed(), u"Osoba"_s, u"Nazwisko"_s,
                                   RekordKontrahenta, 45);
        reszta.remove(0, koniec + 1);
    }
    QStringList przed;
    for (int i = 0; i < k.PodajLiczbeOsobKontaktowych(); ++i)
        przed << k.PodajOsobeKontaktowa(i);
    for (int i = k.PodajLiczbeOsobKontaktowych() - 1; i >= 0; --i)
        k.UsunOsobeKontaktowa(i);
    for (const QString& osoba : osoby)
        if (!osoba.isEmpty())
            k.DodajOsobeKontaktowa(osoba);
    QStringList po;
    for (int i = 0; i < k.PodajLiczbeOsobKontaktowych(); ++i)
        po << k.PodajOsobeKontaktowa(i);
    return po != przed;
}
