#include "app/engine/KodowanieTekstu.h"
#include "app/engine/PolaLinii.h"
#include "app/engine/QorAktual.h"
#include "platform/korvel/MException.h"
#include "platform/korvel/MFile.h"
#include "platform/korvel/xTools.h"

#include <algorithm>
#include <climits>

using namespace Qt::StringLiterals;

namespace QorAktual_Czytnik_detail
{

constexpr int KodNazwyTowaru = 1;
constexpr int KodTypuTowaru = 3;
constexpr int KodStawkiVat = 24;
constexpr int KodStatusuTowaru = 78;
constexpr int KodNazwyKontrahenta = 0;
constexpr int KodDostawcy = 17;
constexpr int KodSklepu = 20;
constexpr int KodAktywnegoKontrahenta = 46;
constexpr int DlugoscOpisuStawki = 15;

// Bytes of a UTF-8 input that are no UTF-8 come in as U+FFFD; a U+FFFD the file holds as such is no change.
bool BledneUtf8(QByteArrayView surowe, const QString& tekst, int strona)
{
    return strona == TKodowanieTekstu::StronaUtf8 && tekst.contains(QChar(QChar::ReplacementCharacter)) &&
           !surowe.isValidUtf8();
}

// Windows-1250 leaves five bytes unassigned (0x81, 0x83, 0x88, 0x90, 0x98); the pages read through it carry
// them over and they come in as the control characters of the same number. No page here puts a letter
// between U+0080 and U+009F, so a character there was a byte outside the file's code page. Kept as read, the
// export writes the same byte back.
bool SpozaStrony(QStringView tekst, int strona)
{
    return strona != TKodowanieTekstu::StronaUtf8 && std::any_of(tekst.begin(), tekst.end(), [](QChar z) {
               return z.unicode() >= 0x80 && z.unicode() < 0xA0;
           });
}

// What a line read tells of its characters: bytes that are no UTF-8, bytes outside the code page, and
// whether its fields are to be checked one by one (those, a NUL, or a character outside the page).
struct TZnakiLinii {
    bool BledneUtf8 = false;
    bool BajtySpozaStrony = false;
    bool DoSprawdzenia = false;
};

TZnakiLinii ZnakiLinii(QByteArrayView surowa, const QString& linia, int strona)
{
    TZnakiLinii z;
    z.BledneUtf8 = BledneUtf8(surowa, linia, strona);
    z.BajtySpozaStrony = TKodowanieTekstu::SpozaStrony(surowa, strona);
    z.DoSprawdzenia =
        z.BledneUtf8 || z.BajtySpozaStrony || surowa.contains('\0') || SpozaStrony(linia, strona);
    return z;
}

bool CzyKomentarz(QByteArrayView linia)
{
    return linia.startsWith('#') || linia.startsWith("//");
}

// A text line that holds no record: a blank or a comment line.
bool BezRekordu(QStringView linia)
{
    return linia.isEmpty() || linia.startsWith(u'#') || linia.startsWith(u"//");
}

int DoPostepu(qint64 wartosc)
{
    return int(std::min<qint64>(wartosc, INT_MAX));
}

} // namespace QorAktual_Czytnik_detail

using namespace QorAktual_Czytnik_detail;

bool TQorAktual::CzytajSurowaLinie(QByteArray& linia)
{
    if (!FPlikWej || FKoniecWejscia)
        return false;
    const bool poczatek = FPlikWej->GetPointer() == 0;
    if (!FPlikWej->ReadLine(linia)) {
        FKoniecWejscia = true;
        return false;
    }
    // A UTF-8 file saved with a byte-order mark would otherwise carry it into
    // the first field of its first record.
    if (poczatek && FStronaPliku == TKodowanieTekstu::StronaUtf8 && linia.startsWith("\xEF\xBB\xBF"))
        linia.remove(0, 3);
    return true;
}

qint64 TQorAktual::PozycjaWejscia() const
{
    return FNastepnaZawczasu < FLinieZawczasu.size() ? FLinieZawczasu[FNastepnaZawczasu].Poczatek
                                                     : FPlikWej->GetPointer();
}

