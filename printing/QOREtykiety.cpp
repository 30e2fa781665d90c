/*
 * Keeps the configured label printers and turns label requests into jobs for them. A request first
 * settles printer, quantity and currency through WybierzDrukarkeIIlosc, then fills a job, puts it
 * in the chosen printer's queue, hands over the document data and prints. Single requests do all
 * this in one call. A group takes three steps in order: WybierzDrukarkeEtykietGrupowo,
 * DrukujEtykietyTowaruWGrupie for each goods item, and ZakonczWydrukEtykietGrupowy, which prints
 * what still waits. The last choice of printer, quantity and currency is remembered and can be
 * reused for new goods.
 */
#include "printing/QOREtykiety.h"

#include "config/DmQORWDWykazy.h"
#include "goods/DmQORListaAsortymentow.h"
#include "goods/DmQORTowar.h"
#include "platform/korvel/MCfgParam.h"
#include "platform/korvel/MLgTools.h"
#include "platform/korvel/MSerialPort.h"
#include "platform/korvel/Ustawienia.h"
#include "platform/korvel/xTools.h"
#include "printing/DmQORDrukarkaEtykiet.h"

#include <QSettings>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace QOREtykiety_detail
{

TQOREtykiety*& Biezace()
{
    static TQOREtykiety* biezace = nullptr;
    return biezace;
}

// The group is closed again at the end, so the next action is read relative to the same parent
// group. Missing keys give an empty printer and switches turned off.
void WczytajAkcje(QSettings& s, const QString& klucz, TQORAkcjaEtykiet& akcja)
{
    s.beginGroup(klucz);
    akcja.Drukarka = s.value(u"Drukarka"_s).toString().trimmed();
    akcja.CzyMoznaZmienicDrukarke = s.value(u"CzyMoznaZmienicDrukarke"_s, false).toBool();
    akcja.CzyPytacOIlosc = s.value(u"CzyPytacOIlosc"_s, false).toBool();
    akcja.CzyPytacOWalute = s.value(u"CzyPytacOWalute"_s, false).toBool();
    s.endGroup();
}

} // namespace QOREtykiety_detail

namespace qe = QOREtykiety_detail;

// The newest holder becomes the current one, even when another still exists.
TQOREtykiety::TQOREtykiety(TDmQORWDWykazy* wykazy) : Wykazy(wykazy)
{
    qe::Biezace() = this;
}

TQOREtykiety::~TQOREtykiety()
{
    // A holder created later may have taken the place; its registration must then stay.
    if (qe::Biezace() == this)
        qe::Biezace() = nullptr;
    // The documents are only forgotten, not deleted. The printers are deleted here, while the list
    // is still alive, because they take themselves off it.
    Dokumenty.clear();
    UsunDrukarki();
}

TQOREtykiety* TQOREtykiety::Biezace()
{
    return qe::Biezace();
}

