#include "app/engine/KatalogPol.h"
#include "app/engine/KodowanieTekstu.h"
#include "app/engine/ObslugaPracy.h"
#include "app/engine/PartiaZapisow.h"
#include "app/engine/QorAktual.h"
#include "goods/DmQORListaKodowWazonych.h"
#include "platform/korvel/KatalogPracy.h"

#include "platform/korvel/MFile.h"
#include "platform/korvel/PlikiOtwartychBaz.h"
#include "platform/korvel/xTools.h"
#include "platform/qordb/QORBazaDanych.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <array>

using namespace Qt::StringLiterals;

namespace QorAktual_Pliki_detail
{

const QString FiltrTekstowy = u"Pliki tekstowe (*.txt)|*.txt|Wszystkie pliki (*.*)|*"_s;
const QString FiltrEksportu = u"pliki tekstowe (*.txt)|*.txt|Wszystkie pliki (*.*)|*.*"_s;
const QString FiltrDbf = u"Pliki DBF (*.dbf)|*.dbf|Wszystkie pliki (*.*)|*"_s;

QString BladOtwarcia(const QString& nazwa)
{
    return u"Błąd otwarcia pliku %1\nByć może plik jest używany przez inną aplikację"_s.arg(nazwa);
}

// The input's file name without its extension; "lista.txt.txt" gives "lista",
// since the name is cut at the first place where the extension occurs.
QString NazwaBazowa(const QString& sciezka)
{
    const QString nazwa = QFileInfo(sciezka).fileName();
    const qsizetype kropka = nazwa.lastIndexOf(u'.');
    if (kropka < 0)
        return nazwa;
    return nazwa.left(nazwa.indexOf(nazwa.mid(kropka)));
}

// A run's file, open at its start: read-only, or for writing and emptied.
// Raises when it cannot be opened.
std::unique_ptr<TMFile> OtworzPlik(const QString& sciezka, bool doZapisu, bool prywatny = false)
{
    auto plik = std::make_unique<TMFile>();
    plik->SetPath(sciezka);
    plik->SetReadOnly(!doZapisu);
    plik->SetPrivate(prywatny);
    plik->Open();
    if (doZapisu)
        plik->SetEof();
    return plik;
}

// A field as the notes on its text name it: the catalogue's caption without the marks of a composite field.
QString NazwaPolaUwagi(int rodzajRekordu, int pole)
{
    QString nazwa = TKatalogPol::NazwaPola(
        rodzajRekordu == TQorAktual::RekordTowaru ? TKatalogPol::RodzajTowary : rodzajRekordu, pole);
    nazwa.remove(u'*');
    return nazwa;
}

} // namespace QorAktual_Pliki_detail

using namespace QorAktual_Pliki_detail;

QString TQorAktual::KatalogProgramu() const
{
    return FOpcje.KatalogProgramu.isEmpty() ? QCoreApplication::applicationDirPath() : FOpcje.KatalogProgramu;
}

QString TQorAktual::PodajPlikPominietych() const
{
    return FSciezkaPominietych;
}

QString TQorAktual::WybierzPlikDialogiem(bool doZapisu, const QString& filtr, const QString& nazwa)
{
    const QFileInfo info(nazwa);
    QString katalog = nazwa.isEmpty() ? QString() : info.path();
    if (katalog.isEmpty() || !QDir(katalog).exists())
        katalog = KatalogProgramu();
    return FObsluga.WybierzPlik(doZapisu, filtr, katalog, info.fileName());
}

bool TQorAktual::OtworzPlikImportuTowarow(int rodzajPliku)
{
    return OtworzPlikImportu(rodzajPliku, FOpcje.NazwaPlikuImportuTow, true);
}

bool TQorAktual::OtworzPlikImportuKontrahentow(int rodzajPliku)
{
    return OtworzPlikImportu(rodzajPliku, FOpcje.NazwaPlikuImportuKontr, false);
}

bool TQorAktual::OtworzPlikImportu(int rodzajPliku, QString& nazwa, bool towary)
{
    FRodzajPliku = rodzajPliku;
    const bool dbf = rodzajPliku == PlikDbf;
    if (!WybierzIstniejacyPlik(dbf ? FiltrDbf : FiltrTekstowy, nazwa))
        return false;
    if (!OtworzWejscie(dbf, nazwa, BladOtwarcia(nazwa)))
        return false;
    return UtworzPlikPominietych(towary, nazwa);
}

