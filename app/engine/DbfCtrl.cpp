/*
 * Turns a dBase III file into a field layout and then serves one record at a time from a buffer.
 * Open checks the header and fills the field list, the name index and the record count; ReadRecord
 * uses those numbers to place its read and replaces the buffer; FieldValue cuts a field out of the
 * buffer by its offset. A refused table goes through Odrzuc, which leaves no open file, fields or
 * records behind.
 */
#include "app/engine/DbfCtrl.h"

#include "platform/korvel/MException.h"
#include "platform/korvel/MFile.h"

#include <QFileInfo>
#include <algorithm>
#include <limits>

using namespace Qt::StringLiterals;

namespace DbfCtrl_detail
{

constexpr int DlugoscNaglowka = 32;
constexpr int DlugoscOpisuPola = 32;
constexpr char ZnacznikKoncaPliku = 0x1A;
constexpr char KoniecOpisowPol = 0x0D;

// Low byte first: 0x41 0x01 gives 65 + 256 = 321. The uchar casts keep bytes above 0x7F from
// turning negative.
int Slowo(const QByteArray& b, int przesuniecie)
{
    return int(uchar(b[przesuniecie])) | (int(uchar(b[przesuniecie + 1])) << 8);
}

// Moves the file pointer to the last byte, so the size must be at least 1; ReadRecord seeks again
// when the pointer is not at its record.
bool ZnacznikNaKoncu(TMFile& plik, qint64 rozmiar)
{
    plik.SetPointer(rozmiar - 1);
    return plik.Read(1) == QByteArray(1, ZnacznikKoncaPliku);
}

} // namespace DbfCtrl_detail

using namespace DbfCtrl_detail;

DbfCtrl::DbfCtrl() = default;
DbfCtrl::~DbfCtrl() = default;

// A refusal may come halfway through the descriptors, so the fields already entered are dropped
// too.
bool DbfCtrl::Odrzuc(const QString& powod)
{
    FBlad = powod;
    Close();
    FPola.clear();
    FIndeksPol.clear();
    FLiczbaPol = 0;
    FLiczbaRekordow = 0;
    return false;
}

bool DbfCtrl::Open(const QString& sciezka, bool tylkoDoOdczytu)
{
    Close();
    FSciezka = sciezka;
    FBlad.clear();
    FPola.clear();
    FIndeksPol.clear();
    FLiczbaPol = 0;
    FLiczbaRekordow = 0;
    if (!QFileInfo(sciezka).isFile())
        return false;

    FPlik = std::make_unique<TMFile>();
    FPlik->SetPath(sciezka);
    FPlik->SetReadOnly(tylkoDoOdczytu);
    FPlik->Open();
    const qint64 rozmiar = FPlik->GetSize();
    const QByteArray naglowek = FPlik->Read(DlugoscNaglowka);
    if (naglowek.size() < DlugoscNaglowka)
        return Odrzuc(u"Plik %1 nie jest tabelą dBase III: niepełny nagłówek."_s.arg(sciezka));

    // Both lengths are unsigned 16-bit numbers; read signed, a length above
    // 32767 would turn negative and send the reader anywhere in the file.
    FDlugoscNaglowka = Slowo(naglowek, 8);
    FDlugoscRekordu = Slowo(naglowek, 10);
    if (FDlugoscRekordu > MaksDlugoscRekordu)
        return Odrzuc(u"Za długi rekord"_s);
    if (FDlugoscRekordu == 0)
        return Odrzuc(u"Plik %1 nie jest tabelą dBase III: długość rekordu wynosi 0."_s.arg(sciezka));
    if (FDlugoscNaglowka < DlugoscNaglowka + 1)
        return Odrzuc(u"Plik %1 nie jest tabelą dBase III: za krótki nagłówek (%2 B)."_s.arg(sciezka).arg(
            FDlugoscNaglowka));
    if (FDlugoscNaglowka > rozmiar)
        return Odrzuc(u"Plik %1 jest niekompletny: nagłówek jest dłuższy niż plik."_s.arg(sciezka));

    // One byte is the terminator and the first 32 are the fixed part: a 97-byte header gives 96 /
    // 32 - 1 = 2 fields.
    const int liczbaPol = (FDlugoscNaglowka - 1) / DlugoscOpisuPola - 1;
    if (liczbaPol > MaksLiczbaPol)
        return Odrzuc(u"Plik %1 ma za dużo pól (%2); dopuszczalne jest %3."_s.arg(sciezka).arg(liczbaPol).arg(
            MaksLiczbaPol));

    // The descriptors lie wholly inside the header length checked above, so
    // this loop reads at most liczbaPol of them.
    const QByteArray opisy = FPlik->Read(qint64(liczbaPol) * DlugoscOpisuPola);
    if (opisy.size() < liczbaPol * DlugoscOpisuPola)
        return Odrzuc(u"Plik %1 jest niekompletny: brak opisów pól."_s.arg(sciezka));
    FPola.resize(size_t(liczbaPol));
    int przesuniecie = 1; // after the deletion byte
    for (int i = 0; i < liczbaPol; ++i) {
        const char* opis = opisy.constData() + i * DlugoscOpisuPola;
        // Entries after an early end keep an empty name and zero length, so their values read as
        // empty.
        if (opis[0] == 0 || opis[0] == KoniecOpisowPol)
            break;
        Pole& pole = FPola[size_t(i)];
        pole.Nazwa = QByteArray(opis, int(qstrnlen(opis, 11))).left(10);
        pole.Typ = opis[11];
        pole.Dlugosc = uchar(opis[16]);
        pole.Przesuniecie = przesuniecie;
        przesuniecie += pole.Dlugosc;
        // FieldValue cuts by offset alone and relies on this check. With 11-byte records one field
        // of 10 ends at 11 and passes; one of 11 ends at 12 and is refused.
        if (przesuniecie > FDlugoscRekordu)
            return Odrzuc(u"Plik %1 nie jest tabelą dBase III: pola są dłuższe niż rekord."_s.arg(sciezka));
        const QString klucz = QString::fromLatin1(pole.Nazwa).toLower();
        // Of fields with the same name the first is found by name, the later ones only by number.
        if (!FIndeksPol.contains(klucz))
            FIndeksPol.insert(klucz, i);
    }
    FLiczbaPol = liczbaPol;

    // Only whole records count: the end-of-file mark (one byte) never makes
    // one, except with one-byte records; and a table written without the
    // mark keeps its last record.
    qint64 dane = rozmiar - FDlugoscNaglowka;
    if (FDlugoscRekordu == 1 && dane > 0 && ZnacznikNaKoncu(*FPlik, rozmiar))
        --dane;
    // A 158-byte file with a 97-byte header and 20-byte records leaves 61 bytes: 3 records, the
    // odd byte ignored.
    FLiczbaRekordow = int(std::min<qint64>(dane / FDlugoscRekordu, std::numeric_limits<int>::max()));
    // Until the first ReadRecord the fields read as spaces and the record as not deleted.
    FRekord = QByteArray(FDlugoscRekordu, ' ');
    return true;
}

