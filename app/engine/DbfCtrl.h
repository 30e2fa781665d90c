#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <memory>
#include <utility>
#include <vector>

class TMFile;

// Reader of a dBase III table: header, field descriptors and one record at a
// time. Every number of the header is checked before it is used, so a cut or
// damaged file is refused with a message instead of being read at random.
class DbfCtrl
{
public:
    static constexpr int MaksDlugoscRekordu = 5000;
    static constexpr int MaksLiczbaPol = 100;

    DbfCtrl();
    ~DbfCtrl();
    DbfCtrl(const DbfCtrl&) = delete;
    DbfCtrl& operator=(const DbfCtrl&) = delete;

    // False when there is no such file (no message) or the table is refused
    // (PodajBlad says why). Errors of the file itself pass on as exceptions.
    bool Open(const QString& sciezka, bool tylkoDoOdczytu = true);
    void Close();
    bool CzyOtwarty() const;
    // The refusal of the last Open; empty after a success or a missing file.
    const QString& PodajBlad() const { return FBlad; }

    int RecordCount() const { return FLiczbaRekordow; }
    int FieldCount() const { return FLiczbaPol; }
    // Name of field n as stored, empty for n outside the fields.
    QString FieldName(int n) const;

    // Reads record n (from 0) into the record buffer; a number outside the
    // table or a short read raises EMException.
    void ReadRecord(int n);
    bool IsDeleted() const;
    // Bytes of the named field (any letter case) in the record last read, cut
    // at the first zero byte; empty when the table has no such field.
    QByteArray FieldValue(const QString& nazwa) const;
    // The number of the named field (any letter case), -1 when there is none;
    // a reader looks a name up once and then reads by number at every record.
    int IndeksPola(const QString& nazwa) const;
    // Field n of the record last read, as FieldValue; valid until the next
    // record is read. Empty for n outside the fields.
    QByteArrayView FieldValue(int n) const;
    // The record last read, to be put back after reading others ahead of it.
    QByteArray ZachowajRekord() const { return FRekord; }
    void PrzywrocRekord(QByteArray rekord) { FRekord = std::move(rekord); }

private:
    struct Pole {
        QByteArray Nazwa;
        char Typ = 0;
        int Dlugosc = 0;
        int Przesuniecie = 0;
    };

    bool Odrzuc(const QString& powod);

    QString FSciezka;
    QString FBlad;
    std::unique_ptr<TMFile> FPlik;
    std::vector<Pole> FPola;
    QHash<QString, int> FIndeksPol;
    QByteArray FRekord;
    int FDlugoscNaglowka = 0;
    int FDlugoscRekordu = 0;
    int FLiczbaPol = 0;
    int FLiczbaRekordow = 0;
};