bool TQorAktual::OtworzPlikImportuAsortymentow()
{
    QString& nazwa = FOpcje.NazwaPlikuImportuAsort;
    return WybierzIstniejacyPlik(FiltrTekstowy, nazwa) && OtworzWejscie(false, nazwa, BladOtwarcia(nazwa));
}

bool TQorAktual::WybierzIstniejacyPlik(const QString& filtr, QString& nazwa)
{
    for (;;) {
        const QString wybrany = WybierzPlikDialogiem(false, filtr, nazwa);
        if (wybrany.isEmpty())
            return false;
        nazwa = wybrany;
        if (QFileInfo(nazwa).isFile())
            return true;
        PokazKomunikat(u"Plik "_s + nazwa + u" nie istnieje"_s, u"UWAGA"_s, 0);
    }
}

bool TQorAktual::OtworzPodanyPlikImportu(int rodzajPliku, int rodzajRekordu, const QString& nazwa)
{
    FRodzajPliku = rodzajPliku;
    (rodzajRekordu == RekordTowaru ? FOpcje.NazwaPlikuImportuTow : FOpcje.NazwaPlikuImportuKontr) = nazwa;
    if (!QFileInfo(nazwa).isFile()) {
        PokazKomunikat(u"Plik %1 nie istnieje"_s.arg(nazwa), u"UWAGA"_s, 0);
        return false;
    }
    if (!OtworzWejscie(rodzajPliku == PlikDbf, nazwa, BladOtwarcia(nazwa)))
        return false;
    return UtworzPlikPominietych(rodzajRekordu == RekordTowaru, nazwa);
}

bool TQorAktual::OtworzWejscie(bool dbf, const QString& nazwa, const QString& bladOtwarcia)
{
    FKoniecWejscia = false;
    if (OdmowaPlikuBazy(nazwa))
        return false;
    try {
        if (dbf) {
            if (FDbf.Open(nazwa, true)) {
                UstalPolaDbf();
                return true;
            }
            // A refused table says why; a missing file was reported before.
            if (!FDbf.PodajBlad().isEmpty())
                PokazKomunikat(FDbf.PodajBlad(), u"UWAGA"_s, 0);
            return false;
        }
        ZapomnijLinieZawczasu();
        FPlikWej = OtworzPlik(nazwa, false);
        return true;
    } catch (const std::exception&) {
        PokazKomunikat(bladOtwarcia, u"UWAGA"_s, 0);
        return false;
    }
}

bool TQorAktual::UtworzPlikPominietych(bool towary, const QString& nazwaWejscia)
{
    const QDate dzis = QDate::currentDate();
    const QString nazwa =
        u"%1_z_%2_%3-%4-%5.TXT"_s.arg(towary ? u"POMINIETE"_s : u"POMINIECI"_s, NazwaBazowa(nazwaWejscia))
            .arg(dzis.day(), 2, 10, QChar(u'0'))
            .arg(dzis.month(), 2, 10, QChar(u'0'))
            .arg(dzis.year(), 4, 10, QChar(u'0'));
    QString katalog = KatalogProgramu();
    for (;;) {
        try {
            // Skipped records carry contractors' tax numbers and names: the owner's file alone.
            FPlikPominietych = OtworzPlik(QDir(katalog).filePath(nazwa), true, true);
            FSciezkaPominietych = FPlikPominietych->GetPath();
            return true;
        } catch (const std::exception& blad) {
            // The user's data folder is made only when the program's folder failed.
            const QString zapasowy = TKatalogPracy::Danych();
            if (QDir(katalog) == QDir(zapasowy)) {
                // The last place failed too: where and why, or the run would end with no word of it.
                const QString sciezka = QDir(katalog).filePath(nazwa);
                QString powod = TKatalogPracy::PowodBrakuZapisu(sciezka);
                if (powod.isEmpty())
                    powod = QString::fromUtf8(blad.what());
                const QString tekst = u"Nie udało się utworzyć pliku %1: %2."_s;
                PokazKomunikat(tekst.arg(QDir::toNativeSeparators(sciezka), powod), u"UWAGA"_s, 0);
                return false;
            }
            PokazKomunikat(u"Nie udało się utworzyć pliku %1.TXT na %2\nPlik zostanie utworzony na %3"_s.arg(
                               towary ? u"POMINIETE"_s : u"POMINIECI"_s, QDir::toNativeSeparators(katalog),
                               QDir::toNativeSeparators(zapasowy)),
                           u"UWAGA"_s, 0);
            katalog = zapasowy;
        }
    }
}