void TQorAktual::UstawPozycjeWejscia(qint64 pozycja)
{
    const auto it = std::lower_bound(FLinieZawczasu.begin(), FLinieZawczasu.end(), pozycja,
                                     [](const TLiniaZawczasu& l, qint64 p) { return l.Poczatek < p; });
    if (it != FLinieZawczasu.end() && it->Poczatek == pozycja) {
        // The file is to stand past the last line read ahead, where the reader goes on once it has taken
        // them; the reader may have gone further before it came back.
        FNastepnaZawczasu = size_t(it - FLinieZawczasu.begin());
        if (const qint64 koniec = FLinieZawczasu.back().Koniec; FPlikWej->GetPointer() != koniec)
            FPlikWej->SetPointer(koniec);
        return;
    }
    ZapomnijLinieZawczasu();
    FPlikWej->SetPointer(pozycja);
}

void TQorAktual::ZapomnijLinieZawczasu()
{
    FLinieZawczasu.clear();
    FNastepnaZawczasu = 0;
}

QStringList TQorAktual::PodejrzyjLinie(int ile)
{
    QStringList linie;
    if (!FPlikWej || FKoniecWejscia || FRodzajPliku != PlikWlasny)
        return linie;
    // Lines already taken are not to come again but by a rollback to the batch now beginning, which starts
    // at the first line still to come.
    FLinieZawczasu.erase(FLinieZawczasu.begin(), FLinieZawczasu.begin() + qsizetype(FNastepnaZawczasu));
    FNastepnaZawczasu = 0;
    for (const TLiniaZawczasu& l : FLinieZawczasu) {
        if (linie.size() >= ile)
            return linie;
        linie.append(l.Tekst);
    }
    // The file stands where the lines read ahead end.
    qint64 pozycja = FPlikWej->GetPointer();
    QByteArray surowa;
    while (linie.size() < ile && FPlikWej->ReadLine(surowa)) {
        if (pozycja == 0 && FStronaPliku == TKodowanieTekstu::StronaUtf8 && surowa.startsWith("\xEF\xBB\xBF"))
            surowa.remove(0, 3);
        const qint64 koniec = FPlikWej->GetPointer();
        QString tekst = TKodowanieTekstu::Dekoduj(surowa, FStronaPliku);
        linie.append(tekst);
        // Told now, while the bytes are at hand; the record's reading then takes it with the text.
        const bool doSprawdzenia = ZnakiLinii(surowa, tekst, FStronaPliku).DoSprawdzenia;
        if (!doSprawdzenia)
            surowa = QByteArray();
        FLinieZawczasu.push_back({pozycja, koniec, std::move(surowa), std::move(tekst), doSprawdzenia});
        surowa = QByteArray();
        pozycja = koniec;
    }
    return linie;
}

QStringList TQorAktual::PodejrzyjRekordy(int ile, int nrRekordu)
{
    QStringList rekordy;
    if (FRodzajPliku == PlikWlasny) {
        for (QString& linia : PodejrzyjLinie(ile))
            if (!BezRekordu(linia))
                rekordy.append(std::move(linia));
        return rekordy;
    }
    const bool dbf = FRodzajPliku == PlikDbf;
    if (FKoniecWejscia || (dbf ? !FDbf.CzyOtwarty() : !FPlikWej))
        return rekordy;
    // Everything the reading of a record sets, to be put back: the loop reads these records again.
    const qint64 pozycja = dbf ? 0 : PozycjaWejscia();
    const QByteArray rekordDbf = dbf ? FDbf.ZachowajRekord() : QByteArray();
    const std::array<QString, LiczbaSlotow> pola = FPola;
    const QStringList bledyPol = FBledyPol;
    const QString nieznanyOpisStawki = FNieznanyOpisStawki;
    const int licznikPol = FLicznikPol;
    const bool kolumnaPoSeparatorze = FKolumnaPoSeparatorze;
    const bool znakiDoSprawdzenia = FZnakiDoSprawdzenia;
    const bool bledneUtf8 = FBledneUtf8;
    const bool bajtySpozaStrony = FBajtySpozaStrony;
    const std::vector<std::pair<int, TZmianaZnakow>> zmianyZnakow = FZmianyZnakow;
    try {
        for (int i = 0; i < ile && !FKoniecWejscia; ++i) {
            QString rekord = WczytajRekord(nrRekordu + i);
            if (!rekord.isEmpty())
                rekordy.append(std::move(rekord));
        }
    } catch (...) {
        // A record the reader refuses (a field list entry without its number, a damaged table) is
        // reported when the loop reaches it; the records before it are still worth reading ahead.
    }
    if (dbf)
        FDbf.PrzywrocRekord(rekordDbf);
    else
        UstawPozycjeWejscia(pozycja);
    FKoniecWejscia = false;
    FPola = pola;
    FBledyPol = bledyPol;
    FNieznanyOpisStawki = nieznanyOpisStawki;
    FLicznikPol = licznikPol;
    FKolumnaPoSeparatorze = kolumnaPoSeparatorze;
    FZnakiDoSprawdzenia = znakiDoSprawdzenia;
    FBledneUtf8 = bledneUtf8;
    FBajtySpozaStrony = bajtySpozaStrony;
    FZmianyZnakow = zmianyZnakow;
    return rekordy;
}

