#include "app/engine/ImportKontrahentow.h"

#include "app/engine/PartiaZapisow.h"
#include "app/engine/PolaLinii.h"
#include "app/engine/QorAktual.h"
#include "config/DmQORWDWykazy.h"
#include "contractors/DmQORKontrahent.h"
#include "contractors/DmQORListaKontBankowych.h"
#include "contractors/WeryfikacjaNIP.h"
#include "customers/DmQORListaKontLoj.h"
#include "goods/DmQORListaMagazynow.h"
#include "goods/DmQORMagazyn.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MSqlPolaczenie.h"
#include "platform/korvel/aesTools.h"
#include "platform/qordb/QORBazaDanych.h"
#include "platform/qordb/QORSchemat.h"
#include "platform/qordb/QORTransakcja.h"

#include <QRegularExpression>
#include <QStringView>
#include <algorithm>
#include <array>

using namespace Qt::StringLiterals;

namespace ImportKontrahentow_detail
{

// The first captions of the header line that the contractor export writes.
const QString NaglowekEksportu = u"Nazwa\tNIP\tSkrót\tUlica"_s;
constexpr int FlagiPytaniaOPola = 0x22;
constexpr int OdpPrzerwij = 3;
constexpr int OdpZignoruj = 5;

} // namespace ImportKontrahentow_detail

using namespace ImportKontrahentow_detail;

TImportKontrahentow::TImportKontrahentow(TQorAktual& praca)
    : P(praca), O(praca.Opcje()), FMapaPol(praca.PodajMapePol()), FPolaRekordu(&praca.PodajPole(0)),
      FPartia(praca.Baza(), TPartiaZapisow::BlokadaKontrahentow)
{
}

TImportKontrahentow::~TImportKontrahentow() = default;

void TImportKontrahentow::Wykonaj()
{
    try {
        FPartia.PoPartii = [this] {
            FAnaliza.PoPartii(P.Baza());
            AnalizujKartyPoPartii();
        };
        FPartia.PrzedZatwierdzeniem = [this] {
            FKluczeNastepnej.Ustal(FNrRekordu < P.FDoRekordu, P.MiejsceWejscia(FNrRekordu),
                                   [this] { return UstalKluczePartii(); });
        };
        // A record's FTP connections decipher the stored passwords and encipher the file's: the key is read
        // once a batch, in its transaction, not at each of them.
        TaesTools::TZakres kluczPartii;
        FPartia.Zacznij();
        Przygotuj();
        size_t kontaMatki = 0;
        P.PrzebiegImportu(
            FPartia, {FNrRekordu, FBezPytaniaOPola, FOstatniProcent},
            [this, &kluczPartii] {
                kluczPartii.Odnow();
                CzytajPartieZawczasu();
            },
            [this] { return PrzetworzRekord() != TDalej::KoniecPetli; },
            [&](bool przywroc) {
                if (przywroc)
                    FKontaMatki.resize(kontaMatki);
                else
                    kontaMatki = FKontaMatki.size();
            });
        PowiazKontaMatki();
    } catch (const std::exception& e) {
        // After a confirmed stop nothing more is written: the writer knows it.
        if (FPartia.CzyPrzerwanaMiedzyRekordami())
            P.ZatrzymanoPoRekordzie();
        else
            P.ZapiszPominietegoKontrahenta(TQorAktual::OpisBledu(e), true);
        FPartia.Zakoncz(false);
        throw;
    } catch (...) {
        FPartia.Zakoncz(false);
        throw;
    }
    FPartia.Zakoncz(true);
}

TImportKontrahentow::TWybor TImportKontrahentow::Wybor(const QString& dodaj, const QString& jesliInnyAdres) const
{
    if (!FDodawanie)
        return TWybor::Pomin;
    if (O.Opcja(dodaj, false))
        return TWybor::Dodaj;
    return O.Opcja(jesliInnyAdres, false) ? TWybor::DodajJesliInnyAdres : TWybor::Pomin;
}