bool TQorAktual::OtworzPlikEksportuTowarow()
{
    return OtworzPlikEksportu(FOpcje.NazwaPlikuEksportuTow);
}

bool TQorAktual::OtworzPlikEksportuKontrahentow()
{
    return OtworzPlikEksportu(FOpcje.NazwaPlikuEksportuKontr);
}

bool TQorAktual::OtworzPlikEksportuAsortymentow()
{
    return OtworzPlikEksportu(FOpcje.NazwaPlikuEksportuAsort);
}

bool TQorAktual::OtworzPlikEksportu(QString& nazwa)
{
    QString wybrany = WybierzPlikDialogiem(true, FiltrEksportu, nazwa);
    if (wybrany.isEmpty())
        return false;
    // The dialog's default extension.
    if (QFileInfo(wybrany).suffix().isEmpty())
        wybrany += u".txt"_s;
    nazwa = wybrany;
    // Before the old file is deleted: the database's own file must not go, and only a regular file of the
    // user's own with no other name is replaced. A link, a pipe, another account's file or a second name of a
    // file elsewhere is refused with the reason and left as it was, as every export of personal data does:
    // deleted first, it would only make room for a new file and say nothing.
    if (OdmowaPlikuBazy(nazwa))
        return false;
    if (const QString blad = TPlikiOtwartychBaz::BladPlikuPrywatnego(nazwa); !blad.isEmpty()) {
        PokazKomunikat(blad, u"UWAGA"_s, 0);
        return false;
    }
    if (QFileInfo::exists(nazwa))
        TKatalogPracy::UsunPlik(nazwa);
    try {
        // Emptied: a file that could not be deleted must not keep its old tail. An export carries personal data
        // and passwords (the contractors' FTP connections), so it is its owner's alone from its first moment.
        FPlikWyj = OtworzPlik(nazwa, true, true);
        return true;
    } catch (const std::exception&) {
        PokazKomunikat(BladOtwarcia(nazwa), u"UWAGA"_s, 0);
        return false;
    }
}

bool TQorAktual::OdmowaPlikuBazy(const QString& nazwa)
{
    const QString blad = TPlikiOtwartychBaz::Blad(nazwa);
    if (!blad.isEmpty())
        PokazKomunikat(blad, u"UWAGA"_s, 0);
    return !blad.isEmpty();
}

void TQorAktual::UtworzRaportAsortymentow()
{
    try {
        FPlikPominietych = OtworzPlik(QDir(KatalogProgramu()).filePath(u"POMINIETE.TXT"_s), true, true);
        FSciezkaPominietych = FPlikPominietych->GetPath();
    } catch (const std::exception&) {
        FPlikPominietych.reset();
        PokazKomunikat(u"Nie udało się utworzyć pliku POMINIETE.TXT"_s, u"UWAGA"_s, 0);
    }
}

void TQorAktual::ZamknijPliki()
{
    FPlikWej.reset();
    ZapomnijLinieZawczasu();
    FPlikWyj.reset();
    FPlikPominietych.reset();
    if (FRodzajPliku == PlikDbf)
        FDbf.Close();
}

void TQorAktual::UstawBiezacyTowar(const QString& kod, const QString& nazwa)
{
    FKodTowaru = kod;
    FNazwaTowaru = nazwa;
}

void TQorAktual::UstawBiezacegoKontrahenta(const QString& nip, const QString& nazwa)
{
    FKluczKontrahenta = nip;
    FNazwaKontrahenta = nazwa;
}

int TQorAktual::ZapiszPominietyTowar(const QString& powod, bool licz)
{
    return ZapiszPominiety(FKodTowaru, FNazwaTowaru, powod, licz, FLiczniki.PominieteTowary);
}

int TQorAktual::ZapiszPominietegoKontrahenta(const QString& powod, bool licz)
{
    return ZapiszPominiety(FKluczKontrahenta, FNazwaKontrahenta, powod, licz, FLiczniki.PominieciKontrahenci);
}

QString TQorAktual::PrzytnijTekst(const QString& tekst, int dlugosc, int rodzajRekordu, int pole)
{
    // No more halves than the length allows: nothing to count.
    if (tekst.size() <= dlugosc)
        return tekst;
    // Characters as the engines count them: a pair of UTF-16 halves is one, and a cut never parts it.
    qsizetype koniec = 0;
    for (int znaki = 0; koniec < tekst.size() && znaki < dlugosc; ++znaki)
        koniec += tekst[koniec].isHighSurrogate() && koniec + 1 < tekst.size() && tekst[koniec + 1].isLowSurrogate()
                      ? 2
                      : 1;
    if (koniec >= tekst.size())
        return tekst;
    ZapiszUwage(
        rodzajRekordu,
        u"Tekst pola '%1' skrócono do %2 znaków"_s.arg(NazwaPolaUwagi(rodzajRekordu, pole)).arg(dlugosc));
    return tekst.left(koniec);
}