// The new holder is already the current one while its settings are being read. The caller owns the
// result.
std::unique_ptr<TQOREtykiety> TQOREtykiety::UtworzZUstawien(TDmQORWDWykazy* wykazy)
{
    auto etykiety = std::make_unique<TQOREtykiety>(wykazy);
    // The workstation's own settings win when it keeps them locally; else the user's.
    auto instalacji = Ustawienia::Instalacji();
    std::unique_ptr<QSettings> s = instalacji->value(u"Etykiety/KonfiguracjaLokalnie"_s, false).toBool()
                                       ? std::move(instalacji)
                                       : Ustawienia::Uzytkownika();
    s->beginGroup(u"Etykiety"_s);
    // The stored count is limited, so 250 reads 100 printers and a negative or unreadable number
    // reads none. The groups are numbered from 1: Drukarka1, Drukarka2 and so on.
    const int ile = std::clamp(s->value(u"IleDrukarek"_s, 0).toInt(), 0, 100);
    for (int i = 1; i <= ile; ++i) {
        s->beginGroup(u"Drukarka"_s + QString::number(i));
        auto d = TDmQORWDBase::Utworz<TDmQORDrukarkaEtykiet>(nullptr, wykazy);
        d->Wlasciciel = etykiety.get();
        d->Nazwa = s->value(u"Nazwa"_s).toString();
        d->Sterownik = s->value(u"Sterownik"_s).toString().trimmed();
        d->Katalog = s->value(u"Katalog"_s).toString();
        d->Format = s->value(u"Format"_s).toString();
        d->Buforowanie = std::max(s->value(u"Buforowanie"_s, 0).toInt(), 0);
        d->RodzajDrukarki = s->value(u"RodzajDrukarki"_s, 0).toInt();
        d->Driver = s->value(u"Driver"_s).toString();
        d->PortLPT = s->value(u"PortLPT"_s).toString();
        d->PortCOM = s->value(u"PortCOM"_s).toString();
        d->BaudRate = TMSerialPort::String2BaudRate(s->value(u"BaudRate"_s).toString(), d->BaudRate);
        d->Parity = TMSerialPort::String2Parity(s->value(u"Parity"_s).toString(), d->Parity);
        d->StopBits = TMSerialPort::String2StopBits(s->value(u"StopBits"_s).toString(), d->StopBits);
        d->ByteSize = TMSerialPort::String2ByteSize(s->value(u"ByteSize"_s).toString(), d->ByteSize);
        s->endGroup();
        // Ownership passes to the list here, and UsunDrukarki deletes the module later. Until this
        // line the local pointer frees it if reading fails with an exception.
        etykiety->Drukarki.push_back(d.release());
    }
    qe::WczytajAkcje(*s, u"EtykietaNaZadanie1"_s, etykiety->EtykietaNaZadanie1);
    qe::WczytajAkcje(*s, u"EtykietaNaZadanie2"_s, etykiety->EtykietaNaZadanie2);
    qe::WczytajAkcje(*s, u"SeriaEtykiet"_s, etykiety->SeriaEtykiet);
    qe::WczytajAkcje(*s, u"EtykietaGdyNowyTowar"_s, etykiety->EtykietaGdyNowyTowar);
    qe::WczytajAkcje(*s, u"EtykietaGdyZmianaCeny"_s, etykiety->EtykietaGdyZmianaCeny);
    etykiety->PoZmCenyDet = s->value(u"PoZmCenyDet"_s, false).toBool();
    etykiety->PoZmCenyHurt = s->value(u"PoZmCenyHurt"_s, false).toBool();
    etykiety->PoZmCenyNoc = s->value(u"PoZmCenyNoc"_s, false).toBool();
    etykiety->PoZmCenyDod = s->value(u"PoZmCenyDod"_s, false).toBool();
    s->endGroup();
    return etykiety;
}

int TQOREtykiety::PodajLiczbeDrukarek()
{
    return int(Drukarki.size());
}

QString TQOREtykiety::PodajOpisDrukarki(int i)
{
    TDmQORDrukarkaEtykiet* d = PodajDrukarke(i);
    return d != nullptr ? d->Nazwa : QString();
}

// An index outside the list gives null. Callers that got their index from a successful
// WybierzDrukarkeIIlosc use the result unchecked; the group methods check it.
TDmQORDrukarkaEtykiet* TQOREtykiety::PodajDrukarke(int indeks)
{
    return indeks >= 0 && indeks < PodajLiczbeDrukarek() ? Drukarki[size_t(indeks)] : nullptr;
}

// With zBrakiem the extra first row moves each printer one row down, so a row has to be matched
// with ZnajdzDrukarke called with the same flag.
void TQOREtykiety::WypelnijListeDrukarek(QStringList& lista, bool zBrakiem, bool nazwy)
{
    lista.clear();
    if (zBrakiem)
        lista << TMLgTools::GetString(u"QorWyDok_DQorEtyk"_s, u"AListaAdd"_s, u"<nie wybrany>"_s);
    for (TDmQORDrukarkaEtykiet* d : Drukarki)
        lista << (nazwy ? d->Nazwa : d->Sterownik);
}