void TImportKontrahentow::Przygotuj()
{
    FKontrahent = TDmQORWDBase::Utworz<TDmQORKontrahent>(nullptr, &P.Wykazy());
    FPomocniczy = TDmQORWDBase::Utworz<TDmQORKontrahent>(nullptr, &P.Wykazy());
    P.PrzygotujMagazyny();
    FNaszeKonta.clear();
    auto konta = TDmQORWDBase::Utworz<TDmQORListaKontBankowych>(nullptr, &P.Wykazy());
    konta->Wczytaj();
    for (konta->Query->First(); !konta->Query->GetEof(); konta->Query->Next())
        FNaszeKonta << konta->PodajOpis();
    TQorAktual::TLiczniki& l = P.FLiczniki;
    l.DodaniKontrahenci = l.PoprawieniKontrahenci = l.PominieciKontrahenci = 0;
    FAktualizacja = O.Opcja(u"ParAktualKontr"_s, true);
    FDodawanie = O.Opcja(u"ParNowyKontr"_s, true);
    // Without adding, the window offers only "skip" in both NIP groups; a
    // batch's option set is held to the same.
    FBezNIP = Wybor(u"ParDodajKontrBezNIPu"_s, u"ParDodajKontrBezNIPuJesliInnyAdres"_s);
    FJestNIP = Wybor(u"ParDodajChociazTakiNIPJuzJest"_s, u"ParDodajJesliMaInnyAdres"_s);
    FPoprawnoscNIP = O.Liczba(u"ParPoprawnoscNIP"_s, 0);
    int numer = 0;
    FSklep = P.Wykazy().PodajNumerSklepu(numer, false) && numer > 0;
    FBlokadyDostawcow = FKontrahent->CzySaBlokadyDostawcow();
    FNrRekordu = P.FOdRekordu - 1;
    if (P.PodajRodzajPliku() == TQorAktual::PlikDbf && !P.SprawdzPolaPlikuDbf())
        FNrRekordu = P.FDoRekordu;
}

TImportKontrahentow::TDalej TImportKontrahentow::PrzetworzRekord()
{
    TDalej d = PobierzRekord();
    if (d == TDalej::Dalej)
        d = Identyfikuj();
    if (d == TDalej::Dalej)
        d = SprawdzNIP();
    if (d == TDalej::Dalej)
        d = ZastosujPola();
    if (d == TDalej::Dalej)
        Zapisz();
    return d == TDalej::KoniecPetli ? d : TDalej::KoniecRekordu;
}

TImportKontrahentow::TDalej TImportKontrahentow::Pomin(const QString& powod)
{
    P.ZapiszPominietegoKontrahenta(powod, true);
    return TDalej::KoniecRekordu;
}

void TImportKontrahentow::Notuj(const QString& powod)
{
    P.ZapiszPominietegoKontrahenta(powod, false);
}

TImportKontrahentow::TKluczePartii TImportKontrahentow::UstalKluczePartii() const
{
    static const QRegularExpression podzial(u"[()|]"_s);
    TKluczePartii k;
    const QStringList rekordy = P.PodejrzyjRekordy(TPartiaZapisow::RekordyWPartii, FNrRekordu);
    k.Wlasne.reserve(rekordy.size());
    k.Nipy.reserve(rekordy.size() * 2);
    for (const QString& linia : rekordy) {
        // Eight fields of a line of a hundred, in rising order: the others are not cut out.
        enum { Nip, Karty, Numery, Osoby, Platnik, Lista1, Lista2, Typy };
        std::array<QString, 8> pola = PolaLinii(linia, {1, 43, 44, 45, 94, 95, 96, 113});
        const QString wlasny = TQorAktual::DoDlugosci(pola[Nip], DlugoscNIP);
        k.Nipy.append(wlasny);
        if (!pola[Karty].isEmpty())
            k.Karty.append(std::move(pola[Karty]));
        k.Osoby = k.Osoby || !pola[Osoby].isEmpty();
        k.NumeryRej = k.NumeryRej || !pola[Numery].isEmpty();
        k.TypyOsob = k.TypyOsob || !pola[Typy].isEmpty();
        k.Platnicy = k.Platnicy || TQorAktual::IleCyfr(pola[Platnik]) > 0;
        k.Nipy.append(pola[Platnik]);
        // Most records name no payer lists: an empty field splits into nothing without the expression.
        for (const int nr : {Lista1, Lista2}) {
            if (pola[size_t(nr)].isEmpty())
                continue;
            k.ListyPlatnikow = true;
            for (const QString& nip : pola[size_t(nr)].split(podzial, Qt::SkipEmptyParts))
                k.Nipy.append(nip);
        }
        k.Wlasne.append(wlasny);
    }
    return k;
}