QString TQorAktual::DoDlugosci(const QString& tekst, int dlugosc)
{
    const QString przyciety = tekst.trimmed();
    return przyciety.size() > dlugosc ? przyciety.left(dlugosc) : tekst;
}

QString TQorAktual::PrzytnijDoKolumny(const QString& tekst, const QString& tabela, const QString& kolumna,
                                      int rodzajRekordu, int pole)
{
    const int dlugosc = Baza().PodajDlugoscKolumny(tabela, kolumna);
    return dlugosc > 0 ? PrzytnijTekst(tekst, dlugosc, rodzajRekordu, pole) : tekst;
}

void TQorAktual::NotujPole(int rodzajRekordu, int pole, const QString& opis)
{
    ZapiszUwage(rodzajRekordu, u"Pole %1 „%2”: %3"_s.arg(TKatalogPol::KodPola(pole),
                                                         NazwaPolaUwagi(rodzajRekordu, pole), opis));
}

void TQorAktual::NotujNiePrzyjete(int rodzajRekordu, int pole, const QString& wartosc)
{
    NotujPole(rodzajRekordu, pole, u"wartości %1 nie przyjęto"_s.arg(TxTools::Cytat(wartosc)));
}

void TQorAktual::ZapiszUwage(int rodzajRekordu, const QString& powod)
{
    if (rodzajRekordu == RekordTowaru)
        ZapiszPominietyTowar(powod, false);
    else
        ZapiszPominietegoKontrahenta(powod, false);
}

void TQorAktual::ZapiszZmianyZnakow(int rodzajRekordu)
{
    for (const auto& [pole, zmiana] : FZmianyZnakow) {
        const QString nazwa = NazwaPolaUwagi(rodzajRekordu, pole);
        switch (zmiana) {
        case TZmianaZnakow::Nul:
            ZapiszUwage(rodzajRekordu, u"Z tekstu pola '%1' usunięto znak NUL"_s.arg(nazwa));
            break;
        case TZmianaZnakow::BledneUtf8:
            ZapiszUwage(
                rodzajRekordu,
                u"W tekście pola '%1' bajty niezgodne z UTF-8 zastąpiono znakiem U+FFFD"_s.arg(nazwa));
            break;
        case TZmianaZnakow::SpozaStrony:
            ZapiszUwage(rodzajRekordu,
                        u"W tekście pola '%1' są znaki spoza strony kodowej pliku"_s.arg(nazwa));
            break;
        }
    }
    FZmianyZnakow.clear();
}

void TQorAktual::PrzebiegImportu(TPartiaZapisow& partia, const TMiejsceImportu& miejsce,
                                 const std::function<void()>& czytajPartie, const std::function<bool()>& rekord,
                                 const std::function<void(bool)>& wiecej)
{
    TStanPracy stan;
    int nrRekordu = 0;
    bool bezPytania = false;
    int procent = 0;
    // The limits the look-ups hold their keys to, known before the first batch: the catalogue is not read
    // between the reads a batch sends together.
    TDmQORListaKodowWazonych::LimitKodu(Baza());
    LimitNIP();
    partia.MiedzyPartiami = MiedzyPartiami;
    partia.Przebieg(
        [&] {
            if (miejsce.NrRekordu >= FDoRekordu)
                return false;
            if (partia.CzyPoczatekPartii())
                czytajPartie();
            return rekord();
        },
        [&] {
            WstrzymajDziennik();
            ZapamietajStanPracy(stan);
            nrRekordu = miejsce.NrRekordu;
            bezPytania = miejsce.BezPytaniaOPola;
            procent = miejsce.OstatniProcent;
            wiecej(false);
        },
        [&] {
            PrzywrocStanPracy(stan);
            miejsce.NrRekordu = nrRekordu;
            miejsce.BezPytaniaOPola = bezPytania;
            miejsce.OstatniProcent = procent;
            wiecej(true);
        },
        [this](bool odNowa) { WypuscDziennik(!odNowa); });
}