// Compares without regard to case and outer spaces, and the first match wins. The text passed in
// is rewritten to the printer's own spelling. A match at index 2 gives 3 with zBrakiem, otherwise
// 2.
int TQOREtykiety::ZnajdzDrukarke(QString& drukarka, bool zBrakiem)
{
    const QString szukana = drukarka.trimmed();
    for (int i = 0; i < PodajLiczbeDrukarek(); ++i)
        if (Drukarki[size_t(i)]->Sterownik.trimmed().compare(szukana, Qt::CaseInsensitive) == 0) {
            drukarka = Drukarki[size_t(i)]->Sterownik.trimmed();
            return zBrakiem ? i + 1 : i;
        }
    // No match empties the caller's text and gives row 0, the "none" row, or -1 when there is no
    // such row.
    drukarka.clear();
    return zBrakiem ? 0 : -1;
}

// Null and documents already listed are passed over, so each document stands in the list once.
void TQOREtykiety::DodajDokument(TDmQORDokument* dokument)
{
    if (dokument != nullptr && std::find(Dokumenty.begin(), Dokumenty.end(), dokument) == Dokumenty.end())
        Dokumenty.push_back(dokument);
}

// Works from the end, so a removal moves no other entry.
void TQOREtykiety::UsunDrukarki()
{
    while (!Drukarki.empty()) {
        TDmQORDrukarkaEtykiet* d = Drukarki.back();
        // The module takes itself off the list as it goes.
        delete d;
        // If the module is still listed, its entry is dropped here; otherwise the next round would
        // delete it a second time. Only the pointer value is compared, the object is gone.
        if (!Drukarki.empty() && Drukarki.back() == d)
            Drukarki.pop_back();
    }
}

// Takes the printer off the list without deleting it. Going backwards keeps the remaining indexes
// valid during erasing, but printers behind the removed one move down by one afterwards.
void TQOREtykiety::OdlaczDrukarke(TDmQORDrukarkaEtykiet* drukarka)
{
    for (size_t i = Drukarki.size(); i-- > 0;)
        if (Drukarki[i] == drukarka)
            Drukarki.erase(Drukarki.begin() + std::ptrdiff_t(i));
}

// The printer and currency passed in are ignored: the printer starts from the action's default,
// the currency from -1. After true the printer index lies within the list. After false the
// printer, quantity and currency may already have been changed, so the caller must not use them.
bool TQOREtykiety::WybierzDrukarkeIIlosc(TQORAkcjaEtykiet& akcja, int& drukarka, bool pytajOIloscZPozycji,
                                         bool& iloscZPozycji, bool& tylkoDodatnie, bool bezWaluty,
                                         int& walutaId, int& ile)
{
    walutaId = -1;
    drukarka = akcja.PodajIndeksDrukarki(*this, false, false);
    bool zapamietaj = false;
    // An action that does not ask for a quantity starts from 1 whatever the caller passed. When it
    // asks, zero or less means the last quantity used, and only then is the answer remembered; a
    // positive number from the caller leaves OstatniaIlosc alone.
    if (!akcja.CzyPytacOIlosc)
        ile = 1;
    else if (ile <= 0) {
        ile = OstatniaIlosc;
        zapamietaj = true;
    }
    ile = std::clamp(ile, 1, 999);
    TParametryWydrukuEtykiet p;
    p.Drukarka = drukarka;
    p.IleSztuk = ile;
    p.WalutaId = walutaId;
    p.IloscZPozycji = iloscZPozycji;
    p.IloscZPozycjiTylkoDodatnie = tylkoDodatnie;
    p.PokazIloscZPozycji = pytajOIloscZPozycji;
    // The series is recognised by the address of the action, so the member itself must be passed,
    // not a copy.
    p.Seria = &akcja == &SeriaEtykiet;
    p.PokazWalute = akcja.CzyPytacOWalute && !bezWaluty;
    p.PokazIleSztuk = akcja.CzyPytacOIlosc;
    p.PokazDrukarke = akcja.CzyMoznaZmienicDrukarke;
    if (!TWydrukEtykiet::WybierzParametryWydrukuEtykiet(*this, p))
        return false;
    drukarka = p.Drukarka;
    walutaId = p.WalutaId;
    iloscZPozycji = p.IloscZPozycji;
    tylkoDodatnie = p.IloscZPozycjiTylkoDodatnie;
    // With no default printer the index starts at -1, and accepting the dialog without choosing
    // one ends here.
    if (drukarka < 0 || drukarka >= PodajLiczbeDrukarek())
        return false;
    // The dialog's answer is limited again: 1200 becomes 999, and that is also what gets
    // remembered.
    ile = std::clamp(p.IleSztuk, 1, 999);
    if (zapamietaj)
        OstatniaIlosc = ile;
    OstatniaDrukarka = drukarka;
    OstatniaWaluta = walutaId;
    return true;
}