void TImportKontrahentow::CzytajPartieZawczasu()
{
    // The contractors of every NIP the batch names (its own, its payer's and its payer lists'), read once in the
    // batch's transaction, which holds the import's lock: whether a record is new is decided against them, and
    // what another program added since the run began is among them. The records then ask as before; a NIP
    // read off a line otherwise than a record reads it is read when it is asked for.
    const TKluczePartii klucze =
        FKluczeNastepnej.Wez(P.MiejsceWejscia(FNrRekordu), [this] { return UstalKluczePartii(); });
    const QStringList& nipy = klucze.Nipy;
    const QStringList& wlasne = klucze.Wlasne;
    const bool osoby = klucze.Osoby;
    const QStringList& karty = klucze.Karty;
    // A batch that loads stored contractors, and in a run of such batches its NIPs' read too, goes by index
    // on a server (see PrzezIndeksy).
    bool przezIndeksy = false;
    if (FZnaniWPoprzedniej)
        przezIndeksy = PrzezIndeksy();
    FZnaniWPoprzedniej = false;
    P.CzytajKontrahentowPoNIP(nipy);

    // Only a stored contractor its NIP finds is loaded and saved again.
    const TQORBazaDanych& baza = P.Baza();
    QVariantList idy;
    if (FJestNIP != TWybor::Dodaj && (FJestNIP != TWybor::Pomin || FAktualizacja) &&
        baza.GetPolaczenie().PoczatekOdczytuZawczasu() != 0) {
        for (const QString& nip : std::as_const(wlasne)) {
            // As the look-ups bind them.
            if (const int id = P.ZnajdzKontrahentaPoNIP(nip); id >= 0)
                idy.append(qlonglong(id));
        }
    }
    // Before the cards' reads, which the buffer keeps for the records.
    if (!idy.isEmpty()) {
        FZnaniWPoprzedniej = true;
        if (!przezIndeksy)
            PrzezIndeksy();
    }
    CzytajKartyZawczasu(karty);
    if (idy.isEmpty())
        return;
    // The read locks the contractors where other programs may write them; one another program holds past
    // the server's wait is no record's failure: the records then read and lock theirs one by one. Their
    // contact persons only a field 45 that gives some looks at (one read otherwise than the line gives it
    // reads them when it looks).
    try {
        TPartiaZapisow::ZaPunktemZapisu(baza, u"OdczytPartii"_s, [&] {
            TDmQORKontrahent::CzytajZawczasu(baza.GetPolaczenie(), idy, true, osoby && Wybrane(45),
                                             klucze.NumeryRej && Wybrane(44),
                                             klucze.TypyOsob && Wybrane(113));
            if (!karty.isEmpty() && Wybrane(43))
                CzytajKontaZawczasu(idy);
            if (klucze.Platnicy && Wybrane(94))
                P.CzytajPlatnikowZawczasu(idy);
            if (klucze.ListyPlatnikow && (Wybrane(95) || Wybrane(96)))
                P.CzytajKontrahentowPlatnikowZawczasu(idy);
            // What the save of a stored contractor takes his card columns from.
            TDmQORListaKontLoj::CzytajKartyKontrahentowZawczasu(baza.GetPolaczenie(), idy);
        });
    } catch (const std::exception&) {
    }
}