void TQorAktual::ZapamietajStanPracy(TStanPracy& stan) const
{
    stan.PozycjaWejscia = FPlikWej ? PozycjaWejscia() : 0;
    stan.KoniecWejscia = FKoniecWejscia;
    stan.PozycjaPominietych = FPlikPominietych ? FPlikPominietych->GetPointer() : -1;
    stan.Liczniki = FLiczniki;
    stan.BiezacyRekord = FBiezacyRekord;
    // The contractors the batch read and added are not kept: rolled back, the batch reads them again.
    stan.StanyUstawione = FStanyUstawione;
}

void TQorAktual::PrzywrocStanPracy(const TStanPracy& stan)
{
    if (FPlikWej)
        UstawPozycjeWejscia(stan.PozycjaWejscia);
    FKoniecWejscia = stan.KoniecWejscia;
    // The lines the batch wrote go: the batch writes them again as it meets its records again.
    if (FPlikPominietych && stan.PozycjaPominietych >= 0) {
        FPlikPominietych->SetPointer(stan.PozycjaPominietych);
        FPlikPominietych->SetEof();
    }
    FLiczniki = stan.Liczniki;
    FBiezacyRekord = stan.BiezacyRekord;
    FStanyUstawione = stan.StanyUstawione;
}

namespace QorAktual_Pliki_detail
{

// Windows-1250's byte of each character from U+0080 to U+02FF, Polish letters among them, as the code page's
// conversion gives it for the character alone: made once for the skipped-records file's lines.
constexpr char16_t KoniecTablicyZnakow = 0x300;

const std::array<char, KoniecTablicyZnakow>& BajtyZnakow()
{
    static const std::array<char, KoniecTablicyZnakow> bajty = [] {
        std::array<char, KoniecTablicyZnakow> t{};
        for (char16_t z = 0x80; z < KoniecTablicyZnakow; ++z) {
            const QChar znak(z);
            t[z] = TKodowanieTekstu::Koduj(QStringView(&znak, 1), TKodowanieTekstu::StronaWindows).at(0);
        }
        return t;
    }();
    return bajty;
}

// The file's line in Windows-1250 with its CR LF. A character up to U+02FF is a byte of its own whatever stands
// around it; a line with another (a NUL, which ends the text of the code page's conversion, or a character
// further on) goes through the conversion whole.
QByteArray LiniaPominietych(QStringView linia)
{
    QByteArray bajty(linia.size() + 2, Qt::Uninitialized);
    char* cel = bajty.data();
    const std::array<char, KoniecTablicyZnakow>* tablica = nullptr;
    for (const QChar z : linia) {
        const char16_t znak = z.unicode();
        if (znak != 0 && znak < 0x80) {
            *cel++ = char(znak);
            continue;
        }
        if (znak == 0 || znak >= KoniecTablicyZnakow)
            return TKodowanieTekstu::Koduj(linia, TKodowanieTekstu::StronaWindows) + "\r\n";
        if (!tablica)
            tablica = &BajtyZnakow();
        *cel++ = (*tablica)[znak];
    }
    *cel++ = '\r';
    *cel = '\n';
    return bajty;
}

} // namespace QorAktual_Pliki_detail

int TQorAktual::ZapiszPominiety(const QString& klucz, const QString& nazwa, const QString& powod, bool licz,
                                int& licznik)
{
    if (FPrzerwanoNaZyczenie || !FPlikPominietych)
        return 0;
    if (licz)
        ++licznik;
    // The key and the name are the record's fields, cut to their start where a file gives them of any size.
    const auto krotki = [](const QString& pole) {
        return pole.size() > TxTools::NajdluzszyCytat ? TxTools::Cytat(pole, {}, {}) : pole;
    };
    const QString kluczCytowany = krotki(klucz);
    const QString nazwaCytowana = krotki(nazwa);
    // Put together in one allocation: a run may note every record ("Kontrahent bez zmian").
    constexpr QStringView rozdzielnik = u" | ";
    QString linia(kluczCytowany.size() + nazwaCytowana.size() + powod.size() + 2 * rozdzielnik.size(),
                  Qt::Uninitialized);
    QChar* cel = linia.data();
    for (const QStringView czesc : {QStringView(kluczCytowany), rozdzielnik, QStringView(nazwaCytowana),
                                    rozdzielnik, QStringView(powod)})
        cel = std::copy(czesc.begin(), czesc.end(), cel);
    FPlikPominietych->Write(LiniaPominietych(linia));
    PokazKomunikat(linia, {}, -1);
    return 0;
}