// For requests without document items: the answers about item quantities are thrown away.
bool TQOREtykiety::WybierzDrukarke(TQORAkcjaEtykiet& akcja, int& drukarka, bool bezWaluty, int& walutaId,
                                   int& ile)
{
    bool iloscZPozycji = false;
    bool tylkoDodatnie = false;
    return WybierzDrukarkeIIlosc(akcja, drukarka, false, iloscZPozycji, tylkoDodatnie, bezWaluty, walutaId,
                                 ile);
}

// Accepts null, so it can be asked before a holder exists; null and an empty printer list both
// give the warning.
bool TQOREtykiety::SprawdzDrukarkiNaZadanie(TQOREtykiety* etykiety)
{
    if (etykiety != nullptr && etykiety->PodajLiczbeDrukarek() > 0)
        return true;
    TxTools::MsgBox(u"Nie skonfigurowano żadnej drukarki etykiet, więc etykiety nie można wydrukować."_s,
                    u"Wydruk etykiet"_s, TxTools::mbOK | TxTools::mbIconWarning);
    return false;
}

// Prints labels for a goods module already open in the caller, for the holder's own document and
// invoice number.
void TQOREtykiety::DrukujEtykieteNaZadanie(TQORAkcjaEtykiet& akcja, TDmQORTowar& towar, int ile,
                                           const TEtykietaNaZadanie& dane, int kodDodatkowyIdx)
{
    if (!SprawdzDrukarkiNaZadanie(this))
        return;
    int drukarka = -1;
    int walutaId = -1;
    if (!WybierzDrukarke(akcja, drukarka, false, walutaId, ile))
        return;
    TDmQORDrukarkaEtykiet& d = *PodajDrukarke(drukarka);
    DodajDokument(Dokument);
    TZadanieEtykiety z;
    // The goods come as an object with the queue call, so no identifier is given; Kolejkuj does
    // the reverse.
    z.TowId = -1;
    z.IleEtykiet = ile;
    z.Wlasciciel = Dokument;
    z.Partia = dane.Partia;
    z.Kod = dane.Kod;
    z.IleWKodzie = dane.IleWKodzie;
    z.PoziomCen = dane.PoziomCen;
    z.CenaEw = dane.CenaEw;
    // Without sale prices from the caller these job fields keep their initial state instead of
    // taking over values that were not supplied.
    if (dane.JestCenySprzedazy) {
        z.CenaDet = dane.CenaDet;
        z.CenaHurt = dane.CenaHurt;
        z.CenaDod = dane.CenaDod;
        z.CenaNoc = dane.CenaNoc;
    }
    z.KodDodatkowyIdx = kodDodatkowyIdx;
    z.WalutaId = walutaId;
    z.Harmonogram = dane.Harmonogram;
    d.DodajDoKolejki(false, &towar, z);
    d.UzupelnijDaneDokumentu(Dokument, NumerFaktury);
    d.Drukuj(false);
}