bool TImportKontrahentow::PrzezIndeksy()
{
    // A plan made from the statistics of a table just filled (a run of new contractors, which the server has
    // not analysed yet) reads the contractors, their NIPs through the digits' expression, and their
    // descriptions whole for each list of a batch's values, where the indexes find the batch's rows in a
    // fraction of that time; and an analysis of the contractors' wide rows costs the server more than it
    // saves a run. So the batch's statements are planned by index until its transaction ends; the rows of
    // stored contractors are found so on a table of any size. Queued with the batch's reads, before them.
    const TQORBazaDanych& baza = P.Baza();
    if (!TQORSchemat::CzyPostgres(baza.GetPolaczenie()))
        return false;
    baza.ExecSQLWKolejce(u"set local enable_seqscan = off"_s);
    return true;
}

// --- Record intake ---

TImportKontrahentow::TDalej TImportKontrahentow::PobierzRekord()
{
    const int rodzaj = P.PodajRodzajPliku();
    // Fields past the format's last that hold text, noted once the record is named.
    int nadmiarowe = 0;
    if (rodzaj == TQorAktual::PlikWlasny) {
        QString linia;
        // The end of the input ends the run, whatever range was asked for.
        if (!P.WczytajLinie(linia))
            return TDalej::KoniecPetli;
        if (linia.isEmpty() || linia.startsWith(u'#') || linia.startsWith(u"//"))
            return TDalej::KoniecRekordu;
        const int pola = P.RozbijLinieNaPola(linia);
        if (pola < LiczbaPol && !FBezPytaniaOPola) {
            const TDalej d = PytajOLiczbePol(FNrRekordu + 1, pola, LiczbaPol);
            if (d != TDalej::Dalej) {
                // A line passed over here (Retry, or no answer unattended) is no record: the next line takes
                // the number it was asked about under, the range's end lies one line further, and the window
                // shows the last record counted again.
                if (d == TDalej::KoniecRekordu)
                    P.PokazPostepRekordu(FNrRekordu, FOstatniProcent);
                return d;
            }
        }
        // The export's own header line is no contractor.
        if (linia.startsWith(NaglowekEksportu)) {
            ++FNrRekordu;
            return TDalej::KoniecRekordu;
        }
        if (pola > LiczbaPol && !linia.section(u'\t', LiczbaPol).remove(u'\t').trimmed().isEmpty())
            nadmiarowe = int(linia.count(u'\t')) + 1;
    } else {
        const QString linia = P.WczytajRekord(FNrRekordu);
        if (linia.isEmpty()) {
            if (P.CzyKoniecWejscia())
                return TDalej::KoniecPetli;
            if (rodzaj == TQorAktual::PlikDbf)
                ++FNrRekordu;
            return TDalej::KoniecRekordu;
        }
    }

    ++FNrRekordu;
    P.PokazPostepRekordu(FNrRekordu, FOstatniProcent);
    if ((rodzaj == TQorAktual::PlikZSeparatorem || rodzaj == TQorAktual::PlikStalejSzerokosci) &&
        !FBezPytaniaOPola) {
        const int zadeklarowane = int(P.FKolumny.size());
        const int znalezione = P.PodajLicznikPol();
        if (zadeklarowane > znalezione) {
            const TDalej d = PytajOLiczbePol(FNrRekordu, znalezione, zadeklarowane);
            if (d != TDalej::Dalej)
                return d;
        }
    }

    FNowy = true;
    FZmiany = 0;
    FDoZapisu.clear();
    FKartyZmienione = false;
    FKartyKontrahenta.reset();
    FKodKartyMatki.clear();
    FKontoCzekajace = nullptr;
    FStalyKlient = false;
    FNazwa = TQorAktual::DoDlugosci(Pole(0), DlugoscNazwy);
    FNIP = TQorAktual::DoDlugosci(Pole(1), DlugoscNIP);
    P.UstawBiezacegoKontrahenta(FNIP.trimmed(), FNazwa.trimmed());
    // Noted once the record line names the contractor by what it keeps.
    P.PrzytnijTekst(Pole(0).trimmed(), DlugoscNazwy, RekordKontrahenta, 0);
    P.PrzytnijTekst(Pole(1).trimmed(), DlugoscNIP, RekordKontrahenta, 1);
    P.ZapiszZmianyZnakow(RekordKontrahenta);
    if (nadmiarowe > 0)
        Notuj(
            u"Liczba pól w rekordzie %1 wynosi %2, deklarowana liczba pól wynosi %3. Nadmiarowe pola pominięto."_s
                .arg(FNrRekordu)
                .arg(nadmiarowe)
                .arg(LiczbaPol));
    return TDalej::Dalej;
}