bool TQorAktual::WczytajLinie(QString& linia)
{
    QByteArray surowa;
    FZmianyZnakow.clear();
    if (FPlikWej && !FKoniecWejscia && FNastepnaZawczasu < FLinieZawczasu.size()) {
        // The same bytes the look-ahead read and decoded, shared with it.
        const TLiniaZawczasu& l = FLinieZawczasu[FNastepnaZawczasu++];
        surowa = l.Surowa;
        linia = l.Tekst;
        if (!l.ZnakiDoSprawdzenia) {
            FBledneUtf8 = FBajtySpozaStrony = FZnakiDoSprawdzenia = false;
            return true;
        }
    } else if (!CzytajSurowaLinie(surowa)) {
        linia.clear();
        return false;
    } else {
        linia = TKodowanieTekstu::Dekoduj(surowa, FStronaPliku);
    }
    const TZnakiLinii znaki = ZnakiLinii(surowa, linia, FStronaPliku);
    FBledneUtf8 = znaki.BledneUtf8;
    FBajtySpozaStrony = znaki.BajtySpozaStrony;
    FZnakiDoSprawdzenia = znaki.DoSprawdzenia;
    // An own-format line's fields are its TAB-separated parts, in bytes as in text: a TAB byte is never
    // part of a longer character. The other kinds are looked at value by value.
    if (FZnakiDoSprawdzenia && FRodzajPliku == PlikWlasny) {
        const QList<QByteArray> surowe = surowa.split('\t');
        QStringList pola = linia.split(u'\t');
        for (qsizetype i = 0; i < pola.size() && i < surowe.size(); ++i)
            SprawdzZnakiPola(int(i), pola[i], surowe[i].contains('\0'), BledneUtf8(surowe[i], pola[i], FStronaPliku),
                             TKodowanieTekstu::SpozaStrony(surowe[i], FStronaPliku));
        linia = pola.join(u'\t');
    }
    return true;
}

void TQorAktual::SprawdzZnakiPola(int kod, QString& tekst, bool nul, bool bledneUtf8, bool bajtySpozaStrony)
{
    if (nul) {
        tekst.remove(QChar(0));
        FZmianyZnakow.emplace_back(kod, TZmianaZnakow::Nul);
    }
    if (bledneUtf8)
        FZmianyZnakow.emplace_back(kod, TZmianaZnakow::BledneUtf8);
    if (bajtySpozaStrony || SpozaStrony(tekst, FStronaPliku))
        FZmianyZnakow.emplace_back(kod, TZmianaZnakow::SpozaStrony);
}

int TQorAktual::PoliczRekordy()
{
    if (FRodzajPliku == PlikDbf)
        return FDbf.RecordCount();
    if (!FPlikWej)
        return 0;
    ZapomnijLinieZawczasu();
    FPlikWej->SetPointer(0);
    FKoniecWejscia = false;
    int liczba = 0;
    qint64 poczatekZakresu = 0;
    QByteArray linia;
    for (;;) {
        const qint64 pozycja = FPlikWej->GetPointer();
        PokazPostep(DoPostepu(pozycja));
        if (liczba < FOdRekordu)
            poczatekZakresu = pozycja;
        if (!CzytajSurowaLinie(linia))
            break;
        if (!linia.isEmpty() && !CzyKomentarz(linia))
            ++liczba;
    }
    FPlikWej->SetPointer(poczatekZakresu);
    FKoniecWejscia = false;
    return liczba;
}