void DbfCtrl::Close()
{
    // Only the file goes: the fields, the counts and the last record stay readable until the next
    // Open.
    FPlik.reset();
}

bool DbfCtrl::CzyOtwarty() const
{
    return FPlik != nullptr;
}

QString DbfCtrl::FieldName(int n) const
{
    if (n < 0 || n >= FLiczbaPol)
        return {};
    return QString::fromLatin1(FPola[size_t(n)].Nazwa);
}

void DbfCtrl::ReadRecord(int n)
{
    if (!FPlik)
        throw EMException(u"Tabela %1 nie jest otwarta."_s.arg(FSciezka));
    if (n < 0 || n >= FLiczbaRekordow)
        throw EMException(
            u"Rekord %1 leży poza tabelą %2 (rekordów: %3)."_s.arg(n).arg(FSciezka).arg(FLiczbaRekordow));
    // Widened before multiplying: record 500000 of 5000 bytes starts past the range of int.
    const qint64 pozycja = FDlugoscNaglowka + qint64(n) * FDlugoscRekordu;
    if (FPlik->GetPointer() != pozycja)
        FPlik->SetPointer(pozycja);
    FRekord = FPlik->Read(FDlugoscRekordu);
    if (FRekord.size() != FDlugoscRekordu)
        throw EMException(u"Błąd odczytu rekordu %1 z pliku %2."_s.arg(n).arg(FSciezka));
}

bool DbfCtrl::IsDeleted() const
{
    return !FRekord.isEmpty() && FRekord[0] == '*';
}

QByteArray DbfCtrl::FieldValue(const QString& nazwa) const
{
    // An unknown name gives -1 and so an empty value; the copy outlives the next ReadRecord,
    // unlike the view.
    return FieldValue(IndeksPola(nazwa)).toByteArray();
}

int DbfCtrl::IndeksPola(const QString& nazwa) const
{
    return FIndeksPol.value(nazwa.toLower(), -1);
}

QByteArrayView DbfCtrl::FieldValue(int n) const
{
    if (n < 0 || n >= int(FPola.size()) || FRekord.isEmpty())
        return {};
    const Pole& pole = FPola[size_t(n)];
    const char* poczatek = FRekord.constData() + pole.Przesuniecie;
    // Padding spaces are kept; only a zero byte shortens the value.
    return QByteArrayView(poczatek, qstrnlen(poczatek, uint(pole.Dlugosc)));
}