void TQOREtykiety::DrukujEtykiete1(TDmQORTowar& towar, int ile, const TEtykietaNaZadanie& dane)
{
    DrukujEtykieteNaZadanie(EtykietaNaZadanie1, towar, ile, dane, dane.KodDodatkowyIdx);
}

// Unlike the first label, this one passes -1 and so disregards the additional code index in the
// data.
void TQOREtykiety::DrukujEtykiete2(TDmQORTowar& towar, int ile, const TEtykietaNaZadanie& dane)
{
    DrukujEtykieteNaZadanie(EtykietaNaZadanie2, towar, ile, dane, -1);
}

// Builds one job and queues it once for each lot, or once without a lot. Each lot gets the full
// number: three lots with ile = 2 make three jobs of 2 labels. With drukuj each job is printed
// before the next is queued; without it the jobs wait for a later Drukuj.
void TQOREtykiety::Kolejkuj(TDmQORDrukarkaEtykiet& drukarka, int towId, int ile, const TDaneEtykiety& dane,
                            TDmQORDokument* dokument, const QString& nrFaktury, int walutaId,
                            bool kolejnaJakoWaz, bool uzupelnij, bool drukuj)
{
    TZadanieEtykiety z;
    z.TowId = towId;
    z.IleEtykiet = ile;
    z.Wlasciciel = dokument;
    z.TermWazn = dane.TermWazn;
    z.Ilosc = dane.Ilosc;
    z.OpisPartii1 = dane.OpisPartii1;
    z.OpisPartii2 = dane.OpisPartii2;
    z.OpisPartii3 = dane.OpisPartii3;
    z.IleWKodzie = Currency::FromInt(1);
    z.PoziomCen = 1;
    z.CenaEw = dane.CenaEw;
    z.CenaDet = dane.CenaDet;
    z.CenaHurt = dane.CenaHurt;
    z.CenaDod = dane.CenaDod;
    z.CenaNoc = dane.CenaNoc;
    z.KodDodatkowyIdx = -1;
    z.WalutaId = walutaId;
    z.WalutaNazwa = dane.WalutaNazwa;
    z.WalutaKod = dane.WalutaKod;
    z.WalutaDataKursu = dane.WalutaDataKursu;
    z.WalutaKurs = dane.WalutaKurs;
    z.Harmonogram = dane.Harmonogram;
    z.StawkaVat = dane.StawkaVat;
    auto jedna = [&](const TQORPartiaDlaEtykiety* partia) {
        z.Partia = partia;
        // The job is shared by all rounds, so the lot and this flag are set anew each time. With
        // kolejnaJakoWaz and CzyKolejnaEtykieta still false, three lots get false, true, true.
        z.EtykKoduWazZMasa = kolejnaJakoWaz && CzyKolejnaEtykieta;
        drukarka.DodajDoKolejki(uzupelnij, nullptr, z);
        // Set only after queueing, so the first label does not count as a following one. It stays
        // set after the call, and later goods then start with true.
        if (kolejnaJakoWaz)
            CzyKolejnaEtykieta = true;
        if (drukuj) {
            drukarka.UzupelnijDaneDokumentu(dokument, nrFaktury);
            drukarka.Drukuj(false);
        }
    };
    if (dane.Partie != nullptr && !dane.Partie->empty())
        for (const TQORPartiaDlaEtykiety& partia : *dane.Partie)
            jedna(&partia);
    else
        jedna(nullptr);
}