int TQorAktual::RozbijLinieNaPola(const QString& linia)
{
    FLicznikPol = 0;
    FBledyPol.clear();
    FNieznanyOpisStawki.clear();
    if (FTrybPracy != ImportTowarow && FTrybPracy != ImportKontrahentow)
        return 1;
    // Each field is copied out of the line as it stands: cutting the line field by field, as the field
    // readers do, would copy the whole line once more and move its rest for every field.
    // The scan keeps its counts in locals and looks for each TAB inline (NastepnyTabulator): a line is a
    // hundred fields, most of them empty, and a search call or a member's count kept in memory costs each field
    // more than its few characters take.
    const char16_t* pole = reinterpret_cast<const char16_t*>(linia.constData());
    const char16_t* const koniec = pole + linia.size();
    const int liczbaPol = FLiczbaPol;
    int tabulatory = 0;
    int slot = 0;
    while (slot < liczbaPol && pole != koniec) {
        const char16_t* const tab = NastepnyTabulator(pole, koniec);
        // Into the text the slot holds: most fields are empty record after record, many others repeat the
        // record before's text, which the slot keeps as it is, and a text the slot alone holds takes the next
        // one in its own buffer.
        QString& cel = FPola[size_t(slot++)];
        if (tab == pole) {
            if (cel.isNull() || !cel.isEmpty())
                cel = QString(reinterpret_cast<const QChar*>(pole), 0);
        } else if (const QStringView tekst(pole, tab - pole); QStringView(cel) != tekst) {
            // A text longer than the slot's room is made to its size: growing the slot's buffer would round
            // a long field up to half as much again.
            if (tekst.size() > cel.capacity())
                cel = tekst.toString();
            else
                cel.setUnicode(reinterpret_cast<const QChar*>(pole), tab - pole);
        }
        if (tab == koniec)
            break;
        ++tabulatory;
        pole = tab + 1;
    }
    for (; slot < liczbaPol; ++slot)
        FPola[size_t(slot)].clear();
    FLicznikPol = tabulatory;
    return tabulatory + 1;
}

QString TQorAktual::WczytajRekord(int nrRekordu)
{
    for (int i = 0; i < FLiczbaPol; ++i)
        FPola[size_t(i)].clear();
    FBledyPol.clear();
    FNieznanyOpisStawki.clear();
    FLicznikPol = 0;
    bool brak = true;
    switch (FRodzajPliku) {
    case PlikZSeparatorem:
        brak = WczytajRekordZSeparatorem();
        break;
    case PlikStalejSzerokosci:
        brak = WczytajRekordStalejSzerokosci();
        break;
    case PlikDbf:
        brak = WczytajRekordDBF(nrRekordu);
        break;
    default:
        break;
    }
    if (brak)
        return {};
    if (FLiczbaPol == 79)
        MapujStawkeVat();
    QString wynik;
    for (int i = 0; i <= FNajwyzszyKodPola; ++i) {
        // A TAB inside a value would shift every later field of the line.
        QString pole = FPola[size_t(i)];
        pole.replace(u'\t', u' ');
        wynik += pole;
        wynik += u'\t';
    }
    return wynik;
}

int TQorAktual::WymaganyNumer(int numer, size_t wpis) const
{
    if (numer < 0)
        throw EMException(u"Błędny opis kolumny pliku: „%1”"_s.arg(FMapaPolPliku[qsizetype(wpis)]));
    return numer;
}

void TQorAktual::UstalPolaDbf()
{
    for (TKolumna& k : FKolumny)
        k.IndeksPolaDbf = FDbf.IndeksPola(k.NazwaPolaDbf);
}

bool TQorAktual::WczytajRekordZSeparatorem()
{
    return WczytajRekordTekstowy(false);
}

bool TQorAktual::WczytajRekordStalejSzerokosci()
{
    return WczytajRekordTekstowy(true);
}