TImportKontrahentow::TDalej TImportKontrahentow::PytajOLiczbePol(int numer, int znalezione, int zadeklarowane)
{
    // The progress names the record asked about, as the box does and as the run's end will: a line of the
    // own format is asked about before it is counted.
    P.PokazPostepRekordu(numer, FOstatniProcent);
    // Unattended, no box is shown and the answer is none: the record is
    // passed over as with Retry.
    const int odpowiedz = P.PokazKomunikat(
        u"Liczba pól w rekordzie %1 wynosi %2, deklarowana liczba pól wynosi %3."_s.arg(numer)
            .arg(znalezione)
            .arg(zadeklarowane),
        u"Uwaga"_s, FlagiPytaniaOPola);
    if (odpowiedz == OdpZignoruj) {
        FBezPytaniaOPola = true;
        return TDalej::Dalej;
    }
    if (odpowiedz != OdpPrzerwij)
        return TDalej::KoniecRekordu;
    // The records end here as at the input's end, but the run's end must tell the operator's stop.
    P.PrzerwijNaRekordzie(numer);
    return TDalej::KoniecPetli;
}

// --- Identification ---

TImportKontrahentow::TDalej TImportKontrahentow::Identyfikuj()
{
    if (FNazwa.isEmpty() && !FAktualizacja)
        return Pomin(FNIP.isEmpty() ? u"Brak nazwy i NIPu kontrahenta w linii "_s + QString::number(FNrRekordu)
                                    : u"Brak nazwy kontrahenta"_s);
    QString cyfry = FNIP;
    TQorAktual::ZostawCyfry(cyfry);
    int id = -1;
    // The record is made new only when nothing stored is to be loaded in its place: an update loads the
    // contractor over whatever the record held.
    bool nowy = false;
    if (cyfry.isEmpty()) {
        if (FBezNIP == TWybor::Pomin)
            return Pomin(u"Brak NIPu kontrahenta"_s);
        if (!FDodawanie)
            return Pomin(u"Kontrahent musi mieć przypisany NIP"_s);
        if (FBezNIP == TWybor::DodajJesliInnyAdres) {
            FPomocniczy->Nowy();
            if (P.CzyJestAdresBezNIP(P.UstawAdresKontrahenta(*FPomocniczy)))
                return Pomin(u"Kontrahent bez NIPu i z tym adresem jest już w bazie"_s);
        }
    } else if (const int znaleziony = P.ZnajdzKontrahentaPoNIP(FNIP); znaleziony >= 0) {
        switch (FJestNIP) {
        case TWybor::Pomin:
            if (!FAktualizacja)
                return Pomin(u"Kontrahent z tym NIP-em jest już w bazie"_s);
            id = znaleziony;
            break;
        case TWybor::Dodaj:
            break;
        case TWybor::DodajJesliInnyAdres:
            FPomocniczy->Wczytaj(znaleziony);
            FKontrahent->Nowy();
            nowy = true;
            if (P.UstawAdresKontrahenta(*FKontrahent) == FPomocniczy->PodajAdres()) {
                if (!FAktualizacja)
                    return Pomin(u"Kontrahent z tym NIP-em i takim adresem jest już w bazie"_s);
                id = znaleziony;
            }
            break;
        }
    }
    if (id < 0) {
        if (!FDodawanie)
            return Pomin(FNIP.isEmpty() ? u"Nie można zaktualizować kontrahenta bez NIP-u"_s
                                        : u"Kontrahenta z tym NIP-em nie ma w bazie"_s);
        if (!nowy)
            FKontrahent->Nowy();
        FNowy = true;
        return TDalej::Dalej;
    }
    FNowy = false;
    FKontrahent->Wczytaj(id);
    return TDalej::Dalej;
}