// An empty printer list needs no check of its own here, since no index can then pass
// WybierzDrukarkeIIlosc.
void TQOREtykiety::DrukujEtykieteTowaru(TQORAkcjaEtykiet& akcja, int towId, int ile,
                                        const TDaneEtykiety& dane)
{
    int drukarka = -1;
    int walutaId = -1;
    // Data that brings its own exchange rate suppresses the currency question.
    if (!WybierzDrukarke(akcja, drukarka, dane.WalutaKurs > Currency(), walutaId, ile))
        return;
    const auto [dokument, nrFaktury] = DokumentEtykiet(dane);
    DodajDokument(dokument);
    TDaneEtykiety d = dane;
    // Works on a copy, because the caller's data is constant; of the prices only CenaEw and
    // CenaDet reach the label.
    d.CenaHurt.reset();
    d.CenaDod.reset();
    d.CenaNoc.reset();
    d.Harmonogram = {};
    Kolejkuj(*PodajDrukarke(drukarka), towId, ile, d, dokument, nrFaktury, walutaId, true, false, true);
}

void TQOREtykiety::DrukujEtykiete1Towaru(int towId, int ile, const TDaneEtykiety& dane)
{
    DrukujEtykieteTowaru(EtykietaNaZadanie1, towId, ile, dane);
}

void TQOREtykiety::DrukujEtykiete2Towaru(int towId, int ile, const TDaneEtykiety& dane)
{
    DrukujEtykieteTowaru(EtykietaNaZadanie2, towId, ile, dane);
}

// Wykazy must be set, as the parameter is read without a check. A zero parameter 137 or goods
// excluded from automatic labels end the call silently.
void TQOREtykiety::DrukujEtykieteNowegoTowaru(int towId, bool jakPoprzednio, int ile,
                                              const TDaneEtykiety& dane)
{
    if (Wykazy->PodajParametr(137)->GetAsInteger() == 0 || CzyTowarBezAutoEtykiet(Wykazy, towId))
        return;
    int drukarka = -1;
    int walutaId = -1;
    // The printer remembered may have left the list since: then it is chosen again.
    if (jakPoprzednio && OstatniaDrukarka >= 0 && OstatniaDrukarka < PodajLiczbeDrukarek()) {
        // The earlier choice is repeated without a dialog, and the quantity passed in is replaced
        // by the last one.
        ile = OstatniaIlosc;
        drukarka = OstatniaDrukarka;
        walutaId = OstatniaWaluta;
    } else if (!WybierzDrukarke(EtykietaGdyNowyTowar, drukarka, false, walutaId, ile)) {
        return;
    }
    KolejkujAutomatycznie(drukarka, walutaId, towId, ile, dane, false, false);
}

void TQOREtykiety::DrukujEtykieteZmianyCeny(int towId, bool det, bool hurt, bool noc, bool dod, int ile,
                                            const TDaneEtykiety& dane)
{
    if (Wykazy->PodajParametr(138)->GetAsInteger() == 0 || CzyTowarBezAutoEtykiet(Wykazy, towId) ||
        !(det || hurt || noc || dod))
        return;
    int drukarka = -1;
    int walutaId = -1;
    if (!WybierzDrukarke(EtykietaGdyZmianaCeny, drukarka, false, walutaId, ile))
        return;
    // A changed price counts only when its own switch is on: det alone, with just PoZmCenyHurt
    // set, prints nothing.
    if (!((PoZmCenyDet && det) || (PoZmCenyHurt && hurt) || (PoZmCenyNoc && noc) || (PoZmCenyDod && dod)))
        return;
    // A second change of the same goods for the same document adds no labels beyond the chosen number.
    KolejkujAutomatycznie(drukarka, walutaId, towId, ile, dane, true, true);
}

// Copies only selected data into a fresh set, so the lots are left out and one job is queued. The
// currency travels as walutaId alone, and the wholesale, additional and night prices go along only
// with cenySprzedazy.
void TQOREtykiety::KolejkujAutomatycznie(int drukarka, int walutaId, int towId, int ile,
                                         const TDaneEtykiety& dane, bool cenySprzedazy, bool uzupelnij)
{
    const auto [dokument, nrFaktury] = DokumentEtykiet(dane);
    DodajDokument(dokument);
    TDaneEtykiety d;
    d.OpisPartii1 = dane.OpisPartii1;
    d.OpisPartii2 = dane.OpisPartii2;
    d.OpisPartii3 = dane.OpisPartii3;
    d.Ilosc = dane.Ilosc;
    d.TermWazn = dane.TermWazn;
    d.CenaEw = dane.CenaEw;
    d.CenaDet = dane.CenaDet;
    if (cenySprzedazy) {
        d.CenaHurt = dane.CenaHurt;
        d.CenaDod = dane.CenaDod;
        d.CenaNoc = dane.CenaNoc;
    }
    Kolejkuj(*PodajDrukarke(drukarka), towId, ile, d, dokument, nrFaktury, walutaId, false, uzupelnij, true);
}