bool TQorAktual::WczytajRekordTekstowy(bool staleSzerokosci)
{
    QString tekstLinii;
    if (!WczytajLinie(tekstLinii) || BezRekordu(tekstLinii))
        return true;
    FKolumnaPoSeparatorze = false;
    QStringView linia = tekstLinii;
    for (size_t i = 0; i < FKolumny.size(); ++i) {
        const int kod = WymaganyNumer(FKolumny[i].Kod, i);
        // Every entry's width is read, a dropped column's too.
        QString wartosc = staleSzerokosci
                              ? PobierzPoleOSzerokosci(linia, WymaganyNumer(FKolumny[i].Szerokosc, i))
                              : PobierzPoleZSeparatorem(linia);
        if (kod >= FLiczbaPol)
            continue;
        if (FZnakiDoSprawdzenia)
            // The value's own bytes are gone here: in a line holding bytes outside the page, a value with a
            // letter beyond ASCII may be one of them.
            SprawdzZnakiPola(kod, wartosc, wartosc.contains(QChar(0)),
                             FBledneUtf8 && wartosc.contains(QChar(QChar::ReplacementCharacter)),
                             FBajtySpozaStrony && std::any_of(wartosc.cbegin(), wartosc.cend(),
                                                              [](QChar z) { return z.unicode() >= 0x80; }));
        ZapiszWartosc(kod, ZdejmijKwalifikator(TxTools::Trim(wartosc)));
    }
    return false;
}

bool TQorAktual::WczytajRekordDBF(int nrRekordu)
{
    if (nrRekordu >= FDbf.RecordCount()) {
        FKoniecWejscia = true;
        return true;
    }
    FZmianyZnakow.clear();
    FDbf.ReadRecord(nrRekordu);
    if (FDbf.IsDeleted())
        return true;
    for (size_t i = 0; i < FKolumny.size(); ++i) {
        const int kod = WymaganyNumer(FKolumny[i].Kod, i);
        if (kod >= FLiczbaPol) {
            ++FLicznikPol;
            continue;
        }
        const QByteArrayView surowe = FDbf.FieldValue(FKolumny[i].IndeksPolaDbf);
        QString wartosc = TKodowanieTekstu::Dekoduj(surowe, FStronaPliku);
        SprawdzZnakiPola(kod, wartosc, surowe.contains('\0'), BledneUtf8(surowe, wartosc, FStronaPliku),
                         TKodowanieTekstu::SpozaStrony(surowe, FStronaPliku));
        ZapiszWartosc(kod, ZdejmijKwalifikator(TxTools::Trim(wartosc)));
    }
    return false;
}

QString TQorAktual::PobierzPoleZSeparatorem(QStringView& linia)
{
    if (linia.isEmpty()) {
        // An empty last column is a column when a separator stood before it: a record whose last value is
        // empty has all its columns and is not one of fewer fields.
        if (FKolumnaPoSeparatorze)
            ++FLicznikPol;
        FKolumnaPoSeparatorze = false;
        return {};
    }
    ++FLicznikPol;
    const qsizetype dlugoscSeparatora = FSeparator.size();
    auto odetnijDoSeparatora = [&](qsizetype od) {
        const qsizetype p = FSeparator.isEmpty() ? -1 : linia.indexOf(FSeparator, od);
        linia = p < 0 ? QStringView() : linia.sliced(p + dlugoscSeparatora);
        FKolumnaPoSeparatorze = p >= 0 && linia.isEmpty();
    };
    if (FKwalifikator.isNull() || linia[0] != FKwalifikator) {
        // Untrimmed: the caller trims only after its check of the characters, which a NUL at either end
        // would otherwise pass unnoted.
        const qsizetype p = FSeparator.isEmpty() ? -1 : linia.indexOf(FSeparator);
        QString wartosc = (p < 0 ? linia : linia.first(p)).toString();
        odetnijDoSeparatora(0);
        return wartosc;
    }
    // A qualified column: a doubled qualifier inside stands for one, the
    // next single one closes the value. The value keeps its enclosing
    // qualifiers, which the caller takes off like those of the other kinds.
    QString tresc;
    for (qsizetype i = 1; i < linia.size(); ++i) {
        if (linia[i] != FKwalifikator) {
            tresc += linia[i];
            continue;
        }
        if (i + 1 < linia.size() && linia[i + 1] == FKwalifikator) {
            tresc += FKwalifikator;
            ++i;
            continue;
        }
        odetnijDoSeparatora(i + 1);
        return FKwalifikator + tresc + FKwalifikator;
    }
    // No closing qualifier: nothing of the column is a value.
    odetnijDoSeparatora(1);
    return {};
}