TImportKontrahentow::TDalej TImportKontrahentow::SprawdzNIP()
{
    if (FPoprawnoscNIP != 1 && FPoprawnoscNIP != 2)
        return TDalej::Dalej;
    const QString vat = Pole(102);
    if (vat != u"1"_s && vat != u"2"_s && Pole(104) != u"1"_s)
        return TDalej::Dalej;
    if (FNIP.trimmed().isEmpty())
        return TDalej::Dalej;
    bool rozstrzygniety = false;
    if (SprawdzPoprawnoscNIP(FNIP, rozstrzygniety) && rozstrzygniety)
        return TDalej::Dalej;
    if (FPoprawnoscNIP == 2)
        return Pomin(u"Kontrahenta pominięto ze względu na nieprawidłowy numer NIP"_s);
    Notuj(u"Ostrzeżenie: Numer NIP nieprawidłowy, ale kontrahenta nie pominięto na tym etapie analizy"_s);
    return TDalej::Dalej;
}

// --- Save ---

void TImportKontrahentow::Zapisz()
{
    TDmQORKontrahent& k = *FKontrahent;
    const bool zapis = FNowy || FZmiany > 0;
    if (zapis || !FDoZapisu.empty()) {
        int id = -1;
        try {
            // The contractor and what its fields write beside it are stored
            // together or not at all.
            TPartiaZapisow::ZaPunktemZapisu(P.Baza(), u"ZapisKontrahenta"_s, [&] {
                TQORTransakcja transakcja(P.Baza());
                // A contractor the run adds with the cards the steps write is written with their card columns
                // at once: his row is not written a second time after them.
                k.KolumnyKartyDodawanego.reset();
                if (FKartyZmienione && FKartyKontrahenta)
                    k.KolumnyKartyDodawanego = TDmQORListaKontLoj::KolumnyKarty(*FKartyKontrahenta);
                id = zapis ? k.Zapisz() : k.PodajId();
                for (const auto& krok : FDoZapisu)
                    krok(id);
                // The record's save took the card columns from the cards stored before the steps wrote this
                // record's cards: a contractor the run adds would otherwise have them at its next run only.
                if (FKartyZmienione && !FKartyKontrahenta)
                    TDmQORListaKontLoj::AktualizujKarteKontrahenta(&P.Wykazy(), id);
                transakcja.Zatwierdz();
            });
        } catch (const std::exception& e) {
            Pomin(TQorAktual::OpisBledu(e));
            return;
        }
        if (FNowy) {
            const QString nip = k.PodajNIP();
            if (nip.isEmpty())
                P.DodajAdresBezNIP(k.PodajAdres());
            else
                P.DodajDoBuforaNIP(nip, id);
            ++P.FLiczniki.DodaniKontrahenci;
        } else if (FZmiany > 0) {
            ++P.FLiczniki.PoprawieniKontrahenci;
        }
    }
    if (!zapis && !FKontoCzekajace)
        Notuj(u"Kontrahent bez zmian"_s);
    if (FKontoCzekajace)
        FKontaMatki.emplace_back(FKontoCzekajace(), FKodKartyMatki);
}