// Document and invoice number are taken from the same source, so a number is never paired with
// another document.
std::pair<TDmQORDokument*, QString> TQOREtykiety::DokumentEtykiet(const TDaneEtykiety& dane) const
{
    if (dane.Dokument != nullptr)
        return {dane.Dokument, dane.NrFaktury};
    return {Dokument, NumerFaktury};
}

// Only chooses and registers the document; queueing is left to the caller. A cancelled choice
// registers nothing.
bool TQOREtykiety::WybierzDrukarkeSeriiEtykiet(int& drukarka, int& ile, bool& iloscZPozycji,
                                               bool& tylkoDodatnie, TDmQORDokument* dokument, bool bezWaluty,
                                               int& walutaId)
{
    if (!WybierzDrukarkeIIlosc(SeriaEtykiet, drukarka, true, iloscZPozycji, tylkoDodatnie, bezWaluty,
                               walutaId, ile))
        return false;
    DodajDokument(dokument != nullptr ? dokument : Dokument);
    return true;
}

bool TQOREtykiety::WybierzDrukarkeEtykietGrupowo(int& drukarka, int& ile, int& walutaId)
{
    // A group asks for the quantity whatever the action's setting, since WybierzDrukarkeIIlosc
    // would otherwise start from 1.
    SeriaEtykiet.CzyPytacOIlosc = true;
    bool iloscZPozycji = false;
    bool tylkoDodatnie = false;
    try {
        const bool wynik = WybierzDrukarkeIIlosc(SeriaEtykiet, drukarka, false, iloscZPozycji, tylkoDodatnie,
                                                 false, walutaId, ile);
        SeriaEtykiet.CzyPytacOIlosc = false;
        return wynik;
    } catch (...) {
        SeriaEtykiet.CzyPytacOIlosc = false;
        throw;
    }
}

// The currency comes ready in the data, so the caller has to put the group's choice there. An
// unknown printer index does nothing.
void TQOREtykiety::DrukujEtykietyTowaruWGrupie(int drukarka, int ile, int towId, const TDaneEtykiety& dane)
{
    TDmQORDrukarkaEtykiet* d = PodajDrukarke(drukarka);
    if (d == nullptr)
        return;
    TDmQORDokument* dokument = dane.Dokument != nullptr ? dane.Dokument : Dokument;
    // Lots are printed one by one; a goods item without lots waits for the end of the group.
    const bool zPartiami = dane.Partie != nullptr && !dane.Partie->empty();
    // Lots are referred to by pointers into the caller's list, so printing them at once leaves no
    // waiting job that depends on that list.
    Kolejkuj(*d, towId, ile, dane, dokument, dane.NrFaktury, dane.WalutaId, false, false, zPartiami);
}

void TQOREtykiety::ZakonczWydrukEtykietGrupowy(int drukarka, TDmQORDokument* dokument,
                                               const QString& nrFaktury)
{
    TDmQORDrukarkaEtykiet* d = PodajDrukarke(drukarka);
    if (d == nullptr)
        return;
    QString nr = nrFaktury;
    // Without a document the holder's own is used together with its number, and the number passed
    // in is ignored.
    if (dokument == nullptr) {
        dokument = Dokument;
        nr = NumerFaktury;
    }
    d->UzupelnijDaneDokumentu(dokument, nr);
    d->Drukuj(false);
}