QString TQorAktual::PobierzPoleOSzerokosci(QStringView& linia, int szerokosc)
{
    if (linia.isEmpty())
        return {};
    ++FLicznikPol;
    // Untrimmed, as a delimited column is.
    QString wartosc = linia.left(szerokosc).toString();
    linia = linia.sliced(std::min(linia.size(), qsizetype(szerokosc) + FSeparator.size()));
    return wartosc;
}

QString TQorAktual::ZdejmijKwalifikator(const QString& wartosc) const
{
    if (FKwalifikator.isNull() || !wartosc.startsWith(FKwalifikator))
        return wartosc;
    QString wynik = wartosc.mid(1);
    if (!wynik.isEmpty() && wynik.endsWith(FKwalifikator))
        wynik.chop(1);
    return wynik;
}

void TQorAktual::ZapiszWartosc(int kod, const QString& wartosc)
{
    QString& slot = FPola[size_t(kod)];
    const bool towary = FLiczbaPol == 79;
    const bool nazwa = towary ? kod == KodNazwyTowaru : kod == KodNazwyKontrahenta;
    if (nazwa) {
        slot = slot.isEmpty() ? wartosc : slot + u' ' + wartosc;
        return;
    }
    if (towary && kod == KodTypuTowaru) {
        const std::pair<const QString*, const char*> typy[] = {
            {&FOpcje.PoleTypTowarZwy, "0"},        {&FOpcje.PoleTypTowarPra, "11"},
            {&FOpcje.PoleTypTowarPal, "12"},       {&FOpcje.PoleTypTowarKar, "13"},
            {&FOpcje.PoleTypTowarWin, "14"},       {&FOpcje.PoleTypTowarZestaw, "15"},
            {&FOpcje.PoleTypTowarReceptura, "16"}, {&FOpcje.PoleTypOpakowanie, "1"},
            {&FOpcje.PoleTypUsluga, "2"},          {&FOpcje.PoleTypPrepaid, "3"},
        };
        slot = u"0"_s;
        for (const auto& [tekst, typ] : typy) {
            if (wartosc == *tekst) {
                slot = QString::fromLatin1(typ);
                break;
            }
        }
        return;
    }
    const bool status = towary ? kod == KodStatusuTowaru : kod == KodAktywnegoKontrahenta;
    if (status) {
        const QString& aktywny = towary ? FOpcje.PoleAktywnyTow : FOpcje.PoleAktywnyKontr;
        const QString& usuniety = towary ? FOpcje.PoleUsunietyTow : FOpcje.PoleUsunietyKontr;
        slot = wartosc != aktywny && wartosc == usuniety ? u"0"_s : u"1"_s;
        return;
    }
    if (!towary && kod >= KodDostawcy && kod <= KodSklepu) {
        const QString* tak[] = {&FOpcje.PoleDostawca, &FOpcje.PoleOdbiorca, &FOpcje.PoleProducent,
                                &FOpcje.PoleSklep};
        slot = wartosc == *tak[kod - KodDostawcy] ? u"1"_s : u"0"_s;
        return;
    }
    slot = wartosc;
}

void TQorAktual::MapujStawkeVat()
{
    QString& slot = FPola[KodStawkiVat];
    for (const QString& opis : FOpisyStawekVat) {
        if (QStringView(opis).mid(2, DlugoscOpisuStawki) != slot)
            continue;
        const QString kod = opis.left(2).trimmed();
        slot = kod == u"-1"_s ? kod : kod + u"00"_s;
        return;
    }
    // Without a VAT column the file says nothing of the rate: the standard
    // one applies. A rate the file names but no description knows is a fault
    // of the record, not a reason to take 23%.
    if (FMapaPol[KodStawkiVat] == 0) {
        slot = u"2300"_s;
        return;
    }
    // The goods import notes it with the record and keeps the goods item's rate.
    FNieznanyOpisStawki = slot;
    slot.clear();
}
